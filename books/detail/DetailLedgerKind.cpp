#include "books/detail/DetailLedgerKind.h"

#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "vouchers/VoucherDesk.h"

namespace qm::books {

const DetailLedgerKind& currentYearDetailLedger()
{
    static const DetailLedgerKind kind{
        "FrmMingXiMain",
        u"明细账查询",
        []() -> db::Connection& { return *gConn; },
        &vouchers::showVoucher,
        accounts::FinderCondition::MX,
        []() { return gCompanyName; },
        []() { return gYearText; },
        "D33",
        true,
        3,
        "xmhs_ID",
        "DBck_ID",
        true,
        {},
    };
    return kind;
}

const DetailLedgerKind& previousYearDetailLedger()
{
    static const DetailLedgerKind kind{
        "frmWNMXZMain",
        u"往年明细账查询",
        []() -> db::Connection& { return *gConnWN; },
        &vouchers::showPreviousYearVoucher,
        accounts::FinderCondition::WN,
        []() { return gCompanyNameWN; },
        []() { return gYearTextWN; },
        "D33",
        false,
        4,
        "XMHS_ID",
        "DBCK_ID",
        false,
        // Month totals of every line, year totals of the numbered ones; the balances along the
        // lines unrounded; month ends in the lines' year; nothing for a period without lines.
        {.monthTotals = LedgerOptions::MonthTotals::AllLines,
         .rounding = LedgerOptions::Rounding::OpeningOnly,
         .monthEndYear = LedgerOptions::MonthEndYear::Lines,
         .emptyPeriod = LedgerOptions::EmptyPeriod::None,
         .yearTotals = LedgerOptions::YearTotals::AllBeforeNumberedWithin},
    };
    return kind;
}

} // namespace qm::books
