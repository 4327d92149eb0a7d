#include "journal/JournalStore.h"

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
#include <QVariant>

#include <atomic>

namespace journal {

namespace {

// Times are stored as UTC text with milliseconds, so that ordering by the text orders by time.
constexpr auto TimeFormat = Qt::ISODateWithMs;

// SQLite's own result codes, as the driver reports them in nativeErrorCode().
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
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

QString NewConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("journal-%1").arg(++counter);
}

// Escapes LIKE's wildcards so that a search for "50%" finds exactly that.
QString LikePattern(const QString& filter) {
    QString escaped = filter;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("\\%"));
    escaped.replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

constexpr auto FilterClause = " WHERE name LIKE ? ESCAPE '\\' OR question LIKE ? ESCAPE '\\' "
                              "OR notes LIKE ? ESCAPE '\\'";

void BindFilter(QSqlQuery& query, const QString& filter) {
    const QString pattern = LikePattern(filter);
    for (int i = 0; i < 3; ++i)
        query.addBindValue(pattern);
}

QJsonObject DetailsOf(const JournalEntry& entry) {
    QJsonObject details;
    switch (entry.program) {
    case JournalProgram::RunesReading: {
        details[u"birthDate"] = entry.birthDate;
        details[u"runeSet"] = entry.runeSet;
        details[u"spread"] = entry.spread;
        QJsonArray stones;
        for (const JournalStone& stone : entry.stones)
            stones.append(QJsonArray{stone.slot, stone.rune, stone.facing});
        details[u"stones"] = stones;
        break;
    }
    case JournalProgram::RunesNumerology:
        details[u"letterSum"] = entry.letterSum;
        details[u"destinyNumber"] = entry.destinyNumber;
        break;
    case JournalProgram::RunicAstrology:
    case JournalProgram::RunicTarot:
        details[u"birthDay"] = entry.birthDay;
        details[u"birthMonth"] = entry.birthMonth;
        details[u"birthYear"] = entry.birthYear;
        details[u"sign"] = entry.sign;
        break;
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

// A null QString binds as SQL NULL; the columns hold text, so store an empty one instead.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

bool Exec(QSqlQuery& query, const QString& sql) {
    return query.exec(sql);
}

} // namespace

JournalStore::JournalStore(const QString& path) : m_path(path), m_connection(NewConnectionName()) {
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) {
        Fail(QStringLiteral("The journal folder %1 cannot be created, so readings are not being kept.")
                 .arg(QDir::toNativeSeparators(info.absolutePath())));
        return;
    }
    // Judged by the file's permission bits rather than by access(): an administrator may write to
    // anything, but a journal someone made read-only is meant to stay as it is.
    constexpr QFile::Permissions AnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const bool readOnly = info.exists() && !(QFile::permissions(m_path) & AnyWrite);
    if (!OpenFile(readOnly)) return;
    if (PrepareSchema() != Outcome::Damaged) return;

    // The file is not a journal we can read. Keep it for whoever wants to look at it, and start a
    // new one in its place.
    CloseConnection();
    const QString aside =
        m_path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (readOnly || !QFile::rename(m_path, aside)) {
        Fail(QStringLiteral("The journal file is damaged and cannot be moved aside, so readings are not being kept."));
        return;
    }
    QFile::rename(m_path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    QFile::remove(m_path + QStringLiteral("-shm"));
    m_movedAside = aside;
    m_connection = NewConnectionName();
    if (OpenFile(false) && PrepareSchema() == Outcome::Ready)
        m_problem = QStringLiteral("The journal file was damaged; it has been kept as %1 and a new journal started.")
                        .arg(QFileInfo(aside).fileName());
}

void JournalStore::CloseConnection() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
    m_writable = false;
}

JournalStore::~JournalStore() {
    CloseConnection();
}

QString JournalStore::DefaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder + QStringLiteral("/journal.sqlite");
}

bool JournalStore::IsOpen() const {
    return m_open;
}
bool JournalStore::IsWritable() const {
    return m_open && m_writable;
}
QString JournalStore::Problem() const {
    return m_problem;
}
QString JournalStore::MovedAsidePath() const {
    return m_movedAside;
}

void JournalStore::Fail(const QString& problem) {
    m_problem = problem;
    m_open = false;
    m_writable = false;
}

bool JournalStore::OpenFile(bool readOnly) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
        Fail(QStringLiteral("The journal cannot be kept because this system has no SQLite support for Qt."));
        return false;
    }
    db.setDatabaseName(m_path);
    // A short wait for a lock: a reading must never hang because another copy is writing.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=250");
    if (readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        Fail(QStringLiteral("The journal file cannot be opened (%1), so readings are not being kept.")
                 .arg(db.lastError().driverText()));
        return false;
    }
    m_open = true;
    m_writable = !readOnly;
    if (readOnly) m_problem = QStringLiteral("The journal file is read-only, so new readings are not being recorded.");
    return true;
}

JournalStore::Outcome JournalStore::PrepareSchema() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // Reading the header is what shows a file that is not a database, or one that is locked.
    if (!Exec(query, QStringLiteral("PRAGMA user_version")) || !query.next()) {
        const QSqlError error = query.lastError();
        if (IsDamaged(error)) return Outcome::Damaged;
        if (IsBusy(error)) {
            Fail(QStringLiteral("The journal file is locked by another program, so readings are not being kept."));
        } else {
            Fail(QStringLiteral("The journal file cannot be read (%1), so readings are not being kept.")
                     .arg(error.databaseText()));
        }
        return Outcome::Failed;
    }
    const int version = query.value(0).toInt();
    query.finish();
    if (version > SchemaVersion) {
        m_writable = false;
        m_problem =
            QStringLiteral("The journal was written by a newer version of the suite; it is shown but not changed.");
        return Outcome::Ready;
    }
    if (!Exec(query, QStringLiteral("PRAGMA quick_check")) || !query.next() ||
        query.value(0).toString() != QLatin1String("ok")) {
        if (!IsBusy(query.lastError())) return Outcome::Damaged;
        Fail(QStringLiteral("The journal file is locked by another program, so readings are not being kept."));
        return Outcome::Failed;
    }
    query.finish();
    if (!m_writable) return Outcome::Ready;

    // Where the file system cannot do WAL, SQLite keeps its default mode, which works as well.
    Exec(query, QStringLiteral("PRAGMA journal_mode=WAL"));
    query.finish();
    Exec(query, QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (version == SchemaVersion) return Outcome::Ready;

    if (!db.transaction()) {
        Fail(IsBusy(db.lastError())
                 ? QStringLiteral("The journal file is locked by another program, so readings are not being kept.")
                 : QStringLiteral("The journal file cannot be written, so new readings are not being recorded."));
        return Outcome::Failed;
    }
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
    ok = ok && Exec(query, QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    if (!ok || !db.commit()) {
        const QSqlError error = query.lastError().isValid() ? query.lastError() : db.lastError();
        db.rollback();
        m_writable = false;
        m_problem = IsBusy(error) ? QStringLiteral("The journal file is locked by another program, so readings are not "
                                                   "being kept.")
                                  : QStringLiteral("The journal file cannot be written, so new readings are not being "
                                                   "recorded.");
        // A file of an older layout that cannot be upgraded can still not be listed safely.
        m_open = version == SchemaVersion;
        return m_open ? Outcome::Ready : Outcome::Failed;
    }
    return Outcome::Ready;
}

qint64 JournalStore::Add(const JournalEntry& entry) {
    if (!IsWritable()) return 0;
    const QDateTime time = entry.time.isValid() ? entry.time : QDateTime::currentDateTime();
    qint64 id = 0;
    const bool written = WriteOneRow(
        QStringLiteral("INSERT INTO entries (created, program, name, question, summary, details, notes) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {time.toUTC().toString(TimeFormat), int(entry.program), Text(entry.name), Text(entry.question),
         Text(entry.Summary()), QString::fromUtf8(QJsonDocument(DetailsOf(entry)).toJson(QJsonDocument::Compact)),
         Text(entry.notes)},
        &id);
    if (!written) {
        m_problem = QStringLiteral("The journal file is busy or cannot be written, so this reading was not recorded.");
        return 0;
    }
    return id;
}

// One statement that must change exactly one row, in a transaction of its own; `insertedId`
// receives the new row's id.
bool JournalStore::WriteOneRow(const QString& sql, const QVariantList& values, qint64* insertedId) {
    if (!IsWritable()) return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) return false;
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    const bool ok = query.exec() && query.numRowsAffected() == 1;
    if (!ok || !db.commit()) {
        db.rollback();
        return false;
    }
    if (insertedId) *insertedId = query.lastInsertId().toLongLong();
    return true;
}

bool JournalStore::Remove(qint64 id) {
    return WriteOneRow(QStringLiteral("DELETE FROM entries WHERE id = ?"), {id});
}

bool JournalStore::SetNotes(qint64 id, const QString& notes) {
    return WriteOneRow(QStringLiteral("UPDATE entries SET notes = ? WHERE id = ?"), {Text(notes), id});
}

std::optional<JournalEntry> JournalStore::Entry(qint64 id) const {
    if (!m_open) return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT created, program, name, question, details, notes FROM entries WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next()) return std::nullopt;
    JournalEntry entry;
    entry.id = id;
    entry.time = QDateTime::fromString(query.value(0).toString(), TimeFormat).toLocalTime();
    entry.program = JournalProgram(query.value(1).toInt());
    entry.name = query.value(2).toString();
    entry.question = query.value(3).toString();
    ReadDetails(query.value(4).toString().toUtf8(), entry);
    entry.notes = query.value(5).toString();
    return entry;
}

QList<JournalRow> JournalStore::Rows(const QString& filter, int limit, int offset) const {
    QList<JournalRow> rows;
    if (!m_open) return rows;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT id, created, program, name, summary FROM entries");
    if (!filter.isEmpty()) sql += QLatin1String(FilterClause);
    sql += QStringLiteral(" ORDER BY created DESC, id DESC LIMIT ? OFFSET ?");
    query.prepare(sql);
    if (!filter.isEmpty()) BindFilter(query, filter);
    query.addBindValue(limit);
    query.addBindValue(qMax(0, offset));
    if (!query.exec()) return rows;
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

int JournalStore::Count(const QString& filter) const {
    if (!m_open) return 0;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    QString sql = QStringLiteral("SELECT COUNT(*) FROM entries");
    if (!filter.isEmpty()) sql += QLatin1String(FilterClause);
    query.prepare(sql);
    if (!filter.isEmpty()) BindFilter(query, filter);
    if (!query.exec() || !query.next()) return 0;
    return query.value(0).toInt();
}

} // namespace journal
