#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

// The way a text opens, for telling apart texts of one table: its first words in lower case, with
// the name the text is about written as "<name>" and any number as "<n>". "Algiz is the rune of"
// and "Ansuz is the rune of" then open alike, as a reader hears them.
inline QString TextOpening(QStringView text, QStringView name, int words = 3) {
    QString normal = text.toString().toLower();
    if (!name.isEmpty()) {
        normal.replace(QRegularExpression(QStringLiteral("\\b") +
                                          QRegularExpression::escape(name.toString().toLower()) +
                                          QStringLiteral("\\b")),
                       QStringLiteral("<name>"));
    }
    normal.replace(QRegularExpression(QStringLiteral("\\d+(/\\d+)?")), QStringLiteral("<n>"));
    normal.replace(QRegularExpression(QStringLiteral("[,.;:!?()\"]")), QStringLiteral(" "));
    return normal.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).mid(0, words).join(u' ');
}

// Whether a text opens by describing the reader and only then naming them: "Warm and generous, you
// ...", "Stubborn to the point of obstinacy, you ...". One or two such openings in a table read
// well; more and the table sounds like a template. A lead-in that already speaks to the reader ("Once
// you have ..., you") or starts with a preposition or conjunction ("With a sharp eye ..., you") is a
// different shape and does not count.
inline bool OpensByDescribingYou(QStringView text) {
    const QString first = text.toString().section(u'.', 0, 0);
    const qsizetype comma = first.indexOf(QStringLiteral(", you "));
    if (comma < 0) return false;
    const QStringList lead = first.left(comma).toLower().split(u' ', Qt::SkipEmptyParts);
    static const QStringList connectives =
        QStringLiteral("with because once when if after as though since for in at by "
                       "like among")
            .split(u' ');
    if (lead.isEmpty() || lead.size() > 6 || connectives.contains(lead.front())) return false;
    for (const QString& word : lead)
        if (word.startsWith(u"you")) return false;
    return true;
}
