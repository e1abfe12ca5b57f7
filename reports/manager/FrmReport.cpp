#include "reports/manager/FrmReport.h"

#include "common/widgets/KeyedTree.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/error/NumberedError.h"
#include "platform/office/Application.h"
#include "reports/books/ReportMoldStore.h"
#include "reports/common/PeriodTexts.h"
#include "reports/units/FrmDept.h"
#include "reports/viewer/ReportViewPage.h"
#include "vouchers/wizard/FrmCerAutoWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace qm::reports {

namespace {

constexpr ui::ToolItem kPrintItems[] = {{"full", u"填表"}, {"yvlan", u"打印预览"}};
constexpr ui::ToolItem kTotalItems[] = {{"unit", u"下级单位"}, {"totalprint", u"汇总表生成"}};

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
    return modes.at(static_cast<std::size_t>(std::clamp(mode, 0, 3)));
}

// The buttons that SetToolbarState switches, in the order of its table.
constexpr std::array<const char*, 9> kStateButtons{"Add", "Del", "Rename", "Copy", "Edit", "Print", "Total", "Close", "Save"};

struct ToolbarState {
    const char* name;
    std::array<bool, 9> enabled;
};

constexpr std::array<ToolbarState, 5> kToolbarStates{{
    {"Root", {true, false, false, false, false, false, false, true, false}},
    {"Branch", {true, true, true, false, false, false, false, true, false}},
    {"Leaf", {false, true, false, true, true, true, true, true, false}},
    {"Edit", {false, false, false, false, false, false, false, false, true}},
    {"Print", {false, false, false, false, false, false, false, true, false}},
}};

} // namespace

FrmReport::FrmReport()
{
    setObjectName(QStringLiteral("FrmReport"));
    setWindowTitle(QStringLiteral("报表管理"));
    setModal(true);
    resize(900, 600);

    buildToolBar();
    CashrunTree = ui::named(new common::KeyedTree, QStringLiteral("CashrunTree"));
    CashrunTree->setHeaderHidden(true);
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
    connect(CashrunTree, &common::KeyedTree::keyboardMove, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { CashrunTree_NodeClick(node); }));
    connect(CashrunGrid, &ui::FlexGrid::click, this, ui::guarded(this, &FrmReport::CashrunGrid_Click));
    connect(Check2, &QCheckBox::clicked, this, ui::guarded(this, &FrmReport::Check2_Click));
    connect(Command1, &QPushButton::clicked, this, ui::guarded(this, &FrmReport::Command1_Click));
    connect(cmdSelectBook, &QPushButton::clicked, this, ui::guarded(this, &FrmReport::cmdSelectBook_Click));
    connect(cmdEditMold, &QPushButton::clicked, this, ui::guarded(this, &FrmReport::cmdEditMold_Click));
}

FrmReport::~FrmReport() = default;

void FrmReport::reject() {}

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
    CashrunGrid = ui::named(new ui::FlexGrid, QStringLiteral("CashrunGrid"));
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(CashrunGrid);
    return page;
}

QWidget* FrmReport::buildDefinitionPage()
{
    lbReportName = ui::named(new QLabel, QStringLiteral("lbReportName"));
    Frame1 = ui::named(new QGroupBox, QStringLiteral("Frame1"));
    ComboSheet = ui::named(new QComboBox, QStringLiteral("ComboSheet"));
    ComboSheet->setEditable(true);
    TextBook = ui::named(new QLineEdit, QStringLiteral("TextBook"));
    cmdSelectBook = ui::named(new QPushButton(QStringLiteral("选择")), QStringLiteral("cmdSelectBook"));
    TextDesc = ui::named(new QLineEdit, QStringLiteral("TextDesc"));
    cmdEditMold = ui::named(new QPushButton(QStringLiteral("编辑模板")), QStringLiteral("cmdEditMold"));
    Command1 = ui::named(new QPushButton(QStringLiteral("公式编辑器")), QStringLiteral("Command1"));
    auto* book = new QHBoxLayout;
    book->addWidget(TextBook, 1);
    book->addWidget(cmdSelectBook);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdEditMold);
    buttons->addWidget(Command1);
    auto* form = new QFormLayout(Frame1);
    form->addRow(QStringLiteral("报表名"), ComboSheet);
    form->addRow(QStringLiteral("模板册"), book);
    form->addRow(QStringLiteral("说  明"), TextDesc);
    form->addRow(buttons);

    Frame2 = ui::named(new QGroupBox, QStringLiteral("Frame2"));
    buildGenerateControls(new QFormLayout(Frame2));
    Frame2->hide();

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(lbReportName);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addStretch();
    return page;
}

QWidget* FrmReport::buildConsolidationPage()
{
    Frame3 = ui::named(new QGroupBox(QStringLiteral("报表汇总")), QStringLiteral("Frame3"));
    buildConsolidationControls(new QFormLayout(Frame3));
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
        if (!node || node == m_root)
            return std::nullopt;
        return node->text(0);
    });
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
        const QSignalBlocker quiet(DTPickerView);
        DTPickerView->setDate(gWorkDate);
    }
    DateTextView(gWorkDate);
    ComboArrange->setCurrentIndex(0);
    ComboView->setCurrentIndex(3);
}

ReportDefStore& FrmReport::store()
{
    if (!m_store)
        m_store = std::make_unique<ReportDefStore>(*gConn);
    return *m_store;
}

void FrmReport::ReportRef(int ReportType)
{
    const ModeLayout& mode = modeLayout(ReportType);
    setWindowTitle(QString::fromUtf16(mode.caption));
    for (const char* key : mode.hidden) {
        const QString k = QString::fromLatin1(key);
        if (QAction* a = ToolBar->button(k) ? ToolBar->button(k) : ToolBar->separatorAction(k))
            a->setVisible(false);
    }
    CashrunGrid->setRows(1);
    if (!QFileInfo::exists(gXlaPath))
        ui::message(QStringLiteral("EXCEL宏文件<") + gXlaPath + QStringLiteral(">不存在，请进行编辑检查。"), ui::Icon::None,
                    ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    showListPage();
    int root = 1;
    LoadReportTree(root);
}

void FrmReport::showListPage()
{
    SSTab1->setTabEnabled(0, true);
    SSTab1->setTabEnabled(1, false);
    SSTab1->setTabEnabled(2, false);
    SSTab1->setTabEnabled(3, true);
    SSTab1->setCurrentIndex(0);
}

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

void FrmReport::Check2_Click()
{
    CmdSelectName->setEnabled(Check2->isChecked());
}

void FrmReport::DateText(const QDate& date)
{
    ComboDate->clear();
    ComboDate->addItems(periodTexts(date));
}

void FrmReport::DateText1(const QDate& date)
{
    ComboDate1->clear();
    ComboDate1->addItems(periodTexts(date));
    CmdTotal->setEnabled(false);
}

void FrmReport::DateTextView(const QDate& date)
{
    Picture4->DateTextView(date);
}

void FrmReport::Command1_Click()
{
    vouchers::FrmCerAutoWizard::frmType = frmType;
    auto& wizard = ui::form<vouchers::FrmCerAutoWizard>();
    ui::showModal(wizard);
    ui::unload<vouchers::FrmCerAutoWizard>();
}

void FrmReport::ToolBar_ButtonMenuClick(const QString& buttonKey, const QString& itemKey)
{
    Q_UNUSED(buttonKey);
    if (itemKey == u"unit") {
        ui::showModal(ui::form<FrmDept>());
        ui::unload<FrmDept>();
        return;
    }
    try {
        if (itemKey == u"yvlan")
            openGeneratePage();
        else if (itemKey == u"totalprint")
            openConsolidationPage();
        else if (itemKey == u"full")
            fillByHand();
    } catch (const error::NumberedError& e) {
        ui::message(QString::number(e.number()) + u':' + e.description() + QStringLiteral("\n\r"), ui::Icon::None,
                    ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    }
}

void FrmReport::refreshFileFilter()
{
    Picture4->RefreshFileFilter();
}

} // namespace qm::reports
