/*
 * Runic Astrology's input window. It hands the shared birth-date form this program's texts,
 * colours and confirmed entry, and builds the result window once a sign is known. The result
 * window is filled from that sign's profile, and the reading goes to the journal only when a name
 * was entered. Print opens the report window over the result, and opening a saved entry reruns the
 * generate command.
 */
#include "astrology/frmRunicAstrologyMain.h"

#include "astrology/ReportCommands.h"
#include "astrology/SignProfile.h"
#include "astrology/frmRunicAstrologyDisplay.h"
#include "astrology/frmRunicAstrologySave.h"
#include "journal/ReadingCommands.h"
#include "journal/ReadingEntries.h"
#include "journal/ReadingJournal.h"
#include "shell/modHelp.h"

const BirthInputStyle& frmRunicAstrologyMain::AstrologyStyle() {
    // Built on the first call and returned by reference to every window after it; the last field
    // ties the form to modRunicAstrology::Entry rather than the tarot's entry.
    static const BirthInputStyle style{
        QStringLiteral("frmRunicAstrologyMain"),
        QStringLiteral("Tavren Runic Astrology"),
        QStringLiteral("Compare your stars and stones with other readers on our forum: ") +
            QLatin1String(modHelp::HomePageShownAddress),
        QStringLiteral("Tavren Runic Astrology is a simple software that attempts to correlate your astrological sun "
                       "sign with runic divination. Enter your Personal Details and get a reading instantly!"),
        QStringLiteral("Generate My &Runic Astrology Reading"),
        QStringLiteral("Click Here To Open Previously Saved Runic Astrology Interpretation"),
        QStringLiteral("Open Previously Saved Runic Astrology Interpretation"),
        0x00404040, // dark grey panel
        0x00FFFFFF, // white captions
        0x00678F37, // green fields
        0x0000FFFF, // yellow text
        &modRunicAstrology::Entry,
    };
    return style;
}

frmRunicAstrologyMain::frmRunicAstrologyMain(QWidget* parent) : BirthInputForm(AstrologyStyle(), parent) {}

ChildForm* frmRunicAstrologyMain::CreateResultWindow(const QString& sign) {
    auto* display = new frmRunicAstrologyDisplay(this);
    // A sign with no profile leaves the result window unfilled instead of failing.
    if (const modRunicAstrology::SignProfile* row = modRunicAstrology::FindSignProfile(sign)) display->Fill(*row);
    // A sign's reading shown for no one (the rune library's links) is no one's reading to keep.
    if (!Style().entry->UserName.isEmpty()) {
        const journal::JournalEntry reading =
            journal::SignEntry(journal::JournalProgram::RunicAstrology, *Style().entry);
        journal::Record(reading);
        // The lambda holds its own copy of the reading, so these print commands keep giving this
        // entry even after Entry is overwritten.
        journal::AddPrintCommands(display->mnuFile, display, [reading] { return reading; });
    }
    // Print shows the report of what the result window shows at that moment.
    connect(display, &frmRunicAstrologyDisplay::printRequested, display, [this, display] {
        // SavedEntryOf runs when Print is pressed, so the report carries whatever Entry holds at
        // that moment.
        frmRunicAstrologySave::Open(display, this, ReportCommands::SavedEntryOf(modRunicAstrology::Entry));
    });
    return display;
}

void frmRunicAstrologyMain::cmdOpen_Click() {
    // The generate command runs only when an entry was actually opened; otherwise nothing more
    // happens.
    if (ReportCommands::OpenEntry(this, SavedEntryFile::Kind::Astrology)) cmdRunicAstrology_Click();
}
