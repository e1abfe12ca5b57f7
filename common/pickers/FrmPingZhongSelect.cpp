/*
 * Turns the goods read from the shared connection into a keyed tree and enables Command1[0] only
 * on nodes that may be picked. Form_Load encodes depth and detail in each node's picture, and
 * openNode decides from that picture and the child count alone.
 */
#include "common/pickers/FrmPingZhongSelect.h"

#include "common/widgets/TreePictures.h"
#include "common/pickers/GoodsTree.h"
#include "common/widgets/KeyedTree.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"

#include <QPushButton>

namespace qm::common {

FrmPingZhongSelect::FrmPingZhongSelect() : TreePicker(QStringLiteral("FrmPingZhongSelect"), QStringLiteral("品种选择"))
{
    CateTree->setPictures({QIcon(TreePictures::trueMark()), QIcon(TreePictures::falseMark()), TreePictures::summaryAccount(),
                           TreePictures::detailAccount(), TreePictures::accountClass(), TreePictures::root()});
}

void FrmPingZhongSelect::Form_Load()
{
    core::DisableCloseButton(this);
    QTreeWidgetItem* root = CateTree->add(KeyedTree::kRootKey, QStringLiteral("品种名称"), RootPicture);
    for (const GoodsNode& g : GoodsTree::read(core::SharedConnection())) {
        // Depth is tested first, so a detail good at depth 1 gets TopPicture rather than
        // GoodPicture, and openNode then enables it only if it has children.
        const int picture = g.depth == 1 ? TopPicture : g.detail ? GoodPicture : GroupPicture;
        if (QTreeWidgetItem* node = CateTree->add(g.key(), g.code + u' ' + g.name, picture, g.parentKey()))
            KeyedTree::setTag(node, g.code + u'@' + g.zjm);
    }
    startAt(root);
}

void FrmPingZhongSelect::openNode(QTreeWidgetItem* node)
{
    const int picture = KeyedTree::picture(node);
    const bool children = node->childCount() > 0;
    if (picture == RootPicture) {
        Command1[0]->setEnabled(false);
        return;
    }
    if (children)
        node->setExpanded(true);
    if (picture == TopPicture) {
        Command1[0]->setEnabled(children);
        return;
    }
    setCodePrefix(KeyedTree::key(node));
    Command1[0]->setEnabled(children || picture == GoodPicture);
}

// A good is preselected by its ID: the keys hold IDs, not codes.
QStringList FrmPingZhongSelect::preselectionKeys(const QString& value) const
{
    // An empty value must give no key, since prefixing it would yield a bare "K"; the ID 17 gives
    // "K17".
    if (value.isEmpty())
        return {};
    return {QStringLiteral("K") + value};
}

} // namespace qm::common
