#pragma once

#include "shell/frmMDI.h"

class ChildForm;

// The first window of each program; nullptr for a program that has none in this build.
ChildForm* CreateFirstWindow(ProgramKind kind);
