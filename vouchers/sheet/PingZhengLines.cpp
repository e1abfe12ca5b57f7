// The line operations of the voucher sheet: adding, deleting and moving lines, the checks of the
// whole voucher, and the changes made through the line panel.

#include "vouchers/sheet/PingZheng.h"

#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "vouchers/common/VoucherCheck.h"
#include "vouchers/common/VoucherMessages.h"
#include "vouchers/common/VoucherPickers.h"
#include "vouchers/common/VoucherRights.h"
#include "vouchers/sheet/AccountTaker.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qm::vouchers {

namespace {

// Adds, deletes and moves voucher lines, checks the whole voucher and takes changes made by
// double-clicking the panel, keeping the records in m_lines and the rows of PZGrid in step. Line n
// is grid row n, as row 0 holds the captions. Whatever touches whole lines or checks them first
// commits the open cell through PZgrid_LeaveCell, then gives up if reopenRefused brings the editor
// back to a refused amount. The panel handlers change the current line's record first and then the
// box or grid cell that shows it.
const QString kBrowsing = QStringLiteral("当前记录处于浏览状态!");

} // namespace

void PingZheng::AddFL(bool isDZY)
{
    if (!EditFlag) {
        exclaim(kBrowsing, this);
        return;
    }
    PZgrid_LeaveCell();
    if (reopenRefused())
        return;
    // With no row below the captions the voucher is started afresh with two lines, the fewest that
    // DelFL leaves.
    if (PZGrid->rows() <= 1) {
        m_lines.startNew();
        PZGrid->setRows(3);
        PZGrid->setRow(1);
        PZGrid->setCol(0);
    } else {
        const int r = PZGrid->row();
        // The new line goes in at the end and is then moved up. With four lines and row 2 current,
        // added is 5 and the loop below runs 5 - 2 - 1 = 2 times, ending at row 3.
        const int added = m_lines.append();
        PZGrid->setRows(added + 1);
        PZGrid->setRow(added);
        PZGrid->setCol(0);
        if (isDZY && r >= 1) {
            const QString summary = PZGrid->textMatrix(r, 0);
            PZGrid->setTextMatrix(added, 0, summary);
            // The record needs the copy too: each move swaps records and writes both grid rows
            // again from them.
            m_lines.line(added).Summary = summary;
        }
        // The new line climbs to just below the line that was current.
        for (int moves = added - r - 1; moves > 0; --moves)
            FLMove_Click(0);
        PZGrid->setTopRow(PZGrid->row());
    }
    PZgrid_Click();
}

// With isTS false no question is asked; the cell editor's keys use this through dropLastLine.
void PingZheng::DelFL(bool isTS)
{
    if (!EditFlag) {
        exclaim(kBrowsing, this);
        return;
    }
    PZgrid_LeaveCell();
    if (reopenRefused())
        return;
    const int r = PZGrid->row();
    if (isTS
        && ui::message(QStringLiteral("您真的要删除 第<%1>行 分录吗？").arg(r), ui::Icon::Question, ui::Buttons::YesNo,
                       ui::Answer::No, {}, this)
               != ui::Answer::Yes)
        return;
    // The caption row is counted: 3 rows are two lines and nothing goes, 4 rows are three lines
    // and one may go.
    if (PZGrid->rows() <= 3) {
        exclaim(QStringLiteral("最后两条分录不允许删除!"), this);
        return;
    }
    if (r >= 1) {
        m_lines.remove(r);
        PZGrid->removeItem(r);
        updateTotals();
        // The line now at the current row, or the new last line, is the one shown.
        PZgrid_EnterCell();
        PZgrid_RowColChange();
    }
    PZGrid->setFocus();
    PZgrid_Click();
}

// Index 0 moves the current line up, any other value down. The current row follows the line, so
// repeated calls carry the same line further, which AddFL relies on. At the first or last row
// nothing moves and that direction's button is disabled until a click the other way.
void PingZheng::FLMove_Click(int Index)
{
    // What was typed into the open cell goes with its line.
    PZgrid_LeaveCell();
    if (reopenRefused())
        return;
    m_editor->hide();
    const int r = PZGrid->row();
    const int n = PZGrid->rows() - 1;
    if (Index == 0) {
        FLMove[1]->setEnabled(true);
        if (r == 1)
            FLMove[0]->setEnabled(false);
        if (r > 1) {
            m_lines.swap(r, r - 1);
            writeRow(r - 1);
            writeRow(r);
            PZGrid->setRow(r - 1);
        }
    } else {
        if (r == n)
            FLMove[1]->setEnabled(false);
        FLMove[0]->setEnabled(true);
        if (r >= 1 && r < n) {
            m_lines.swap(r, r + 1);
            writeRow(r + 1);
            writeRow(r);
            PZGrid->setRow(r + 1);
        }
    }
    if (!PZGrid->rowIsVisible(PZGrid->row()))
        PZGrid->setTopRow(PZGrid->row());
    PZGrid->setFocus();
}

// Takes in what is typed but not yet committed, in the order cell, date, draft number, so that the
// checks see it. A refused amount or date returns false before any check runs.
bool PingZheng::CheckCer()
{
    PZgrid_LeaveCell();
    if (reopenRefused())
        return false;
    // A date typed and not yet taken (the toolbar's save leaves the box where it is).
    if (EditFlag && !ui::DateBox::taken(*DTPzdrq))
        return false;
    // The box commits on editingFinished, which has not come while the focus is still in it.
    commitDraftNumber();
    VoucherRights rights(connection(), gUserCode);
    VoucherCheckInput input;
    input.lines = &m_lines;
    input.accountCellText = [this](int n) { return PZGrid->textMatrix(n, 1); };
    // Capturing rights by reference holds because run ends before this method returns.
    input.mayUse = [&rights](const QString& code) { return rights.mayUse(code); };
    input.voucherNumber = LblPZH->text();
    input.voucherDate = DTPzdrq->date();
    input.workDate = gWorkDate;
    const CheckOutcome outcome = VoucherCheck(m_kind.warehouses, m_kind.voucherHeaderInMessages).run(input);
    // Messages are shown even for a voucher that passes; the result comes from passed alone.
    for (const CheckMessage& m : outcome.messages)
        exclaim(m.text, this, m.title);
    return outcome.passed;
}

// ---- the line panel ------------------------------------------------------------------------------

void PingZheng::TxtFZHS_DblClick(int Index)
{
    const int n = PZGrid->row();
    if (!EditFlag || n < 1 || n > m_lines.count())
        return;
    FLRecord& line = m_lines.line(n);
    // The id and name are references into the line's record, so a pick changes it directly. An id
    // of kNoItemKind means the line takes no such item and no picker opens; a picker closed
    // without a choice leaves both as they were.
    auto pickInto = [&](int box, const QString& key, const QString& caption, int& id, QString& name) {
        if (id == kNoItemKind)
            return;
        if (const std::optional<PickedItem> item = pickNumberedItem(*m_pickers, key, line.CateCode, caption)) {
            id = item->id;
            name = item->name;
            TxtFZHS[box]->setText(name);
        }
    };
    switch (Index) {
    case 0:
    case 1: {
        if (!line.QuantityFlag)
            return;
        AccountTaker::askQuantity(*m_pickers, line);
        TxtFZHS[0]->setText(line.Quantity.plainText());
        TxtFZHS[1]->setText(line.DJ.plainText());
        return;
    }
    case 2: pickInto(2, QStringLiteral("xmhs_id"), QStringLiteral("项目核算"), line.Item, line.ItemName); return;
    case 3: pickInto(3, QStringLiteral("cashrun"), QStringLiteral("现金流量"), line.CashRunOff, line.CashRunOffName); return;
    case 4:
        if (!line.YHRJZ)
            return;
        line.YHPiaoJvHao = m_pickers->askBankBillNumber(line.YHPiaoJvHao);
        TxtFZHS[4]->setText(line.YHPiaoJvHao);
        return;
    case 6: pickInto(6, QStringLiteral("DBck_id"), QStringLiteral("仓库核算"), line.CKID, line.CKName); return;
    default: return; // the draft number is typed into its box
    }
}

void PingZheng::FZHSGrid_DblClick()
{
    const int n = PZGrid->row();
    const int r = FZHSGrid->row();
    // Rows count from 0 here, as this grid has no caption row. Row r is used as slot r, which
    // relies on the slots in use coming first, since showPanel lists no others.
    if (!EditFlag || n < 1 || n > m_lines.count() || FZHSGrid->rows() == 0 || r < 0 || r >= m_lines.slotCount())
        return;
    FLRecord& line = m_lines.line(n);
    FzhsSlot& slot = line.fzhs[r];
    if (!slot.inUse())
        return;
    if (const std::optional<ItemChoice> choice = m_pickers->pickSupportItem(slot.FZHSLX, line.CateCode, slot.FZHSName)) {
        slot.FZHSID = choice->number;
        slot.FZHSItemName = choice->name;
        FZHSGrid->setTextMatrix(r, 1, choice->name);
    }
}

} // namespace qm::vouchers
