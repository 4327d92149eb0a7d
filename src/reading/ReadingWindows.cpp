/*
 * Opens each reading step as a child of the main window, doing nothing when there is no main
 * window. It picks the window that follows the entry from the rune set and spread held in the
 * shared reading state.
 */
#include "reading/ReadingWindows.h"

#include "reading/KeptReading.h"
#include "reading/ReadingState.h"
#include "reading/frmRunesReadingEntry.h"
#include "reading/frmRunesReadingResult.h"
#include "reading/frmRunesReadingSelect.h"
#include "reading/frmRunesReadingSpread.h"
#include "shell/frmMDI.h"

namespace modRunesReading {

void OpenEntryWindow() {
    frmMDI* mdi = frmMDI::Instance();
    if (!mdi) return;
    auto* form = new frmRunesReadingEntry;
    mdi->ShowChild(form);
    mdi->PlaceFirstWindow(form, ProgramKind::RunesReading);
}

void OpenRuneSetWindow() {
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ShowChild(new frmRunesReadingSelect);
}

void OpenSpreadWindow() {
    if (frmMDI* mdi = frmMDI::Instance()) mdi->ShowChild(new frmRunesReadingSpread);
}

// The rune set is tested first, so with both choices left at ChooseLater only the rune-set window
// opens here.
void OpenNextAfterEntry() {
    // A choice left at "Select Later" (or anything beyond the known values) gets its own window.
    if (qint16(SelectedRuneSet) >= qint16(RuneSet::ChooseLater))
        OpenRuneSetWindow();
    else if (qint32(SelectedSpread) >= qint32(SpreadKind::ChooseLater))
        OpenSpreadWindow();
    else
        OpenResultWindow();
}

bool ShowKeptReading(const journal::JournalEntry& entry, const std::function<void()>& makeRoom) {
    frmMDI* mdi = frmMDI::Instance();
    // Both checks come before makeRoom, so a refused entry closes nothing.
    if (!mdi || !CastOf(entry)) return false;
    makeRoom();
    auto* result = new frmRunesReadingResult;
    result->ShowKept(entry);
    mdi->ShowChild(result);
    return true;
}

} // namespace modRunesReading
