/*
 * Lists asset movements in MSGrid by tree choice, kind and condition, and turns the listed
 * increases or decreases into a voucher. The toolbar, tree and filter handlers end in fill(),
 * which loads with the condition they leave in m_condition. BuildAssetVoucherLines() builds from
 * that same condition, keeps the result in m_lines and m_linesKind, and locks the browsing
 * controls. From there printing has to come before 生成凭证, and leaveVoucherMode() unlocks browsing
 * again. Writing hands the drafts to AssetVoucherCommand with a callback that stamps the source
 * records through MovementStamps.
 */
#include "assets/movement/FrmGDZCpingz.h"

#include "assets/common/AssetRecordLists.h"
#include "assets/common/AssetRecordStore.h"
#include "assets/common/AssetVoucherCommand.h"
#include "assets/common/LongWorkProgress.h"
#include "assets/common/ClassificationTree.h"
#include "assets/common/FirstOpenDate.h"
#include "assets/common/PrintGdzcSheet.h"
#include "assets/common/VoucherStates.h"
#include "assets/common/VoucherWindowFrame.h"
#include "assets/movement/MovementStamps.h"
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

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qm::assets {

// Six columns, and their order is fixed by BuildAssetVoucherLines(), which fills them by index:
// number, summary, code and name in 0 to 3, the debit in 4, the credit in 5.
const QString FrmGDZCpingz::kPzFormat =
    QStringLiteral("资产编号  |<摘    要            |<科目代码|<科目名称            |借方金额    |贷方金额    ");

namespace {

const ui::ToolButton kMovementButtons[] = {
    {"add", u"增加", nullptr, QStyle::SP_FileDialogNewFolder},
    {"sub", u"减少", nullptr, QStyle::SP_TrashIcon},
    {"bd", u"变动", nullptr, QStyle::SP_BrowserReload},
    ui::separator,
    {"pingzheng", u"凭证", nullptr, QStyle::SP_FileDialogDetailedView},
    {"print", u"打印", nullptr, QStyle::SP_FileIcon},
    ui::separator,
    {"close", u"关闭", nullptr, QStyle::SP_DialogCloseButton},
};

// One index runs through this array, kMovementDateColumns and the entries of Combo1, so all three
// must keep the same order. Index 1, for example, is "sub", JianShaoRQ and 减少日期. The keys must
// also match those in kMovementButtons.
const char* const kMovementKinds[] = {"add", "sub", "bd"};
const char* const kMovementDateColumns[] = {"DengJiRQ", "JianShaoRQ", "BianDongRQ"};

} // namespace

// The order matters: buildTabs() lays out widgets made by the two steps before it, and layOut()
// needs the finished toolbar, tree and tabs. ProgressBar1 has no value until layOut() returns it,
// so nothing may call fill() earlier.
FrmGDZCpingz::FrmGDZCpingz()
{
    setObjectName(QStringLiteral("FrmGDZCpingz"));
    setWindowTitle(QStringLiteral("固定资产凭证"));
    buildToolBar();
    buildTreeAndFilter();
    buildGrids();
    buildTabs();
    ProgressBar1 = VoucherWindowFrame::layOut(this, ToolBar, FenleiTree, SSTab1);
}

void FrmGDZCpingz::buildToolBar()
{
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"), kMovementButtons,
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    // A QActionGroup is exclusive by default, so pressing one kind releases the other two. kind()
    // relies on this when it returns the first checked key.
    auto* kinds = new QActionGroup(this);
    for (const char* key : kMovementKinds) {
        QAction* a = ToolBar->button(QString::fromLatin1(key));
        a->setCheckable(true);
        kinds->addAction(a);
    }
    ToolBar->button(QStringLiteral("add"))->setChecked(true);
}

void FrmGDZCpingz::buildTreeAndFilter()
{
    FenleiTree = ui::named(new QTreeWidget(this), QStringLiteral("FenleiTree"));
    FenleiTree->setHeaderHidden(true);
    FenleiTree->setFixedWidth(160);
    connect(FenleiTree, &QTreeWidget::itemClicked, this, ui::guarded(this, [this] { FenleiTree_Click(); }));

    Frame1 = ui::named(new QWidget(this), QStringLiteral("Frame1"));
    auto* filter = new QGridLayout(Frame1);
    filter->setContentsMargins(0, 0, 0, 0);
    const char16_t* boxes[] = {u"日期", u"记帐"};
    for (int i = 0; i < 2; ++i) {
        Check1[i] = ui::named(new QCheckBox(QString::fromUtf16(boxes[i]), Frame1), QStringLiteral("Check1_%1").arg(i));
        // clicked is emitted for the user's clicks but not for setChecked(). Code that sets a box
        // or radio button itself must therefore call the handler when it wants the list refreshed,
        // as ToolBar_ButtonClick() does.
        connect(Check1[i], &QCheckBox::clicked, this, ui::guarded(this, [this, i] { Check1_Click(i); }));
    }
    Check1[1]->setToolTip(QStringLiteral("当为变动记录时，没有记帐标志．"));
    Combo1 = ui::named(new QComboBox(Frame1), QStringLiteral("Combo1"));
    // The user cannot change the date column directly; it follows the movement kind, set by
    // ToolBar_ButtonClick().
    Combo1->setEnabled(false);
    DTPbegin = ui::dateBox(Frame1, QStringLiteral("DTPbegin"));
    DTPend = ui::dateBox(Frame1, QStringLiteral("DTPend"));
    const char16_t* states[] = {u"未做凭证", u"已做凭证未记帐", u"已记帐"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = ui::named(new QRadioButton(QString::fromUtf16(states[i]), Frame1), QStringLiteral("Option1_%1").arg(i));
        // Choosing a voucher state reloads the list at once, without a press of 条件过滤.
        connect(Option1[i], &QRadioButton::clicked, this, ui::guarded(this, [this] { Command1_Click(); }));
    }
    Command1 = ui::named(new QPushButton(QStringLiteral("条件过滤"), Frame1), QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, ui::guarded(this, [this] { Command1_Click(); }));
    filter->addWidget(Check1[0], 0, 0);
    filter->addWidget(Combo1, 0, 1);
    filter->addWidget(DTPbegin, 0, 2);
    filter->addWidget(DTPend, 0, 3);
    filter->addWidget(Check1[1], 1, 0);
    for (int i = 0; i < 3; ++i)
        filter->addWidget(Option1[i], 1, i + 1);
    filter->addWidget(Command1, 0, 4, 2, 1);
    filter->setColumnStretch(5, 1);
}

void FrmGDZCpingz::buildGrids()
{
    MSGrid = ui::named(new ui::FlexGrid(this), QStringLiteral("MSGrid"));
    connect(MSGrid, &QAbstractItemView::doubleClicked, this,
            ui::guarded(this, [this](const QModelIndex& index) { MSGrid_DblClick(index.row(), index.column()); }));
    pzGrid = ui::named(new ui::FlexGrid(this), QStringLiteral("pzGrid"));
    dayinGrid = ui::named(new ui::FlexGrid(this), QStringLiteral("dayinGrid"));
    // A hidden work grid: PrintVoucherDetail() fills it with the rows to print and empties it
    // afterwards.
    dayinGrid->hide();
    const char16_t* commands[] = {u"返  回", u"打  印", u"生成凭证"};
    for (int i = 0; i < 3; ++i) {
        Command2[i] = ui::named(new QPushButton(QString::fromUtf16(commands[i]), this), QStringLiteral("Command2_%1").arg(i));
        // The voucher commands stay off until BuildAssetVoucherLines() has lines to act on.
        Command2[i]->setEnabled(false);
        connect(Command2[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command2_Click(i); }));
    }
    lblCreditSum = ui::named(new QLabel(QStringLiteral("0.00"), this), QStringLiteral("lblCreditSum"));
}

void FrmGDZCpingz::buildTabs()
{
    SSTab1 = ui::named(new QTabWidget(this), QStringLiteral("SSTab1"));
    auto* listPage = new QWidget(SSTab1);
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->addWidget(Frame1);
    listLayout->addWidget(MSGrid, 1);
    SSTab1->addTab(listPage, QStringLiteral("明细记录"));
    auto* voucherPage = new QWidget(SSTab1);
    auto* voucherLayout = new QVBoxLayout(voucherPage);
    voucherLayout->addWidget(pzGrid, 1);
    voucherLayout->addWidget(dayinGrid);
    auto* voucherBar = new QHBoxLayout;
    voucherBar->addWidget(ui::named(new QLabel(QStringLiteral("金额合计:"), this), QStringLiteral("lblCredit")));
    voucherBar->addWidget(lblCreditSum);
    voucherBar->addStretch();
    for (QPushButton* b : Command2)
        voucherBar->addWidget(b);
    voucherLayout->addLayout(voucherBar);
    SSTab1->addTab(voucherPage, QStringLiteral("凭证记录"));
}

// Sets the starting state without loading records: the setChecked() calls emit no clicked signal,
// so MSGrid shows only its headings until the user picks a tree node or filters.
void FrmGDZCpingz::Form_Load()
{
    // Clearing first keeps a second load from adding the three entries again.
    Combo1->clear();
    for (const char16_t* entry : {u"登记日期", u"减少日期", u"变动日期"})
        Combo1->addItem(QString::fromUtf16(entry));
    Combo1->setCurrentIndex(0);
    ClassificationTree::build(*FenleiTree, TreeCodes::read(*gConn), TreeVariant::Movement);
    pzGrid->setFormatString(kPzFormat);
    pzGrid->setRows(1);
    MSGrid->setFormatString(AssetRecordLists::format(RecordKind::Increases));
    MSGrid->setRows(1);
    SSTab1->setCurrentIndex(0);
    DTPend->setDate(gWorkDate);
    // The range starts on the first of the working month: a work date of 17 May gives 1 May to 17
    // May. Both boxes stay disabled until 日期 is ticked.
    DTPbegin->setDate(QDate(gWorkDate.year(), gWorkDate.month(), 1));
    DTPbegin->setEnabled(false);
    DTPend->setEnabled(false);
    Check1[1]->setChecked(true);
    Option1[0]->setChecked(true);
    m_firstOpen = GetFirstVoucherDate();
}

// Returns an empty string when no kind is checked. sheetName() then has no title, while fill()
// falls back to increases.
QString FrmGDZCpingz::kind() const
{
    for (const char* key : kMovementKinds)
        if (ToolBar->button(QString::fromLatin1(key))->isChecked())
            return QString::fromLatin1(key);
    return {};
}

QString FrmGDZCpingz::sheetName() const
{
    const QString k = kind();
    if (k == QLatin1String("add"))
        return QStringLiteral("资产增加明细表");
    if (k == QLatin1String("sub"))
        return QStringLiteral("资产减少明细表");
    if (k == QLatin1String("bd"))
        return QStringLiteral("资产变动明细表");
    return {};
}

// Reads the controls as they stand now. An unticked box leaves its part of the condition unset, so
// it does not narrow the list.
AssetCondition FrmGDZCpingz::compose() const
{
    AssetCondition c;
    c.firstOpen = m_firstOpen;
    if (Check1[0]->isChecked())
        c.dates = AssetCondition::Range{QString::fromLatin1(kMovementDateColumns[std::max(0, Combo1->currentIndex())]),
                                        DTPbegin->date(), DTPend->date()};
    if (Check1[1]->isChecked())
        c.voucher = VoucherStates::chosen(Option1);
    return c;
}

// Replaces the contents of MSGrid with the records of the pressed kind under the tree choice. An
// unsuitable choice shows its message and leaves the current list as it was.
void FrmGDZCpingz::fill(const AssetCondition& condition)
{
    const TreeChoice choice = ClassificationTree::selected(*FenleiTree);
    // The result tests true when the choice is acceptable, so the negation is the refusal.
    // writeVoucher() uses the same test the other way round.
    if (const common::StoreResult refusal = AssetRecordLists::selectionRefusal(choice); !refusal) {
        ui::message(refusal.message, refusal.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    const QString k = kind();
    const RecordKind record = k == QLatin1String("sub")  ? RecordKind::Decreases
                              : k == QLatin1String("bd") ? RecordKind::Changes
                                                         : RecordKind::Increases;
    AssetRecordLists::show(*MSGrid, record, AssetRecordStore(*gConn).load(record, choice, condition), true, ProgressBar1);
}

void FrmGDZCpingz::Command1_Click()
{
    // m_condition is replaced even when the new condition is empty and no load follows, so
    // BuildAssetVoucherLines() can then refuse for want of a condition.
    m_condition = compose();
    if (!m_condition.isEmpty())
        fill(m_condition);
}

// Keeps the inputs of a filter box in step with its tick: the date range for 0, the voucher states
// for 1. 条件过滤 is available while at least one box is ticked.
void FrmGDZCpingz::Check1_Click(int index)
{
    const bool on = Check1[index]->isChecked();
    if (index == 0) {
        DTPbegin->setEnabled(on);
        DTPend->setEnabled(on);
    } else {
        for (QRadioButton* o : Option1)
            o->setEnabled(on);
    }
    const bool any = Check1[0]->isChecked() || Check1[1]->isChecked();
    Command1->setEnabled(any);
    // With the last box unticked nothing is left to filter by, so the full list is loaded straight
    // away. This happens only for the choices All and Value; other choices would just bring up the
    // refusal message of fill().
    if (const TreeChoice::Kind k = ClassificationTree::selected(*FenleiTree).kind;
        !any && (k == TreeChoice::All || k == TreeChoice::Value)) {
        m_condition = {};
        fill(m_condition);
    }
}

void FrmGDZCpingz::FenleiTree_Click()
{
    const TreeChoice choice = ClassificationTree::selected(*FenleiTree);
    // Clicking a branch only navigates, so the list and m_condition stay as they are.
    if (choice.kind == TreeChoice::None || choice.kind == TreeChoice::Branch)
        return;
    // Changes carry no voucher: a click lists the leaf's changes without the range.
    if (kind() != QLatin1String("bd") && (Check1[0]->isChecked() || Check1[1]->isChecked())) {
        Command1_Click();
        return;
    }
    m_condition = {};
    fill(m_condition);
}

void FrmGDZCpingz::ToolBar_ButtonClick(const QString& key)
{
    ui::runGuarded(this, [&] {
        if (key == QLatin1String("close")) {
            ui::unload(*this);
            return;
        }
        for (int i = 0; i < 3; ++i) {
            if (key != QLatin1String(kMovementKinds[i]))
                continue;
            // Changing the kind starts over with the matching date column and the date filter off.
            // A range entered for one kind is not applied to another kind's dates.
            Combo1->setCurrentIndex(i);
            Check1[0]->setChecked(false);
            DTPbegin->setEnabled(false);
            DTPend->setEnabled(false);
            // Indexes 0 and 1, add and sub, can have a voucher; bd cannot. Its voucher button, 记帐
            // box and state buttons are therefore disabled together, and the box is unticked so
            // that compose() adds no voucher state.
            const bool vouchered = i < 2;
            ToolBar->button(QStringLiteral("pingzheng"))->setEnabled(vouchered);
            Check1[1]->setEnabled(vouchered);
            Check1[1]->setChecked(vouchered);
            for (QRadioButton* o : Option1)
                o->setEnabled(vouchered);
            if (vouchered) {
                Command1->setEnabled(true);
                Command1_Click();
            } else {
                // Both boxes are now unticked, so this call disables 条件过滤 and, for a choice of All
                // or Value, lists the changes without a condition.
                Check1_Click(1);
            }
            return;
        }
        if (key == QLatin1String("pingzheng")) {
            // Without 记帐 ticked the list is not limited to one voucher state, so it may mix
            // records with and without a voucher.
            if (!Check1[1]->isChecked()) {
                ui::message(QStringLiteral("请正确选择未做凭证的记录。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {},
                            this);
                return;
            }
            if (!VoucherStates::mayMakeVouchers(Option1, *MSGrid, this))
                return;
            BuildAssetVoucherLines();
        } else if (key == QLatin1String("print")) {
            if (AssetRecordLists::isEmpty(*MSGrid)) {
                ui::message(QStringLiteral("没有可打印的记录。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
                return;
            }
            const QString sheet = sheetName();
            if (ui::message(QStringLiteral("您真的要打印 < ") + sheet + QStringLiteral(" > 吗？"), ui::Icon::Question,
                            ui::Buttons::YesNo, ui::Answer::No, {}, this)
                != ui::Answer::Yes)
                return;
            // The question needs more than two rows, so at least the heading and one line remain
            // after the last row is dropped. With 5 rows, for example, 4 are printed. Changes are
            // printed without being asked about.
            if (MSGrid->rows() > 2 && kind() != QLatin1String("bd")
                && ui::message(QStringLiteral("您是否需要打印最后一行的<合计>？"), ui::Icon::Question, ui::Buttons::YesNo,
                               ui::Answer::No, {}, this)
                       != ui::Answer::Yes)
                MSGrid->setRows(MSGrid->rows() - 1);
            if (!sheet.isEmpty()) {
                MSGrid->setRow(1);
                PrintGdzcSheet(sheet, *MSGrid, this);
            }
        }
    });
}

// Builds the voucher lines and enters voucher mode. The refusals all return before any control is
// locked, so the user can correct the choice and try again.
void FrmGDZCpingz::BuildAssetVoucherLines()
{
    const TreeChoice choice = ClassificationTree::selected(*FenleiTree);
    if (const common::StoreResult refusal = AssetRecordLists::selectionRefusal(choice); !refusal) {
        ui::message(refusal.message, refusal.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // The build uses m_condition, the condition last applied, and not the present state of the
    // controls. Dates edited without pressing 条件过滤 have no effect on the voucher.
    if (m_condition.isEmpty()) {
        ui::message(QStringLiteral("没有条件，请重新选择条件。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // Only "sub" needs testing: for "bd" the voucher button is disabled and the 记帐 check in
    // ToolBar_ButtonClick() refuses.
    const MovementKind movement = kind() == QLatin1String("sub") ? MovementKind::Decreases : MovementKind::Increases;
    MovementLines built;
    {
        // The block ends the progress display before any message box below is opened.
        LongWorkProgress progress(ProgressBar1);
        built = MovementVoucherLines(*gConn).build(movement, choice, m_condition, progress.callback());
    }
    if (!built.result) {
        // Records whose voucher still exists would be booked twice.
        ui::message(built.result.message, built.result.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // Stored only after a successful build, so a refusal leaves the earlier lines untouched. The
    // kind is kept with them because writeVoucher() needs it to choose the table to stamp.
    m_lines = std::move(built);
    m_linesKind = movement;

    for (QPushButton* b : Command2)
        b->setEnabled(true);
    // 生成凭证 waits until Command2_Click() has gone through the print step.
    Command2[2]->setEnabled(false);
    // The kind, tree choice and filter must not change while m_lines is open: printing takes its
    // rows from MSGrid, and the stamps go to the records in m_lines. 返  回 is the way back to
    // browsing.
    for (QAction* a : ToolBar->actions())
        a->setEnabled(false);
    FenleiTree->setEnabled(false);
    Frame1->setEnabled(false);
    SSTab1->setCurrentIndex(1);
    pzGrid->setRows(1);

    for (const MovementLine& l : m_lines.lines) {
        const int row = pzGrid->rows();
        pzGrid->setRows(row + 1);
        pzGrid->setTextMatrix(row, 0, l.number);
        pzGrid->setTextMatrix(row, 1, l.summary);
        pzGrid->setTextMatrix(row, 2, l.code);
        pzGrid->setTextMatrix(row, 3, l.name);
        // A line fills one amount column and leaves the other blank. The amount is passed as a
        // value along with its text.
        if (l.isDebit)
            pzGrid->setCell(row, 4, l.debit.fixedText(), l.debit);
        else
            pzGrid->setCell(row, 5, l.credit.fixedText(), l.credit);
    }
    for (int c = 0; c < pzGrid->cols(); ++c)
        ui::widenToFit(*pzGrid, {c});
    for (const QString& text : std::as_const(m_lines.messages))
        ui::message(text, ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    // Lines that cannot be printed cannot become a voucher either, since printing is what enables
    // 生成凭证. Only 返  回 remains.
    if (!m_lines.printable()) {
        Command2[1]->setEnabled(false);
        Command2[2]->setEnabled(false);
    }
    lblCreditSum->setText(m_lines.total.fixedText());
}

void FrmGDZCpingz::leaveVoucherMode()
{
    for (QPushButton* b : Command2)
        b->setEnabled(false);
    for (QAction* a : ToolBar->actions())
        a->setEnabled(true);
    // The loop above enabled every action, so the rule that changes have no voucher has to be
    // restored here.
    ToolBar->button(QStringLiteral("pingzheng"))->setEnabled(kind() != QLatin1String("bd"));
    FenleiTree->setEnabled(true);
    Frame1->setEnabled(true);
    SSTab1->setCurrentIndex(0);
}

// Prints the MSGrid rows behind the voucher, not the voucher lines themselves. Rows are matched by
// asset number, so a listed asset without a line in m_lines is left out.
void FrmGDZCpingz::PrintVoucherDetail()
{
    if (pzGrid->rows() < 2 || MSGrid->rows() < 2)
        return;
    dayinGrid->setRows(1);
    dayinGrid->setCols(MSGrid->cols());
    dayinGrid->setFormatString(
        AssetRecordLists::format(kind() == QLatin1String("sub") ? RecordKind::Decreases : RecordKind::Increases));
    // One asset can have several voucher lines; the set reduces them to one number, and each
    // matching list row is copied once.
    QSet<QString> covered;
    for (const MovementLine& l : m_lines.lines)
        covered.insert(l.number);
    for (int r = 1; r < MSGrid->rows(); ++r) {
        if (!covered.contains(MSGrid->textMatrix(r, 0).trimmed()))
            continue;
        const int row = dayinGrid->rows();
        dayinGrid->setRows(row + 1);
        for (int c = 0; c < MSGrid->cols(); ++c)
            dayinGrid->setCell(row, c, MSGrid->textMatrix(r, c), MSGrid->cellValue(r, c));
    }
    const QString sheet = sheetName();
    if (dayinGrid->rows() > 1 && !sheet.isEmpty()) {
        dayinGrid->setRow(1);
        PrintGdzcSheet(sheet, *dayinGrid, this);
    }
    dayinGrid->setRows(1);
}

void FrmGDZCpingz::writeVoucher()
{
    // The callback captures this local copy by reference and takes the kind by value, so the
    // stamping does not depend on m_lines or m_linesKind. The copy must outlive the run() call.
    const std::vector<MovementRecord> records = m_lines.records;
    const MovementKind kindWritten = m_linesKind;
    AssetVoucherWriter writer(*gConn, AssetVoucherWriter::kMovementWarning);
    const vouchers::WriteResult written = AssetVoucherCommand::run(
        writer, m_lines.drafts(),
        [&records, kindWritten](const vouchers::WriteResult& result) {
            return MovementStamps(*gConn, gUserName).stamp(kindWritten, records, result);
        },
        this);
    // When nothing was written the window stays in voucher mode with its lines, so the user can
    // try again or go back.
    if (!written.written())
        return;
    ui::showModal(ui::form<vouchers::frmCerInput>());
    // Browsing is restored only after the modal entry window has closed, and before fill() reloads
    // the list.
    leaveVoucherMode();
    // The records just vouchered show their voucher, under the condition the list had.
    if (AssetRecordLists::selectionRefusal(ClassificationTree::selected(*FenleiTree)))
        fill(m_condition);
}

void FrmGDZCpingz::Command2_Click(int index)
{
    switch (index) {
    case 0: leaveVoucherMode(); break;
    case 1:
        if (AssetRecordLists::isEmpty(*pzGrid)) {
            ui::message(QStringLiteral("没有可打印的记录。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
            return;
        }
        if (ui::message(QStringLiteral("您真的要打印 < 凭证用明细表 > 吗？"), ui::Icon::Question, ui::Buttons::YesNo,
                        ui::Answer::No, {}, this)
            != ui::Answer::Yes)
            return;
        PrintVoucherDetail();
        // This is the only place that enables 生成凭证; declining the print question returns before
        // reaching it.
        Command2[2]->setEnabled(true);
        break;
    case 2: writeVoucher(); break;
    default: break;
    }
}

void FrmGDZCpingz::MSGrid_DblClick(int row, int col)
{
    if (row > 2 && MSGrid->rows() > 2)
        MSGrid->sortAscending(col, 1, MSGrid->rows() - 1);
}

} // namespace qm::assets
