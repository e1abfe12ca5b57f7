#pragma once

// The demo set's automatic transfer, so that 自动转账 can be tried at once.

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// Period-end definition "01", 损益结转: the month's balances of 主营业务收入 and 主营业务成本,
// project by project, carried to 本年利润. Its users are `users` (codes or names). Needs the
// small-enterprise chart and the demo's projects on 5001 and 5401. Returns the number of lines.
int addDemoAutoTransfer(db::Connection& connection, const QString& users);

} // namespace qm::tools
