#pragma once

namespace qm::books {

// The books' database procedures by name: ZhongZClass (a first-level account's general-ledger
// rows) and GetCerFirstCate (a run's totals by first-level account).
void registerBookProcedures();

} // namespace qm::books
