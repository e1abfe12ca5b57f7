#include "common/widgets/RefusedCell.h"

#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace qm::common {

bool RefusedCell::stillShown(const Refusal& refusal) const
{
    const ui::FlexGrid& grid = refusal.editor->grid();
    return refusal.row < grid.rows() && refusal.col < grid.cols() && grid.textMatrix(refusal.row, refusal.col) == refusal.typed;
}

void RefusedCell::refuse(ui::CellEditor& editor, int row, int col, const QString& typed)
{
    ui::FlexGrid& grid = editor.grid();
    Refusal refusal{&editor, row, col, typed, grid.textMatrix(row, col), grid.cellValue(row, col)};
    // Refused again before it was put right: what the cell showed before the first refusal stays.
    if (m_refusal && m_refusal->editor == &editor && m_refusal->row == row && m_refusal->col == col && stillShown(*m_refusal)) {
        refusal.shownText = m_refusal->shownText;
        refusal.shownValue = m_refusal->shownValue;
    }
    m_refusal = refusal;
    grid.setTextMatrix(row, col, typed);
    QTimer::singleShot(0, &m_deferred, [this] { comeBackAfterTheMove(); });
}

// Runs once the events before it are handled. Inside the refusal's message (its own event loop),
// the move that left the cell is still under way: it waits for the message to go.
void RefusedCell::comeBackAfterTheMove()
{
    if (!m_refusal || !m_refusal->waiting)
        return;
    QWidget* message = QApplication::activeModalWidget();
    // A window of the grid's own that is modal is no message over it.
    if (message && !message->isAncestorOf(&m_refusal->editor->grid())) {
        QObject::connect(
            message, &QObject::destroyed, &m_deferred,
            [this] { QTimer::singleShot(0, &m_deferred, [this] { comeBackAfterTheMove(); }); }, Qt::SingleShotConnection);
        return;
    }
    reopen();
}

bool RefusedCell::reopen()
{
    if (!m_refusal || !m_refusal->waiting)
        return false;
    if (!stillShown(*m_refusal)) {
        m_refusal.reset();
        return false;
    }
    const Refusal refusal = *m_refusal; // the moves below run the grid's handlers
    ui::FlexGrid& grid = refusal.editor->grid();
    // The editor is hidden: coming back commits nothing, and a scroll on the way drops nothing.
    grid.setRow(refusal.row);
    grid.setCol(refusal.col);
    if (m_refusal)
        m_refusal->waiting = false;
    QLineEdit& text = refusal.editor->text();
    text.setText(refusal.typed);
    refusal.editor->hideButton();
    refusal.editor->place();
    text.selectAll();
    return true;
}

void RefusedCell::drop()
{
    if (m_refusal && !m_refusal->waiting)
        clear();
}

void RefusedCell::clear()
{
    if (!m_refusal)
        return;
    if (stillShown(*m_refusal)) {
        ui::FlexGrid& grid = m_refusal->editor->grid();
        if (m_refusal->shownValue.isValid())
            grid.setCell(m_refusal->row, m_refusal->col, m_refusal->shownText, m_refusal->shownValue);
        else
            grid.setTextMatrix(m_refusal->row, m_refusal->col, m_refusal->shownText);
    }
    m_refusal.reset();
}

} // namespace qm::common
