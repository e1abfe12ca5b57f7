#pragma once

#include "accounts/chart/AccountClasses.h"
#include "accounts/chart/AccountReader.h"
#include "accounts/chart/AccountRecord.h"
#include "common/lists/StoreResult.h"
#include "common/masters/CodeTreeStore.h"

#include "platform/db/RowSet.h"

#include <QStringList>
#include <QVector>

#include <functional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// An account as the chart's tree shows it; its class is classId.
using ChartAccount = common::CodeTreeNode;

// The tree node whose accounts the list shows: the root (every account), a class (its accounts
// of every level) or an account (the accounts below it, not itself).
struct ChartSelection {
    enum Kind { Root, Class, Account };
    Kind kind = Root;
    int classId = 0;
    QString code;

    static ChartSelection root() { return {}; }
    static ChartSelection ofClass(int id) { return {Class, id, {}}; }
    static ChartSelection ofAccount(const QString& code) { return {Account, 0, code}; }
};

// The data work of the chart of accounts window: the tree, the list and the delete with its
// counter upkeep. Partner sub-accounts are never part of the tree or the list.
class ChartStore {
public:
    using Confirm = std::function<bool(const QString& question)>;

    // The answer when the account a window shows was deleted elsewhere meanwhile.
    static const QString kGone;

    explicit ChartStore(db::Connection& connection);

    // Category as the chart window's tree and list read it.
    static const common::CodeTreeTable& table();

    QVector<AccountClass> classes();
    QVector<ChartAccount> firstLevelAccounts(int classId);
    // Every account below `code`, parents before their children.
    QVector<ChartAccount> lowerAccounts(const QString& code);

    // The list: exactly `fields` (Category columns, as the list layout names them), in order.
    db::RowSet listAccounts(const ChartSelection& selection, const QStringList& fields);
    db::RowSet listAccount(const QString& code, const QStringList& fields);

    // Before the editor opens for a new sub-account of `code`.
    common::StoreResult checkParent(const QString& code);
    common::StoreResult checkExists(const QString& code);

    // Deletes an account after the probes of its use, in order, and the user's confirmation;
    // the delete and the counter upkeep are one write-locked transaction, whose probes run again.
    common::StoreResult remove(const QString& code, const Confirm& confirm);

private:
    common::StoreResult probeUse(const QString& code);

    db::Connection& m_connection;
    common::CodeTreeStore m_codes;
};

} // namespace qm::accounts
