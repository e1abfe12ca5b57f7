#pragma once

#include <QDate>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// The demo set's report manager: a few report groups with their reports in the three areas and
// a small tree of reporting units, written through the report manager's stores. Returns the
// number of reports and units added; a second run adds nothing.
int addDemoReports(db::Connection& connection, const QDate& workDate);

} // namespace qm::tools
