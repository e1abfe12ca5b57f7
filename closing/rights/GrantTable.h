#pragma once

#include "common/lists/StoreResult.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::closing {

// One entry as the rights grids show it: its cells, the code first.
using GrantEntry = QStringList;

// What tells the rights tables apart: the table, the column of the granted thing's code, the
// columns written from an entry's further cells, the columns read back after them, and the kind
// (LX) when the table holds several.
struct GrantKind {
    QString table;
    QString codeColumn;
    QStringList writtenColumns; // from the entry's cells 1, 2...
    QStringList readColumns;    // the held entries' cells 1, 2...
    QStringList flagColumns;    // written columns that hold 0 or 1
    std::optional<int> lx;
};

// A held row's flag (iswl) and list as a tab showed them.
struct ShownList {
    QString code;
    bool flagged = false;
    QString list;
};

// The rows of one rights table that belong to one user and kind. Every grant or revocation of a
// button press is one transaction: all of its rows or none. Granting a right the user holds
// already counts as done.
class GrantTable {
public:
    GrantTable(db::Connection& connection, GrantKind kind);

    // The user's rows, by code: the code, then the read columns as text.
    QVector<GrantEntry> held(const QString& user) const;
    bool holds(const QString& user, const QString& code) const;
    void grant(const QString& user, const QVector<GrantEntry>& entries) const;
    void revoke(const QString& user, const QStringList& codes) const;
    // Sets `list` into `listColumn` of each of the user's rows named, its flag iswl telling
    // whether the list names anything, each only while it still holds the flag and list the tab
    // showed; all or none, refused with db::StaleRecord's text when another workstation changed
    // or revoked one meanwhile.
    common::StoreResult setLists(const QString& user, const QString& listColumn, const QVector<ShownList>& shown,
                                 const QString& list) const;

    const GrantKind& kind() const { return m_kind; }
    db::Connection& connection() const { return m_connection; }
    // "AccountID = ? [AND LX = n]" with its values, for the callers' own statements.
    QString userFilter() const;
    QVariantList userValues(const QString& user) const;

private:
    db::Connection& m_connection;
    GrantKind m_kind;
};

} // namespace qm::closing
