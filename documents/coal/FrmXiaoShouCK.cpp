/*
 * Runs the window in which sales completion reports are listed, added, edited, deleted and
 * audited. Toolbar keys arrive in ToolBar_ButtonClick, which calls a method for the action; these
 * load a report into the shared m_report, check it and copy values between it, the header boxes
 * and the grids. SetListMode switches between list and edit mode, while addNew and edit name the
 * save button after the save that belongs to them. Documents are ticked in DJGrid, and
 * fillDocument moves a ticked row into m_documents. Form_Load has to run before the actions, since
 * it makes the data objects they use.
 */
#include "documents/coal/FrmXiaoShouCK.h"

#include "accounts/partners/clsWLDW.h"
#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "core/ClsZT.h"
#include "core/DateText.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "documents/coal/ClsXSPZ.h"
#include "documents/coal/FrmXiaoShouFind.h"
#include "documents/coal/clsPingZhong.h"
#include "documents/coal/clsWangChenDanXS.h"
#include "documents/coal/clsXiaoShouDJ.h"
#include "documents/coal/clsXiaoShouDJChild.h"
#include "documents/control/yanpiaoMX.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <iterator>
#include <optional>
#include <stdexcept>

namespace qm::documents {

namespace {

// The tick of a document is stored as this text in its grid cell. tickedRows and
// DJGrid_RowColChange compare it exactly, so code that writes the tick column has to use one of
// these two constants.
const QString kTicked = QStringLiteral("√");
const QString kUnticked = QStringLiteral("×");
// Positions in kDocColumns: the tick comes first, the document key last. Moving a column there
// means changing these two as well as the numbers 1 to 7 that fillDocument reads by.
constexpr int kTick = 0;
constexpr int kKey = 9;
constexpr int kLargestCount = 32767;

constexpr ui::ToolItem kAuditItems[] = {{"SH", u"批量审核"}, {"QCSH", u"取消审核"}};
constexpr ui::ToolItem kGuaranteeItems[] = {{"CancelDB", u"取消担保"}};
constexpr ui::ToolItem kListItems[] = {{"PLJS", u"批量结算"}};
constexpr ui::ToolItem kVoucherItems[] = {{"PLPZ", u"批量凭证"}};

// The buttons shown in list mode and in edit mode.
const char* const kListButtons[] = {"Addnew", "Delete",  "Edit", "AddRow", "DelRow", "QingD",
                                    "SH",     "ClearDB", "MX",   "PZ",     "Query",  "Close"};

// The documents of a completion report: the window's list to tick them in, and the list tab's.
using DocumentTable = common::RecordTable<clsXiaoShouDJ>;

// One column of a document grid. The cell is made by a plain function pointer, so the lambdas in
// kDocColumns cannot capture anything; all they show has to come from the document passed in.
struct DocumentColumn {
    const char16_t* caption;
    int width;
    core::GridCell (*cell)(const clsXiaoShouDJ&);
};
// Totals kept as the values they show, each column in one form: quantities to their three
// places, amounts "#,##0.00" (the plain form showed "12.5" over "0").
const DocumentColumn kDocColumns[] = {
    {u"选择", 500, [](const clsXiaoShouDJ&) { return core::GridCell(kUnticked); }},
    {u"单据号码", 2500, [](const clsXiaoShouDJ& d) { return core::GridCell(d.DjBh); }},
    {u"单据类别", 900, [](const clsXiaoShouDJ& d) { return core::GridCell(d.DJLB); }},
    {u"单据日期", 900, [](const clsXiaoShouDJ& d) { return core::GridCell(d.DJRQ); }},
    {u"数量合计", 900, [](const clsXiaoShouDJ& d) { return core::numberCell(d.SLhj, core::NumberForm::Fixed); }},
    {u"计量单位", 900, [](const clsXiaoShouDJ& d) { return core::GridCell(d.unit); }},
    {u"金额合计", 900, [](const clsXiaoShouDJ& d) { return core::amountCell(d.JEHJ); }},
    {u"制单人", 1000, [](const clsXiaoShouDJ& d) { return core::GridCell(d.ZDRen); }},
    {u"审核人", 1000, [](const clsXiaoShouDJ& d) { return core::GridCell(d.SHren); }},
    {u"单据ID", 0, [](const clsXiaoShouDJ& d) { return core::idCell(d.DJID); }},
};

// Builds a table from kDocColumns for one of the two document grids. Column 1, the document
// number, takes its width from numberWidth and not from the array; the others keep theirs. The
// alignment function is called here once per column and is not stored.
DocumentTable documentTable(int numberWidth, Qt::Alignment (*alignment)(int column))
{
    QVector<DocumentTable::Column> columns;
    for (int c = 0; c < static_cast<int>(std::size(kDocColumns)); ++c) {
        const DocumentColumn& column = kDocColumns[c];
        columns << DocumentTable::laid(QString::fromUtf16(column.caption), c == 1 ? numberWidth : column.width, column.cell,
                                       alignment(c));
    }
    return DocumentTable(columns);
}

// Built on the first call and shared from then on, so the reference stays valid for callers. The
// same table lays DJGrid and writes its rows, which keeps headings and cells in step.
const DocumentTable& tickedDocuments()
{
    static const DocumentTable table = documentTable(2500, [](int) -> Qt::Alignment { return Qt::AlignLeft; });
    return table;
}

const DocumentTable& listedDocuments()
{
    // Columns 0 to 6 are left-aligned, column 7 (制单人) is right-aligned, and 8 and 9 get an empty
    // alignment value.
    static const DocumentTable table = documentTable(1500, [](int c) -> Qt::Alignment {
        return c <= 6 ? Qt::Alignment(Qt::AlignLeft) : c == 7 ? Qt::Alignment(Qt::AlignRight) : Qt::Alignment();
    });
    return table;
}

// A completion report as the list shows it; its audit shown only once audited, unless the
// caller shows it always.
struct ListedReport {
    // A reference, not a copy: the value is meant for a single write call, as in writeListRow, and
    // must not outlive the report it names.
    const clsWangChenDanXS& report;
    bool auditShown;
};
using ReportTable = common::RecordTable<ListedReport>;

// The columns of GridAll. Other methods address them by number: 0 is the report number read by
// listEmpty and currentNumber, 3 and 4 are the auditor and audit date that audit writes directly.
// A column put in before these shifts them and breaks those methods.
const ReportTable& reportTable()
{
    using Report = const ListedReport&;
    const auto text = [](QString (*field)(Report)) { return [field](Report r) { return core::GridCell(field(r)); }; };
    // Gives the audit text when the report is audited or the caller asked for it, otherwise an
    // empty one. An unaudited report with a name in ShengheRen thus shows a blank cell after
    // addListRow, but the name after editSave, which passes true.
    const auto audit = [](Report r, const QString& shown) { return r.auditShown || r.report.ShengHe ? shown : QString(); };
    const auto yesNo = [](bool yes) { return yes ? QStringLiteral("是") : QStringLiteral("否"); };
    // The outer lambda runs at once, so it may capture by reference. The cell lambdas inside live
    // as long as the static table and therefore copy audit and yesNo; a reference to these locals
    // would dangle after the first call.
    static const ReportTable table = [&] {
        QVector<ReportTable::Column> columns{
            ReportTable::laid(QStringLiteral("完成单号"), 1000, text([](Report r) { return r.report.BH; }), Qt::AlignLeft),
            ReportTable::laid(QStringLiteral("结算单位"), 900, text([](Report r) { return r.report.JieSuanDW->MingCheng; }),
                              Qt::AlignLeft),
            ReportTable::laid(QStringLiteral("出库方式"), 800, text([](Report r) { return r.report.CKFS->MingCheng; }),
                              Qt::AlignLeft),
            ReportTable::laid(
                QStringLiteral("审核人"), 1000, [audit](Report r) { return core::GridCell(audit(r, r.report.ShengheRen)); },
                Qt::AlignLeft),
            ReportTable::laid(
                QStringLiteral("审核日期"), 1000, [audit](Report r) { return core::GridCell(audit(r, r.report.ShengheDate)); },
                Qt::AlignLeft),
            ReportTable::laid(QStringLiteral("附属费用"), 1500, text([](Report r) { return r.report.FSFY.plainText(); }),
                              Qt::AlignCenter),
            ReportTable::laid(
                QStringLiteral("附费结算"), 1000, [yesNo](Report r) { return core::GridCell(yesNo(r.report.FYJS)); },
                Qt::AlignCenter),
            ReportTable::laid(
                QStringLiteral("结算"), 1000, [yesNo](Report r) { return core::GridCell(yesNo(!r.report.JSCer.isEmpty())); },
                Qt::AlignLeft),
            ReportTable::laid(QStringLiteral("验票人"), 1000, text([](Report r) { return r.report.验票员工号; }),
                              Qt::AlignCenter),
            ReportTable::laid(QStringLiteral("验票日期"), 1000, text([](Report r) { return r.report.YPDate; }), Qt::AlignLeft),
            ReportTable::laid(QStringLiteral("出库批号"), 1000, text([](Report r) { return r.report.JSPH; }), Qt::AlignLeft),
        };
        // Eight more columns stay hidden and empty.
        for (int c = 0; c < 8; ++c)
            columns << ReportTable::laid(QString(), 0, [](Report) { return core::GridCell(); });
        return ReportTable(columns);
    }();
    return table;
}

// An id the window keeps as a box's tag, read back as a number.
int shortKey(const QString& text)
{
    return core::leadingWholeNumber(text);
}

// Whether a text reads as the number 0, as the platform reads a number; one too large for it is
// no 0.
bool readsZero(const QString& text)
{
    try {
        return core::leadingNumber(text) == 0;
    } catch (const std::overflow_error&) {
        return false;
    }
}

// Sets the object name and returns the same pointer with its own type, so a widget can be created,
// named and stored in its member in one expression.
template <class W>
W* namedAs(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// The order of the steps matters: the toolbar and tabs are needed by the layouts, buildHeader
// makes the fraMaster that buildEditTab places, and connectEvents needs the finished widgets. The
// three dialog calls are held in members, so the handlers go through whatever function is assigned
// there.
FrmXiaoShouCK::FrmXiaoShouCK()
{
    setObjectName(QStringLiteral("FrmXiaoShouCK"));
    setWindowTitle(QStringLiteral("销售出库"));
    buildToolBar();
    SSTab1 = namedAs(new QTabWidget(this), "SSTab1");
    auto* listTab = new QWidget(SSTab1);
    auto* editTab = new QWidget(SSTab1);
    SSTab1->addTab(listTab, QStringLiteral("列表"));
    SSTab1->addTab(editTab, QStringLiteral("编辑"));

    buildListTab(listTab);
    buildHeader(editTab);
    buildEditTab(editTab);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBar);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buildBottomBand());
    resize(1200, 720);

    pickPartner = pickPartnerInto;
    pickMethod = pickOutboundMethodInto;
    find = runFindDialog;

    connectEvents();
}

void FrmXiaoShouCK::buildToolBar()
{
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"Addnew", u"增加", nullptr, QStyle::SP_FileIcon},
                                    {"Delete", u"删除", nullptr, QStyle::SP_TrashIcon},
                                    {"Edit", u"编辑", nullptr, QStyle::SP_FileDialogDetailedView},
                                    ui::separator,
                                    {"Save", u"保存", nullptr, QStyle::SP_DialogSaveButton},
                                    {"Cancel", u"取消", nullptr, QStyle::SP_DialogCancelButton},
                                    ui::separator,
                                    {"AddRow", u"增行", nullptr, QStyle::SP_ArrowDown},
                                    {"DelRow", u"删行", nullptr, QStyle::SP_ArrowUp},
                                    {"SepEdit"},
                                    {"QingD", u"清单", u"打印销售清单", QStyle::SP_FileDialogListView, kListItems},
                                    {"SH", u"审核", u"审核销售单", QStyle::SP_DialogApplyButton, kAuditItems},
                                    {"ClearDB", u"担保", u"清理担保", QStyle::SP_DialogResetButton, kGuaranteeItems},
                                    {"MX", u"明细", nullptr, QStyle::SP_FileDialogContentsView},
                                    {"PZ", u"凭证", nullptr, QStyle::SP_FileDialogInfoView, kVoucherItems},
                                    ui::separator,
                                    {"Query", u"查询", nullptr, QStyle::SP_FileDialogStart},
                                    ui::separator,
                                    {"Close", u"关闭", nullptr, QStyle::SP_DialogCloseButton}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    // The menu items do nothing.
    ToolBar->setItemHandler([](const QString&, const QString&) {});
    // The button is renamed later by addNew, edit and addSave, so the code works with this pointer
    // and does not look the button up again.
    m_save = ToolBar->button(QStringLiteral("Save"));
}

void FrmXiaoShouCK::buildListTab(QWidget* listTab)
{
    GridAll = namedAs(new ui::FlexGrid(listTab), "GridAll");
    DJGridLB = namedAs(new ui::FlexGrid(listTab), "DJGridLB");
    PZgrid = namedAs(new ui::FlexGrid(listTab), "PZgrid");
    PJHSGrid = namedAs(new ui::FlexGrid(listTab), "PJHSGrid");
    // A heading row and one blank row. Row 1 has to exist, because editSave reads its first cell,
    // and delRow refuses to go below these two rows.
    PZgrid->setRows(2);
    PZgrid->setCols(4);
    PZgrid->setFixedRows(1);
    GridAll->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    auto* listLayout = new QGridLayout(listTab);
    listLayout->addWidget(GridAll, 0, 0, 1, 2);
    listLayout->addWidget(new QLabel(QStringLiteral("品种明细"), listTab), 1, 0);
    listLayout->addWidget(new QLabel(QStringLiteral("单据明细"), listTab), 1, 1);
    listLayout->addWidget(PZgrid, 2, 0);
    listLayout->addWidget(DJGridLB, 2, 1);
    listLayout->addWidget(PJHSGrid, 3, 0, 1, 2);
    PJHSGrid->hide();
}

void FrmXiaoShouCK::buildHeader(QWidget* editTab)
{
    fraMaster = namedAs(new QGroupBox(editTab), "fraMaster");
    tWCDH = namedAs(new QLineEdit(fraMaster), "tWCDH");
    tMF = namedAs(new QLineEdit(fraMaster), "tMF");
    tXHFS = namedAs(new QLineEdit(fraMaster), "tXHFS");
    tJSPH = namedAs(new QLineEdit(fraMaster), "tJSPH");
    tFSFY = namedAs(new QLineEdit(fraMaster), "tFSFY");
    tDJZS = namedAs(new QLineEdit(fraMaster), "tDJZS");
    ucWCDH = namedAs(new core::UCCommand(fraMaster), "ucWCDH");
    ucMF = namedAs(new core::UCCommand(fraMaster), "ucMF");
    ucJHXZ = namedAs(new core::UCCommand(fraMaster), "ucJHXZ");
    CMDS = namedAs(new QPushButton(QStringLiteral("上一条"), fraMaster), "CMDS");
    CMDX = namedAs(new QPushButton(QStringLiteral("下一条"), fraMaster), "CMDX");
    auto* header = new QGridLayout(fraMaster);
    const std::pair<const char16_t*, QWidget*> boxes[] = {{u"完成单号:", tWCDH}, {u"结算单位:", tMF},   {u"出库方式:", tXHFS},
                                                          {u"出库批号:", tJSPH}, {u"附属费用:", tFSFY}, {u"单据支数:", tDJZS}};
    // Three boxes to a row, each with three grid columns: label, box, and room for a picker
    // button. Box n = 4 (附属费用) gets row 4 / 3 = 1, its label column (4 % 3) * 3 = 3 and itself
    // column 4. The pickers of the first row therefore stand in columns 2, 5 and 8.
    int n = 0;
    for (const auto& [caption, box] : boxes) {
        header->addWidget(new QLabel(QString::fromUtf16(caption), fraMaster), n / 3, (n % 3) * 3);
        header->addWidget(box, n / 3, (n % 3) * 3 + 1);
        ++n;
    }
    header->addWidget(ucWCDH, 0, 2);
    header->addWidget(ucMF, 0, 5);
    header->addWidget(ucJHXZ, 0, 8);
    header->addWidget(CMDS, 2, 0);
    header->addWidget(CMDX, 2, 1);
}

void FrmXiaoShouCK::buildEditTab(QWidget* editTab)
{
    DJGrid = namedAs(new ui::FlexGrid(editTab), "DJGrid");
    viewer = namedAs(new yanpiaoMX(editTab), "yanpiaoMX");
    // Both boxes are children of the grid and belong to no layout. They float over its cells, so
    // their geometry is set by hand in the grid's own coordinates: Check1 over the current tick
    // cell, Check2 over the caption.
    Check1 = namedAs(new QCheckBox(DJGrid), "Check1");
    Check2 = namedAs(new QCheckBox(DJGrid), "Check2");
    Check1->hide();
    Check2->hide();
    ComDJGL = namedAs(new QPushButton(QStringLiteral("单据过滤"), editTab), "ComDJGL");
    DJgl = namedAs(new QGroupBox(QStringLiteral("单据过滤"), editTab), "DJgl");
    ComboDJLB = namedAs(new QComboBox(DJgl), "ComboDJLB");
    ComboDJLB->addItem(QStringLiteral("全部类别"));
    ComDJGLqr0 = namedAs(new QPushButton(QStringLiteral("确认"), DJgl), "ComDJGLqr0");
    ComDJGLqr1 = namedAs(new QPushButton(QStringLiteral("取消"), DJgl), "ComDJGLqr1");
    auto* filter = new QHBoxLayout(DJgl);
    filter->addWidget(new QLabel(QStringLiteral("单据类别:"), DJgl));
    filter->addWidget(ComboDJLB);
    filter->addWidget(new QLabel(QStringLiteral("日期范围:"), DJgl));
    filter->addWidget(ComDJGLqr0);
    filter->addWidget(ComDJGLqr1);
    List1 = namedAs(new QListWidget(editTab), "List1");
    List1->hide();
    auto* editLayout = new QVBoxLayout(editTab);
    editLayout->addWidget(fraMaster);
    auto* docsBar = new QHBoxLayout;
    docsBar->addWidget(new QLabel(QStringLiteral("出库单据列表："), editTab));
    docsBar->addStretch();
    docsBar->addWidget(ComDJGL);
    editLayout->addLayout(docsBar);
    editLayout->addWidget(DJgl);
    editLayout->addWidget(DJGrid, 1);
    editLayout->addWidget(viewer, 1);
}

QLayout* FrmXiaoShouCK::buildBottomBand()
{
    CKDB = namedAs(new QCheckBox(QStringLiteral("是否担保"), this), "CKDB");
    Ckjs = namedAs(new QCheckBox(QStringLiteral("是否已结算"), this), "Ckjs");
    Ckyfjs = namedAs(new QCheckBox(QStringLiteral("附属费用结算"), this), "Ckyfjs");
    Ckqldb = namedAs(new QCheckBox(QStringLiteral("清理担保"), this), "Ckqldb");
    TSHR = namedAs(new QLineEdit(this), "TSHR");
    TSHRQ = namedAs(new QLineEdit(this), "TSHRQ");
    auto* bottom = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(CKDB), static_cast<QWidget*>(Ckjs), static_cast<QWidget*>(Ckyfjs), static_cast<QWidget*>(Ckqldb)})
        bottom->addWidget(w);
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("审核人:"), this));
    bottom->addWidget(TSHR);
    bottom->addWidget(new QLabel(QStringLiteral("审核日期:"), this));
    bottom->addWidget(TSHRQ);
    return bottom;
}

void FrmXiaoShouCK::connectEvents()
{
    connect(ucMF, &core::UCCommand::Click, this, ui::guarded(this, [this] { pickPartner(tMF); }));
    connect(ucJHXZ, &core::UCCommand::Click, this, ui::guarded(this, [this] { pickMethod(tXHFS); }));
    connect(CMDS, &QPushButton::clicked, this, ui::guarded(this, &FrmXiaoShouCK::CMDS_Click));
    connect(CMDX, &QPushButton::clicked, this, ui::guarded(this, &FrmXiaoShouCK::CMDX_Click));
    connect(DJGrid, &ui::FlexGrid::click, this, ui::guarded(this, &FrmXiaoShouCK::DJGrid_Click));
    connect(DJGrid, &ui::FlexGrid::rowColChange, this, ui::guarded(this, &FrmXiaoShouCK::DJGrid_RowColChange));
    connect(DJGrid, &ui::FlexGrid::leaveCell, this, ui::guarded(this, &FrmXiaoShouCK::DJGrid_LeaveCell));
    // The two signals differ on purpose of use: clicked comes from the user and not from
    // setChecked, so DJGrid_RowColChange can set Check1 without marking a single tick. toggled
    // also fires when code changes Check2, which is why Check2_Change has to look at SingleTick.
    connect(Check1, &QCheckBox::clicked, this, ui::guarded(this, &FrmXiaoShouCK::Check1_Click));
    connect(Check2, &QCheckBox::toggled, this, ui::guarded(this, &FrmXiaoShouCK::Check2_Change));
    connect(ComDJGL, &QPushButton::clicked, this, [this] { DJgl->show(); });
    connect(ComDJGLqr0, &QPushButton::clicked, this, [this] { DJgl->hide(); });
    connect(ComDJGLqr1, &QPushButton::clicked, this, [this] { DJgl->hide(); });
}

// Defaulted here, where the includes make the held classes complete, as destroying them needs.
FrmXiaoShouCK::~FrmXiaoShouCK() = default;

// Shows the search dialog modally and returns what was entered, or nothing when it was left
// without SelOK. The texts are copied into the result before the form is unloaded. The partner is
// passed as the number kept in the box's tag, not as its name.
std::optional<FrmXiaoShouCK::FindConditions> FrmXiaoShouCK::runFindDialog()
{
    FrmXiaoShouFind& dialog = ui::form<FrmXiaoShouFind>();
    dialog.Form_Load();
    ui::showModal(dialog);
    FrmXiaoShouFind& shown = ui::form<FrmXiaoShouFind>();
    std::optional<FindConditions> conditions;
    if (shown.SelOK)
        conditions = FindConditions{shown.tWCDH->text(), shown.CKFS->text(), shortKey(shown.tJSDW->property("tag").toString()),
                                    shown.tJSPH->text()};
    ui::unload<FrmXiaoShouFind>();
    return conditions;
}

void FrmXiaoShouCK::Form_Load()
{
    // The ordinary start: the links are functions, so the outside operations and the counterpart
    // set are obtained when they are called. The other overload takes its own links instead.
    Form_Load({[] { return core::openOutsideOperations(); }, [] { return std::make_unique<core::ClsZT>(); }});
}

void FrmXiaoShouCK::Form_Load(const Links& links)
{
    core::DisableCloseButton(this);
    m_report = std::make_unique<clsWangChenDanXS>(links.outside);
    m_documents = std::make_unique<clsXiaoShouDJ>(links.outside);
    // Lets the document cursor switch on the filter button of this window. The callback holds the
    // window's address, so m_documents must not be used after the window is gone.
    m_documents->enableFilter = [this] { ComDJGL->setEnabled(true); };
    m_line = std::make_unique<clsXiaoShouDJChild>();
    m_lines = std::make_unique<clsXiaoShouDJChildS>();
    m_partner = std::make_unique<accounts::clsWLDW>();
    m_varieties = std::make_unique<clsPingZhong>();
    m_voucher = std::make_unique<ClsXSPZ>();
    // Without the counterpart set the window works on: nothing of it is ever asked for.
    try {
        m_counterpart = links.counterpart();
    } catch (const db::DbError& e) {
        ui::message(ui::connectionErrorText(e.number(), e.description()), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok,
                    {}, this);
    }
    // SetListMode(true) disables fraMaster and ClearHeader enables it again, so the later of the
    // two calls decides its state. GridAll is not laid here; until addNew or query does so,
    // listEmpty has to cope with a grid that may lack a row 1.
    SetListMode(true);
    ClearHeader();
    InitDocGrid();
    InitDocListGrid();
    CKDB->setEnabled(false);
}

void FrmXiaoShouCK::warn(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

// Shows the kListButtons in list mode and Save and Cancel in edit mode. It also sets m_editMode,
// without which DJGrid_RowColChange returns at once and no tick box appears. The save button's
// name is not touched here.
void FrmXiaoShouCK::SetListMode(bool listMode)
{
    m_editMode = !listMode;
    for (const char* key : kListButtons)
        ToolBar->button(QString::fromLatin1(key))->setVisible(listMode);
    m_save->setVisible(!listMode);
    ToolBar->button(QStringLiteral("Cancel"))->setVisible(!listMode);
    if (QAction* sep = ToolBar->separatorAction(QStringLiteral("SepEdit")))
        sep->setVisible(!listMode);
    fraMaster->setEnabled(!listMode);
    // The edit tab is chosen in both modes. A caller that wants the list in front, such as
    // addSave, editSave or query, has to select tab 0 after this call, or its choice is undone.
    SSTab1->setCurrentIndex(1);
}

// Empties the header, the remembered fee and the document grid with its ticks. It has to run
// before new values are put into the boxes, as edit does. Dropping m_shownFee and its text keeps
// the fee of one report from being saved with the next. The tag properties of the boxes are left
// as they are.
void FrmXiaoShouCK::ClearHeader()
{
    fraMaster->setEnabled(true);
    for (QLineEdit* box : {tWCDH, tMF, tXHFS, tFSFY, tJSPH, tDJZS})
        box->clear();
    m_shownFee = {};
    m_shownFeeText.clear();
    ComDJGL->setEnabled(false);
    DJgl->hide();
    CKDB->setChecked(false);
    InitDocGrid();
}

void FrmXiaoShouCK::InitDocGrid()
{
    tickedDocuments().lay(*DJGrid, {350, Qt::AlignCenter});
    common::keepBlankRow(*DJGrid);
    // The select-all box stands over the tick column's caption.
    DJGrid->setFixedAlignment(kTick, Qt::AlignLeft | Qt::AlignVCenter);
}

void FrmXiaoShouCK::InitDocListGrid()
{
    listedDocuments().lay(*DJGridLB, {350, Qt::AlignCenter});
    common::keepBlankRow(*DJGridLB);
}

void FrmXiaoShouCK::InitReportGrid()
{
    reportTable().lay(*GridAll, {500, Qt::AlignCenter});
    common::keepBlankRow(*GridAll);
}

// A laid list without reports still has two rows, the heading and a blank one, so the row count
// alone is not enough. With three rows the list is filled; with two, the number in row 1 decides;
// with fewer, the second test stops before a missing row is read.
bool FrmXiaoShouCK::listEmpty() const
{
    return GridAll->rows() <= 2 && (GridAll->rows() < 2 || GridAll->textMatrix(1, 0).isEmpty());
}

// Means something when listEmpty is false; on the blank row it gives an empty number.
QString FrmXiaoShouCK::currentNumber() const
{
    return GridAll->textMatrix(GridAll->row(), 0);
}

// Writes whatever m_report holds at that moment, so the report has to be loaded or filled before.
// With auditAlways the auditor and date appear even if the report is not audited.
void FrmXiaoShouCK::writeListRow(int row, bool auditAlways)
{
    reportTable().write(*GridAll, row, {*m_report, auditAlways});
}

// Appends at the end, below the blank row of an empty list. The callers remove that row 1
// afterwards, once a real row stands under it.
void FrmXiaoShouCK::addListRow()
{
    GridAll->setRows(GridAll->rows() + 1);
    writeListRow(GridAll->rows() - 1, false);
}

// The rows come in ascending order, read from the cell texts that DJGrid_LeaveCell and
// Check2_Change write. The numbers hold as long as DJGrid is neither laid anew nor loses a row, so
// ClearHeader must not run while they are in use.
QVector<int> FrmXiaoShouCK::tickedRows() const
{
    // The empty row of the setup carries no document: neither save takes it.
    QVector<int> rows;
    for (int r = 1; r < DJGrid->rows(); ++r)
        if (DJGrid->textMatrix(r, kTick) == kTicked && DJGrid->cellAs<int>(r, kKey))
            rows << r;
    return rows;
}

int FrmXiaoShouCK::rowKey(int row) const
{
    return DJGrid->cellAs<int>(row, kKey).value_or(0);
}

// Rebuilds the document from the grid's own cells, with no read of the store here; an empty
// quantity or amount becomes a zero value. The auditor in column 8 is not copied. m_lines is
// cleared before the key is passed on, so lines of the row handled before do not stay in it.
void FrmXiaoShouCK::fillDocument(int row)
{
    clsXiaoShouDJ& d = *m_documents;
    d.DJID = rowKey(row);
    d.DjBh = DJGrid->textMatrix(row, 1);
    d.DJLB = DJGrid->textMatrix(row, 2);
    d.DJRQ = DJGrid->textMatrix(row, 3);
    d.SLhj = DJGrid->cellAs<core::Quantity>(row, 4).value_or(core::Quantity());
    d.unit = DJGrid->textMatrix(row, 5);
    d.JEHJ = DJGrid->cellAs<core::Money>(row, 6).value_or(core::Money());
    d.ZDRen = DJGrid->textMatrix(row, 7);
    m_lines->Clear();
    m_lines->AddRange(QString::number(d.DJID));
}

void FrmXiaoShouCK::ToolBar_ButtonClick(const QString& key)
{
    // A database error in any action ends up here as a message, and the window stays open. What
    // the action had already changed in the boxes, grids or m_report is not rolled back.
    // Exceptions of another type pass on to the caller.
    try {
        if (key == u"Addnew")
            addNew();
        else if (key == u"Edit")
            edit();
        else if (key == u"AddSave")
            addSave();
        else if (key == u"EditSave")
            editSave();
        else if (key == u"Delete")
            remove();
        else if (key == u"SH")
            audit();
        else if (key == u"Query")
            query();
        else if (key == u"Cancel")
            cancel();
        else if (key == u"AddRow")
            PZgrid->setRows(PZgrid->rows() + 1);
        else if (key == u"DelRow")
            delRow();
        else if (key == u"MX") {
            if (listEmpty())
                warn(QStringLiteral("无记录"));
        } else if (key == u"Close")
            ui::unload(*this);
        // 清单, 凭证, 担保, 打印 and the save without a kind do nothing.
    } catch (const db::DbError& e) {
        warn(ui::errorText(e.number(), e.description()));
    }
}

void FrmXiaoShouCK::addNew()
{
    CKDB->setEnabled(true);
    ClearHeader();
    fraMaster->setTitle(QStringLiteral("?"));
    SetListMode(false);
    m_save->setObjectName(QStringLiteral("AddSave"));
    CMDS->setEnabled(false);
    CMDX->setEnabled(false);
    // The report list is emptied as well, so after the save it shows the reports just added and
    // not the last search result. After a cancel it stays empty until the next query.
    InitReportGrid();
    InitDocListGrid();
    // The select-all box over the caption of the tick column.
    Check2->setGeometry(1, 1, ui::twips(490), ui::twips(340));
    Check2->show();
    clsXiaoShouDJ& d = *m_documents;
    if (d.GetAtIt(tWCDH->text())) {
        for (; !d.Eof(); d.MoveNext()) {
            // The row count before the append is the index of the new row. With heading and blank
            // row the count is 2, so the first document goes to row 2; three documents make five
            // rows.
            const int row = DJGrid->rows();
            DJGrid->setRows(row + 1);
            tickedDocuments().write(*DJGrid, row, d);
        }
        // More than two rows means at least one document was written, so the blank row 1 can go
        // and the first document moves up. Without documents it stays, because the grid needs a
        // row to stand on.
        if (DJGrid->rows() > 2) {
            DJGrid->removeItem(1);
            DJGrid->setRow(1);
        }
    }
    // Called by hand to place the tick box and fill the viewer for the row now current.
    // SetListMode(false) has to come first, or the tick box would not be shown.
    DJGrid_Click();
    ComDJGL->setEnabled(true);
}

void FrmXiaoShouCK::edit()
{
    if (listEmpty()) {
        warn(QStringLiteral("请选择要编辑的行"));
        return;
    }
    const QString number = currentNumber();
    clsWangChenDanXS& r = *m_report;
    // Read again from the store, because the list row may be out of date: the report can have been
    // deleted or processed since it was listed.
    if (!r.GetAtIt(number)) {
        warn(QStringLiteral("您要编辑的编号为[") + number + QStringLiteral("]的记录已经不存在,不能编辑"));
        return;
    }
    if (r.ShengHe || !r.CKCer.isEmpty()) {
        warn(QStringLiteral("此销售单已进行过处理,不得修改!"));
        return;
    }
    CKDB->setEnabled(true);
    ClearHeader();
    fraMaster->setTitle(r.BH);
    tWCDH->setText(r.BH);
    tMF->setText(r.JieSuanDW->MingCheng);
    // The tag carries the id behind the visible name. fillReport loads partner and method by these
    // tags and not by the text, so name and tag have to be set together.
    tMF->setProperty("tag", QString::number(r.JieSuanDW->ID));
    tXHFS->setText(r.CKFS->MingCheng);
    tXHFS->setProperty("tag", QString::number(r.CKFS->ID));
    tFSFY->setText(r.FSFY.plainText());
    // The exact amount is kept beside the text that shows it. The text is taken back from the box,
    // not from plainText, so the later comparison is with what the box really displayed.
    m_shownFee = r.FSFY;
    m_shownFeeText = tFSFY->text();
    tJSPH->setText(r.JSPH);
    tDJZS->setText(QString::number(r.DJZS));
    SetListMode(false);
    CMDS->setEnabled(false);
    CMDX->setEnabled(false);
    m_save->setObjectName(QStringLiteral("EditSave"));
}

// Checks the boxes in the order partner, method, batch and warns about the first empty one. The
// arguments are the messages, which differ between the two saves. It looks at the texts alone, not
// at the ids in the tags.
bool FrmXiaoShouCK::headerComplete(const QString& partner, const QString& method, const QString& batch)
{
    const std::pair<QLineEdit*, const QString*> boxes[] = {{tMF, &partner}, {tXHFS, &method}, {tJSPH, &batch}};
    for (const auto& [box, text] : boxes)
        if (box->text().isEmpty()) {
            warn(*text);
            return false;
        }
    return true;
}

// Moves the header boxes into m_report. The count is checked before the first field is set, so a
// refusal leaves the report unchanged. The two saves pass a different inspector.
bool FrmXiaoShouCK::fillReport(const QString& inspector)
{
    // The count is the box's number rounded; one beyond the 16 bits it is kept in is refused.
    std::optional<double> count;
    try {
        count = core::leadingNumber(tDJZS->text());
    } catch (const std::overflow_error&) {
    }
    // The limits are those that still round into range: 32767.4 becomes 32767 and passes, 32767.5
    // would become 32768 and is refused; below zero -32768.4 passes and -32768.5 does not. An
    // empty count means the number was too large to read.
    if (!count || *count >= kLargestCount + 0.5 || *count <= -kLargestCount - 1.5) {
        warn(QStringLiteral("单据支数不正确"));
        return false;
    }
    clsWangChenDanXS& r = *m_report;
    r.JieSuanDW->GetAtIt(shortKey(tMF->property("tag").toString()));
    r.BH = tWCDH->text();
    r.CKFS->GetAtIt(shortKey(tXHFS->property("tag").toString()));
    // An unchanged text keeps the amount that was loaded, so saving does not alter digits the text
    // might not show. An edited text is read anew, as is the fee of a new report, for which
    // ClearHeader left no remembered text.
    r.FSFY = !m_shownFeeText.isEmpty() && tFSFY->text() == m_shownFeeText ? m_shownFee : core::Money::fromText(tFSFY->text());
    r.JSPH = tJSPH->text();
    r.验票员工号 = inspector;
    r.YPDate = core::dateText(gWorkDate);
    r.DJZS = qRound(*count);
    return true;
}

void FrmXiaoShouCK::addSave()
{
    if (!headerComplete(QStringLiteral("请选择结算单位"), QStringLiteral("请选择出库方式"), QStringLiteral("请输入出库批号")))
        return;
    List1->clear();
    const QVector<int> ticked = tickedRows();
    for (int row : ticked)
        List1->addItem(DJGrid->textMatrix(row, 1));
    if (List1->count() == 0)
        return warn(QStringLiteral("未选有效票据，请选择！"));
    clsWangChenDanXS& r = *m_report;
    if (r.GetAtIt(QStringLiteral("0"))) {
        CMDS->setEnabled(true);
        CMDX->setEnabled(true);
        CKDB->setEnabled(false);
        return;
    }
    // Finds the partner by the typed name and puts its id into the tag, so that fillReport, which
    // reads the tag, loads the same partner even if no picker was used.
    if (!m_partner->GetAtItName(tMF->text()))
        return warn(QStringLiteral("无此结算单位,请增加!"));
    tMF->setProperty("tag", QString::number(m_partner->ID));
    if (!fillReport(gUserName))
        return;
    for (int row : ticked) {
        fillDocument(row);
        if (!r.AddNew())
            return warn(QStringLiteral("保存失败"));
        // Loaded again by its number, so the list row and the title show the report as stored.
        r.GetAtIt(tWCDH->text());
        SetListMode(true);
        // Without a name the button belongs to neither save until addNew or edit names it again.
        m_save->setObjectName(QString());
        fraMaster->setTitle(r.BH);
        addListRow();
        // True after the first report, when the blank row still stands above it: heading, blank,
        // report becomes heading, report. From the second report on, row 1 carries a number and
        // stays.
        if (GridAll->textMatrix(1, 0).isEmpty()) {
            GridAll->removeItem(1);
            GridAll->setRow(1);
        }
        SSTab1->setCurrentIndex(0);
    }
    CMDS->setEnabled(true);
    CMDX->setEnabled(true);
    CKDB->setEnabled(false);
}

void FrmXiaoShouCK::editSave()
{
    if (!headerComplete(QStringLiteral("请选择买方"), QStringLiteral("请选择销货方式"), QStringLiteral("请输入结算批号")))
        return;
    if (PZgrid->textMatrix(1, 0).isEmpty())
        return warn(QStringLiteral("请选择品种"));
    clsWangChenDanXS& r = *m_report;
    // The load has to come before fillReport; afterwards it would overwrite the values just taken
    // from the boxes.
    if (!r.GetAtIt(currentNumber()))
        return warn(QStringLiteral("未选有效票据，请选择！"));
    // The edit save stores the user's code as the inspector, the add save the user's name.
    if (!fillReport(gUserCode))
        return;
    m_lines->Clear();
    for (int row : tickedRows()) {
        fillDocument(row);
        if (!r.Modfiy())
            return warn(QStringLiteral("保存失败"));
        SetListMode(true);
        writeListRow(GridAll->row(), true);
        SSTab1->setCurrentIndex(0);
    }
    CMDS->setEnabled(true);
    CMDX->setEnabled(true);
    CKDB->setEnabled(true);
}

void FrmXiaoShouCK::remove()
{
    if (listEmpty())
        return warn(QStringLiteral("请选择要删除的行"));
    const QString number = currentNumber();
    clsWangChenDanXS& r = *m_report;
    if (!r.GetAtIt(number))
        return warn(QStringLiteral("您要删除的编号为[") + number + QStringLiteral("]的记录已经不存在"));
    // A JSCer that reads as 0 counts as not settled, like an empty one. "0" lets the deletion go
    // on, "12" stops it, and a number too large to read also stops it, since readsZero then says
    // false.
    const bool settled = !r.JSCer.isEmpty() && !readsZero(r.JSCer);
    if (!r.CKCer.isEmpty() || settled || r.ShengHe)
        return warn(QStringLiteral("此销售单已进行过处理,不得删除!"));
    // No is the preset answer, and an answer other than Yes leaves the report alone.
    if (ui::message(QStringLiteral("你确认要删除吗?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No,
                    QStringLiteral("询问"), this)
        != ui::Answer::Yes)
        return;
    // A report changed or deleted elsewhere since it was listed is refused with its failure box.
    const common::StoreValue<bool> deleted = r.Delete();
    if (!deleted) {
        ui::message(deleted.result.message, deleted.result.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // Distinct from the refusal above, which brings its own text and icon: here the call went
    // through but reported that nothing was deleted.
    if (!deleted.value)
        return warn(QStringLiteral("删除不成功"));
    // Two rows are the heading and the report just deleted. Laying the grid anew leaves the blank
    // row that listEmpty expects; with more rows it is enough to take out the current one.
    if (GridAll->rows() == 2)
        InitReportGrid();
    else
        GridAll->removeItem(GridAll->row());
}

void FrmXiaoShouCK::audit()
{
    if (listEmpty())
        return warn(QStringLiteral("没有记录"));
    const QString number = currentNumber();
    clsWangChenDanXS& r = *m_report;
    if (!r.GetAtIt(number))
        return warn(QStringLiteral("当前编号为[") + number + QStringLiteral("]的销售单已经不存在"));
    if (r.ShengHe)
        return warn(QStringLiteral("当前编号为[") + number + QStringLiteral("]的销售单已审核"));
    // The audit fields have to be in m_report before EditSH is called. If it fails, the method
    // returns before the boxes and the list row are touched, so the window does not show an audit
    // that was not stored.
    r.ShengHe = true;
    r.ShengheRen = gUserName;
    r.ShengheDate = core::dateText(gWorkDate);
    if (!r.EditSH())
        return warn(QStringLiteral("审核失败"));
    TSHR->setText(r.ShengheRen);
    TSHRQ->setText(r.ShengheDate);
    warn(QStringLiteral("审核成功"));
    // Columns 3 and 4 are 审核人 and 审核日期 in reportTable. Writing these two cells spares a rewrite of
    // the whole row.
    GridAll->setTextMatrix(GridAll->row(), 3, gUserName);
    GridAll->setTextMatrix(GridAll->row(), 4, core::dateText(gWorkDate));
}

void FrmXiaoShouCK::query()
{
    // Without conditions the present list is left as it is. The message at the end depends on the
    // list and not on the search: a dismissed dialog over a filled list stays silent, over an
    // empty one it still reports that nothing was found.
    const std::optional<FindConditions> conditions = find();
    if (conditions) {
        InitReportGrid();
        InitDocListGrid();
        clsWangChenDanXS& r = *m_report;
        if (r.GetAtIt_Where(conditions->report, conditions->method, conditions->partner, conditions->batch)) {
            for (; !r.Eof(); r.MoveNext())
                addListRow();
            if (GridAll->rows() > 2) {
                GridAll->removeItem(1);
                GridAll->setRow(1);
            }
            SSTab1->setCurrentIndex(0);
        }
    }
    if (listEmpty())
        ui::message(QStringLiteral("未找到有效记录,请重新输入查询条件!"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {},
                    this);
}

void FrmXiaoShouCK::cancel()
{
    SetListMode(true);
    ClearHeader();
    CMDS->setEnabled(true);
    CMDX->setEnabled(true);
    CKDB->setEnabled(false);
    // List mode is already set, so this places no tick box; it makes the viewer follow the emptied
    // grid.
    DJGrid_Click();
}

void FrmXiaoShouCK::delRow()
{
    if (PZgrid->rows() == 2)
        return warn(QStringLiteral("最后一行不能删除"));
    PZgrid->removeItem(PZgrid->row());
}

void FrmXiaoShouCK::CMDS_Click()
{
    // Each of the two buttons first frees the other. A button is disabled by the click that finds
    // no further row, not by the step that reaches the last one: with four rows the step from 2 to
    // 3 leaves CMDX enabled, and the next click, 3 >= 4 - 1, disables it.
    CMDX->setEnabled(true);
    if (GridAll->textMatrix(1, 0).isEmpty())
        return;
    if (GridAll->row() <= 1) {
        CMDS->setEnabled(false);
        return;
    }
    CMDS->setEnabled(true);
    GridAll->setRow(GridAll->row() - 1);
    GridAll->setFocus();
}

void FrmXiaoShouCK::CMDX_Click()
{
    CMDS->setEnabled(true);
    if (GridAll->row() >= GridAll->rows() - 1) {
        CMDX->setEnabled(false);
        return;
    }
    GridAll->setRow(GridAll->row() + 1);
    GridAll->setFocus();
}

void FrmXiaoShouCK::DJGrid_RowColChange()
{
    if (!m_editMode)
        return;
    for (int r = 1; r < DJGrid->rows(); ++r)
        if (DJGrid->textMatrix(r, kTick) == kUnticked) {
            // Unchecking Check2 fires Check2_Change at once. If a single tick caused this,
            // SingleTick is still true there and the other rows keep their ticks; it may be reset
            // only afterwards. Example: all of three rows are ticked, the user unticks row 2, and
            // rows 1 and 3 stay ticked while the select-all box goes off.
            Check2->setChecked(false);
            SingleTick = false;
        }
    if (DJGrid->row() >= 1 && DJGrid->col() == kTick) {
        // The box takes its state from the cell before it is shown, since DJGrid_LeaveCell later
        // writes that state back. It is one pixel narrower and lower than the cell, but at least
        // one pixel each way.
        Check1->setChecked(DJGrid->textMatrix(DJGrid->row(), kTick) == kTicked);
        const QRect cell = DJGrid->cellRect(DJGrid->row(), kTick);
        Check1->setGeometry(cell.left(), cell.top(), std::max(cell.width() - 1, 1), std::max(cell.height() - 1, 1));
        Check1->show();
        Check1->setFocus();
    }
}

// Writes the box back into its cell. row() and col() must still name the cell being left when this
// runs. The visibility test keeps a hidden box, whose state belongs to another moment, from
// overwriting the cell.
void FrmXiaoShouCK::DJGrid_LeaveCell()
{
    if (DJGrid->col() == kTick && DJGrid->row() >= 1 && Check1->isVisible()) {
        DJGrid->setTextMatrix(DJGrid->row(), kTick, Check1->isChecked() ? kTicked : kUnticked);
        Check1->hide();
    }
}

void FrmXiaoShouCK::Check1_Click()
{
    SingleTick = true;
}

// Copies the select-all state into the rows, unless SingleTick says the change followed from a
// single box. Check1 is hidden afterwards so that DJGrid_LeaveCell does not put its old state over
// the new one.
void FrmXiaoShouCK::Check2_Change()
{
    if (!SingleTick)
        for (int r = 1; r < DJGrid->rows(); ++r)
            DJGrid->setTextMatrix(r, kTick, Check2->isChecked() ? kTicked : kUnticked);
    Check1->hide();
}

void FrmXiaoShouCK::DJGrid_Click()
{
    // Repeated here because a click on the cell that is already current changes neither row nor
    // column, yet the tick box has to appear.
    DJGrid_RowColChange();
    // The empty row reads as key 0: the viewer then shows nothing.
    viewer->SetDisplayDanJu(rowKey(DJGrid->row()));
}

} // namespace qm::documents
