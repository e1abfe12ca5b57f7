#pragma once

// A grid panel with copy, cut and paste through the clipboard, reached from the grid's pop-up
// menu (right button) or their shortcuts.

#include <QWidget>

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::core {

class UserControl1 : public QWidget {
    Q_OBJECT
public:
    explicit UserControl1(QWidget* parent = nullptr);

    ui::FlexGrid& grid1() const { return *m_grid; }

private:
    void mnuCut_Click();
    void mnuPaste_Click();

    ui::FlexGrid* m_grid;
};

} // namespace qm::core
