// Showing the sheet: the header, the groupings, each row from its record and the totals. The grids
// hold no data of their own: every cell is written from the sheet.

#include "statistics/sheet/SheetControlBase.h"

#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "statistics/sheet/SheetGroupingLines.h"
#include "statistics/sheet/StoredSheetReader.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace qm::statistics {

namespace {

// A value as the sheet shows it: "#." with the column's places, rounded half away from zero,
// trailing zeros dropped, no leading zero, the point always shown (12.5, 12., .5, .).
QString sheetValueText(const core::Decimal& value, int places)
{
    QString text = value.rescaled(std::max(places, 0)).plainText();
    if (!text.contains(u'.'))
        text += u'.';
    const int digits = text.startsWith(u'-') ? 1 : 0;
    if (text.mid(digits).startsWith(QLatin1String("0.")))
        text.remove(digits, 1);
    return text == QLatin1String("-.") ? QStringLiteral(".") : text;
}

// A total box: "0.00" while nothing is summed, else the shortest form.
QString totalText(const core::Decimal& value)
{
    return value.isZero() ? QStringLiteral("0.00") : value.plainText();
}

} // namespace

void SheetControlBase::SetDisplayBaoBiao(int iAutoNum)
{
    if (!m_model)
        return;
    std::optional<SheetModel> stored;
    if (m_type)
        stored = StoredSheetReader(connection()).read(*m_type, iAutoNum, m_model->layout());
    if (!stored) {
        clearRows();
        return;
    }
    m_model = std::move(stored);
    m_fixedEditor->hide();
    m_freeEditor->hide();
    refusedCell.clear();
    showSheet();
    // A loaded sheet stands on the first row of its upper grid, and where that grid carries the
    // row groupings they are that row's; the column moves so that the grid reports the cell
    // entered.
    const SheetPart::Kind upper = model().layout().parts().constFirst();
    if (model().part(upper).hasRows()) {
        ui::FlexGrid& grid = *gridOf(upper);
        grid.setRow(1);
        grid.setCol(grid.col() == 0 ? 1 : 0);
        if (upper == groupedPart())
            showRowGroupings(1);
    }
}

void SheetControlBase::showSheet()
{
    showHeader();
    showHeaderGroupings();
    for (const SheetPart::Kind kind : model().layout().parts())
        paintPart(kind);
    refreshTotals();
    if (model().hasPart(SheetPart::Kind::Fixed) && GdMxGrid->rows() > 1)
        GdMxGrid->setRow(1);
    // The row groupings shown are those of the row the grid makes current, so that no row shows
    // another's; without a current row, the last row's.
    const int current = groupedRow();
    showRowGroupings(current != 0 ? current : model().part(groupedPart()).lastRow());
}

void SheetControlBase::showHeader()
{
    const SheetHeader& h = model().header;
    LblPiaojuH->setText(h.number);
    if (h.date.isValid())
        DTPzdrq->setDate(h.date);
    txtRY[1]->setText(h.audited ? h.auditor.trimmed() : QString());
    txtRY[2]->setText(h.maker.trimmed());
    lblFZBZ_unit->setText(model().quantity ? model().unit : QString());
}

void SheetControlBase::showHeaderGroupings()
{
    for (const SheetGroupingLine& line : SheetGroupingLines::of(model()))
        if (const int r = GridFin(*BBFZGrid, line.table, 2))
            BBFZGrid->setTextMatrix(r, 1, line.itemName);
}

// The groupings of row `row` of the grouped part in the row grouping grid; nothing for a row the
// part does not hold.
void SheetControlBase::showRowGroupings(int row)
{
    const SheetPart& part = model().part(groupedPart());
    if (row < 1 || row > part.lastRow())
        return;
    // A row without groupings (a heading line) shows none of the row before it.
    for (int r = 1; r < CBFZGrid->rows(); ++r)
        CBFZGrid->setTextMatrix(r, 1, QString());
    for (const SheetGroupingLine& line : SheetGroupingLines::of(part.row(row)))
        if (const int r = GridFin(*CBFZGrid, line.table, 2))
            CBFZGrid->setTextMatrix(r, 1, line.itemName);
}

void SheetControlBase::paintPart(SheetPart::Kind kind)
{
    ui::FlexGrid& grid = *gridOf(kind);
    const int last = model().part(kind).lastRow();
    grid.setRedraw(false);
    grid.setRows(last + 1);
    for (int n = 1; n <= last; ++n)
        paintRow(kind, n);
    grid.setRedraw(true);
}

// The one painter of a row: an indicator row shows its open columns' values and "-" in the closed
// ones, a flag row "-" and its flag text upper-case at its length, a heading row nothing.
void SheetControlBase::paintRow(SheetPart::Kind kind, int n)
{
    ui::FlexGrid& grid = *gridOf(kind);
    const SheetRow& r = model().part(kind).row(n);
    grid.setTextMatrix(n, 0, r.name);
    grid.setTextMatrix(n, 1, r.code);
    grid.setTextMatrix(n, 2, r.unit);
    for (int k = 0; k < SheetRow::kValueColumns; ++k) {
        const int col = 3 + k;
        if (!r.active())
            grid.setTextMatrix(n, col, QString());
        else if (!r.indicator() || !r.isOpen(k))
            grid.setTextMatrix(n, col, QStringLiteral("-"));
        else
            grid.setCell(n, col, sheetValueText(r.value(k), r.decimals(k)), r.value(k));
    }
    grid.setTextMatrix(n, 7, r.active() && !r.indicator() ? r.flagText.left(r.flagLength()).toUpper() : QString());
    grid.setTextMatrix(n, 8, r.remark);
}

// The totals line sums every row of the part the layout sums, column by column; the quantity
// boxes show the sheet's totals, as stored while browsing and from the rows while editing, whose
// amount counts only the rows with a current quantity.
void SheetControlBase::refreshTotals()
{
    const SheetModel& m = model();
    const std::array<core::Decimal, SheetRow::kValueColumns> values = m.part(m.layout().totalsPart(m)).valueSums();
    for (int i = 0; i < 4; ++i)
        totalBoxes[i]->setText(totalText(values[i]));
    if (!m.quantity) {
        TxtFZBZ_SL->clear();
        TxtFZBZ_JE->clear();
        return;
    }
    const SheetTotals sheet = m.totals();
    TxtFZBZ_SL->setText(sheet.currentQuantity.plainText());
    TxtFZBZ_JE->setText(sheet.currentAmount.plainText());
}

// The rows go; the header, groupings and totals stay as they are.
void SheetControlBase::clearRows()
{
    if (!m_model)
        return;
    m_fixedEditor->hide();
    m_freeEditor->hide();
    for (const SheetPart::Kind kind : m_model->layout().parts()) {
        m_model->part(kind).clearRows();
        gridOf(kind)->setRows(1);
    }
}

SheetPart::Kind SheetControlBase::groupedPart() const
{
    return sheet().layout().groupedPart();
}

int SheetControlBase::groupedRow() const
{
    const int row = gridOf(groupedPart())->row();
    return row >= 1 && row <= sheet().part(groupedPart()).lastRow() ? row : 0;
}

} // namespace qm::statistics
