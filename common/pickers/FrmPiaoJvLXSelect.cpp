/*
 * Loads classes and bill types into CateTree and, as the user moves between nodes, switches the
 * choose button Command1[0] according to the node's picture. The picture thus serves as the node's
 * kind: Form_Load sets it and openNode reads it back, so the two must agree on the Picture values.
 */
#include "common/pickers/FrmPiaoJvLXSelect.h"

#include "common/pickers/BillTypePickerSource.h"
#include "common/widgets/TreePictures.h"
#include "common/widgets/KeyedTree.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"

#include <QPushButton>

namespace qm::common {

FrmPiaoJvLXSelect::FrmPiaoJvLXSelect() : TreePicker(QStringLiteral("FrmPiaoJvLXSelect"), QStringLiteral("票据类型选择"))
{
    // Pictures are numbered from 1 in this order and must match the Picture enum: the third,
    // summaryAccount, is GroupPicture (3).
    CateTree->setPictures({QIcon(TreePictures::trueMark()), QIcon(TreePictures::falseMark()), TreePictures::summaryAccount(),
                           TreePictures::detailAccount(), TreePictures::accountClass(), TreePictures::root()});
}

// The whole tree is read before the picker shows.
void FrmPiaoJvLXSelect::Form_Load()
{
    core::DisableCloseButton(this);
    BillTypePickerSource source(core::SharedConnection());
    QTreeWidgetItem* root = CateTree->add(KeyedTree::kRootKey, QStringLiteral("票据类型"), RootPicture);
    for (const auto& [id, name] : source.classes())
        KeyedTree::setTag(CateTree->add(QStringLiteral("K%1").arg(id), name, ClassPicture, KeyedTree::kRootKey),
                          QString::number(id));
    for (const BillTypePickerNode& t : source.types()) {
        if (QTreeWidgetItem* node = CateTree->add(t.key(), t.name, t.detail ? LeafPicture : GroupPicture, t.parentKey))
            KeyedTree::setTag(node, t.tag());
    }
    startAt(root);
}

// Only a leaf type without sub-types can be chosen.
void FrmPiaoJvLXSelect::openNode(QTreeWidgetItem* node)
{
    const int picture = KeyedTree::picture(node);
    if (picture == RootPicture || picture == ClassPicture) {
        Command1[0]->setEnabled(false);
        if (picture == ClassPicture && node->childCount() > 0)
            node->setExpanded(true);
        return;
    }
    setCodePrefix(KeyedTree::key(node));
    if (node->childCount() > 0)
        node->setExpanded(true);
    // Both tests are needed: a type drawn as LeafPicture but with two children stays disabled, and
    // so does a GroupPicture type with none.
    Command1[0]->setEnabled(picture == LeafPicture && node->childCount() == 0);
}

} // namespace qm::common
