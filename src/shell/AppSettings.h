#pragma once

#include <QString>
#include <QVariant>

// The suite's few settings (the date of the last update reminder, whether the journal keeps new
// readings). They live in one file in the person's configuration folder. When that file cannot
// be used (something other than a file sits at its path, it cannot be read or written), the
// settings live in memory for the session instead, and the person is told once, in the notice
// line of the main window; nothing ever waits on the file or stops the suite.
namespace AppSettings {

QVariant Value(const QString& key, const QVariant& fallback = {});
void SetValue(const QString& key, const QVariant& value);

// True once the settings are kept in memory only.
bool InMemoryOnly();

// Where the settings are kept: the file the platform's settings store uses for this application.
QString FilePath();
// Uses `path` from now on (tests give each run a file of its own); an empty path goes back to
// the usual file. Settings held in memory are dropped.
void UseFile(const QString& path);

// The key of the notice that tells the settings are not being kept.
inline constexpr char NoticeKey[] = "settings";

} // namespace AppSettings
