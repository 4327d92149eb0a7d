// The suite's real start-up sequence, as main() runs it (single-instance check, update reminder,
// main window shown maximized, the journal opened once the window is up), ended when the journal
// is open and the event loop has nothing left to do after the main window's first frame. The lock,
// the settings and the journal live in private places.
//
// Usage: startup_suite [--shot FILE | --compare FILE] [Qt options]
//   --shot FILE     writes what the screen shows at that moment to FILE (PNG)
//   --compare FILE  compares what the screen shows with the picture in FILE and says how many
//                   pixels differ; exit status 0 when none does, 3 when some do
#include "FirstFrame.h"

#include "app/Programs.h"

#include "journal/ReadingJournal.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// What the screen shows, every window as last drawn (not drawn again for the picture).
QImage Screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

int Compare(const QImage& now, const QString& path) {
    const QImage before = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (before.isNull()) {
        std::fprintf(stderr, "startup_suite: cannot read %s\n", qPrintable(path));
        return 1;
    }
    if (before.size() != now.size()) {
        std::printf("different sizes: %dx%d before, %dx%d now\n", before.width(), before.height(), now.width(),
                    now.height());
        return 3;
    }
    qint64 differ = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            differ += before.pixel(x, y) != now.pixel(x, y);
    std::printf("%lld of %lld pixels differ\n", differ, qint64(now.width()) * now.height());
    return differ ? 3 : 0;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const qsizetype shotAt = args.indexOf(QStringLiteral("--shot")),
                    compareAt = args.indexOf(QStringLiteral("--compare"));
    const QString shot = shotAt > 0 ? args.value(shotAt + 1) : QString();
    const QString reference = compareAt > 0 ? args.value(compareAt + 1) : QString();
    QStandardPaths::setTestModeEnabled(true);
    // Settings and journal in a private folder: the one the caller prepared (startup_compare and
    // count-instructions keep one for all runs, so that every counted run is an ordinary start
    // with the reminder's date stored and the journal made), or else an empty one: a first start,
    // which asks nothing either.
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("TAVREN_BENCH_SETTINGS", scratch.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    journal::ReadingJournal::Instance().UseFile(QDir(folder).filePath(QStringLiteral("journal.sqlite")));
    PrepareApplication();
    RegisterAllPrograms();
    SingleInstance instance(
        QDir::temp().filePath(QStringLiteral("tavren-startup-bench-%1.lock").arg(QCoreApplication::applicationPid())));
    int status = 0;
    std::function<void()> atEnd;
    if (!shot.isEmpty() || !reference.isEmpty()) {
        atEnd = [&] {
            const QImage now = Screen();
            if (!shot.isEmpty() && !now.save(shot)) {
                std::fprintf(stderr, "startup_suite: cannot write %s\n", qPrintable(shot));
                status = 1;
            }
            if (!reference.isEmpty()) status = Compare(now, reference);
            QCoreApplication::quit();
        };
    }
    QuitWhenIdleAfterFirstFrame quit([] { return journal::ReadingJournal::Instance().Index() != nullptr; },
                                     std::move(atEnd));
    const auto window = StartSuite(instance);
    if (!window) return 1;
    quit.Watch(window.get());
    QTimer::singleShot(0, window.get(), [] { journal::ReadingJournal::Instance().Start(); });
    const int exitCode = app.exec();
    return exitCode ? exitCode : status;
}
