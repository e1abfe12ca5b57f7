/*
 * Lays out a book's grid from a column table and later widens its columns to their texts.
 */
#include "books/pages/BookGrid.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

#include <algorithm>

namespace qm::books {

void BookGrid::build(ui::FlexGrid& grid, std::span<const BookColumn> columns, int fixedColumns)
{
    // Starts from an empty grid, so a second build leaves nothing of the first.
    grid.clear();
    grid.setRows(2);
    grid.setCols(static_cast<int>(columns.size()));
    grid.setFixedRows(1);
    grid.setFixedCols(fixedColumns);
    grid.setRowHeight(0, ui::twips(500));
    int c = 0;
    for (const BookColumn& column : columns) {
        grid.setTextMatrix(0, c, QString::fromUtf16(column.caption));
        grid.setColWidth(c, ui::twips(column.width));
        grid.setColAlignment(c, column.alignment);
        grid.setFixedAlignment(c, Qt::AlignCenter);
        ++c;
    }
}

void BookGrid::fit(ui::FlexGrid& grid, std::initializer_list<int> usersTexts)
{
    // Columns named in usersTexts keep the width build() gave them. Call this after the rows are
    // filled, since their texts decide the widths.
    for (int c = 0; c < grid.cols(); ++c)
        if (std::find(usersTexts.begin(), usersTexts.end(), c) == usersTexts.end())
            grid.fitColWidth(c);
}

} // namespace qm::books
