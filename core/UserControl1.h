#pragma once

// A grid panel with copy, cut and paste through the clipboard, reached from the grid's pop-up
// menu (right button) or their shortcuts.

#include <QWidget>

class QAction;

namespace qm::ui {
class FlexGrid;
}

namespace qm::core {

class UserControl1 : public QWidget {
    Q_OBJECT
public:
    explicit UserControl1(QWidget* parent = nullptr);

    ui::FlexGrid& grid1() const { return *m_grid; }

private:
    void grid1_MouseDown(int button, int shift, int x, int y);
    void mnuCopy_Click();
    void mnuCut_Click();
    void mnuPaste_Click();
    QAction* addCommand(const QString& name, const QString& caption, const QKeySequence& shortcut,
                        void (UserControl1::*handler)());

    ui::FlexGrid* m_grid;
};

} // namespace qm::core
