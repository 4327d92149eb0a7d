#pragma once

#include "shell/frmMDI.h"

#include <QKeySequence>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <vector>

class ChildForm;
class QAction;
class QMenu;

// The shell knows the programs only by kind. Each program tells it, once at start-up, how to make
// its first window, which windows are its own and how its first window sits; the program selector
// and the main window's closing then go by what was registered.
using FirstWindowFactory = std::function<ChildForm*()>;

// The name of a window of class `Window` (`frmRunicTarotMain`): every window is named after its class.
template <class Window> QString WindowName() {
    static_assert(QtPrivate::HasQ_OBJECT_Macro<Window>::Value, "a window named by its class declares Q_OBJECT");
    return QLatin1String(Window::staticMetaObject.className());
}

// Every member has a default, so a registration names only what it gives.
struct ProgramWindows {
    FirstWindowFactory firstWindow{};
    // The object names of the program's windows (WindowName<frmRunicTarotMain>()), in the order in
    // which they are closed.
    QStringList windowNames{};
    // The first window sits right of the reading's side picture, with the step trail above it.
    bool besideReadingPanel = false;
    // The program's name on its button and on the start panel ("Runes Reading Software").
    QString title{};
    // The program's picture beside its button, 32 x 32 pixels; none when not given.
    std::function<QPixmap()> icon{};
};

// Registers (or replaces) a program. Programs close in the order they were first registered.
void RegisterProgram(ProgramKind kind, ProgramWindows windows);

// Registers (or replaces) only the first window of a program. An empty factory unregisters it.
void RegisterFirstWindow(ProgramKind kind, FirstWindowFactory factory);

// A new first window of that program; nullptr for a program that has none in this build.
ChildForm* CreateFirstWindow(ProgramKind kind);

// Whether the program's first window sits beside the reading's side picture.
bool SitsBesideReadingPanel(ProgramKind kind);

// The program's name and picture as it registered them; empty for a program that gave none.
QString RegisteredTitle(ProgramKind kind);
QPixmap RegisteredIcon(ProgramKind kind);

// Windows that are not a program's but close with them when the person picks another program
// (the journal's window, for one). They close after every program's windows.
void RegisterOtherWindow(const QString& name);
template <class Window> void RegisterOtherWindow() {
    RegisterOtherWindow(WindowName<Window>());
}

// Every window name above, in closing order: each program's in registration order, then the others.
QStringList ClosingOrder();

// Commands that another part of the suite puts into the main window's File menu, ahead of `exit`.
// Registered once at start-up, like the programs; each main window asks for them as it builds its
// menus.
using FileMenuCommands = std::function<void(frmMDI& window, QMenu* menu, QAction* exit)>;
void RegisterFileMenuCommands(FileMenuCommands commands);
const std::vector<FileMenuCommands>& RegisteredFileMenuCommands();

// One such command: `text` named `name`, put into `menu` ahead of `before`, with its shortcut
// (if any) answered by the main window whichever menus are shown, running `run`.
QAction* AddWindowCommand(frmMDI& window, QMenu* menu, QAction* before, const QString& text, const QString& name,
                          const QKeySequence& keys, std::function<void()> run);

// Commands that another part of the suite puts into the File menu of a program window that has
// one of its own (while such a window is in front its menus replace the main window's). Each is
// called once per such menu, as the window is shown, with the menu's Exit command (or nullptr)
// to go ahead of.
using ProgramFileMenuCommands = std::function<void(frmMDI& window, QMenu* menu, QAction* before)>;
void RegisterProgramFileMenuCommands(ProgramFileMenuCommands commands);
const std::vector<ProgramFileMenuCommands>& RegisteredProgramFileMenuCommands();
