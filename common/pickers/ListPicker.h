#pragma once

#include "common/widgets/PickerDialog.h"
#include "common/pickers/PickerList.h"

#include <optional>

class QAction;
class QLineEdit;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::common {
class KeyedTree;
} // namespace qm::common

namespace qm::common {

// The list pickers with the toolbar "查询", "选入", "关闭" (FrmSupport, FrmSupportYSF,
// FrmSupportDJ): a grid whose row 0 holds the titles, optionally a tree of groups at its left,
// and "xz" (选入) as the choose button, enabled exactly while a data row is current. Enter in the
// grid and a double click on a data row press "xz", enabled or not; "clo" (关闭) disables it and
// hides the window. "que" and "pri" do nothing. What differs between the pickers is told by their
// design: size, tree, whether Esc cancels and whether "选入" reports through Selected.
class ListPicker : public common::PickerDialog {
    Q_OBJECT
public:
    // True after a choice, for the pickers that report through it; False once closed without one.
    bool Selected = false;

    QAction* button(const QString& key) const;
    void ToolBar_ButtonClick(const QString& key);
    // The ID the current entry keeps, where the list is one of IDs.
    std::optional<int> currentId() const;

    ui::KeyedToolBar* ToolBar;
    common::KeyedTree* SUPhsTree = nullptr;
    ui::FlexGrid* Grid;
    QLineEdit* Text2;

protected:
    struct Design {
        QString caption;
        int widthTwips;
        int heightTwips;
        int treeWidthTwips = 0; // 0: no tree
        bool escapeCancels = false;
        bool chooseReportsSelected = false;
        bool closeUnloads = false; // "关闭" unloads rather than hides
    };
    explicit ListPicker(const Design& design);

    // Shows a list in the grid: the titles in row 0 and one row per entry; with entries, row 0
    // becomes the fixed title row and the first entry the current row.
    void showList(const PickerList& list);
    // The entries shown, row 1 on, as cell texts.
    QVector<QStringList> entries() const;
    bool dataRowCurrent() const;
    void updateChooseButton();
    int gridWidthTwips() const;

    // A click on a node of the tree.
    virtual void treeNodeClick(QTreeWidgetItem*) {}

    void Form_Activate() override;
    void listEnter() override;
    void listEscape() override;
    void listDoubleClick() override;

private:
    void xz_Click();
    void clo_Click();

    Design m_design;
};

} // namespace qm::common
