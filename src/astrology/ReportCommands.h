#pragma once

#include "astrology/SavedEntryFile.h"
#include "astrology/modRunicAstrology.h"

#include <optional>

class QTextEdit;
class QWidget;

// The Save, Open and Print commands shared by the astrology and tarot programs. Dialogs and
// messages go through the desktop seam.
namespace ReportCommands {

// The values of a confirmed entry as the file and the input window's lists hold them.
SavedEntryFile::Entry SavedEntryOf(const modRunicAstrology::BirthEntry& entry);

// Asks for a file name and writes `entry` there. A name that the file cannot hold exactly is
// reported before the file dialog opens, a file that cannot be written after it; an existing file survives a failed
// save. Returns true when the entry was written.
bool SaveEntry(QWidget* parent, SavedEntryFile::Kind kind, const SavedEntryFile::Entry& entry);

// Asks for a saved-entry file and puts its values into the input window's txtName, cmbDate,
// cmbMonth and cmbYear; a value that no list holds leaves that list as it was. A file of the
// other program or one that cannot be read is reported and changes nothing. Returns true when
// the window received the values (the caller then generates the reading).
bool OpenEntry(QWidget* inputWindow, SavedEntryFile::Kind kind);

// The checks of OpenEntry once a path is known, wherever it came from: a path that does not end
// in the program's extension, and a file that cannot be read, are reported over `parent`.
std::optional<SavedEntryFile::Entry> ReadEntry(QWidget* parent, SavedEntryFile::Kind kind, const QString& path);

// Puts an entry's values into the input window's controls, as OpenEntry does.
void PutEntry(QWidget* inputWindow, const SavedEntryFile::Entry& entry);

// Lets the person choose a printer (the selection is offered as the range when there is one)
// and prints the box's document, or only the selected part, with its formatting. A print that
// fails is reported.
void PrintReport(QWidget* parent, QTextEdit* box);

} // namespace ReportCommands
