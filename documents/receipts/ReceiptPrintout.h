#pragma once

// The paper receipt, printed before the receipt is stored: its values on the sheet "收据源", laid
// out for printing by the sheet "收据", and, for a receipt paid with acceptance bills, the intake
// sheet "承兑入库单" four bills a page, of the template workbook ChenDuiSJ.

#include "documents/acceptance/AcceptanceBill.h"

#include <QString>

#include <functional>

namespace qm::office {
class Worksheet;
} // namespace qm::office

namespace qm::documents {

// The receipt as the entry window shows it.
struct ReceiptPaper {
    QString number;
    QString payer;
    QString amountText;
    QString xiFu;
    QString note;
    QString date;
    QString capitals;
    QString user;
};

class ReceiptPrintout {
public:
    static const QString kDataSheet;    // "收据源"
    static const QString kReceiptSheet; // "收据"
    static const QString kBillSheet;    // "承兑入库单"

    using SheetDone = std::function<void(office::Worksheet& sheet)>;

    // `sheetDone` gets the receipt sheet, then each page of the bills.
    static void fill(const ReceiptPaper& paper, const AcceptanceBills& bills, const SheetDone& sheetDone);
    static void preview(const ReceiptPaper& paper, const AcceptanceBills& bills);
};

} // namespace qm::documents
