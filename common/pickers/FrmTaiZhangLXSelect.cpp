/*
 * Rebuilds a tree of table types or indicators on activation and lets the user choose a node.
 * frmType, and strCode for kind "2", must be set before the window shows, because LoadPickerTree
 * reads them to pick the source query, the title and the root. A node's picture and children then
 * decide in openNode whether it can be chosen, and chosenTag hands back the tag stored while
 * loading.
 */
#include "common/pickers/FrmTaiZhangLXSelect.h"

#include "common/pickers/StatisticalPickerSource.h"
#include "common/widgets/KeyedTree.h"
#include "common/widgets/TreePictures.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"

#include <QPushButton>

namespace qm::common {

FrmTaiZhangLXSelect::FrmTaiZhangLXSelect() : TreePicker(QStringLiteral("FrmTaiZhangLXSelect"), QStringLiteral("报表类别选择"))
{
    // The order must match the Picture enum, which counts from 1: the fourth icon is LeafPicture
    // (4), the sixth RootPicture (6).
    CateTree->setPictures({QIcon(TreePictures::trueMark()), QIcon(TreePictures::falseMark()), TreePictures::summaryAccount(),
                           TreePictures::detailAccount(), TreePictures::accountClass(), TreePictures::root()});
}

void FrmTaiZhangLXSelect::Form_Load()
{
    core::DisableCloseButton(this);
}

void FrmTaiZhangLXSelect::Form_Activate()
{
    if (!frmType.isEmpty())
        LoadPickerTree();
}

void FrmTaiZhangLXSelect::LoadPickerTree()
{
    CateTree->removeAll();
    // The choose button stays off until openNode finds a suitable node; with an unknown frmType
    // the tree is left empty.
    Command1[0]->setEnabled(false);
    StatisticalPickerSource source(core::SharedConnection());
    QVector<StatisticalPickerNode> nodes;
    QTreeWidgetItem* root = nullptr;
    if (frmType == u"1") {
        setWindowTitle(QStringLiteral("报表类别选择"));
        root = CateTree->add(KeyedTree::kRootKey, QStringLiteral("报表类型"), RootPicture);
        nodes = source.tableTypes();
    } else if (frmType == u"2") {
        setWindowTitle(QStringLiteral("指标选择"));
        nodes = source.templateIndicators(strCode);
    } else if (frmType == u"3") {
        setWindowTitle(QStringLiteral("指标选择"));
        root = CateTree->add(KeyedTree::kRootKey, QStringLiteral("指标选择"), RootPicture);
        nodes = source.indicators();
    }
    if (root)
        KeyedTree::setTag(root, QStringLiteral("0000"));
    // Parents have to come before their children, because the lookup sees only nodes already
    // added. Without a root, as for "2", the nodes are added with no parent.
    for (const StatisticalPickerNode& n : nodes) {
        // A node whose parent is not in the tree hangs from the root.
        const QString parent = n.parentKey.isEmpty() || CateTree->node(n.parentKey) ? n.parentKey : KeyedTree::kRootKey;
        if (QTreeWidgetItem* node =
                CateTree->add(n.key, n.text, n.detail ? LeafPicture : GroupPicture, root ? parent : QString()))
            KeyedTree::setTag(node, n.tag);
    }
    if (QTreeWidgetItem* first = CateTree->topLevelItem(0))
        startAt(first);
}

QString FrmTaiZhangLXSelect::chosenTag() const
{
    return chosen() ? KeyedTree::tag(CateTree->selectedNode()) : QString();
}

// Indicators may be chosen as groups too; a table type only as a detail type.
void FrmTaiZhangLXSelect::openNode(QTreeWidgetItem* node)
{
    const bool leaf = KeyedTree::picture(node) == LeafPicture;
    const bool indicators = frmType == u"2" || frmType == u"3";
    // The root of tree "3" passes as a group once it has children, while a group without children
    // cannot be chosen.
    Command1[0]->setEnabled(leaf || (indicators && node->childCount() > 0));
}

// A double-click on a node with children only opens or closes it.
void FrmTaiZhangLXSelect::listDoubleClick()
{
    const QTreeWidgetItem* node = CateTree->selectedNode();
    if (!node || node->childCount() > 0)
        return;
    TreePicker::listDoubleClick();
}

} // namespace qm::common
