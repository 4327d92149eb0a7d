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
    // The journal file is opened (and checked) once the first window is on screen, so the first
    // reading of the session does not wait for it.
    QTimer::singleShot(300, window.get(), [] { journal::ReadingJournal::Instance().Store(); });
    return app.exec();
}
