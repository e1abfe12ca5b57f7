// The cell editor of the voucher sheet: opening it over the current cell, committing the cell
// left, the line panel and label that follow the current cell, and the editing and command keys.

#include "vouchers/sheet/PingZheng.h"

#include "core/ColumnLimit.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "vouchers/common/VirtualKey.h"
#include "vouchers/common/VoucherPickers.h"
#include "vouchers/sheet/AccountTaker.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <map>

namespace qm::vouchers {

namespace {

enum Key { kEnter = 13, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kF1 = 112 };
enum Column { kSummary = 0, kAccount = 1, kDebit = 2, kCredit = 3 };
constexpr int kAlt = 4;
constexpr int kBackspace = 8;
constexpr int kNoLimit = 32767;   // QLineEdit's own default

// The number an amount text stands for; an amount cell's thousands separators are no part of it.
double amountValue(const QString& text)
{
    return core::leadingNumber(QString(text).remove(u','));
}

bool isDigit(int ascii)
{
    return ascii >= '0' && ascii <= '9';
}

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
}

void PingZheng::PZgrid_Click()
{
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
        if (c == kSummary)
            Text1->setText(PZGrid->textMatrix(r, c));
        else if (c == kAccount)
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
    Text1->setFrame(c == kSummary ? m_kind.summaryBorder : c != kAccount);
    // A summary is stored as typed: no longer than its column.
    Text1->setMaxLength(kNoLimit);
    if (c == kSummary)
        core::limitToColumn(*Text1, connection(), QStringLiteral("CerDetail"), QStringLiteral("Summary"));
    if (c == kSummary || c == kAccount)
        m_editor->showButton();
    m_cellOpen = true;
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
    case kSummary: commitSummary(n); break;
    case kAccount: commitAccount(n); break;
    case kDebit:
    case kCredit: commitAmount(n, c); break;
    default: break;
    }
}

void PingZheng::commitSummary(int n)
{
    FLRecord& line = m_lines.line(n);
    line.Summary = Text1->text();
    PZGrid->setTextMatrix(n, kSummary, line.Summary);
}

void PingZheng::commitAccount(int n)
{
    FLRecord& line = m_lines.line(n);
    if (AccountTaker(connection(), *m_pickers).commitTyped(line, Text1->text()))
        Text1->setText(line.CateCode);
    PZGrid->setTextMatrix(n, kAccount, line.PathName);
}

void PingZheng::commitAmount(int n, int col)
{
    const QString typed = Text1->text();
    FLRecord& line = m_lines.line(n);
    const double amount = core::roundHalfEven(core::leadingNumber(typed), 2);
    (col == kDebit ? line.Debit : line.Credit) = amount;
    // The cell shows what the line stores.
    PZGrid->setTextMatrix(n, col, typed.trimmed().isEmpty() ? QString() : core::amountText(amount));
    updateTotals();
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
        TxtFZHS[0]->setText(core::plainNumberText(line.Quantity));
        unit->setText(line.Unit);
        // While editing the unit price follows the amount and the quantity.
        if (EditFlag) {
            const double amount = line.Debit > 0 ? line.Debit : line.Credit;
            line.DJ = line.Quantity > 0 ? core::leadingNumber(core::fixedText(amount / line.Quantity)) : 0;
        }
        TxtFZHS[1]->setText(core::plainNumberText(line.DJ));
    } else {
        TxtFZHS[0]->clear();
        unit->clear();
        TxtFZHS[1]->clear();
    }
    if (m_kind.warehouses)
        TxtFZHS[6]->setText(line.CKID != kNoItemKind ? line.CKName : QString());
    TxtFZHS[5]->setText(line.HPGL ? line.HPHM : QString());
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

void PingZheng::PZgrid_RowColChange()
{
    const int r = PZGrid->row();
    lblYH->setText(r >= 1 ? QString::number(r) + u'/' + QString::number(PZGrid->rows() - 1) : QString());
}

// ---- keys ------------------------------------------------------------------------------------------

void PingZheng::PZgrid_KeyDown(int& KeyCode, int Shift)
{
    int code = virtualKey(KeyCode);
    const int before = code;
    FunctionCMD_KeyDown(code, Shift);
    if (before != 0 && code == 0)
        KeyCode = 0;
}

void PingZheng::Text1_KeyDown(int& KeyCode, int Shift)
{
    const int r = PZGrid->row();
    const int c = PZGrid->col();
    const int last = PZGrid->rows() - 1;
    switch (KeyCode) {
    case kEnter:
        KeyCode = 0;
        enterPressed(r, c);
        return;
    case kSpace:
        if (c == kDebit || c == kCredit) {
            KeyCode = 0;
            exchangeAmounts(r, c);
        }
        return;
    case kLeft:
        if (c > kSummary) {
            KeyCode = 0;
            PZGrid->setCol(c - 1);
            PZgrid_Click();
        }
        return;
    case kUp:
        if (r <= 1)
            return;
        KeyCode = 0;
        if (r == last && lineIsEmpty(r)) {
            DelFL(false);
        } else {
            PZGrid->setRow(r - 1);
            PZgrid_Click();
        }
        return;
    case kRight:
        if (c < kCredit) {
            if (Text1->cursorPosition() == Text1->text().size()) {
                KeyCode = 0;
                PZGrid->setCol(c + 1);
                PZgrid_Click();
            }
            return;
        }
        KeyCode = 0;
        PZGrid->setCol(kSummary);
        if (r < last)
            nextLine(r, false);
        PZgrid_Click();
        return;
    case kDown:
        KeyCode = 0;
        if (r < last) {
            PZGrid->setRow(r + 1);
            PZgrid_Click();
        } else if (!lineIsEmpty(r)) {
            AddFL(false);
        }
        return;
    case kF1:
        KeyCode = 0;
        ButtonCMD_Click();
        return;
    default:
        FunctionCMD_KeyDown(KeyCode, Shift);
    }
}

void PingZheng::enterPressed(int r, int c)
{
    switch (c) {
    case kSummary:
        PZGrid->setCol(kAccount);
        break;
    case kAccount:
        PZGrid->setCol(kDebit);
        proposeBalance(r);
        break;
    case kDebit:
        if (core::leadingNumber(Text1->text()) > 0) {
            PZGrid->setCol(kSummary);
            nextLine(r, r == PZGrid->rows() - 1);
        } else {
            PZGrid->setCol(kCredit);
        }
        break;
    case kCredit:
        PZGrid->setCol(kSummary);
        if (r < PZGrid->rows() - 1)
            nextLine(r, false);
        else if (!lineIsEmpty(r))
            nextLine(r, true);
        break;
    default:
        break;
    }
    PZgrid_Click();
}

void PingZheng::nextLine(int r, bool append)
{
    if (append)
        AddFL(false);
    else
        PZGrid->setRow(r + 1);
    // An empty summary takes the one above, in the cell only: the line takes it when it is left.
    const int now = PZGrid->row();
    if (now > 1 && PZGrid->textMatrix(now, kSummary).isEmpty()) {
        PZGrid->setTextMatrix(now, kSummary, PZGrid->textMatrix(now - 1, kSummary));
        if (m_cellOpen && PZGrid->col() == kSummary)
            Text1->setText(PZGrid->textMatrix(now, kSummary));
    }
}

bool PingZheng::lineIsEmpty(int r) const
{
    for (int c = 0; c < 4; ++c)
        if (!PZGrid->textMatrix(r, c).isEmpty())
            return false;
    // What is being typed into the line counts too.
    return !(m_cellOpen && PZGrid->row() == r && !Text1->text().isEmpty());
}

void PingZheng::proposeBalance(int r)
{
    const std::optional<BalancingProposal> proposal =
        VoucherLines::balancingProposal(amountValue(PZGrid->textMatrix(r, kDebit)), amountValue(PZGrid->textMatrix(r, kCredit)),
                                        m_lines.debitTotal(), m_lines.creditTotal());
    if (!proposal)
        return;
    const QString amount = core::plainNumberText(proposal->amount);
    if (proposal->side == BalancingProposal::Debit) {
        PZGrid->setTextMatrix(r, kDebit, amount);
    } else {
        PZGrid->setTextMatrix(r, kCredit, amount);
        PZGrid->setCol(kCredit);
    }
}

void PingZheng::exchangeAmounts(int r, int c)
{
    // The amount being typed is committed first, so that it is the one that changes sides.
    PZgrid_LeaveCell();
    const QString debit = PZGrid->textMatrix(r, kDebit).trimmed();
    const QString credit = PZGrid->textMatrix(r, kCredit).trimmed();
    PZGrid->setTextMatrix(r, kDebit, credit);
    PZGrid->setTextMatrix(r, kCredit, debit);
    m_lines.exchangeSides(r);
    PZGrid->setCol(c == kDebit ? kCredit : kDebit);
    PZgrid_Click();
    updateTotals();
}

void PingZheng::Text1_KeyPress(int& KeyAscii)
{
    const int c = PZGrid->col();
    if (c != kDebit && c != kCredit)
        return;
    if (!(isDigit(KeyAscii) || KeyAscii == '.' || KeyAscii == '-' || KeyAscii == kBackspace))
        KeyAscii = 0;
}

void PingZheng::TxtFJS_KeyPress(int& KeyAscii)
{
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        if (m_lines.isEmpty())
            return;
        PZGrid->setFocus();
        PZGrid->setCol(kSummary);
        PZGrid->setRow(1);
        PZgrid_Click();
        return;
    }
    if (!(isDigit(KeyAscii) || KeyAscii == kBackspace))
        KeyAscii = 0;
}

void PingZheng::FunctionCMD_KeyDown(int& KeyCode, int Shift)
{
    if (Shift != kAlt)
        return;
    static const std::map<int, QString> commands = {
        {'A', QStringLiteral("add")}, {'C', QStringLiteral("can")}, {'D', QStringLiteral("del")},
        {'E', QStringLiteral("edi")}, {'I', QStringLiteral("adh")}, {'M', QStringLiteral("mb")},
        {'P', QStringLiteral("pri")}, {'Q', QStringLiteral("Query")}, {'R', QStringLiteral("deh")},
        {'X', QStringLiteral("clo")}};
    QString key;
    if (KeyCode == 'S')
        key = LblPZH->text() == u"?" ? QStringLiteral("add_sav") : QStringLiteral("edi_sav");
    else if (const auto found = commands.find(KeyCode); found != commands.end())
        key = found->second;
    else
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
    if (PZGrid->col() == kSummary) {
        if (const std::optional<QString> summary = m_pickers->chooseSummary())
            line.Summary = *summary;
        Text1->setText(line.Summary);
    } else if (PZGrid->col() == kAccount) {
        if (AccountTaker(connection(), *m_pickers).chooseFromTree(line, line.CateCode)) {
            Text1->setText(line.CateCode);
            PZGrid->setTextMatrix(n, kAccount, line.PathName);
        }
    }
}

} // namespace qm::vouchers
