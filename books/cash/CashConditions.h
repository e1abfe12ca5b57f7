#pragma once

// The conditions the cash and bank books' dialogs hand to their windows, as typed values.

#include <QDate>
#include <QString>

namespace qm::books {

// 现金日记账 <条件>: months of the business year or a range of dates; the end inclusive. A start
// after the end is taken as it stands: the journal then has its opening row only.
struct JournalCondition {
    bool byDates = false;
    int firstMonth = 1;
    int lastMonth = 12;
    QDate from;
    QDate to;
    bool includeUnposted = true; // 包含未记账凭证

    // The period's first and last day; months lie in the year of `businessDate`.
    QDate start(const QDate& businessDate) const;
    QDate end(const QDate& businessDate) const;
    // "2024-03-01 至 2024-03-31"
    QString periodText(const QDate& businessDate) const;
};

// 资金日报查询条件.
struct DailyReportCondition {
    QDate day;
    bool includeUnposted = true; // 包含未记账凭证
};

} // namespace qm::books
