#include "reading/ReadingDocument.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace modRunesReading {
namespace {

const QString CrLf = QStringLiteral("\r\n");
constexpr double PointSize = 10;
const QColor Blue(0, 0, 255);
const QColor Brown(128, 64, 0);
const QColor NearBlack(1, 0, 0);

QTextCharFormat RunFormat(bool bold, bool underline, const QColor& colour = QColor()) {
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Verdana")});
    format.setFontPointSize(PointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontUnderline(underline);
    if (colour.isValid()) format.setForeground(colour); // otherwise the box's own text colour
    return format;
}

// Appends one run at the end of the document. Line breaks in the text (CR LF, or a lone LF)
// start a new paragraph, which keeps the paragraph format of the one before.
void Append(QTextDocument& document, const QString& text, const QTextCharFormat& format) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QString normalised = text;
    normalised.replace(CrLf, QStringLiteral("\n"));
    const QStringList lines = normalised.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) cursor.insertBlock(cursor.blockFormat(), format);
        if (!lines[i].isEmpty()) cursor.insertText(lines[i], format);
    }
}

// Appends a rule: a paragraph of underlined no-break spaces that is kept on one line, so it draws a
// single underline clipped at the right edge instead of a stack of underlines. The paragraph that
// follows wraps again as usual.
void AppendRule(QTextDocument& document, const QTextCharFormat& format) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat rule = cursor.blockFormat();
    rule.setNonBreakableLines(true);
    cursor.setBlockFormat(rule);
    cursor.insertText(RuleText(), format);
    QTextBlockFormat next = rule;
    next.setNonBreakableLines(false);
    cursor.insertBlock(next, format);
}

} // namespace

QString RuleText() {
    return QString(RuleLength, QChar(0x00A0));
}

void StartReadingDocument(QTextDocument& document) {
    document.clear();
    QTextCursor cursor(&document);
    QTextBlockFormat block;
    // 100 twips, in the document's units (pixels at 96 dpi).
    block.setLeftMargin(ParagraphIndentTwips / 15.0);
    cursor.setBlockFormat(block);
    // A tab stop every half inch; the default of 80 pixels leaves a wide hole before a meaning.
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(TabStopTwips / 15.0);
    document.setDefaultTextOption(option);
}

void WriteReadingHeader(QTextDocument& document, const QString& userName, const QString& birthDate,
                        const QString& question, SpreadKind spread) {
    const auto index = size_t(spread);
    Append(document, CrLf + QStringLiteral("Name: ") + userName + CrLf, RunFormat(true, false));
    Append(document, QStringLiteral("DoB: ") + birthDate + CrLf, RunFormat(true, false));
    Append(document, QStringLiteral("Question:") + question + CrLf + CrLf, RunFormat(true, false));
    AppendRule(document, RunFormat(true, true));
    Append(document, SpreadNames[index].toString() + QStringLiteral(": "), RunFormat(true, false, Brown));
    Append(document, SpreadDescriptions[index].toString() + CrLf, RunFormat(false, false, NearBlack));
}

void WriteRuneBlock(QTextDocument& document, qint32 rune, Facing facing) {
    const auto index = size_t(rune - 1);
    Append(document, CrLf + RuneNames[index].toString() + CrLf, RunFormat(true, true, Blue));
    switch (facing) {
    case Facing::Upright:
        Append(document, QStringLiteral("\t") + RuneMeanings[index].toString() + CrLf + CrLf,
               RunFormat(false, false, Blue));
        break;
    case Facing::Merkstave:
        Append(document, QStringLiteral("The stone is Merkstaved.") + CrLf, RunFormat(true, false, Blue));
        Append(document, QStringLiteral(" ") + MerkstaveMeanings[index].toString() + CrLf,
               RunFormat(false, false, Blue));
        break;
    case Facing::Reversed:
        Append(document, QStringLiteral("The stone is Reversed.") + CrLf, RunFormat(true, false, Blue));
        Append(document, QStringLiteral(" ") + ReversedMeanings[index].toString() + CrLf,
               RunFormat(false, false, Blue));
        break;
    }
    AppendRule(document, RunFormat(false, true, Blue));
}

void FinishReadingDocument(QTextDocument& document) {
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat font;
    font.setFontFamilies({QStringLiteral("Verdana")});
    font.setFontPointSize(PointSize);
    cursor.mergeCharFormat(font);
}

} // namespace modRunesReading
