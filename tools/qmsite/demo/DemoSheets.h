#pragma once

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// The demo set's statistical sheets of the work date's month, audited: two of the fixed-row type
// 工业产值月报 (B201表) with its template rows filled, two of the free-row type 能源消耗明细
// (B202表) with lines of electricity and water, for the ledger's template book to sum. Returns
// the number of sheets stored; a second run stores none.
int addDemoSheets(db::Connection& connection, const QString& userStamp, const QDate& workDate);

} // namespace qm::tools
