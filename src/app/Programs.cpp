#include "app/Programs.h"

#include "astrology/BirthInputForm.h"
#include "astrology/frmRunicAstrologyMain.h"
#include "journal/ReadingJournal.h"
#include "journal/frmJournal.h"
#include "library/frmRuneLibrary.h"
#include "numerology/frmRunesNumerologyMain.h"
#include "reading/frmRunesReadingEntry.h"
#include "reading/modRunesReading.h"
#include "shell/BeforeQuit.h"
#include "shell/ProgramWindows.h"
#include "tarot/frmRunicTarotMain.h"

namespace {
// The library's links to a sign: the program starts afresh, as from its button, and shows the
// sign's reading for no one in particular. Such a reading is not a reading of the person's, so
// the journal keeps nothing of it.
void OpenSignReading(ProgramKind kind, const QString& firstWindow, modRunicAstrology::SunSign sign) {
    frmMDI* mdi = frmMDI::Instance();
    if (!mdi) return;
    mdi->OpenProgram(kind);
    auto* input = qobject_cast<BirthInputForm*>(mdi->FindProgramWindow(firstWindow));
    if (!input) return;
    const journal::NotRecording notKept;
    input->ShowSignReading(sign);
}
} // namespace

void RegisterAllPrograms() {
    modRunesReading::LoadReadingTables();

    // One line per program.
    RegisterFirstWindow(ProgramKind::RunesReading, [] { return new frmRunesReadingEntry; });
    RegisterFirstWindow(ProgramKind::RunesNumerology, [] { return new frmRunesNumerologyMain; });
    RegisterFirstWindow(ProgramKind::RunicAstrology, [] { return new frmRunicAstrologyMain; });
    RegisterFirstWindow(ProgramKind::RunicTarot, [] { return new frmRunicTarotMain; });

    // The rune library, the journal and the print commands in the main window's File menu.
    RegisterFileMenuCommands(AddRuneLibraryCommands);
    RegisterFileMenuCommands(AddJournalCommands);
    RegisterProgramFileMenuCommands(AddRuneLibraryToProgramMenu);
    library::RegisterReadingOpeners({
        [](modRunicAstrology::SunSign sign) {
            OpenSignReading(ProgramKind::RunicAstrology, QStringLiteral("frmRunicAstrologyMain"), sign);
        },
        [](modRunicAstrology::SunSign sign) {
            OpenSignReading(ProgramKind::RunicTarot, QStringLiteral("frmRunicTarotMain"), sign);
        },
    });
    // Changes that still wait for the journal file are set aside before the suite quits.
    RegisterBeforeQuit(JournalReadyToQuit);
}
