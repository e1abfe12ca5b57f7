/*
 * Declares the reader that keeps a prepared SELECT and a dimension list for repeated account
 * lookups on one connection.
 */
#pragma once

#include "accounts/chart/AccountRecord.h"
#include "schema/DimensionRegistry.h"

#include <optional>

namespace qm::db {
class Connection;
class RowSet;
} // namespace qm::db

namespace qm::accounts {

// Reads whole accounts (settings and dimension flags) from Category.
class AccountReader {
public:
    AccountReader(db::Connection& connection, QVector<schema::Dimension> dimensions);

    std::optional<AccountRow> find(const QString& code);
    std::optional<AccountRow> findByPath(const QString& pathName);
    const QVector<schema::Dimension>& dimensions() const { return m_dimensions; }

private:
    // `where` is SQL text with one placeholder, to which `value` is bound.
    std::optional<AccountRow> first(const QString& where, const QVariant& value);
    AccountRow fromCurrent(const db::RowSet& rs) const;

    // Held by reference, so the connection must outlive the reader.
    db::Connection& m_connection;
    QVector<schema::Dimension> m_dimensions;
    QString m_select;
};

} // namespace qm::accounts
