/*
 * Keeps a damaged or stuck journal usable without losing readings. MendLeftovers makes SQLite's
 * -wal and -shm files writable again, either by adding owner permissions or by putting a copy
 * owned by this process in their place. MoveAside renames a damaged journal, together with its
 * -wal, to a time-stamped name and removes its -shm. Salvage opens that renamed file read-only on
 * a connection of its own, walks the entries table by id while stepping over stretches that cannot
 * be read, and passes each entry it can read, with a valid time, to the given callback.
 */
#include "journal/JournalRepair.h"

#include "journal/JournalSql.h"
#include "journal/SqliteDriver.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <limits>

namespace journal::repair {

using namespace journal::sql;

// Files SQLite leaves beside a journal can outlive the session that made them with that session's
// permissions: after a read-only session they are read-only too, and SQLite then refuses every
// write.
void MendLeftovers(const QString& journalPath) {
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString leftover = journalPath + suffix;
        const QFileInfo info(leftover);
        // Missing files, things that are not files, and files already writable are left alone.
        if (!info.exists() || !info.isFile() || info.isWritable()) continue;
        // The permission change is checked through a fresh QFileInfo, since the call can succeed
        // and still leave the file unwritable.
        if (QFile::setPermissions(leftover, QFile::permissions(leftover) | QFile::ReadOwner | QFile::WriteOwner) &&
            QFileInfo(leftover).isWritable())
            continue;
        // Someone else's file: a copy of it, ours, takes its place (the write-ahead log holds
        // readings not yet in the journal itself, so it is never simply deleted).
        const QString copy = leftover + QStringLiteral(".mend");
        // Clears a .mend copy left behind by an earlier attempt, so the copy below can be made.
        QFile::remove(copy);
        if (QFile::copy(leftover, copy)) {
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            // Whichever step fails, the .mend copy is removed again.
            if (!QFile::remove(leftover) || !QFile::rename(copy, leftover)) QFile::remove(copy);
        }
    }
}

QString MoveAside(const QString& journalPath) {
    // Kept for whoever wants to look at it.
    const QString aside = journalPath + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // An empty string means the journal itself could not be renamed, and nothing else has been
    // touched.
    if (!QFile::rename(journalPath, aside)) return {};
    // The -wal moves with the journal so the renamed file keeps its pages that are not yet merged;
    // the -shm only holds a shared-memory index that SQLite rebuilds, so it is removed.
    QFile::rename(journalPath + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    QFile::remove(journalPath + QStringLiteral("-shm"));
    return aside;
}

void Salvage(const QString& damagedPath, const QString& connectionName,
             const std::function<void(const JournalEntry&)>& carry) {
    {
        QSqlDatabase old = AddSqliteDatabase(connectionName);
        old.setDatabaseName(damagedPath);
        // Read-only, so salvaging never writes to the damaged file.
        old.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (old.open()) {
            QSqlQuery query(old);
            QStringList columns;
            if (Exec(query, QStringLiteral("PRAGMA table_info(entries)"))) {
                while (query.next())
                    columns << query.value(1).toString();
            }
            const QStringList wanted = {QStringLiteral("created"), QStringLiteral("program"),
                                        QStringLiteral("name"),    QStringLiteral("question"),
                                        QStringLiteral("details"), QStringLiteral("notes"),
                                        QStringLiteral("uid"),     QStringLiteral("notes_changed")};
            QStringList select;
            for (const QString& column : wanted)
                select << (columns.contains(column) ? column : QStringLiteral("NULL"));
            const QString readRow = QStringLiteral("SELECT %1 FROM entries WHERE id = ?").arg(select.join(u','));
            // Whether the rows after `from` can be read; `next` receives the first one's id.
            const auto probe = [&old](qint64 from, qint64* next) {
                QSqlQuery step(old);
                if (!Exec(step, QStringLiteral("SELECT id FROM entries WHERE id > ? ORDER BY id LIMIT 1"), {from}))
                    return false;
                if (!step.next()) {
                    if (step.lastError().isValid()) return false;
                    *next = 0;
                    return true;
                }
                *next = step.value(0).toLongLong();
                return true;
            };
            // Starting below every possible id, the first probe finds the smallest id in the
            // table.
            qint64 last = std::numeric_limits<qint64>::min();
            while (!columns.isEmpty()) {
                qint64 next = 0;
                if (!probe(last, &next)) {
                    // A damaged stretch: find the first place after it from which reading works,
                    // doubling the stride, then halving the gap.
                    qint64 bad = last;
                    qint64 good = 0;
                    bool found = false;
                    // The stride doubles until a probe succeeds, or until bad plus stride would
                    // overflow or the stride itself wraps negative.
                    for (qint64 stride = 1; stride > 0 && bad <= std::numeric_limits<qint64>::max() - stride;
                         stride *= 2) {
                        if (probe(bad + stride, &next)) {
                            good = bad + stride;
                            found = true;
                            break;
                        }
                    }
                    // No readable place after the damaged stretch: salvage stops with what it has.
                    if (!found) break;
                    while (good - bad > 1) {
                        const qint64 middle = bad + (good - bad) / 2;
                        qint64 ignored = 0;
                        if (probe(middle, &ignored))
                            good = middle;
                        else
                            bad = middle;
                    }
                    last = good;
                    continue;
                }
                // A next id of 0 means no rows are left after last.
                if (next == 0) break;
                last = next;
                QSqlQuery row(old);
                // last has already moved past this id, so one unreadable row is skipped without
                // stopping the walk.
                if (!Exec(row, readRow, {next}) || !row.next()) continue; // this row alone is unreadable
                JournalEntry entry;
                entry.id = next;
                // Stored times use TimeFormat and are converted to local time; entries whose time
                // fails to parse are dropped below.
                entry.time = QDateTime::fromString(row.value(0).toString(), TimeFormat).toLocalTime();
                entry.program = JournalProgram(row.value(1).toInt());
                entry.name = row.value(2).toString();
                entry.question = row.value(3).toString();
                ReadDetails(row.value(4).toString().toUtf8(), entry);
                entry.notes = row.value(5).toString();
                entry.uid = row.value(6).toString();
                const QString changed = row.value(7).toString();
                if (!changed.isEmpty()) entry.notesChanged = QDateTime::fromString(changed, TimeFormat).toLocalTime();
                if (!entry.time.isValid()) continue;
                carry(entry);
            }
        }
    }
    // Runs after the block above, once no handle to the connection remains.
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace journal::repair
