#include "platform/ui/ColumnFit.h"

#include "platform/ui/FlexGrid.h"

#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace qm::ui {

void widenToFit(FlexGrid& grid, std::initializer_list<int> columns)
{
    const QFontMetrics metrics(grid.font());
    // The item delegate's margin on either side of a cell's text, and the grid line.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    for (const int col : columns) {
        if (col < 0 || col >= grid.cols() || grid.colWidth(col) == 0)
            continue;   // a hidden column stays hidden
        int widest = 0;
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            widest = std::max(widest, int(metrics.horizontalAdvance(grid.textMatrix(row, col))));
        if (widest > 0)
            grid.setColWidth(col, std::max(grid.colWidth(col), widest + margins));
    }
}

} // namespace qm::ui
