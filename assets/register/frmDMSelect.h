#pragma once

#include "common/widgets/PickerDialog.h"

namespace qm::db {
class RowSet;
} // namespace qm::db
namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::assets {

// The code pick-list (代码选择): the rows of a list, code first and name second under their field
// names, from which the user chooses one row. The caller fills it (GridRef), sets the caption,
// shows it modally, reads SelFlag and the current row of Grid, and unloads it. 选入 stays disabled
// until the user clicks or moves in the list; Enter and a double click choose at once.
class frmDMSelect : public common::PickerDialog {
    Q_OBJECT
public:
    frmDMSelect();

    bool SelFlag = false;

    void Form_Load();
    void GridRef(const db::RowSet& rows);
    void ToolBar_ButtonClick(const QString& key);
    void Grid_Click();
    void Grid_RowColChange();

    // The chosen row's code and name (columns 0 and 1).
    QString chosenCode() const;
    QString chosenName() const;

    ui::KeyedToolBar* ToolBar;
    ui::FlexGrid* Grid;

protected:
    void listEnter() override { ToolBar_ButtonClick(QStringLiteral("xz")); }
    void listDoubleClick() override { ToolBar_ButtonClick(QStringLiteral("xz")); }

private:
    // Whether the current row is a row of the list, not the header or the empty row.
    bool onEntry() const;
    void enableChoose(bool on);
};

} // namespace qm::assets
