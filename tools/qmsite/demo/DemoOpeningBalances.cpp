#include "tools/qmsite/demo/DemoOpeningBalances.h"

#include "accounts/opening/OpeningBalanceStore.h"
#include "core/Money.h"

namespace qm::tools {

void addDemoOpeningBalances(db::Connection& connection)
{
    struct Balance {
        const char* code;
        int surplus; // yuan
    };
    static constexpr Balance kBalances[] = {{"1001", 8000}, {"1002", 192000}, {"1405", 50000}, {"3001", 250000}};
    accounts::OpeningBalanceStore store(connection);
    const int month = store.bookOpening().buildMonth.value_or(1);
    for (const Balance& b : kBalances) {
        accounts::BalanceCell cell;
        cell.code = QString::fromLatin1(b.code);
        cell.month = month;
        cell.amount = core::Money::fromUnits(b.surplus * core::Money::kScale);
        cell.rowNonZero = true;
        store.storeCell(cell);
    }
}

} // namespace qm::tools
