#include "app/Programs.h"
#include "journal/ReadingJournal.h"
#include "shell/CommandLine.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <vector>

int main(int argc, char** argv) {
    // The command line is read before anything needs a display or the lock: --help and --version
    // are answered, and an argument nobody understands is refused, with no window system at all.
    const commandline::Arguments arguments = commandline::Read(argc, argv);
    if (arguments.request != commandline::Request::Start) return commandline::Answer(arguments);
    // Qt sees its own options and nothing else, so a file name can never pass for one of them.
    std::vector<char*> forQt;
    for (const char* argument : arguments.forQt)
        forQt.push_back(const_cast<char*>(argument));
    int qtArgc = int(forQt.size());
    forQt.push_back(nullptr);
    QApplication app(qtArgc, forQt.data());
    PrepareApplication();
    RegisterAllPrograms();
    // One file is opened; any others given with it are left alone. The path is made absolute here,
    // where it was typed, because a running copy that takes it over works in a folder of its own.
    const QString file =
        arguments.files.empty()
            ? QString()
            : QFileInfo(QFile::decodeName(QByteArray::fromStdString(arguments.files.front()))).absoluteFilePath();
    SingleInstance instance;
    const auto window = StartSuite(instance, file);
    if (!window) return 0;
    // The journal is opened, checked and read on a thread of its own once the first window is on
    // screen; nothing of it runs on the screen thread.
    QTimer::singleShot(0, window.get(), [] { journal::ReadingJournal::Instance().Start(); });
    return app.exec();
}
