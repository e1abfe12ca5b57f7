#pragma once

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// Opening balances of the demo set in its build month, with no movement earlier in the year, that
// pass the opening trial balance: cash, bank, goods and the asset cards' cost on the debit side,
// their accumulated depreciation and paid-in capital on the credit side, written through the
// opening-balance store. Needs the first-level accounts of the
// small-enterprise chart.
void addDemoOpeningBalances(db::Connection& connection);

} // namespace qm::tools
