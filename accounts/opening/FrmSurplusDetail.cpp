#include "accounts/opening/FrmSurplusDetail.h"

#include "common/widgets/TreePictures.h"
#include "common/widgets/KeyedTree.h"
#include "accounts/opening/ClearQuestion.h"
#include "accounts/opening/OpeningBalanceOutput.h"
#include "accounts/opening/OpeningBalanceProcedures.h"
#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace qm::accounts {

namespace {

} // namespace

FrmSurplusDetail::FrmSurplusDetail(const SurplusDetailKind& kind) : m_kind(kind)
{
    setWindowTitle(QString::fromUtf16(kind.caption));
    buildFrame({{"Edit", u"编辑"},
                ui::separator,
                {"Clear", u"清零"},
                ui::separator,
                {"Print", u"打印"},
                ui::separator,
                {"Close", u"关闭"}});
    connect(DetailGrid, &ui::FlexGrid::selChange, this, [this] { InputFalg = false; });

    LblTree = new QLabel(QString::fromUtf16(kind.treeLabel), this);
    LblTree->setObjectName(QStringLiteral("LblTree"));
    LblGrid = new QLabel(QString::fromUtf16(kind.gridLabel), this);
    LblGrid->setObjectName(QStringLiteral("LblGrid"));

    NodeTree = new common::KeyedTree(this);
    NodeTree->setObjectName(QStringLiteral("NodeTree"));
    NodeTree->setPictures({common::TreePictures::detailAccount(), common::TreePictures::group(), common::TreePictures::root()});
    connect(NodeTree, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { NodeTree_NodeClick(node); }));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(ToolBar, 0, 0, 1, 2);
    layout->addLayout(accountRow(), 1, 0, 1, 2);
    layout->addWidget(LblTree, 2, 0);
    layout->addWidget(LblGrid, 2, 1);
    layout->addWidget(NodeTree, 3, 0);
    layout->addWidget(DetailGrid, 3, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
    NodeTree->setMinimumWidth(ui::twips(2500));
    resize(ui::twips(11500), ui::twips(6500));
}

FrmSurplusDetail::~FrmSurplusDetail()
{
    stopStoring();
}

void FrmSurplusDetail::setAccount(const QString& code, const QString& name)
{
    LblCateCode->setText(code);
    m_store = std::make_unique<SurplusDetailStore>(core::SharedConnection(), m_kind.store, code);
    LblCateCode_Change();
    LblCateName->setText(name);
}

void FrmSurplusDetail::InitDetailGrid()
{
    m_rows.clear();
    BalanceGrid(*DetailGrid).setup(JzMonth, m_kind.headings);
    DetailGrid->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    if (m_kind.nameLeftAligned)
        DetailGrid->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
}

void FrmSurplusDetail::LblCateCode_Change()
{
    InitDetailGrid();
    NodeTree->removeAll();
    NodeTree->add(common::KeyedTree::kRootKey, gYearText + QString::fromUtf16(m_kind.rootSuffix), 3);
    for (const DetailItem& item : m_store->treeItems())
        NodeTree->add(u'K' + item.key, item.name, m_kind.nodePicture, common::KeyedTree::kRootKey);
    NodeTree->node(common::KeyedTree::kRootKey)->setExpanded(true);
}

void FrmSurplusDetail::NodeTree_NodeClick(QTreeWidgetItem* node)
{
    if (!node || !m_store)
        return;
    // A value still being typed is stored before the grid is refilled.
    DetailGrid_LeaveCell();
    InputFalg = false;
    DetailGrid->setRedraw(false);
    InitDetailGrid();
    const std::optional<QString> key =
        node->parent() ? std::optional<QString>(common::KeyedTree::key(node).mid(1)) : std::nullopt;
    for (const DetailItem& item : m_store->gridItems(key)) {
        addRow(item, false);
        if (item.quantity)
            addRow(item, true);
    }
    DetailGrid->setRedraw(true);
    if (DetailGrid->rows() > 1 && DetailGrid->row() < 1)
        DetailGrid->setRow(1);
    InputFalg = false;
}

void FrmSurplusDetail::addRow(const DetailItem& item, bool quantity)
{
    const int row = DetailGrid->rows();
    DetailGrid->setRows(row + 1);
    m_rows.push_back({item.key, item.name, quantity});
    if (!quantity) {
        DetailGrid->setTextMatrix(row, 0, item.key);
        DetailGrid->setTextMatrix(row, 1, item.name);
    }
    DetailGrid->setTextMatrix(row, BalanceGrid::kDirection, item.surDir);
    DetailGrid->setTextMatrix(row, BalanceGrid::kUnit, quantity ? item.unit : kMoneyUnit);
    BalanceGrid(*DetailGrid).fill(row, JzMonth, quantity, m_store->stored(item.key, JzMonth));
}

void FrmSurplusDetail::DetailGrid_KeyPress(int& keyAscii)
{
    BalanceGrid grid(*DetailGrid);
    if (!inEditMode() || DetailGrid->row() > m_rows.size() || !grid.typedColumn(JzMonth))
        return;
    grid.typeKey(keyAscii, JzMonth, InputFalg);
}

void FrmSurplusDetail::DetailGrid_LeaveCell()
{
    const int row = DetailGrid->row();
    if (!InputFalg || !m_store || row < 1 || row > m_rows.size())
        return;
    BalanceGrid grid(*DetailGrid);
    const Row& r = m_rows.at(row - 1);
    std::optional<BalanceCell> cell = grid.takeCell(JzMonth, r.quantity);
    if (!cell) {
        grid.fill(row, JzMonth, r.quantity, m_store->stored(r.key, JzMonth));
        return;
    }
    if (!m_store->storeCell(LblCateName->text(), r.key, r.name, *cell)) {
        grid.fill(row, JzMonth, r.quantity, m_store->stored(r.key, JzMonth));
        ui::message(db::StaleRecord::defaultMessage(), ui::Icon::Exclamation);
        return;
    }
    if (JzMonth != 1)
        grid.deriveYearOpening(row, r.quantity);
}

void FrmSurplusDetail::PrintSubBalances()
{
    OpeningBalanceOutput::printDetails(OpeningBalancePrintSource::kAccountSheet,
                                       OpeningBalancePrintSource::detailRows(*DetailGrid, JzMonth), JzMonth, this);
}

bool FrmSurplusDetail::mayEdit()
{
    if (DetailGrid->rows() > 1 && DetailGrid->row() >= 1)
        return true;
    ui::message(QStringLiteral("未选择数据！"), ui::Icon::Exclamation);
    return false;
}

void FrmSurplusDetail::clearBalances()
{
    const ClearOutcome outcome =
        clearAfterQuestion(QStringLiteral("您真的要清零吗？"), [this] { return m_store->clear(JzMonth, LblCateName->text()); });
    if (outcome == ClearOutcome::Declined || outcome == ClearOutcome::Refused)
        return;
    if (QTreeWidgetItem* node = NodeTree->selectedNode())
        NodeTree_NodeClick(node);
}

} // namespace qm::accounts
