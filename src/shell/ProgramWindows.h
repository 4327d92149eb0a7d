#pragma once

#include "shell/frmMDI.h"

#include <functional>

class ChildForm;

// The shell knows the programs only by kind. Each program tells it, once at start-up, how to make
// its first window; the program selector then asks for it by kind.
using FirstWindowFactory = std::function<ChildForm*()>;

// Registers (or replaces) the first window of a program. An empty factory unregisters it.
void RegisterFirstWindow(ProgramKind kind, FirstWindowFactory factory);

// A new first window of that program; nullptr for a program that has none in this build.
ChildForm* CreateFirstWindow(ProgramKind kind);
