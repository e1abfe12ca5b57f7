/*
 * Maps the grid's current cell into the coordinates of the parent of the widget being placed, and
 * sets the text box and button from that. Nothing follows the grid afterwards: when the cell
 * moves, place() and showButton() have to be called again.
 */
#include "platform/ui/CellEditor.h"

#include "platform/ui/FlexGrid.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace qm::ui {

CellEditor::CellEditor(FlexGrid& grid, QLineEdit& text, QAbstractButton* button) : m_grid(grid), m_text(text), m_button(button)
{
    m_text.hide();
    if (m_button)
        m_button->hide();
}

QRect CellEditor::toParent(const QRect& gridRect, const QWidget* target) const
{
    const QWidget* parent = target->parentWidget();
    if (!parent)
        return QRect(m_grid.mapToGlobal(gridRect.topLeft()), gridRect.size());
    // mapTo() accepts only an ancestor as its target; other parents go through screen coordinates
    // below.
    if (parent == &m_grid || parent->isAncestorOf(&m_grid))
        return QRect(m_grid.mapTo(parent, gridRect.topLeft()), gridRect.size());
    return QRect(parent->mapFromGlobal(m_grid.mapToGlobal(gridRect.topLeft())), gridRect.size());
}

QRect CellEditor::cellRect() const
{
    return toParent(m_grid.cellRect(m_grid.row(), m_grid.col()), &m_text);
}

void CellEditor::place()
{
    m_text.setFrame(false);
    m_text.setGeometry(cellRect());
    m_text.show();
    m_text.raise();
    m_text.setFocus(Qt::OtherFocusReason);
}

void CellEditor::showButton()
{
    if (!m_button)
        return;
    const QRect cell = toParent(m_grid.cellRect(m_grid.row(), m_grid.col()), m_button);
    // The button keeps its size. A cell at (10, 40) of 100 by 20 ends at (109, 59), so a 16 by 16
    // button starts at (94, 44).
    QRect r(QPoint(0, 0), m_button->size());
    r.moveBottomRight(cell.bottomRight());
    m_button->setGeometry(r);
    m_button->show();
    // place() raises the text box, so among siblings the button stays on top only when shown after
    // it.
    m_button->raise();
}

void CellEditor::hideButton()
{
    if (m_button)
        m_button->hide();
}

void CellEditor::hide()
{
    m_text.hide();
    hideButton();
}

bool CellEditor::isPlaced() const
{
    return m_text.isVisible();
}

} // namespace qm::ui
