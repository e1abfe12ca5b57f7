/*
 * Maintains cash-flow items and the names below them, with a tree to select from and a grid that
 * lists the names of the selection. The key and tag of a tree node carry the ids of its row; refOf
 * turns a node back into those ids, and the add, edit and delete handlers act on the result. A
 * change goes to CashFlowStore first and reaches the tree only when the store has accepted it, so
 * the tree is not reloaded. The entry dialog is fetched by type, filled, shown, read and unloaded
 * again within one handler.
 */
#include "accounts/FrmCashrun.h"

#include "accounts/AccountPictures.h"
#include "accounts/CashFlowStore.h"
#include "accounts/FrmCashRunChild.h"
#include "accounts/HandlerGuard.h"
#include "accounts/KeyedTree.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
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

// The root shares the letter K with the item keys, so refOf must test for it before the prefix,
// and an item id has to differ from 0.
const QString kRootKey = QStringLiteral("K0");

void warn(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation);
}

bool confirmDelete(const QString& text)
{
    // Anything but an explicit Yes counts as a refusal to delete.
    return ui::message(QStringLiteral("您真的要删除 ") + text + QStringLiteral(" 吗？"), ui::Icon::Question,
                       ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes;
}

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
    CashrunTree = new KeyedTree(this);
    CashrunTree->setObjectName(QStringLiteral("CashrunTree"));
    CashrunTree->setHeaderHidden(true);
    // Nodes refer to these pictures through the picture constants, so the order here and the
    // constants must stay in step.
    CashrunTree->setPictures({AccountPictures::root(), AccountPictures::group(), AccountPictures::summaryAccount(),
                              AccountPictures::detailAccount()});
    connect(CashrunTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { runHandler([&] { CashrunTree_NodeClick(node); }); });
    // Moving through the tree with the keyboard runs the same handler as a click, so the grid
    // follows both.
    connect(CashrunTree, &KeyedTree::keyboardMove, this,
            [this](QTreeWidgetItem* node) { runHandler([&] { CashrunTree_NodeClick(node); }); });
    CashrunGrid = new ui::FlexGrid(this);
    CashrunGrid->setObjectName(QStringLiteral("CashrunGrid"));
    CashrunGrid->setCols(3);
    // The single row is the heading; data rows are appended below it, and setting the count back
    // to 1 is how the grid is emptied later.
    CashrunGrid->setRows(1);
    CashrunGrid->setFixedRows(1);
    CashrunGrid->setFixedCols(0);
    const char16_t* heads[] = {u"编码", u"现金流量名称", u"现金流向"};
    const int widths[] = {60, 260, 80};
    for (int c = 0; c < 3; ++c) {
        CashrunGrid->setTextMatrix(0, c, QString::fromUtf16(heads[c]));
        CashrunGrid->setColWidth(c, widths[c]);
    }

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
    resize(932, 486);   // 13980 x 7290 twips
    // gConn is dereferenced here, so the connection must be open before the window is created.
    m_store = std::make_unique<CashFlowStore>(*gConn);
}

// Defined here, where CashFlowStore is a complete type, because destroying the unique_ptr to it
// needs that.
FrmCashrun::~FrmCashrun() = default;

// Both ids go into the key: item 3 with name 12 gives "N3_12".
QString FrmCashrun::nameKey(int itemId, int nameId)
{
    return QStringLiteral("N%1_%2").arg(itemId).arg(nameId);
}

void FrmCashrun::Form_Load()
{
    CashrunTree->removeAll();
    CashrunGrid->setRows(1);
    QTreeWidgetItem* root = CashrunTree->add(kRootKey, gYearText + QStringLiteral("现金流量项目"), RootPicture);
    // Items are added before names, because a name node is attached through the key of its item.
    for (const CashFlowStore::Item& item : m_store->items())
        CashrunTree->add(QStringLiteral("K%1").arg(item.id), item.name.trimmed(), ItemPicture, kRootKey);
    // A name whose item is gone has no place in the tree.
    for (const CashFlowStore::Name& name : m_store->names())
        addNameNode(name.itemId, name.id, name.name.trimmed(), name.outflow);
    root->setExpanded(true);
    CashrunTree->select(root);
    CashrunTree_NodeClick(root);
}

// The picture shows the direction. The tag repeats the two ids without the letter, as "3_12",
// which is the form refOf splits.
void FrmCashrun::addNameNode(int itemId, int nameId, const QString& text, bool outflow)
{
    QTreeWidgetItem* node = CashrunTree->add(nameKey(itemId, nameId), text, outflow ? OutflowPicture : InflowPicture,
                                             QStringLiteral("K%1").arg(itemId));
    if (node)
        KeyedTree::setTag(node, QStringLiteral("%1_%2").arg(itemId).arg(nameId));
}

// Classifies by key: the root key first, then the prefix K for an item, and everything else is
// taken for a name.
FrmCashrun::NodeRef FrmCashrun::refOf(const QTreeWidgetItem* node) const
{
    if (!node)
        return {};
    const QString key = KeyedTree::key(node);
    if (key == kRootKey)
        return {Kind::Root};
    if (key.startsWith(QLatin1Char('K')))
        return {Kind::Item, key.mid(1).toInt()};
    // "3_12" yields item 3 and name 12; a missing part reads as an empty text and so becomes 0.
    const QStringList ids = KeyedTree::tag(node).split(QLatin1Char('_'));
    return {Kind::Name, ids.value(0).toInt(), ids.value(1).toInt()};
}

FrmCashrun::NodeRef FrmCashrun::selected() const
{
    return refOf(CashrunTree->selectedNode());
}

// The root takes new items and an item takes new names; a name has nothing below it.
bool FrmCashrun::canAdd() const
{
    const Kind k = selected().kind;
    return k == Kind::Root || k == Kind::Item;
}

// The root stands for no row of the store, so it can be neither edited nor deleted.
bool FrmCashrun::canChange() const
{
    const Kind k = selected().kind;
    return k == Kind::Item || k == Kind::Name;
}

// Also called directly after the code itself moves the selection, as in Form_Load and
// deleteClicked, so that the grid and the buttons match it.
void FrmCashrun::CashrunTree_NodeClick(QTreeWidgetItem* Node)
{
    fillGrid(refOf(Node));
    applyState();
}

// The root lists the names of all items, an item lists its own, and any other selection leaves
// just the heading.
void FrmCashrun::fillGrid(const NodeRef& ref)
{
    CashrunGrid->setRows(1);
    if (ref.kind != Kind::Root && ref.kind != Kind::Item)
        return;
    // An empty optional means no filter by item.
    const auto names = m_store->names(ref.kind == Kind::Item ? std::optional<int>(ref.itemId) : std::nullopt);
    for (const CashFlowStore::Name& n : names)
        CashrunGrid->addItem(QString::number(n.id) + QLatin1Char('\t') + n.name.trimmed() + QLatin1Char('\t') +
                             CashFlowStore::directionText(n.outflow));
}

// Sets up what adding and editing share. The caller still fills in the code, shows the dialog,
// copies the input and unloads the form, on early exits as well.
FrmCashRunChild& FrmCashrun::prepareDialog(const QString& caption, bool withDirection)
{
    FrmCashRunChild& dialog = ui::form<FrmCashRunChild>();
    dialog.setWindowTitle(caption);
    if (!withDirection)
        dialog.hideDirection();
    // The code box is display only: ids come from the store, not from the user.
    dialog.TxtChild[0]->setEnabled(false);
    dialog.TxtChild[1]->clear();
    return dialog;
}

void FrmCashrun::addClicked()
{
    const NodeRef ref = selected();
    if (ref.kind == Kind::Root) {
        FrmCashRunChild& dialog = prepareDialog(QStringLiteral("增加现金流量项目"), false);
        // The id is fetched for display before the dialog opens and used only after it closes;
        // addItem may refuse by then, so its answer is checked before the tree grows.
        const int id = m_store->nextItemId();
        dialog.TxtChild[0]->setText(QString::number(id));
        ui::showModal(dialog);
        // The input is copied before the form is unloaded, since `dialog` must not be used
        // afterwards.
        const bool save = dialog.SaveFlag;
        const QString name = dialog.TxtChild[1]->text();
        ui::unload<FrmCashRunChild>();
        if (!save)
            return;
        if (const QString refusal = m_store->addItem(id, name); !refusal.isEmpty()) {
            warn(refusal);
            return;
        }
        CashrunTree->add(QStringLiteral("K%1").arg(id), name, ItemPicture, kRootKey);
    } else if (ref.kind == Kind::Item) {
        FrmCashRunChild& dialog = prepareDialog(QStringLiteral("增加现金流量名称"), true);
        const int id = m_store->nextNameId();
        dialog.TxtChild[0]->setText(QString::number(id));
        // Option 0 is inflow and option 1 outflow; a new name starts as inflow.
        dialog.CashOpt[0]->setChecked(true);
        ui::showModal(dialog);
        const bool save = dialog.SaveFlag;
        const QString name = dialog.TxtChild[1]->text();
        const bool outflow = dialog.CashOpt[1]->isChecked();
        ui::unload<FrmCashRunChild>();
        if (!save)
            return;
        if (const QString refusal = m_store->addName(ref.itemId, id, name, outflow); !refusal.isEmpty()) {
            warn(refusal);
            return;
        }
        addNameNode(ref.itemId, id, name, outflow);
        // The item stays selected, so its list is read again to show the new name.
        fillGrid(ref);
    }
}

void FrmCashrun::deleteClicked()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    const NodeRef ref = refOf(node);
    if (ref.kind == Kind::None)
        return;
    // A null node has already left as Kind::None. This test precedes the one for the root, so a
    // root with items below it gets this message and an empty root gets the next one.
    if (node->childCount() > 0) {
        warn(CashFlowStore::kHasNames);
        return;
    }
    if (ref.kind == Kind::Root) {
        warn(QStringLiteral("未选择"));
        return;
    }
    const QString text = node->text(0);
    // The store is asked before the user is, so nobody confirms a deletion that would be refused
    // anyway.
    const QString refusal = ref.kind == Kind::Item ? m_store->refuseDeleteItem(ref.itemId, text)
                                                   : m_store->refuseDeleteName(ref.itemId, ref.nameId, text);
    if (!refusal.isEmpty()) {
        warn(refusal);
        return;
    }
    if (!confirmDelete(text))
        return;
    if (ref.kind == Kind::Item) {
        // removeItem can still refuse after the confirmation; the node then stays in the tree.
        if (const QString late = m_store->removeItem(ref.itemId); !late.isEmpty()) {
            warn(late);
            return;
        }
    } else {
        m_store->removeName(ref.itemId, ref.nameId);
    }
    // The selection moves to the parent, and the buttons and the grid follow it.
    QTreeWidgetItem* parent = node->parent();
    // The node must not be used after this call, which is why its parent was taken beforehand.
    CashrunTree->removeNode(KeyedTree::key(node));
    CashrunTree->select(parent);
    CashrunTree_NodeClick(parent);
}

void FrmCashrun::editClicked()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    const NodeRef ref = refOf(node);
    if (ref.kind == Kind::Item) {
        FrmCashRunChild& dialog = prepareDialog(QStringLiteral("编辑现金流量项目"), false);
        // The row is read again instead of taking the node's text, so the dialog shows what is
        // stored now and a vanished row is noticed.
        const std::optional<CashFlowStore::Item> item = m_store->item(ref.itemId);
        if (!item) {
            // prepareDialog has already created the form, so this exit must unload it too.
            ui::unload<FrmCashRunChild>();
            warn(CashFlowStore::kEditGone);
            return;
        }
        dialog.TxtChild[0]->setText(QString::number(item->id));
        dialog.TxtChild[1]->setText(item->name.trimmed());
        ui::showModal(dialog);
        const bool save = dialog.SaveFlag;
        const QString name = dialog.TxtChild[1]->text();
        ui::unload<FrmCashRunChild>();
        if (!save)
            return;
        if (const QString refusal = m_store->editItem(ref.itemId, name); !refusal.isEmpty()) {
            warn(refusal);
            return;
        }
        // The grid needs no refill: it lists the names of the item, which a new item name does not
        // touch.
        node->setText(0, name);
    } else if (ref.kind == Kind::Name) {
        FrmCashRunChild& dialog = prepareDialog(QStringLiteral("编辑现金流量名称"), true);
        const std::optional<CashFlowStore::Name> row = m_store->name(ref.itemId, ref.nameId);
        if (!row) {
            ui::unload<FrmCashRunChild>();
            warn(CashFlowStore::kEditGone);
            return;
        }
        dialog.TxtChild[0]->setText(QString::number(row->id));
        dialog.TxtChild[1]->setText(row->name.trimmed());
        dialog.CashOpt[row->outflow ? 1 : 0]->setChecked(true);
        ui::showModal(dialog);
        const bool save = dialog.SaveFlag;
        const QString name = dialog.TxtChild[1]->text();
        const bool outflow = dialog.CashOpt[1]->isChecked();
        ui::unload<FrmCashRunChild>();
        if (!save)
            return;
        if (const QString refusal = m_store->editName(ref.itemId, ref.nameId, name, outflow); !refusal.isEmpty()) {
            warn(refusal);
            return;
        }
        node->setText(0, name);
        // The direction may have changed along with the name, and the picture is what shows it in
        // the tree.
        CashrunTree->setPicture(node, outflow ? OutflowPicture : InflowPicture);
    }
}

} // namespace qm::accounts
