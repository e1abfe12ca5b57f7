/*
 * Shows items in a tree beside a frame of property boxes and switches between browsing and editing
 * one of them. A load runs beginLoad, addNode for the items, then endLoad. The selection is kept
 * as an ID and looked up again when needed, so no node pointer outlives a reload.
 */
#include "common/masters/KeyedTreeEditor.h"

#include "common/masters/MasterListPrinter.h"
#include "common/widgets/KeyedTree.h"
#include "platform/ui/HandlerGuard.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace qm::common {

KeyedTreeEditor::KeyedTreeEditor() = default;

QFormLayout* KeyedTreeEditor::buildTreeAndFrame(const QVector<QIcon>& pictures)
{
    GridTree = new KeyedTree(this);
    GridTree->setObjectName(QStringLiteral("GridTree"));
    GridTree->setHeaderHidden(true);
    GridTree->setPictures(pictures);
    connect(GridTree, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { GridTree_NodeClick(node); }));
    // itemClicked reports mouse clicks only, so moves by keyboard are led to the same handler.
    connect(GridTree, &KeyedTree::keyboardMove, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { GridTree_NodeClick(node); }));

    QFormLayout* form = propertyFrame(FGrid, TxtPro, 3);
    form->addRow(QStringLiteral("编号："), TxtPro[0]);
    form->addRow(QStringLiteral("名称："), TxtPro[1]);
    return form;
}

// Call after buildTreeAndFrame, which creates the tree and boxes used here.
void KeyedTreeEditor::finishLayout()
{
    layOutBeside(GridTree, FGrid);
    resize(640, 420);
    setBrowseControls({GridTree});
    setEditFrame(FGrid, TxtPro[0]);
    applyState();
}

int KeyedTreeEditor::idOf(const QTreeWidgetItem* node)
{
    // Drops the leading letter: "K12" gives 12. A null node, or a key without a number after its
    // first character, gives 0, which editClicked takes as nothing to edit.
    return node ? KeyedTree::key(node).mid(1).toInt() : 0;
}

QString KeyedTreeEditor::keyOf(int id)
{
    return QStringLiteral("K%1").arg(id);
}

QTreeWidgetItem* KeyedTreeEditor::selectedNode() const
{
    // After a load or a removal the ID is 0; with no item under "K0" the root is returned.
    QTreeWidgetItem* node = GridTree->node(keyOf(m_selectedId));
    return node ? node : GridTree->node(KeyedTree::kRootKey);
}

void KeyedTreeEditor::GridTree_NodeClick(QTreeWidgetItem* Node)
{
    // A click during an edit is ignored, so the boxes and m_selectedId stay with the item being
    // edited.
    if (!Node || editing())
        return;
    m_selectedId = idOf(Node);
    showItem(Node);
    applyState();
}

void KeyedTreeEditor::beginLoad(const QString& rootText, int rootPicture)
{
    for (QLineEdit* box : TxtPro)
        box->clear();
    GridTree->removeAll();
    GridTree->add(KeyedTree::kRootKey, rootText, rootPicture);
    m_order.clear();
}

QTreeWidgetItem* KeyedTreeEditor::addNode(int id, const QString& text, int picture, const QString& parentKey)
{
    const QString key = keyOf(id);
    QTreeWidgetItem* node = GridTree->add(key, text, picture, parentKey);
    // Only nodes the tree accepted are recorded; the printout follows this order of adding.
    if (node)
        m_order << key;
    return node;
}

void KeyedTreeEditor::endLoad()
{
    GridTree->node(KeyedTree::kRootKey)->setExpanded(true);
    m_selectedId = 0;
    enterBrowse();
}

void KeyedTreeEditor::editClicked()
{
    QTreeWidgetItem* node = selectedNode();
    if (idOf(node) == 0)
        return;
    // Asked before enterEdit, so a refused item leaves the window browsing.
    if (const StoreResult refusal = refuseEdit(idOf(node), node->text(0)); !refusal) {
        warn(refusal.message);
        return;
    }
    enterEdit(Pending::Edit);
    TxtPro[1]->setFocus();
}

void KeyedTreeEditor::removeSelected()
{
    GridTree->removeNode(KeyedTree::key(selectedNode()));
    m_selectedId = 0;
    applyState();
}

void KeyedTreeEditor::printTree(const QString& title)
{
    QVector<MasterListLine> lines;
    // removeSelected leaves the key in m_order, so keys whose node is gone are skipped here.
    for (const QString& key : std::as_const(m_order))
        if (const QTreeWidgetItem* node = GridTree->node(key))
            lines.push_back({{key.mid(1), QString(), node->text(0)}});
    printMasterList(title, lines, ListOutput::Preview, this);
}

} // namespace qm::common
