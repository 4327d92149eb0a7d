/*
 * Turns a confirmed birth entry into the journal's record of a sign reading, and gives the journal
 * the ways to summarise, detail, export and print such a record. SignEntry stamps the entry.
 * SignSummary, SignDetails, SignExportCells and the file-local Page read that record back, and
 * they look the sign's row up with FindSignProfile. KeptAstrologyReadings bundles these functions
 * into the KeptProgram the journal holds, and leaves how to show a reading again to its caller. A
 * record whose sign has no profile row still gets its summary and the birth-date fields, only
 * without the profile parts.
 */
#include "astrology/KeptSignReading.h"

#include "assets/Pictures.h"
#include "astrology/SignProfile.h"
#include "journal/KeptPrograms.h"
#include "journal/ReadingPrintout.h"

using journal::JournalEntry;

namespace modRunicAstrology {

// The time is taken when the record is made, and every other field is copied from the entry as it
// stands, so the entry's Sign must already be set for the sign-based functions below to find a
// row.
JournalEntry SignEntry(journal::JournalProgram program, const BirthEntry& birth) {
    JournalEntry entry;
    entry.time = QDateTime::currentDateTime();
    entry.program = program;
    entry.name = birth.UserName;
    entry.birthDay = birth.BirthDay;
    entry.birthMonth = birth.BirthMonth;
    entry.birthYear = birth.BirthYear;
    entry.sign = birth.Sign;
    return entry;
}

// The fields go in the order sign, day, month, year: Sign "Pisces", day 29, month "February" and
// year 2000 give "Pisces, born 29 February 2000".
QString SignSummary(const JournalEntry& entry) {
    return QStringLiteral("%1, born %2 %3 %4")
        .arg(entry.sign)
        .arg(entry.birthDay)
        .arg(entry.birthMonth)
        .arg(entry.birthYear);
}

QStringList SignDetails(const JournalEntry& entry) {
    QStringList lines{SignSummary(entry)};
    // A sign with no profile row leaves the details at the summary line alone.
    if (const SignProfile* row = FindSignProfile(entry.sign)) {
        lines << QStringLiteral("Rune stone: ") + row->RuneStone.toString()
              << QStringLiteral("Favourable planet: %1 \u00b7 rune: %2").arg(row->FavorablePlanet, row->PlanetRune);
    }
    return lines;
}

// Page builds on this start by adding its sections, so the Born and Sign fields head every printed
// page, including one whose sign has no row.
journal::PrintedPage SignPageStart(const JournalEntry& entry) {
    journal::PrintedPage page;
    page.fields = {{QStringLiteral("Born"),
                    QStringLiteral("%1 %2 %3").arg(entry.birthDay).arg(entry.birthMonth).arg(entry.birthYear)},
                   {QStringLiteral("Sign"), entry.sign}};
    return page;
}

namespace {

// The sign with its traits, its rune stone, and the favourable planet with its rune.
journal::PrintedPage Page(const JournalEntry& entry) {
    using assets::PictureList;
    using journal::JoinedFields;
    using journal::PictureSection;
    using journal::PrintedParagraphs;
    journal::PrintedPage page = SignPageStart(entry);
    const SignProfile* row = FindSignProfile(entry.sign);
    // Without a profile row the page keeps only the Born and Sign fields.
    if (!row) return page;
    // Sections go in the order sign, rune stone, favourable planet, and each takes its picture
    // from its own picture list along with a title, a line under it and its paragraphs.
    page.sections.push_back(PictureSection(
        PictureList::SunSigns, row->SignPicture, row->SignName().toString(),
        JoinedFields({{"Element", row->Element}, {"Quality", row->Quality}, {"Lucky day", row->LuckyDay}}),
        {JoinedFields({{"Lucky number", row->LuckyNumber},
                       {"Lucky colour", row->LuckyColor},
                       {"Birth stone", row->BirthStone},
                       {"Compatible with", row->Compatibility}}),
         QStringLiteral("Strengths: ") + row->PositiveTraits.toString(),
         QStringLiteral("Weaknesses: ") + row->NegativeTraits.toString(),
         QStringLiteral("Born under this sign: ") + row->FamousPersonalities.toString()}));
    // The rune's joined fields come first, then its About text as PrintedParagraphs splits it.
    QStringList rune{JoinedFields({{"Also called", row->RuneAlternativeNames},
                                   {"Colour", row->RuneFavorableColor},
                                   {"God", row->RuneNordicGod}})};
    rune += PrintedParagraphs(row->RuneAbout);
    page.sections.push_back(PictureSection(PictureList::AstrologyStones, row->RunePicture, row->RuneStone.toString(),
                                           row->RuneKeywords.toString(), rune));
    QStringList planet{JoinedFields({{"Planet", row->FavorablePlanet},
                                     {"Also called", row->PlanetRuneAlternativeNames},
                                     {"God", row->PlanetGod},
                                     {"Colour", row->PlanetColor}})};
    planet += PrintedParagraphs(row->PlanetRuneAbout);
    page.sections.push_back(PictureSection(PictureList::AstrologyPlanetStones, row->PlanetRunePicture,
                                           row->PlanetRune.toString(), row->PlanetRuneKeywords.toString(), planet));
    return page;
}

} // namespace

QHash<QString, QString> SignExportCells(const journal::JournalEntry& entry) {
    // A day of zero or less marks a reading with no birth date, such as one read for a sign alone,
    // so no cell is exported; otherwise day 29, month February and year 2000 give "29 February
    // 2000".
    if (entry.birthDay <= 0) return {};
    return {{QStringLiteral("birth date"),
             QStringLiteral("%1 %2 %3").arg(entry.birthDay).arg(entry.birthMonth).arg(entry.birthYear)}};
}

// printedPage is the file-local Page, so the full page with its sections is reached only through
// this bundle; how to show a reading again is not set here.
journal::KeptProgram KeptAstrologyReadings() {
    journal::KeptProgram kept;
    kept.title = QStringLiteral("Runic Astrology");
    kept.fields = journal::KeptFields::Birth;
    kept.summary = SignSummary;
    kept.details = SignDetails;
    kept.exportCells = SignExportCells;
    kept.printedPage = Page;
    return kept;
}

} // namespace modRunicAstrology
