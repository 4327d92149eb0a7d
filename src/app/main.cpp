#include "app/Programs.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/frmMDI.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PrepareApplication();
    RegisterAllPrograms();
    SingleInstance instance;
    const auto window = StartSuite(instance);
    if (!window) return 0;
    return app.exec();
}
