#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

// The suite's settings, each named once here with its key in the settings file and the value it
// has until the person changes it. Code that reads or writes a setting names it by `Setting`, so a
// misspelt key cannot compile and a default cannot differ between two places that read it.
//
// Settings of higher layers (the journal's) are listed here too: the table belongs to the lowest
// layer that keeps settings, and every layer above can name them.
enum class Setting {
    LastUpdateReminder, // the day the update reminder last asked (or first ran), as an ISO date
    JournalRecording,   // whether the journal keeps the readings made from now on
};

// They live in one file in the person's configuration folder. When that file cannot be used
// (something other than a file sits at its path, it cannot be read or written), the settings live
// in memory for the session instead, and the person is told once, in the notice line of the main
// window; nothing ever waits on the file or stops the suite.
namespace AppSettings {

// What a setting holds before anything is stored: nothing, a switch, a number or a text.
using DefaultValue = std::variant<std::monostate, bool, int, std::string_view>;

struct SettingInfo {
    Setting setting;
    // Section and name in the settings file. Files written by earlier versions are read with
    // these keys: changing one loses what people have stored under it.
    std::string_view key;
    DefaultValue byDefault;
};

// One row per setting, in the order of `Setting`.
inline constexpr std::array Table{
    SettingInfo{Setting::LastUpdateReminder, "Settings/LastUpdateReminder", {}},
    SettingInfo{Setting::JournalRecording, "Journal/RecordNewReadings", true},
};

// The stored value of `setting`, or its default when nothing is stored under its key.
QVariant Get(Setting setting);
void Set(Setting setting, const QVariant& value);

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
