#include "tarot/frmRunicTarotMain.h"

#include "astrology/ReportCommands.h"
#include "journal/ReadingCommands.h"
#include "journal/ReadingEntries.h"
#include "journal/ReadingJournal.h"
#include "shell/modHelp.h"
#include "tarot/frmRunicTarotDisplay.h"
#include "tarot/frmRunicTarotSave.h"

const BirthInputStyle& frmRunicTarotMain::TarotStyle() {
    static const BirthInputStyle style{
        QStringLiteral("frmRunicTarotMain"),
        QStringLiteral("Tavren Runic Tarot"),
        QStringLiteral("Share what your cards and runes told you on our forum: ") +
            QLatin1String(modHelp::HomePageShownAddress),
        QStringLiteral("Welcome to Tavren Runic Tarot. This software aims to give you a better idea about the "
                       "relationship of your sun sign with the Tarot Cards and Runes Stones."),
        QStringLiteral("Generate My &Runic Tarot Reading"),
        QStringLiteral("Click Here To Open Previously Saved Runic Tarot Interpretation"),
        QStringLiteral("Open Previously Saved Runic Tarot Interpretation"),
        0x0080C0FF, // light orange panel
        0x00404000, // dark teal captions
        0x00C0FFC0, // light green fields
        0x00404000, // dark teal text
        &modRunicTarot::Entry,
    };
    return style;
}

frmRunicTarotMain::frmRunicTarotMain(QWidget* parent) : BirthInputForm(TarotStyle(), parent) {}

ChildForm* frmRunicTarotMain::CreateResultWindow(const QString& sign) {
    auto* display = new frmRunicTarotDisplay(this);
    display->Fill(sign);
    // A sign's reading shown for no one (the rune library's links) is no one's reading to keep.
    if (!Style().entry->UserName.isEmpty()) {
        const journal::JournalEntry reading = journal::SignEntry(journal::JournalProgram::RunicTarot, *Style().entry);
        journal::Record(reading);
        journal::AddPrintCommands(display->mnuFile, display, [reading] { return reading; });
    }
    // Print shows the report of what the result window shows at that moment.
    connect(display, &frmRunicTarotDisplay::printRequested, display, [this, display] {
        frmRunicTarotSave::Open(display, this, ReportCommands::SavedEntryOf(modRunicTarot::Entry));
    });
    return display;
}

void frmRunicTarotMain::cmdOpen_Click() {
    if (ReportCommands::OpenEntry(this, SavedEntryFile::Kind::Tarot)) cmdRunicAstrology_Click();
}
