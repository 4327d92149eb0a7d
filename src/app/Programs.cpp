#include "app/Programs.h"

#include "assets/Pictures.h"
#include "astrology/BirthInputForm.h"
#include "astrology/KeptSignReading.h"
#include "astrology/frmRunicAstrologyDisplay.h"
#include "astrology/frmRunicAstrologyMain.h"
#include "astrology/frmRunicAstrologySave.h"
#include "journal/KeptPrograms.h"
#include "journal/ReadingJournal.h"
#include "journal/frmJournal.h"
#include "library/frmRuneLibrary.h"
#include "numerology/KeptNumerology.h"
#include "numerology/frmRunesNumerologyMain.h"
#include "reading/KeptReading.h"
#include "reading/ReadingWindows.h"
#include "reading/frmRunesReadingEntry.h"
#include "reading/frmRunesReadingResult.h"
#include "reading/frmRunesReadingSelect.h"
#include "reading/frmRunesReadingSpread.h"
#include "reading/modRunesReading.h"
#include "shell/BeforeQuit.h"
#include "shell/ProgramWindows.h"
#include "shell/WaitingFile.h"
#include "tarot/KeptTarotReading.h"
#include "tarot/frmRunicTarotDisplay.h"
#include "tarot/frmRunicTarotMain.h"
#include "tarot/frmRunicTarotSave.h"

// The painter draws one button picture per program, in the programs' order.
static_assert(assets::ProgramButtonIconCount == ProgramCount, "one button picture per program");

namespace {

// Each program in two parts: what the main window needs (its first window, its windows in the
// order they close, where the first one sits, its name and picture on the program buttons and the
// start panel), and what the journal needs (its title, how a kept entry reads, prints and is shown
// again). Both go under the program's one identity. Programs close in the order registered here.
void Register(ProgramKind kind, ProgramWindows windows, journal::KeptProgram kept) {
    windows.icon = [kind] { return assets::ProgramButtonIcon(ProgramIndex(kind)); };
    RegisterProgram(kind, std::move(windows));
    journal::RegisterKeptProgram(journal::JournalProgramOf(kind), std::move(kept));
}

void RegisterRunesReading() {
    modRunesReading::LoadReadingTables();
    journal::KeptProgram kept = modRunesReading::KeptRuneReadings();
    kept.showAgain = modRunesReading::ShowKeptReading;
    // The reading's closing order starts with a name that no window of this build carries.
    Register(ProgramKind::RunesReading,
             {.firstWindow = [] { return new frmRunesReadingEntry; },
              .windowNames = {QStringLiteral("frmRunesReadingAll"), WindowName<frmRunesReadingEntry>(),
                              WindowName<frmRunesReadingResult>(), WindowName<frmRunesReadingSelect>(),
                              WindowName<frmRunesReadingSpread>()},
              .besideReadingPanel = true,
              .title = QStringLiteral("Runes Reading Software")},
             std::move(kept));
}

void RegisterRunesNumerology() {
    journal::KeptProgram kept = modRunesNumerology::KeptNumerologyReadings();
    kept.showAgain = ShowKeptNumerology;
    Register(ProgramKind::RunesNumerology,
             {.firstWindow = [] { return new frmRunesNumerologyMain; },
              .windowNames = {WindowName<frmRunesNumerologyMain>()},
              .title = QStringLiteral("Runes Numerology")},
             std::move(kept));
}

void RegisterRunicTarot() {
    journal::KeptProgram kept = modRunicTarot::KeptTarotReadings();
    kept.showAgain = [](const journal::JournalEntry& entry, const std::function<void()>& makeRoom) {
        return ShowKeptSignReading(new frmRunicTarotMain, ProgramKind::RunicTarot, entry, makeRoom);
    };
    Register(ProgramKind::RunicTarot,
             {.firstWindow = [] { return new frmRunicTarotMain; },
              .windowNames = {WindowName<frmRunicTarotDisplay>(), WindowName<frmRunicTarotMain>(),
                              WindowName<frmRunicTarotSave>()},
              .title = QStringLiteral("Runic Tarot")},
             std::move(kept));
}

void RegisterRunicAstrology() {
    journal::KeptProgram kept = modRunicAstrology::KeptAstrologyReadings();
    kept.showAgain = [](const journal::JournalEntry& entry, const std::function<void()>& makeRoom) {
        return ShowKeptSignReading(new frmRunicAstrologyMain, ProgramKind::RunicAstrology, entry, makeRoom);
    };
    Register(ProgramKind::RunicAstrology,
             {.firstWindow = [] { return new frmRunicAstrologyMain; },
              .windowNames = {WindowName<frmRunicAstrologyDisplay>(), WindowName<frmRunicAstrologyMain>(),
                              WindowName<frmRunicAstrologySave>()},
              .title = QStringLiteral("Runic Astrology")},
             std::move(kept));
}

// The library's links to a sign: the program starts afresh, as from its button, and shows the
// sign's reading for no one in particular. Such a reading is not a reading of the person's, so
// the journal keeps nothing of it.
template <class FirstWindow> void OpenSignReading(ProgramKind kind, modRunicAstrology::SunSign sign) {
    frmMDI* mdi = frmMDI::Instance();
    if (!mdi) return;
    mdi->OpenProgram(kind);
    auto* input = mdi->FindProgramWindow<FirstWindow>();
    if (!input) return;
    const journal::NotRecording notKept;
    input->ShowSignReading(sign);
}

// A saved entry handed to the suite from outside (its command line, or a copy started later):
// its extension says which program's Open reads it. Astrology's Open reports a file of neither
// kind, as it would a wrong file chosen in its dialog.
void OpenSavedEntryFile(const QString& path) {
    if (SavedEntryFile::HasExtension(path, SavedEntryFile::Kind::Tarot))
        OpenSavedEntry([] { return new frmRunicTarotMain; }, ProgramKind::RunicTarot, SavedEntryFile::Kind::Tarot,
                       path);
    else
        OpenSavedEntry([] { return new frmRunicAstrologyMain; }, ProgramKind::RunicAstrology,
                       SavedEntryFile::Kind::Astrology, path);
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
            OpenSignReading<frmRunicAstrologyMain>(ProgramKind::RunicAstrology, sign);
        },
        [](modRunicAstrology::SunSign sign) { OpenSignReading<frmRunicTarotMain>(ProgramKind::RunicTarot, sign); },
    });
    // Changes that still wait for the journal file are set aside before the suite quits.
    RegisterBeforeQuit(JournalReadyToQuit);
    RegisterJournal();
    WaitingFile::Instance().SetOpener(OpenSavedEntryFile);
}
