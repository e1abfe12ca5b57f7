#pragma once

// The nine-column grid of template lines that the maintenance window and the fill-in window
// share: its columns, its layout, its empty state and the rows of stored lines.

#include "core/GridCells.h"
#include "vouchers/templates/TemplateStore.h"

#include <QString>

#include <array>

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::vouchers {

namespace tcol {
constexpr int Number = 0; // 序号: the line number
constexpr int Summary = 1;
constexpr int Code = 2;         // the account code
constexpr int DirLock = 3;      // hidden: "1" when the side is fixed
constexpr int Dir = 4;          // "借" or "贷"
constexpr int Amount = 5;       // the amount formula, or the amount (Money) once computed
constexpr int QuantityFlag = 6; // hidden: "1" on a quantity line
constexpr int Quantity = 7;     // the quantity formula, or the quantity (Quantity) once computed
constexpr int Price = 8;        // the unit price (UnitPrice) as typed
constexpr int Count = 9;
} // namespace tcol

// Widths in twips, column by column.
using TemplateGridWidths = std::array<int, tcol::Count>;

class TemplateGrid {
public:
    explicit TemplateGrid(ui::FlexGrid& grid) : m_grid(grid) {}

    // The header and one empty data row, the header current.
    void layOut(const TemplateGridWidths& widths);
    // Back to the header and one empty row, keeping the layout.
    void empty();
    // One row per line after the header; the empty row goes when a line came. `lockAll` puts
    // "1" into the direction-lock column of every line.
    void fill(const QVector<TemplateLine>& lines, bool lockAll);
    // A grid row of a line.
    void setRow(int row, const TemplateLine& line, bool lockAll = false);
    void appendLine(const TemplateLine& line);
    // The line that a row shows (its number as the 序号 cell reads).
    TemplateLine lineAt(int row) const;
    // Every line the grid shows, in its rows' order; none when empty.
    QVector<TemplateLine> lines() const;

    // The header and one row without a line number.
    bool isEmpty() const;
    int lineRows() const; // the data rows (0 when empty)

    ui::FlexGrid& grid() { return m_grid; }
    const ui::FlexGrid& grid() const { return m_grid; }

private:
    ui::FlexGrid& m_grid;
};

// A cell read as a number: an optional sign, at least one digit and at most one decimal point
// ("12.", ".5" and "-3" do; "", "-", ".", "1e3" and "1.2.3" do not).
bool templateCellIsNumber(const QString& text);
// A number or the start of one being typed: a lone sign or point counts here, not above.
bool templateCellIsNumberSoFar(const QString& text);
// Its value; 0 for a text that is not a number.
double templateCellNumber(const QString& text);
// A price cell: the text as typed, keeping its unit price when the text is one number.
core::GridCell templatePriceCell(const QString& text);

} // namespace qm::vouchers
