/*
 * Describes the Runic Tarot kind of kept reading for the journal: KeptTarotReadings fills a
 * KeptProgram with the functions that summarise, detail, export and print an entry. Summary and
 * export cells come straight from the astrology reading; the detail lines and the printed page
 * start from the astrology ones and add the sign's rune and tarot data when FindTarotProfile knows
 * the entry's sign.
 */
#include "tarot/KeptTarotReading.h"

#include "assets/Pictures.h"
#include "astrology/KeptSignReading.h"
#include "journal/KeptPrograms.h"
#include "journal/ReadingPrintout.h"
#include "tarot/modRunicTarot.h"

using journal::JournalEntry;

namespace modRunicTarot {

namespace {

// The sign's rune stone and card, then the favourable planet's rune stone and card.
journal::PrintedPage Page(const JournalEntry& entry) {
    using assets::PictureList;
    using journal::JoinedFields;
    using journal::PictureSection;
    using journal::PrintedParagraphs;
    journal::PrintedPage page = modRunicAstrology::SignPageStart(entry);
    const std::optional<TarotProfile> tarot = FindTarotProfile(entry.sign);
    // A sign with no tarot profile prints only the astrology page start, with none of the four
    // sections below.
    if (!tarot) return page;
    QStringList rune{JoinedFields({{"Also called", tarot->RuneAlternativeNames},
                                   {"Colour", tarot->RuneFavorableColor},
                                   {"God", tarot->RuneNordicGod}})};
    rune += PrintedParagraphs(tarot->RuneAbout);
    // Sections are appended in a fixed order: sign rune, sign card, planet rune, planet card; each
    // rune picture comes from its own picture list, while both cards use TarotCards.
    page.sections.push_back(PictureSection(PictureList::AstrologyStones, tarot->RunePicture,
                                           tarot->RuneStone.toString(), tarot->RuneKeywords.toString(), rune));
    page.sections.push_back(PictureSection(PictureList::TarotCards, tarot->TarotCardPicture,
                                           tarot->TarotCard.toString(), QStringLiteral("The card of your sign"),
                                           PrintedParagraphs(CardTextOnOwnPages(tarot->TarotCardAbout))));
    QStringList planet{JoinedFields({{"Planet", tarot->FavorablePlanet},
                                     {"Also called", tarot->PlanetRuneAlternativeNames},
                                     {"God", tarot->PlanetGod},
                                     {"Colour", tarot->PlanetColor}})};
    planet += PrintedParagraphs(tarot->PlanetRuneAbout);
    page.sections.push_back(PictureSection(PictureList::AstrologyPlanetStones, tarot->PlanetRunePicture,
                                           tarot->PlanetRune.toString(), tarot->PlanetRuneKeywords.toString(), planet));
    page.sections.push_back(PictureSection(PictureList::TarotCards, tarot->PlanetTarotCardPicture,
                                           tarot->PlanetTarotCard.toString(), QStringLiteral("The card of your planet"),
                                           PrintedParagraphs(CardTextOnOwnPages(tarot->PlanetTarotCardAbout))));
    return page;
}

// As an astrology reading's, with the card beside each rune.
QStringList Details(const JournalEntry& entry) {
    QStringList lines{modRunicAstrology::SignSummary(entry)};
    // Without a profile the details are just the sign summary; with one, two lines follow, each
    // joining its fields with a middle dot.
    if (const std::optional<TarotProfile> tarot = FindTarotProfile(entry.sign)) {
        lines << QStringLiteral("Rune stone: %1 \u00b7 card: %2").arg(tarot->RuneStone, tarot->TarotCard)
              << QStringLiteral("Favourable planet: %1 \u00b7 rune: %2 \u00b7 card: %3")
                     .arg(tarot->FavorablePlanet, tarot->PlanetRune, tarot->PlanetTarotCard);
    }
    return lines;
}

} // namespace

// Returns a new value on each call; Details and Page are this file's own functions, while the
// other hooks are the astrology reading's, so those parts look the same as there.
journal::KeptProgram KeptTarotReadings() {
    journal::KeptProgram kept;
    kept.title = QStringLiteral("Runic Tarot");
    kept.fields = journal::KeptFields::Birth;
    kept.summary = modRunicAstrology::SignSummary;
    kept.details = Details;
    kept.exportCells = modRunicAstrology::SignExportCells;
    kept.printedPage = Page;
    return kept;
}

} // namespace modRunicTarot
