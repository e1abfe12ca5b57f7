#pragma once

#include "accounts/chart/ChartPrintSource.h"
#include "core/ListSheetPrinter.h"

#include <QString>
#include <QVector>

class QWidget;

namespace qm::accounts {

// The printed chart of accounts: the sheet "科目表" of the report template, 40 accounts a page
// in rows 4 to 43 (columns A to G), the number of accounts in C2, the year in D2 and the page
// line in A44.
class ChartPrinter {
public:
    static const QString kSheet; // "科目表"

    static core::ListSheet listSheet(const QVector<ChartPrintRow>& rows, const QString& yearText);

    // Prints the pages where printouts go (ListSheetPrinter::print).
    static void print(const QVector<ChartPrintRow>& rows, const QString& yearText, QWidget* parent = nullptr);
};

} // namespace qm::accounts
