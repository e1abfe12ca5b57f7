#pragma once

// QueryZJRB, the daily funds report's procedure of the account-set database: for one account and
// one day (parameters by position: StartDate "yyyy-mm-dd", ClassCate, TJbool) its direction
// CateFX, its balance at the end of the day before ZRSurplus (the book-opening month's opening
// moved by the account's own lines before the day), the day's debit JRJF and credit JRDF, the
// closing JRSurplus, and the numbers of the day's lines with a debit JRJFBS and with a credit
// JRDFBS. Only posted vouchers count unless TJbool is 1; no output is ever Null.

namespace qm::books {

void registerCashBookProcedures();

} // namespace qm::books
