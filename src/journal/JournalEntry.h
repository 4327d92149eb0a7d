#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One kept reading: a single stored record for every program. Each program fills the fields it
// needs and leaves the others at their defaults; the journal stores them all the same way.
namespace journal {

// Which program made an entry. The values are stored in the file: append, never reorder.
enum class JournalProgram : int { RunesReading = 0, RunesNumerology = 1, RunicAstrology = 2, RunicTarot = 3 };

// The program's title as it registered it ("Runes Reading"); empty for one that registered nothing.
QString ProgramTitle(JournalProgram program);

// One cast stone of a rune reading.
struct JournalStone {
    int slot = 0;   // 0..8 in the result grid
    int rune = 0;   // rune number 1..25
    int facing = 0; // 0 upright, 1 merkstave, 2 reversed
    friend bool operator==(const JournalStone&, const JournalStone&) = default;
};

struct JournalEntry {
    qint64 id = 0; // 0 until stored
    // Stays with the reading wherever it goes (exported, imported, backed up): a UUID without
    // braces. Given when the reading is kept, when empty.
    QString uid;
    QDateTime time;
    JournalProgram program = JournalProgram::RunesReading;
    QString name;

    // Runes Reading
    QString birthDate; // as the entry window wrote it
    QString question;
    int runeSet = -1; // 0..4, Gold..Stone
    int spread = -1;  // 0..4, Cross..Single
    QList<JournalStone> stones;

    // Runes Numerology
    int letterSum = 0;
    int destinyNumber = 0;

    // Runic Astrology and Runic Tarot
    int birthDay = 0;
    QString birthMonth;
    int birthYear = 0;
    QString sign;

    QString notes;
    QDateTime notesChanged; // invalid while the notes were never written

    // One line for the journal's list, as the entry's program words it (KeptPrograms.h).
    QString Summary() const;

    friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

} // namespace journal
