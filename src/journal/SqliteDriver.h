#pragma once

#include <QSqlDatabase>
#include <QString>

namespace journal {

// A connection to an SQLite file named `connection`, as QSqlDatabase::addDatabase("QSQLITE")
// makes it; invalid when Qt has no SQLite driver here. The first one loads the driver (see the
// source for how).
QSqlDatabase AddSqliteDatabase(const QString& connection);

} // namespace journal
