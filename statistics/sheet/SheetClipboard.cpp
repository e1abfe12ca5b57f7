// Copy, cut and paste of a part's cells through the clipboard text (cells separated by tabs, rows
// ended by CR, CR LF or LF). Pasted and cut cells go into the rows through the one commit of a
// cell, as typed ones do: cells a row does not take are skipped, values rounded, flags cut. A
// pasted name with several matches asks no picker and leaves a typed row.

#include "statistics/sheet/SheetControlBase.h"

#include "platform/ui/CellEditor.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "statistics/sheet/IndicatorLookup.h"

#include <QLineEdit>

namespace qm::statistics {

namespace {

// The rows of a clipboard text, each split into its cells; a last row without an end counts.
QVector<QStringList> clipRows(const QString& text)
{
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    QStringList lines = normalized.split(u'\r');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    QVector<QStringList> rows;
    for (const QString& line : lines)
        rows.append(line.split(u'\t'));
    return rows;
}

} // namespace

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
    SheetPart& part = model().part(kind);
    const QVector<QStringList> rows = clipRows(text);
    const int top = std::max(1, grid.row());
    const int left = grid.col();
    const bool grows = namedPart() == kind;
    if (grows)
        while (part.lastRow() < top + rows.size() - 1)
            part.appendRow(SheetRow::untouched());
    if (top > part.lastRow())
        return;
    cellEditorOf(kind).hide();
    const int bottom = std::min(part.lastRow(), top + static_cast<int>(rows.size()) - 1);
    PasteIndicatorLookup lookup(connection());
    for (int r = top; r <= bottom; ++r) {
        const QStringList& cells = rows.at(r - top);
        for (int j = 0; j < cells.size() && left + j < SheetRow::kColumns; ++j)
            model().commit(kind, r, left + j, cells.at(j), &lookup, SheetModel::Entry::Pasted);
    }
    paintPart(kind);
    grid.setRow(top);
    grid.setCol(left);
    refreshTotals();
    editorOf(kind)->setText(grid.text());
}

} // namespace qm::statistics
