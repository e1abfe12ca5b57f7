#pragma once

// The reporting units (报表单位管理): the unit tree beside the list of the selected unit and the
// units under it, a keyed toolbar that adds, deletes, renames and edits units, and the edit panel
// for a unit's report prefix and code. Shown modally; nothing is handed back.

#include "reports/units/DeptStore.h"

#include <QDialog>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui
namespace qm::common {
class KeyedTree;
} // namespace qm::common

namespace qm::reports {

class FrmDept : public QDialog {
    Q_OBJECT
public:
    FrmDept();
    ~FrmDept() override;

    void Form_Load();
    // Esc leaves the window open: it closes through its Close button.
    void reject() override;
    void LoadUnitTree(int& index);
    void CashrunTree_NodeClick(QTreeWidgetItem* node);
    void FillUnitGrid(const std::optional<UnitRef>& unit);
    void CashrunGrid_Click();
    void SetUnitToolbarState(const QString& state);
    void ToolBar_ButtonClick(const QString& key);
    void cmdSelectBook_Click();

    // The edit panel's change mark: "T" when set, empty when clear.
    QString changeMark() const;

    ui::KeyedToolBar* ToolBar;
    common::KeyedTree* CashrunTree;
    std::array<QGroupBox*, 2> Frame1{};
    ui::FlexGrid* CashrunGrid;
    QLabel* lbDeptName;
    QLineEdit* TextBook;
    QPushButton* cmdSelectBook;
    QLineEdit* TextCode;

private:
    QWidget* buildPanel();
    void setChangeMark(bool set);
    void stateOfNode(const QTreeWidgetItem* node);
    void endEditing();
    int positionOf(const QTreeWidgetItem* node) const;
    // The unit a grid row shows; none on the header row.
    UnitRow* gridUnit(int row);

    void addUnit();
    void deleteUnit();
    void renameUnit();
    void editUnit();
    void saveUnit();
    void cancelEdit();

    DeptStore& store();
    std::unique_ptr<DeptStore> m_store;
    UnitRow m_loaded; // the unit being edited as it was read, what the save compares
    QTreeWidgetItem* m_root = nullptr;
    QVector<QTreeWidgetItem*> m_nodes; // in the order of adding: positions count from 1
    QVector<UnitRow> m_gridUnits;      // the units the grid shows, each row keeping its index
};

} // namespace qm::reports
