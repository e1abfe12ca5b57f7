#pragma once

// The frame of a coded catalogue window (the goods catalogue, the statistical indicators): the
// groups and detail items as a tree, the items below the selected node as a list of live or
// stopped ones coloured by kind, and a panel beside them in which an item is added or edited with
// its own 保存 and 取消. Rows and nodes stand for items by their ID ("K" + ID keys the node, its tag
// holds the code). The window fills the list and the panel; the frame keeps the rest.

#include "common/masters/MasterDataEditor.h"
#include "common/masters/MasterListPrinter.h"

#include <QColor>
#include <QString>
#include <QVector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

namespace qm {

namespace ui {
class FlexGrid;
} // namespace ui

namespace common {

class KeyedTree;

class CatalogueEditor : public MasterDataEditor {
    Q_OBJECT
public:
    QString Table;
    QString TableName;

    virtual void GridTree_NodeClick(QTreeWidgetItem* Node) = 0;
    virtual void Grid_Click() = 0;
    // 应用刷新: the list of the selected node again, live or stopped as chosen.
    void CateFwCMD_Click();
    // The panel's 保存 (0) and 取消 (1).
    void Command1_Click(int Index);
    // The item of each list row, row 1 on.
    const QVector<int>& rowIds() const { return m_rowIds; }

    KeyedTree* GridTree = nullptr;
    ui::FlexGrid* Grid = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* OptCateFW[2] = {};
    QPushButton* CateFwCMD = nullptr;
    QGroupBox* FGrid = nullptr;
    QCheckBox* DelFlag = nullptr;
    QPushButton* Command1[2] = {};

protected:
    enum Picture { DetailPicture = 1, GroupPicture, RootPicture };

    CatalogueEditor();

    // The toolbar (增加 删除 编辑 | 保存 取消 | 打印 | 导入 | 关闭), the tree, the range row ("`range`:"
    // with the live and the stopped choice and 应用刷新) and the list. The window lays them out;
    // the range row is answered for that.
    QHBoxLayout* buildBrowse(const QString& range, const QString& live, const QString& stopped);
    // The panel "属性" in a grid layout, hidden until an add or edit opens it.
    QGridLayout* buildPanel();
    // DelFlag ("停止使用") in the panel, made where the window wants it in the tab order.
    QCheckBox* buildStopBox();
    // The panel's 保存 and 取消 in the grid's row `row`.
    void addPanelButtons(QGridLayout* grid, int row);

    // A load of the tree: the title, the root; endLoad opens and selects the root and lists it.
    QTreeWidgetItem* beginLoad(const QString& rootText);
    void endLoad(QTreeWidgetItem* root);
    // Adds an item's node below `parentKey`, tagged with its code.
    QTreeWidgetItem* addItemNode(const QString& key, const QString& text, bool detail, const QString& code,
                                 const QString& parentKey);
    // The colour of a list row: groups, stopped items, live items.
    QColor rowColour(bool detail, bool stopped) const;

    // After a delete: the node goes, and the list row `row` of the item (1 on; 0 or 1 reloads the
    // list of the selected node).
    void removeDeleted(const QString& key, int row);

    // Every node but the root, in tree order: ID in A, the code (with `codes`) in B, text in C.
    QVector<MasterListLine> treeLines(bool codes) const;
    void printLines(const QVector<MasterListLine>& lines);

    bool canChange() const override { return m_canChange; }
    bool canAdd() const override { return m_canAdd; }
    bool canCloseWhile(Pending mark) const override { return mark == Pending::Add; }

    QVector<int> m_rowIds;
    bool m_canChange = false;
    bool m_canAdd = true;
};

} // namespace common
} // namespace qm
