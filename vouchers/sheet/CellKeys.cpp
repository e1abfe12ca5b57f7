#include "vouchers/sheet/CellKeys.h"

#include "core/NumberText.h"
#include "platform/ui/FlexGrid.h"
#include "vouchers/common/VoucherLines.h"
#include "vouchers/sheet/SheetColumns.h"

#include <QLineEdit>

namespace qm::vouchers {

namespace {

enum Key { kTab = 9, kEnter = 13, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kF1 = 112 };
constexpr int kBackspace = 8;

// Whether the number a typed text begins with is above 0, however large it is.
bool typedAbove0(const QString& text)
{
    const core::DecimalDigits d = core::leadingDecimal(text);
    return !d.negative && !d.digits.isEmpty();
}

bool isDigit(int ascii)
{
    return ascii >= '0' && ascii <= '9';
}

} // namespace

void CellKeys::keyDown(int& keyCode, int shift)
{
    const int r = m_grid.row();
    const int c = m_grid.col();
    const int last = m_grid.rows() - 1;
    switch (keyCode) {
    case kEnter:
        keyCode = 0;
        enterPressed(r, c);
        return;
    case kTab:
        // Tab stays inside the lines: it would take the focus, and what was typed, away.
        keyCode = 0;
        if (shift & 1)
            previousCell(r, c);
        else
            enterPressed(r, c);
        return;
    case kSpace:
        if (c == kDebitColumn || c == kCreditColumn) {
            keyCode = 0;
            exchangeAmounts(r, c);
        }
        return;
    case kLeft:
        if (c > kSummaryColumn) {
            keyCode = 0;
            m_grid.setCol(c - 1);
            m_sheet.openCell();
        }
        return;
    case kUp:
        if (r <= 1)
            return;
        keyCode = 0;
        if (r == last && lineIsEmpty(r)) {
            m_sheet.dropLastLine();
        } else {
            m_grid.setRow(r - 1);
            m_sheet.openCell();
        }
        return;
    case kRight:
        if (c < kCreditColumn) {
            if (m_editor.cursorPosition() == m_editor.text().size()) {
                keyCode = 0;
                m_grid.setCol(c + 1);
                m_sheet.openCell();
            }
            return;
        }
        keyCode = 0;
        m_grid.setCol(kSummaryColumn);
        if (r < last)
            nextLine(r, false);
        m_sheet.openCell();
        return;
    case kDown:
        keyCode = 0;
        if (r < last) {
            m_grid.setRow(r + 1);
            m_sheet.openCell();
        } else if (!lineIsEmpty(r)) {
            m_sheet.appendLine();
        }
        return;
    case kF1:
        keyCode = 0;
        m_sheet.pickForCell();
        return;
    default: m_sheet.commandKey(keyCode, shift);
    }
}

void CellKeys::enterPressed(int r, int c)
{
    switch (c) {
    case kSummaryColumn: m_grid.setCol(kAccountColumn); break;
    case kAccountColumn:
        m_sheet.commitCell();
        if (m_lines.line(r).CateCode != m_editor.text()) {
            // A code that names no account (or a tree left without a choice) stays in the cell.
            m_sheet.keepEditor();
            return;
        }
        m_grid.setCol(kDebitColumn);
        proposeBalance(r);
        break;
    case kDebitColumn:
        // A refused amount keeps the editor in its cell, before anything moves or is appended.
        if (!m_sheet.commitCell())
            return;
        if (typedAbove0(m_editor.text())) {
            m_grid.setCol(kSummaryColumn);
            nextLine(r, r == m_grid.rows() - 1);
        } else {
            m_grid.setCol(kCreditColumn);
        }
        break;
    case kCreditColumn:
        if (!m_sheet.commitCell())
            return;
        m_grid.setCol(kSummaryColumn);
        if (r < m_grid.rows() - 1)
            nextLine(r, false);
        else if (!lineIsEmpty(r))
            nextLine(r, true);
        break;
    default: break;
    }
    m_sheet.openCell();
}

void CellKeys::previousCell(int r, int c)
{
    if (c > kSummaryColumn) {
        m_grid.setCol(c - 1);
    } else if (r > 1) {
        m_grid.setRow(r - 1);
        m_grid.setCol(kCreditColumn);
    }
    m_sheet.openCell();
}

void CellKeys::nextLine(int r, bool append)
{
    if (append)
        m_sheet.appendLine();
    else
        m_grid.setRow(r + 1);
    // An empty summary takes the one above, in the cell only: the line takes it when it is left.
    const int now = m_grid.row();
    if (now > 1 && m_grid.textMatrix(now, kSummaryColumn).isEmpty()) {
        m_grid.setTextMatrix(now, kSummaryColumn, m_grid.textMatrix(now - 1, kSummaryColumn));
        if (m_sheet.cellOpen() && m_grid.col() == kSummaryColumn)
            m_editor.setText(m_grid.textMatrix(now, kSummaryColumn));
    }
}

bool CellKeys::lineIsEmpty(int r) const
{
    for (int c = 0; c < 4; ++c)
        if (!m_grid.textMatrix(r, c).isEmpty())
            return false;
    // What is being typed into the line counts too.
    return !(m_sheet.cellOpen() && m_grid.row() == r && !m_editor.text().isEmpty());
}

void CellKeys::proposeBalance(int r)
{
    const auto amount = [this, r](int c) { return m_grid.cellAs<core::Money>(r, c).value_or(core::Money()); };
    const std::optional<BalancingProposal> proposal =
        VoucherLines::balancingProposal(amount(kDebitColumn), amount(kCreditColumn), m_lines.debitTotal(), m_lines.creditTotal());
    if (!proposal)
        return;
    // Shown as it would be typed: the line takes it when the cell is left.
    const core::GridCell proposed = core::numberCell(proposal->amount, core::NumberForm::Plain);
    if (proposal->side == BalancingProposal::Debit) {
        core::setGridCell(m_grid, r, kDebitColumn, proposed);
    } else {
        core::setGridCell(m_grid, r, kCreditColumn, proposed);
        m_grid.setCol(kCreditColumn);
    }
}

void CellKeys::exchangeAmounts(int r, int c)
{
    // The amount being typed is committed first, so that it is the one that changes sides.
    if (!m_sheet.commitCell())
        return;
    const core::GridCell debit{m_grid.textMatrix(r, kDebitColumn).trimmed(), m_grid.cellValue(r, kDebitColumn)};
    const core::GridCell credit{m_grid.textMatrix(r, kCreditColumn).trimmed(), m_grid.cellValue(r, kCreditColumn)};
    core::setGridCell(m_grid, r, kDebitColumn, credit);
    core::setGridCell(m_grid, r, kCreditColumn, debit);
    m_lines.exchangeSides(r);
    m_grid.setCol(c == kDebitColumn ? kCreditColumn : kDebitColumn);
    m_sheet.openCell();
    m_sheet.totalsChanged();
}

void CellKeys::keyPress(int& keyAscii) const
{
    const int c = m_grid.col();
    if (c != kDebitColumn && c != kCreditColumn)
        return;
    if (!(isDigit(keyAscii) || keyAscii == '.' || keyAscii == '-' || keyAscii == kBackspace))
        keyAscii = 0;
}

void CellKeys::attachmentsKeyPress(int& keyAscii)
{
    // Tab leads on into the lines as Enter does: the next thing typed is the first summary.
    if (keyAscii == kEnter || keyAscii == '\t') {
        keyAscii = 0;
        if (m_lines.isEmpty())
            return;
        m_grid.setFocus();
        m_grid.setCol(kSummaryColumn);
        m_grid.setRow(1);
        m_sheet.openCell();
        return;
    }
    if (!(isDigit(keyAscii) || keyAscii == kBackspace))
        keyAscii = 0;
}

} // namespace qm::vouchers
