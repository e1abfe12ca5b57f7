#pragma once

#include "common/pickers/PickerList.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

// A node of the item picker's tree: an item that has children ("K" and its ID), under its
// parent's node ("K0" for the top).
struct ItemNode {
    QString key;
    QString parentKey;
    QString text;
};

// Which projects the project list holds when a code is handed over: a voucher line's account code
// narrows them to those linked to the account (ItemCate); a settlement document's code stands in
// the caption only.
enum class ProjectList { OfCode, All };

struct ItemPickerContent {
    QString caption; // code, " [ ", display name, "]  选择"
    QString topText; // the text of the top node "K0"
    PickerList list;
    QVector<ItemNode> tree; // groups of a dimension item table, parents first
};

// The entries of the generic item picker, by key: the fixed lists (stock-movement methods, open
// settlement documents, projects, cash-flow names, cash and bank accounts, partners, statistical
// flags) and the item table of a registered dimension. Table names come only from the fixed list
// and the dimension registry; every value is bound.
class ItemPickerQuery {
public:
    explicit ItemPickerQuery(db::Connection& connection) : m_connection(connection) {}

    // GridInitialze: throws DbError for a key that names neither a fixed list nor a registered
    // item table.
    ItemPickerContent load(const QString& key, const QString& cateCode, const QString& displayName,
                           ProjectList projects = ProjectList::OfCode);
    // A tree node clicked: every leaf item below it, depth first. "K0" gives the loaded list again.
    PickerList itemsBelow(const QString& nodeKey) const;

private:
    struct Item {
        int id = 0;
        QString name;
        QString remark;
    };
    PickerList fixedList(const QString& upperKey, const QString& cateCode, const QString& displayName, ProjectList projects);
    PickerList itemTableList(const QString& table, QVector<ItemNode>& tree);
    void walk(int parent, PickerList& list, QVector<ItemNode>* tree, QSet<int>& seen) const;
    PickerList rows(PickerList list, const QString& sql, const QVariantList& params);
    static PickerList itemColumns();

    db::Connection& m_connection;
    PickerList m_loaded;
    QHash<int, QVector<Item>> m_children; // of the loaded item table, by parent ID (0: top)
};

} // namespace qm::common
