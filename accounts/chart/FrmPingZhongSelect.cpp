/*
 * Fills the tree of goods under one root and decides for each node whether Command1[0] may be
 * pressed. Form_Load stores a node's kind as its picture, and openNode later reads that picture
 * back, so the pictures carry state and are not mere decoration.
 */
#include "accounts/chart/FrmPingZhongSelect.h"

#include "common/widgets/TreePictures.h"
#include "accounts/common/GoodsTree.h"
#include "common/widgets/KeyedTree.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"

#include <QPushButton>

namespace qm::accounts {

FrmPingZhongSelect::FrmPingZhongSelect() : common::TreePicker(QStringLiteral("FrmPingZhongSelect"), QStringLiteral("品种选择"))
{
    CateTree->setPictures({QIcon(common::TreePictures::trueMark()), QIcon(common::TreePictures::falseMark()),
                           common::TreePictures::summaryAccount(), common::TreePictures::detailAccount(),
                           common::TreePictures::accountClass(), common::TreePictures::root()});
}

void FrmPingZhongSelect::Form_Load()
{
    core::DisableCloseButton(this);
    QTreeWidgetItem* root = CateTree->add(common::KeyedTree::kRootKey, QStringLiteral("品种名称"), RootPicture);
    for (const GoodsNode& g : GoodsTree::read(core::SharedConnection())) {
        // Depth is tested before detail: a first-level entry gets TopPicture even when it is
        // marked as detail, and openNode then judges it by its children.
        const int picture = g.depth == 1 ? TopPicture : g.detail ? GoodPicture : GroupPicture;
        if (QTreeWidgetItem* node = CateTree->add(g.key(), g.code + u' ' + g.name, picture, g.parentKey()))
            common::KeyedTree::setTag(node, g.code + u'@' + g.zjm);
    }
    startAt(root);
}

void FrmPingZhongSelect::openNode(QTreeWidgetItem* node)
{
    const int picture = common::KeyedTree::picture(node);
    const bool children = node->childCount() > 0;
    if (picture == RootPicture) {
        Command1[0]->setEnabled(false);
        return;
    }
    if (children)
        node->setExpanded(true);
    // Root and top nodes return before setCodePrefix, so opening one leaves the prefix as it was.
    if (picture == TopPicture) {
        Command1[0]->setEnabled(children);
        return;
    }
    setCodePrefix(common::KeyedTree::key(node));
    // A good can be chosen by itself, a group only when it has children.
    Command1[0]->setEnabled(children || picture == GoodPicture);
}

// A good is preselected by its ID: the keys hold IDs, not codes.
QStringList FrmPingZhongSelect::preselectionKeys(const QString& value) const
{
    if (value.isEmpty())
        return {};
    // The value "12" gives the single key "K12"; an empty value gives no key instead of a bare
    // "K".
    return {QStringLiteral("K") + value};
}

} // namespace qm::accounts
