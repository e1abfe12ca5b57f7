#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::sumcraft {

// Turns the names that report formulas filter by into what the records hold: item IDs of a
// dimension's leaf items, codes of leaf accounts, the leaves of a goods or indicator group.
// Item tables reach SQL only as identifiers the caller took from its own mapping or from a
// validated registry row. A name that no item has gives the list that matches nothing (ID 0,
// code "0"); a name that several items share writes the "(核算重名)" line and fails; a tree that
// loops fails. What a name resolved to is kept for the resolver's life (failures are not).
class ItemResolver {
public:
    explicit ItemResolver(db::Connection& connection) : m_connection(connection) {}

    // The item column a dimension's name filters: the built-in ones', else the Field of its FZHS
    // row when that is a plain identifier; none for a name no dimension has.
    std::optional<QString> AuxColumnOf(const QString& name);
    // `table` is an item table ("XMHS_ID", "Cashrun_ID" for the cash-flow names, a dimension's
    // field...).
    QVariantList ResolveAuxIds(const QString& table, const QString& name);
    // The codes of the leaf accounts at and below the account with this path.
    QVariantList ResolveAccountCodes(const QString& path);
    // The names of the goods items below a goods group, depth first in ID order.
    QVariantList CollectGoodsLeaves(int groupId);
    // The IDs of the indicators below an indicator group, in the same order.
    QVariantList CollectIndicatorLeaves(int groupId);

private:
    QVariantList accountLeaves(const QString& path);
    QVariantList resolveIds(const QString& table, const QString& name, QSet<int>& seen);
    // The children's names of an item, or none when it counts as a leaf.
    QStringList ExpandAuxChildren(const QString& table, int id);
    void collectLeaves(const QString& table, int groupId, bool byName, QVariantList& out, QSet<int>& seen);

    db::Connection& m_connection;
    QHash<QString, std::optional<QString>> m_auxColumns;
    QHash<QString, QVariantList> m_auxIds;       // by table and name
    QHash<QString, QVariantList> m_accountCodes; // by path
};

} // namespace qm::sumcraft
