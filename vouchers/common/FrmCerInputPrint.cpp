/*
 * Asks for the page range of one voucher and passes a confirmed range to core::PrintVouchers.
 * printVoucherPages must set CerAutoNum before it shows the form, since lineCount() looks the
 * voucher up by that key on the shared connection gConn.
 */
#include "vouchers/common/FrmCerInputPrint.h"

#include "core/SignInContext.h"
#include "core/VoucherPrint.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/VoucherFacts.h"

namespace qm::vouchers {

int voucherLineCount(int autoNum)
{
    return VoucherFacts(*gConn).lineCount(autoNum);
}

FrmCerInputPrint::FrmCerInputPrint(QWidget* parent)
    : PrintRangeDialog(
        {QStringLiteral("FrmCerInputPrint"), QStringLiteral("凭证打印范围"), QStringLiteral("请输入欲打印的凭证页数：")}, parent)
{
}

int FrmCerInputPrint::lineCount()
{
    return voucherLineCount(CerAutoNum);
}

void printVoucherPages(int autoNum, int cerID, const QDate& cerDate, db::Connection* connection)
{
    auto& range = ui::form<FrmCerInputPrint>();
    range.CerAutoNum = autoNum;
    ui::showModal(range);
    // The answers are copied out first because the form is not to be read after ui::unload; a
    // cancelled dialog is unloaded as well.
    const bool chosen = range.SelOK;
    const bool all = range.allPages();
    const int first = range.firstPage();
    const int last = range.lastPage();
    ui::unload(range);
    if (!chosen)
        return;
    if (connection)
        core::PrintVouchers(*connection, cerID, cerDate, all, first, last);
    else
        core::PrintVouchers(cerID, cerDate, all, first, last);
}

} // namespace qm::vouchers
