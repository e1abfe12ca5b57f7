#include "accounts/opening/BalanceGrid.h"

#include "accounts/common/HandlerGuard.h"
#include "accounts/opening/BalanceCellTyping.h"
#include "core/BalanceHelpers.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

#include <QEvent>

namespace qm::accounts {

namespace {

QString plain(double value)
{
    return BalanceCellTyping::plain(value);
}

class FocusOutWatch : public QObject {
public:
    FocusOutWatch(QObject* parent, std::function<void()> store) : QObject(parent), m_store(std::move(store)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A message shown by the store takes the focus too; it must not store again.
        if (event->type() == QEvent::FocusOut && !m_storing) {
            m_storing = true;
            runHandler(m_store);
            m_storing = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_store;
    bool m_storing = false;
};

} // namespace

void BalanceGrid::onFocusOut(ui::FlexGrid& grid, std::function<void()> store)
{
    grid.installEventFilter(new FocusOutWatch(&grid, std::move(store)));
}

void BalanceGrid::setup(int month, const Heading (&headings)[8])
{
    const int cols = month == 1 ? kYearOpening + 1 : kYearOpening + 4;
    m_grid.setFixedRows(0);
    m_grid.setFixedCols(0);
    m_grid.setRows(1);
    m_grid.setCols(cols);
    m_grid.clear();
    m_grid.setFixedRows(1);
    m_grid.setRowHeight(0, ui::twips(500));
    for (int c = 0; c < cols; ++c) {
        m_grid.setTextMatrix(0, c, QString::fromUtf16(headings[c].text));
        m_grid.setColWidth(c, ui::twips(headings[c].width));
    }
}

void BalanceGrid::fill(int row, int month, bool quantity, const std::optional<BalanceValues>& stored)
{
    if (!stored)
        return;
    const double debits = quantity ? stored->quantityDebit : stored->debit;
    const double credits = quantity ? stored->quantityCredit : stored->credit;
    const double closing = quantity ? stored->quantitySurplus : stored->surplus;
    if (month == 1) {
        m_grid.setTextMatrix(row, m_layout.yearOpening, plain(closing));
        return;
    }
    m_grid.setTextMatrix(row, debit(), plain(debits));
    m_grid.setTextMatrix(row, credit(), plain(credits));
    m_grid.setTextMatrix(row, balance(), plain(closing));
    deriveYearOpening(row);
}

// The debits go in the credit place and the credits in the debit place: the balance is worked
// back from the build month to the start of the year.
void BalanceGrid::deriveYearOpening(int row)
{
    m_grid.setTextMatrix(row, m_layout.yearOpening,
                         plain(core::BalanceByDirection(m_grid.textMatrix(row, m_layout.direction), value(row, debit()),
                                                        value(row, credit()), value(row, balance()))));
}

bool BalanceGrid::typedColumn(int month) const
{
    return m_grid.row() >= 1 && m_grid.col() >= (month == 1 ? m_layout.yearOpening : debit())
        && m_grid.col() <= (month == 1 ? m_layout.yearOpening : balance());
}

void BalanceGrid::typeKey(int keyAscii, int month, bool& editFlag)
{
    QString text = m_grid.text();
    const BalanceCellTyping::Result result = BalanceCellTyping::press(keyAscii, text, editFlag);
    if (result == BalanceCellTyping::Result::Typed)
        m_grid.setText(text);
    else if (result == BalanceCellTyping::Result::Enter)
        pressEnter(month);
}

void BalanceGrid::pressEnter(int month)
{
    const int row = m_grid.row();
    const int col = m_grid.col();
    const bool lastRow = row >= m_grid.rows() - 1;
    if (month == 1) {
        if (lastRow)
            return;
        m_grid.setRow(row + 1);
        if (row + 1 >= 11)
            m_grid.setTopRow(row + 1 - 5);
        return;
    }
    if (col < balance()) {
        m_grid.setCol(col + 1);
    } else if (!lastRow) {
        m_grid.setRow(row + 1);
        m_grid.setCol(debit());
    }
}

BalanceCell BalanceGrid::takeCell(int month, bool quantity)
{
    const int row = m_grid.row();
    const int col = m_grid.col();
    BalanceCell cell;
    cell.month = month;
    cell.quantity = quantity;
    cell.value = value(row, col);
    m_grid.setTextMatrix(row, col, plain(cell.value));
    if (month == 1) {
        cell.column = BalanceColumn::Surplus;
        cell.rowNonZero = cell.value != 0;
    } else {
        cell.column = col == debit() ? BalanceColumn::Debit : (col == credit() ? BalanceColumn::Credit : BalanceColumn::Surplus);
        cell.rowNonZero = value(row, debit()) != 0 || value(row, credit()) != 0 || value(row, balance()) != 0;
    }
    return cell;
}

double BalanceGrid::value(int row, int col) const
{
    return BalanceCellTyping::value(m_grid.textMatrix(row, col));
}

} // namespace qm::accounts
