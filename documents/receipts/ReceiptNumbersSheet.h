#pragma once

// The numbers of a receipt book on the sheet "收据明细表" of the report workbook: the date in A2,
// the company in A3, the account set in A4, one number a row from row 7 (amounts and dates as
// values), columns A to K lined.

#include <QDate>
#include <QVariantList>
#include <QVector>

#include <functional>

namespace qm::office {
class Worksheet;
} // namespace qm::office

namespace qm::documents {

class ReceiptNumbersSheet {
public:
    static const QString kSheet;
    static constexpr int kFirstRow = 7;

    static void fill(const QVector<QVariantList>& lines, const QDate& businessDate, const QString& company,
                     const QString& accountSet, const std::function<void(office::Worksheet&)>& done);
    static void preview(const QVector<QVariantList>& lines, const QDate& businessDate, const QString& company,
                        const QString& accountSet);
};

} // namespace qm::documents
