/*
 * Makes grid cells that pair a text with its exact value, writes them to a grid, and turns kept
 * values back into what a sheet or a date field takes.
 */
#include "core/GridCells.h"

#include "platform/ui/FlexGrid.h"

namespace qm::core {

GridCell dateCell(const QDate& date, const QString& text)
{
    return {text, date.isValid() ? QVariant(date) : QVariant()};
}

GridCell idCell(std::optional<int> id)
{
    return id ? GridCell{QString::number(*id), *id} : GridCell{};
}

void setGridCell(ui::FlexGrid& grid, int row, int col, const GridCell& cell)
{
    grid.setCell(row, col, cell.text, cell.value);
}

void setRowCells(ui::FlexGrid& grid, int row, const GridCells& cells)
{
    // Cells beyond the grid's last column are dropped; columns beyond the last cell keep their
    // content.
    for (int c = 0; c < cells.size() && c < grid.cols(); ++c)
        setGridCell(grid, row, c, cells.at(c));
}

QStringList cellTexts(const GridCells& cells)
{
    QStringList out;
    for (const GridCell& c : cells)
        out << c.text;
    return out;
}

QVariant sheetValue(const QVariant& value)
{
    // Recognises fixed-point values of 0 to 9 places by their exact type.
    if (const std::optional<double> number = grid_detail::anyDouble<0, 1, 2, 3, 4, 5, 6, 7, 8, 9>(value))
        return *number;
    return value;
}

QDate cellDate(const QVariant& value)
{
    // No conversion is tried, so a text that reads like a date gives an invalid date.
    return value.typeId() == QMetaType::QDate ? value.toDate() : QDate();
}

} // namespace qm::core
