/*
 * Turns a name into a kept journal entry and tells the journal how to summarise, export and print
 * numerology readings. NumerologyEntry stores the trimmed name, its letter sum and the destiny
 * number derived from that sum. KeptNumerologyReadings bundles Summary, the export lambda and Page
 * into a KeptProgram. Page uses the stored destiny number to read that number's row from the
 * destiny table.
 */
#include "numerology/KeptNumerology.h"

#include "assets/Pictures.h"
#include "journal/KeptPrograms.h"
#include "journal/ReadingPrintout.h"
#include "numerology/modRunesNumerology.h"

using journal::JournalEntry;

namespace modRunesNumerology {

JournalEntry NumerologyEntry(const QString& name) {
    JournalEntry entry;
    entry.time = QDateTime::currentDateTime();
    entry.program = journal::JournalProgram::RunesNumerology;
    // The window passes the untrimmed text, so trimming happens here. The stored name then matches
    // the text the window summed.
    entry.name = name.trimmed();
    entry.letterSum = NameLetterSum(entry.name);
    // The destiny number is derived from the stored sum, so the two values always agree.
    entry.destinyNumber = ReduceToDestinyNumber(entry.letterSum);
    return entry;
}

namespace {

// For example, a destinyNumber of 11 and a letterSum of 29 give "Destiny number 11 (letters add up
// to 29)".
QString Summary(const JournalEntry& entry) {
    return QStringLiteral("Destiny number %1 (letters add up to %2)").arg(entry.destinyNumber).arg(entry.letterSum);
}

// The destiny number and its rune, then what the number signifies and how it reads.
journal::PrintedPage Page(const JournalEntry& entry) {
    journal::PrintedPage page;
    page.introHeading = QStringLiteral("Destiny number %1").arg(entry.destinyNumber);
    page.intro = {QStringLiteral("The letters of the name add up to %1.").arg(entry.letterSum)};
    const DestinyRow* row = FindDestinyRow(entry.destinyNumber);
    // A number with no row still prints its heading and intro, but no picture section and no
    // closing sections.
    if (!row) return page;
    page.sections.push_back(journal::PictureSection(assets::PictureList::NumerologyStones, row->Picture,
                                                    row->RuneName.toString(), row->RuneKeywords.toString(),
                                                    journal::PrintedParagraphs(row->RuneMeaning)));
    // The significance text comes first and is the same for every number; the row's own
    // interpretation follows it.
    page.closing = {{QStringLiteral("Significance"), journal::PrintedParagraphs(DestinySignificance)},
                    {QStringLiteral("Interpretation"), journal::PrintedParagraphs(row->Interpretation)}};
    return page;
}

} // namespace

journal::KeptProgram KeptNumerologyReadings() {
    journal::KeptProgram kept;
    kept.title = QStringLiteral("Runes Numerology");
    kept.fields = journal::KeptFields::Numbers;
    // Summary and Page are plain functions in the anonymous namespace and are stored by value, so
    // they need no captured state.
    kept.summary = Summary;
    kept.exportCells = [](const journal::JournalEntry& entry) {
        return QHash<QString, QString>{{QStringLiteral("letter sum"), QString::number(entry.letterSum)},
                                       {QStringLiteral("destiny number"), QString::number(entry.destinyNumber)}};
    };
    kept.printedPage = Page;
    return kept;
}

} // namespace modRunesNumerology
