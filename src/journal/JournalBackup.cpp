/*
 * Backs up the open journal to a file the person chose. RefuseTarget turns away folders and the
 * journal file itself. WriteCopy runs VACUUM INTO to write a temporary file beside the target and
 * opens it read-only on its own connection to check its integrity and application id. Only then
 * does it rename the file over the target, and on any failure it removes the temporary file and
 * returns a sentence for the person.
 */
#include "journal/JournalBackup.h"

#include "journal/JournalSql.h"
#include "journal/JournalStore.h"
#include "journal/SqliteDriver.h"
#include "journal/WaitingWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace journal::backup {

using namespace journal::sql;

QString RefuseTarget(const QString& journalPath, const QString& target) {
    const QFileInfo info(target);
    const QString shown = QDir::toNativeSeparators(target);
    if (info.exists() && !info.isFile()) return QStringLiteral("%1 is not a file.").arg(shown);
    // canonicalFilePath needs an existing file, so both must exist before comparing; a target that
    // does not exist yet is accepted.
    if (QFileInfo(journalPath).exists() && info.exists() &&
        QFileInfo(journalPath).canonicalFilePath() == info.canonicalFilePath())
        return QStringLiteral("%1 is the journal itself; choose another name for the copy.").arg(shown);
    return {};
}

QString WriteCopy(QSqlDatabase db, const QString& target, const QString& checkConnection) {
    const QFileInfo info(target);
    const QString shown = QDir::toNativeSeparators(target);
    // A fresh name beside the target: VACUUM INTO will not write over a file, and the copy
    // replaces the target only once it is whole.
    const QString fresh =
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".%1.tmp").arg(NewJournalId());
    QSqlQuery query(db);
    if (!Exec(query, QStringLiteral("VACUUM INTO ?"), {fresh})) {
        const QString reason = WaitReason(query.lastError());
        // A failed VACUUM may leave a partial file, so it is removed before reporting.
        QFile::remove(fresh);
        return QStringLiteral("The copy %1 could not be written: %2.").arg(shown, reason);
    }
    // Releases the statement on the journal before the copy is opened.
    query.finish();
    // The copy must open as a journal before it takes the target's place.
    bool sound = false;
    {
        QSqlDatabase copy = AddSqliteDatabase(checkConnection);
        copy.setDatabaseName(fresh);
        copy.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (copy.open()) {
            QSqlQuery check(copy);
            sound = check.exec(QStringLiteral("PRAGMA quick_check")) && check.next() &&
                    check.value(0).toString() == QLatin1String("ok");
            check.finish();
            sound = sound && check.exec(QStringLiteral("PRAGMA application_id")) && check.next() &&
                    check.value(0).toInt() == JournalStore::ApplicationId;
        }
    }
    QSqlDatabase::removeDatabase(checkConnection);
    if (!sound) {
        QFile::remove(fresh);
        return QStringLiteral("The copy %1 could not be checked after writing it.").arg(shown);
    }
    // rename() replaces the target in one step; QFile::rename would refuse an existing file.
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(target).constData()) != 0) {
        // errno is read before QFile::remove, which could overwrite it.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(fresh);
        return QStringLiteral("The copy %1 could not be put in place: %2.").arg(shown, reason);
    }
    return {};
}

} // namespace journal::backup
