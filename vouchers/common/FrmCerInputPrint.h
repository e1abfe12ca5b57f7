#pragma once

#include "core/PrintRangeDialog.h"

#include <QDate>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// "凭证打印范围": all pages of one voucher or a range of them, proposing the voucher's page count
// (six lines a page) as the last page. The caller names the voucher by its key before it shows
// the dialog, then reads SelOK, OptQB, tStart and tEnd; the dialog itself prints nothing.
class FrmCerInputPrint : public core::PrintRangeDialog {
    Q_OBJECT
public:
    explicit FrmCerInputPrint(QWidget* parent = nullptr);

    // The voucher to print (CerGather.AutoNum), set by the caller before showing the dialog.
    int CerAutoNum = 0;

protected:
    int lineCount() override;
};

// The number of lines of voucher `autoNum`, as the print-range dialog counts its pages.
int voucherLineCount(int autoNum);

// The print-range dialog for a voucher of a window's list, then, when confirmed, the pages asked
// for; the voucher is looked up on the shared connection or on `connection`.
void printVoucherPages(int autoNum, int cerID, const QDate& cerDate, db::Connection* connection = nullptr);

} // namespace qm::vouchers
