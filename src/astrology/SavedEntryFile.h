#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The saved-entry file of the astrology (.run) and tarot (.rut) programs: four lines, each
// ending in CR LF, holding the scrambled name, day, month name and year in single-byte
// (Latin-1) text. Only the entry is stored; the reading is always rebuilt from the tables.

// Both directions of the scrambler use this one shift. Letters, digits and spaces stay
// printable ASCII once shifted (space becomes '#', 'z' becomes '}').
inline constexpr int ScrambleShift = 3;

// The text reversed, every character code raised by the shift. A character whose shifted
// code would fall outside 0..255 is left out.
QString ScrambleText(const QString& text);
// Undoes ScrambleText: reversed again, every code lowered by the shift.
QString UnscrambleText(const QString& text);

namespace SavedEntryFile {

enum class Kind { Astrology, Tarot };

// The plain (unscrambled) values of one entry, as the input window's controls show them.
struct Entry {
    QString name;
    QString day;
    QString month;
    QString year;
    bool operator==(const Entry&) const = default;
};

// "run" or "rut".
QString Extension(Kind kind);
// True when the path ends in exactly the program's extension (case-sensitive).
bool HasExtension(const QString& path, Kind kind);

// A line longer than this is cut when read; a value that would not fit is refused at save.
inline constexpr int MaxLineBytes = 256;
// Reading never looks further into a file than this, however large the file is.
inline constexpr int MaxReadBytes = 4 * 1024;

// The entry held by the start of a file's contents: the first four lines, each cut at
// MaxLineBytes, missing lines empty. Any bytes at all are accepted.
Entry Parse(QByteArrayView contents);

// The four lines for `entry`, ready to be written.
QByteArray Format(const Entry& entry);

// Why `entry` cannot be stored exactly, or an empty text when it can: every character must be
// a Latin-1 character that the shift keeps within 0..255 and off the line ends, and every line
// must fit MaxLineBytes.
QString CannotStoreReason(const Entry& entry);

struct ReadResult {
    Entry entry;
    QString error; // empty on success
};
// Reads the entry from `path`; a file that cannot be opened or read, and anything that is not a
// regular file (a folder, a named pipe, a device), reports why.
ReadResult Read(const QString& path);

// Writes the entry to `path` through a temporary file, so an existing file survives a failed
// write, a full disk included. Returns an empty text on success, otherwise why it failed.
QString Write(const QString& path, const Entry& entry);

} // namespace SavedEntryFile
