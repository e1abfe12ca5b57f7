/*
 * Drives monthly asset depreciation from one window: it lists stored records, previews or stores
 * the month's run, and turns unvouchered records into a voucher. Changes to the tree choice, dates
 * or voucher state lead to Command1_Click(0), which reloads the list through condition(). The
 * voucher path goes from AllocateDepreciation, which fills m_allocation and locks the filters,
 * through printing the summary, which enables the voucher button, to writeVoucher, which writes
 * and settles m_allocation. Calculation and database updates sit in DepreciationRun,
 * DepreciationAllocation and DepreciationSettlement; the code here supplies the work date, user
 * and filter, and shows what comes back.
 */
#include "assets/depreciation/FrmGDZCzhejiu.h"

#include "assets/common/AssetCondition.h"
#include "assets/common/AssetRecordLists.h"
#include "assets/common/AssetRecordStore.h"
#include "assets/common/ClassificationTree.h"
#include "assets/common/FirstOpenDate.h"
#include "assets/common/PrintGdzcSheet.h"
#include "assets/common/AssetVoucherCommand.h"
#include "assets/common/LongWorkProgress.h"
#include "assets/common/VoucherStates.h"
#include "assets/common/VoucherWindowFrame.h"
#include "assets/depreciation/DepreciationRun.h"
#include "assets/depreciation/DepreciationSettlement.h"
#include "core/SignInContext.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/entry/frmCerInput.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace qm::assets {

// Columns 0 to 2 are text and 3 to 7 amounts; showResult and AddPreviewTotals address them by
// number, so a column added or moved here must be followed there.
const QString FrmGDZCzhejiu::kZjFormat = QStringLiteral(
    "编  号   |<名     称      |<规    格      |>折旧额     |>原    值     |>原累计折旧   |>原净值     |>净残值    ");
// showAllocation fills these ten columns by number, 0 for the department to 9 for the auxiliary
// names, so their order is fixed by that method.
const QString FrmGDZCzhejiu::kJsFormat =
    QStringLiteral("使用部门  |折旧方式        |<费用科目|<科目名称      |<折旧科目|本期折旧  |原    值    |本期工作量|总工作量  "
                   "|辅助核算            ");
// The two bars at the end add untitled columns 6 and 7, where showAllocation puts each line's
// fields and ids.
const QString FrmGDZCzhejiu::kPzFormat = QStringLiteral(
    "<摘    要            |<科目代码  |<科目名称            |借方金额      |贷方金额      |辅助核算            ||");
// Two columns, filled by showResult with one tab-separated string per skipped card.
const QString FrmGDZCzhejiu::kLogFormat =
    QStringLiteral("资产编号         |未提折旧原因                                                  ");

namespace {

// The first string of each button is the key that ToolBar_ButtonClick compares; a key changed here
// but not there makes its button do nothing.
const ui::ToolButton kButtons[] = {
    {"zhejiu", u"计提折旧", u"根据当前业务日期对所有资产计提折旧", QStyle::SP_MediaPlay},
    {"pingzheng", u"制作凭证", u"对未做凭证的记录生成各种中间表并打印、生成凭证", QStyle::SP_FileDialogDetailedView},
    ui::separator,
    {"close", u"关闭", nullptr, QStyle::SP_DialogCloseButton},
};

// Serves both as the label written into a preview's total row and as the mark by which a total row
// is recognised in column 0 of zjGrid and MSGrid.
const QString kTotal = QStringLiteral("合计");
// The first amount column of the preview.
constexpr int kZjFirstAmount = 3;

// Stacks the widgets in a new page, which becomes their parent through the layout. A grid gets
// stretch 1 and takes the spare height, other widgets get 0. The grid is recognised by its class
// name as a string, so renaming or moving that class would drop the stretch without a compile
// error.
QWidget* page(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* w = new QWidget(parent);
    auto* layout = new QVBoxLayout(w);
    for (QWidget* child : widgets)
        layout->addWidget(child, child->inherits("qm::ui::FlexGrid") ? 1 : 0);
    return w;
}

} // namespace

// The order matters: buildTabs places MSGrid, logGrid, zjGrid, Frame1 and command1[2], which the
// two earlier steps create, and layOut needs the finished tool bar, tree and tabs.
FrmGDZCzhejiu::FrmGDZCzhejiu()
{
    setObjectName(QStringLiteral("FrmGDZCzhejiu"));
    setWindowTitle(QStringLiteral("固定资产折旧"));
    buildTreeAndGrids();
    buildStateBand();
    buildTabs();
    ProgressBar1 = VoucherWindowFrame::layOut(this, ToolBar, FenleiTree, SSTab1);
}

void FrmGDZCzhejiu::buildTreeAndGrids()
{
    ToolBar =
        new ui::KeyedToolBar(this, QStringLiteral("ToolBar"), kButtons, [this](const QString& key) { ToolBar_ButtonClick(key); });
    FenleiTree = ui::named(new QTreeWidget(this), QStringLiteral("FenleiTree"));
    FenleiTree->setHeaderHidden(true);
    FenleiTree->setFixedWidth(160);
    connect(FenleiTree, &QTreeWidget::itemClicked, this, ui::guarded(this, [this] { Command1_Click(0); }));
    MSGrid = ui::named(new ui::FlexGrid(this), QStringLiteral("MSGrid"));
    connect(MSGrid, &QAbstractItemView::doubleClicked, this,
            ui::guarded(this, [this](const QModelIndex& index) { MSGrid_DblClick(index.row(), index.column()); }));
    logGrid = ui::named(new ui::FlexGrid(this), QStringLiteral("logGrid"));
    zjGrid = ui::named(new ui::FlexGrid(this), QStringLiteral("zjGrid"));
}

void FrmGDZCzhejiu::buildStateBand()
{
    Frame1 = ui::named(new QWidget(this), QStringLiteral("Frame1"));
    auto* states = new QHBoxLayout(Frame1);
    states->setContentsMargins(0, 0, 0, 0);
    Check1 = ui::named(new QCheckBox(QStringLiteral("折旧日期"), Frame1), QStringLiteral("Check1"));
    connect(Check1, &QCheckBox::clicked, this, ui::guarded(this, [this] { Check1_Click(); }));
    states->addWidget(Check1);
    DTPbegin = ui::dateBox(Frame1, QStringLiteral("DTPbegin"));
    DTPend = ui::dateBox(Frame1, QStringLiteral("DTPend"));
    for (QDateEdit* box : {DTPbegin, DTPend}) {
        // A typed date counts once it is complete, not at each keystroke.
        box->setKeyboardTracking(false);
        // The boxes start disabled to match the unticked Check1; Check1_Click switches them
        // together with it.
        box->setEnabled(false);
        connect(box, &QDateEdit::dateChanged, this, ui::guarded(this, [this] { Command1_Click(0); }));
        states->addWidget(box);
    }
    const char16_t* options[] = {u"未做凭证", u"已做凭证未记帐", u"已记帐"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = ui::named(new QRadioButton(QString::fromUtf16(options[i]), Frame1), QStringLiteral("Option1_%1").arg(i));
        connect(Option1[i], &QRadioButton::clicked, this, ui::guarded(this, [this] { Command1_Click(0); }));
        states->addWidget(Option1[i]);
    }
    const char16_t* commands[] = {u"记录刷新", u"打印明细", u"本月计提折旧记录预览(不写数据库)"};
    for (int i = 0; i < 3; ++i) {
        // The print button belongs to Frame1 and so is disabled with it in voucher mode. The other
        // two start as children of the window, and buildTabs later moves command1[2] to the
        // preview page.
        command1[i] = ui::named(new QPushButton(QString::fromUtf16(commands[i]), i == 1 ? Frame1 : this),
                                QStringLiteral("command1_%1").arg(i));
        connect(command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
    }
    // The refresh button stays out of sight: the tree, dates, tick box and state buttons call
    // Command1_Click(0) themselves.
    command1[0]->hide();
    states->addStretch();
    states->addWidget(command1[1]);
}

void FrmGDZCzhejiu::buildTabs()
{
    SSTab1 = ui::named(new QTabWidget(this), QStringLiteral("SSTab1"));
    // The order of the addTab calls sets the page indexes used elsewhere as plain numbers: 0 is
    // this list and 2 the monthly summary, both chosen by setVoucherMode, and 3 is the list of
    // skipped cards, opened by RunDepreciation.
    SSTab1->addTab(page(SSTab1, {MSGrid, Frame1}), QStringLiteral("折旧明细"));
    jsGrid = ui::named(new ui::FlexGrid(this), QStringLiteral("jsGrid"));
    pzGrid = ui::named(new ui::FlexGrid(this), QStringLiteral("pzGrid"));
    lblCreditSum = ui::named(new QLabel(this), QStringLiteral("lblCreditSum"));
    // Index 1 has no button. Its Command2 entry stays null, so a loop over the array must test
    // each pointer, while the other indexes keep the numbers Command2_Click switches on.
    const char16_t* voucherCommands[] = {u"返  回", nullptr, u"生成凭证", u"取消小计", u"打  印"};
    for (int i = 0; i < 5; ++i) {
        Command2[i] = nullptr;
        if (!voucherCommands[i])
            continue;
        Command2[i] =
            ui::named(new QPushButton(QString::fromUtf16(voucherCommands[i]), this), QStringLiteral("Command2_%1").arg(i));
        // Nothing can be printed or written until an allocation exists; setVoucherMode enables the
        // buttons then.
        Command2[i]->setEnabled(false);
        connect(Command2[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command2_Click(i); }));
    }
    Command2[3]->setToolTip(QStringLiteral("删除当前表格中的小计行"));
    auto* voucherPage = page(SSTab1, {pzGrid});
    auto* voucherBar = new QHBoxLayout;
    voucherBar->addWidget(new QLabel(QStringLiteral("金额合计:"), this));
    voucherBar->addWidget(lblCreditSum);
    voucherBar->addStretch();
    voucherBar->addWidget(Command2[2]);
    voucherBar->addWidget(Command2[0]);
    static_cast<QVBoxLayout*>(voucherPage->layout())->addLayout(voucherBar);
    SSTab1->addTab(voucherPage, QStringLiteral("生成凭证"));
    auto* summaryPage = page(SSTab1, {jsGrid});
    auto* summaryBar = new QHBoxLayout;
    summaryBar->addStretch();
    summaryBar->addWidget(Command2[4]);
    summaryBar->addWidget(Command2[3]);
    static_cast<QVBoxLayout*>(summaryPage->layout())->addLayout(summaryBar);
    SSTab1->addTab(summaryPage, QStringLiteral("当月折旧汇总表"));
    SSTab1->addTab(page(SSTab1, {new QLabel(QStringLiteral("未提取折旧记录资产编号及原因"), this), logGrid}),
                   QStringLiteral("未计提折旧记录表"));
    SSTab1->addTab(page(SSTab1, {zjGrid, command1[2]}), QStringLiteral("本月折旧预览"));
}

void FrmGDZCzhejiu::Form_Load()
{
    ClassificationTree::build(*FenleiTree, TreeCodes::read(*gConn), TreeVariant::Depreciation);
    MSGrid->setFormatString(AssetRecordLists::format(RecordKind::Depreciation));
    logGrid->setFormatString(kLogFormat);
    zjGrid->setFormatString(kZjFormat);
    jsGrid->setFormatString(kJsFormat);
    pzGrid->setFormatString(kPzFormat);
    // One row means the header alone; data starts at row 1 in each of these grids.
    for (ui::FlexGrid* g : {MSGrid, pzGrid, jsGrid, logGrid, zjGrid})
        g->setRows(1);
    Option1[0]->setChecked(true);
    SSTab1->setCurrentIndex(0);
    {
        // Without the blockers each setDate that changes a date would emit dateChanged and load
        // the list, before m_firstOpen, which condition() passes on, has been read. With a work
        // date of 17 March the range becomes 1 to 17 March.
        const QSignalBlocker blockBegin(DTPbegin);
        const QSignalBlocker blockEnd(DTPend);
        DTPend->setDate(gWorkDate);
        DTPbegin->setDate(QDate(gWorkDate.year(), gWorkDate.month(), 1));
    }
    m_firstOpen = GetFirstVoucherDate();
}

void FrmGDZCzhejiu::ToolBar_ButtonClick(const QString& key)
{
    // The tool bar's callback is not wrapped in ui::guarded as the signal handlers are, so the
    // guard is applied here.
    ui::runGuarded(this, [&] {
        if (key == QLatin1String("close")) {
            ui::unload(*this);
        } else if (key == QLatin1String("zhejiu")) {
            if (ui::message(QStringLiteral("您真的要对当月所有固定资产进行计提折旧吗？注意：每月只能计提一次。"),
                            ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
                != ui::Answer::Yes)
                return;
            if (RunDepreciation(true)) {
                // setChecked does not emit clicked, so the reload has to be called explicitly. New
                // history rows have no voucher yet, hence the switch to the first state.
                Option1[0]->setChecked(true);
                Command1_Click(0);
            }
        } else if (key == QLatin1String("pingzheng")) {
            if (!VoucherStates::mayMakeVouchers(Option1, *MSGrid, this))
                return;
            AllocateDepreciation();
        }
    });
}

// Runs the month of gWorkDate, as a preview when store is false. Returns true only if at least one
// card received an amount, which is what tells the tool bar handler to reload the list. With no
// card due it returns before showResult, so both grids keep what they held.
bool FrmGDZCzhejiu::RunDepreciation(bool store)
{
    // A run refused or failed was rolled back: nothing of it is listed.
    const auto stopped = [this](const QString& cause) {
        logGrid->setRows(1);
        zjGrid->setRows(1);
        ui::message(QStringLiteral("错误:") + cause, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return false;
    };
    common::StoreValue<DepreciationResult> outcome;
    try {
        // The progress object lives only inside the try block, so it is gone before any message
        // box opens, whether the run returns or throws.
        LongWorkProgress progress(ProgressBar1);
        outcome = DepreciationRun(*gConn, gUserName).run(gWorkDate, store, progress.callback());
    } catch (const std::exception& e) {
        return stopped(QString::fromUtf8(e.what()));
    }
    if (!outcome)
        return stopped(outcome.result.message);
    const DepreciationResult& result = outcome.value;
    if (result.due == 0) {
        ui::message(DepreciationRun::noneDueMessage(), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return false;
    }
    showResult(result);
    ui::message(result.summary(), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    // Each due card ends up either in rows or in the log, so fewer rows than due cards means some
    // were skipped: with 10 due and 8 rows, 2 are in the log and its page is brought forward.
    if (static_cast<int>(result.rows.size()) < result.due)
        SSTab1->setCurrentIndex(3);
    return result.anyDepreciated();
}

// Replaces the contents of both grids. In a preview the accumulated and net values are the card's
// as read; after a stored run they already include the month's amount, because RunWrites::add
// updates the row.
void FrmGDZCzhejiu::showResult(const DepreciationResult& result)
{
    logGrid->setRows(1);
    zjGrid->setRows(1);
    for (const SkippedCard& s : result.log)
        logGrid->addItem(s.number + QLatin1Char('\t') + s.reason);
    for (const DepreciatedRow& r : result.rows) {
        const int row = zjGrid->rows();
        zjGrid->setRows(row + 1);
        zjGrid->setTextMatrix(row, 0, r.number);
        zjGrid->setTextMatrix(row, 1, r.name);
        zjGrid->setTextMatrix(row, 2, r.spec);
        // The order follows columns 3 to 7 of kZjFormat. Each cell gets the Money value beside its
        // text, and AddPreviewTotals sums those values rather than parsing text.
        const std::array<core::Money, 5> amounts{r.amount, r.cost, r.accumulated, r.net, r.residual};
        for (int c = 0; c < 5; ++c)
            zjGrid->setCell(row, c + kZjFirstAmount, amounts[static_cast<size_t>(c)].fixedText(),
                            amounts[static_cast<size_t>(c)]);
    }
    fitAmounts();
}

// Appends the sums of the five amount columns. It can be called again on the same rows, as happens
// when a new preview finds nothing due and leaves the earlier one standing.
void FrmGDZCzhejiu::AddPreviewTotals()
{
    // An earlier total row is dropped first, or it would be added into the new sums. With a
    // header, two cards and a total there are 4 rows: last is 3, setRows(3) removes the total, and
    // last becomes 2, the final card.
    int last = zjGrid->rows() - 1;
    if (last >= 1 && zjGrid->textMatrix(last, 0) == kTotal)
        zjGrid->setRows(last--);
    std::array<core::Money, 5> sums{};
    for (int row = 1; row <= last; ++row)
        for (int c = 0; c < 5; ++c)
            sums[static_cast<size_t>(c)] += zjGrid->cellAs<core::Money>(row, c + 3).value_or(core::Money());
    const int row = zjGrid->rows();
    zjGrid->setRows(row + 1);
    zjGrid->setTextMatrix(row, 0, kTotal);
    for (int c = 0; c < 5; ++c)
        zjGrid->setCell(row, c + kZjFirstAmount, sums[static_cast<size_t>(c)].fixedText(), sums[static_cast<size_t>(c)]);
    fitAmounts();
}

void FrmGDZCzhejiu::fitAmounts()
{
    for (int c = 0; c < zjGrid->cols(); ++c)
        ui::widenToFit(*zjGrid, {c});
}

// Index 0 reloads the list, 1 prints it and 2 previews the month without storing. Other handlers
// call index 0 directly, so its refusal message can appear after a filter change as well as a tree
// click.
void FrmGDZCzhejiu::Command1_Click(int index)
{
    const bool listEmpty = AssetRecordLists::isEmpty(*MSGrid);
    switch (index) {
    case 0: {
        const TreeChoice choice = ClassificationTree::selected(*FenleiTree);
        // The result tests true when the choice is acceptable, so the negated test is the refusal,
        // whatever the variable's name suggests.
        if (const common::StoreResult refusal = AssetRecordLists::selectionRefusal(choice); !refusal) {
            ui::message(refusal.message, refusal.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
            return;
        }
        AssetRecordLists::show(*MSGrid, RecordKind::Depreciation,
                               AssetRecordStore(*gConn).load(RecordKind::Depreciation, choice, condition()),
                               Option1[0]->isChecked(), ProgressBar1);
        break;
    }
    case 1:
        if (listEmpty) {
            ui::message(QStringLiteral("没有可打印的记录。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
            return;
        }
        // The question is asked only if the last row is a total. Any answer but Yes removes that
        // row from the grid itself, not just from the printout, and it stays away until the list
        // is loaded again.
        if (MSGrid->textMatrix(MSGrid->rows() - 1, 0) == kTotal
            && ui::message(QStringLiteral("您是否需要打印最后一行的<合计>？"), ui::Icon::Question, ui::Buttons::YesNo,
                           ui::Answer::No, {}, this)
                   != ui::Answer::Yes)
            MSGrid->setRows(MSGrid->rows() - 1);
        MSGrid->setRow(1);
        PrintGdzcSheet(QStringLiteral("资产折旧明细表"), *MSGrid, this);
        break;
    case 2:
        // The return value is not needed: a refused or failed run empties zjGrid, so the test
        // below adds no total to it.
        RunDepreciation(false);
        if (!AssetRecordLists::isEmpty(*zjGrid))
            AddPreviewTotals();
        break;
    default: break;
    }
}

// Used for the list and for the allocation alike, so a voucher takes its records by the same
// filter the user sees. The date range is set only while Check1 is ticked; otherwise the dates in
// the disabled boxes have no effect.
AssetCondition FrmGDZCzhejiu::condition() const
{
    AssetCondition c;
    c.firstOpen = m_firstOpen;
    if (Check1->isChecked())
        c.dates = AssetCondition::Range{QStringLiteral("ZheJiuRQ"), DTPbegin->date(), DTPend->date()};
    c.voucher = VoucherStates::chosen(Option1);
    return c;
}

void FrmGDZCzhejiu::Check1_Click()
{
    // The boxes are switched before the reload, which reads Check1 through condition(): ticking
    // narrows the list to the two dates and unticking lifts that limit.
    DTPbegin->setEnabled(Check1->isChecked());
    DTPend->setEnabled(Check1->isChecked());
    Command1_Click(0);
}

void FrmGDZCzhejiu::MSGrid_DblClick(int row, int col)
{
    if (row > 2 && MSGrid->rows() > 2)
        MSGrid->sortAscending(col, 1, MSGrid->rows() - 1);
}

// Enters or leaves voucher mode. While it is on, the tool bar, tree and filter band are disabled,
// so the choice behind m_allocation cannot be changed through them before the voucher is written.
void FrmGDZCzhejiu::setVoucherMode(bool on, bool found)
{
    for (QPushButton* b : Command2)
        if (b)
            b->setEnabled(on && found);
    // The return button follows the mode alone: with nothing found it must still work, as the tool
    // bar, its close button included, is disabled.
    Command2[0]->setEnabled(on);
    // Writing stays disabled even when rows were found; Command2_Click enables it after the
    // summary has been printed.
    Command2[2]->setEnabled(false);
    for (QAction* action : ToolBar->actions())
        action->setEnabled(!on);
    FenleiTree->setEnabled(!on);
    Frame1->setEnabled(!on);
    SSTab1->setCurrentIndex(on ? 2 : 0);
}

// Allocates the records matching the present filter and enters voucher mode. A refusal returns
// before the grids are cleared, leaving window and m_allocation as they were.
void FrmGDZCzhejiu::AllocateDepreciation()
{
    const TreeChoice choice = ClassificationTree::selected(*FenleiTree);
    if (const common::StoreResult refusal = AssetRecordLists::selectionRefusal(choice); !refusal) {
        ui::message(refusal.message, refusal.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    DepreciationAllocation::Outcome outcome;
    {
        LongWorkProgress progress(ProgressBar1);
        outcome = DepreciationAllocation(*gConn, gZJFF).allocate(choice, condition(), progress.callback());
    }
    if (!outcome.result) {
        ui::message(outcome.result.message, outcome.result.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    jsGrid->setRows(1);
    pzGrid->setRows(1);
    if (outcome.allocation.empty()) {
        // The scratch of an earlier allocation stays until one finds rows.
        setVoucherMode(true, false);
        ui::message(DepreciationAllocation::noneFound(), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // Kept as a member because writeVoucher later takes both the voucher drafts and the rows to
    // settle from it, including the values read now that the settlement compares with the
    // database.
    m_allocation = std::move(outcome.allocation);
    showAllocation();
    setVoucherMode(true, true);
}

// Appends to jsGrid and pzGrid without clearing them; AllocateDepreciation must have cut both back
// to their header first.
void FrmGDZCzhejiu::showAllocation()
{
    jsGrid->setRedraw(false);
    for (const SummaryRow& s : m_allocation.summary) {
        const int row = jsGrid->rows();
        jsGrid->setRows(row + 1);
        jsGrid->setTextMatrix(row, 0, s.department);
        // Rows of other kinds, such as subtotals, show just a department text and the figures;
        // columns 1 to 4 and 9 stay blank.
        const bool detail = s.kind == SummaryRow::Detail;
        if (detail) {
            jsGrid->setTextMatrix(row, 1, s.method);
            jsGrid->setTextMatrix(row, 2, s.expenseCode);
            jsGrid->setTextMatrix(row, 3, s.expenseName);
            jsGrid->setTextMatrix(row, 4, s.depreciationCode);
            jsGrid->setTextMatrix(row, 9, s.dimensionNames);
        }
        jsGrid->setCell(row, 5, s.amount.fixedText(), s.amount);
        jsGrid->setCell(row, 6, s.cost.fixedText(), s.cost);
        const auto workload = [&s](core::Quantity q) { return s.plainWorkload ? q.plainText() : q.to<2>().fixedText(); };
        jsGrid->setTextMatrix(row, 7, workload(s.monthWorkload));
        jsGrid->setTextMatrix(row, 8, workload(s.totalWorkload));
    }
    jsGrid->setRedraw(true);
    for (const AllocationLine& line : m_allocation.lines) {
        const int row = pzGrid->rows();
        pzGrid->setRows(row + 1);
        pzGrid->setTextMatrix(row, 0, line.draft.Summary);
        pzGrid->setTextMatrix(row, 1, line.draft.CateCode);
        pzGrid->setTextMatrix(row, 2, line.accountName);
        // A zero side is left blank, so a line with only a debit shows nothing under credit, and
        // the reverse.
        if (!line.draft.Debit.isZero())
            pzGrid->setCell(row, 3, line.draft.Debit.fixedText(), line.draft.Debit);
        if (!line.draft.Credit.isZero())
            pzGrid->setCell(row, 4, line.draft.Credit.fixedText(), line.draft.Credit);
        pzGrid->setTextMatrix(row, 5, line.dimensionNames);
        pzGrid->setTextMatrix(row, 6, line.fields);
        pzGrid->setTextMatrix(row, 7, line.ids);
    }
    for (ui::FlexGrid* grid : {jsGrid, pzGrid})
        for (int c = 0; c < grid->cols(); ++c)
            ui::widenToFit(*grid, {c});
    lblCreditSum->setText(m_allocation.total.fixedText());
}

void FrmGDZCzhejiu::Command2_Click(int index)
{
    switch (index) {
    case 0: setVoucherMode(false, false); break;
    case 2: writeVoucher(); break;
    case 3:
        // Goes from the bottom up because removing a row shifts those below it: going down, the
        // row after each removed one would be stepped over. Only the grid changes; m_allocation,
        // and so the voucher, is untouched.
        for (int row = jsGrid->rows() - 1; row >= 1; --row)
            if (jsGrid->textMatrix(row, 0).endsWith(QStringLiteral("小计")))
                jsGrid->removeItem(row);
        break;
    case 4:
        if (AssetRecordLists::isEmpty(*jsGrid)) {
            ui::message(QStringLiteral("没有可打印的记录。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
            return;
        }
        jsGrid->setRow(1);
        PrintGdzcSheet(QStringLiteral("当月折旧汇总表"), *jsGrid, this);
        // This is the one place that enables the voucher button, so the summary has to go through
        // printing before a voucher can be written.
        Command2[2]->setEnabled(true);
        break;
    default: break;
    }
}

// Writes the voucher and settles its depreciation rows, then opens the voucher window. The final
// reload runs only if the tree choice is acceptable, which spares the user the refusal message
// Command1_Click(0) would show.
void FrmGDZCzhejiu::writeVoucher()
{
    vouchers::WriteResult written;
    {
        LongWorkProgress progress(ProgressBar1);
        AssetVoucherWriter writer(*gConn, AssetVoucherWriter::kDepreciationWarning);
        written = AssetVoucherCommand::run(
            writer, m_allocation.drafts(),
            [this, &progress](const vouchers::WriteResult& result) {
                // Runs as a step of the voucher command, since it needs the voucher's number and
                // date. Each row takes its allocated amount and its card moves by the difference:
                // stored 100.00 and allocated 99.99 lowers accumulated depreciation by 0.01 and
                // raises net value by 0.01. If a row or card changed since it was read, settle
                // refuses.
                return DepreciationSettlement(*gConn, gUserName).settle(m_allocation.rows, result, progress.callback());
            },
            this);
    }
    // Without a voucher the window stays in voucher mode with m_allocation intact, so the user can
    // try again or go back.
    if (!written.written())
        return;
    // The call blocks until the voucher window closes, so the reload below sees whatever was done
    // there.
    ui::showModal(ui::form<vouchers::frmCerInput>());
    setVoucherMode(false, false);
    // The list shows the cards as the voucher (or its deletion in the voucher window) left them.
    if (AssetRecordLists::selectionRefusal(ClassificationTree::selected(*FenleiTree)))
        Command1_Click(0);
}

} // namespace qm::assets
