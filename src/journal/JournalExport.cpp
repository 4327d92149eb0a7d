/*
 * Converts journal entries to and from files. Each entry maps field by field to a JSON object, and
 * a list of entries becomes either a CSV table or a versioned JSON document. Import parses that
 * document back and drops readings it cannot list. Times are written in UTC ISO form and read back
 * as local time, and file access goes through SafeFile with a size cap on reads.
 */
#include "journal/JournalExport.h"

#include "journal/KeptPrograms.h"
#include "shell/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStringList>

namespace journal {

namespace {

// 512 MiB: a larger import file is refused before any parsing.
constexpr qint64 MaxImportBytes = 512LL * 1024 * 1024;
// Written as the document's format marker and required on import, so other JSON is refused.
const QString FormatName = QStringLiteral("tavren-runes-journal");

QString TimeText(const QDateTime& time) {
    // An invalid time becomes an empty string, which TimeOf turns back into an invalid time.
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QDateTime TimeOf(const QJsonValue& value) {
    const QString text = value.toString();
    // Stored in UTC and shown in local time, so the same instant reads correctly in any time zone.
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODateWithMs).toLocalTime();
}

// A CSV cell: quoted when it holds a quote, a separator or a line break; a leading =, +, - or @
// would make a spreadsheet run the cell as a formula, so it is kept as text.
QString Cell(QString text) {
    // The apostrophe goes on before quoting, so =1+2 is written as '=1+2 and -5 as '-5.
    if (!text.isEmpty() && QStringView(u"=+-@").contains(text.front())) text.prepend(u'\'');
    if (text.contains(u'"') || text.contains(u',') || text.contains(u'\n') || text.contains(u'\r')) {
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        text = u'"' + text + u'"';
    }
    return text;
}

} // namespace

QJsonObject EntryObject(const JournalEntry& entry) {
    QJsonObject object;
    object[u"uid"] = entry.uid;
    object[u"time"] = TimeText(entry.time);
    object[u"program"] = int(entry.program);
    object[u"programTitle"] = ProgramTitle(entry.program);
    object[u"name"] = entry.name;
    object[u"birthDate"] = entry.birthDate;
    object[u"question"] = entry.question;
    object[u"runeSet"] = entry.runeSet;
    object[u"spread"] = entry.spread;
    QJsonArray stones;
    for (const JournalStone& stone : entry.stones)
        stones.append(QJsonArray{stone.slot, stone.rune, stone.facing});
    object[u"stones"] = stones;
    object[u"letterSum"] = entry.letterSum;
    object[u"destinyNumber"] = entry.destinyNumber;
    object[u"birthDay"] = entry.birthDay;
    object[u"birthMonth"] = entry.birthMonth;
    object[u"birthYear"] = entry.birthYear;
    object[u"sign"] = entry.sign;
    object[u"notes"] = entry.notes;
    object[u"notesChanged"] = TimeText(entry.notesChanged);
    return object;
}

JournalEntry EntryOf(const QJsonObject& object) {
    JournalEntry entry;
    entry.uid = object[u"uid"].toString();
    entry.time = TimeOf(object[u"time"]);
    // Not range-checked here; ReadJournalJson drops entries whose program number is out of range.
    entry.program = JournalProgram(object[u"program"].toInt());
    entry.name = object[u"name"].toString();
    entry.birthDate = object[u"birthDate"].toString();
    entry.question = object[u"question"].toString();
    // Defaults of -1 match JournalEntry's own, so a missing field reads back as unset rather than
    // as Gold or Cross.
    entry.runeSet = object[u"runeSet"].toInt(-1);
    entry.spread = object[u"spread"].toInt(-1);
    for (const QJsonValue& value : object[u"stones"].toArray()) {
        const QJsonArray stone = value.toArray();
        // An array of any other length is skipped rather than giving a partial stone.
        if (stone.size() == 3) entry.stones.append({stone[0].toInt(), stone[1].toInt(), stone[2].toInt()});
    }
    entry.letterSum = object[u"letterSum"].toInt();
    entry.destinyNumber = object[u"destinyNumber"].toInt();
    entry.birthDay = object[u"birthDay"].toInt();
    entry.birthMonth = object[u"birthMonth"].toString();
    entry.birthYear = object[u"birthYear"].toInt();
    entry.sign = object[u"sign"].toString();
    entry.notes = object[u"notes"].toString();
    entry.notesChanged = TimeOf(object[u"notesChanged"]);
    return entry;
}

QByteArray CsvOf(const QList<JournalEntry>& entries) {
    QString text;
    // Fourteen columns, in the same order as each row's cells; the names also key the program's
    // own cells.
    const QStringList header = {QStringLiteral("id"),
                                QStringLiteral("date"),
                                QStringLiteral("program"),
                                QStringLiteral("name"),
                                QStringLiteral("question or result"),
                                QStringLiteral("birth date"),
                                QStringLiteral("spread"),
                                QStringLiteral("rune set"),
                                QStringLiteral("stones"),
                                QStringLiteral("letter sum"),
                                QStringLiteral("destiny number"),
                                QStringLiteral("sign"),
                                QStringLiteral("notes"),
                                QStringLiteral("notes changed")};
    text += header.join(u',') + QStringLiteral("\r\n");
    for (const JournalEntry& entry : entries) {
        // The program fills the columns that are its own, and may word the question and birth date.
        const KeptProgram* kept = FindKeptProgram(entry.program);
        const QHash<QString, QString> own =
            kept && kept->exportCells ? kept->exportCells(entry) : QHash<QString, QString>();
        const auto column = [&own](const char* name, const QString& otherwise = QString()) {
            return own.value(QLatin1String(name), otherwise);
        };
        const QStringList cells = {entry.uid,
                                   TimeText(entry.time),
                                   ProgramTitle(entry.program),
                                   entry.name,
                                   column("question or result", entry.Summary()),
                                   column("birth date", entry.birthDate),
                                   column("spread"),
                                   column("rune set"),
                                   column("stones"),
                                   column("letter sum"),
                                   column("destiny number"),
                                   entry.sign,
                                   entry.notes,
                                   TimeText(entry.notesChanged)};
        QStringList row;
        for (const QString& cell : cells)
            row << Cell(cell);
        text += row.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray JsonOf(const QList<JournalEntry>& entries) {
    QJsonArray readings;
    for (const JournalEntry& entry : entries)
        readings.append(EntryObject(entry));
    QJsonObject root;
    root[u"format"] = FormatName;
    // Version 1 is the newest this code reads; ReadJournalJson refuses anything higher.
    root[u"version"] = 1;
    root[u"readings"] = readings;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool ReadJournalJson(const QByteArray& bytes, QList<JournalEntry>& entries, QString* problem) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    // A parse error and another format give the same message; a document that is not an object
    // yields an empty root and fails the format check.
    if (error.error != QJsonParseError::NoError || root[u"format"].toString() != FormatName) {
        if (problem) *problem = QStringLiteral("it is not a journal export of this suite");
        return false;
    }
    // A missing version reads as 0 and is accepted.
    if (root[u"version"].toInt() > 1) {
        if (problem) *problem = QStringLiteral("it was written by a newer version of the suite");
        return false;
    }
    // Entries are appended to what `entries` already holds; a reading that is not an object
    // becomes a default entry, whose invalid time then drops it.
    for (const QJsonValue& value : root[u"readings"].toArray()) {
        JournalEntry entry = EntryOf(value.toObject());
        const int program = int(entry.program);
        // A reading without a time or of an unknown program cannot be listed: leave it out.
        if (!entry.time.isValid() || program < 0 || program >= JournalProgramCount) continue;
        entries.append(std::move(entry));
    }
    return true;
}

bool ReadExportFile(const QString& path, QByteArray& bytes, QString* problem) {
    if (!QFileInfo::exists(path)) {
        if (problem) *problem = QStringLiteral("it does not exist");
        return false;
    }
    // Asking for one byte over the limit tells a file of exactly the limit from a larger one.
    SafeFile::ReadResult read = SafeFile::ReadStart(path, MaxImportBytes + 1);
    // Example: a file of exactly 512 MiB passes; one byte more comes back at the limit plus one
    // and is refused.
    if (read.error.isEmpty() && read.bytes.size() > MaxImportBytes)
        read.error = QStringLiteral("it is too large to be a journal export");
    if (!read.error.isEmpty()) {
        if (problem) *problem = read.error;
        return false;
    }
    bytes = std::move(read.bytes);
    return true;
}

QString WriteFileChecked(const QString& path, const QByteArray& bytes) {
    const QString problem = SafeFile::Write(path, bytes);
    if (problem.isEmpty()) return {};
    // SafeFile's reason is prefixed with the path in native separators.
    return QStringLiteral("%1 could not be written: %2").arg(QDir::toNativeSeparators(path), problem);
}

} // namespace journal
