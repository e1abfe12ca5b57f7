#include "accounts/opening/FrmSurplusDetail.h"

#include "accounts/common/AccountPictures.h"
#include "accounts/common/HandlerGuard.h"
#include "accounts/common/KeyedToolBar.h"
#include "accounts/common/KeyedTree.h"
#include "accounts/common/PositionedToolBar.h"
#include "accounts/opening/ClearQuestion.h"
#include "accounts/opening/OpeningBalanceOutput.h"
#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/ui/CloseCommand.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>   // WindowRegistry.h hands out a QPointer<QMdiArea>
#include <QToolBar>

namespace qm::accounts {

namespace {

const QString kRootKey = QStringLiteral("K0");
const QString kRmb = QStringLiteral("RMB");

constexpr ToolPositions kPositions = {{"edit", 1}, {"clear", 3}, {"print", 5}, {"close", 7}};

} // namespace

FrmSurplusDetail::FrmSurplusDetail(const SurplusDetailKind& kind) : m_kind(kind)
{
    setWindowTitle(QString::fromUtf16(kind.caption));
    ToolBar = keyedToolBar(this, QStringLiteral("ToolBar"),
                           {{"edit", u"编辑", nullptr, true},
                            {"clear", u"清零", nullptr, true},
                            {"print", u"打印", nullptr, true},
                            {"close", u"关闭"}},
                           [this](const QString& key) { ToolBar_ButtonClick(positionOf(kPositions, key)); });
    button(1)->setCheckable(true);
    OpeningBalanceOutput::addPrintMenu(*button(5), this, [this](const QString& key) { ToolBar_ButtonMenuClick(key); });

    LblCateCode = new QLabel(this);
    LblCateCode->setObjectName(QStringLiteral("LblCateCode"));
    LblCateName = new QLabel(this);
    LblCateName->setObjectName(QStringLiteral("LblCateName"));
    LblTree = new QLabel(QString::fromUtf16(kind.treeLabel), this);
    LblTree->setObjectName(QStringLiteral("LblTree"));
    LblGrid = new QLabel(QString::fromUtf16(kind.gridLabel), this);
    LblGrid->setObjectName(QStringLiteral("LblGrid"));

    NodeTree = new KeyedTree(this);
    NodeTree->setObjectName(QStringLiteral("NodeTree"));
    NodeTree->setPictures({AccountPictures::detailAccount(), AccountPictures::group(), AccountPictures::root()});
    connect(NodeTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { runHandler([&] { NodeTree_NodeClick(node); }); });

    DetailGrid = new ui::FlexGrid(this);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    connect(DetailGrid, &ui::FlexGrid::keyPress, this, [this](int& key) { runHandler([&] { DetailGrid_KeyPress(key); }); });
    connect(DetailGrid, &ui::FlexGrid::leaveCell, this, [this] { runHandler([&] { DetailGrid_LeaveCell(); }); });
    connect(DetailGrid, &ui::FlexGrid::rowColChange, this, [this] { InputFalg = false; });
    connect(DetailGrid, &ui::FlexGrid::selChange, this, [this] { InputFalg = false; });
    BalanceGrid::onFocusOut(*DetailGrid, [this] { DetailGrid_LeaveCell(); });

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(ToolBar, 0, 0, 1, 2);
    auto* account = new QHBoxLayout;
    account->addWidget(LblCateCode);
    account->addWidget(LblCateName, 1);
    layout->addLayout(account, 1, 0, 1, 2);
    layout->addWidget(LblTree, 2, 0);
    layout->addWidget(LblGrid, 2, 1);
    layout->addWidget(NodeTree, 3, 0);
    layout->addWidget(DetailGrid, 3, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
    NodeTree->setMinimumWidth(ui::twips(2500));
    resize(ui::twips(11500), ui::twips(6500));
}

FrmSurplusDetail::~FrmSurplusDetail() = default;

QAction* FrmSurplusDetail::button(int index) const
{
    return buttonAt(*ToolBar, kPositions, index);
}

void FrmSurplusDetail::Form_Load()
{
    ui::removeCloseCommand(*this);
    InputFalg = false;
}

void FrmSurplusDetail::setAccount(const QString& code, const QString& name)
{
    LblCateCode->setText(code);
    m_store = std::make_unique<SurplusDetailStore>(core::SharedConnection(), m_kind.store, code);
    LblCateCode_Change();
    LblCateName->setText(name);
}

void FrmSurplusDetail::setMode(Mode mode)
{
    if (mode == Mode::Edit) {
        button(1)->setChecked(true);
        button(1)->setText(QStringLiteral("浏览"));
        for (int index : {3, 5, 7})
            button(index)->setEnabled(false);
    } else if (mode == Mode::ReadOnly) {
        button(1)->setEnabled(false);
        button(3)->setEnabled(false);
        button(5)->setEnabled(true);
        button(7)->setEnabled(true);
    }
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
    NodeTree->add(kRootKey, gYearText + QString::fromUtf16(m_kind.rootSuffix), 3);
    for (const DetailItem& item : m_store->treeItems())
        NodeTree->add(u'K' + item.key, item.name, m_kind.nodePicture, kRootKey);
    NodeTree->node(kRootKey)->setExpanded(true);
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
        node->parent() ? std::optional<QString>(KeyedTree::key(node).mid(1)) : std::nullopt;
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
    m_rows.push_back({item.key, quantity});
    if (!quantity) {
        DetailGrid->setTextMatrix(row, 0, item.key);
        DetailGrid->setTextMatrix(row, 1, item.name);
    }
    DetailGrid->setTextMatrix(row, BalanceGrid::kDirection, item.surDir);
    DetailGrid->setTextMatrix(row, BalanceGrid::kUnit, quantity ? item.unit : kRmb);
    BalanceGrid(*DetailGrid).fill(row, JzMonth, quantity, m_store->stored(item.key, JzMonth));
}

bool FrmSurplusDetail::inEditMode() const
{
    return button(1)->isEnabled() && button(1)->isChecked();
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
    BalanceCell cell = grid.takeCell(JzMonth, r.quantity);
    m_store->setRowKey(cell, r.key);
    OpeningBalanceStore(core::SharedConnection()).storeCell(cell);
    if (JzMonth != 1)
        grid.deriveYearOpening(row);
}

void FrmSurplusDetail::ToolBar_ButtonClick(int index)
{
    switch (index) {
    case 1: editingSwitch(); break;
    case 3: clearBalances(); break;
    case 5:
        if (DetailGrid->rows() > 2)
            PrintSubBalances();
        break;
    case 7: ui::unload(*this); break;
    default: break;
    }
}

void FrmSurplusDetail::ToolBar_ButtonMenuClick(const QString& key)
{
    if (key == QLatin1String("Printer"))
        PrintSubBalances();
    else if (key == QLatin1String("Excel"))
        OpeningBalanceOutput::exportDetails(*DetailGrid, LblCateCode->text(), LblCateName->text(), this);
}

void FrmSurplusDetail::PrintSubBalances()
{
    OpeningBalanceOutput::printDetails(OpeningBalancePrintSource::kAccountSheet,
                                       OpeningBalancePrintSource::detailRows(*DetailGrid, JzMonth), JzMonth, this);
}

void FrmSurplusDetail::editingSwitch()
{
    QAction* edit = button(1);
    if (edit->isChecked() && (DetailGrid->rows() <= 1 || DetailGrid->row() < 1)) {
        ui::message(QStringLiteral("未选择数据！"), ui::Icon::Exclamation);
        edit->setChecked(false);
        return;
    }
    const bool editing = edit->isChecked();
    edit->setText(editing ? QStringLiteral("浏览") : QStringLiteral("编辑"));
    for (int index : {3, 5, 7})
        button(index)->setEnabled(!editing);
    if (editing)
        return;
    // Moving off the cell stores what was being typed.
    DetailGrid->setCol(0);
    DetailGrid_LeaveCell();
}

void FrmSurplusDetail::clearBalances()
{
    if (clearAfterQuestion(QStringLiteral("您真的要清零吗？"), [this] { m_store->clear(JzMonth); }) == ClearOutcome::Declined)
        return;
    if (QTreeWidgetItem* node = NodeTree->selectedNode())
        NodeTree_NodeClick(node);
}

} // namespace qm::accounts
