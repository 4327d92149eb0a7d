/*
 * Keeps the journal of readings in one SQLite file. Open works out the file's access (writable
 * under the writer's lock, read-only, or closed, with a sentence for the person in m_problem),
 * opens a connection and has the schema checked and upgraded. When the file is damaged, Open moves
 * it aside and carries its readings into a new one. Every change goes through Apply as a
 * WaitingWrite whose write id is recorded in the written table, so a write retried after it got in
 * is not made twice. Readers call Connect, which reopens a connection after Release without
 * creating the file.
 */
#include "journal/JournalStore.h"

#include "journal/JournalBackup.h"
#include "journal/JournalIndex.h"
#include "journal/JournalLock.h"
#include "journal/JournalRepair.h"
#include "journal/JournalSchema.h"
#include "journal/JournalSql.h"
#include "journal/KeptPrograms.h"
#include "journal/SqliteDriver.h"
#include "journal/WaitingWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <atomic>

namespace journal {

using namespace journal::sql;

namespace {

QSqlDatabase Database(const QString& connection) {
    return QSqlDatabase::database(connection, false);
}

// "2026-03-14T09:26:53.589Z", as the store writes times, to milliseconds without QDateTime's
// general parser: a journal of 100,000 readings is read in a blink.
qint64 MSecsOf(const QString& text) {
    // Reads `count` decimal digits from `from`. Any non-digit gives -1, which fails the checks
    // below and sends the text to the general parser.
    const auto digits = [&text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const int digit = text[i].unicode() - u'0';
            if (digit < 0 || digit > 9) return -1;
            value = value * 10 + digit;
        }
        return value;
    };
    // Only the exact 24-character UTC form takes this path. For 2026-03-14T09:26:53.589Z the time
    // of day is ((9 * 60 + 26) * 60 + 53) * 1000 + 589 = 34013589 ms, added to the date's day
    // count in milliseconds.
    if (text.size() == 24 && text[23] == u'Z') {
        const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
        const int h = digits(11, 2), m = digits(14, 2), sec = digits(17, 2), ms = digits(20, 3);
        if (date.isValid() && h >= 0 && m >= 0 && sec >= 0 && ms >= 0)
            return (date.toJulianDay() - 2440588) * 86400000LL + ((h * 60LL + m) * 60 + sec) * 1000 + ms;
    }
    // Any other form, such as one with an offset, goes through QDateTime's parser instead.
    return QDateTime::fromString(text, TimeFormat).toMSecsSinceEpoch();
}

// What the list shows of a long question: the list elides it, so more would only cost memory.
constexpr int ListSummaryChars = 300;

// The fields the entry's program keeps (as it registered them), under the file's own names.
QJsonObject DetailsOf(const JournalEntry& entry) {
    // A program that is not registered keeps no fields, so its details are stored as an empty
    // object.
    const KeptProgram* program = FindKeptProgram(entry.program);
    const KeptFields kept = program ? program->fields : KeptFields::None;
    QJsonObject details;
    if (Keeps(kept, KeptFields::Cast)) {
        details[u"birthDate"] = entry.birthDate;
        details[u"runeSet"] = entry.runeSet;
        details[u"spread"] = entry.spread;
        QJsonArray stones;
        for (const JournalStone& stone : entry.stones)
            stones.append(QJsonArray{stone.slot, stone.rune, stone.facing});
        details[u"stones"] = stones;
    }
    if (Keeps(kept, KeptFields::Numbers)) {
        details[u"letterSum"] = entry.letterSum;
        details[u"destinyNumber"] = entry.destinyNumber;
    }
    if (Keeps(kept, KeptFields::Birth)) {
        details[u"birthDay"] = entry.birthDay;
        details[u"birthMonth"] = entry.birthMonth;
        details[u"birthYear"] = entry.birthYear;
        details[u"sign"] = entry.sign;
    }
    return details;
}

} // namespace

QString StoredDetails(const JournalEntry& entry) {
    return QString::fromUtf8(QJsonDocument(DetailsOf(entry)).toJson(QJsonDocument::Compact));
}

std::string SearchTextOf(const JournalEntry& entry) {
    // What the row and the details show: program, name, question or result, the cast, notes.
    std::string text;
    // Empty parts are skipped. Each part after the first is preceded by the 0x1f separator, so
    // parts stay apart in the folded text.
    const auto add = [&text](QStringView part) {
        if (part.isEmpty()) return;
        if (!text.empty()) text += '\x1f';
        AppendFolded(part, text);
    };
    add(ProgramTitle(entry.program));
    add(entry.name);
    const QString summary = entry.Summary();
    add(summary);
    // A reading whose summary is its question, once white space is collapsed, carries the question
    // only once. Detail lines equal to the summary are skipped the same way below.
    if (entry.question.simplified() != summary) add(entry.question);
    // The lines the program gives about its reading, as the details show them (a cast names
    // each stone with its facing).
    for (const QString& line : EntryDetails(entry)) {
        if (line != summary) add(line);
    }
    add(entry.notes);
    return text;
}

JournalStore::JournalStore(const QString& path) : m_path(path) {
    Open();
}

JournalStore::~JournalStore() {
    CloseConnection();
}

// The handle made in the inner block is destroyed before removeDatabase, as Qt requires. Clearing
// m_connected makes the next reader call Connect again.
void JournalStore::CloseConnection() {
    if (m_connection.isEmpty()) return;
    {
        QSqlDatabase db = Database(m_connection);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
    m_connected = false;
}

QString JournalStore::DefaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder + QStringLiteral("/journal.sqlite");
}

void JournalStore::SetProblem(Access access, const QString& problem) {
    m_access = access;
    m_problem = problem;
}

// Drops only the connection. m_access and m_problem stay, so Connect can later reopen the same
// file in the same mode.
void JournalStore::Release() {
    if (IsOpen()) CloseConnection();
}

// Opens lazily under a fresh name, read-only unless the store is writable. A file that does not
// exist returns false, so a reader never creates an empty journal.
bool JournalStore::Connect() const {
    if (m_connected) return true;
    if (!IsOpen() || !QFileInfo(m_path).isFile()) return false;
    static std::atomic<int> counter{0};
    m_connection = QStringLiteral("journal-again-%1").arg(++counter);
    QSqlDatabase db = AddSqliteDatabase(m_connection);
    db.setDatabaseName(m_path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=100");
    if (m_access != Access::Writable) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        m_connection.clear();
        return false;
    }
    if (m_access == Access::Writable) {
        QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        QSqlQuery(db).exec(QStringLiteral("PRAGMA secure_delete=ON"));
    }
    m_connected = true;
    return true;
}

// False when Open never made the lock (the file was read-only on purpose), as well as when the
// lock is not taken.
bool JournalStore::TakeWriterLock() {
    return m_lock && m_lock->Take() == JournalLock::Taken::Yes;
}

void JournalStore::Reopen() {
    CloseConnection();
    Open();
}

void JournalStore::Open() {
    m_access = Access::Closed;
    m_problem.clear();
    m_secondCopy = false;
    m_dataVersion = -1;
    const QFileInfo info(m_path);
    // Only a plain file is a journal: a folder, pipe or device put there is left alone.
    if (info.exists() && !info.isFile()) {
        SetProblem(
            Access::Closed,
            QStringLiteral("%1 is not a file, so readings are not being kept.").arg(QDir::toNativeSeparators(m_path)));
        return;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        SetProblem(Access::Closed, QStringLiteral("The journal folder %1 cannot be created, so readings are not being "
                                                  "kept. Make sure you may write to the folder above it; the suite "
                                                  "tries again by itself.")
                                       .arg(QDir::toNativeSeparators(info.absolutePath())));
        return;
    }
    // Judged by the file's permission bits rather than by access(): an administrator may write to
    // anything, but a journal someone made read-only is meant to stay as it is.
    constexpr QFile::Permissions AnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // A file with no write bit for anyone is read-only on purpose, and the lock is not tried. A
    // file that does not exist yet is not read-only.
    const bool onPurpose = info.exists() && !(QFile::permissions(m_path) & AnyWrite);
    bool readOnly = onPurpose;
    QString readOnlyReason = QStringLiteral("The journal file %1 is read-only, so new readings are not being "
                                            "recorded. Make the file writable to record them again.")
                                 .arg(QDir::toNativeSeparators(m_path));
    if (!readOnly) {
        if (!m_lock) m_lock = std::make_unique<JournalLock>(m_path);
        // A lock held by another copy makes this one a second copy. Apply then answers Waiting for
        // its writes instead of Refused.
        if (const JournalLock::Taken taken = m_lock->Take(); taken != JournalLock::Taken::Yes) {
            readOnly = true;
            if (taken == JournalLock::Taken::ByAnotherCopy) {
                m_secondCopy = true;
                readOnlyReason = QStringLiteral("Another copy of the suite is writing the journal, so this copy shows "
                                                "it read-only; its new readings wait until it may write them.");
            } else {
                readOnlyReason = QStringLiteral("The journal folder %1 cannot be written, so new readings are not "
                                                "being recorded. Make the folder writable to record them again.")
                                     .arg(QDir::toNativeSeparators(info.absolutePath()));
            }
        }
    }
    // Only the copy holding the writer's lock gets here, so nobody else is writing them.
    if (!readOnly) repair::MendLeftovers(m_path);
    // A read-only store with no file opens no connection. It stays ReadOnly, and Load treats it as
    // an empty journal.
    if (readOnly && !info.exists()) {
        SetProblem(Access::ReadOnly, readOnlyReason); // nothing kept yet, and nothing to read
        return;
    }
    if (!OpenConnection(readOnly)) return;
    m_access = readOnly ? Access::ReadOnly : Access::Writable;
    // The schema check below may replace this reason with its own.
    if (readOnly) m_problem = readOnlyReason;
    bool damaged = false;
    // A ready file, or one that is merely unusable (busy, unreadable, or too old to show
    // read-only), ends here with what PrepareSchema recorded. Only a damaged verdict goes on to
    // repair.
    if (PrepareSchema(&damaged) || !damaged) return;

    // The file is not a journal we can read as a whole. Keep it for whoever wants to look at it,
    // carry over every reading that can still be read, and go on with the new file.
    CloseConnection();
    // A read-only copy never moves the file, so a damaged journal it cannot write leaves the store
    // closed.
    const QString aside = readOnly ? QString() : repair::MoveAside(m_path);
    if (aside.isEmpty()) {
        SetProblem(Access::Closed, QStringLiteral("The journal file is damaged and cannot be moved aside, so readings "
                                                  "are not being kept."));
        return;
    }
    m_movedAside = aside;
    // With the damaged file moved away the path is free, so this writable open starts a new file,
    // which PrepareSchema lays out from version 0.
    if (!OpenConnection(false)) return;
    m_access = Access::Writable;
    if (!PrepareSchema(&damaged)) return;
    Recover(aside);
    m_problem = QStringLiteral("The journal file was damaged: %1 of its readings were carried into a new journal, and "
                               "the damaged file was kept as %2.")
                    .arg(m_recovered)
                    .arg(QDir::toNativeSeparators(aside));
}

bool JournalStore::OpenConnection(bool readOnly) {
    static std::atomic<int> counter{0};
    // A new name for each open, so a new connection never takes the name of one still registered.
    m_connection = QStringLiteral("journal-%1").arg(++counter);
    QSqlDatabase db = AddSqliteDatabase(m_connection);
    if (!db.isValid()) {
        SetProblem(Access::Closed, QStringLiteral("Readings cannot be kept: the SQLite driver for Qt is not installed. "
                                                  "Install the package libqt6sql6-sqlite (sudo apt install "
                                                  "libqt6sql6-sqlite) and start the suite again."));
        return false;
    }
    db.setDatabaseName(m_path);
    // The connection lives on the journal's own thread, so a short wait for a lock holds up no
    // window; anything longer is left to the next try.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=100");
    if (readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        SetProblem(Access::Closed, QStringLiteral("The journal file cannot be opened, so readings are not being kept. "
                                                  "%1 (%2)")
                                       .arg(TryTheBackup(m_path), db.lastError().driverText()));
        return false;
    }
    // A deleted reading is overwritten in the file, not merely unlinked.
    if (!readOnly) QSqlQuery(db).exec(QStringLiteral("PRAGMA secure_delete=ON"));
    m_connected = true;
    return true;
}

bool JournalStore::PrepareSchema(bool* damaged) {
    // Upgrades and the trial write happen only for a writable store, so a read-only store is
    // checked without changing the file.
    const schema::Prepared prepared = schema::Prepare(Database(m_connection), m_access == Access::Writable);
    // When the verdict carries an access it overrides Open's choice, as when the trial write finds
    // the file cannot be written.
    if (prepared.access) SetProblem(*prepared.access, prepared.problem);
    *damaged = prepared.verdict == schema::Prepared::Verdict::Damaged;
    return prepared.verdict == schema::Prepared::Verdict::Ready;
}

// Carries every reading that can still be read from the damaged file into the new one, in one
// transaction; each goes in as an ordinary write, keeping its id.
void JournalStore::Recover(const QString& damaged) {
    QSqlDatabase db = Database(m_connection);
    // One outer transaction makes the whole recovery one commit. Each entry keeps its id, so an id
    // already present is ignored rather than duplicated.
    db.transaction();
    repair::Salvage(damaged, m_connection + QStringLiteral("-damaged"), [this](const JournalEntry& entry) {
        WaitingWrite write;
        write.kind = WaitingWrite::Kind::Add;
        write.writeId = NewJournalId();
        write.entryId = entry.id;
        write.entry = entry;
        if (Apply(write) == Outcome::Written) ++m_recovered;
    });
    db.commit();
}

JournalStore::Outcome JournalStore::Apply(const WaitingWrite& write, QString* reason) {
    if (m_access != Access::Writable) {
        if (reason) *reason = m_problem;
        // Closed and Busy stores wait too, so only a file that is read-only to this copy alone
        // refuses writes for good.
        const bool forGood = m_access == Access::ReadOnly && !m_secondCopy;
        return forGood ? Outcome::Refused : Outcome::Waiting;
    }
    if (!Connect()) {
        if (reason) *reason = QStringLiteral("the journal file cannot be opened just now");
        return Outcome::Waiting;
    }
    QSqlDatabase db = Database(m_connection);
    // Inside a transaction already (recovery): join it.
    const bool own = db.transaction();
    QSqlQuery query(db);
    // A write id found here means the write got in on an earlier try. It is reported Written
    // without being made again.
    bool ok = Exec(query, QStringLiteral("SELECT 1 FROM written WHERE id = ?"), {write.writeId});
    const bool already = ok && query.next();
    query.finish();
    if (ok && !already) {
        switch (write.kind) {
        case WaitingWrite::Kind::Add: {
            const JournalEntry& entry = write.entry;
            // A missing time or uid is filled in here, so every stored row has both; times are
            // stored as UTC text.
            const QDateTime time = entry.time.isValid() ? entry.time : QDateTime::currentDateTime();
            const QString uid = entry.uid.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : entry.uid;
            const QString notesChanged =
                entry.notesChanged.isValid() ? entry.notesChanged.toUTC().toString(TimeFormat) : QStringLiteral("");
            // A reading whose id or uid is there already (written before, or imported twice)
            // is left as it is.
            ok = Exec(query,
                      QStringLiteral("INSERT OR IGNORE INTO entries (id, created, program, name, question, summary, "
                                     "details, notes, search, uid, notes_changed) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {write.entryId, time.toUTC().toString(TimeFormat), int(entry.program), Text(entry.name),
                       Text(entry.question), Text(entry.Summary()), StoredDetails(entry), Text(entry.notes),
                       QString::fromStdString(SearchTextOf(entry)), uid, notesChanged});
            break;
        }
        case WaitingWrite::Kind::Notes: {
            // The entry is read again so the search text is rebuilt with the new notes. A write
            // whose entry was removed meanwhile is still recorded as written, so it is not
            // retried.
            std::optional<JournalEntry> entry = Entry(write.entryId);
            if (!entry) break; // deleted meanwhile: nothing to note
            entry->notes = write.notes;
            const QDateTime at = write.at.isValid() ? write.at : QDateTime::currentDateTime();
            ok = Exec(query, QStringLiteral("UPDATE entries SET notes = ?, search = ?, notes_changed = ? WHERE id = ?"),
                      {Text(write.notes), QString::fromStdString(SearchTextOf(*entry)), at.toUTC().toString(TimeFormat),
                       write.entryId});
            break;
        }
        case WaitingWrite::Kind::Remove:
            ok = Exec(query, QStringLiteral("DELETE FROM entries WHERE id = ?"), {write.entryId});
            break;
        }
        query.finish();
        // The write id is recorded in the same transaction as the change, so either both are kept
        // or neither is.
        ok = ok && Exec(query, QStringLiteral("INSERT INTO written (id, at) VALUES (?, ?)"),
                        {write.writeId, QDateTime::currentDateTimeUtc().toString(TimeFormat)});
    }
    const QSqlError error = query.lastError().isValid() ? query.lastError() : db.lastError();
    // A joined write reports only its outcome; whoever opened the transaction commits or rolls it
    // back.
    if (!own) {
        if (!ok && reason) *reason = WaitReason(error);
        return ok ? Outcome::Written : Outcome::Waiting;
    }
    if (ok && db.commit()) {
        // Only a deletion that actually ran checkpoints the log, so the deleted reading leaves the
        // write-ahead log as well.
        if (write.kind == WaitingWrite::Kind::Remove && !already) Scrub();
        return Outcome::Written;
    }
    const QSqlError failure = ok ? db.lastError() : error;
    db.rollback();
    if (reason) *reason = WaitReason(failure);
    return Outcome::Waiting;
}

JournalStore::Outcome JournalStore::ApplyAll(const std::vector<WaitingWrite>& writes, QString* reason) {
    // A store that is not writable gets the same Refused or Waiting and reason from Apply that a
    // single write would.
    if (m_access != Access::Writable || !Connect()) return Apply(WaitingWrite{}, reason);
    QSqlDatabase db = Database(m_connection);
    if (!db.transaction()) {
        if (reason) *reason = WaitReason(db.lastError());
        return Outcome::Waiting;
    }
    for (const WaitingWrite& write : writes) {
        // Each Apply joins this transaction. The first write not made rolls back the whole batch,
        // so the batch is kept whole or not at all.
        if (Apply(write, reason) != Outcome::Written) {
            db.rollback();
            return Outcome::Waiting;
        }
    }
    if (db.commit()) return Outcome::Written;
    if (reason) *reason = WaitReason(db.lastError());
    db.rollback();
    return Outcome::Waiting;
}

qint64 JournalStore::Add(const JournalEntry& entry) {
    WaitingWrite write;
    write.kind = WaitingWrite::Kind::Add;
    write.writeId = NewJournalId();
    write.entryId = write.writeId;
    write.entry = entry;
    // The new entry's id is its write id; 0 means the reading was not written now.
    return Apply(write) == Outcome::Written ? write.entryId : 0;
}

bool JournalStore::Remove(qint64 id) {
    // An id not found, or not readable just now, returns false without making a write.
    if (!Entry(id)) return false;
    WaitingWrite write;
    write.kind = WaitingWrite::Kind::Remove;
    write.writeId = NewJournalId();
    write.entryId = id;
    return Apply(write) == Outcome::Written;
}

bool JournalStore::SetNotes(qint64 id, const QString& notes) {
    if (!Entry(id)) return false;
    WaitingWrite write;
    write.kind = WaitingWrite::Kind::Notes;
    write.writeId = NewJournalId();
    write.entryId = id;
    write.notes = notes;
    return Apply(write) == Outcome::Written;
}

std::optional<JournalEntry> JournalStore::Entry(qint64 id) const {
    if (!Connect()) return std::nullopt;
    QSqlQuery query(Database(m_connection));
    query.prepare(QStringLiteral("SELECT ") + EntryColumns() + QStringLiteral(" FROM entries WHERE id = ?"));
    query.addBindValue(id);
    const bool read = query.exec();
    m_readBusy = !read && IsBusy(query.lastError());
    if (!read || !query.next()) return std::nullopt;
    return EntryFrom(query);
}

QList<JournalEntry> JournalStore::Entries(const QList<qint64>& ids, bool* read) const {
    QList<JournalEntry> entries;
    if (read) *read = false;
    if (!Connect()) return entries;
    QSqlQuery query(Database(m_connection));
    query.setForwardOnly(true);
    bool ok = true;
    // With no ids, every entry in time order. Otherwise there is one lookup per id, ids not found
    // are skipped, and a stable sort by time keeps the order of `ids` for equal times.
    if (ids.isEmpty()) {
        ok = query.exec(QStringLiteral("SELECT ") + EntryColumns() +
                        QStringLiteral(" FROM entries ORDER BY created, id"));
        while (ok && query.next())
            entries.append(EntryFrom(query));
    } else {
        ok = query.prepare(QStringLiteral("SELECT ") + EntryColumns() + QStringLiteral(" FROM entries WHERE id = ?"));
        for (const qint64 id : ids) {
            if (!ok) break;
            query.addBindValue(id);
            ok = query.exec();
            if (ok && query.next()) entries.append(EntryFrom(query));
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const JournalEntry& a, const JournalEntry& b) { return a.time < b.time; });
    }
    ok = ok && !query.lastError().isValid();
    m_readBusy = !ok && IsBusy(query.lastError());
    if (read) *read = ok;
    // Any error empties the list and reports *read false, so a partial list is never taken for the
    // whole.
    if (!ok) entries.clear();
    return entries;
}

QSet<QString> JournalStore::Uids() const {
    QSet<QString> uids;
    if (!Connect()) return uids;
    QSqlQuery query(Database(m_connection));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT uid FROM entries"))) return uids;
    while (query.next())
        uids.insert(query.value(0).toString());
    return uids;
}

// After a deletion, what was deleted must not linger: secure_delete has overwritten it in the
// pages, and the checkpoint copies those pages home and empties the write-ahead log, which
// still holds the pages as they were.
void JournalStore::Scrub() {
    QSqlQuery query(Database(m_connection));
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

bool JournalStore::Compact(double freeShare) {
    if (!IsWritable() || !Connect()) return false;
    QSqlQuery query(Database(m_connection));
    if (!query.exec(QStringLiteral("PRAGMA freelist_count")) || !query.next()) return false;
    const qint64 free = query.value(0).toLongLong();
    if (!query.exec(QStringLiteral("PRAGMA page_count")) || !query.next()) return false;
    const qint64 pages = query.value(0).toLongLong();
    query.finish();
    // Vacuums only when at least 16 pages are free and they reach `freeShare` of the file. With
    // 1000 pages and 150 free, a share of 0.1 vacuums and 0.2 does not.
    if (pages <= 0 || free < 16 || double(free) / double(pages) < freeShare) return false;
    if (!query.exec(QStringLiteral("VACUUM"))) return false;
    Scrub();
    return true;
}

QString JournalStore::BackUp(const QString& target) {
    if (const QString refused = backup::RefuseTarget(m_path, target); !refused.isEmpty()) return refused;
    if (!Connect()) {
        return m_problem.isEmpty() ? QStringLiteral("The journal file cannot be opened just now.") : m_problem;
    }
    return backup::WriteCopy(Database(m_connection), target, m_connection + QStringLiteral("-backup"));
}

QList<JournalRow> JournalStore::Rows(int limit, int offset) const {
    QList<JournalRow> rows;
    if (!Connect()) return rows;
    QSqlQuery query(Database(m_connection));
    query.setForwardOnly(true);
    // Newest first, with the id breaking ties of equal time; a negative offset counts as 0.
    if (!Exec(query,
              QStringLiteral("SELECT id, created, program, name, summary FROM entries ORDER BY created DESC, id DESC "
                             "LIMIT ? OFFSET ?"),
              {limit, qMax(0, offset)}))
        return rows;
    while (query.next()) {
        JournalRow row;
        row.id = query.value(0).toLongLong();
        row.time = QDateTime::fromString(query.value(1).toString(), TimeFormat).toLocalTime();
        row.program = JournalProgram(query.value(2).toInt());
        row.name = query.value(3).toString();
        row.summary = query.value(4).toString();
        rows.append(row);
    }
    return rows;
}

int JournalStore::Count() const {
    if (!Connect()) return 0;
    QSqlQuery query(Database(m_connection));
    // A read that fails also gives 0, the same as an empty journal.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM entries")) || !query.next()) return 0;
    return query.value(0).toInt();
}

// Builds the list index in time order from the stored summary and search text, cutting each
// summary to ListSummaryChars. It returns false when an existing file cannot be connected to or
// read in full, and m_readBusy then tells whether a lock was the cause.
bool JournalStore::Load(JournalIndex& index) const {
    index = JournalIndex();
    if (!IsOpen()) return m_access == Access::ReadOnly; // a journal not made yet holds nothing
    if (!QFileInfo(m_path).isFile()) return true;
    if (!Connect()) return false;
    QSqlQuery query(Database(m_connection));
    query.setForwardOnly(true);
    const bool read = query.exec(QStringLiteral("SELECT id, created, program, name, summary, search FROM entries "
                                                "ORDER BY created, id"));
    m_readBusy = !read && IsBusy(query.lastError());
    if (!read) return false;
    while (query.next()) {
        IndexedRow row;
        row.id = query.value(0).toLongLong();
        row.msecs = MSecsOf(query.value(1).toString());
        row.program = query.value(2).toInt();
        row.name = query.value(3).toString();
        row.summary = query.value(4).toString().left(ListSummaryChars);
        const QString search = query.value(5).toString();
        index.Append(std::move(row), search.toStdString());
    }
    return !query.lastError().isValid();
}

bool JournalStore::ChangedElsewhere() {
    if (!Connect()) return false;
    QSqlQuery query(Database(m_connection));
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next()) return false;
    const qint64 version = query.value(0).toLongLong();
    // The first call after Open only records the value, since m_dataVersion starts at -1. After
    // that, a value that moved, such as 3 then 4, reports a change.
    const bool changed = m_dataVersion >= 0 && version != m_dataVersion;
    m_dataVersion = version;
    return changed;
}

} // namespace journal
