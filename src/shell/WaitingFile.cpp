#include "shell/WaitingFile.h"

#include "shell/frmMDI.h"

#include <QApplication>
#include <QTimer>

namespace {

// How often a waiting file looks again whether the suite is free to show it. Nothing to poll for
// when no file waits.
constexpr int RetryMs = 100;

// Replacing the program windows while a modal window is open would pull the ground from under
// it (the report window reads its result window; a dialog returns to the window that opened it),
// and a menu that is open belongs to a window that may be about to go.
bool SomethingStandsInTheWay() {
    frmMDI* window = frmMDI::Instance();
    return !window || !window->isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

void BringForward(QWidget* window) {
    // Only a request: a window manager or compositor may keep another window in front (Wayland
    // gives the focus to whichever client the person used last), and then the window at least
    // asks for attention.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
    QApplication::alert(window);
}

} // namespace

WaitingFile& WaitingFile::Instance() {
    static WaitingFile instance;
    return instance;
}

WaitingFile::WaitingFile() = default;

void WaitingFile::SetOpener(Opener opener) {
    m_opener = std::move(opener);
}

void WaitingFile::Offer(const QString& path, bool fromAnotherCopy) {
    m_path = path;
    m_bringForward = m_bringForward || fromAnotherCopy;
    // Never from inside the caller: the file arrives in the middle of the caller's own work.
    TryLater(0);
}

void WaitingFile::Clear() {
    m_path.clear();
    m_bringForward = false;
}

void WaitingFile::TryLater(int delayMs) {
    if (m_tryDue) return;
    m_tryDue = true;
    // A one-off timer each time rather than a running one, so nothing is left ticking (or to be
    // torn down after the application object) when no file waits.
    QTimer::singleShot(delayMs, this, &WaitingFile::TryNow);
}

void WaitingFile::TryNow() {
    m_tryDue = false;
    if (m_path.isEmpty()) return;
    if (SomethingStandsInTheWay() || !m_opener) {
        TryLater(RetryMs);
        return;
    }
    const QString path = std::exchange(m_path, QString());
    const bool bringForward = std::exchange(m_bringForward, false);
    frmMDI* window = frmMDI::Instance();
    if (bringForward) BringForward(window);
    m_opener(path);
}
