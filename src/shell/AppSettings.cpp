/*
 * Settings are read and written through one INI file, opened on first use and held with the
 * fallback map in a single process-wide State. Get and Set turn a Setting into its Table row's key
 * and default. Opened refuses a path or lock path that is not a regular file, or a file QSettings
 * cannot read. A refusal, or a failed write in SetValue, makes FallBackToMemory copy the file's
 * values into a hash, drop the file and post the notice. UseFile resets the State so the next
 * access opens the new path.
 */
#include "shell/AppSettings.h"

#include "shell/Notices.h"
#include "shell/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include <memory>
#include <type_traits>

namespace AppSettings {

namespace {

// Row indexes Table by the enum's value, so row i must hold Setting i; checked at compile time.
constexpr bool RowsFollowTheEnum() {
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (static_cast<std::size_t>(Table[i].setting) != i) return false;
    return true;
}
// An empty key or two rows sharing one key fail the build.
constexpr bool KeysAreDistinct() {
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (Table[i].key.empty()) return false;
        for (std::size_t j = i + 1; j < Table.size(); ++j)
            if (Table[i].key == Table[j].key) return false;
    }
    return true;
}
static_assert(RowsFollowTheEnum(), "AppSettings::Table must list every Setting once, in the enum's order");
static_assert(KeysAreDistinct(), "two settings would share one stored value");

struct State {
    QString path; // empty: the usual file
    bool opened = false;
    std::unique_ptr<QSettings> file;
    QHash<QString, QVariant> memory; // used once the file has failed
};

State& Current() {
    // Created on first use, so no setting is touched before something asks for one.
    static State state;
    return state;
}

void FallBackToMemory(State& state, const QString& reason) {
    // Values already in the file are copied first, so what was stored survives the switch to
    // memory.
    if (state.file) {
        for (const QString& key : state.file->allKeys())
            state.memory.insert(key, state.file->value(key));
        state.file.reset();
    }
    Notices::Instance().Post(QLatin1String(NoticeKey),
                             QCoreApplication::translate("AppSettings",
                                                         "Your settings cannot be kept in %1. %2 Changes last only "
                                                         "until the suite is closed.")
                                 .arg(QDir::toNativeSeparators(FilePath()), reason));
}

// Opens the file on first use. QSettings reads the file, and takes a lock file beside it when
// writing, without asking what they are; both are looked at first.
State& Opened() {
    State& state = Current();
    if (state.opened) return state;
    // Set before any check, so a refused or unreadable file is tried once and not on every access;
    // only UseFile clears it.
    state.opened = true;
    const QString path = FilePath();
    // The path is checked first, then the path with ".lock". The first refusal decides, and a lock
    // refusal's message names the lock file.
    for (const QString& candidate : {path, QString(path + QStringLiteral(".lock"))}) {
        const QString refused = SafeFile::NotARegularFile(candidate);
        if (!refused.isEmpty()) {
            FallBackToMemory(state, candidate == path ? refused
                                                      : QCoreApplication::translate(
                                                            "AppSettings", "Its lock file %1 is in the way: %2")
                                                            .arg(QDir::toNativeSeparators(candidate), refused));
            return state;
        }
    }
    state.file = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (state.file->status() != QSettings::NoError) {
        state.file.reset();
        FallBackToMemory(state, QCoreApplication::translate("AppSettings", "The file cannot be read."));
    }
    return state;
}

QVariant Value(const QString& key, const QVariant& fallback) {
    State& state = Opened();
    if (state.file) return state.file->value(key, fallback);
    return state.memory.value(key, fallback);
}

void SetValue(const QString& key, const QVariant& value) {
    State& state = Opened();
    if (!state.file) {
        state.memory.insert(key, value);
        return;
    }
    state.file->setValue(key, value);
    // sync writes at once, so the status below shows a failed write now and not at some later
    // save.
    state.file->sync();
    if (state.file->status() != QSettings::NoError) {
        FallBackToMemory(state, QCoreApplication::translate("AppSettings", "The file cannot be written."));
        // The value is stored again after the fallback, so this call's change is kept in memory
        // either way.
        state.memory.insert(key, value);
    }
}

const SettingInfo& Row(Setting setting) {
    // A value of `Setting` without its row fails here in a debug build (and under the sanitizers).
    Q_ASSERT(static_cast<std::size_t>(setting) < Table.size());
    return Table[static_cast<std::size_t>(setting)];
}

QString Key(Setting setting) {
    const std::string_view key = Row(setting).key;
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

QVariant Default(Setting setting) {
    return std::visit(
        [](const auto& value) -> QVariant {
            using Type = std::decay_t<decltype(value)>;
            // A monostate default gives an invalid QVariant, so Get for LastUpdateReminder returns
            // an invalid value until a date is stored. Text defaults become QString from UTF-8,
            // and bool and int are wrapped directly.
            if constexpr (std::is_same_v<Type, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<Type, std::string_view>)
                return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
            else
                return QVariant(value);
        },
        Row(setting).byDefault);
}

} // namespace

QVariant Get(Setting setting) {
    return Value(Key(setting), Default(setting));
}

void Set(Setting setting, const QVariant& value) {
    SetValue(Key(setting), value);
}

bool InMemoryOnly() {
    // Calls Opened, so asking opens the file if nothing has yet.
    return !Opened().file;
}

QString FilePath() {
    // Reads Current and not Opened: naming the path never opens the file.
    const State& state = Current();
    if (!state.path.isEmpty()) return state.path;
    // Where the platform's own settings store keeps this application's settings.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

// Without the reset of opened, the next access would keep the old file or memory instead of
// opening the new path.
void UseFile(const QString& path) {
    State& state = Current();
    state.file.reset();
    state.memory.clear();
    state.opened = false;
    state.path = path;
    Notices::Instance().Withdraw(QLatin1String(NoticeKey));
}

} // namespace AppSettings
