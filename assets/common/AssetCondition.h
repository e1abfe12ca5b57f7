#pragma once

// A condition on asset rows as the finder and the voucher windows compose it: one coded property,
// a date range on one date column, a voucher state against the first open date. Each consumer
// turns it into bound SQL on its own table's columns; column names come from the program only.

#include "core/SqlCondition.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qm::assets {

struct AssetCondition {
    enum class Voucher { Unmade, MadeOpen, Posted };

    struct Property {
        QString column; // LeiBieID, XiangMu, ZhenJiaFS, ShiYongQK, ZheJiuFF or GDZCSUB
        int code = 0;
    };
    struct Range {
        QString column; // a date column
        QDate begin;
        QDate end; // both days included; a range that runs backwards finds nothing
    };

    std::optional<Property> property;
    std::optional<Range> dates;
    std::optional<Voucher> voucher;
    QDate firstOpen; // D: the first day of the first month not closed

    bool isEmpty() const { return !property && !dates && !voucher; }

    // The condition on `qualifier`.column (qualifier may be empty); the voucher state reads
    // PingZhengHao and PingZhengRQ.
    core::SqlCondition sql(const QString& qualifier = {}) const { return sql(qualifier, qualifier, qualifier); }
    // The same where the groups read different tables of a join.
    core::SqlCondition sql(const QString& propertyTable, const QString& dateTable, const QString& voucherTable) const;
};

} // namespace qm::assets
