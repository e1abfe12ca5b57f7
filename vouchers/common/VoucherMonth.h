#pragma once

#include <QDate>
#include <QString>

namespace qm::vouchers {

// The calendar month of a voucher, in the forms the voucher tables use: a half-open date window
// for CerDate, the audit key of CerCheck ("2015.3") and the reference other tables keep
// ("201503-12" for voucher 12).
struct VoucherMonth {
    int year = 0;
    int month = 0;

    static VoucherMonth of(const QDate& date) { return {date.year(), date.month()}; }

    QDate first() const { return QDate(year, month, 1); }
    QDate last() const { return first().addMonths(1).addDays(-1); }
    // The first day after the month: CerDate >= first() AND CerDate < end().
    QDate end() const { return first().addMonths(1); }
    QString auditKey() const { return QString::number(year) + u'.' + QString::number(month); }
    QString voucherReference(int cerID) const
    {
        return QStringLiteral("%1%2-%3").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0')).arg(cerID);
    }
};

} // namespace qm::vouchers
