#pragma once

namespace qm::books {

// How the main window opens the cash and bank books, one function per list-bar key:
//   "mnuXJRJZch"   openCashJournal       the journal's conditions, then the journal, both modal;
//                                        the conditions stay loaded, hidden, for its 查询 button
void openCashJournal();
//   "mnuZJRBch"    openDailyFundsReport  the report's conditions, then the report, alike
void openDailyFundsReport();
//   "mnuBankDZch"  openBankReconciliation  the bank-account picker, then the reconciliation of the
//   "mnuBankDzdch" openStatementItems      account, or its statement items entry, modal; the
//                                          picker stays loaded until that window closes
void openBankReconciliation();
void openStatementItems();

} // namespace qm::books
