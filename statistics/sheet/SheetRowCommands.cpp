// The row commands of the part whose rows the user adds (add, delete, move) and the check before
// the host saves.

#include "statistics/sheet/SheetControlBase.h"

#include "core/SignInContext.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "statistics/sheet/SheetCheck.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>

namespace qm::statistics {

namespace {

const QString kBrowsing = QStringLiteral("当前记录处于浏览状态!");

} // namespace

std::optional<SheetPart::Kind> SheetControlBase::rowsPartForEdit()
{
    const std::optional<SheetPart::Kind> kind = rowsPart();
    if (!editing() || !kind) {
        ui::message(kBrowsing, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return std::nullopt;
    }
    Grid_LeaveCell(*kind);
    if (refusedCell.reopen())
        return std::nullopt;
    return kind;
}

// Adds an empty row: at the current row, which moves down (true), or after the last one; then
// asks the empty groupings of the sheet and of the new row.
void SheetControlBase::AddFL(bool isDZY)
{
    const std::optional<SheetPart::Kind> kind = rowsPartForEdit();
    if (!kind)
        return;
    ui::FlexGrid& grid = *gridOf(*kind);
    SheetPart& part = model().part(*kind);
    const int at = currentRow(*kind);
    // Rows are named and moved only where the user names them: a template's sheet gets an empty
    // line at its end.
    const bool named = namedPart() == kind;
    const int added = part.appendRow(named ? SheetRow::untouched() : SheetRow{});
    if (named && isDZY && at > 0)
        for (int n = added; n > at; --n)
            part.swapRows(n, n - 1);
    const int current = isDZY && at > 0 ? at : added;
    paintPart(*kind);
    if (isDZY && at > 0)
        grid.setTopRow(grid.rows() - 1 > 16 ? grid.rows() - 16 : 1);
    grid.setRow(current);
    grid.setCol(0);
    refreshTotals();
    askHeaderGroupings(false);
    Grid_Click(*kind);
    askRowGroupings(false);
}

// Deletes the current row, after the question when `isTS`; the only row stays.
void SheetControlBase::DelFL(bool isTS)
{
    const std::optional<SheetPart::Kind> kind = rowsPartForEdit();
    if (!kind)
        return;
    ui::FlexGrid& grid = *gridOf(*kind);
    SheetPart& part = model().part(*kind);
    const int r = grid.row();
    if (isTS) {
        const QString question = namedPart() == kind
                                     ? QStringLiteral("您真的要删除 第<%1>行“%2”分录吗？").arg(r).arg(grid.textMatrix(r, 0))
                                     : QStringLiteral("您真的要删除 第<%1>行 分录吗？").arg(r);
        if (ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this) != ui::Answer::Yes)
            return;
    }
    if (part.lastRow() <= 1) {
        ui::message(QStringLiteral("最后一条分录不允许删除!"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    if (r >= 1 && r <= part.lastRow()) {
        part.removeRow(r);
        grid.removeItem(r);
        refreshTotals();
        if (r > 1)
            grid.setRow(r - 1);
        grid.setCol(0);
        grid.setTag(QString::number(grid.row()));
        showRowGroupings(grid.row());
    }
    grid.setFocus();
    Grid_Click(*kind);
}

// Moves the current row one place up (0) or down (1), the whole row with its groupings; what the
// editor holds is stored first, so that it moves with its row.
void SheetControlBase::FLMove_Click(int Index)
{
    const std::optional<SheetPart::Kind> kind = namedPart();
    if (!kind || !m_model)
        return;
    Grid_LeaveCell(*kind);
    if (refusedCell.reopen())
        return;
    ui::FlexGrid& grid = *gridOf(*kind);
    SheetPart& part = model().part(*kind);
    const int r = currentRow(*kind);
    if (Index == 0) {
        FLMove[1]->setEnabled(true);
        if (r == 1) {
            FLMove[0]->setEnabled(false);
        } else if (r > 1) {
            part.swapRows(r, r - 1);
            paintRow(*kind, r);
            paintRow(*kind, r - 1);
            grid.setRow(r - 1);
        }
    } else if (Index == 1) {
        FLMove[0]->setEnabled(true);
        // Before any row is entered there is nothing to move, and nothing to disable either.
        if (r != 0 && r >= part.lastRow()) {
            FLMove[1]->setEnabled(false);
        } else if (r != 0) {
            part.swapRows(r, r + 1);
            paintRow(*kind, r);
            paintRow(*kind, r + 1);
            grid.setRow(r + 1);
        }
    }
    if (!grid.rowIsVisible(grid.row()))
        grid.setTopRow(std::max(grid.row(), 1));
    editorOf(*kind)->setText(grid.text());
    grid.setFocus();
}

bool SheetControlBase::CheckBaoBiao()
{
    for (const SheetPart::Kind kind : model().layout().parts())
        Grid_LeaveCell(kind);
    // The check stops at a cell that refused what was typed, the editor back over it.
    if (refusedCell.reopen())
        return false;
    const std::optional<SheetCheckFailure> failure = SheetCheck::run(model(), DTPzdrq->date(), gWorkDate);
    if (!failure)
        return true;
    // The row at fault becomes current, its groupings shown, so that the user sees what to mend.
    if (failure->row > 0 && model().hasPart(failure->part)) {
        ui::FlexGrid& grid = *gridOf(failure->part);
        grid.setRow(failure->row);
        grid.setCol(0);
        Grid_EnterCell(failure->part);
        if (!grid.rowIsVisible(failure->row))
            grid.setTopRow(failure->row);
    }
    ui::message(failure->text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, failure->title, this);
    return false;
}

} // namespace qm::statistics
