#pragma once

// The resolution of one staged line (a row of pz_gdpzk) into a proposed voucher line: its
// account (for a partner line, the partner's sub-account below the staged account), whether the
// account keeps quantities, and up to three dimension items. Lookups read the account set; values
// from the staged row travel as parameters, and only dimension fields that the registry knows
// become table or column names.

#include "documents/docvouchers/ProposedVoucher.h"
#include "schema/DimensionRegistry.h"

#include <QHash>

namespace qm::db {
class Connection;
class RowSet;
}

namespace qm::documents {

class StagedLineResolver {
public:
    StagedLineResolver(db::Connection& set, QVector<DimensionPair> pairs);

    // The pairs of the staged-line layout: cash flow, project, warehouse, then one per FZHS row.
    static QVector<DimensionPair> layoutPairs(schema::DimensionRegistry& registry);

    // The line of the current row of `staged`.
    ProposedLine resolve(const db::RowSet& staged);

private:
    struct Account {
        QString key;        // the resolution key: empty when unresolved
        QString flagsOf;    // the account whose dimension flags count
        bool quantity = false;
    };
    Account partnerAccount(const QString& partner, const QString& control);
    Account ownAccount(const QString& code);
    bool carries(const QString& account, const QString& field);
    std::optional<PairItem> item(const QString& field, const QString& name);

    db::Connection& m_set;
    schema::DimensionRegistry m_registry;
    QVector<DimensionPair> m_pairs;
    // What one listing has looked up already: the chart and the items do not change under it.
    QHash<QString, Account> m_partnerAccounts;   // partner name, "\n", control code
    QHash<QString, Account> m_ownAccounts;
    QHash<QString, bool> m_carries;              // account, "\n", field
    QHash<QString, std::optional<PairItem>> m_items;   // field, "\n", name
};

} // namespace qm::documents
