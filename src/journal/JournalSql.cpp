/*
 * Helpers shared by the journal's file code. They sort SQLite errors by their primary result code
 * into damaged, busy and read-only, and word an error as the end of a sentence for the person.
 * They also run statements with positional values and read a row selected with EntryColumns() back
 * into a JournalEntry.
 */
#include "journal/JournalSql.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

namespace journal::sql {

namespace {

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
    // The driver gives the code as text. Text that is not a number gives -1, which matches no code
    // above. An extended code such as 261 (busy plus 1 << 8) masks down to 5 and counts as busy.
    return ok ? (code & 0xff) : -1; // extended codes carry the primary one in the low byte
}

} // namespace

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

QString WaitReason(const QSqlError& error) {
    if (IsBusy(error)) return QStringLiteral("the journal file is locked by another program");
    // Busy is tested first, so a locked file reads as locked. A full disk is also caught by its
    // message text when the code does not say so.
    if (NativeCode(error) == SqliteFull || error.databaseText().contains(QLatin1String("disk is full")))
        return QStringLiteral("the disk is full");
    if (IsReadOnly(error)) return QStringLiteral("the journal file cannot be written just now");
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    return QStringLiteral("the journal file cannot be written just now (%1)").arg(text);
}

QString TryTheBackup(const QString& path) {
    return QStringLiteral("The suite tries again by itself; if it keeps failing, quit the suite and copy a backup "
                          "made with File > Back Up Journal... over %1, or move that file aside to start a new "
                          "journal.")
        .arg(QDir::toNativeSeparators(path));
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

QString EntryColumns() {
    return QStringLiteral("id, created, program, name, question, details, notes, uid, notes_changed");
}

// Reads by position, so EntryColumns() and this function must change together. The stored summary
// and search columns are not read back. Times come back in local time, and an empty notes_changed
// leaves notesChanged unset.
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

void ReadDetails(const QByteArray& json, JournalEntry& entry) {
    // Text that is not a JSON object gives an empty object, so every field takes its fallback:
    // runeSet and spread -1, the other numbers 0, texts empty.
    const QJsonObject details = QJsonDocument::fromJson(json).object();
    entry.birthDate = details[u"birthDate"].toString();
    entry.runeSet = details[u"runeSet"].toInt(-1);
    entry.spread = details[u"spread"].toInt(-1);
    for (const QJsonValue& value : details[u"stones"].toArray()) {
        const QJsonArray stone = value.toArray();
        // Only an array of exactly three numbers counts as a stone; any other shape is skipped and
        // the rest still load.
        if (stone.size() == 3) entry.stones.append({stone[0].toInt(), stone[1].toInt(), stone[2].toInt()});
    }
    entry.letterSum = details[u"letterSum"].toInt();
    entry.destinyNumber = details[u"destinyNumber"].toInt();
    entry.birthDay = details[u"birthDay"].toInt();
    entry.birthMonth = details[u"birthMonth"].toString();
    entry.birthYear = details[u"birthYear"].toInt();
    entry.sign = details[u"sign"].toString();
}

QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace journal::sql
