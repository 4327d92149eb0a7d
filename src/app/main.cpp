#include "app/Programs.h"
#include "journal/ReadingJournal.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
