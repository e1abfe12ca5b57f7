#include "accounts/dimensions/FrmFZHSGL.h"

#include "common/widgets/TreePictures.h"
#include "common/widgets/KeyedTree.h"
#include "common/masters/MasterListPrinter.h"
#include "accounts/dimensions/ItemTableStore.h"
#include "core/ColumnLimit.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {

const QString kGrouping = QStringLiteral("统计分组");

int idOf(const QTreeWidgetItem* node)
{
    return node ? common::KeyedTree::key(node).mid(1).toInt() : 0;
}

} // namespace

FrmFZHSGL::FrmFZHSGL()
{
    setObjectName(QStringLiteral("FrmFZHSGL"));
    buildToolBar();
    GridTree = new common::KeyedTree(this);
    GridTree->setObjectName(QStringLiteral("GridTree"));
    GridTree->setHeaderHidden(true);
    GridTree->setPictures({common::TreePictures::root(), common::TreePictures::group()});
    connect(GridTree, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { GridTree_NodeClick(node); }));
    connect(GridTree, &common::KeyedTree::keyboardMove, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { GridTree_NodeClick(node); }));

    FGrid = new QGroupBox(QStringLiteral("属性"), this);
    FGrid->setObjectName(QStringLiteral("FGrid"));
    auto* form = new QFormLayout(FGrid);
    const char16_t* labels[] = {u"编号：", u"名称：", u"说明："};
    for (int i = 0; i < 3; ++i) {
        TxtPro[i] = new QLineEdit(FGrid);
        TxtPro[i]->setObjectName(QStringLiteral("TxtPro%1").arg(i));
        form->addRow(QString::fromUtf16(labels[i]), TxtPro[i]);
    }

    auto* body = new QHBoxLayout;
    body->addWidget(GridTree, 1);
    body->addWidget(FGrid, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar);
    layout->addLayout(body);
    resize(640, 420);

    setBrowseControls({GridTree});
    setEditFrame(FGrid, TxtPro[0]);
    applyState();
}

FrmFZHSGL::~FrmFZHSGL() = default;

void FrmFZHSGL::LoadGrid()
{
    setWindowTitle(FL + QLatin1Char('-') + TableName);
    m_store = std::make_unique<ItemTableStore>(*gConn, Table, FL != kGrouping);
    core::limitToColumns(*gConn, Table, {{TxtPro[1], "Name"}, {TxtPro[2], "BeiZhu"}});
    for (QLineEdit* box : TxtPro)
        box->clear();
    GridTree->removeAll();
    GridTree->add(common::KeyedTree::kRootKey, gYearText + TableName, RootPicture);
    m_order.clear();
    for (const ItemTableStore::Item& item : m_store->tree())
        addNode(item.id, item.name, QStringLiteral("K%1").arg(item.parent));
    GridTree->node(common::KeyedTree::kRootKey)->setExpanded(true);
    m_selectedId = 0;
    enterBrowse();
}

QTreeWidgetItem* FrmFZHSGL::selectedNode() const
{
    QTreeWidgetItem* node = GridTree->node(QStringLiteral("K%1").arg(m_selectedId));
    return node ? node : GridTree->node(common::KeyedTree::kRootKey);
}

void FrmFZHSGL::GridTree_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node || editing())
        return;
    m_selectedId = idOf(Node);
    showItem(Node);
    applyState();
}

// The boxes show the item of the node; they stay as they are for the root or a vanished row.
void FrmFZHSGL::showItem(QTreeWidgetItem* node)
{
    const int id = idOf(node);
    if (id == 0 || !m_store)
        return;
    const std::optional<QString> remark = m_store->remark(id);
    if (!remark)
        return;
    TxtPro[0]->setText(QString::number(id));
    TxtPro[1]->setText(node->text(0));
    TxtPro[2]->setText(*remark);
}

// Opened on the projects, every button first sets the selected project's lock from voucher use.
void FrmFZHSGL::beforeButton(const QString&)
{
    if (m_store && m_store->isProjects() && m_selectedId > 0)
        m_store->refreshProjectLock(m_selectedId);
}

void FrmFZHSGL::addClicked()
{
    QTreeWidgetItem* parent = selectedNode();
    if (const QString refusal = m_store->refuseChild(idOf(parent), parent->text(0)); !refusal.isEmpty()) {
        warn(refusal);
        return;
    }
    const int id = m_store->nextId();
    if (const QString refusal = ItemTableStore::refuseNumber(id); !refusal.isEmpty()) {
        warn(refusal);
        return;
    }
    TxtPro[0]->setText(QString::number(id));
    TxtPro[1]->clear();
    TxtPro[2]->clear();
    enterEdit(Pending::Add);
    TxtPro[1]->setFocus();
}

void FrmFZHSGL::editClicked()
{
    QTreeWidgetItem* node = selectedNode();
    if (idOf(node) == 0)
        return;
    if (const QString refusal = m_store->refuseEdit(idOf(node), node->text(0)); !refusal.isEmpty()) {
        warn(refusal);
        return;
    }
    enterEdit(Pending::Edit);
    TxtPro[1]->setFocus();
}

bool FrmFZHSGL::saveClicked(Pending mark)
{
    const QString name = TxtPro[1]->text();
    if (name.trimmed().isEmpty()) {
        warn(QStringLiteral("名称不能为空！"));
        return false;
    }
    const int id = TxtPro[0]->text().toInt();
    QTreeWidgetItem* node = selectedNode();
    if (mark == Pending::Add) {
        const QString refusal = m_store->add(id, idOf(node), name, TxtPro[2]->text());
        if (refusal.isEmpty())
            addNode(id, name, common::KeyedTree::key(node));
        else
            warn(refusal);
    } else {
        const QString refusal = m_store->edit(id, name, TxtPro[2]->text());
        if (refusal.isEmpty())
            node->setText(0, name);
        else
            warn(refusal);
    }
    return true;
}

void FrmFZHSGL::browseEntered()
{
    showItem(selectedNode());
}

void FrmFZHSGL::deleteClicked()
{
    QTreeWidgetItem* node = selectedNode();
    const int id = idOf(node);
    if (id == 0)
        return;
    const QString text = node->text(0);
    const QStringList refusals = m_store->refuseDelete(id, text);
    for (const QString& refusal : refusals)
        warn(refusal);
    if (!refusals.isEmpty())
        return;
    if (!confirm(QStringLiteral("您真的要删除 [") + text + QStringLiteral("] 吗？")))
        return;
    m_store->remove(id);
    GridTree->removeNode(common::KeyedTree::key(node));
    m_selectedId = 0;
    applyState();
}

void FrmFZHSGL::addNode(int id, const QString& text, const QString& parentKey)
{
    const QString key = QStringLiteral("K%1").arg(id);
    if (GridTree->add(key, text, ItemPicture, parentKey))
        m_order << key;
}

// The items in the order the tree got them: the loaded ones (each followed by its subtree), then
// those added since; deleted ones are left out.
void FrmFZHSGL::printClicked()
{
    QVector<common::MasterListLine> lines;
    for (const QString& key : std::as_const(m_order))
        if (const QTreeWidgetItem* node = GridTree->node(key))
            lines.push_back({{key.mid(1), QString(), node->text(0)}});
    common::printMasterList(gYearText + TableName + QStringLiteral(" 明细表"), lines, common::ListOutput::Preview, this);
}

} // namespace qm::accounts
