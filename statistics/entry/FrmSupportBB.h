#pragma once

#include "common/pickers/ListPicker.h"

namespace qm::statistics {

// The sheet type picker (报表选择, then 基础报表选择): the categories of the statistical table
// types as a tree, and the detail types under the selected node. Every user is offered every
// detail type. It reloads each time it is activated; the caller reads Selected and, after a
// choice, the type code (column 2) and the layout kind (column 6) of the grid's current row.
class FrmSupportBB : public common::ListPicker {
    Q_OBJECT
public:
    FrmSupportBB();

    QString Tabl;
    QString TablNAme;
    QString ICateCode;

    void Form_Load();
    void GridInitialze(const QString& AccountID, const QString& Index, const QString& CateCode, const QString& IndexName);
    void SUPhsTree_NodeClick(QTreeWidgetItem* Node);

    // The current row's type code and layout text; empty without a data row.
    QString chosenCode() const;
    QString chosenLayout() const;

protected:
    void Form_Activate() override;
    void treeNodeClick(QTreeWidgetItem* node) override { SUPhsTree_NodeClick(node); }

private:
    void listFor(const QString& nodeKey);
    QString currentCell(int column) const;
};

} // namespace qm::statistics
