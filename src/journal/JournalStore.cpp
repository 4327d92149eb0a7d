#include "journal/JournalStore.h"

#include "journal/JournalIndex.h"
#include "journal/KeptPrograms.h"
#include "journal/WaitingWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace journal {

namespace {

// Times are stored as UTC text with milliseconds, so that ordering by the text orders by time.
constexpr auto TimeFormat = Qt::ISODateWithMs;

// SQLite's own result codes, as the driver reports them in nativeErrorCode().
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqlitePermission = 3;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteFull = 13;
constexpr int SqliteAuth = 23;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

int NativeCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1; // extended codes carry the primary one in the low byte
}

bool IsDamaged(const QSqlError& error) {
    const int code = NativeCode(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

bool IsBusy(const QSqlError& error) {
    const int code = NativeCode(error);
    return code == SqliteBusy || code == SqliteLocked;
}

bool IsReadOnly(const QSqlError& error) {
    const int code = NativeCode(error);
    return code == SqliteReadOnly || code == SqlitePermission || code == SqliteAuth;
}

// Why a write waits, as the end of a sentence for the person.
QString WaitReason(const QSqlError& error) {
    if (IsBusy(error)) return QStringLiteral("the journal file is locked by another program");
    if (NativeCode(error) == SqliteFull || error.databaseText().contains(QLatin1String("disk is full")))
        return QStringLiteral("the disk is full");
    if (IsReadOnly(error)) return QStringLiteral("the journal file cannot be written just now");
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    return QStringLiteral("the journal file cannot be written just now (%1)").arg(text);
}

bool Exec(QSqlQuery& query, const QString& sql) {
    return query.exec(sql);
}

bool Exec(QSqlQuery& query, const QString& sql, const QVariantList& values) {
    if (!query.prepare(sql)) return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

// "2026-03-14T09:26:53.589Z", as the store writes times, to milliseconds without QDateTime's
// general parser: a journal of 100,000 readings is read in a blink.
qint64 MSecsOf(const QString& text) {
    const auto digits = [&text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const int digit = text[i].unicode() - u'0';
            if (digit < 0 || digit > 9) return -1;
            value = value * 10 + digit;
        }
        return value;
    };
    if (text.size() == 24 && text[23] == u'Z') {
        const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
        const int h = digits(11, 2), m = digits(14, 2), sec = digits(17, 2), ms = digits(20, 3);
        if (date.isValid() && h >= 0 && m >= 0 && sec >= 0 && ms >= 0)
            return (date.toJulianDay() - 2440588) * 86400000LL + ((h * 60LL + m) * 60 + sec) * 1000 + ms;
    }
    return QDateTime::fromString(text, TimeFormat).toMSecsSinceEpoch();
}

// What the list shows of a long question: the list elides it, so more would only cost memory.
constexpr int ListSummaryChars = 300;

// The fields the entry's program keeps (as it registered them), under the file's own names.
QJsonObject DetailsOf(const JournalEntry& entry) {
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

// Reads the details back. Anything missing or of the wrong type keeps the entry's default, so a
// damaged row still opens as far as it can.
void ReadDetails(const QByteArray& json, JournalEntry& entry) {
    const QJsonObject details = QJsonDocument::fromJson(json).object();
    entry.birthDate = details[u"birthDate"].toString();
    entry.runeSet = details[u"runeSet"].toInt(-1);
    entry.spread = details[u"spread"].toInt(-1);
    for (const QJsonValue& value : details[u"stones"].toArray()) {
        const QJsonArray stone = value.toArray();
        if (stone.size() == 3) entry.stones.append({stone[0].toInt(), stone[1].toInt(), stone[2].toInt()});
    }
    entry.letterSum = details[u"letterSum"].toInt();
    entry.destinyNumber = details[u"destinyNumber"].toInt();
    entry.birthDay = details[u"birthDay"].toInt();
    entry.birthMonth = details[u"birthMonth"].toString();
    entry.birthYear = details[u"birthYear"].toInt();
    entry.sign = details[u"sign"].toString();
}

// The columns of a whole entry, in the order EntryFrom reads them.
const QString EntryColumns = QStringLiteral("id, created, program, name, question, details, notes, uid, notes_changed");

JournalEntry EntryFrom(const QSqlQuery& query) {
    JournalEntry entry;
    entry.id = query.value(0).toLongLong();
    entry.time = QDateTime::fromString(query.value(1).toString(), TimeFormat).toLocalTime();
    entry.program = JournalProgram(query.value(2).toInt());
    entry.name = query.value(3).toString();
    entry.question = query.value(4).toString();
    ReadDetails(query.value(5).toString().toUtf8(), entry);
    entry.notes = query.value(6).toString();
    entry.uid = query.value(7).toString();
    const QString changed = query.value(8).toString();
    if (!changed.isEmpty()) entry.notesChanged = QDateTime::fromString(changed, TimeFormat).toLocalTime();
    return entry;
}

// A null QString binds as SQL NULL; the columns hold text, so store an empty one instead.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

QString StoredDetails(const JournalEntry& entry) {
    return QString::fromUtf8(QJsonDocument(DetailsOf(entry)).toJson(QJsonDocument::Compact));
}

std::string SearchTextOf(const JournalEntry& entry) {
    // What the row and the details show: program, name, question or result, the cast, notes.
    std::string text;
    const auto add = [&text](QStringView part) {
        if (part.isEmpty()) return;
        if (!text.empty()) text += '\x1f';
        AppendFolded(part, text);
    };
    add(ProgramTitle(entry.program));
    add(entry.name);
    const QString summary = entry.Summary();
    add(summary);
    if (entry.question.simplified() != summary) add(entry.question);
    // The lines the program gives about its reading, as the details show them (a cast names
    // each stone with its facing).
    for (const QString& line : EntryDetails(entry)) {
        if (line != summary) add(line);
    }
    add(entry.notes);
    return text;
}

// The writer's lock beside the journal: one copy of the suite writes a journal, whatever its
// runtime folder; any other shows it read-only.
struct JournalStore::WriterLock {
    explicit WriterLock(const QString& path) : file(path) {
        // A copy holds it for as long as it runs: only a lock whose process is gone is stale.
        file.setStaleLockTime(0);
    }
    QLockFile file;
};

JournalStore::JournalStore(const QString& path) : m_path(path) {
    Open();
}

JournalStore::~JournalStore() {
    CloseConnection();
}

void JournalStore::CloseConnection() {
    if (m_connection.isEmpty()) return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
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

void JournalStore::Release() {
    if (IsOpen()) CloseConnection();
}

bool JournalStore::Connect() const {
    if (m_connected) return true;
    if (!IsOpen() || !QFileInfo(m_path).isFile()) return false;
    static std::atomic<int> counter{0};
    m_connection = QStringLiteral("journal-again-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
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

bool JournalStore::TakeWriterLock() {
    return m_lock && (m_lock->file.isLocked() || m_lock->file.tryLock(0));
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
                                                  "kept.")
                                       .arg(QDir::toNativeSeparators(info.absolutePath())));
        return;
    }
    // Judged by the file's permission bits rather than by access(): an administrator may write to
    // anything, but a journal someone made read-only is meant to stay as it is.
    constexpr QFile::Permissions AnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const bool onPurpose = info.exists() && !(QFile::permissions(m_path) & AnyWrite);
    bool readOnly = onPurpose;
    QString readOnlyReason = QStringLiteral("The journal file is read-only, so new readings are not being recorded.");
    if (!readOnly) {
        if (!m_lock) m_lock = std::make_unique<WriterLock>(m_path + QStringLiteral(".lock"));
        if (!m_lock->file.isLocked() && !m_lock->file.tryLock(0)) {
            readOnly = true;
            if (m_lock->file.error() == QLockFile::LockFailedError) {
                m_secondCopy = true;
                readOnlyReason = QStringLiteral("Another copy of the suite is writing the journal, so this copy shows "
                                                "it read-only; its new readings wait until it may write them.");
            } else {
                readOnlyReason = QStringLiteral("The journal folder cannot be written, so new readings are not being "
                                                "recorded.");
            }
        }
    }
    if (!readOnly) MendLeftovers();
    if (readOnly && !info.exists()) {
        SetProblem(Access::ReadOnly, readOnlyReason); // nothing kept yet, and nothing to read
        return;
    }
    if (!OpenConnection(readOnly)) return;
    m_access = readOnly ? Access::ReadOnly : Access::Writable;
    if (readOnly) m_problem = readOnlyReason;
    bool damaged = false;
    if (PrepareSchema(&damaged) || !damaged) return;

    // The file is not a journal we can read as a whole. Keep it for whoever wants to look at it,
    // carry over every reading that can still be read, and go on with the new file.
    CloseConnection();
    const QString aside =
        m_path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (readOnly || !QFile::rename(m_path, aside)) {
        SetProblem(Access::Closed, QStringLiteral("The journal file is damaged and cannot be moved aside, so readings "
                                                  "are not being kept."));
        return;
    }
    QFile::rename(m_path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    QFile::remove(m_path + QStringLiteral("-shm"));
    m_movedAside = aside;
    if (!OpenConnection(false)) return;
    m_access = Access::Writable;
    if (!PrepareSchema(&damaged)) return;
    Recover(aside);
    m_problem = QStringLiteral("The journal file was damaged: %1 of its readings were carried into a new journal, and "
                               "the damaged file was kept as %2.")
                    .arg(m_recovered)
                    .arg(QDir::toNativeSeparators(aside));
}

// Files SQLite leaves beside a journal can outlive the session that made them with that session's
// permissions: after a read-only session they are read-only too, and SQLite then refuses every
// write. Only the copy holding the writer's lock gets here, so nobody else is writing them.
void JournalStore::MendLeftovers() {
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString leftover = m_path + suffix;
        const QFileInfo info(leftover);
        if (!info.exists() || !info.isFile() || info.isWritable()) continue;
        if (QFile::setPermissions(leftover, QFile::permissions(leftover) | QFile::ReadOwner | QFile::WriteOwner) &&
            QFileInfo(leftover).isWritable())
            continue;
        // Someone else's file: a copy of it, ours, takes its place (the write-ahead log holds
        // readings not yet in the journal itself, so it is never simply deleted).
        const QString copy = leftover + QStringLiteral(".mend");
        QFile::remove(copy);
        if (QFile::copy(leftover, copy)) {
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            if (!QFile::remove(leftover) || !QFile::rename(copy, leftover)) QFile::remove(copy);
        }
    }
}

bool JournalStore::OpenConnection(bool readOnly) {
    static std::atomic<int> counter{0};
    m_connection = QStringLiteral("journal-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
        SetProblem(Access::Closed,
                   QStringLiteral("The journal cannot be kept because this system has no SQLite support for Qt."));
        return false;
    }
    db.setDatabaseName(m_path);
    // The connection lives on the journal's own thread, so a short wait for a lock holds up no
    // window; anything longer is left to the next try.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=100");
    if (readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        SetProblem(Access::Closed, QStringLiteral("The journal file cannot be opened (%1), so readings are not being "
                                                  "kept.")
                                       .arg(db.lastError().driverText()));
        return false;
    }
    // A deleted reading is overwritten in the file, not merely unlinked.
    if (!readOnly) QSqlQuery(db).exec(QStringLiteral("PRAGMA secure_delete=ON"));
    m_connected = true;
    return true;
}

bool JournalStore::PrepareSchema(bool* damaged) {
    *damaged = false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    const auto busy = [this] {
        SetProblem(Access::Busy, QStringLiteral("The journal file is in use by another program; the suite will try "
                                                "again in a moment."));
        return false;
    };
    // Reading the header is what shows a file that is not a database, or one that is locked.
    if (!Exec(query, QStringLiteral("PRAGMA user_version")) || !query.next()) {
        const QSqlError error = query.lastError();
        if (IsDamaged(error)) {
            *damaged = true;
            return false;
        }
        if (IsBusy(error)) return busy();
        SetProblem(Access::Closed, QStringLiteral("The journal file cannot be read (%1), so readings are not being "
                                                  "kept.")
                                       .arg(error.databaseText()));
        return false;
    }
    const int version = query.value(0).toInt();
    query.finish();
    if (version > SchemaVersion) {
        m_access = Access::ReadOnly;
        m_problem =
            QStringLiteral("The journal was written by a newer version of the suite; it is shown but not changed.");
        return true;
    }
    if (!Exec(query, QStringLiteral("PRAGMA quick_check")) || !query.next() ||
        query.value(0).toString() != QLatin1String("ok")) {
        if (IsBusy(query.lastError())) return busy();
        *damaged = true;
        return false;
    }
    query.finish();
    if (m_access != Access::Writable) {
        // Read-only: only the present layout can be listed.
        if (version == SchemaVersion) return true;
        SetProblem(Access::Closed, QStringLiteral("The journal file is of an older layout and read-only, so it cannot "
                                                  "be shown."));
        return false;
    }

    // Where the file system cannot do WAL, SQLite keeps its default mode, which works as well.
    Exec(query, QStringLiteral("PRAGMA journal_mode=WAL"));
    query.finish();
    Exec(query, QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (version < SchemaVersion && !Upgrade(version)) {
        const QSqlError error = db.lastError().isValid() ? db.lastError() : query.lastError();
        if (IsBusy(error)) return busy();
        SetProblem(Access::Closed, QStringLiteral("The journal file cannot be brought up to date (%1), so readings "
                                                  "are not being kept.")
                                       .arg(WaitReason(error)));
        return false;
    }
    return TrialWrite();
}

// Each step takes the file from one version to the next; a file is taken through every step it
// lacks, in one transaction.
bool JournalStore::Upgrade(int version) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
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
        ok = read.prepare(QStringLiteral("SELECT ") + EntryColumns +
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
    ok = ok && Exec(query, QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
    ok = ok && Exec(query, QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    if (!ok || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

// A write that changes nothing of the readings: a file that cannot be written shows it here, not
// when the person's first reading is lost.
bool JournalStore::TrialWrite() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    if (Exec(query, QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('opened', ?)"),
             {QDateTime::currentDateTimeUtc().toString(TimeFormat)}))
        return true;
    const QSqlError error = query.lastError();
    if (IsReadOnly(error)) {
        SetProblem(Access::ReadOnly, QStringLiteral("The journal file cannot be written (%1), so new readings are not "
                                                    "being recorded.")
                                         .arg(error.databaseText()));
    }
    // Busy or full: the file is fine, and writes wait until it takes them.
    return true;
}

void JournalStore::Recover(const QString& damaged) {
    const QString name = m_connection + QStringLiteral("-damaged");
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        old.setDatabaseName(damaged);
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
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.transaction();
            qint64 last = std::numeric_limits<qint64>::min();
            while (!columns.isEmpty()) {
                qint64 next = 0;
                if (!probe(last, &next)) {
                    // A damaged stretch: find the first place after it from which reading works,
                    // doubling the stride, then halving the gap.
                    qint64 bad = last;
                    qint64 good = 0;
                    bool found = false;
                    for (qint64 stride = 1; stride > 0 && bad <= std::numeric_limits<qint64>::max() - stride;
                         stride *= 2) {
                        if (probe(bad + stride, &next)) {
                            good = bad + stride;
                            found = true;
                            break;
                        }
                    }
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
                if (next == 0) break;
                last = next;
                QSqlQuery row(old);
                if (!Exec(row, readRow, {next}) || !row.next()) continue; // this row alone is unreadable
                JournalEntry entry;
                entry.id = next;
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
                WaitingWrite write;
                write.kind = WaitingWrite::Kind::Add;
                write.writeId = NewJournalId();
                write.entryId = next;
                write.entry = entry;
                if (Apply(write) == Outcome::Written) ++m_recovered;
            }
            db.commit();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

JournalStore::Outcome JournalStore::Apply(const WaitingWrite& write, QString* reason) {
    if (m_access != Access::Writable) {
        if (reason) *reason = m_problem;
        const bool forGood = m_access == Access::ReadOnly && !m_secondCopy;
        return forGood ? Outcome::Refused : Outcome::Waiting;
    }
    if (!Connect()) {
        if (reason) *reason = QStringLiteral("the journal file cannot be opened just now");
        return Outcome::Waiting;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Inside a transaction already (recovery): join it.
    const bool own = db.transaction();
    QSqlQuery query(db);
    bool ok = Exec(query, QStringLiteral("SELECT 1 FROM written WHERE id = ?"), {write.writeId});
    const bool already = ok && query.next();
    query.finish();
    if (ok && !already) {
        switch (write.kind) {
        case WaitingWrite::Kind::Add: {
            const JournalEntry& entry = write.entry;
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
        ok = ok && Exec(query, QStringLiteral("INSERT INTO written (id, at) VALUES (?, ?)"),
                        {write.writeId, QDateTime::currentDateTimeUtc().toString(TimeFormat)});
    }
    const QSqlError error = query.lastError().isValid() ? query.lastError() : db.lastError();
    if (!own) {
        if (!ok && reason) *reason = WaitReason(error);
        return ok ? Outcome::Written : Outcome::Waiting;
    }
    if (ok && db.commit()) {
        if (write.kind == WaitingWrite::Kind::Remove && !already) Scrub();
        return Outcome::Written;
    }
    const QSqlError failure = ok ? db.lastError() : error;
    db.rollback();
    if (reason) *reason = WaitReason(failure);
    return Outcome::Waiting;
}

JournalStore::Outcome JournalStore::ApplyAll(const std::vector<WaitingWrite>& writes, QString* reason) {
    if (m_access != Access::Writable || !Connect()) return Apply(WaitingWrite{}, reason);
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        if (reason) *reason = WaitReason(db.lastError());
        return Outcome::Waiting;
    }
    for (const WaitingWrite& write : writes) {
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
    return Apply(write) == Outcome::Written ? write.entryId : 0;
}

bool JournalStore::Remove(qint64 id) {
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
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT ") + EntryColumns + QStringLiteral(" FROM entries WHERE id = ?"));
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
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    bool ok = true;
    if (ids.isEmpty()) {
        ok =
            query.exec(QStringLiteral("SELECT ") + EntryColumns + QStringLiteral(" FROM entries ORDER BY created, id"));
        while (ok && query.next())
            entries.append(EntryFrom(query));
    } else {
        ok = query.prepare(QStringLiteral("SELECT ") + EntryColumns + QStringLiteral(" FROM entries WHERE id = ?"));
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
    if (!ok) entries.clear();
    return entries;
}

QSet<QString> JournalStore::Uids() const {
    QSet<QString> uids;
    if (!Connect()) return uids;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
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
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

bool JournalStore::Compact(double freeShare) {
    if (!IsWritable() || !Connect()) return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("PRAGMA freelist_count")) || !query.next()) return false;
    const qint64 free = query.value(0).toLongLong();
    if (!query.exec(QStringLiteral("PRAGMA page_count")) || !query.next()) return false;
    const qint64 pages = query.value(0).toLongLong();
    query.finish();
    if (pages <= 0 || free < 16 || double(free) / double(pages) < freeShare) return false;
    if (!query.exec(QStringLiteral("VACUUM"))) return false;
    Scrub();
    return true;
}

QString JournalStore::BackUp(const QString& target) {
    const QFileInfo info(target);
    const QString shown = QDir::toNativeSeparators(target);
    if (info.exists() && !info.isFile()) return QStringLiteral("%1 is not a file.").arg(shown);
    if (QFileInfo(m_path).exists() && info.exists() &&
        QFileInfo(m_path).canonicalFilePath() == info.canonicalFilePath())
        return QStringLiteral("%1 is the journal itself; choose another name for the copy.").arg(shown);
    if (!Connect()) {
        return m_problem.isEmpty() ? QStringLiteral("The journal file cannot be opened just now.") : m_problem;
    }
    // A fresh name beside the target: VACUUM INTO will not write over a file, and the copy
    // replaces the target only once it is whole.
    const QString fresh =
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".%1.tmp").arg(NewJournalId());
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!Exec(query, QStringLiteral("VACUUM INTO ?"), {fresh})) {
        const QString reason = WaitReason(query.lastError());
        QFile::remove(fresh);
        return QStringLiteral("The copy %1 could not be written: %2.").arg(shown, reason);
    }
    query.finish();
    // The copy must open as a journal before it takes the target's place.
    bool sound = false;
    {
        const QString name = m_connection + QStringLiteral("-backup");
        {
            QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            copy.setDatabaseName(fresh);
            copy.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (copy.open()) {
                QSqlQuery check(copy);
                sound = check.exec(QStringLiteral("PRAGMA quick_check")) && check.next() &&
                        check.value(0).toString() == QLatin1String("ok");
                check.finish();
                sound = sound && check.exec(QStringLiteral("PRAGMA application_id")) && check.next() &&
                        check.value(0).toInt() == ApplicationId;
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
    if (!sound) {
        QFile::remove(fresh);
        return QStringLiteral("The copy %1 could not be checked after writing it.").arg(shown);
    }
    // rename() replaces the target in one step; QFile::rename would refuse an existing file.
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(fresh);
        return QStringLiteral("The copy %1 could not be put in place: %2.").arg(shown, reason);
    }
    return {};
}

QList<JournalRow> JournalStore::Rows(int limit, int offset) const {
    QList<JournalRow> rows;
    if (!Connect()) return rows;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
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
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM entries")) || !query.next()) return 0;
    return query.value(0).toInt();
}

bool JournalStore::Load(JournalIndex& index) const {
    index = JournalIndex();
    if (!IsOpen()) return m_access == Access::ReadOnly; // a journal not made yet holds nothing
    if (!QFileInfo(m_path).isFile()) return true;
    if (!Connect()) return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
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
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next()) return false;
    const qint64 version = query.value(0).toLongLong();
    const bool changed = m_dataVersion >= 0 && version != m_dataVersion;
    m_dataVersion = version;
    return changed;
}

} // namespace journal
