#pragma once

#include "core/Money.h"

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// Demo setup of the fixed assets: a small tree of categories with their default depreciation
// methods and salvage rates, and the increase, decrease and change methods and projects with the
// accounts of their vouchers (1002, 1601, 1602, 1604, 1606, 1901). A set that has categories gets
// nothing.
// Answers the number of entries written.
int addDemoAssets(db::Connection& connection);

// What the demo's asset cards hold together, which the opening balances of 1601 固定资产 and 1602
// 累计折旧 carry so that the books agree with the register.
struct DemoAssetTotals {
    core::Money cost;
    core::Money accumulated;
};
DemoAssetTotals demoAssetTotals();

} // namespace qm::tools
