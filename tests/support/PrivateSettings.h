#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// Gives a test its own empty settings store for as long as it lives, so the update reminder's
// stored date can neither leak between tests nor come from a real run of the program.
class PrivateSettings {
public:
    PrivateSettings() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
