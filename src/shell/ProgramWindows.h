#pragma once

#include "shell/frmMDI.h"

#include <functional>
#include <vector>

class ChildForm;
class QAction;
class QMenu;

// The shell knows the programs only by kind. Each program tells it, once at start-up, how to make
// its first window; the program selector then asks for it by kind.
using FirstWindowFactory = std::function<ChildForm*()>;

// Registers (or replaces) the first window of a program. An empty factory unregisters it.
void RegisterFirstWindow(ProgramKind kind, FirstWindowFactory factory);

// A new first window of that program; nullptr for a program that has none in this build.
ChildForm* CreateFirstWindow(ProgramKind kind);

// Commands that another part of the suite puts into the main window's File menu, ahead of `exit`.
// Registered once at start-up, like the programs; each main window asks for them as it builds its
// menus.
using FileMenuCommands = std::function<void(frmMDI& window, QMenu* menu, QAction* exit)>;
void RegisterFileMenuCommands(FileMenuCommands commands);
const std::vector<FileMenuCommands>& RegisteredFileMenuCommands();

// Commands that another part of the suite puts into the File menu of a program window that has
// one of its own (while such a window is in front its menus replace the main window's). Each is
// called once per such menu, as the window is shown, with the menu's Exit command (or nullptr)
// to go ahead of.
using ProgramFileMenuCommands = std::function<void(frmMDI& window, QMenu* menu, QAction* before)>;
void RegisterProgramFileMenuCommands(ProgramFileMenuCommands commands);
const std::vector<ProgramFileMenuCommands>& RegisteredProgramFileMenuCommands();
