/*
 * Lets the user pick a good from a tree of live groups and a grid of the chosen group's goods.
 * Form_Load builds the tree; each activation then selects the root and lists its goods through
 * GridTree_NodeClick, the same way a click on a group does. The listing reads cxTJ at that moment,
 * so a caller has to set it before the window is shown.
 */
#include "documents/goods/FrmProdacts.h"

#include "common/pickers/GoodsTree.h"
#include "common/widgets/KeyedTree.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "platform/ui/FlexGrid.h"

#include <QAction>
#include <QSet>

namespace qm::documents {

using common::KeyedTree;

namespace {

const common::PickerList& goodsPickerColumns()
{
    static const common::PickerList columns = [] {
        common::PickerList l;
        // The position in this table is both the field read from a row and the grid column the
        // callers read, so a reordering has to reach the query and the callers as well.
        const std::pair<const char16_t*, double> heads[] = {
            {u"编号", 0.15}, {u"名  称", 0.15}, {u"条形码", 0.10}, {u"助记码", 0.07}, {u"规  格", 0.10},   {u"型 号", 0.10},
            {u"单位", 0.05}, {u"备 注", 0.30},  {u"采购价", 0.10}, {u"销售价", 0.10}, {u"包装数量", 0.05}, {u"库存标志", 0.05}};
        for (const auto& [title, share] : heads) {
            // The size before the append is the new column's index: 0 for 编号, 11 for 库存标志.
            const int field = static_cast<int>(l.columns.size());
            l.columns << common::pickerColumn(field, QString::fromUtf16(title), share,
                                              field == 0 ? Qt::Alignment(Qt::AlignLeft) : Qt::Alignment());
        }
        l.margin = 300;
        l.titleHeight = 500;
        return l;
    }();
    return columns;
}

} // namespace

FrmProdacts::FrmProdacts() : ListPicker({QStringLiteral("商品信息"), 13995, 8235, 3345, false, true, true})
{
    setObjectName(QStringLiteral("FrmProdacts"));
    // One widget under two names: the base class's tree is reached here as GridTree.
    GridTree = SUPhsTree;
    GridTree->setObjectName(QStringLiteral("GridTree"));
}

void FrmProdacts::Form_Load()
{
    Selected = false;
    LoadGoodsTree();
}

// The live groups: a top-level group has a one-character code, every other hangs under its parent.
void FrmProdacts::LoadGoodsTree()
{
    GridTree->removeAll();
    GridTree->add(KeyedTree::kRootKey, QStringLiteral("进销存项目/品种信息"), 1);
    QSet<int> shown;
    for (const common::GoodsNode& g : common::GoodsTree::read(core::SharedConnection())) {
        // A child is taken only if its parent was added before it, so leaving out a stopped group
        // leaves out its whole branch. This relies on parents being read ahead of their children.
        // At depth 1 a code "1" is shown and a code "01" is not.
        if (g.stopped || g.detail || (g.depth == 1 ? g.code.size() != 1 : !shown.contains(g.parentId)))
            continue;
        if (QTreeWidgetItem* node = GridTree->add(g.key(), g.name, 1, g.parentKey())) {
            // The tag carries the group's code, which GridTree_NodeClick hands to the query.
            KeyedTree::setTag(node, g.code);
            shown.insert(g.id);
        }
    }
    GridTree->node(KeyedTree::kRootKey)->setExpanded(true);
}

// Every showing lists the root's goods under the condition of the moment.
void FrmProdacts::Form_Activate()
{
    core::DisableCloseButton(this);
    QTreeWidgetItem* root = GridTree->node(KeyedTree::kRootKey);
    GridTree->select(root);
    // Called directly, so the goods are read again even if the root was already selected.
    GridTree_NodeClick(root);
}

void FrmProdacts::GridTree_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    const QString group = KeyedTree::key(Node) == KeyedTree::kRootKey ? QString() : KeyedTree::tag(Node);
    // A copy, so the rows never get into the shared column layout.
    common::PickerList list = goodsPickerColumns();
    list.rows = GoodsQuery::pickerRows(core::SharedConnection(), cxTJ, group);
    showList(list);
    button(QStringLiteral("clo"))->setEnabled(true);
}

// Enter chooses a data row; on an empty grid it does nothing.
void FrmProdacts::listEnter()
{
    if (dataRowCurrent())
        ListPicker::listEnter();
}

} // namespace qm::documents
