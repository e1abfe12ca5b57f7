#pragma once

// The account summary on the sheet "凭证科目汇总表": the range in C3, the year and month in D3 and
// the attachments in F3 once; the account rows 18 a page in rows 6 to 23 (code A, name B, debit
// D, credit E; C left as the template holds it); the totals in D24 and E24 of the last page; the
// page line in A26.

#include "core/ListSheetPrinter.h"

#include <QVariantList>
#include <QVector>

namespace qm::books {

struct SummaryHeading {
    QString range;        // "3 - 7"
    QString yearAndMonth; // "2024年 3月"
    QString attachments;
};

class SummaryPrintout {
public:
    static constexpr int kFirstRow = 6;
    static constexpr int kRowsPerPage = 18;

    // "第 1 页   共 2 页"
    static QString pageLine(int page, int pages);
    // `rows`: the grid's account rows (code, name, debit, credit), each cell's kept value or its
    // text (ui::FlexGrid::rowContents); `totals`: its total row.
    static core::ListSheet listSheet(const SummaryHeading& heading, const QVector<QVariantList>& rows,
                                     const QVariantList& totals);
};

} // namespace qm::books
