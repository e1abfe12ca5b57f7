#pragma once

#include <QRect>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace qm::ui {

class FlexGrid;

// The floating editor of a grid: a text box that the owning control lays exactly over the grid's
// current cell while a cell is edited, and an optional small button shown in the cell's
// bottom-right corner (the picker button of summary, account and goods cells). The text box and
// the button are the control's own widgets, usually siblings of the grid, named and handled by
// the control; this class only places them.
class CellEditor {
public:
    CellEditor(FlexGrid& grid, QLineEdit& text, QAbstractButton* button = nullptr);

    // The current cell's rectangle in the coordinates of the text box's parent.
    QRect cellRect() const;
    // Lays the text box, without a frame, over the current cell, shows it and gives it the focus.
    void place();
    void showButton();
    void hideButton();
    // Hides the text box and the button.
    void hide();
    bool isPlaced() const;

    FlexGrid& grid() const { return m_grid; }
    QLineEdit& text() const { return m_text; }
    QAbstractButton* button() const { return m_button; }

private:
    QRect toParent(const QRect& gridRect, const QWidget* target) const;

    FlexGrid& m_grid;
    QLineEdit& m_text;
    QAbstractButton* m_button;
};

} // namespace qm::ui
