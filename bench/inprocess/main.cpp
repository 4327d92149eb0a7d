// In-process benchmark: a list of named measurements, each run several times, printed as
//   name: median X ms over N runs
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "assets/Pictures.h"
#include "astrology/frmRunicAstrologyDisplay.h"
#include "astrology/frmRunicAstrologyMain.h"
#include "library/frmRuneLibrary.h"
#include "reading/ReadingState.h"
#include "reading/frmRunesReadingEntry.h"
#include "reading/frmRunesReadingResult.h"
#include "shell/ChildForm.h"
#include "shell/frmMDI.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QIcon>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct Measurement {
    const char* name;
    int runs;
    std::function<void()> prepare; // untimed, before every run
    std::function<void()> run;     // timed
};

double medianMs(const Measurement& m) {
    std::vector<double> times;
    times.reserve(std::size_t(m.runs));
    for (int i = 0; i < m.runs; ++i) {
        if (m.prepare) m.prepare();
        QElapsedTimer timer;
        timer.start();
        m.run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Paints every picture of every list and every single picture once.
void paintEverything() {
    for (int l = 0; l < assets::PictureListCount; ++l) {
        const auto list = assets::PictureList(l);
        for (int i = 1; i <= assets::Count(list); ++i)
            assets::Picture(list, i);
    }
    assets::NumerologyPlaceholder();
    assets::SideCollage();
    assets::SelectionPointerPicture();
    for (int i = 0; i < assets::ProgramButtonIconCount; ++i)
        assets::ProgramButtonIcon(i);
    assets::ProgramIcon();
}

// A reading from the entry window's Next to the result window with its runes cast, its text
// written and the window painted once. Pictures are already painted; only the reading is timed.
struct ReadingRun {
    frmMDI& mdi;

    QAbstractButton* entryButton(const char* name) const {
        return mdi.FindProgramWindow<frmRunesReadingEntry>()->findChild<QAbstractButton*>(QLatin1String(name));
    }
    void prepare() {
        mdi.OpenProgram(ProgramKind::RunesReading);
        // Windows closed by the previous run go now, outside the timing (there is no event
        // loop running here to delete them).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        entryButton("optRune_0")->click();
        entryButton("optSpread_0")->click();
    }
    void run() {
        entryButton("cmdNext")->click();
        while (!modRunesReading::ReadingTextWritten)
            QCoreApplication::processEvents();
        mdi.FindProgramWindow<frmRunesReadingResult>()->repaint();
    }
};

// Runic Astrology from its Generate button to the result window painted on screen, one sign after
// another. The input window is opened outside the timing; the pictures have been painted before.
struct AstrologyRun {
    frmMDI& mdi;
    int sign = 0;

    ChildForm* input() const { return mdi.FindProgramWindow<frmRunicAstrologyMain>(); }
    void prepare() {
        mdi.OpenProgram(ProgramKind::RunicAstrology);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        input()->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("ANNA"));
        // The 25th of each month in turn: a different sign every run.
        input()->findChild<QComboBox*>(QStringLiteral("cmbDate"))->setCurrentIndex(24);
        input()->findChild<QComboBox*>(QStringLiteral("cmbMonth"))->setCurrentIndex(sign++ % 12);
    }
    void run() {
        input()->findChild<QAbstractButton*>(QStringLiteral("cmdRunicAstrology"))->click();
        // Pending layout and the main window's menu change go first; then the window with its
        // frame is painted once in full (grab paints even where the platform shows nothing).
        QCoreApplication::processEvents();
        mdi.FindProgramWindow<frmRunicAstrologyDisplay>()->SubWindow()->grab();
    }
};

// The rune library from its command to its first screen painted: the list, today's rune with its
// stone and its whole page. Each run opens it on another day, so on another rune. The start panel
// is hidden beforehand: hiding it is the main window's work, timed with the programs' windows.
struct LibraryRun {
    frmMDI& mdi;
    RecordingDesktop& desktop;
    int day = 0;

    void prepare() {
        if (ChildForm* open = mdi.FindProgramWindow<frmRuneLibrary>()) open->CloseForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        desktop.today = QDate(2026, 1, 1).addDays(day++);
        mdi.ShowStartPanel(false);
        QCoreApplication::processEvents();
    }
    void run() {
        OpenRuneLibrary(mdi);
        QCoreApplication::processEvents();
        mdi.FindProgramWindow<frmRuneLibrary>()->SubWindow()->grab();
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    RecordingDesktop desktop; // answers any question, so nothing waits for a person
    desktop.today = QDate::currentDate();
    RegisterAllPrograms();
    frmMDI mdi;
    mdi.show();
    ReadingRun reading{mdi};
    AstrologyRun astrology{mdi};
    LibraryRun library{mdi, desktop};
    int stone = 0;
    const std::vector<Measurement> measurements = {
        {"paint all pictures", 9, assets::ClearPictureCache, paintEverything},
        // One stone of each set in turn, so no material is measured alone.
        {"paint one rune stone", 51, assets::ClearPictureCache,
         [&stone] {
             assets::RuneStonePicture(stone % 5, 1 + (stone * 7) % 25);
             ++stone;
         }},
        {"reading from Next to the written result", 51, [&reading] { reading.prepare(); },
         [&reading] { reading.run(); }},
        {"Runic Astrology from Generate to the result window fully shown", 51, [&astrology] { astrology.prepare(); },
         [&astrology] { astrology.run(); }},
        {"rune library from its command to its first screen painted", 51, [&library] { library.prepare(); },
         [&library] { library.run(); }},
    };
    QTextStream out(stdout);
    for (const Measurement& m : measurements)
        out << m.name << ": median " << QString::number(medianMs(m), 'f', 2) << " ms over " << m.runs << " runs\n";
    return 0;
}
