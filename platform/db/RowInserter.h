#pragma once

#include "platform/db/Statement.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace qm::db {

class Connection;

// Inserts rows into one table, as few statements as it can: rows in a row that name the same
// columns go together in one multi-row INSERT, so that a voucher's lines cost one round trip to
// a server rather than one each. Rows are written in the order they are added; flush() writes
// what is held (the destructor does not: a failure must reach the caller).
class RowInserter {
public:
    RowInserter(Connection& connection, QString table) : m_connection(connection), m_table(std::move(table)) {}

    // A write that goes before the rows and reads nothing they write (their header, say): it
    // goes with the rows' first statement, in one round trip where the engine allows
    // (Connection::executeTogether). A flush without rows writes it alone.
    void lead(const QString& sql, const QVariantList& values);
    void add(const QStringList& columns, const QVariantList& values);
    void flush();
    // What flush() would write, handed over instead (to go with a commit, say).
    Statements take();

private:
    // Rows a statement holds at most, well inside every engine's limit of bound values.
    static constexpr int kRowsAStatement = 100;

    Connection& m_connection;
    QString m_table;
    QStringList m_columns;
    QVariantList m_values;
    int m_rows = 0;
    std::optional<Statement> m_lead;
};

} // namespace qm::db
