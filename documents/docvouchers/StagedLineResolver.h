#pragma once

// The resolution of one staged line (a row of pz_gdpzk) into a proposed voucher line: its
// account (for a partner line, the partner's sub-account below the staged account), whether the
// account keeps quantities, and up to three dimension items. Lookups read the account set; values
// from the staged row travel as parameters, and only dimension fields that the registry knows
// become table or column names.

#include "documents/docvouchers/ProposedVoucher.h"
#include "schema/DimensionRegistry.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace qm::db {
class Connection;
class RowSet;
} // namespace qm::db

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
        QString key;     // the resolution key: empty when unresolved
        QString flagsOf; // the account whose dimension flags count
        bool quantity = false;
    };
    // The chart as one listing reads it, once: a few thousand rows cost less than a round trip a line.
    struct ChartAccount {
        QString code;
        QString name;
        bool quantity = false;
        bool detail = false;
    };
    Account partnerAccount(const QString& partner, const QString& control);
    Account ownAccount(const QString& code);
    bool carries(const QString& account, const QString& field);
    std::optional<PairItem> item(const QString& field, const QString& name);
    void readChart();
    const QHash<QString, std::optional<PairItem>>& itemsOf(const QString& field);

    db::Connection& m_set;
    schema::DimensionRegistry m_registry;
    QVector<DimensionPair> m_pairs;
    // What one listing has read: the chart and the items do not change under it.
    bool m_chartRead = false;
    QVector<ChartAccount> m_chart; // by code
    QHash<QString, int> m_chartByCode;
    QHash<QString, QVector<int>> m_chartByName;                      // each name's accounts by code
    std::optional<QHash<QString, QString>> m_partnerIds;             // name -> ID
    QHash<QString, QSet<QString>> m_carriers;                        // field -> accounts carrying it
    QHash<QString, QHash<QString, std::optional<PairItem>>> m_items; // field -> name -> item
};

} // namespace qm::documents
