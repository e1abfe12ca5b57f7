#pragma once

#include "common/lists/StoreResult.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// The data work of the item-table editor over one auxiliary item table (ID, PreItem, Name,
// BeiZhu, Lock): the tree, new numbers, the refusals of each action with their messages, and the
// writes. Each write re-reads under the write lock the rows it acts on and compares the item with
// what the window read, so items changed by another user are reported instead of acted on.
class ItemTableStore {
public:
    struct Item {
        int id = 0;
        int parent = 0; // 0: top level
        QString name;   // trimmed
        QString remark; // BeiZhu

        bool operator==(const Item&) const = default;
    };

    // `table` must be a registered item table or the projects table; `probeUse` asks deletions to
    // probe voucher and automatic-voucher use (dimensions, not groupings). Throws DbError for any
    // other table.
    ItemTableStore(db::Connection& connection, const QString& table, bool probeUse);

    bool isProjects() const { return m_projects; }

    // Items reached from the top level, depth first, siblings in the order of their IDs.
    QVector<Item> tree();
    // The item of `id` as stored; none when the row is gone.
    std::optional<Item> item(int id);
    // The remark of an item; none when the row is gone.
    std::optional<QString> remark(int id);
    // The table's largest ID plus 1, or 1 when it is empty.
    int nextId();
    // Item and cash-flow name IDs travel as 16-bit values: a number beyond them is refused.
    static common::StoreResult checkNumber(int id);

    // Whether the action may go on, refused with the message that stops it. `text` is the item's
    // name as shown.
    common::StoreResult checkChild(int id, const QString& text);
    common::StoreResult checkEdit(int id, const QString& text);
    // Every refusal of a deletion, in the order they are told.
    QStringList refuseDelete(int id, const QString& text);

    // The writes. An add is refused when its parent went or became a detail item meanwhile; an
    // edit and a delete when the item no longer holds what the window read as `read`
    // (db::StaleRecord's text). A delete answers every refusal, refuseDelete's asked again under
    // the lock, in the order they are told; none when it deleted.
    common::StoreResult add(int id, int parent, const QString& name, const QString& remark);
    common::StoreResult edit(const Item& read, const QString& name, const QString& remark);
    QStringList remove(const Item& read, const QString& text);

    // The projects table only: sets a project's Lock from whether a voucher line carries it.
    void refreshProjectLock(int id);

private:
    std::optional<int> lockOf(int id);
    bool usedIn(const QString& table, int id);
    bool usedInOpening(int id);
    void addChildren(QVector<Item>& out, int parent);

    db::Connection& m_connection;
    QString m_table;  // quoted
    QString m_column; // the table's name as the column that carries it, unquoted
    bool m_probeUse;
    bool m_projects;
};

} // namespace qm::accounts
