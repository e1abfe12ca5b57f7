/*
 * Lists accounts with their opening balances and lets plain detail accounts be typed in place. A
 * click on a tree node becomes a SurplusSelection, whose accounts fill the grid; m_rows runs
 * beside the grid, with grid row n described by its entry n - 1, so both must grow and empty
 * together. Keys change only the cell's text and set EditFlag; CateList_LeaveCell stores it when
 * the cell or the grid is left, for m_gridMonth, the month the rows were listed for. Project,
 * partner and dimension accounts open their own modal windows instead.
 */
#include "accounts/opening/FrmSurplus.h"

#include "accounts/chart/ChartStore.h"
#include "common/widgets/TreePictures.h"
#include "common/widgets/KeyedTree.h"
#include "accounts/opening/BalanceGrid.h"
#include "accounts/opening/ClearQuestion.h"
#include "accounts/opening/FrmEqualSum.h"
#include "accounts/opening/FrmSurplusFZHS.h"
#include "accounts/opening/FrmSurplusItem.h"
#include "accounts/opening/FrmSurplusWldw.h"
#include "accounts/opening/OpeningBalanceOutput.h"
#include "accounts/opening/OpeningBalanceProcedures.h"
#include "accounts/opening/OpeningRollUp.h"
#include "core/CodeHelpers.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea> // WindowRegistry.h hands out a QPointer<QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {

// The tree's pictures, numbered as they are set.
enum Picture { SummaryPicture = 3, DetailPicture, ClassPicture, RootPicture };

// Order and count must match BalanceGrid's usual layout: direction in column 2, unit in 3, year
// opening in 4. Build month 1 uses the first five entries only.
constexpr BalanceGrid::Heading kHeadings[8] = {{u"科目代码", 1800}, {u"科目名称", 3800}, {u"方向", 300},
                                               {u"币种/计量", 600}, {u"年初余额", 1500}, {u"借方累计", 1500},
                                               {u"贷方累计", 1500}, {u"期初余额", 1500}};

} // namespace

FrmSurplus::FrmSurplus()
{
    setObjectName(QStringLiteral("FrmSurplus"));
    setWindowTitle(QStringLiteral("年初建账科目余额表"));

    CateTree = new common::KeyedTree(this);
    CateTree->setObjectName(QStringLiteral("CateTree"));
    // Pictures are counted from 1: the two marks take 1 and 2, so the summary picture is 3, where
    // the Picture values begin. A change of order here needs the same change there.
    CateTree->setPictures({QIcon(common::TreePictures::trueMark()), QIcon(common::TreePictures::falseMark()),
                           common::TreePictures::summaryAccount(), common::TreePictures::detailAccount(),
                           common::TreePictures::accountClass(), common::TreePictures::root()});
    connect(CateTree, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { CateTree_NodeClick(node); }));

    CateList = new ui::FlexGrid(this);
    CateList->setObjectName(QStringLiteral("CateList"));
    connect(CateList, &ui::FlexGrid::keyPress, this, ui::guarded(this, [this](int& key) { CateList_KeyPress(key); }));
    connect(CateList, &ui::FlexGrid::leaveCell, this, ui::guarded(this, [this] { CateList_LeaveCell(); }));
    connect(CateList, &ui::FlexGrid::rowColChange, this, ui::guarded(this, &FrmSurplus::CateList_RowColChange));
    BalanceGrid::onFocusOut(*CateList, [this] { CateList_LeaveCell(); });
    connect(CateList, &ui::FlexGrid::dblClick, this, ui::guarded(this, [this] { CateList_DblClick(); }));

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(buildOptions());
    rightLayout->addWidget(buildLegend());
    rightLayout->addWidget(CateList, 1);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("Divider"));
    split->addWidget(CateTree);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    split->setSizes({ui::twips(3000), ui::twips(9000)});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildToolBar());
    layout->addWidget(split, 1);
    resize(ui::twips(12500), ui::twips(7500));
}

FrmSurplus::~FrmSurplus() = default;

QWidget* FrmSurplus::buildToolBar()
{
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"edit", u"编辑", u"编辑期初余额"},
                                    ui::separator,
                                    {"clear", u"清零", u"全部科目余额清零"},
                                    {"trial", u"试算", u"汇总并试算平衡"},
                                    ui::separator,
                                    {"dir", u"方向", u"更改一级科目的余额方向"},
                                    {"print", u"打印", u"打印或导出余额表"},
                                    ui::separator,
                                    {"close", u"关闭", u"关闭当前窗口"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    // Its checked state is the window's editing mode, read by inEditMode and passed on to the
    // detail windows.
    button(QStringLiteral("edit"))->setCheckable(true);
    OpeningBalanceOutput::addPrintMenu(*button(QStringLiteral("print")), this,
                                       [this](const QString& key) { ToolBar_ButtonMenuClick(key); });
    Text1 = new QLabel(QStringLiteral("建账月份:"), ToolBar);
    Text1->setObjectName(QStringLiteral("Text1"));
    JzCombo = new QComboBox(ToolBar);
    JzCombo->setObjectName(QStringLiteral("JzCombo"));
    JzCombo->setMinimumWidth(ui::twips(2669) / 2);
    // Each item carries its month number as data, which is what buildMonth reads: the first
    // caption stands for 1, "02" for 2, up to "12" for 12.
    JzCombo->addItem(QStringLiteral("年初"), 1);
    for (int m = 2; m <= 12; ++m)
        JzCombo->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')), m);
    // Adding the first item to an empty combo box selects it, which would pass for a chosen month
    // 1; -1 keeps buildMonth empty until one is picked.
    JzCombo->setCurrentIndex(-1);
    // activated comes only from the user's choice, not from setCurrentIndex, so Form_Load has to
    // call JzCombo_Click itself.
    connect(JzCombo, &QComboBox::activated, this, ui::guarded(this, [this] { JzCombo_Click(); }));
    QAction* print = button(QStringLiteral("print"));
    ToolBar->insertWidget(print, Text1);
    ToolBar->insertWidget(print, JzCombo);
    ToolBar->insertSeparator(print);
    return ToolBar;
}

QWidget* FrmSurplus::buildOptions()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(4, 2, 4, 2);
    Label1 = new QLabel(QStringLiteral("科目显示范围:"), box);
    Label1->setObjectName(QStringLiteral("Label1"));
    OptCateFW[0] = new QRadioButton(QStringLiteral("显示次级全部科目"), box);
    OptCateFW[1] = new QRadioButton(QStringLiteral("只显示次级科目"), box);
    for (int i = 0; i < 2; ++i)
        OptCateFW[static_cast<size_t>(i)]->setObjectName(QStringLiteral("OptCateFW(%1)").arg(i));
    OptCateFW[0]->setChecked(true);
    ChkZero = new QCheckBox(QStringLiteral("不显示零值科目"), box);
    ChkZero->setObjectName(QStringLiteral("ChkZero"));
    CateFwCMD = new QPushButton(QStringLiteral("应用刷新"), box);
    CateFwCMD->setObjectName(QStringLiteral("CateFwCMD"));
    connect(CateFwCMD, &QPushButton::clicked, this, ui::guarded(this, [this] { CateFwCMD_Click(); }));
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, OptCateFW[0], OptCateFW[1], ChkZero, CateFwCMD})
        row->addWidget(w);
    row->addStretch(1);
    return box;
}

// Adds a colour box and its caption to the parent's layout, which must therefore be set already.
// The box's palette is also the source of the row colours, through colourOf.
QLabel* FrmSurplus::legendBox(const char* name, const QColor& colour, const char* textName, const char16_t* text, QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(ui::twips(300), ui::twips(200));
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, colour);
    box->setPalette(p);
    box->setFrameShape(QFrame::Box);
    auto* caption = new QLabel(QString::fromUtf16(text), parent);
    caption->setObjectName(QLatin1String(textName));
    parent->layout()->addWidget(box);
    parent->layout()->addWidget(caption);
    return box;
}

QWidget* FrmSurplus::buildLegend()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(4, 2, 4, 2);
    Label2 = new QLabel(QStringLiteral("科目列表 ..."), box);
    Label2->setObjectName(QStringLiteral("Label2"));
    row->addWidget(Label2);
    row->addStretch(1);
    DetailColor = legendBox("DetailColor", QColor(255, 255, 255), "TxtDetail", u"明细科目", box);
    NotDetColor = legendBox("NotDetColor", QColor(255, 255, 192), "TxtNotDet", u"非明细科目", box);
    ItemColor = legendBox("ItemColor", QColor(128, 255, 128), "TxtItem", u"项目核算", box);
    FZColor = legendBox("FZColor", QColor(255, 192, 128), "TxtClerk", u"辅助核算", box);
    WldwColor = legendBox("WldwColor", QColor(128, 255, 255), "txtWldw", u"往来单位核算", box);
    return box;
}

QAction* FrmSurplus::button(const QString& key) const
{
    return ToolBar->button(key);
}

// Takes the colour back from the legend box, so the rows are painted in the legend's own colours.
// A kind outside the cases gets the detail colour.
QColor FrmSurplus::colourOf(SurplusRowKind kind) const
{
    const QLabel* box = DetailColor;
    switch (kind) {
    case SurplusRowKind::Detail: box = DetailColor; break;
    case SurplusRowKind::NotDetail: box = NotDetColor; break;
    case SurplusRowKind::Partner: box = WldwColor; break;
    case SurplusRowKind::Project: box = ItemColor; break;
    case SurplusRowKind::Dimension: box = FZColor; break;
    }
    return box->palette().color(QPalette::Window);
}

// None while no month is chosen, and each caller stops there instead of assuming month 1.
std::optional<int> FrmSurplus::buildMonth() const
{
    if (JzCombo->currentIndex() < 0)
        return std::nullopt;
    return JzCombo->currentData().toInt();
}

void FrmSurplus::Form_Load()
{
    core::DisableCloseButton(this);
    m_store = std::make_unique<OpeningBalanceStore>(core::SharedConnection());
    const BookOpening opening = m_store->bookOpening();
    if (opening.buildMonth) {
        JzCombo->setCurrentIndex(JzCombo->findData(*opening.buildMonth));
        JzCombo_Click();
    }
    // Opened books lock the month, and so does a stored balance: the later check can only take the
    // permission away, never give it back.
    JzCombo->setEnabled(!opening.booksOpened);
    // A disabled edit button is what marks opened books from here on: inEditMode refuses keys, and
    // the detail windows open read-only.
    if (opening.booksOpened)
        for (const char* key : {"edit", "clear", "trial", "dir"})
            button(QLatin1String(key))->setEnabled(false);
    if (m_store->hasAnyBalance())
        JzCombo->setEnabled(false);
    LoadCateTree();
    SetupCateList();
}

// Node keys are "K" and the class id or the account code, such as "K1001" for account 1001;
// selectionOf cuts the first character off to get them back, so both must change together.
void FrmSurplus::LoadCateTree()
{
    ChartStore chart(core::SharedConnection());
    CateTree->removeAll();
    CateTree->add(common::KeyedTree::kRootKey, gYearText + QStringLiteral("会计科目"), RootPicture);
    for (const AccountClass& c : chart.classes()) {
        const QString classKey = QStringLiteral("K%1").arg(c.id);
        CateTree->add(classKey, c.name, ClassPicture, common::KeyedTree::kRootKey);
        for (const ChartAccount& a : chart.firstLevelAccounts(c.id)) {
            CateTree->add(u'K' + a.code, a.code + u' ' + a.name, a.detail ? DetailPicture : SummaryPicture, classKey);
            AddSubAccountNodes(a.code);
        }
    }
    CateTree->node(common::KeyedTree::kRootKey)->setExpanded(true);
}

// Sort keys put every parent before its children; partner sub-accounts are left out.
void FrmSurplus::AddSubAccountNodes(const QString& code)
{
    for (const ChartAccount& a : ChartStore(core::SharedConnection()).lowerAccounts(code))
        CateTree->add(u'K' + a.code, a.code + u' ' + a.name, a.detail ? DetailPicture : SummaryPicture,
                      core::ParentNodeKey(a.code));
}

// Empties the list and lays it out for the chosen month; without a month the grid stays as it is.
// Rows are added afterwards by CateTree_NodeClick.
void FrmSurplus::SetupCateList()
{
    const std::optional<int> month = buildMonth();
    if (!month)
        return;
    // A value still being typed is stored, in the month its row was listed for, before the row
    // goes.
    CateList_LeaveCell();
    EditFlag = false;
    // The grid's rows go in setup below, so their descriptions go too; a leftover entry would let
    // the row checks accept a row that is not there.
    m_rows.clear();
    // Set only after the pending value has been stored, which needs the old month.
    m_gridMonth = *month;
    BalanceGrid(*CateList).setup(*month, kHeadings);
    CateList->setFixedCols(1);
    CateList->setFixedAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    CateList->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
}

// Says which accounts a node stands for. The order of the tests matters: the root has no account
// code, and a class without accounts is also childless, so both are told apart before the child
// count is looked at.
std::optional<SurplusSelection> FrmSurplus::selectionOf(QTreeWidgetItem* node) const
{
    if (!node)
        return std::nullopt;
    SurplusSelection s;
    s.nextLevelOnly = OptCateFW[1]->isChecked();
    const QString key = common::KeyedTree::key(node);
    if (key == common::KeyedTree::kRootKey)
        return s;
    if (common::KeyedTree::key(node->parent()) == common::KeyedTree::kRootKey) {
        s.kind = SurplusSelection::Class;
        s.classId = key.mid(1).toInt();
        return s;
    }
    s.code = key.mid(1);
    // An account whose only sub-accounts are partners has no child nodes, so it counts as standing
    // alone.
    if (node->childCount() == 0) {
        s.kind = SurplusSelection::AccountAlone;
        return s;
    }
    s.kind = SurplusSelection::BelowAccount;
    s.depth = core::PathLevelCount(core::PathAfterSecondLevel(common::KeyedTree::fullPath(node)));
    return s;
}

void FrmSurplus::CateTree_NodeClick(QTreeWidgetItem* node)
{
    const std::optional<int> month = buildMonth();
    const std::optional<SurplusSelection> selection = selectionOf(node);
    if (!month || !selection)
        return;
    CateList->setRedraw(false);
    SetupCateList();
    for (const SurplusAccount& account : m_store->accounts(*selection))
        addAccountRows(account, *month);
    CateList->setRedraw(true);
    if (CateList->rows() > 1) {
        // The last column takes typing for either month: the year opening for build month 1, else
        // the month's balance; so editing can start on the last row.
        CateList->setRow(CateList->rows() - 1);
        CateList->setCol(CateList->cols() - 1);
    }
}

// One stored balance serves both rows: money first, then quantity for accounts that have it. When
// the money row is left out, the quantity row is too.
void FrmSurplus::addAccountRows(const SurplusAccount& account, int month)
{
    const std::optional<BalanceValues> own = m_store->ownBalance(account.code, month, ChkZero->isChecked());
    if (!addRow(account, false, own, month))
        return;
    if (account.quantity)
        addRow(account, true, own, month);
}

// False when the row is left out, as a row without a non-zero balance is when zeros are hidden.
bool FrmSurplus::addRow(const SurplusAccount& account, bool quantity, const std::optional<BalanceValues>& own, int month)
{
    if (!own && ChkZero->isChecked())
        return false;
    const int row = CateList->rows();
    CateList->setRows(row + 1);
    // Added in step with the grid row, and before paintRow, which looks the kind up through it.
    m_rows.push_back({account.code, account.name, account.kind, quantity});
    // The quantity row leaves code and name blank on screen; its entry in m_rows still has both,
    // which storing relies on.
    if (!quantity) {
        CateList->setTextMatrix(row, 0, account.code);
        CateList->setTextMatrix(row, 1, account.name);
    }
    CateList->setTextMatrix(row, 2, account.surDir);
    CateList->setTextMatrix(row, 3, quantity ? account.unit : kMoneyUnit);
    BalanceGrid(*CateList).fill(row, month, quantity, own);
    paintRow(row);
    return true;
}

void FrmSurplus::paintRow(int row)
{
    const QColor colour = colourOf(gridRow(row).kind);
    for (int c = 0; c < CateList->cols(); ++c)
        CateList->setCellBackColor(row, c, colour);
}

void FrmSurplus::CateFwCMD_Click()
{
    if (QTreeWidgetItem* node = CateTree->selectedNode())
        CateTree_NodeClick(node);
}

// Saves the month and empties the list; the rows for the new month come with the next tree click
// or refresh.
void FrmSurplus::JzCombo_Click()
{
    const std::optional<int> month = buildMonth();
    if (!month)
        return;
    m_store->setBuildMonth(*month);
    SetupCateList();
}

// A new cell has no typing yet, so its first key replaces the text. Storing does not reset the
// flag: when the focus returns to the same cell, further keys are still appended.
void FrmSurplus::CateList_RowColChange()
{
    EditFlag = false;
}

// Opened books disable the button, so its checked state alone is not enough.
bool FrmSurplus::inEditMode() const
{
    return button(QStringLiteral("edit"))->isEnabled() && button(QStringLiteral("edit"))->isChecked();
}

// Only plain detail accounts take keys, in the typed columns of the month.
bool FrmSurplus::editable() const
{
    const int row = CateList->row();
    if (m_gridMonth == 0 || !inEditMode() || row < 1 || row > m_rows.size())
        return false;
    return BalanceGrid(*CateList).typedColumn(m_gridMonth) && gridRow(row).kind == SurplusRowKind::Detail;
}

void FrmSurplus::CateList_KeyPress(int& keyAscii)
{
    if (!editable())
        return;
    BalanceGrid(*CateList).typeKey(keyAscii, m_gridMonth, EditFlag);
}

// Does nothing unless a key was accepted in the cell, so it can be called on a focus loss, a cell
// change or a new listing alike.
void FrmSurplus::CateList_LeaveCell()
{
    const int row = CateList->row();
    if (!EditFlag || m_gridMonth == 0 || row < 1 || row > m_rows.size())
        return;
    // From the first amount on the month is fixed, since amounts are stored for the month they
    // were entered in; a successful clearAll frees it again.
    JzCombo->setEnabled(false);
    BalanceGrid grid(*CateList);
    const GridRow& r = gridRow(row);
    std::optional<BalanceCell> cell = grid.takeCell(m_gridMonth, r.quantity);
    // The refused cell was emptied by takeCell, so the row is filled again from the store and
    // nothing is written.
    if (!cell) {
        grid.fill(row, m_gridMonth, r.quantity, m_store->ownBalance(r.code, m_gridMonth));
        return;
    }
    cell->code = r.code;
    // The name goes along with the code, so the store can tell whether the code still means the
    // account the row was listed for.
    if (!m_store->storeShownCell(r.name, *cell)) {
        // Codes come back once an account is deleted: the row shows another account now.
        grid.fill(row, m_gridMonth, r.quantity, m_store->ownBalance(r.code, m_gridMonth));
        ui::message(db::StaleRecord::defaultMessage(), ui::Icon::Exclamation);
        return;
    }
    // With build month 1 the year opening is the typed figure itself; otherwise it depends on the
    // debits, credits and balance, so it is worked out again.
    if (m_gridMonth != 1)
        grid.deriveYearOpening(row, r.quantity);
}

void FrmSurplus::ToolBar_ButtonClick(const QString& key)
{
    if (key == u"edit")
        editingSwitch();
    else if (key == u"clear")
        clearAll();
    else if (key == u"trial")
        rollUp();
    else if (key == u"dir")
        changeDirection();
    else if (key == u"close")
        ui::unload(*this);
}

void FrmSurplus::ToolBar_ButtonMenuClick(const QString& key)
{
    const std::optional<int> month = buildMonth();
    if (key != QLatin1String("Printer") && key != QLatin1String("Excel"))
        return;
    if (CateList->rows() <= 2 || !month) {
        ui::message(QStringLiteral("您未选择要打印的科目明细!"), ui::Icon::Exclamation);
        return;
    }
    if (key == QLatin1String("Printer"))
        OpeningBalanceOutput::printAccounts(*CateList, *month, JzCombo->currentText(), this);
    else
        OpeningBalanceOutput::exportAccounts(*CateList, *month, JzCombo->currentText(), this);
}

void FrmSurplus::editingSwitch()
{
    QAction* edit = button(QStringLiteral("edit"));
    if (!buildMonth()) {
        ui::message(QStringLiteral("请确定建账月份!"), ui::Icon::Exclamation);
        edit->setChecked(false);
        return;
    }
    const bool editing = edit->isChecked();
    edit->setText(editing ? QStringLiteral("浏览") : QStringLiteral("编辑"));
    // Locked while editing, so the tool bar cannot clear, roll up, print or close the window with
    // a value half typed.
    for (const char* key : {"clear", "trial", "print", "close"})
        button(QLatin1String(key))->setEnabled(!editing);
    if (editing)
        return;
    // Moving off the cell stores what was being typed.
    CateList->setCol(0);
    CateList_LeaveCell();
}

void FrmSurplus::clearAll()
{
    // The wrapper returns done whenever the store's call comes back, so here a clear ends as
    // Cleared or Failed, not as Refused.
    const ClearOutcome outcome = clearAfterQuestion(QStringLiteral("您真的要全部科目余额清零吗？请慎重!"), [this] {
        m_store->clearAll();
        return common::StoreResult::done();
    });
    if (outcome == ClearOutcome::Declined)
        return;
    // Once all balances are gone the month may be changed; after a failure they may still be
    // there, so it stays locked.
    JzCombo->setEnabled(outcome == ClearOutcome::Cleared);
    reload();
}

void FrmSurplus::rollUp()
{
    const std::optional<int> month = buildMonth();
    if (!month)
        return;
    // Has to come before the trial window, which works its results out once as it loads.
    OpeningRollUp(core::SharedConnection()).run(*month);
    auto& trial = ui::form<FrmEqualSum>();
    ui::showModal(trial);
    // Unloaded so that the next trial loads, and so computes, again.
    ui::unload(trial);
    update();
    reload();
}

void FrmSurplus::changeDirection()
{
    const int row = CateList->row();
    if (row < 1 || row > m_rows.size())
        return;
    const QString code = CateList->textMatrix(row, 0);
    // A four-digit code is a first-level account. The blank code of a quantity row fails this test
    // as well, so the direction is changed from the money row.
    if (code.size() != 4 || gridRow(row).kind != SurplusRowKind::Detail)
        return;
    const QString direction = CateList->textMatrix(row, 2) == QStringLiteral("借") ? QStringLiteral("贷") : QStringLiteral("借");
    const QString arrow =
        direction == QStringLiteral("贷") ? QStringLiteral("  贷  <--- 借   吗？ ") : QStringLiteral("  借  <--- 贷   吗？ ");
    const QString question =
        QStringLiteral("您真的要把 [") + CateList->textMatrix(row, 1) + QStringLiteral("] 及所有的子科目 由 ") + arrow;
    if (ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    try {
        if (const common::StoreResult changed = m_store->changeDirection(code, gridRow(row).name, direction); !changed) {
            ui::message(changed.message, changed.icon);
            return;
        }
        CateList->setTextMatrix(row, 2, direction);
    } catch (const db::DbError&) {
        ui::message(QStringLiteral("更改失败！请重试"), ui::Icon::Exclamation);
    }
}

// The balances of project and partner accounts are entered in their own windows, opened for the
// account of the row, the build month and this window's mode.
void FrmSurplus::CateList_DblClick()
{
    const int row = CateList->row();
    const std::optional<int> month = buildMonth();
    if (row < 1 || row > m_rows.size() || !month)
        return;
    const GridRow& r = gridRow(row);
    if (r.kind == SurplusRowKind::Partner && SurplusDetailStore::hasParentBelow(core::SharedConnection(), r.code))
        return;
    if (r.kind == SurplusRowKind::Project)
        openDetail(ui::form<FrmSurplusItem>(), r, *month);
    else if (r.kind == SurplusRowKind::Partner)
        openDetail(ui::form<FrmSurplusWldw>(), r, *month);
    else if (r.kind == SurplusRowKind::Dimension)
        openCombinations(r, *month);
    // Once the books are opened the month stays locked, whatever the table holds.
    JzCombo->setEnabled(button(QStringLiteral("edit"))->isEnabled() && !m_store->hasAnyBalance());
}

// The window closes itself through its own button; one closed otherwise is unloaded here.
void FrmSurplus::showAndUnload(QWidget& window)
{
    // A window may be destroyed while it is shown; the QPointer then turns null and the unload is
    // skipped.
    const QPointer<QWidget> shown(&window);
    ui::showModal(window);
    if (shown && ui::WindowRegistry::instance().isLoaded(*shown))
        ui::unload(*shown);
}

void FrmSurplus::openDetail(FrmSurplusDetail& window, const GridRow& row, int month)
{
    window.JzMonth = month;
    window.setAccount(row.code, row.name);
    const QAction* edit = button(QStringLiteral("edit"));
    // Disabled wins over checked: opened books give ReadOnly, otherwise the button's state gives
    // Edit or Browse.
    window.setMode(!edit->isEnabled()  ? FrmSurplusDetail::Mode::ReadOnly
                   : edit->isChecked() ? FrmSurplusDetail::Mode::Edit
                                       : FrmSurplusDetail::Mode::Browse);
    showAndUnload(window);
}

void FrmSurplus::openCombinations(const GridRow& row, int month)
{
    FrmSurplusFZHS& combinations = ui::form<FrmSurplusFZHS>();
    combinations.JzMonth = month;
    combinations.LblCateCode->setText(row.code);
    combinations.LblCateName->setText(row.name);
    // Loaded after the month and account are set and before the mode is chosen, as the row count
    // tested below comes from it.
    combinations.LoadGrid();
    const QAction* edit = button(QStringLiteral("edit"));
    // With edit enabled but not pressed, or with no combination listed, setMode is not called and
    // the window keeps the mode it has.
    if (!edit->isEnabled())
        combinations.setMode(FrmSurplusFZHS::Mode::ReadOnly);
    else if (edit->isChecked() && combinations.DetailGrid->rows() > 1)
        combinations.setMode(FrmSurplusFZHS::Mode::Edit);
    showAndUnload(combinations);
}

// Lists the selected node again from the store; without a selection the grid is left as it is.
void FrmSurplus::reload()
{
    if (QTreeWidgetItem* node = CateTree->selectedNode())
        CateTree_NodeClick(node);
}

} // namespace qm::accounts
