#include "shell/ProgramWindows.h"

ChildForm* CreateFirstWindow(ProgramKind kind) {
    switch (kind) {
    case ProgramKind::RunesReading:
        return nullptr;
    case ProgramKind::RunesNumerology:
        return nullptr;
    case ProgramKind::RunicTarot:
        return nullptr;
    case ProgramKind::RunicAstrology:
        return nullptr;
    }
    return nullptr;
}
