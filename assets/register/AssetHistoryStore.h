#pragma once

// The histories the detail window shows of one asset: its changes (GDZCbiandong), the starting
// row first, and its depreciation months (GDZCzhejiu), oldest first. Codes come with their names.

#include "core/Money.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

struct AssetChangeLine {
    QString number;
    std::optional<QDateTime> date; // none on the starting row
    QString method;                // the change method's name
    QString project;               // the project's name
    std::optional<int> useState;   // a code of gSYZT
    QString location;
    QString department;
    QString account;
    QString remark;
    QString operatorName;
};

struct AssetDepreciationLine {
    QString number;
    std::optional<QDateTime> date;
    std::optional<core::Money> amount;
    std::optional<core::Money> accumulated;
    std::optional<core::Money> net;
    QString operatorName;
    std::optional<QDateTime> voucherDate;
    QString bookkeeper;
    QString voucher;
};

class AssetHistoryStore {
public:
    explicit AssetHistoryStore(db::Connection& connection) : m_connection(connection) {}

    QVector<AssetChangeLine> changes(const QString& number);
    QVector<AssetDepreciationLine> depreciation(const QString& number);

private:
    db::Connection& m_connection;
};

} // namespace qm::assets
