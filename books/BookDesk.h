#pragma once

#include <QDate>
#include <QString>

namespace qm::books {

// How the main window opens the account books, one function per list-bar key:
//   "mnuMxzcxch"  openDetailLedger        the detail ledger's conditions, then the detail ledger,
//                                         both modal; the conditions stay loaded, hidden, for its
//                                         查询 button
//   "mnuZZCXch"   openGeneralLedger       the general ledger's conditions, then the general
//                                         ledger, both modal
//   "mnuYebcxch"  openBalanceTable        the balance table's conditions (modal), then the balance
//                                         table, shown without waiting and brought to the front
//   "mnukmhzbch"  openAccountSummary      the account summary of the working month, modal (the
//                                         caller has checked the open month)
//   "mnuWNZCXch"  openPreviousYearLedger  the previous-year detail ledger on gConnWN over the
//                                         period the previous-year set dialog gave, modal
//   "mnuMXZDYch"  openDetailBookPrinting  明细账打印, modal
//   "mnuZZDYch"   openGeneralBookPrinting 总账打印, modal
void openDetailLedger();
void openGeneralLedger();
void openBalanceTable();
void openAccountSummary();
// `start`: the set's opening date as the dialog shows it, or its text when the set is not opened.
void openPreviousYearLedger(const QString& start, const QDate& end);
void openDetailBookPrinting();
void openGeneralBookPrinting();

} // namespace qm::books
