// Copy, cut and paste of a part's cells through the clipboard text (cells separated by tabs, rows
// ended by CR, CR LF or LF). Pasted and cut cells go into the rows through the one commit of a
// cell, as typed ones do; a pasted name with several matches asks no picker. A paste goes in whole
// or not at all: a value or flag its row does not take, or a value beyond its column's range,
// leaves the sheet as it was and says which cells.

#include "statistics/sheet/SheetControlBase.h"

#include "platform/ui/CellEditor.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "statistics/sheet/IndicatorLookup.h"

#include <QLineEdit>

namespace qm::statistics {

void SheetControlBase::copy_Click(SheetPart::Kind kind)
{
    ui::setClipboardText(gridOf(kind)->clip());
}

// Copies the selection, then empties its cells through the commit: the rows lose what they held
// there.
void SheetControlBase::cut_Click(SheetPart::Kind kind)
{
    ui::FlexGrid& grid = *gridOf(kind);
    if (!editing() || currentRow(kind) == 0)
        return;
    copy_Click(kind);
    cellEditorOf(kind).hide();
    refusedCell.drop();
    const int r0 = std::max(1, std::min(grid.row(), grid.rowSel()));
    const int r1 = std::min(model().part(kind).lastRow(), std::max(grid.row(), grid.rowSel()));
    const int c0 = std::min(grid.col(), grid.colSel());
    const int c1 = std::max(grid.col(), grid.colSel());
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c)
            model().commit(kind, r, c, QString(), nullptr, SheetModel::Entry::Pasted);
        paintRow(kind, r);
    }
    refreshTotals();
}

// Lays the clipboard's block into the rows from the current cell: the template's part stops at its
// last row, the others grow to take every row of the block.
void SheetControlBase::paste_Click(SheetPart::Kind kind)
{
    const QString text = ui::clipboardText();
    if (!editing() || text.isEmpty())
        return;
    ui::FlexGrid& grid = *gridOf(kind);
    const int top = std::max(1, grid.row());
    const int left = grid.col();
    if (model().layout().fromTemplate(kind) && top > model().part(kind).lastRow())
        return;
    cellEditorOf(kind).hide();
    refusedCell.drop();
    PasteIndicatorLookup lookup(connection());
    const QVector<PasteFault> faults = model().paste(kind, top, left, ui::clipRows(text), &lookup);
    // The grid keeps the focus, so that entry goes on from the keyboard whether the paste went in
    // or not.
    if (!faults.isEmpty()) {
        ui::message(pasteRefusal(kind, faults), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("警告"),
                    this);
        grid.setFocus();
        return;
    }
    paintPart(kind);
    grid.setRow(top);
    grid.setCol(left);
    refreshTotals();
    editorOf(kind)->setText(grid.text());
    grid.setFocus();
}

QString SheetControlBase::cellFault(SheetPart::Kind kind, int row, int column, const QString& text) const
{
    return QStringLiteral("第<%1>行 %2不是有效数值或超出范围：%3").arg(row).arg(gridOf(kind)->textMatrix(0, column), text);
}

// What a refused paste says: the value beyond its range, or every cell the rows do not take.
QString SheetControlBase::pasteRefusal(SheetPart::Kind kind, const QVector<PasteFault>& faults) const
{
    const PasteFault& first = faults.constFirst();
    if (first.outOfRange)
        return cellFault(kind, first.row, first.column, first.text) + QStringLiteral("\n粘贴未做。");
    constexpr int kShown = 10;
    QStringList lines{QStringLiteral("以下单元格的内容本行不能接收，粘贴未做：")};
    for (int i = 0; i < std::min<int>(faults.size(), kShown); ++i) {
        const PasteFault& f = faults.at(i);
        lines << QStringLiteral("第<%1>行“%2” %3：%4").arg(f.row).arg(f.rowName, gridOf(kind)->textMatrix(0, f.column), f.text);
    }
    if (faults.size() > kShown)
        lines << QStringLiteral("……");
    return lines.join(u'\n');
}

} // namespace qm::statistics
