#pragma once

// The grid prints of the asset windows: the data rows of a grid through a named sheet of the
// asset template workbook GdzcReport. Row 4 of the sheet is the template row: a cell "a<k>"
// takes grid column k of each row, the rows growing below it with its format and lined; the cells
// ":riqi", ":danwei" and ":renyuan" (anywhere, in any letter case) take the business date, the
// company and the user. The rows stay in memory: nothing is written to the database.

#include "core/ListSheetPrinter.h"

#include <QDate>
#include <QString>

class QWidget;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::assets {

struct GdzcSheetHeader {
    QDate riqi;
    QString danwei;
    QString renyuan;
};

class GdzcSheet {
public:
    static const QString kWorkbook; // "GdzcReport"
    static constexpr int kTemplateRow = 4;
    static constexpr int kFields = 33; // a0 to a32

    // The grid's data rows (below row 0) as one page of the sheet.
    static core::ListSheet listSheet(const QString& sheetName, const ui::FlexGrid& grid, const GdzcSheetHeader& header);
    // The grid column that a template cell names ("a7", "A7": 7); none for any other text.
    static int fieldOf(const QString& cell);
};

// Shows a list of the asset workbook in the print preview; an office failure is shown to the user.
void previewGdzcList(const core::ListSheet& list, QWidget* parent = nullptr);

// Shows the sheet in the print preview, with the sign-in values in its header cells; nothing
// while the grid's current row is its header row. An office failure is shown to the user.
void PrintGdzcSheet(const QString& sheetName, const ui::FlexGrid& grid, QWidget* parent = nullptr);

} // namespace qm::assets
