#include "core/VoucherPrint.h"

#include "core/DataConnection.h"
#include "core/DateText.h"
#include "core/PagedSheetPrint.h"
#include "core/VoucherPrintSource.h"
#include "core/VoucherPrintout.h"
#include "platform/db/DbError.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

namespace qm::core {

QString voucherWithoutLinesText(const QDate& cerDate, int cerID)
{
    return QStringLiteral("%1 的 %2 号 凭证无明细").arg(chineseDayText(cerDate)).arg(cerID);
}

void PrintVouchers(int cerID, const QDate& cerDate, bool allPages, int fromPage, int toPage)
{
    try {
        PrintVouchers(SharedConnection(), cerID, cerDate, allPages, fromPage, toPage);
    } catch (const db::DbError& e) {
        ui::showFailure(e);
    }
}

void PrintVouchers(db::Connection& connection, int cerID, const QDate& cerDate, bool allPages, int fromPage, int toPage)
{
    VoucherPrintData data;
    try {
        switch (VoucherPrintSource(connection).read(cerID, cerDate, data)) {
        case VoucherPrintSource::Result::NoVoucher:
            ui::message(QStringLiteral("无%1 的 %2 号 凭证").arg(chineseDayText(cerDate)).arg(cerID), ui::Icon::Exclamation);
            return;
        case VoucherPrintSource::Result::NoLines:
            ui::message(voucherWithoutLinesText(cerDate, cerID), ui::Icon::Exclamation);
            return;
        case VoucherPrintSource::Result::Found: break;
        }
    } catch (const db::DbError& e) {
        ui::showFailure(e);
        return;
    } catch (const MoneyError& e) {
        ui::message(e.message(), ui::Icon::Exclamation);
        return;
    }
    const VoucherPrintout printout(data);
    printPages({VoucherPrintout::kTemplate, VoucherPrintout::kSheet, PageOutput::Print}, printout, allPages, fromPage, toPage);
}

} // namespace qm::core
