#include "shell/ProgramWindows.h"

#include "astrology/frmRunicAstrologyMain.h"
#include "numerology/frmRunesNumerologyMain.h"
#include "reading/frmRunesReadingEntry.h"
#include "tarot/frmRunicTarotMain.h"

ChildForm* CreateFirstWindow(ProgramKind kind) {
    switch (kind) {
    case ProgramKind::RunesReading:
        return new frmRunesReadingEntry;
    case ProgramKind::RunesNumerology:
        return new frmRunesNumerologyMain;
    case ProgramKind::RunicTarot:
        return new frmRunicTarotMain;
    case ProgramKind::RunicAstrology:
        return new frmRunicAstrologyMain;
    }
    return nullptr;
}
