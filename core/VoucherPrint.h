#pragma once

// Puts one voucher on paper through the sheet "记账凭证" of the template Cer, six lines a page,
// each page a print job of its own. Failures are shown to the user; nothing is returned.

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::core {

// The pages `fromPage` to `toPage`, or every page with `allPages`; the range is checked against
// the page count in both cases.
void PrintVouchers(int cerID, const QDate& cerDate, bool allPages, int fromPage, int toPage);
void PrintVouchers(db::Connection& connection, int cerID, const QDate& cerDate, bool allPages, int fromPage, int toPage);

// The warning about a voucher without lines: "2024年03月05日 的 12 号 凭证无明细".
QString voucherWithoutLinesText(const QDate& cerDate, int cerID);

} // namespace qm::core
