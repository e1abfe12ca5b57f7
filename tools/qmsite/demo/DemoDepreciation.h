#pragma once

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// One of the demo's months depreciated as a bookkeeper books it at its end (`monthEnd`), through
// the stores of the asset windows: the month's workload of the workload-method cards typed in
// 工作量录入, the run of 计提折旧 that stores the month's history and advances the cards, its
// allocation over departments and expense accounts and its voucher, the rows settled with it; then
// the expenses the voucher booked carried over, those of the period into 本年利润 and 制造费用
// through 生产成本 into 库存商品, so that the month closes. `userName` is the user's name the
// windows stamp rows with, `maker` the user stamp of the vouchers. Returns the number of vouchers
// written: none in a month no card is due (the month of their purchase).
int addDemoDepreciation(db::Connection& connection, const QString& userName, const QString& maker, const QDate& monthEnd);

} // namespace qm::tools
