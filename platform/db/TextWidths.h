#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace qm::db {

class Connection;

// The declared widths of the text columns (VARCHAR(n), CHAR(n)) of a database, read from the
// database itself. PostgreSQL refuses a longer text on its own; SQLite stores any length, so
// guard() gives it triggers that refuse such a text in the same way. Both refusals reach the
// program as one DbError (kTextTooLong) with one Chinese text.
class TextWidths {
public:
    // Column name in lower case -> width, for one table; empty for a table the database lacks.
    static QHash<QString, int> ofTable(Connection& connection, const QString& table);
    static std::optional<int> of(Connection& connection, const QString& table, const QString& column);

    // SQLite: adds the missing guards of every table (of `table` alone); PostgreSQL: nothing.
    static void guard(Connection& connection);
    static void guardTable(Connection& connection, const QString& table);

    // The refusal's text, as the engine reports it: the width, when it names one.
    static bool isTooLong(const QString& nativeCode, const QString& databaseText);
    static std::optional<int> reportedWidth(const QString& databaseText);
};

} // namespace qm::db
