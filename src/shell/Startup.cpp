#include "shell/Startup.h"

#include "assets/Pictures.h"
#include "shell/BuildInfo.h"
#include "shell/Desktop.h"
#include "shell/FocusRing.h"
#include "shell/Look.h"
#include "shell/SingleInstance.h"
#include "shell/WaitingFile.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"

#include <QApplication>
#include <QIcon>

void PrepareApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Tavren"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavren Runes Suite"));
    QCoreApplication::setApplicationVersion(QLatin1String(buildinfo::Version));
    // Ties the windows to the installed desktop entry (its name and icon on Wayland and in docks).
    QGuiApplication::setDesktopFileName(QLatin1String(buildinfo::AppId));
    look::InstallFontSubstitutions();
    // Every window, the "already running" message included, carries the suite's icon; its
    // sizes are painted only when a window asks for them.
    QApplication::setWindowIcon(assets::ProgramIcon());
    FocusRing::Install();
}

std::unique_ptr<frmMDI> StartSuite(SingleInstance& instance, const QString& file) {
    const SingleInstance::Result lock = instance.Acquire();
    if (lock == SingleInstance::Result::AlreadyRunning) {
        if (!file.isEmpty() && instance.HandOver(file, HandoverPatience)) return nullptr;
        Desktop::Current().Message(nullptr, QStringLiteral("Application is already running"),
                                   Desktop::Icon::Information);
        return nullptr;
    }
    // From here on a later copy can hand its file over, even while the reminder's question is
    // open; the file then waits for the main window.
    if (lock == SingleInstance::Result::Acquired)
        instance.ListenForFiles([](const QString& path) { WaitingFile::Instance().Offer(path, true); });
    if (!file.isEmpty()) WaitingFile::Instance().Offer(file, false);
    modHelp::RunUpdateReminder();
    auto window = std::make_unique<frmMDI>();
    window->showMaximized();
    return window;
}
