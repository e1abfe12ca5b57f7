/*
 * Offers the statistical table types for choice through a category tree and a grid. Each
 * activation rebuilds the tree and lists the detail types of the root; a click on a node lists
 * that node's instead. The chosen code and layout are not stored but read from the grid's current
 * row, so a caller must fetch them before the list is filled again.
 */
#include "statistics/entry/FrmSupportBB.h"

#include "common/widgets/KeyedTree.h"
#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "statistics/entry/SheetTypeQuery.h"

#include <QAction>

namespace qm::statistics {

FrmSupportBB::FrmSupportBB()
    : ListPicker({QStringLiteral("报表选择"), 11355, 7320, 2655, /*escapeCancels=*/false,
                  /*chooseReportsSelected=*/true})
{
    setObjectName(QStringLiteral("FrmSupportBB"));
    // Without a detail type the grid still shows its titles, and "选入" stays disabled.
    showList(SheetTypeQuery::emptyList());
}

void FrmSupportBB::Form_Load()
{
    // Row 0 holds the titles, so more than one row means there is something to choose.
    button(QStringLiteral("xz"))->setEnabled(Grid->rows() > 1);
}

void FrmSupportBB::Form_Activate()
{
    ListPicker::Form_Activate();
    GridInitialze(gUserCode, QStringLiteral("sldgJiChuBiaoLX"), QStringLiteral("报表录入功能"), QStringLiteral("报表选择"));
}

void FrmSupportBB::GridInitialze(const QString&, const QString& Index, const QString& CateCode, const QString& IndexName)
{
    SheetTypeQuery query(core::SharedConnection());
    // Returns before anything is cleared, leaving the tree, the list and the caption as they were.
    if (!query.hasDetailTypes())
        return;
    Tabl = Index;
    ICateCode = CateCode;
    TablNAme = IndexName;
    SUPhsTree->removeAll();
    for (const SheetTypeNode& n : query.tree(IndexName))
        common::KeyedTree::setTag(SUPhsTree->add(n.key, n.text, 1, n.parentKey), n.tag);
    QTreeWidgetItem* root = SUPhsTree->node(common::KeyedTree::kRootKey);
    SUPhsTree->select(root);
    root->setExpanded(true);
    // Called directly, so that filling the list does not depend on select raising a node click.
    listFor(common::KeyedTree::kRootKey);
    setWindowTitle(QStringLiteral("基础报表选择"));
}

void FrmSupportBB::SUPhsTree_NodeClick(QTreeWidgetItem* Node)
{
    if (Node)
        listFor(common::KeyedTree::key(Node));
}

void FrmSupportBB::listFor(const QString& nodeKey)
{
    showList(SheetTypeQuery(core::SharedConnection()).detailTypes(nodeKey));
}

QString FrmSupportBB::currentCell(int column) const
{
    return dataRowCurrent() ? Grid->textMatrix(Grid->row(), column) : QString();
}

QString FrmSupportBB::chosenCode() const
{
    return currentCell(SheetTypeQuery::kCodeColumn);
}

QString FrmSupportBB::chosenLayout() const
{
    return currentCell(SheetTypeQuery::kLayoutColumn);
}

} // namespace qm::statistics
