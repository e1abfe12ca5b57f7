#pragma once

#include "core/Money.h"

#include <QDate>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// Demo setup of the fixed assets: a small tree of categories with their default depreciation
// methods and salvage rates, the increase, decrease and change methods and projects with the
// accounts of their vouchers (1002, 1601, 1602, 1604, 1606, 1901), and three cards bought on the
// first of January of `today`'s year, in the books since their opening. A set that has categories
// gets nothing. Answers the number of entries written.
int addDemoAssets(db::Connection& connection, const QDate& today);
// A computer bought in `today`'s month, whose increase voucher is still to be made; answers the
// number of cards written.
int addDemoMonthsPurchase(db::Connection& connection, const QDate& today);

// What the demo's asset cards hold together, which the opening balances of 1601 固定资产 and 1602
// 累计折旧 carry so that the books agree with the register.
struct DemoAssetTotals {
    core::Money cost;
    core::Money accumulated;
};
DemoAssetTotals demoAssetTotals();

} // namespace qm::tools
