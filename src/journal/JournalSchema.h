#pragma once

#include "journal/JournalStore.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The layout of the journal file: checking that a file opened is a sound journal, and bringing
// one written by an older build up to the present layout (JournalStore::SchemaVersion).
namespace journal::schema {

struct Prepared {
    enum class Verdict {
        Ready,    // the file can be used, in the state below when one is given
        Damaged,  // not a journal that can be read as a whole: move it aside and recover it
        Unusable, // not now: the state below says why
    };
    Verdict verdict = Verdict::Ready;
    // What the file's access comes to and why, when preparing found out something about it.
    std::optional<JournalStore::Access> access;
    QString problem;
};

// Checks the journal open in `db` and, when it is `writable`, upgrades it to the present layout and
// tries a harmless write, so that a file that cannot be written shows it now rather than when the
// person's first reading is lost.
Prepared Prepare(QSqlDatabase db, bool writable);

} // namespace journal::schema
