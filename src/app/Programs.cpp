#include "app/Programs.h"

#include "astrology/frmRunicAstrologyMain.h"
#include "journal/frmJournal.h"
#include "numerology/frmRunesNumerologyMain.h"
#include "reading/frmRunesReadingEntry.h"
#include "reading/modRunesReading.h"
#include "shell/BeforeQuit.h"
#include "shell/ProgramWindows.h"
#include "tarot/frmRunicTarotMain.h"

void RegisterAllPrograms() {
    modRunesReading::LoadReadingTables();

    // One line per program.
    RegisterFirstWindow(ProgramKind::RunesReading, [] { return new frmRunesReadingEntry; });
    RegisterFirstWindow(ProgramKind::RunesNumerology, [] { return new frmRunesNumerologyMain; });
    RegisterFirstWindow(ProgramKind::RunicAstrology, [] { return new frmRunicAstrologyMain; });
    RegisterFirstWindow(ProgramKind::RunicTarot, [] { return new frmRunicTarotMain; });

    // The journal and the print commands in the main window's File menu.
    RegisterFileMenuCommands(AddJournalCommands);
    // Changes that still wait for the journal file are set aside before the suite quits.
    RegisterBeforeQuit(JournalReadyToQuit);
}
