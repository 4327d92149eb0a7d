// The suite's real start-up sequence (single-instance check, update reminder, main window shown
// maximized), ended after the main window's first frame. Questions are answered by a recorder
// so that nothing can wait for a person, and the lock and settings live in private places.
#include "FirstFrame.h"

#include "app/Programs.h"

#include "RecordingDesktop.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Settings in a private folder: the one startup_compare prepared (an ordinary start, with
    // the reminder's date already stored), or else an empty one (a first start).
    QTemporaryDir scratch;
    const QString settings = qEnvironmentVariable("TAVREN_BENCH_SETTINGS", scratch.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    RecordingDesktop desktop;
    desktop.today = QDate::currentDate();
    PrepareApplication();
    RegisterAllPrograms();
    SingleInstance instance(
        QDir::temp().filePath(QStringLiteral("tavren-startup-bench-%1.lock").arg(QCoreApplication::applicationPid())));
    QuitAfterFirstFrame quit;
    const auto window = StartSuite(instance);
    if (!window) return 1;
    window->installEventFilter(&quit);
    return app.exec();
}
