/*
 * Shows the bill types the signed-in user may enter, as a tree with a list for the selected node.
 * Form_Load creates the query that the other methods use, so it must come before Form_Activate,
 * which reloads tree and list through GridInitialze.
 */
#include "common/pickers/FrmSupportDJ.h"

#include "common/pickers/FrmSupportYSF.h"
#include "common/widgets/KeyedTree.h"
#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"

#include <QAction>
#include <QLineEdit>

namespace qm::common {

FrmSupportDJ::FrmSupportDJ()
    : ListPicker({QStringLiteral("单据录入选择"), 10620, 7335, 2655, /*escapeCancels=*/false,
                  /*chooseReportsSelected=*/true})
{
    setObjectName(QStringLiteral("FrmSupportDJ"));
    Text2->setText(QStringLiteral("1=1"));
}

void FrmSupportDJ::Form_Load()
{
    m_query = std::make_unique<common::BillTypeQuery>(core::SharedConnection());
    button(QStringLiteral("xz"))->setEnabled(Grid->rows() > 1);
}

void FrmSupportDJ::Form_Activate()
{
    updateChooseButton();
    GridInitialze(gUserCode, QStringLiteral("jxcPiaojuLX"), QStringLiteral("单据录入功能"), QStringLiteral("单据选择"));
}

void FrmSupportDJ::GridInitialze(const QString&, const QString& Index, const QString& CateCode, const QString& IndexName)
{
    if (!m_query->hasLeafTypes()) {
        // With no leaf types the list is emptied and the method ends; the tree, the caption and
        // the three fields keep what they had.
        showList(billTypeList({}));
        return;
    }
    Tabl = Index;
    TablNAme = IndexName;
    ICateCode = CateCode;
    SUPhsTree->removeAll();
    for (const common::BillTypeNode& n : m_query->entryTree(IndexName))
        SUPhsTree->add(n.key, n.text, 1, n.parentKey);
    // entryTree must supply the node K0, since the picker starts there: it is selected, opened and
    // the permitted types under it are listed.
    QTreeWidgetItem* root = SUPhsTree->node(QStringLiteral("K0"));
    SUPhsTree->select(root);
    root->setExpanded(true);
    listFor(QStringLiteral("K0"));
    setWindowTitle(QStringLiteral("业务单据选择"));
}

void FrmSupportDJ::SUPhsTree_NodeClick(QTreeWidgetItem* Node)
{
    if (Node)
        listFor(common::KeyedTree::key(Node));
}

// The rights filter always takes the signed-in user.
void FrmSupportDJ::listFor(const QString& nodeKey)
{
    showList(billTypeList(m_query->permittedTypesUnder(gUserCode, nodeKey)));
}

} // namespace qm::common
