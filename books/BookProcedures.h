#pragma once

namespace qm::books {

// The books' database procedures by name: ZhongZClass (a first-level account's general-ledger
// rows), GetCerFirstCate (a run's totals by first-level account) and Rep_YuETJB (the balance
// table's rows).
void registerBookProcedures();

} // namespace qm::books
