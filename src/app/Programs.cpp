#include "app/Programs.h"

#include "assets/Pictures.h"
#include "astrology/BirthInputForm.h"
#include "astrology/KeptSignReading.h"
#include "astrology/frmRunicAstrologyMain.h"
#include "journal/KeptPrograms.h"
#include "journal/ReadingJournal.h"
#include "journal/frmJournal.h"
#include "library/frmRuneLibrary.h"
#include "numerology/KeptNumerology.h"
#include "numerology/frmRunesNumerologyMain.h"
#include "reading/KeptReading.h"
#include "reading/ReadingWindows.h"
#include "reading/frmRunesReadingEntry.h"
#include "reading/modRunesReading.h"
#include "shell/BeforeQuit.h"
#include "shell/ProgramWindows.h"
#include "tarot/KeptTarotReading.h"
#include "tarot/frmRunicTarotMain.h"

using journal::JournalProgram;

namespace {

// Each program in two parts: what the main window needs (its first window, its windows in the
// order they close, where the first one sits, its name and picture on the program buttons and the
// start panel), and what the journal needs (its title, how a
// kept entry reads, prints and is shown again). Programs close in the order registered here.

void RegisterRunesReading() {
    modRunesReading::LoadReadingTables();
    RegisterProgram(ProgramKind::RunesReading,
                    {.firstWindow = [] { return new frmRunesReadingEntry; },
                     .windowNames = {QStringLiteral("frmRunesReadingAll"), QStringLiteral("frmRunesReadingEntry"),
                                     QStringLiteral("frmRunesReadingResult"), QStringLiteral("frmRunesReadingSelect"),
                                     QStringLiteral("frmRunesReadingSpread")},
                     .besideReadingPanel = true,
                     .title = QStringLiteral("Runes Reading Software"),
                     .icon = [] { return assets::ProgramButtonIcon(0); }});
    journal::KeptProgram kept = modRunesReading::KeptRuneReadings();
    kept.showAgain = modRunesReading::ShowKeptReading;
    journal::RegisterKeptProgram(JournalProgram::RunesReading, std::move(kept));
}

void RegisterRunesNumerology() {
    RegisterProgram(ProgramKind::RunesNumerology, {.firstWindow = [] { return new frmRunesNumerologyMain; },
                                                   .windowNames = {QStringLiteral("frmRunesNumerologyMain")},
                                                   .title = QStringLiteral("Runes Numerology"),
                                                   .icon = [] { return assets::ProgramButtonIcon(1); }});
    journal::KeptProgram kept = modRunesNumerology::KeptNumerologyReadings();
    kept.showAgain = ShowKeptNumerology;
    journal::RegisterKeptProgram(JournalProgram::RunesNumerology, std::move(kept));
}

void RegisterRunicTarot() {
    RegisterProgram(ProgramKind::RunicTarot,
                    {.firstWindow = [] { return new frmRunicTarotMain; },
                     .windowNames = {QStringLiteral("frmRunicTarotDisplay"), QStringLiteral("frmRunicTarotMain"),
                                     QStringLiteral("frmRunicTarotSave")},
                     .title = QStringLiteral("Runic Tarot"),
                     .icon = [] { return assets::ProgramButtonIcon(2); }});
    journal::KeptProgram kept = modRunicTarot::KeptTarotReadings();
    kept.showAgain = [](const journal::JournalEntry& entry, const std::function<void()>& makeRoom) {
        return ShowKeptSignReading(new frmRunicTarotMain, ProgramKind::RunicTarot, entry, makeRoom);
    };
    journal::RegisterKeptProgram(JournalProgram::RunicTarot, std::move(kept));
}

void RegisterRunicAstrology() {
    RegisterProgram(ProgramKind::RunicAstrology,
                    {.firstWindow = [] { return new frmRunicAstrologyMain; },
                     .windowNames = {QStringLiteral("frmRunicAstrologyDisplay"),
                                     QStringLiteral("frmRunicAstrologyMain"), QStringLiteral("frmRunicAstrologySave")},
                     .title = QStringLiteral("Runic Astrology"),
                     .icon = [] { return assets::ProgramButtonIcon(3); }});
    journal::KeptProgram kept = modRunicAstrology::KeptAstrologyReadings();
    kept.showAgain = [](const journal::JournalEntry& entry, const std::function<void()>& makeRoom) {
        return ShowKeptSignReading(new frmRunicAstrologyMain, ProgramKind::RunicAstrology, entry, makeRoom);
    };
    journal::RegisterKeptProgram(JournalProgram::RunicAstrology, std::move(kept));
}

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
    RegisterRunesReading();
    RegisterRunesNumerology();
    RegisterRunicTarot();
    RegisterRunicAstrology();
    // The rune library, then the journal (its window and its commands) in the main window's File
    // menu; the library's links open the sign readings of the astrology and tarot programs.
    RegisterFileMenuCommands(AddRuneLibraryCommands);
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
    RegisterJournal();
}
