#include "tools/qmsite/demo/DemoOpeningBalances.h"

#include "accounts/opening/OpeningBalanceStore.h"
#include "core/Money.h"
#include "tools/qmsite/demo/DemoAssets.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace qm::tools {

void addDemoOpeningBalances(db::Connection& connection)
{
    using core::Money;
    const auto yuan = [](int amount) { return Money::fromUnits(static_cast<std::int64_t>(amount) * Money::kScale); };
    // The asset register's cards stand in the books at their cost and accumulated depreciation;
    // the owners brought them in, so paid-in capital holds their net value beside the money.
    const DemoAssetTotals assets = demoAssetTotals();
    const std::vector<std::pair<const char*, Money>> balances = {
        {"1001", yuan(8000)},  {"1002", yuan(192000)},       {"1405", yuan(50000)},
        {"1601", assets.cost}, {"1602", assets.accumulated}, {"3001", yuan(250000) + assets.cost - assets.accumulated}};
    accounts::OpeningBalanceStore store(connection);
    const int month = store.bookOpening().buildMonth.value_or(1);
    for (const auto& [code, amount] : balances) {
        if (amount == Money())
            continue;
        accounts::BalanceCell cell;
        cell.code = QString::fromLatin1(code);
        cell.month = month;
        cell.amount = amount;
        cell.rowNonZero = true;
        store.storeCell(cell);
    }
}

} // namespace qm::tools
