#pragma once

// The book year of the books and closing benchmarks: the chart with 2,000 partner sub-accounts,
// projects and a three-level dimension on the expense lines, rolled-up openings, 2,000 bank
// statement items of 1002-01, and 100,000 vouchers of four lines written through the voucher
// writer, one write-locked transaction a month, nine in ten posted.

#include <QtGlobal>

#include <vector>

namespace qm::db {
class Connection;
}

namespace qm::bench {

constexpr int kVouchers = 100000;
constexpr int kPartners = 2000;
constexpr int kProjects = 20;
constexpr int kBankAccounts = 5;
constexpr int kStatementItems = 2000;

// The vouchers built: kVouchers, a tenth for a quick try.
int bookVouchers();
// On an account set with the schema and books opened in January 2024.
void buildBookYear(db::Connection& c);
// Every month's posted vouchers carried into the general ledger, a run a month; the rows written.
// `runMs`, when given, receives each run's time in milliseconds.
qint64 postEveryMonth(db::Connection& c, std::vector<double>* runMs = nullptr);

} // namespace qm::bench
