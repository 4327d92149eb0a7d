#include "journal/SqliteDriver.h"

#include <QLibrary>
#include <QPluginLoader>
#include <QSqlDriver>
#include <QSqlDriverPlugin>

// The sanitizers replace the C library's functions for every library of the process, which a
// library bound to its own neighbours first would bypass; they refuse to load one.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TAVREN_DEEP_BIND_REFUSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TAVREN_DEEP_BIND_REFUSED 1
#endif
#endif

namespace journal {

namespace {

// The journal opens while the first window is still settling, so the cost of loading SQLite is
// part of every start. Nearly all of it is the dynamic linker resolving the sixteen hundred
// references SQLite's library holds to its own functions: loaded the usual way, each is looked
// for in every library the suite already has (some fifty) before SQLite itself. Loaded with deep
// binding, the driver and SQLite look among their own few libraries first and find those names
// at once, which spares some three and a half million instructions. Qt's own libraries are the
// same ones either way, and the suite itself defines none of the names they look for.
QSqlDriverPlugin* DeepBoundPlugin() {
#ifdef TAVREN_DEEP_BIND_REFUSED
    return nullptr;
#else
    static QSqlDriverPlugin* const plugin = [] {
        static QPluginLoader loader(QStringLiteral("sqldrivers/qsqlite"));
        loader.setLoadHints(QLibrary::DeepBindHint);
        return qobject_cast<QSqlDriverPlugin*>(loader.instance());
    }();
    return plugin;
#endif
}

} // namespace

QSqlDatabase AddSqliteDatabase(const QString& connection) {
    if (QSqlDriverPlugin* plugin = DeepBoundPlugin()) {
        if (QSqlDriver* driver = plugin->create(QStringLiteral("QSQLITE")))
            return QSqlDatabase::addDatabase(driver, connection);
    }
    // No plugin where Qt keeps its drivers (or a build that cannot bind deeply): Qt finds the
    // driver its own way, or says there is none.
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
}

} // namespace journal
