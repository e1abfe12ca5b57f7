#pragma once

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// The demo set's template book: the shipped book (data/Report/demo) saved as an Excel template
// in the site's report folder, stored in the account set as the demo user checked it in, and the
// finance group 月报 with one report for each of its sheets but 利润, the statistical ledger's
// consolidation of the units (group 下级汇总). Each report's run settings propose the work date's
// month. Returns the number of reports added; a second run adds nothing.
int addDemoTemplateBook(db::Connection& connection, const QString& userStamp, const QString& reportFolder, const QDate& workDate);

// The statistical ledger's template book 台账 (data/Report/demo) saved as an Excel template in
// the site's report folder and stored in the account set: its sheets become the group 统计报表's
// reports of that name (the demo's 产值月报 and 能源消耗月报, until now without a book), summing
// the demo's statistical sheets. Returns the number of reports given the book; a second run
// gives none.
int addDemoLedgerBook(db::Connection& connection, const QString& userStamp, const QString& reportFolder, const QDate& workDate);

// The demo units' report books as they send them in: the shipped books of the units BJ and SH
// (data/Report/demo) saved as their files of the work date's month and the month before, in the
// folder 来件 of the report folder. Returns the number of files written.
int addDemoUnitBooks(const QString& reportFolder, const QDate& workDate);

} // namespace qm::tools
