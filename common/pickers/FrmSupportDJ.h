#pragma once

#include "common/pickers/BillTypeQuery.h"
#include "common/pickers/ListPicker.h"

#include <memory>

namespace qm::common {

// The document-entry chooser (业务单据选择): the bill-type catalogue as a tree of classes and
// groups, and the leaf types under the selected node that the signed-in user may make. It fills
// itself each time it is shown; the caller reads Selected and, after a choice, the code (column 0)
// and the class name (column 2) of the grid's current row.
class FrmSupportDJ : public ListPicker {
    Q_OBJECT
public:
    FrmSupportDJ();

    QString Tabl;
    QString TablNAme;
    QString ICateCode;

    void Form_Load();
    void GridInitialze(const QString& AccountID, const QString& Index, const QString& CateCode, const QString& IndexName);
    void SUPhsTree_NodeClick(QTreeWidgetItem* Node);

protected:
    void Form_Activate() override;
    void treeNodeClick(QTreeWidgetItem* node) override { SUPhsTree_NodeClick(node); }

private:
    void listFor(const QString& nodeKey);

    std::unique_ptr<common::BillTypeQuery> m_query;
};

} // namespace qm::common
