#pragma once

#include "platform/db/Engine.h"
#include "platform/db/SiteSettings.h"
#include "platform/db/Statement.h"

#include <QString>
#include <QStringList>

namespace qm::db {

// The few places where SQLite and PostgreSQL need different text, kept together.

// Advisory lock key under which PostgreSQL writers allocate numbers.
constexpr qint64 kWriteLockKey = 0x51554c4c; // "QULL"

// DDL is written once; these tokens stand where the engines spell a type differently:
//   {{AUTOID}}  an integer key the database numbers itself
//   {{BLOB}}    binary data
QString resolveDdl(Engine engine, const QString& ddl);

// A table or column name quoted. The DDL names tables and columns unquoted, which PostgreSQL
// folds to lower case, so the quoted form is folded the same way there. Only names the program
// knows (schema, registered dimensions) may be passed here, never free text.
QString quoteIdentifier(Engine engine, const QString& name);

// The month (1 to 12) of a date column as an integer, for conditions on the month alone.
// `column` is a column reference the program writes, never outside text.
QString monthOfDate(Engine engine, const QString& column);

// A condition true when a text expression is one or more of the digits 0-9 and nothing else.
// `expression` is SQL the program writes; it stands in the text twice on SQLite.
QString onlyDigits(Engine engine, const QString& expression);

// The exact sum of a number column or expression: each value taken to `places` decimals, a half
// to the even neighbour, and the whole units added as 64-bit integers. A sum of DOUBLE values
// drifts (PostgreSQL adds float8 as the rows come); a sum of whole units does not. Null when no
// row has a value; read it with RowSet::wholeNumber. `expression` is SQL the program writes; it
// stands in the text several times, so it binds no parameters. A `filter` (SQL, as an aggregate's
// FILTER clause takes it) sums only the rows where it holds.
QString sumOfUnits(Engine engine, const QString& expression, int places, const QString& filter = {});

// The values of a list of any length as a subquery of one column that binds them all as one JSON
// array (whole numbers, or texts): neither engine parses them value by value, and the statement's
// text is the same however many there are. For `column IN (<subquery>)`.
Statement jsonValues(Engine engine, const QVariantList& values);

// Statements that empty whole tables inside the caller's transaction. PostgreSQL truncates them in
// one statement, which is far cheaper than deleting each row, but holds them locked against every
// reader until the transaction ends; SQLite's unconditional DELETE is its own fast way.
// `tables` are names the program knows, never outside text.
QStringList emptyTables(Engine engine, const QStringList& tables);

// A database name quoted exactly as given (databases are always created quoted).
QString quoteDatabaseName(const QString& name);
// A PostgreSQL role name quoted exactly as given, as database names are.
QString quoteRoleName(const QString& name);

// A database name as a file in the site's data folder; names that could reach outside the
// folder are refused with a DbError.
QString sqliteFilePath(const SiteSettings& site, const QString& database);
void checkDatabaseName(const QString& name);

} // namespace qm::db
