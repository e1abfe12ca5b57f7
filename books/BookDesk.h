#pragma once

namespace qm::books {

// How the main window opens the account books, one function per list-bar key:
//   "mnuMxzcxch"  openDetailLedger  the detail ledger's conditions, then the detail ledger, both
//                                   modal; the conditions stay loaded, hidden, for its 查询 button
void openDetailLedger();
//   "mnuMXZDYch" openDetailBookPrinting  明细账打印, modal
void openDetailBookPrinting();

} // namespace qm::books
