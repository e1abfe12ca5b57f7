#pragma once

// The scratch grid (报表管理): 20 × 20 cells into which a block of cells is pasted from the
// clipboard at the current cell and from which a block is copied or cut back to it. It loads and
// keeps nothing; what it holds goes when it closes.

#include <QDialog>

namespace qm::ui {
class FlexGrid;
class GridClipCommands;
} // namespace qm::ui

namespace qm::reports {

class FrmGridMnu : public QDialog {
    Q_OBJECT
public:
    FrmGridMnu();

    ui::FlexGrid* MSFlexGrid1;
    ui::GridClipCommands* mnuGrid;

    void Form_Load();
    // Lays the clipboard's block into the grid from the current cell; the grid never grows, so a
    // block reaching past its last row or column is cut off there.
    void paste_Click();
    void copy_Click();
    void cut_Click();
};

} // namespace qm::reports
