#include "app/Programs.h"
#include "journal/ReadingJournal.h"
#include "shell/CommandLine.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    // --help and --version are answered here, before anything needs a display or the lock.
    if (const auto request = commandline::Read(argc, argv); request != commandline::Request::Start)
        return commandline::Answer(request);
    QApplication app(argc, argv);
    // Qt has taken its own options out of argv; anything left was meant for no one.
    if (const int status = commandline::RefuseLeftovers(argc, argv); status >= 0) return status;
    PrepareApplication();
    RegisterAllPrograms();
    SingleInstance instance;
    const auto window = StartSuite(instance);
    if (!window) return 0;
    // The journal is opened, checked and read on a thread of its own once the first window is on
    // screen; nothing of it runs on the screen thread.
    QTimer::singleShot(0, window.get(), [] { journal::ReadingJournal::Instance().Start(); });
    return app.exec();
}
