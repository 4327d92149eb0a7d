#include "reading/frmRunesReadingResult.h"

#include "reading/ReadingWindows.h"
#include "shell/frmMDI.h"

frmRunesReadingResult::frmRunesReadingResult(QWidget* parent)
    : ChildForm(QStringLiteral("frmRunesReadingResult"), parent) {
    setWindowTitle(QStringLiteral("Tavren Runes Reading Software"));
}

void frmRunesReadingResult::Form_Load() {
    FillClientArea();
    frmMDI::Instance()->SetReadingStep(ReadingStep::Result);
}

namespace modRunesReading {
void OpenResultWindow() {
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ShowChild(new frmRunesReadingResult);
}
} // namespace modRunesReading
