#include "platform/ui/ColumnFit.h"

#include "platform/ui/FlexGrid.h"

#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace qm::ui {

namespace {

// The width a cell needs for `text`: the text, the item delegate's margin on either side, the
// grid line, and a pixel for a text whose true advance is a fraction above the rounded one
// (without it the widest value was still elided on screen).
int neededWidth(const FlexGrid& grid, const QString& text)
{
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return QFontMetrics(grid.font()).horizontalAdvance(text) + 2 * margin + 2;
}

bool fitted(const FlexGrid& grid, int col)
{
    return col >= 0 && col < grid.cols() && grid.colWidth(col) > 0; // a hidden column stays hidden
}

} // namespace

void widenToFit(FlexGrid& grid, std::initializer_list<int> columns)
{
    for (const int col : columns) {
        if (!fitted(grid, col))
            continue;
        int widest = grid.colWidth(col);
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            const QString text = grid.textMatrix(row, col);
            if (!text.isEmpty())
                widest = std::max(widest, neededWidth(grid, text));
        }
        grid.setColWidth(col, widest);
    }
}

void widenToFit(FlexGrid& grid, int col, const QString& text)
{
    if (fitted(grid, col) && !text.isEmpty() && grid.colWidth(col) < neededWidth(grid, text))
        grid.setColWidth(col, neededWidth(grid, text));
}

} // namespace qm::ui
