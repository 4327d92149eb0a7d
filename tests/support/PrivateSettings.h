#pragma once

#include "journal/ReadingJournal.h"
#include "shell/AppSettings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// Gives a test its own empty settings store and reading journal for as long as it lives, so the
// update reminder's stored date and the kept readings can neither leak between tests nor come
// from a real run of the program.
class PrivateSettings {
public:
    PrivateSettings() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        AppSettings::UseFile(m_dir.filePath(QStringLiteral("settings.conf")));
        // Readings a test makes are kept in a journal of its own.
        journal::ReadingJournal::Instance().UseFile(m_dir.filePath(QStringLiteral("journal.sqlite")));
    }
    ~PrivateSettings() {
        journal::ReadingJournal::Instance().Close();
        AppSettings::UseFile({});
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
