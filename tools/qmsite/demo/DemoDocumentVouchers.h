#pragma once

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// The demo set's material for vouchers from documents, for the user named `userName`, dated
// `date`: staged inventory lines of one sale (the partner's receivable, revenue on a project,
// the tax) and two confirmed receipts from a partner, one in cash, one into the bank. Needs the
// small-enterprise chart, the demo's partners and dimensions. Returns the staged lines and
// receipts written.
int addDemoDocumentVouchers(db::Connection& connection, const QString& userName, const QDate& date);

// The demo's outside operations database, its tables made first: one freight settlement staged
// for `userName`, dated `date` (销售费用 against the carrier's payable, 南方物流公司), with its
// completion report WC0001; the demo set's partners as its buyers, under the same IDs, and the
// money it received from 华东商贸有限公司, so that a refund to that partner counts the cash.
// `set` is the demo set, its partners added. Returns the staged lines written.
int addDemoOutsideOperations(db::Connection& outside, db::Connection& set, const QString& userName, const QDate& date);

} // namespace qm::tools
