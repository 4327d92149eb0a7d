#pragma once

#include "journal/JournalStore.h"

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

// What a person can do with a reading from any window: print it, save it as PDF, and (for a
// reading kept in the journal) see it again in its program's window.
namespace journal {

// Asks for a printer and prints the reading's page. False when cancelled or the printer failed
// (which is then reported).
bool PrintReadingWithDialog(QWidget* parent, const JournalEntry& entry);

// Asks where to save, offering a name made of program, name and date, and writes the PDF. False
// when cancelled or the file could not be written (which is then reported).
bool SaveReadingAsPdf(QWidget* parent, const JournalEntry& entry);

// Puts "Print Reading Pa&ge..." and "Save Reading as P&DF..." into `menu` before `before` (at the end
// when null). They act on what `reading` gives when chosen, and are greyed while it gives nothing.
void AddPrintCommands(QMenu* menu, QWidget* parent, std::function<std::optional<JournalEntry>()> reading,
                      QAction* before = nullptr);

// Shows a kept reading again: a rune reading with its own stones, facings and text, rebuilt from
// the entry and never cast anew; the other programs' results worked out again for the stored
// name or birth date. Other program windows close, the journal stays. False (after saying why)
// when the entry cannot be shown.
bool OpenKeptReading(QWidget* parent, const JournalEntry& entry);

} // namespace journal
