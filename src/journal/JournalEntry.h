#pragma once

#include "shell/ProgramKind.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One kept reading: a single stored record for every program. Each program fills the fields it
// needs and leaves the others at their defaults; the journal stores them all the same way.
namespace journal {

// Which program made an entry: the program's stored number (shell/ProgramKind.h), so each
// JournalProgram is the ProgramKind of the same name.
enum class JournalProgram : int {
    RunesReading = StoredProgramNumber(ProgramKind::RunesReading),
    RunesNumerology = StoredProgramNumber(ProgramKind::RunesNumerology),
    RunicAstrology = StoredProgramNumber(ProgramKind::RunicAstrology),
    RunicTarot = StoredProgramNumber(ProgramKind::RunicTarot),
};
// The values are in every journal file and export already written: a new program takes the next
// number, and these never change.
static_assert(int(JournalProgram::RunesReading) == 0 && int(JournalProgram::RunesNumerology) == 1 &&
                  int(JournalProgram::RunicAstrology) == 2 && int(JournalProgram::RunicTarot) == 3,
              "the journal file's program numbers never change");
// How many program numbers the file knows: 0 up to one less than this.
constexpr int JournalProgramCount = ProgramCount;

// The journal's name for a program of the suite.
constexpr JournalProgram JournalProgramOf(ProgramKind kind) {
    return JournalProgram(StoredProgramNumber(kind));
}

// The groups of a record's fields below. Each program says which it keeps (KeptPrograms.h); the
// journal file stores those and leaves the others out.
enum class KeptFields : unsigned { None = 0, Cast = 1, Numbers = 2, Birth = 4 };
constexpr KeptFields operator|(KeptFields a, KeptFields b) {
    return KeptFields(unsigned(a) | unsigned(b));
}
constexpr bool Keeps(KeptFields kept, KeptFields group) {
    return (unsigned(kept) & unsigned(group)) != 0;
}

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

    // KeptFields::Cast (Runes Reading)
    QString birthDate; // as the entry window wrote it
    QString question;
    int runeSet = -1; // 0..4, Gold..Stone
    int spread = -1;  // 0..4, Cross..Single
    QList<JournalStone> stones;

    // KeptFields::Numbers (Runes Numerology)
    int letterSum = 0;
    int destinyNumber = 0;

    // KeptFields::Birth (Runic Astrology and Runic Tarot)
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
