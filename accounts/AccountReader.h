/*
 * Declares a reader that looks up one account by code or by path name and returns it whole, as an
 * optional that can be empty.
 */
#pragma once

#include "accounts/AccountRecord.h"
#include "accounts/DimensionRegistry.h"

#include <optional>

namespace qm::db {
class Connection;
class RowSet;
}

namespace qm::accounts {

// Reads whole accounts (settings and dimension flags) from Category.
class AccountReader {
public:
    AccountReader(db::Connection& connection, QVector<Dimension> dimensions);

    std::optional<AccountRow> find(const QString& code);
    std::optional<AccountRow> findByPath(const QString& pathName);
    const QVector<Dimension>& dimensions() const { return m_dimensions; }

private:
    std::optional<AccountRow> first(const QString& where, const QVariant& value);
    AccountRow fromCurrent(const db::RowSet& rs) const;

    // Held by reference, so the connection must outlive the reader.
    db::Connection& m_connection;
    QVector<Dimension> m_dimensions;
    QString m_select;
};

} // namespace qm::accounts
