#include "assets/setup/FrmGDZClb.h"

#include "assets/setup/CategoryStore.h"
#include "common/masters/MasterListPrinter.h"
#include "common/widgets/KeyedTree.h"
#include "common/widgets/TreePictures.h"
#include "core/ColumnLimit.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qm::assets {

namespace {

int categoryOf(const QTreeWidgetItem* node)
{
    return node ? common::KeyedTree::key(node).mid(1).toInt() : 0;
}

QString categoryKey(int id)
{
    return QStringLiteral("K%1").arg(id);
}

} // namespace

FrmGDZClb::FrmGDZClb()
{
    setObjectName(QStringLiteral("FrmGDZClb"));
    setWindowTitle(QStringLiteral("固定资产类别"));
    buildToolBar();
    GridTree = new common::KeyedTree(this);
    GridTree->setObjectName(QStringLiteral("GridTree"));
    GridTree->setHeaderHidden(true);
    GridTree->setPictures({common::TreePictures::group(), common::TreePictures::group(), common::TreePictures::root()});
    connect(GridTree, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { GridTree_NodeClick(node); }));
    connect(GridTree, &common::KeyedTree::keyboardMove, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { GridTree_NodeClick(node); }));

    FGrid = new QGroupBox(QStringLiteral("属性"), this);
    FGrid->setObjectName(QStringLiteral("FGrid"));
    auto* form = new QFormLayout(FGrid);
    for (int i = 0; i < 3; ++i) {
        TxtPro[i] = new QLineEdit(FGrid);
        TxtPro[i]->setObjectName(QStringLiteral("TxtPro%1").arg(i));
    }
    form->addRow(QStringLiteral("编号："), TxtPro[0]);
    form->addRow(QStringLiteral("名称："), TxtPro[1]);
    auto* rate = new QHBoxLayout;
    rate->addWidget(TxtPro[2]);
    rate->addWidget(new QLabel(QStringLiteral("%"), FGrid));
    form->addRow(QStringLiteral("预计净残值率："), rate);
    ZJCombo = new QComboBox(FGrid);
    ZJCombo->setObjectName(QStringLiteral("ZJCombo"));
    form->addRow(QStringLiteral("折旧方法："), ZJCombo);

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

FrmGDZClb::~FrmGDZClb() = default;

void FrmGDZClb::Form_Load()
{
    m_store = std::make_unique<CategoryStore>(*gConn);
    core::limitToColumns(*gConn, QStringLiteral("GDZClbb"), {{TxtPro[1], "NAME"}});
    TxtPro[2]->setMaxLength(16);
    LoadGrid();
    ZJCombo->clear();
    ZJCombo->addItems(gZJFF);
    ZJCombo->setCurrentIndex(-1);
}

void FrmGDZClb::LoadGrid()
{
    for (QLineEdit* box : TxtPro)
        box->clear();
    GridTree->removeAll();
    GridTree->add(common::KeyedTree::kRootKey, gYearText + QStringLiteral("固定资产类别"), RootPicture);
    m_order.clear();
    for (const AssetCategory& c : m_store->tree())
        addNode(c.id, c.name, CategoryStore::defaultsText(c.method, c.rate), categoryKey(c.parent));
    GridTree->node(common::KeyedTree::kRootKey)->setExpanded(true);
    m_selectedId = 0;
    enterBrowse();
}

QTreeWidgetItem* FrmGDZClb::selectedNode() const
{
    QTreeWidgetItem* node = GridTree->node(categoryKey(m_selectedId));
    return node ? node : GridTree->node(common::KeyedTree::kRootKey);
}

void FrmGDZClb::GridTree_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node || editing())
        return;
    m_selectedId = categoryOf(Node);
    showCategory(Node);
    applyState();
}

// The boxes show the category of the node from its defaults text; the root leaves them as they are.
void FrmGDZClb::showCategory(QTreeWidgetItem* node)
{
    if (categoryOf(node) == 0)
        return;
    TxtPro[0]->setText(QString::number(categoryOf(node)));
    TxtPro[1]->setText(node->text(0));
    const QString defaults = common::KeyedTree::tag(node);
    const qsizetype dash = defaults.indexOf(u'-');
    TxtPro[2]->setText(dash < 0 ? QString() : defaults.mid(dash + 1));
    ZJCombo->setCurrentIndex(ZJCombo->findText(dash < 0 ? defaults : defaults.left(dash), Qt::MatchExactly));
}

void FrmGDZClb::addNode(int id, const QString& text, const QString& defaults, const QString& parentKey)
{
    const QString key = categoryKey(id);
    if (QTreeWidgetItem* node = GridTree->add(key, text, CategoryPicture, parentKey)) {
        common::KeyedTree::setTag(node, defaults);
        m_order << key;
    }
}

void FrmGDZClb::addClicked()
{
    QTreeWidgetItem* parent = selectedNode();
    if (const QString refusal = m_store->refuseChild(categoryOf(parent), parent->text(0)); !refusal.isEmpty()) {
        warn(refusal);
        return;
    }
    TxtPro[0]->setText(QString::number(m_store->nextId()));
    enterEdit(Pending::Add);
    TxtPro[1]->clear();
    TxtPro[1]->setFocus();
}

void FrmGDZClb::editClicked()
{
    QTreeWidgetItem* node = selectedNode();
    if (categoryOf(node) == 0)
        return;
    if (const QString refusal = m_store->refuseEdit(categoryOf(node), node->text(0)); !refusal.isEmpty()) {
        warn(refusal);
        return;
    }
    enterEdit(Pending::Edit);
    TxtPro[1]->setFocus();
}

bool FrmGDZClb::saveClicked(Pending mark)
{
    const QString method = ZJCombo->currentIndex() < 0 ? QString() : ZJCombo->currentText();
    if (const QString refusal = CategoryStore::refuseBoxes(TxtPro[1]->text(), method); !refusal.isEmpty()) {
        warn(refusal);
        return false;
    }
    const int id = TxtPro[0]->text().toInt();
    const QString name = TxtPro[1]->text().trimmed();
    QTreeWidgetItem* node = selectedNode();
    const QString refusal = mark == Pending::Add ? m_store->add(id, categoryOf(node), name, TxtPro[2]->text(), method)
                                                 : m_store->edit(id, name, TxtPro[2]->text(), method);
    if (!refusal.isEmpty()) {
        warn(refusal);
        return true;
    }
    const std::optional<AssetCategory> saved = m_store->read(id);
    const QString defaults = saved ? CategoryStore::defaultsText(saved->method, saved->rate) : QString();
    if (mark == Pending::Add) {
        addNode(id, name, defaults, common::KeyedTree::key(node));
        node->setExpanded(true);
    } else {
        node->setText(0, name);
        common::KeyedTree::setTag(node, defaults);
    }
    return true;
}

void FrmGDZClb::browseEntered()
{
    showCategory(selectedNode());
}

void FrmGDZClb::deleteClicked()
{
    QTreeWidgetItem* node = selectedNode();
    const int id = categoryOf(node);
    if (id == 0)
        return;
    const QString text = node->text(0);
    if (!confirm(QStringLiteral("您真的要删除 [") + text + QStringLiteral("] 吗？")))
        return;
    if (const QString refusal = m_store->remove(id, text); !refusal.isEmpty()) {
        warn(refusal);
        return;
    }
    GridTree->removeNode(common::KeyedTree::key(node));
    m_selectedId = 0;
    applyState();
}

// The categories in the order the tree got them: the loaded ones (each followed by its subtree),
// then those added since; deleted ones are left out.
void FrmGDZClb::printClicked()
{
    QVector<common::MasterListLine> lines;
    for (const QString& key : std::as_const(m_order))
        if (const QTreeWidgetItem* node = GridTree->node(key))
            lines.push_back({{key.mid(1), QString(), node->text(0)}});
    common::printMasterList(gYearText + QStringLiteral(" 固定资产类别 明细表"), lines, common::ListOutput::Preview, this);
}

} // namespace qm::assets
