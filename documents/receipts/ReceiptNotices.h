#pragma once

// The two notices of the workbook ChenDuiSJ: the payment notice (收款通知单) that the business
// side prints before confirming a receipt, and the refund notice (财务退款通知单) printed before a
// refund is stored. Each is filled from what the window shows and previewed; the template is
// never saved.

#include <QDate>
#include <QString>

#include <functional>

namespace qm::office {
class Worksheet;
} // namespace qm::office

namespace qm::documents {

// A listed receipt as the confirmation grid shows it.
struct PaymentNotice {
    QString partner;
    QString amountText;
    QString number;
    QString note;
    bool bills = false; // paid with acceptance bills: the amount goes to H6, else to G6
    QDate businessDate; // the notice carries the business date, not the receipt's
};

// A refund as typed: the number and the date are not on the paper.
struct RefundNotice {
    QString partner;
    QString amountText;
    QString note;
    QString user;
};

class ReceiptNotices {
public:
    static const QString kPaymentSheet; // "收款通知单"
    static const QString kRefundSheet;  // "财务退款通知单"

    using SheetDone = std::function<void(office::Worksheet& sheet)>;

    static void fill(const PaymentNotice& notice, const SheetDone& sheetDone);
    static void fill(const RefundNotice& notice, const SheetDone& sheetDone);
    static void preview(const PaymentNotice& notice);
    static void preview(const RefundNotice& notice);
};

} // namespace qm::documents
