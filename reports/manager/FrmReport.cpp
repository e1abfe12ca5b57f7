/*
 * Builds the report window and routes toolbar keys, tree clicks and list clicks to the page or
 * command object that does the work. A click on a tree node sets the toolbar, reloads the list for
 * the node's group and refreshes the view page's filter; a click on a list row goes the other way
 * and selects the tree node. Opening a page turns the tree off and leaves its own tab and the view
 * tab enabled until closePage undoes this. The stores are made on first use and shared with the
 * pages through the host interface. Form_Load and ReportRef must run before the window is shown.
 */
#include "reports/manager/FrmReport.h"

#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/error/NumberedError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/books/ReportMoldStore.h"
#include "reports/manager/ConsolidationPage.h"
#include "reports/manager/DefinitionCommands.h"
#include "reports/manager/DefinitionPage.h"
#include "reports/manager/GeneratePage.h"
#include "reports/units/FrmDept.h"
#include "reports/viewer/ReportViewPage.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QProgressBar>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace qm::reports {

namespace {

// The first text of each entry is the key that ToolBar_ButtonMenuClick compares with, so the two
// must be changed together.
constexpr ui::ToolItem kPrintItems[] = {{"full", u"填表"}, {"yvlan", u"打印预览"}};
constexpr ui::ToolItem kTotalItems[] = {{"unit", u"下级单位"}, {"totalprint", u"汇总表生成"}};

// The hidden keys may name buttons or separators; ReportRef looks for both.
struct ModeLayout {
    const char16_t* caption;
    std::initializer_list<const char*> hidden;
};

// What each mode offers: the caption and the toolbar entries it hides.
const ModeLayout& modeLayout(int mode)
{
    static const std::array<ModeLayout, 4> modes{{
        {u"报表模板(分组)", {"Print", "Total", "SepTC", "Look"}},
        {u"报表生成(打印)", {"Add", "Del", "Rename", "Copy", "SepCE", "Edit", "Save", "SepCP", "Total"}},
        {u"报表汇总(下级)", {"Add", "Del", "Rename", "Copy", "SepCE", "Edit", "Save", "SepCP", "Print"}},
        {u"报表查看", {"Add", "Del", "Rename", "Copy", "SepCE", "Edit", "Save", "SepCP", "Print", "Total"}},
    }};
    // A mode outside the table is pulled to its nearest end, so at() cannot throw: -1 gives the
    // first layout and 7 gives the last.
    return modes.at(static_cast<std::size_t>(std::clamp(mode, 0, 3)));
}

// The buttons that SetToolbarState switches, in the order of its table.
constexpr std::array<const char*, 9> kStateButtons{"Add", "Del", "Rename", "Copy", "Edit", "Print", "Total", "Close", "Save"};

// One row of switches: enabled[i] belongs to kStateButtons[i], so a button added or moved there
// needs the same change in each row.
struct ToolbarState {
    const char* name;
    std::array<bool, 9> enabled;
};

// In "Edit" only Save is on, not even Close, so the toolbar offers no way out of an edit but
// through saveDefinition. "Print" leaves only Close. Look is not in the table, so no state touches
// it.
constexpr std::array<ToolbarState, 5> kToolbarStates{{
    {"Root", {true, false, false, false, false, false, false, true, false}},
    {"Branch", {true, true, true, false, false, false, false, true, false}},
    {"Leaf", {false, true, false, true, true, true, true, true, false}},
    {"Edit", {false, false, false, false, false, false, false, false, true}},
    {"Print", {false, false, false, false, false, false, false, true, false}},
}};

// The values are tab positions and must match the order of the addTab calls in the constructor.
enum Tab { ListTab = 0, DefinitionTab = 1, ConsolidationTab = 2, ViewTab = 3 };

} // namespace

// Members are initialised in the order the class declares them, so the grid exists before m_list
// takes it.
FrmReport::FrmReport()
    : CashrunGrid(ui::named(new ui::FlexGrid, QStringLiteral("CashrunGrid"))), m_excel(this), m_list(CashrunGrid)
{
    setObjectName(QStringLiteral("FrmReport"));
    setWindowTitle(QStringLiteral("报表管理"));
    setModal(true);
    resize(900, 600);

    buildToolBar();
    CashrunTree = new ReportTree;
    // Made after the tree, which it takes by reference. The callback passes its own copy of the
    // index to LoadReportTree, so the clamped number does not travel back to the commands.
    m_commands = std::make_unique<DefinitionCommands>(
        *CashrunTree, *this, [this](int index) { LoadReportTree(index); }, this);
    SSTab1 = ui::named(new QTabWidget, QStringLiteral("SSTab1"));
    SSTab1->addTab(buildListPage(), QStringLiteral("报表模板/待汇总报表列表"));
    SSTab1->addTab(buildDefinitionPage(), QStringLiteral("报表生成"));
    SSTab1->addTab(buildConsolidationPage(), QStringLiteral("生成汇总表"));
    SSTab1->addTab(buildViewPage(), QStringLiteral("报表查看"));
    ProgressBar1 = ui::named(new QProgressBar, QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    ProgressBar1->hide();

    auto* split = new QSplitter;
    split->addWidget(CashrunTree);
    split->addWidget(SSTab1);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addWidget(split, 1);
    layout->addWidget(ProgressBar1);

    connect(CashrunTree, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { CashrunTree_NodeClick(node); }));
    // Moving through the tree by keyboard runs the same handler as the mouse, so toolbar and list
    // follow both.
    connect(CashrunTree, &common::KeyedTree::keyboardMove, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { CashrunTree_NodeClick(node); }));
    connect(CashrunGrid, &ui::FlexGrid::click, this, ui::guarded(this, &FrmReport::CashrunGrid_Click));
}

// Defined here because the unique_ptr members need the complete types of DefinitionCommands and
// ReportMoldStore, which the header only declares.
FrmReport::~FrmReport() = default;

// The inherited version would hide the dialog. QDialog also calls reject() from its close event,
// so a close request while the window is visible is ignored too.
void FrmReport::reject()
{
}

// The keys given here are matched as text in runCommand, in the mode layouts and in kStateButtons.
// An entry that has only a key is a separator.
void FrmReport::buildToolBar()
{
    using P = QStyle::StandardPixmap;
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"Add", u"增加", nullptr, P::SP_FileDialogNewFolder},
                                    {"Del", u"删除", nullptr, P::SP_TrashIcon},
                                    {"Rename", u"改名", nullptr, P::SP_FileDialogContentsView},
                                    {"Copy", u"复制", nullptr, P::SP_FileLinkIcon},
                                    {"SepCE"},
                                    {"Edit", u"编辑", nullptr, P::SP_FileDialogDetailedView},
                                    {"Save", u"保存", nullptr, P::SP_DialogSaveButton},
                                    {"SepCP"},
                                    {"Print", u"生成", nullptr, P::SP_FileDialogStart, kPrintItems},
                                    {"Total", u"汇总", nullptr, P::SP_FileDialogListView, kTotalItems},
                                    {"Look", u"查看", nullptr, P::SP_DirOpenIcon},
                                    {"SepTC"},
                                    {"Close", u"关闭", nullptr, P::SP_DialogCloseButton}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    ToolBar->setItemHandler([this](const QString& button, const QString& item) { ToolBar_ButtonMenuClick(button, item); });
}

QWidget* FrmReport::buildListPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(CashrunGrid);
    return page;
}

// Editing and generating share one tab: the definition frame stays on top, and enterPage shows or
// hides the generate page below it.
QWidget* FrmReport::buildDefinitionPage()
{
    definitionPage = new DefinitionPage(*this);
    Frame2 = new GeneratePage(*this);
    Frame2->hide();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(definitionPage);
    layout->addWidget(Frame2);
    layout->addStretch();
    return page;
}

QWidget* FrmReport::buildConsolidationPage()
{
    Frame3 = new ConsolidationPage(*this);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Frame3);
    layout->addStretch();
    return page;
}

QWidget* FrmReport::buildViewPage()
{
    Frame4 = ui::named(new QGroupBox, QStringLiteral("Frame4"));
    // The filter follows the tree's selected node, the root proposing none.
    Picture4 = new ReportViewPage([this]() -> std::optional<QString> {
        const QTreeWidgetItem* node = CashrunTree->selectedNode();
        if (!node || node == CashrunTree->root())
            return std::nullopt;
        return node->text(0);
    });
    // These are the page's own controls, reachable through the window as well, so they can be set
    // only once Picture4 exists.
    DTPickerView = Picture4->DTPickerView;
    ComboDateView = Picture4->ComboDateView;
    ComboArrange = Picture4->ComboArrange;
    ComboView = Picture4->ComboView;
    auto* frame = new QVBoxLayout(Frame4);
    frame->addWidget(Picture4);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Frame4);
    return page;
}

void FrmReport::Form_Load()
{
    core::DisableCloseButton(this);
    {
        // Keeps the picker from signalling while its first date is set; the date texts are filled
        // by the explicit call below instead.
        const QSignalBlocker quiet(DTPickerView);
        DTPickerView->setDate(gWorkDate);
    }
    DateTextView(gWorkDate);
    ComboArrange->setCurrentIndex(0);
    ComboView->setCurrentIndex(3);
}

// Made on the first request, so gConn must be set by then but is not needed to construct the
// window.
ReportDefStore& FrmReport::store()
{
    if (!m_store)
        m_store = std::make_unique<ReportDefStore>(*gConn);
    return *m_store;
}

ReportMoldStore& FrmReport::books()
{
    if (!m_books) {
        m_books = std::make_unique<ReportMoldStore>(*gConn, ReportPaths::site(), lockStamp());
        m_books->setProgress([this](int value, int maximum) {
            // A maximum of 0 or less hides the bar and leaves its value alone; a call with (3, 10)
            // shows it at 3 of 10.
            ProgressBar1->setVisible(maximum > 0);
            if (maximum > 0) {
                ProgressBar1->setMaximum(maximum);
                ProgressBar1->setValue(value);
            }
        });
    }
    return *m_books;
}

void FrmReport::ReportRef(int ReportType)
{
    const ModeLayout& mode = modeLayout(ReportType);
    setWindowTitle(QString::fromUtf16(mode.caption));
    // Entries are only hidden and not shown again, so a second call with another mode would leave
    // the entries of both modes hidden.
    for (const char* key : mode.hidden) {
        const QString k = QString::fromLatin1(key);
        if (QAction* a = ToolBar->button(k) ? ToolBar->button(k) : ToolBar->separatorAction(k))
            a->setVisible(false);
    }
    m_list.clear();
    // A missing macro file is only reported; the window still goes on to load its tree.
    if (!QFileInfo::exists(gXlaPath))
        ui::message(QStringLiteral("EXCEL宏文件<") + gXlaPath + QStringLiteral(">不存在，请进行编辑检查。"), ui::Icon::None,
                    ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    showListPage();
    // Node numbers start at 1, the root. LoadReportTree writes the clamped number back, so it
    // needs a variable here.
    int root = 1;
    LoadReportTree(root);
}

void FrmReport::showListPage()
{
    SSTab1->setTabEnabled(ListTab, true);
    SSTab1->setTabEnabled(DefinitionTab, false);
    SSTab1->setTabEnabled(ConsolidationTab, false);
    SSTab1->setTabEnabled(ViewTab, true);
    SSTab1->setCurrentIndex(ListTab);
}

// An unknown state name changes nothing. Enabling is separate from visibility: a button hidden by
// the mode stays hidden even when its state enables it.
void FrmReport::SetToolbarState(const QString& state)
{
    for (const ToolbarState& s : kToolbarStates) {
        if (state != QLatin1String(s.name))
            continue;
        for (std::size_t i = 0; i < kStateButtons.size(); ++i)
            if (QAction* button = ToolBar->button(QString::fromLatin1(kStateButtons[i])))
                button->setEnabled(s.enabled[i]);
        return;
    }
}

void FrmReport::DateTextView(const QDate& date)
{
    Picture4->DateTextView(date);
}

// Only NumberedError is turned into a message here; other exceptions pass on to the caller.
void FrmReport::ToolBar_ButtonClick(const QString& key)
{
    try {
        runCommand(key);
    } catch (const error::NumberedError& e) {
        ui::message(QStringLiteral("同组中存在相同表名或其他系统问题,请检查核实。") + e.description(), ui::Icon::None,
                    ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    }
}

void FrmReport::runCommand(const QString& key)
{
    if (key == u"Add")
        m_commands->addDefinition();
    else if (key == u"Del")
        m_commands->deleteDefinition();
    else if (key == u"Rename")
        m_commands->renameGroup();
    else if (key == u"Copy")
        m_commands->copyReport();
    else if (key == u"Edit")
        definitionPage->editDefinition();
    else if (key == u"Save")
        definitionPage->saveDefinition();
    else if (key == u"Print")
        Frame2->open();
    else if (key == u"Total")
        Frame3->open();
    else if (key == u"Look") {
        if (SSTab1->currentIndex() != ViewTab)
            SSTab1->setCurrentIndex(ViewTab);
    } else if (key == u"Close") {
        // The office is released first, while the window can still be the parent of a question
        // about unsaved changes. Unloading comes last, and nothing of the window is used after it.
        m_excel.ResetExcel(false);
        ui::unload(*this);
    }
}

void FrmReport::ToolBar_ButtonMenuClick(const QString& buttonKey, const QString& itemKey)
{
    // The item keys differ between the two menus, so the item alone picks the action.
    Q_UNUSED(buttonKey);
    if (itemKey == u"unit") {
        ui::showModal(ui::form<FrmDept>());
        ui::unload<FrmDept>();
        return;
    }
    try {
        if (itemKey == u"yvlan")
            Frame2->open();
        else if (itemKey == u"totalprint")
            Frame3->open();
        else if (itemKey == u"full")
            definitionPage->fillByHand();
    } catch (const error::NumberedError& e) {
        ui::message(QString::number(e.number()) + u':' + e.description() + QStringLiteral("\n\r"), ui::Icon::None,
                    ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    }
}

void FrmReport::LoadReportTree(int& index)
{
    m_list.clear();
    CashrunTree->rebuild([this] { return store().allReports(); }, frmType);
    // With 12 nodes, 15 becomes 12 and 0 becomes 1, and the caller sees the result. std::clamp
    // needs an upper bound of at least 1, so the rebuilt tree must hold its root.
    index = std::clamp(index, 1, CashrunTree->nodeCount());
    QTreeWidgetItem* node = CashrunTree->nodeAt(index);
    CashrunTree->select(node);
    // Selecting a node in code does not emit itemClicked, so the handler is called directly to
    // bring toolbar, list and filter into line.
    ui::runGuarded(this, [&] { CashrunTree_NodeClick(node); });
}

void FrmReport::CashrunTree_NodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    // Without a group the query covers the whole area, which is what the root shows. A group node
    // lists its own reports; a report node lists its parent group's and then has its own row
    // selected.
    ReportListQuery query{frmType, std::nullopt};
    const bool report = CashrunTree->isReportNode(node);
    if (node == CashrunTree->root()) {
        SetToolbarState(QStringLiteral("Root"));
    } else {
        SetToolbarState(QStringLiteral("Branch"));
        if (report)
            SetToolbarState(QStringLiteral("Leaf"));
        query.group = report ? node->parent()->text(0) : node->text(0);
    }
    // Kept in a static member, so the last list query outlives the window's controls.
    strSQL = query;
    InitReportGrid(query);
    if (report)
        m_list.selectReport(*query.group, node->text(0));
    Picture4->RefreshFileFilter();
}

void FrmReport::InitReportGrid(const ReportListQuery& query)
{
    m_list.showReports(store().list(query));
}

void FrmReport::CashrunGrid_Click()
{
    // While a page is open the tree is off: its report stays selected.
    if (!CashrunTree->isEnabled() || CashrunGrid->rows() < 2)
        return;
    const int r = CashrunGrid->row();
    const std::optional<ReportDefRow> report = m_list.reportAt(r);
    // Row 0, the heading, is let through even without a report: it finds no node below, and the
    // report commands go off. A later row without a report or group returns here and leaves the
    // toolbar and selection as they are.
    if (r > 0 && (!report || report->group.trimmed().isEmpty()))
        return; // a parameter row
    QTreeWidgetItem* node = report ? CashrunTree->node(ReportTree::reportKey(report->group, report->name)) : nullptr;
    if (!node) {
        disableReportCommands();
        return;
    }
    // The list is not loaded again, so the clicked row stays where it is; that is why the toolbar
    // state is set here and not by CashrunTree_NodeClick.
    CashrunTree->select(node);
    SetToolbarState(QStringLiteral("Leaf"));
}

void FrmReport::disableReportCommands()
{
    // No report of this row in the tree (the heading row): no report command applies. Look only
    // switches pages, so it stays as it is.
    for (const char* key : {"Copy", "Edit", "Print", "Total"})
        if (QAction* button = ToolBar->button(QString::fromLatin1(key)))
            button->setEnabled(false);
}

std::optional<ReportName> FrmReport::selectedReport() const
{
    return CashrunTree->selectedReport();
}

// Opens a page on the selected report; closePage is the counterpart. The view tab is left as it
// was.
void FrmReport::enterPage(ReportPage page)
{
    const bool edit = page == ReportPage::Edit;
    const int tab = page == ReportPage::Consolidation ? ConsolidationTab : DefinitionTab;
    SetToolbarState(edit ? QStringLiteral("Edit") : QStringLiteral("Print"));
    // The pages work on the selected report, so the selection must not change under them.
    CashrunTree->setEnabled(false);
    if (page != ReportPage::Consolidation) {
        // The definition can be changed only in an edit; for generating, the same frame is shown
        // disabled with the generate page below it.
        definitionPage->Frame1->setEnabled(edit);
        Frame2->setVisible(!edit);
    }
    // The page's tab is enabled and made current before the others are disabled, because
    // QTabWidget moves to another tab by itself when the current one is disabled.
    SSTab1->setTabEnabled(tab, true);
    SSTab1->setCurrentIndex(tab);
    for (const int other : {ListTab, DefinitionTab, ConsolidationTab})
        if (other != tab)
            SSTab1->setTabEnabled(other, false);
}

// Turns the tree and the list tab on again before disabling the page tabs, for the same reason as
// in enterPage. The refresh comes last: it sets the toolbar state from the selected node and reads
// the list again, so saved changes appear.
void FrmReport::closePage()
{
    Frame2->hide();
    definitionPage->Frame1->setEnabled(true);
    SetToolbarState(QStringLiteral("Leaf"));
    CashrunTree->setEnabled(true);
    SSTab1->setTabEnabled(ListTab, true);
    SSTab1->setCurrentIndex(ListTab);
    SSTab1->setTabEnabled(DefinitionTab, false);
    SSTab1->setTabEnabled(ConsolidationTab, false);
    refreshList();
}

void FrmReport::showList()
{
    SSTab1->setTabEnabled(ListTab, true);
    SSTab1->setCurrentIndex(ListTab);
}

void FrmReport::refreshList()
{
    if (QTreeWidgetItem* node = CashrunTree->selectedNode())
        CashrunTree_NodeClick(node);
}

void FrmReport::reloadTree()
{
    // The position is taken before the rebuild, since the nodes are made anew. If the ninth of
    // nine nodes is gone afterwards, the clamp selects the eighth.
    int index = CashrunTree->nodeIndex(CashrunTree->selectedNode());
    LoadReportTree(index);
}

void FrmReport::showDefinition(const ReportDefRow& row)
{
    definitionPage->showDefinition(row);
}

// Shows the bar and disables all tabs while a page runs; handBackPage must follow, or the tabs
// stay disabled. The returned function uses the window and must not outlive it.
ReportPageHost::Progress FrmReport::runProgress()
{
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    SSTab1->setEnabled(false);
    return [this](int value, int maximum) {
        // The maximum is kept at 1 or more, because a QProgressBar whose range is 0 to 0 shows a
        // busy indicator. The value is capped to it: (5, 0) shows 1 of 1, and (12, 10) shows 10 of
        // 10.
        ProgressBar1->setMaximum(std::max(maximum, 1));
        ProgressBar1->setValue(std::min(value, std::max(maximum, 1)));
    };
}

void FrmReport::handBackPage()
{
    ProgressBar1->hide();
    SSTab1->setEnabled(true);
}

} // namespace qm::reports
