#include "journal/WaitingWrites.h"

#include "journal/JournalExport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRandomGenerator>
#include <QSaveFile>

namespace journal {

namespace {

constexpr qint64 MaxSideFileBytes = 256 * 1024 * 1024;

QString KindName(WaitingWrite::Kind kind) {
    switch (kind) {
    case WaitingWrite::Kind::Add:
        return QStringLiteral("add");
    case WaitingWrite::Kind::Notes:
        return QStringLiteral("notes");
    case WaitingWrite::Kind::Remove:
        return QStringLiteral("remove");
    }
    return {};
}

// Ids go into JSON as text: a double would round them.
QString IdText(qint64 id) {
    return QString::number(id);
}
qint64 IdOf(const QJsonValue& value) {
    return value.toString().toLongLong();
}

} // namespace

qint64 NewJournalId() {
    // Milliseconds since 2020 leave 20 random bits below them until late in this century; within
    // this process the ids only ever grow, so no two are alike, and two copies of the suite would
    // have to meet in one millisecond and one in a million to make the same.
    static QMutex mutex;
    static qint64 last = 0;
    constexpr qint64 Since = 1577836800000; // 2020-01-01
    const qint64 ms = QDateTime::currentMSecsSinceEpoch() - Since;
    qint64 id = (std::max<qint64>(ms, 1) << 20) | qint64(QRandomGenerator::system()->bounded(1 << 20));
    const QMutexLocker lock(&mutex);
    if (id <= last) id = last + 1;
    last = id;
    return id;
}

QStringList SideFiles(const QString& journalPath) {
    const QFileInfo info(journalPath);
    // The names are compared as they stand rather than through a wildcard pattern, which would
    // bring in the regular expression engine at every start and misread a journal whose own
    // name holds a bracket or an asterisk.
    const QString prefix = info.fileName() + QStringLiteral(".waiting-");
    const QString suffix = QStringLiteral(".json");
    QStringList paths;
    const QDir dir = info.absoluteDir();
    // Oldest first: the writes of an earlier session come before those of a later one.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed)) {
        const QString name = file.fileName();
        if (name.size() > prefix.size() + suffix.size() && name.startsWith(prefix) && name.endsWith(suffix))
            paths << file.absoluteFilePath();
    }
    return paths;
}

QString WriteSideFile(const QString& journalPath, const std::vector<WaitingWrite>& writes, QString* written) {
    QJsonArray list;
    for (const WaitingWrite& write : writes) {
        QJsonObject object;
        object[u"kind"] = KindName(write.kind);
        object[u"write"] = IdText(write.writeId);
        object[u"entry"] = IdText(write.entryId);
        if (write.kind == WaitingWrite::Kind::Add) object[u"reading"] = EntryObject(write.entry);
        if (write.kind == WaitingWrite::Kind::Notes) {
            object[u"notes"] = write.notes;
            object[u"at"] = write.at.toUTC().toString(Qt::ISODateWithMs);
        }

        list.append(object);
    }
    QJsonObject root;
    root[u"waitingJournalWrites"] = 1;
    root[u"writes"] = list;
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);

    const QString path = journalPath + QStringLiteral(".waiting-%1.json").arg(NewJournalId());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    if (written) *written = path;
    return {};
}

bool ReadSideFile(const QString& path, std::vector<WaitingWrite>& writes) {
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSideFileBytes) return false;
    // As much as the file holds: asked for the most a side file may hold, QIODevice reserves all of
    // it first, a quarter of a gigabyte for a file of a few hundred bytes.
    const QJsonObject root = QJsonDocument::fromJson(file.read(file.size())).object();
    if (root[u"waitingJournalWrites"].toInt() != 1) return false;
    for (const QJsonValue& value : root[u"writes"].toArray()) {
        const QJsonObject object = value.toObject();
        WaitingWrite write;
        const QString kind = object[u"kind"].toString();
        if (kind == QLatin1String("add"))
            write.kind = WaitingWrite::Kind::Add;
        else if (kind == QLatin1String("notes"))
            write.kind = WaitingWrite::Kind::Notes;
        else if (kind == QLatin1String("remove"))
            write.kind = WaitingWrite::Kind::Remove;
        else
            continue;
        write.writeId = IdOf(object[u"write"]);
        write.entryId = IdOf(object[u"entry"]);
        if (!write.writeId || !write.entryId) continue;
        if (write.kind == WaitingWrite::Kind::Add) {
            write.entry = EntryOf(object[u"reading"].toObject());
            write.entry.id = write.entryId;
        }
        write.notes = object[u"notes"].toString();
        write.at = QDateTime::fromString(object[u"at"].toString(), Qt::ISODateWithMs);
        writes.push_back(write);
    }
    return true;
}

} // namespace journal
