#include "journal/JournalSchema.h"

#include "journal/JournalSql.h"

#include <QDateTime>
#include <QDir>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

namespace journal::schema {

using namespace journal::sql;

namespace {

using Access = JournalStore::Access;

Prepared Problem(Prepared::Verdict verdict, Access access, const QString& problem) {
    return {verdict, access, problem};
}

Prepared Busy() {
    return Problem(Prepared::Verdict::Unusable, Access::Busy,
                   QStringLiteral("The journal file is in use by another program; the suite will try again in a "
                                  "moment."));
}

// Each step takes the file from one version to the next; a file is taken through every step it
// lacks, in one transaction.
bool Upgrade(QSqlDatabase& db, int version) {
    if (!db.transaction()) return false;
    QSqlQuery query(db);
    bool ok = true;
    if (version < 1) {
        ok = ok && Exec(query, QStringLiteral("CREATE TABLE entries ("
                                              "id INTEGER PRIMARY KEY,"
                                              "created TEXT NOT NULL,"
                                              "program INTEGER NOT NULL,"
                                              "name TEXT NOT NULL DEFAULT '',"
                                              "question TEXT NOT NULL DEFAULT '',"
                                              "summary TEXT NOT NULL DEFAULT '',"
                                              "details TEXT NOT NULL DEFAULT '{}')"));
    }
    if (version < 2) {
        // Version 2: notes of the person's own, and an index for the newest-first list.
        ok = ok && Exec(query, QStringLiteral("ALTER TABLE entries ADD COLUMN notes TEXT NOT NULL DEFAULT ''"));
        ok = ok && Exec(query, QStringLiteral("CREATE INDEX entries_by_time ON entries (created, id)"));
    }
    if (version < 3) {
        // Version 3: the folded search text of each entry, the ids of the changes already
        // written (so that none is written twice), and a table of the file's own values.
        ok = ok && Exec(query, QStringLiteral("ALTER TABLE entries ADD COLUMN search TEXT NOT NULL DEFAULT ''"));
        ok = ok && Exec(query, QStringLiteral("CREATE TABLE written (id INTEGER PRIMARY KEY, at TEXT NOT NULL)"));
        ok = ok && Exec(query, QStringLiteral("CREATE TABLE meta (key TEXT PRIMARY KEY, value)"));
    }
    if (version < 4) {
        // Version 4: a lasting id of each reading (a random UUID; older readings get one now),
        // and when each note was last changed.
        ok = ok && Exec(query, QStringLiteral("ALTER TABLE entries ADD COLUMN uid TEXT"));
        ok = ok && Exec(query, QStringLiteral("ALTER TABLE entries ADD COLUMN notes_changed TEXT NOT NULL DEFAULT ''"));
        ok = ok && Exec(query, QStringLiteral("UPDATE entries SET uid = lower(hex(randomblob(4)) || '-' || "
                                              "hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' || "
                                              "substr('89ab', 1 + (abs(random()) % 4), 1) || "
                                              "substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6))) "
                                              "WHERE uid IS NULL"));
        ok = ok && Exec(query, QStringLiteral("CREATE UNIQUE INDEX entries_by_uid ON entries (uid)"));
    }
    if (ok && version > 0 && version < 3) {
        // Older entries get their search text once every column is there to read them whole: a
        // batch of rows read, then written through one prepared statement, so that a journal of
        // years is brought up to date in seconds and never held whole in memory.
        constexpr int Batch = 2000;
        QSqlQuery read(db);
        read.setForwardOnly(true);
        QSqlQuery write(db);
        ok = read.prepare(QStringLiteral("SELECT ") + EntryColumns() +
                          QStringLiteral(" FROM entries WHERE id > ? ORDER BY id LIMIT %1").arg(Batch)) &&
             write.prepare(QStringLiteral("UPDATE entries SET search = ? WHERE id = ?"));
        qint64 after = std::numeric_limits<qint64>::min();
        while (ok) {
            QList<JournalEntry> entries;
            read.addBindValue(after);
            ok = read.exec();
            while (ok && read.next())
                entries << EntryFrom(read);
            read.finish();
            if (entries.isEmpty()) break;
            for (const JournalEntry& entry : entries) {
                write.addBindValue(QString::fromStdString(SearchTextOf(entry)));
                write.addBindValue(entry.id);
                ok = ok && write.exec();
            }
            after = entries.last().id;
        }
    }
    ok = ok && Exec(query, QStringLiteral("PRAGMA application_id = %1").arg(JournalStore::ApplicationId));
    ok = ok && Exec(query, QStringLiteral("PRAGMA user_version = %1").arg(JournalStore::SchemaVersion));
    if (!ok || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

// A write that changes nothing of the readings: a file that cannot be written shows it here, not
// when the person's first reading is lost.
Prepared TrialWrite(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (Exec(query, QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('opened', ?)"),
             {QDateTime::currentDateTimeUtc().toString(TimeFormat)}))
        return {};
    const QSqlError error = query.lastError();
    if (IsReadOnly(error)) {
        return Problem(Prepared::Verdict::Ready, Access::ReadOnly,
                       QStringLiteral("The journal file cannot be written, so new readings are not being recorded. "
                                      "Make the file %1 and its folder writable to record them again. (%2)")
                           .arg(QDir::toNativeSeparators(db.databaseName()), error.databaseText()));
    }
    // Busy or full: the file is fine, and writes wait until it takes them.
    return {};
}

} // namespace

Prepared Prepare(QSqlDatabase db, bool writable) {
    QSqlQuery query(db);
    // Reading the header is what shows a file that is not a database, or one that is locked.
    if (!Exec(query, QStringLiteral("PRAGMA user_version")) || !query.next()) {
        const QSqlError error = query.lastError();
        if (IsDamaged(error)) return {Prepared::Verdict::Damaged, std::nullopt, {}};
        if (IsBusy(error)) return Busy();
        return Problem(Prepared::Verdict::Unusable, Access::Closed,
                       QStringLiteral("The journal file cannot be read, so readings are not being kept. %1 (%2)")
                           .arg(TryTheBackup(db.databaseName()), error.databaseText()));
    }
    const int version = query.value(0).toInt();
    query.finish();
    if (version > JournalStore::SchemaVersion) {
        return Problem(Prepared::Verdict::Ready, Access::ReadOnly,
                       QStringLiteral("The journal was written by a newer version of the suite; it is shown but not "
                                      "changed."));
    }
    if (!Exec(query, QStringLiteral("PRAGMA quick_check")) || !query.next() ||
        query.value(0).toString() != QLatin1String("ok")) {
        if (IsBusy(query.lastError())) return Busy();
        return {Prepared::Verdict::Damaged, std::nullopt, {}};
    }
    query.finish();
    if (!writable) {
        // Read-only: only the present layout can be listed.
        if (version == JournalStore::SchemaVersion) return {};
        return Problem(Prepared::Verdict::Unusable, Access::Closed,
                       QStringLiteral("The journal file %1 was made by an older version of the suite and is "
                                      "read-only, so it cannot be shown. Make it writable, and the suite will bring "
                                      "it up to date.")
                           .arg(QDir::toNativeSeparators(db.databaseName())));
    }

    // Where the file system cannot do WAL, SQLite keeps its default mode, which works as well.
    Exec(query, QStringLiteral("PRAGMA journal_mode=WAL"));
    query.finish();
    Exec(query, QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (version < JournalStore::SchemaVersion && !Upgrade(db, version)) {
        const QSqlError error = db.lastError().isValid() ? db.lastError() : query.lastError();
        if (IsBusy(error)) return Busy();
        return Problem(Prepared::Verdict::Unusable, Access::Closed,
                       QStringLiteral("The journal file cannot be brought up to date, so readings are not being "
                                      "kept. %1 (%2)")
                           .arg(TryTheBackup(db.databaseName()), WaitReason(error)));
    }
    return TrialWrite(db);
}

} // namespace journal::schema
