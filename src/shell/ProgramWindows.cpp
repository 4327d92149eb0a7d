#include "shell/ProgramWindows.h"

#include "astrology/frmRunicAstrologyMain.h"
#include "numerology/frmRunesNumerologyMain.h"
#include "reading/frmRunesReadingEntry.h"

ChildForm* CreateFirstWindow(ProgramKind kind) {
    switch (kind) {
    case ProgramKind::RunesReading:
        return new frmRunesReadingEntry;
    case ProgramKind::RunesNumerology:
        return new frmRunesNumerologyMain;
    case ProgramKind::RunicTarot:
        return nullptr;
    case ProgramKind::RunicAstrology:
        return new frmRunicAstrologyMain;
    }
    return nullptr;
}
