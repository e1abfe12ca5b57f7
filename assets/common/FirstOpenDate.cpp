/*
 * Works out from the period row the first day on which a voucher may still be dated, and warns the
 * user when the year is closed.
 */
#include "assets/common/FirstOpenDate.h"

#include "core/PeriodGuard.h"
#include "core/SignInContext.h"
#include "platform/ui/Messages.h"

namespace qm::assets {

FirstOpenDate firstOpenDate(db::Connection& connection, int year)
{
    const core::PeriodRow row = core::PeriodGuard(connection).read();
    if (!row.exists)
        return {QDate(year, 1, 1)};
    // With no closed month yet, the opening month counts, held within 1 to 12 so that the date is
    // valid.
    if (!row.JieZhangM)
        return {QDate(year, row.JianZhangM ? qBound(1, *row.JianZhangM, 12) : 1, 1)};
    if (*row.JieZhangM >= 12)
        return {QDate(year, 12, 31), true};
    // The month after the last closed one: 5 gives 1 June, and a value below 0 counts as 0 and
    // gives 1 January.
    return {QDate(year, qMax(*row.JieZhangM, 0) + 1, 1)};
}

QDate GetFirstVoucherDate()
{
    const FirstOpenDate first = firstOpenDate(*gConn, gWorkDate.year());
    if (first.yearClosed)
        ui::message(QStringLiteral("本年已结帐,不能制作凭证!"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok,
                    QStringLiteral("提示"));
    return first.date;
}

} // namespace qm::assets
