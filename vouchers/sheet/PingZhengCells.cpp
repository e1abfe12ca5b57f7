// The cell editor of the voucher sheet: opening it over the current cell, committing the cell
// left, the line panel and label that follow the current cell; its keys go to CellKeys.

#include "vouchers/sheet/PingZheng.h"

#include "core/ColumnLimit.h"
#include "core/NumberText.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/CommandKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/TextLimit.h"
#include "platform/ui/VirtualKey.h"
#include "vouchers/common/VoucherPickers.h"
#include "vouchers/sheet/AccountTaker.h"
#include "vouchers/sheet/DraftRegister.h"
#include "vouchers/sheet/SheetColumns.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qm::vouchers {

namespace {

// Runs at the end of a scope, also when it is left by an exception.
template <class F>
class AtExit {
public:
    explicit AtExit(F f) : m_f(std::move(f)) {}
    ~AtExit() { m_f(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    F m_f;
};

} // namespace

// ---- opening and closing the editor --------------------------------------------------------------

void PingZheng::closeEditor()
{
    m_editor->hide();
    m_cellOpen = false;
    m_refused.reset();
}

bool PingZheng::reopenRefused()
{
    if (!m_refused)
        return false;
    const RefusedCell cell = *std::exchange(m_refused, std::nullopt);
    if (cell.row < 1 || cell.row > m_lines.count())
        return false;
    // The editor is closed: coming back commits nothing.
    PZGrid->setRow(cell.row);
    PZGrid->setCol(cell.col);
    Text1->setText(cell.typed);
    keepEditor();
    return true;
}

void PingZheng::PZgrid_Click()
{
    if (reopenRefused())
        return;
    const int r = PZGrid->row();
    const int c = PZGrid->col();
    if (r < 1 || r > m_lines.count() || !Text1->isEnabled() || !EditFlag)
        return;
    // A cell still open (scrolled out of view, or opened again) keeps what was typed into it;
    // any move to another cell has committed and closed it.
    const bool typing = m_cellOpen;
    if (!PZGrid->rowIsVisible(r))
        PZGrid->scrollTo(PZGrid->model()->index(r, c));
    if (!typing) {
        if (c == kSummaryColumn)
            Text1->setText(PZGrid->textMatrix(r, c));
        else if (c == kAccountColumn)
            Text1->setText(m_lines.line(r).CateCode);
        else
            Text1->setText(PZGrid->textMatrix(r, c).remove(u','));
    }
    placeEditor();
}

void PingZheng::placeEditor()
{
    const int c = PZGrid->col();
    m_editor->place();
    Text1->setFrame(c == kSummaryColumn ? m_kind.summaryBorder : c != kAccountColumn);
    // A summary is stored as typed: no longer than its column.
    ui::TextLimit::apply(*Text1, 0);
    if (c == kSummaryColumn)
        core::limitToColumn(*Text1, connection(), QStringLiteral("CerDetail"), QStringLiteral("Summary"));
    if (c == kSummaryColumn || c == kAccountColumn)
        m_editor->showButton();
    m_cellOpen = true;
}

void PingZheng::keepEditor()
{
    placeEditor();
    Text1->selectAll();
}

void PingZheng::PZgrid_Scroll()
{
    if (!m_cellOpen)
        return;
    // The open cell moves with the lines; what was typed into it is kept.
    if (PZGrid->rowIsVisible(PZGrid->row()) && PZGrid->colIsVisible(PZGrid->col()))
        placeEditor();
    else
        m_editor->hide();
}

// ---- committing the cell left --------------------------------------------------------------------

void PingZheng::PZgrid_LeaveCell()
{
    if (!m_cellOpen)
        return;
    m_cellOpen = false;
    const int n = PZGrid->row();
    const int c = PZGrid->col();
    const AtExit close([this] { m_editor->hide(); });
    if (n < 1 || n > m_lines.count())
        return;
    switch (c) {
    case kSummaryColumn: commitSummary(n); break;
    case kAccountColumn: commitAccount(n); break;
    case kDebitColumn:
    case kCreditColumn: commitAmount(n, c); break;
    default: break;
    }
}

void PingZheng::commitSummary(int n)
{
    FLRecord& line = m_lines.line(n);
    line.Summary = Text1->text();
    PZGrid->setTextMatrix(n, kSummaryColumn, line.Summary);
}

void PingZheng::commitAccount(int n)
{
    FLRecord& line = m_lines.line(n);
    if (AccountTaker(connection(), *m_pickers).commitTyped(line, Text1->text()))
        Text1->setText(line.CateCode);
    PZGrid->setTextMatrix(n, kAccountColumn, line.PathName);
}

void PingZheng::commitAmount(int n, int col)
{
    const QString typed = Text1->text();
    FLRecord& line = m_lines.line(n);
    core::Money& side = col == kDebitColumn ? line.Debit : line.Credit;
    const core::Money before = side;
    try {
        side = core::Money::fromText(typed, core::HalfRounding::ToEven);
        updateTotals();
    } catch (const core::MoneyError& e) {
        // Nothing that no amount holds reaches the line or its totals: the cell keeps its amount,
        // and the editor comes back to it with what was typed, to be put right.
        side = before;
        core::setGridCell(*PZGrid, n, col, sheetAmountCell(before));
        updateTotals();
        m_refused = RefusedCell{n, col, typed};
        ui::showFailure(e);
        return;
    }
    // The cell shows what the line stores.
    core::setGridCell(*PZGrid, n, col,
                      typed.trimmed().isEmpty() ? core::GridCell() : core::numberCell(side, core::NumberForm::Grouped));
}

// ---- following the current cell ------------------------------------------------------------------

void PingZheng::PZgrid_EnterCell()
{
    const int n = PZGrid->row();
    if (n >= 1 && n <= m_lines.count())
        showPanel(m_lines.line(n));
}

void PingZheng::showPanel(FLRecord& line)
{
    if (line.QuantityFlag) {
        TxtFZHS[0]->setText(line.Quantity.plainText());
        unit->setText(line.Unit);
        // While editing the unit price follows the amount and the quantity.
        if (EditFlag) {
            const core::Money amount = line.Debit.sign() > 0 ? line.Debit : line.Credit;
            line.DJ = line.Quantity.sign() > 0 ? core::Money::quotient(amount, line.Quantity) : core::Money();
        }
        TxtFZHS[1]->setText(line.DJ.plainText());
    } else {
        TxtFZHS[0]->clear();
        unit->clear();
        TxtFZHS[1]->clear();
    }
    if (m_kind.warehouses)
        TxtFZHS[6]->setText(line.CKID != kNoItemKind ? line.CKName : QString());
    TxtFZHS[5]->setText(line.HPGL ? line.HPHM : QString());
    TxtFZHS[5]->setReadOnly(!(EditFlag && line.HPGL));
    TxtFZHS[5]->setModified(false);
    TxtFZHS[4]->setText(line.YHRJZ ? line.YHPiaoJvHao : QString());
    TxtFZHS[2]->setText(line.Item != kNoItemKind ? line.ItemName : QString());
    TxtFZHS[3]->setText(line.CashRunOff != kNoItemKind ? line.CashRunOffName : QString());

    ResetFZHSGrid();
    for (const FzhsSlot& slot : line.fzhs)
        if (slot.inUse())
            FZHSGrid->addItem(slot.FZHSName + u'\t' + slot.FZHSItemName);
    FZHSGrid->setColAlignment(0, Qt::AlignCenter);
    FZHSGrid->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
}

void PingZheng::commitDraftNumber()
{
    QLineEdit* box = TxtFZHS[5];
    const int n = PZGrid->row();
    if (!EditFlag || !box->isModified() || n < 1 || n > m_lines.count())
        return;
    box->setModified(false);
    FLRecord& line = m_lines.line(n);
    if (!line.HPGL)
        return;
    DraftRegister(connection()).takeNumber(line, box->text());
    box->setText(line.HPHM);
}

void PingZheng::PZgrid_RowColChange()
{
    const int r = PZGrid->row();
    lblYH->setText(r >= 1 ? QString::number(r) + u'/' + QString::number(PZGrid->rows() - 1) : QString());
}

// ---- keys ------------------------------------------------------------------------------------------

void PingZheng::PZgrid_KeyDown(int& KeyCode, int Shift)
{
    int code = ui::virtualKey(KeyCode);
    const int before = code;
    FunctionCMD_KeyDown(code, Shift);
    if (before != 0 && code == 0)
        KeyCode = 0;
}

void PingZheng::Text1_KeyDown(int& KeyCode, int Shift)
{
    m_keys->keyDown(KeyCode, Shift);
}

void PingZheng::Text1_KeyPress(int& KeyAscii)
{
    m_keys->keyPress(KeyAscii);
}

void PingZheng::TxtFJS_KeyPress(int& KeyAscii)
{
    m_keys->attachmentsKeyPress(KeyAscii);
}

void PingZheng::FunctionCMD_KeyDown(int& KeyCode, int Shift)
{
    QString key = ui::commandForAltKey(KeyCode, Shift, LblPZH->text() == u"?");
    if (key.isEmpty())
        return;
    KeyCode = 0;
    emit CommandRequest(key);
}

// ---- the cell button -----------------------------------------------------------------------------

void PingZheng::ButtonCMD_Click()
{
    const int n = PZGrid->row();
    if (n < 1 || n > m_lines.count())
        return;
    Text1->setEnabled(false);
    const AtExit reopen([this] {
        Text1->setEnabled(true);
        Text1->setFocus();
    });
    FLRecord& line = m_lines.line(n);
    if (PZGrid->col() == kSummaryColumn) {
        if (const std::optional<QString> summary = m_pickers->chooseSummary())
            line.Summary = *summary;
        Text1->setText(line.Summary);
    } else if (PZGrid->col() == kAccountColumn) {
        if (AccountTaker(connection(), *m_pickers).chooseFromTree(line, line.CateCode)) {
            Text1->setText(line.CateCode);
            PZGrid->setTextMatrix(n, kAccountColumn, line.PathName);
        }
    }
}

} // namespace qm::vouchers
