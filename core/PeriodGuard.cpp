/*
 * Decides whether a record dated in a given month may be written. read fetches the JZOption row,
 * rowOf turns it into a PeriodRow that keeps nulls apart from zero, and judge picks the refusal
 * from the caller's messages. Writers that fetch the row within their own query call rowOf and
 * judge directly.
 */
#include "core/PeriodGuard.h"

#include "platform/db/Connection.h"

namespace qm::core {

const PeriodMessages& PeriodMessages::vouchers()
{
    static const PeriodMessages m{QStringLiteral("建帐参数不正确,请确认是否已经正确建账!"),
                                  QStringLiteral("凭证日期不能小于建账月份!"), QStringLiteral(" 月份已经结帐!")};
    return m;
}

const PeriodMessages& PeriodMessages::documents()
{
    static const PeriodMessages m{QStringLiteral("建帐参数不正确,请确认是否已经正确建账!"),
                                  QStringLiteral("单据日期不能早于建账月份!"), QStringLiteral(" 月份已经结帐!")};
    return m;
}

const PeriodMessages& PeriodMessages::statisticalSheets()
{
    static const PeriodMessages m{QStringLiteral("建帐参数不正确,请确认是否已经正确建账!"),
                                  QStringLiteral("报表日期不能早于建账月份!"), QStringLiteral(" 月份已经结帐!")};
    return m;
}

PeriodState PeriodRow::state() const
{
    // The order matters: each test relies on the earlier ones having failed, and JieZhangM is read
    // only once it is known to be set.
    if (!exists)
        return PeriodState::NoRow;
    if (!JianZhang.isValid())
        return PeriodState::MonthChosen;
    if (!JieZhangM)
        return PeriodState::Opened;
    if (*JieZhangM >= 13)
        return PeriodState::PreviousYearCopy;
    return *JieZhangM == 12 ? PeriodState::YearClosed : PeriodState::ClosedUpTo;
}

bool PeriodRow::monthOpen(int month) const
{
    if (!opened())
        return false;
    // Once a month is closed, the opening month no longer counts: with JieZhangM 3, April is open
    // and March is not. At 12 or 13 no month is left.
    return JieZhangM ? month > *JieZhangM : (!JianZhangM || month >= *JianZhangM);
}

QString PeriodGuard::rowQuery()
{
    // The constant column marks a real row. In an outer join it is null when JZOption has none,
    // which rowOf could not tell from the nullable columns.
    return QStringLiteral("SELECT JianZhang, JianZhangM, JieZhangM, 1 AS PeriodRow FROM JZOption LIMIT 1");
}

PeriodRow PeriodGuard::rowOf(const db::RowSet& rs)
{
    PeriodRow row;
    if (rs.eof() || rs.isNull(QStringLiteral("PeriodRow")))
        return row;
    row.exists = true;
    row.JianZhang = rs.date(QStringLiteral("JianZhang"));
    if (!rs.isNull(QStringLiteral("JianZhangM")))
        row.JianZhangM = rs.integer(QStringLiteral("JianZhangM"));
    if (!rs.isNull(QStringLiteral("JieZhangM")))
        row.JieZhangM = rs.integer(QStringLiteral("JieZhangM"));
    return row;
}

PeriodRow PeriodGuard::read()
{
    return rowOf(m_connection.query(rowQuery()));
}

std::optional<QString> PeriodGuard::judge(const PeriodRow& row, int month, const PeriodMessages& messages)
{
    if (!row.opened())
        return messages.notOpened;
    if (row.monthOpen(month))
        return std::nullopt;
    // The month is known to be shut here, so with nothing closed it must precede the opening
    // month. Otherwise it is reported as closed, even if it also lies before the opening.
    if (!row.JieZhangM)
        return messages.beforeOpening;
    return QString::number(month) + messages.closedTail;
}

std::optional<QString> PeriodGuard::refusal(const QDate& date, const PeriodMessages& messages)
{
    return judge(read(), date.month(), messages);
}

} // namespace qm::core
