#pragma once

// Moving through a reading: entry, then the rune-set window if no set was chosen, then the
// spread window if no spread was chosen, then the result. Each opens its window as a child of
// the main window and runs its loading steps; the caller closes the window it came from.
#include <functional>

namespace journal {
struct JournalEntry;
}

namespace modRunesReading {

// A fresh entry window, centred right of the side picture, with the side picture and the step
// trail shown (used by "Start Again"; the program selector opens the first one itself).
void OpenEntryWindow();
void OpenRuneSetWindow();
void OpenSpreadWindow();
void OpenResultWindow();

// The next window after the entry, from the choices made so far.
void OpenNextAfterEntry();

// Shows a kept rune reading again (see journal/KeptPrograms.h): its result window with the
// entry's own stones, in place of the other program windows. False, changing nothing, when the
// entry holds no cast its spread could have made.
bool ShowKeptReading(const journal::JournalEntry& entry, const std::function<void()>& makeRoom);

} // namespace modRunesReading
