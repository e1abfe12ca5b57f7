/*
 * Edits a two-level tree of cash-flow items and their names, with a grid that lists the names
 * belonging to the clicked node. Form_Load builds the tree from the store and keeps a copy of the
 * rows shown, by node key. A click is turned into a NodeRef, which decides what the grid lists,
 * and the selected node decides which buttons apply. Adding, editing and deleting ask the user
 * first, then write through the store, and change the tree and the copies once the store has
 * accepted.
 */
#include "accounts/dimensions/FrmCashrun.h"

#include "common/widgets/TreePictures.h"
#include "common/widgets/KeyedTree.h"
#include "accounts/dimensions/CashFlowStore.h"
#include "accounts/dimensions/FrmCashRunChild.h"
#include "core/ColumnLimit.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {

} // namespace

FrmCashrun::FrmCashrun()
{
    setObjectName(QStringLiteral("FrmCashrun"));
    setWindowTitle(QStringLiteral("现金流量定义"));
    buildToolBar();
    Label1 = new QLabel(QStringLiteral("现金流量项目表"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("现金流量名称表"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    CashrunTree = new common::KeyedTree(this);
    CashrunTree->setObjectName(QStringLiteral("CashrunTree"));
    CashrunTree->setHeaderHidden(true);
    // The order follows the Picture enum: root, item, outflow, inflow.
    CashrunTree->setPictures({common::TreePictures::root(), common::TreePictures::group(), common::TreePictures::summaryAccount(),
                              common::TreePictures::detailAccount()});
    connect(CashrunTree, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { CashrunTree_NodeClick(node); }));
    // Moving through the tree by keyboard gives no itemClicked, so this second signal keeps the
    // grid and the buttons in step with the selection.
    connect(CashrunTree, &common::KeyedTree::keyboardMove, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { CashrunTree_NodeClick(node); }));
    CashrunGrid = listGrid(this, QStringLiteral("CashrunGrid"),
                           {QStringLiteral("编码"), QStringLiteral("现金流量名称"), QStringLiteral("现金流向")}, {60, 260, 80});

    auto* body = new QGridLayout;
    body->addWidget(Label1, 0, 0);
    body->addWidget(Label2, 0, 1);
    body->addWidget(CashrunTree, 1, 0);
    body->addWidget(CashrunGrid, 1, 1);
    body->setColumnStretch(0, 3);
    body->setColumnStretch(1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar);
    layout->addLayout(body);
    // At 15 twips to the pixel, 13980 / 15 = 932 and 7290 / 15 = 486.
    resize(932, 486); // 13980 x 7290 twips
    // gConn is dereferenced here, so the connection must be set before the form is created.
    m_store = std::make_unique<CashFlowStore>(*gConn);
}

FrmCashrun::~FrmCashrun() = default;

// Item 1 with name 23 gives N1_23 and item 12 with name 3 gives N12_3; without the separator both
// would be N123. The leading N keeps these keys apart from the K keys of the items.
QString FrmCashrun::nameKey(int itemId, int nameId)
{
    return QStringLiteral("N%1_%2").arg(itemId).arg(nameId);
}

// Rebuilds the tree, the grid and both hashes from the database. Items go in before names, because
// a name hangs under the node of its item.
void FrmCashrun::Form_Load()
{
    CashrunTree->removeAll();
    CashrunGrid->setRows(1);
    QTreeWidgetItem* root =
        CashrunTree->add(common::KeyedTree::kRootKey, gYearText + QStringLiteral("现金流量项目"), RootPicture);
    m_shownItems.clear();
    m_shownNames.clear();
    for (const CashFlowStore::Item& item : m_store->items())
        addItemNode(item, item.name.trimmed());
    // A name whose item is gone has no place in the tree.
    for (const CashFlowStore::Name& name : m_store->names())
        addNameNode(name, name.name.trimmed());
    root->setExpanded(true);
    // Selecting in code is no mouse click and gives no itemClicked, so the handler is called by
    // hand. For the root it lists the names of all items.
    CashrunTree->select(root);
    CashrunTree_NodeClick(root);
}

// The node shows the text handed in, trimmed on loading, while the copy keeps the row as the store
// gave it, since a delete compares that copy with the database. When the tree returns no node,
// nothing is recorded.
void FrmCashrun::addItemNode(const CashFlowStore::Item& item, const QString& text)
{
    const QString key = QStringLiteral("K%1").arg(item.id);
    if (CashrunTree->add(key, text, ItemPicture, common::KeyedTree::kRootKey))
        m_shownItems.insert(key, item);
}

void FrmCashrun::addNameNode(const CashFlowStore::Name& name, const QString& text)
{
    const QString key = nameKey(name.itemId, name.id);
    QTreeWidgetItem* node =
        CashrunTree->add(key, text, name.outflow ? OutflowPicture : InflowPicture, QStringLiteral("K%1").arg(name.itemId));
    if (!node)
        return;
    // The tag carries both numbers for refOf: item 3 with name 12 is tagged 3_12.
    common::KeyedTree::setTag(node, QStringLiteral("%1_%2").arg(name.itemId).arg(name.id));
    m_shownNames.insert(key, name);
}

// Translates a tree node into its kind and numbers: no node gives None, K5 gives item 5, and a
// node tagged 3_12 gives name 12 of item 3. The root is matched by its whole key before the prefix
// test, so it cannot be taken for an item even if its key begins with K.
FrmCashrun::NodeRef FrmCashrun::refOf(const QTreeWidgetItem* node) const
{
    if (!node)
        return {};
    const QString key = common::KeyedTree::key(node);
    if (key == common::KeyedTree::kRootKey)
        return {Kind::Root};
    if (key.startsWith(QLatin1Char('K')))
        return {Kind::Item, key.mid(1).toInt()};
    // A part missing from the tag reads as 0, because value() then yields an empty string and
    // toInt() yields 0.
    const QStringList ids = common::KeyedTree::tag(node).split(QLatin1Char('_'));
    return {Kind::Name, ids.value(0).toInt(), ids.value(1).toInt()};
}

FrmCashrun::NodeRef FrmCashrun::selected() const
{
    return refOf(CashrunTree->selectedNode());
}

// The root takes a new item and an item takes a new name. A name has nothing below it, so nothing
// can be added there.
bool FrmCashrun::canAdd() const
{
    const Kind k = selected().kind;
    return k == Kind::Root || k == Kind::Item;
}

// The root is a heading without a row of its own, so it can be neither edited nor deleted.
bool FrmCashrun::canChange() const
{
    const Kind k = selected().kind;
    return k == Kind::Item || k == Kind::Name;
}

// The grid is filled from Node, but canAdd and canChange look at the tree's selection. Code that
// calls this must therefore select the node first, as Form_Load and deleteClicked do.
void FrmCashrun::CashrunTree_NodeClick(QTreeWidgetItem* Node)
{
    fillGrid(refOf(Node));
    applyState();
}

// The root lists the names of all items and an item lists its own. A name, or no node, leaves just
// the header row.
void FrmCashrun::fillGrid(const NodeRef& ref)
{
    CashrunGrid->setRows(1);
    if (ref.kind != Kind::Root && ref.kind != Kind::Item)
        return;
    // An empty optional asks the store for the names without an item filter.
    const auto names = m_store->names(ref.kind == Kind::Item ? std::optional<int>(ref.itemId) : std::nullopt);
    for (const CashFlowStore::Name& n : names)
        CashrunGrid->addItem(QString::number(n.id) + QLatin1Char('\t') + n.name.trimmed() + QLatin1Char('\t')
                             + CashFlowStore::directionText(n.outflow));
}

// One add or edit through the dialog: the code shown, the name and, for a name, the direction;
// the answer when it was left through 保存.
std::optional<FrmCashrun::DialogAnswer> FrmCashrun::askDialog(const QString& caption, int code, const QString& name,
                                                              std::optional<bool> outflow)
{
    FrmCashRunChild& dialog = ui::form<FrmCashRunChild>();
    dialog.setWindowTitle(caption);
    if (!outflow)
        dialog.hideDirection();
    // The number was drawn by the caller and is the key of the row, so the user sees it but cannot
    // change it.
    dialog.TxtChild[0]->setEnabled(false);
    dialog.TxtChild[0]->setText(QString::number(code));
    dialog.TxtChild[1]->setText(name);
    // The length limit comes from the column the text will be written to: the name column for a
    // name, the item column for an item.
    if (outflow)
        core::limitToColumn(*dialog.TxtChild[1], *gConn, QStringLiteral("cashrunoffName"), QStringLiteral("cashRunoffName"));
    else
        core::limitToColumn(*dialog.TxtChild[1], *gConn, QStringLiteral("cashItemName"), QStringLiteral("cashItemName"));
    // Button 1 stands for outflow and button 0 for inflow. An item has no direction, so button 0
    // is checked and callers ignore that half of the answer.
    dialog.CashOpt[outflow.value_or(false) ? 1 : 0]->setChecked(true);
    ui::showModal(dialog);
    FrmCashRunChild& shown = ui::form<FrmCashRunChild>();
    std::optional<DialogAnswer> answer;
    if (shown.SaveFlag)
        answer = DialogAnswer{shown.TxtChild[1]->text(), shown.CashOpt[1]->isChecked()};
    // The answer is copied out of the widgets before the form is unloaded. hideDirection is not
    // undone here, so the form must not be carried over to the next call, which may be for a name.
    ui::unload<FrmCashRunChild>();
    return answer;
}

// What is added depends on the selection: an item under the root, a name under an item. The number
// is drawn before the dialog opens because the dialog shows it, and the same number goes to the
// store afterwards.
void FrmCashrun::addClicked()
{
    const NodeRef ref = selected();
    if (ref.kind == Kind::Root) {
        const int id = m_store->nextItemId();
        const auto answer = askDialog(QStringLiteral("增加现金流量项目"), id, {}, std::nullopt);
        if (!answer)
            return;
        if (const common::StoreResult added = m_store->addItem(id, answer->name); !added) {
            ui::message(added.message, added.icon);
            return;
        }
        // The copy is made from the values just written, with lock 0, so the new item can be
        // deleted later without loading the tree again.
        addItemNode({id, answer->name, 0}, answer->name);
    } else if (ref.kind == Kind::Item) {
        const int id = m_store->nextNameId();
        const auto answer = askDialog(QStringLiteral("增加现金流量名称"), id, {}, false);
        if (!answer)
            return;
        if (const common::StoreResult added = m_store->addName(ref.itemId, id, answer->name, answer->outflow); !added) {
            ui::message(added.message, added.icon);
            return;
        }
        addNameNode({ref.itemId, id, answer->name, answer->outflow, 0}, answer->name);
        // The selection is still on the item, so its list is read again to take in the new name.
        // Adding an item needs no such step, as it brings no names.
        fillGrid(ref);
    }
}

void FrmCashrun::deleteClicked()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    const NodeRef ref = refOf(node);
    if (ref.kind == Kind::None)
        return;
    // Children are tested before the root is, so a root with items gets this message and just an
    // empty root gets 未选择.
    if (node->childCount() > 0) {
        warn(CashFlowStore::kHasNames);
        return;
    }
    if (ref.kind == Kind::Root) {
        warn(QStringLiteral("未选择"));
        return;
    }
    const QString text = node->text(0);
    // Asked before the confirmation, so that the user is not questioned about a delete the store
    // would refuse anyway.
    const common::StoreResult free = ref.kind == Kind::Item ? m_store->checkDeleteItem(ref.itemId, text)
                                                            : m_store->checkDeleteName(ref.itemId, ref.nameId, text);
    if (!free) {
        ui::message(free.message, free.icon);
        return;
    }
    if (!confirm(QStringLiteral("您真的要删除 ") + text + QStringLiteral(" 吗？")))
        return;
    // The item or name as the tree shows it: one replaced or changed meanwhile is not deleted unseen.
    const QString key = common::KeyedTree::key(node);
    const common::StoreResult removed = ref.kind == Kind::Item ? m_store->removeItem(m_shownItems.value(key), text)
                                                               : m_store->removeName(m_shownNames.value(key), text);
    if (!removed) {
        ui::message(removed.message, removed.icon);
        return;
    }
    // The key sits in one of the two hashes, as item keys begin with K and name keys with N.
    // Removing it from the other does nothing.
    m_shownItems.remove(key);
    m_shownNames.remove(key);
    // The selection moves to the parent, and the buttons and the grid follow it.
    QTreeWidgetItem* parent = node->parent();
    // The parent was fetched beforehand because node must not be used after this call. It is never
    // null here, since the root was turned away above.
    CashrunTree->removeNode(key);
    CashrunTree->select(parent);
    CashrunTree_NodeClick(parent);
}

// A locked item or name may still be renamed, and a locked name get another direction.
void FrmCashrun::editClicked()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    const NodeRef ref = refOf(node);
    if (ref.kind != Kind::Item && ref.kind != Kind::Name)
        return;
    const bool item = ref.kind == Kind::Item;
    // The row is read afresh instead of taken from the shown copies, so the dialog opens on what
    // the database holds now. Just the optional that fits the kind is filled, and an empty one
    // means the row has gone.
    const std::optional<CashFlowStore::Item> itemRow = item ? m_store->item(ref.itemId) : std::nullopt;
    const std::optional<CashFlowStore::Name> nameRow = item ? std::nullopt : m_store->name(ref.itemId, ref.nameId);
    if (item ? !itemRow : !nameRow) {
        warn(CashFlowStore::kEditGone);
        return;
    }
    const auto answer =
        item ? askDialog(QStringLiteral("编辑现金流量项目"), itemRow->id, itemRow->name.trimmed(), std::nullopt)
             : askDialog(QStringLiteral("编辑现金流量名称"), nameRow->id, nameRow->name.trimmed(), nameRow->outflow);
    if (!answer)
        return;
    // What the dialog was opened on is what the save compares.
    const common::StoreResult edited =
        item ? m_store->editItem(*itemRow, answer->name) : m_store->editName(*nameRow, answer->name, answer->outflow);
    if (!edited) {
        ui::message(edited.message, edited.icon);
        return;
    }
    // The grid needs no refill: for an item it lists the names below it, which have not changed,
    // and for a name it is empty.
    node->setText(0, answer->name);
    const QString key = common::KeyedTree::key(node);
    if (item) {
        // The copy is replaced along with the text; with the old name in it, a later delete would
        // compare against a row that no longer exists in that form.
        m_shownItems.insert(key, {itemRow->id, answer->name, itemRow->lock});
    } else {
        m_shownNames.insert(key, {nameRow->itemId, nameRow->id, answer->name, answer->outflow, nameRow->lock});
        CashrunTree->setPicture(node, answer->outflow ? OutflowPicture : InflowPicture);
    }
}

} // namespace qm::accounts
