#pragma once

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// The demo set's vouchers, written through the voucher writer by `maker` (a user stamp). Their
// lines carry the cash-flow items and projects their accounts ask for, so they pass every audit
// check as they stand. They need the books opened, the first-level accounts of the
// small-enterprise chart, the demo's dimensions and partners.

// The draft account 1121 gets one draft in the register, received on `received`, for the demo
// user's own draft voucher.
void addDemoDraft(db::Connection& connection, const QString& maker, const QDate& received);
// Three everyday vouchers dated `date`; returns how many were written.
int addDemoVouchers(db::Connection& connection, const QString& maker, const QDate& date);
// The month's sales revenue carried to 本年利润, so that the month-end checks pass; returns 1.
int addDemoRevenueTransfer(db::Connection& connection, const QString& maker, const QDate& date);

} // namespace qm::tools
