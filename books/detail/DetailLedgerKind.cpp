#include "books/detail/DetailLedgerKind.h"

#include "core/SignInContext.h"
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
    };
    return kind;
}

} // namespace qm::books
