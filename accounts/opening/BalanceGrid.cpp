/*
 * Fills, reads and steps through the amount columns of an opening-balance grid that the caller
 * owns. fill writes a stored row as text with the figure kept beside it; typeKey changes the text
 * of the current cell; takeCell turns that text back into a figure for the caller, which stores it
 * and can then call deriveYearOpening. The object holds only the grid reference and the column
 * layout, so one may be built for a single call. Money and quantity rows share the columns, and
 * the caller says which kind a row is.
 */
#include "accounts/opening/BalanceGrid.h"

#include "accounts/opening/BalanceCellTyping.h"
#include "core/BalanceHelpers.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"

#include <QEvent>

namespace qm::accounts {

namespace {

// Installed as an event filter on a grid; it is the grid's child, so it goes when the grid does.
class FocusOutWatch : public QObject {
public:
    FocusOutWatch(QObject* parent, std::function<void()> store) : QObject(parent), m_store(std::move(store)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A message shown by the store takes the focus too; it must not store again.
        if (event->type() == QEvent::FocusOut && !m_storing) {
            m_storing = true;
            ui::runGuarded(qobject_cast<QWidget*>(watched), m_store);
            m_storing = false;
        }
        // The base filter returns false, so the grid still handles the focus loss itself.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_store;
    bool m_storing = false;
};

} // namespace

QObject* BalanceGrid::onFocusOut(ui::FlexGrid& grid, std::function<void()> store)
{
    auto* watch = new FocusOutWatch(&grid, std::move(store));
    grid.installEventFilter(watch);
    return watch;
}

void BalanceGrid::setup(int month, const Heading (&headings)[8])
{
    // Five columns for build month 1, eight for any other; counted from the constants, not from
    // m_layout.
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

void BalanceGrid::clearAmounts(int row)
{
    for (int col = m_layout.yearOpening; col < m_grid.cols(); ++col)
        m_grid.setTextMatrix(row, col, QString());
}

void BalanceGrid::fill(int row, int month, bool quantity, const std::optional<BalanceValues>& stored)
{
    // Cleared first, so a row without stored values shows blanks, not the figures it had before.
    clearAmounts(row);
    if (!stored)
        return;
    // Each figure keeps its value beside the text it shows.
    const auto put = [&](int col, auto figure) { m_grid.setCell(row, col, figure.plainText(), figure); };
    const auto putFigure = [&](int col, const core::Money& amount, const core::Quantity& count) {
        if (quantity)
            put(col, count);
        else
            put(col, amount);
    };
    if (month == 1) {
        putFigure(m_layout.yearOpening, stored->surplus, stored->quantitySurplus);
        return;
    }
    putFigure(debit(), stored->debit, stored->quantityDebit);
    putFigure(credit(), stored->credit, stored->quantityCredit);
    putFigure(balance(), stored->surplus, stored->quantitySurplus);
    deriveYearOpening(row, quantity);
}

template <class T>
T BalanceGrid::value(int row, int col) const
{
    // A figure written by the window keeps its value; what the user typed is read as typed (typing
    // drops the kept value).
    if (const std::optional<T> kept = m_grid.cellAs<T>(row, col))
        return *kept;
    return T::fromText(m_grid.textMatrix(row, col));
}

bool BalanceGrid::isZero(int row, int col, bool quantity) const
{
    return quantity ? value<core::Quantity>(row, col).isZero() : value<core::Money>(row, col).isZero();
}

// The debits go in the credit place and the credits in the debit place: the balance is worked
// back from the build month to the start of the year.
void BalanceGrid::deriveYearOpening(int row, bool quantity)
{
    const QString direction = m_grid.textMatrix(row, m_layout.direction);
    const auto derive = [&](auto zero) {
        using T = decltype(zero);
        return core::BalanceByDirection(direction, value<T>(row, debit()), value<T>(row, credit()), value<T>(row, balance()));
    };
    // The default-built argument only picks the type the three cells are read as. Either way the
    // result kept in the cell is Money.
    const core::Money opening = quantity ? derive(core::Quantity()).to<2>() : derive(core::Money());
    m_grid.setCell(row, m_layout.yearOpening, opening.plainText(), opening);
}

bool BalanceGrid::typedColumn(int month) const
{
    // With the usual layout that is column 4 alone for build month 1, else columns 5 to 7; the
    // heading row takes no keys.
    return m_grid.row() >= 1 && m_grid.col() >= (month == 1 ? m_layout.yearOpening : debit())
           && m_grid.col() <= (month == 1 ? m_layout.yearOpening : balance());
}

void BalanceGrid::typeKey(int keyAscii, int month, bool& editFlag)
{
    QString text = m_grid.text();
    const BalanceCellTyping::Result result = BalanceCellTyping::press(keyAscii, text, editFlag);
    // An ignored key writes nothing, so the cell stays as it was.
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
        // Scrolls once the new row is 11 or more: moving to row 11 puts row 6 at the top.
        if (row + 1 >= 11)
            m_grid.setTopRow(row + 1 - 5);
        return;
    }
    // Debit goes to credit, credit to balance, balance to the next row's debit; on the last row's
    // balance Enter stays put.
    if (col < balance()) {
        m_grid.setCol(col + 1);
    } else if (!lastRow) {
        m_grid.setRow(row + 1);
        m_grid.setCol(debit());
    }
}

std::optional<BalanceCell> BalanceGrid::takeCell(int month, bool quantity)
{
    const int row = m_grid.row();
    const int col = m_grid.col();
    BalanceCell cell;
    cell.month = month;
    cell.quantity = quantity;
    try {
        if (quantity)
            cell.quantityValue = value<core::Quantity>(row, col);
        else
            cell.amount = value<core::Money>(row, col);
        if (month == 1) {
            cell.column = BalanceColumn::Surplus;
            cell.rowNonZero = !isZero(row, col, quantity);
        } else {
            cell.column =
                col == debit() ? BalanceColumn::Debit : (col == credit() ? BalanceColumn::Credit : BalanceColumn::Surplus);
            // One non-zero figure in the three columns is enough, the typed one included. Reading
            // the neighbours can fail too, so this stays inside the try.
            cell.rowNonZero =
                !isZero(row, debit(), quantity) || !isZero(row, credit(), quantity) || !isZero(row, balance(), quantity);
        }
    } catch (const core::MoneyError& e) {
        m_grid.setTextMatrix(row, col, QString());
        ui::showFailure(e);
        return std::nullopt;
    }
    // The cell then shows the value handed to the caller, not the raw typing.
    m_grid.setTextMatrix(row, col, quantity ? cell.quantityValue.plainText() : cell.amount.plainText());
    return cell;
}

} // namespace qm::accounts
