/*
 * Runs three draft reports, one per tab: a detail list, a balance sheet and the drafts due by a
 * chosen day. Each tab is a stack of two pages, and generating a report fills the grid on the
 * result page and switches to it. The detail and due tabs also keep the rows they fetched and a
 * print list of serial numbers; printing passes both on, and the same lists say which drafts to
 * mark as in transit. The three buttons at the bottom serve all tabs, and cmdTJ_Click picks the
 * action from the current tab and page. A serial number in a print list has meaning only together
 * with the kept rows it was taken from.
 */
#include "documents/drafts/FrmHPTJ.h"

#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "documents/drafts/DraftFields.h"
#include "documents/drafts/DraftGrids.h"
#include "documents/drafts/DraftPrints.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

QPushButton* reportButton(QWidget* parent, const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QListWidget* printList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setMaximumWidth(120);
    return list;
}

void reportMessage(QWidget* parent, const QString& text, ui::Icon icon)
{
    ui::message(text, icon, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

// The print list beside a result: the list, its two buttons and, where given, 解付在途.
QVBoxLayout* printListColumn(QListWidget* list, QPushButton* add, QPushButton* remove, QPushButton* transit)
{
    auto* column = new QVBoxLayout;
    column->addWidget(add);
    column->addWidget(remove);
    column->addWidget(list, 1);
    column->addWidget(transit);
    return column;
}

// The member pointer selects the column, so one loop serves both settled and amount. A row without
// a value counts as zero: 100, none and 50 give 150, and no rows at all give a default Money.
core::Money reportSum(const QVector<DraftReportRow>& rows, std::optional<core::Money> DraftReportRow::*field)
{
    core::Money sum;
    for (const DraftReportRow& row : rows)
        sum += (row.*field).value_or(core::Money());
    return sum;
}

} // namespace

FrmHPTJ::FrmHPTJ()
{
    setObjectName(QStringLiteral("FrmHPTJ"));
    setWindowTitle(QStringLiteral("汇票查询/统计"));
    ST = new QTabWidget(this);
    ST->setObjectName(QStringLiteral("ST"));
    // cmdTJ_Click switches on the tab index: 0 is the detail list, 1 the balance sheet, and
    // anything else is treated as the due list. Inserting or reordering tabs here means changing
    // that switch too.
    ST->addTab(buildDetailTab(), QStringLiteral("收解明细表"));
    ST->addTab(buildBalanceTab(), QStringLiteral("余额结存表"));
    ST->addTab(buildDueTab(), QStringLiteral("汇票查询"));
    const char16_t* captions[] = {u"打印(P)", u"预览(Q)", u"关闭(C)"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The position in captions is the index cmdTJ_Click receives: 0 prints, 1 previews, 2 closes.
    // The lambda copies i, so each button keeps its own number after the loop has ended.
    for (int i = 0; i < 3; ++i) {
        cmdTJ[i] = reportButton(this, QString::fromUtf16(captions[i]), QStringLiteral("cmdTJ%1").arg(i));
        connect(cmdTJ[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { cmdTJ_Click(i); }));
        buttons->addWidget(cmdTJ[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ST, 1);
    layout->addLayout(buttons);
    resize(1000, 600);
}

QWidget* FrmHPTJ::buildDetailTab()
{
    detailFrames = new QStackedWidget(this);
    auto* conditions = new QGroupBox(QStringLiteral("条件"), detailFrames);
    FraMxbTj = conditions;
    txtCDDW = new QLineEdit(conditions);
    txtCDDW->setObjectName(QStringLiteral("txtCDDW"));
    txtBSR = new QLineEdit(conditions);
    txtBSR->setObjectName(QStringLiteral("txtBSR"));
    chkSDR = new QCheckBox(QStringLiteral("收到日期范围"), conditions);
    dtpSDRS = draftDatePicker(conditions, QStringLiteral("dtpSDRS"));
    dtpSDRE = draftDatePicker(conditions, QStringLiteral("dtpSDRE"));
    chkDQ = new QCheckBox(QStringLiteral("到期日期范围"), conditions);
    dtpDQS = draftDatePicker(conditions, QStringLiteral("dtpDQS"));
    dtpDQE = draftDatePicker(conditions, QStringLiteral("dtpDQE"));
    CKWDQ = new QCheckBox(QStringLiteral("未到期"), conditions);
    CKTX = new QCheckBox(QStringLiteral("贴现"), conditions);
    CKJF = new QCheckBox(QStringLiteral("解付"), conditions);
    CKZR = new QCheckBox(QStringLiteral("转让"), conditions);
    QPushButton* generate = reportButton(conditions, QStringLiteral("生成报表(&C)"), QStringLiteral("cmdMX0"));
    auto* grid = new QGridLayout(conditions);
    grid->addWidget(new QLabel(QStringLiteral("承兑单位"), conditions), 0, 0);
    grid->addWidget(txtCDDW, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("被书人"), conditions), 1, 0);
    grid->addWidget(txtBSR, 1, 1, 1, 2);
    grid->addWidget(chkSDR, 2, 0);
    grid->addWidget(dtpSDRS, 2, 1);
    grid->addWidget(dtpSDRE, 2, 2);
    grid->addWidget(chkDQ, 3, 0);
    grid->addWidget(dtpDQS, 3, 1);
    grid->addWidget(dtpDQE, 3, 2);
    auto* states = new QHBoxLayout;
    for (QCheckBox* box : {CKWDQ, CKTX, CKJF, CKZR})
        states->addWidget(box);
    grid->addLayout(states, 4, 0, 1, 3);
    grid->addWidget(generate, 5, 2);
    grid->setRowStretch(6, 1);

    auto* result = new QGroupBox(QStringLiteral("结果"), detailFrames);
    FraMXJG = result;
    Grid = new ui::FlexGrid(result);
    Grid->setObjectName(QStringLiteral("Grid"));
    MXBPriList = printList(result, QStringLiteral("MXBPriList"));
    QPushButton* add = reportButton(result, QStringLiteral("增加为打印->>"), QStringLiteral("cmdMXBPri0"));
    QPushButton* remove = reportButton(result, QStringLiteral("<<-移除"), QStringLiteral("cmdMXBPri1"));
    cmdJFZT = reportButton(result, QStringLiteral("解付在途->>"), QStringLiteral("cmdJFZT"));
    QPushButton* back = reportButton(result, QStringLiteral("条件(&T)"), QStringLiteral("cmdMX1"));
    // Despite their names, LHJ shows the sum of the settled values and LZR the sum of the draft
    // amounts. cmdMX_Click sets both whenever it finds rows.
    LHJ = new QLabel(QStringLiteral("0"), result);
    LHJ->setObjectName(QStringLiteral("LHJ"));
    LZR = new QLabel(QStringLiteral("0"), result);
    LZR->setObjectName(QStringLiteral("LZR"));
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("贴现或解付:"), result));
    totals->addWidget(LHJ);
    totals->addSpacing(24);
    totals->addWidget(new QLabel(QStringLiteral("金额:"), result));
    totals->addWidget(LZR);
    totals->addStretch();
    totals->addWidget(back);
    auto* left = new QVBoxLayout;
    left->addWidget(Grid, 1);
    left->addLayout(totals);
    auto* resultLayout = new QHBoxLayout(result);
    resultLayout->addLayout(left, 1);
    resultLayout->addLayout(printListColumn(MXBPriList, add, remove, cmdJFZT));

    detailFrames->addWidget(FraMxbTj);
    detailFrames->addWidget(FraMXJG);
    // Both directions between the two pages go through cmdMX_Click: 0 generates the report, 1
    // returns to the conditions.
    connect(generate, &QPushButton::clicked, this, ui::guarded(this, [this] { cmdMX_Click(0); }));
    connect(back, &QPushButton::clicked, this, ui::guarded(this, [this] { cmdMX_Click(1); }));
    connect(add, &QPushButton::clicked, this, ui::guarded(this, [this] { cmdMXBPri_Click(0); }));
    connect(remove, &QPushButton::clicked, this, ui::guarded(this, [this] { cmdMXBPri_Click(1); }));
    connect(cmdJFZT, &QPushButton::clicked, this, ui::guarded(this, &FrmHPTJ::cmdJFZT_Click));
    connect(Grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &FrmHPTJ::Grid_DblClick));
    return detailFrames;
}

// There is no print list here, because the sheet is printed as a whole from the grid.
QWidget* FrmHPTJ::buildBalanceTab()
{
    balanceFrames = new QStackedWidget(this);
    auto* conditions = new QGroupBox(QStringLiteral("条件"), balanceFrames);
    FraJCBTJ = conditions;
    dtpRQS = draftDatePicker(conditions, QStringLiteral("dtpRQS"));
    dtpRQE = draftDatePicker(conditions, QStringLiteral("dtpRQE"));
    QPushButton* generate = reportButton(conditions, QStringLiteral("生成报表(&C)"), QStringLiteral("cmdJCB0"));
    auto* range = new QGridLayout(conditions);
    range->addWidget(new QLabel(QStringLiteral("日期范围"), conditions), 0, 0);
    range->addWidget(dtpRQS, 0, 1);
    range->addWidget(dtpRQE, 0, 2);
    range->addWidget(generate, 1, 2);
    range->setRowStretch(2, 1);
    auto* result = new QGroupBox(QStringLiteral("结果"), balanceFrames);
    FraJCBJG = result;
    dgJCB = new ui::FlexGrid(result);
    dgJCB->setObjectName(QStringLiteral("dgJCB"));
    QPushButton* back = reportButton(result, QStringLiteral("条件(&T)"), QStringLiteral("cmdJCB1"));
    auto* resultLayout = new QVBoxLayout(result);
    resultLayout->addWidget(dgJCB, 1);
    resultLayout->addWidget(back, 0, Qt::AlignRight);
    balanceFrames->addWidget(FraJCBTJ);
    balanceFrames->addWidget(FraJCBJG);
    connect(generate, &QPushButton::clicked, this, ui::guarded(this, [this] { cmdJCB_Click(0); }));
    connect(back, &QPushButton::clicked, this, ui::guarded(this, [this] { cmdJCB_Click(1); }));
    return balanceFrames;
}

QWidget* FrmHPTJ::buildDueTab()
{
    dueFrames = new QStackedWidget(this);
    auto* conditions = new QGroupBox(QStringLiteral("条件"), dueFrames);
    FrMCXTJ = conditions;
    DTPDQR = draftDatePicker(conditions, QStringLiteral("DTPDQR"));
    QPushButton* generate = reportButton(conditions, QStringLiteral("生成报表(C)"), QStringLiteral("CMDHPCX"));
    auto* day = new QGridLayout(conditions);
    day->addWidget(new QLabel(QStringLiteral("到期日:"), conditions), 0, 0);
    day->addWidget(DTPDQR, 0, 1);
    day->addWidget(generate, 1, 1);
    day->setRowStretch(2, 1);
    auto* result = new QGroupBox(QStringLiteral("结果"), dueFrames);
    FrmCXJG = result;
    DataGrid1 = new ui::FlexGrid(result);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    List1 = printList(result, QStringLiteral("List1"));
    QPushButton* add = reportButton(result, QStringLiteral("增加为打印->>"), QStringLiteral("cmdMXBPri3"));
    QPushButton* remove = reportButton(result, QStringLiteral("<<-移除"), QStringLiteral("cmdMXBPri2"));
    QPushButton* transit = reportButton(result, QStringLiteral("解付在途->>"), QStringLiteral("Command1"));
    QPushButton* back = reportButton(result, QStringLiteral("条件"), QStringLiteral("Command2"));
    LBHJ = new QLabel(result);
    LBHJ->setObjectName(QStringLiteral("LBHJ"));
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("合计:"), result));
    total->addWidget(LBHJ);
    total->addStretch();
    total->addWidget(back);
    auto* left = new QVBoxLayout;
    left->addWidget(DataGrid1, 1);
    left->addLayout(total);
    auto* resultLayout = new QHBoxLayout(result);
    resultLayout->addLayout(left, 1);
    resultLayout->addLayout(printListColumn(List1, add, remove, transit));
    dueFrames->addWidget(FrMCXTJ);
    dueFrames->addWidget(FrmCXJG);
    connect(generate, &QPushButton::clicked, this, ui::guarded(this, &FrmHPTJ::CMDHPCX_Click));
    // The indexes run the other way round from the detail tab: there 0 adds and 1 removes, here 3
    // adds and 2 removes. cmdMXBPri_Click also uses them to tell which of the two lists is meant.
    connect(add, &QPushButton::clicked, this, ui::guarded(this, [this] { cmdMXBPri_Click(3); }));
    connect(remove, &QPushButton::clicked, this, ui::guarded(this, [this] { cmdMXBPri_Click(2); }));
    connect(transit, &QPushButton::clicked, this, ui::guarded(this, &FrmHPTJ::Command1_Click));
    connect(back, &QPushButton::clicked, this, ui::guarded(this, &FrmHPTJ::Command2_Click));
    return dueFrames;
}

// Must run before the window is used, since it sets up the columns of all three grids and puts
// every tab on its conditions page. With all pickers on the work date, a ticked range covers that
// single day until the user widens it.
void FrmHPTJ::Form_Load()
{
    core::DisableCloseButton(this);
    txtCDDW->clear();
    txtBSR->clear();
    for (QDateEdit* picker : {dtpSDRS, dtpSDRE, dtpDQS, dtpDQE, dtpRQS, dtpRQE, DTPDQR})
        picker->setDate(gWorkDate);
    ST->setCurrentIndex(0);
    detailFrames->setCurrentWidget(FraMxbTj);
    balanceFrames->setCurrentWidget(FraJCBTJ);
    dueFrames->setCurrentWidget(FrMCXTJ);
    InitDetailGrid();
    InitBalanceGrid();
    DraftGrids::setUpDetail(*DataGrid1);
}

void FrmHPTJ::InitBalanceGrid()
{
    DraftGrids::setUpBalance(*dgJCB);
}

void FrmHPTJ::InitDetailGrid()
{
    DraftGrids::setUpDetail(*Grid);
}

// Returns a copy of the texts, so a caller may go on using it while the list itself is changed or
// cleared.
QStringList FrmHPTJ::listEntries(const QListWidget& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.item(i)->text();
    return entries;
}

// Keeps each serial in a list once. The text of the refusal comes from the caller, as the two
// grids word it slightly differently.
void FrmHPTJ::addListed(QListWidget& list, const QString& serial, const QString& duplicateMessage)
{
    if (serial.isEmpty())
        return; // the empty row of a grid names no draft
    if (listEntries(list).contains(serial))
        return reportMessage(this, duplicateMessage, ui::Icon::Exclamation);
    list.addItem(serial);
}

void FrmHPTJ::MarkPaymentInTransit(const QStringList& listed)
{
    DraftRegisterStore store(*gConn);
    // Each draft is marked on its own, so a refused one is reported and the loop goes on with the
    // next. Only a changed state and a missing draft produce a message; every other outcome passes
    // silently.
    for (const QString& serial : listed) {
        const TransitOutcome result = store.markInTransit(serial.toInt());
        if (result.outcome == WriteOutcome::StateChanged)
            reportMessage(
                this, u'[' + serial + QStringLiteral("] 汇票号码为 ") + result.number + QStringLiteral(" 已经 ") + result.state,
                ui::Icon::Exclamation);
        else if (result.outcome == WriteOutcome::Missing)
            reportMessage(this, QStringLiteral("当前记录的汇票 ") + serial + QStringLiteral(" 已不存在!"), ui::Icon::Exclamation);
    }
}

// The rows must be those of the report the serials were picked from: m_detailRows with MXBPriList,
// m_dueRows with List1.
void FrmHPTJ::PrintListedDrafts(const QVector<DraftReportRow>& rows, const QStringList& listed, bool preview)
{
    DraftPrints::printListed(rows, listed, preview, this);
}

void FrmHPTJ::PrintBalanceSheet(bool preview)
{
    BalanceFigures figures;
    // The figures come from grid row 1, the row below the header. The loop stops at the shorter of
    // the two: with 8 figures and 6 columns, the last two figures would keep their default value.
    for (int c = 0; c < static_cast<int>(figures.size()) && c < dgJCB->cols(); ++c)
        figures[c] = dgJCB->cellAs<core::Money>(1, c);
    // The pickers can be read at this late point because cmdTJ_Click prints only while the result
    // page is showing. They sit on the other page, so they still hold the range the figures were
    // computed for.
    DraftPrints::printBalance(figures, dtpRQS->date(), dtpRQE->date(), preview, this);
}

void FrmHPTJ::cmdMX_Click(int index)
{
    // Going back empties the grid but leaves the conditions as entered, ready to be adjusted and
    // run again.
    if (index == 1) {
        InitDetailGrid();
        detailFrames->setCurrentWidget(FraMxbTj);
        return;
    }
    InitDetailGrid();
    // An unticked range stays nullopt, which is different from a range with equal ends: the latter
    // is a real condition on one day.
    DetailFilter filter{txtCDDW->text(), txtBSR->text(), std::nullopt, std::nullopt, {}};
    if (chkSDR->isChecked())
        filter.received = std::pair{dtpSDRS->date(), dtpSDRE->date()};
    if (chkDQ->isChecked())
        filter.due = std::pair{dtpDQS->date(), dtpDQE->date()};
    const std::pair<QCheckBox*, QString> stateBoxes[] = {{CKWDQ, draft_state::kNotDue},
                                                         {CKTX, draft_state::kDiscounted},
                                                         {CKJF, draft_state::kPaid},
                                                         {CKZR, draft_state::kTransferred}};
    // Each ticked box adds its state, so ticking 贴现 and 解付 passes both. With no box ticked the
    // list of states stays empty.
    for (const auto& [box, state] : stateBoxes) {
        if (box->isChecked())
            filter.states << state;
    }
    const QVector<DraftReportRow> rows = DraftRegisterStore(*gConn).detailRows(filter);
    // Returning here skips the page switch, so a search without results leaves the user on the
    // page they started from. It also guarantees that row 1 exists when it is made current below.
    if (rows.isEmpty())
        return reportMessage(this, QStringLiteral("没有找到相关记录"), ui::Icon::Exclamation);
    // Kept for printing, which works from these rows and not from the grid. The print list is
    // cleared a few lines further on because its serials were chosen from the previous report.
    m_detailRows = rows;
    DraftGrids::fillDetail(*Grid, rows);
    Grid->setRow(1);
    MXBPriList->clear();
    LHJ->setText(reportSum(rows, &DraftReportRow::settled).plainText());
    LZR->setText(reportSum(rows, &DraftReportRow::amount).plainText());
    detailFrames->setCurrentWidget(FraMXJG);
}

void FrmHPTJ::cmdMXBPri_Click(int index)
{
    if (index == 0) {
        // The selection may have been drawn upwards or downwards. From row 5 to row 3 the step is
        // -1 and rows 5, 4 and 3 are added; from 2 to 4 it is 1. With a single row selected the
        // direction does not matter, as the loop ends after its first pass.
        const int step = Grid->rowSel() > Grid->row() ? 1 : -1;
        for (int r = Grid->row();; r += step) {
            // Header rows and positions outside the grid read as empty text and are skipped, which
            // also keeps textMatrix from being called with a row that does not exist.
            const QString serial = r >= Grid->fixedRows() && r < Grid->rows() ? Grid->textMatrix(r, 0) : QString();
            // Serials already listed are passed over without a message, unlike in addListed, since
            // a selected range may well overlap what was added before.
            if (!serial.isEmpty() && !listEntries(*MXBPriList).contains(serial))
                MXBPriList->addItem(serial);
            // Tested after the row has been handled, so the last row of the selection is included.
            if (r == Grid->rowSel())
                break;
        }
    } else if (index == 1 || index == 2) {
        QListWidget* list = index == 1 ? MXBPriList : List1;
        // A current item need not be selected, hence both tests. takeItem hands ownership to the
        // caller, so the item has to be deleted here.
        if (QListWidgetItem* item = list->currentItem(); item && item->isSelected())
            delete list->takeItem(list->row(item));
    } else if (index == 3) {
        const int row = DraftGrids::currentRow(*DataGrid1);
        // Without kept rows or a current data row there is nothing to add; currentRow uses 0 for
        // the latter.
        if (m_dueRows.isEmpty() || row == 0)
            return;
        addListed(*List1, DataGrid1->textMatrix(row, 0), QStringLiteral("打印项已存在!"));
    }
}

// A shortcut for adding a single draft. In contrast to the add button it tells the user when the
// draft is already listed.
void FrmHPTJ::Grid_DblClick()
{
    const int row = DraftGrids::currentRow(*Grid);
    if (row > 0)
        addListed(*MXBPriList, Grid->textMatrix(row, 0), QStringLiteral("打印项已存在"));
}

void FrmHPTJ::cmdJFZT_Click()
{
    // Marking comes first, so that the report run right after it is read with the new states. That
    // run also clears the print list when it finds rows, which is why the serials are copied out
    // beforehand.
    MarkPaymentInTransit(listEntries(*MXBPriList));
    cmdMX_Click(0);
}

void FrmHPTJ::cmdJCB_Click(int index)
{
    if (index == 1) {
        balanceFrames->setCurrentWidget(FraJCBTJ);
        return;
    }
    // No check for an empty result is made: whatever balance returns for the range is shown, and
    // the result page opens in every case.
    DraftGrids::showBalance(*dgJCB, DraftRegisterStore(*gConn).balance(dtpRQS->date(), dtpRQE->date()));
    balanceFrames->setCurrentWidget(FraJCBJG);
}

void FrmHPTJ::CMDHPCX_Click()
{
    // Held in a member because adding to List1 and printing both need the rows later. It is
    // replaced before the emptiness test, so after a search without results no rows are kept.
    m_dueRows = DraftRegisterStore(*gConn).dueDrafts(DTPDQR->date());
    DraftGrids::setUpDetail(*DataGrid1);
    DraftGrids::fillDue(*DataGrid1, m_dueRows);
    if (m_dueRows.isEmpty())
        return reportMessage(this, QStringLiteral("未找到相应记录"), ui::Icon::Exclamation);
    DataGrid1->setRow(1);
    LBHJ->setText(reportSum(m_dueRows, &DraftReportRow::amount).plainText());
    dueFrames->setCurrentWidget(FrmCXJG);
}

// Works on the due tab's list and, unlike cmdJFZT_Click, does not run the report again, so the
// grid keeps showing the rows as they were fetched.
void FrmHPTJ::Command1_Click()
{
    MarkPaymentInTransit(listEntries(*List1));
}

void FrmHPTJ::Command2_Click()
{
    dueFrames->setCurrentWidget(FrMCXTJ);
}

void FrmHPTJ::cmdTJ_Click(int index)
{
    if (index == 2) {
        // Return at once after unloading, so that nothing below touches a window being closed.
        ui::unload(*this);
        return;
    }
    const bool preview = index == 1;
    switch (ST->currentIndex()) {
    case 0:
        // On the conditions page the button does nothing. MXBPriList may still hold serials there,
        // but the grid they came from has been emptied.
        if (detailFrames->currentWidget() != FraMXJG)
            return;
        if (MXBPriList->count() == 0)
            return reportMessage(this, QStringLiteral("请选择要打印的明细!"), ui::Icon::Question);
        return PrintListedDrafts(m_detailRows, listEntries(*MXBPriList), preview);
    case 1:
        if (balanceFrames->currentWidget() == FraJCBJG)
            PrintBalanceSheet(preview);
        return;
    default:
        if (List1->count() == 0)
            return reportMessage(this, QStringLiteral("请选择要打印的明细"), ui::Icon::Question);
        PrintListedDrafts(m_dueRows, listEntries(*List1), preview);
        // Puts the current row back on the first draft. With only a header row, rows() is 1 and
        // the result is 0; with ten rows it is 1, so the row set always exists as long as the grid
        // has one.
        DataGrid1->setRow(std::min(1, DataGrid1->rows() - 1));
    }
}

// Escape in a Qt dialog ends up here, and the inherited version would hide the window.
void FrmHPTJ::reject()
{
    // The window closes through 关闭(C) only.
}

} // namespace qm::documents
