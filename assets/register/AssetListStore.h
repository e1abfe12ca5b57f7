#pragma once

// The cards of the asset list, newest number first, with their code names read once per fill;
// and the list's delete, which takes a card only while nothing else refers to it.

#include "common/lists/StoreResult.h"
#include "core/Money.h"
#include "core/SqlCondition.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

struct TreeChoice;

// One card row as the list shows it; unset columns are empty or none.
struct AssetListRow {
    QString number;
    QString category; // names, empty for an unknown code
    QString name;
    QString spec;
    QString maker;
    QString unit;
    std::optional<core::Quantity> quantity;
    QString use;
    QString project;
    QDate purchased;
    QString location;
    QString increaseMethod;
    QString registrar;
    QDate registered;
    QString useState;
    QString method;
    std::optional<core::Money> cost;
    std::optional<core::Money> accumulated;
    std::optional<int> periodsDone;
    std::optional<core::Money> net;
    std::optional<core::Money> residual;
    QDate startedUse;
    QDate depreciatedTo;
    QString remark;
    QDate voucherDate;
    QString bookkeeper;
    std::optional<int> voucherNumber;

    bool operator==(const AssetListRow&) const = default;
};

class AssetListStore {
public:
    explicit AssetListStore(db::Connection& connection) : m_connection(connection) {}

    // The cards still in the register under a tree node (all of them for 全部记录).
    static core::SqlCondition treeFilter(const TreeChoice& choice);
    QVector<AssetListRow> load(const core::SqlCondition& filter);

    // False when the card has a disposal with a voucher.
    bool notDisposed(const QString& number);

    // Deletes the card the list showed as `shown`, and its shares, in one transaction. Refuses a
    // card that has an increase voucher by now, or any depreciation, workload, change or disposal
    // row; then one gone (goneRefusal) or no longer as the list showed it (db::StaleRecord's
    // text), changed or deleted and its number given to a new card.
    common::StoreResult remove(const AssetListRow& shown);
    static QString voucherRefusal(const QString& number);
    static QString historyRefusal(const QString& number);
    static QString goneRefusal(const QString& number);

private:
    db::Connection& m_connection;
};

} // namespace qm::assets
