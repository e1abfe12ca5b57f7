#pragma once

// The writes of the period-control row (JZOption). Readers go through core::PeriodGuard; every
// change of the period (the opening, the closed month) goes through here, under the write lock, so
// two workstations never step the period at once.

#include "common/lists/StoreResult.h"
#include "platform/db/Statement.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::core {
struct PeriodRow;
} // namespace qm::core

namespace qm::closing {

class PeriodControl {
public:
    explicit PeriodControl(db::Connection& connection) : m_connection(connection) {}

    // Opens the books on `openingDate`: sets JianZhang of the row, or inserts the row with
    // `monthText` as the opening month when there is none. A month that is not a whole number from
    // 1 to 12, or a year that has a previous-year copy already, is refused before anything is
    // written.
    common::StoreResult openBooks(const QDate& openingDate, const QString& monthText);
    // Records `month` as the last closed month when it is still the month to close. Refused, nothing
    // written: kWrongMonth when the row changed since (another workstation closed or reopened a
    // month), MonthEndChecks::kUnposted while a numbered voucher of the month in the book year is
    // not posted to the general ledger.
    common::StoreResult closeMonth(int month);
    // The write that reopens the last closed month for the un-posting of `month`, the month to
    // close its window showed (JieZhangM one less, or none when it was the opening month; nothing
    // to write while nothing is closed), from `row` as read under the un-posting's write lock.
    // Refused (kWrongMonth) when `month` is no longer the month to close.
    static common::StoreValue<std::optional<db::Statement>> stepBack(const core::PeriodRow& row, int month);
    // The year-end's new start: the only row, opening month 1, nothing opened or closed.
    void startNewYear();
    // Marks the copy of a closed year (JieZhangM 13).
    void markPreviousYearCopy();
    // The copy's database: the set's database followed by the book year.
    static QString previousYearCopy(const QString& database, int bookYear) { return database + QString::number(bookYear); }

    static const QString kBadMonth;    // "建账月份应为1至12!"
    static const QString kWrongMonth;  // "结账月份不正确!"
    static const QString kYearCarried; // "%1年度已经进行年终结转,不能再次建账!" (the year)

private:
    db::Connection& m_connection;
};

} // namespace qm::closing
