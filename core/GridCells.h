#pragma once

// Typed cells of the system's grids: a number, a date or an id handed over with the text a grid
// shows for it and its exact value beside it (ui::FlexGrid keeps both), and a kept value read
// back as a number, a date or as a sheet takes it. Every grid that shows an optional amount or
// quantity makes its cell here.

#include "core/Money.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::core {

// The text of a number in a grid: "#,##0.00", "0.00" or the shortest form (1234.5).
enum class NumberForm { Grouped, Fixed, Plain };

template <int P>
QString numberText(Fixed<P> value, NumberForm form)
{
    switch (form) {
    case NumberForm::Grouped: return value.text();
    case NumberForm::Fixed: return value.fixedText();
    case NumberForm::Plain: break;
    }
    return value.plainText();
}

// A cell as a grid writer hands it over: the text shown and the value kept (none for a text).
struct GridCell {
    GridCell(QString shown = {}, QVariant kept = {}) : text(std::move(shown)), value(std::move(kept)) {}
    QString text;
    QVariant value;
};
using GridCells = QVector<GridCell>;

// An optional number: its text in `form` and its value, or an empty cell for none.
template <int P>
GridCell numberCell(const std::optional<Fixed<P>>& value, NumberForm form)
{
    if (!value)
        return {};
    return {numberText(*value, form), QVariant::fromValue(*value)};
}
template <int P>
GridCell numberCell(Fixed<P> value, NumberForm form)
{
    return numberCell(std::optional(value), form);
}
// An optional number shown and kept rounded to `To` places.
template <int To, int P>
GridCell numberCellAt(const std::optional<Fixed<P>>& value, NumberForm form)
{
    return numberCell(value ? std::optional(value->template to<To>()) : std::nullopt, form);
}
template <int To, int P>
GridCell numberCellAt(Fixed<P> value, NumberForm form)
{
    return numberCellAt<To>(std::optional(value), form);
}
// A number shown blank when it is zero, as Money::cellText shows it; a zero keeps none.
template <int P>
GridCell nonZeroCell(Fixed<P> value, NumberForm form)
{
    return numberCell(value.isZero() ? std::nullopt : std::optional(value), form);
}
// The one text of an amount in a grid column whose format no layout lays down, so that every cell
// of the column reads alike: "#,##0.00" (to the fen).
template <int P>
GridCell amountCell(const std::optional<Fixed<P>>& value)
{
    return numberCellAt<2>(value, NumberForm::Grouped);
}
template <int P>
GridCell amountCell(Fixed<P> value)
{
    return amountCell(std::optional(value));
}
// A date shown as `text`, kept as the date; an invalid date keeps none.
GridCell dateCell(const QDate& date, const QString& text);
// An id (a voucher number) shown as its digits, or empty for none.
GridCell idCell(std::optional<int> id);

// Writes `cell` into one cell of `grid`.
void setGridCell(ui::FlexGrid& grid, int row, int col, const GridCell& cell);
// Writes `cells` into `row` from column 0.
void setRowCells(ui::FlexGrid& grid, int row, const GridCells& cells);
QStringList cellTexts(const GridCells& cells);

namespace grid_detail {
template <int To, int P>
bool takeFixed(const QVariant& value, std::optional<Fixed<To>>& out)
{
    if (value.metaType() != QMetaType::fromType<Fixed<P>>())
        return false;
    out = value.value<Fixed<P>>().template to<To>();
    return true;
}
template <int To, int... P>
std::optional<Fixed<To>> anyFixed(const QVariant& value)
{
    std::optional<Fixed<To>> out;
    (takeFixed<To, P>(value, out) || ...);
    return out;
}
template <int... P>
std::optional<double> anyDouble(const QVariant& value)
{
    std::optional<double> out;
    ((value.metaType() == QMetaType::fromType<Fixed<P>>() ? (out = value.value<Fixed<P>>().toDouble(), true) : false) || ...);
    return out;
}
} // namespace grid_detail

// A kept number at `To` places, whatever places it was kept at; nothing for a value that is no
// number.
template <int To>
std::optional<Fixed<To>> cellNumber(const QVariant& value)
{
    return grid_detail::anyFixed<To, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9>(value);
}

// A kept value in words for a sheet whose cells carry no number format: a number at `To` places
// in `form`, anything else (a text, a level) as its text.
template <int To>
QString keptText(const QVariant& value, NumberForm form)
{
    const std::optional<Fixed<To>> number = cellNumber<To>(value);
    return number ? numberText(*number, form) : value.toString();
}

// An optional number as a sheet takes it: its double, or nothing.
template <int P>
QVariant sheetNumber(const std::optional<Fixed<P>>& value)
{
    return value ? QVariant(value->toDouble()) : QVariant();
}

// A kept value as a sheet takes it: a number as its double, a date or a text as it is.
QVariant sheetValue(const QVariant& value);

// A kept date; an invalid date for anything else.
QDate cellDate(const QVariant& value);

} // namespace qm::core
