#pragma once

// The daily funds report's pages on the sheet "资金日报": the day in A2, 25 report rows a page in
// lines 4 to 28 (columns A to K, the grid's eleven columns), the page line in D29.

#include "core/ListSheetPrinter.h"

#include <QDate>
#include <QVariantList>
#include <QVector>

namespace qm::books {

class DailyReportPages {
public:
    static constexpr int kFirstRow = 4;
    static constexpr int kRowsPerPage = 25;

    static QString pageLine(int pages, int page); // "   共 2 页  第 1 页"
    // The grid's rows below the header, each cell's kept value or its text
    // (ui::FlexGrid::rowContents); the amounts and counts go in as numbers.
    static core::ListSheet listSheet(const QDate& day, const QVector<QVariantList>& rows);
};

} // namespace qm::books
