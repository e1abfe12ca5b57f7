#pragma once

// The data work of the bill-type manager (FrmPiaojuLX): the tree, the list and the delete with
// its counter upkeep.

#include "common/lists/StoreResult.h"
#include "common/masters/CodeTreeStore.h"
#include "platform/db/RowSet.h"

#include <QStringList>
#include <QVector>

#include <functional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

using common::StoreResult;

// A bill type as the manager's tree shows it; its class is classId.
using BillTypeNodeRow = common::CodeTreeNode;

// The tree node whose types the list shows, by the manager's names: the root (every type), a
// class, or a type (itself and the types below it).
struct BillTypeSelection {
    using Kind = common::CodeTreeSelection::Level;
    static constexpr Kind Root = Kind::Root, Class = Kind::Class, Type = Kind::Code;
    Kind kind = Root;
    int classId = 0;
    QString code;

    operator common::CodeTreeSelection() const { return {kind, classId, code}; }
};

class BillTypeStore {
public:
    using Confirm = std::function<bool(const QString& question)>;

    static const QString kGone; // "此类别已经不存在！ 请刷新!"

    explicit BillTypeStore(db::Connection& connection) : m_connection(connection), m_codes(connection, table()) {}

    // jxcPiaojuLX as the manager's tree and list read it.
    static const common::CodeTreeTable& table();

    QVector<QPair<int, QString>> classes();
    QVector<BillTypeNodeRow> firstLevelTypes(int classId);
    // Every type below `code`, parents before their children.
    QVector<BillTypeNodeRow> lowerTypes(const QString& code);

    // The list: exactly `fields` (columns of jxcPiaojuLX as the list layout names them), in order.
    db::RowSet list(const BillTypeSelection& selection, const QStringList& fields);
    db::RowSet listOne(const QString& code, const QStringList& fields);

    std::optional<BillTypeNodeRow> find(const QString& code);
    bool hasSubTypes(const QString& code);
    // Before the editor opens for a new type below `code` (empty: a first level under a class);
    // `fromList`: the parent was picked in the list.
    StoreResult checkParent(const QString& code, bool fromList);

    // Deletes a type after its checks and the user's confirmation; the checks run again, with the
    // delete and the counter upkeep, in one write-locked transaction.
    StoreResult remove(const QString& code, const Confirm& confirm);

private:
    StoreResult probe(const QString& code);

    db::Connection& m_connection;
    common::CodeTreeStore m_codes;
};

} // namespace qm::documents
