/*
 * Builds the window in code and takes a run of vouchers through query, print and posting. No run
 * or result is kept in a member: the widgets hold the state, so run() reads the start and end
 * boxes anew for a query and for a posting, and print() takes its figures from the grid and
 * labels. The enabled flags of the buttons and of the end list mark how far the user has come.
 * query() and print() each end with a question, and a Yes calls the next step through
 * PrintCMD_Click. Form_Load draws the empty table, and ComboRef must fill the range before a query
 * can run.
 */
#include "books/summary/FrmCatecollect.h"

#include "books/summary/SummaryPrintout.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/UserStamp.h"
#include "core/WaitCursor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::books {

namespace {

// The values index PrintCMD and are the numbers PrintCMD_Click receives, so their order must match
// the captions in the constructor's `commands`.
enum SummaryButton { QueryButton, PrintButton, PostButton, CloseButton };

QLabel* summaryLabel(QWidget* parent, const QString& name, const QString& text = {})
{
    return ui::named(new QLabel(text, parent), name);
}

} // namespace

FrmCatecollect::FrmCatecollect()
{
    setObjectName(QStringLiteral("FrmCatecollect"));
    setWindowTitle(QStringLiteral("科目汇总表"));
    auto* outer = new QVBoxLayout(this);

    auto* range = new QGroupBox(QStringLiteral("凭证号汇总范围"), this);
    range->setObjectName(QStringLiteral("Frame1"));
    auto* rangeRow = new QHBoxLayout(range);
    cbSID = new QLineEdit(range);
    cbSID->setObjectName(QStringLiteral("cbSID"));
    cbSID->setAlignment(Qt::AlignCenter);
    // The start is shown but can't be typed over: a later start would leave lower waiting vouchers
    // out of the run.
    cbSID->setEnabled(false);
    cbEID = new QComboBox(range);
    cbEID->setObjectName(QStringLiteral("cbEID"));
    cbEID->setEditable(false);
    // The end of the range is picked from a list as wide as the box of its start: an empty list
    // would take no more than its arrow.
    rangeRow->addWidget(cbSID, 1);
    rangeRow->addWidget(new QLabel(QStringLiteral("—"), range));
    rangeRow->addWidget(cbEID, 1);
    outer->addWidget(range);

    auto* labels = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("凭证编号:"), QStringLiteral("凭证月份:"), QStringLiteral("附件数:")};
    for (int i = 0; i < 3; ++i)
        LblCerT[i] = summaryLabel(this, QStringLiteral("LblCerT(%1)").arg(i), captions[i]);
    for (int i = 0; i < 4; ++i)
        lblT[i] = summaryLabel(this, QStringLiteral("lblT(%1)").arg(i));
    lblT[1]->setText(QStringLiteral("月"));
    // The order on screen differs from the order of the indexes: lblT[3] holds the range, lblT[0]
    // the month, lblT[1] the fixed 月 and lblT[2] the attachments.
    for (QWidget* w : {static_cast<QWidget*>(LblCerT[0]), static_cast<QWidget*>(lblT[3]), static_cast<QWidget*>(LblCerT[1]),
                       static_cast<QWidget*>(lblT[0]), static_cast<QWidget*>(lblT[1]), static_cast<QWidget*>(LblCerT[2]),
                       static_cast<QWidget*>(lblT[2])})
        labels->addWidget(w);
    labels->addStretch();
    outer->addLayout(labels);

    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    outer->addWidget(Grid, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString commands[] = {QStringLiteral("查询(&Q)"), QStringLiteral("打印(&P)"), QStringLiteral("记总账(&I)"),
                                QStringLiteral("关闭(&C)")};
    for (int i = 0; i < 4; ++i) {
        PrintCMD[i] = new QPushButton(commands[i], this);
        PrintCMD[i]->setObjectName(QStringLiteral("PrintCMD(%1)").arg(i));
        // Qt makes the push buttons of a dialog auto-default, so Enter could press one of them;
        // with this off, Enter can't start a posting by accident.
        PrintCMD[i]->setAutoDefault(false);
        // `i` is captured by value because the click comes long after the loop variable is gone.
        connect(PrintCMD[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { PrintCMD_Click(i); }));
        buttons->addWidget(PrintCMD[i]);
    }
    outer->addLayout(buttons);
    resize(680, 480);
}

// Both gates start closed: query() enables printing once it finds totals, and print() enables
// posting after a finished print run.
void FrmCatecollect::Form_Load()
{
    core::DisableCloseButton(this);
    BuildSummaryHeader();
    PrintCMD[PrintButton]->setEnabled(false);
    PrintCMD[PostButton]->setEnabled(false);
}

// Reads the waiting vouchers once, for the working month at the time of the call. With none
// waiting both boxes stay empty, and query() then stops at its first check.
void FrmCatecollect::ComboRef()
{
    lblT[0]->setText(QString::number(gWorkDate.month()));
    cbSID->clear();
    cbEID->clear();
    // Each number is stored twice, as the text shown and as the item's data; run() reads the data.
    for (int cerId : AccountSummary(*gConn).waitingVouchers(gWorkDate))
        cbEID->addItem(QString::number(cerId), cerId);
    // A combo box selects its first item by itself when it is filled. Clearing the choice makes
    // the user pick the end, and -1 is what query() tests for.
    cbEID->setCurrentIndex(-1);
    if (cbEID->count() > 0)
        cbSID->setText(cbEID->itemText(0));
}

// Brings the table back to its state before a query: the heading, one blank row, and no range or
// attachment count. query() must call it before it sets those two labels, or they would be wiped
// again.
void FrmCatecollect::BuildSummaryHeader()
{
    lblT[3]->clear();
    lblT[2]->clear();
    Grid->clear();
    // Row 0 is the heading and row 1 a blank row. query() writes its accounts below the blank row
    // and then removes it; print() takes a grid of two rows as nothing to print.
    Grid->setRows(2);
    Grid->setCols(4);
    Grid->setFixedRows(1);
    Grid->setFixedCols(0);
    // Sizes here are in twips, 1440 to the inch: 500 is 25 points.
    Grid->setRowHeight(0, ui::twips(500));
    const QString heads[] = {QStringLiteral("科目编码"), QStringLiteral("科目名称"), QStringLiteral("借方金额"),
                             QStringLiteral("贷方金额")};
    const int widths[] = {900, 2000, 2500, 2500};
    const Qt::Alignment alignments[] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                        Qt::AlignRight | Qt::AlignVCenter};
    for (int c = 0; c < 4; ++c) {
        Grid->setTextMatrix(0, c, heads[c]);
        Grid->setColWidth(c, ui::twips(widths[c]));
        Grid->setColAlignment(c, alignments[c]);
        Grid->setFixedAlignment(c, Qt::AlignCenter);
    }
}

// An empty start box or an end list without a choice gives 0 instead of an error, so callers must
// make sure that an end is chosen.
SummaryRun FrmCatecollect::run() const
{
    return {gWorkDate, cbSID->text().toInt(), cbEID->currentData().toInt()};
}

// Serves the buttons' clicks and the direct calls from query() and print(). It doesn't look at
// whether a button is enabled, so a call from code passes the gates; an index outside 0 to 3 does
// nothing.
void FrmCatecollect::PrintCMD_Click(int Index)
{
    switch (Index) {
    case QueryButton: query(); break;
    case PrintButton: print(); break;
    case PostButton: post(); break;
    case CloseButton: ui::unload(*this); break;
    default: break;
    }
}

void FrmCatecollect::query()
{
    if (cbEID->currentIndex() < 0) {
        ui::message(QStringLiteral("请选择凭证号范围!"), ui::Icon::Exclamation);
        return;
    }
    BuildSummaryHeader();
    const SummaryRun r = run();
    lblT[3]->setText(QStringLiteral("%1 - %2").arg(r.firstCerId).arg(r.lastCerId));
    AccountSummary summary(*gConn);
    lblT[2]->setText(QString::number(summary.attachments(r)));
    const QVector<FirstLevelTotal> totals = summary.totals(r);
    core::Money debit, credit;
    for (int i = 0; i < totals.size(); ++i) {
        const FirstLevelTotal& t = totals.at(i);
        // Rows 0 and 1 are the heading and the blank row, so account `i` goes to row 2 + i, and
        // the grid must grow before the cells are set.
        Grid->setRows(2 + i + 1);
        core::setRowCells(*Grid, 2 + i,
                          {t.code, t.name, core::numberCell(t.debit, core::NumberForm::Grouped),
                           core::numberCell(t.credit, core::NumberForm::Grouped)});
        debit += t.debit;
        credit += t.credit;
    }
    // Nothing found: the blank row stays as the table's body, the range label stays set, and the
    // end list opens for another choice.
    if (totals.isEmpty()) {
        PrintCMD[PrintButton]->setEnabled(false);
        cbEID->setEnabled(true);
        Grid->setRow(1);
        return;
    }
    // With three accounts the grid has 5 rows, the accounts in 2 to 4. Removing the blank row
    // moves them to 1 to 3 and leaves 4 rows, so the total goes into the new row 4. print() relies
    // on this layout.
    Grid->removeItem(1);
    const int total = Grid->rows();
    Grid->setRows(total + 1);
    core::setRowCells(*Grid, total,
                      {QString(), QStringLiteral("合计"), core::numberCell(debit, core::NumberForm::Grouped),
                       core::numberCell(credit, core::NumberForm::Grouped)});
    PrintCMD[PrintButton]->setEnabled(true);
    // post() reads the end from this list again, so the list is locked to keep the chosen number
    // equal to the one whose totals are in the grid.
    cbEID->setEnabled(false);
    Grid->setRow(1);
    if (ui::message(QStringLiteral("是否要现在打印科目汇总表?"), ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes)
        PrintCMD_Click(PrintButton);
}

void FrmCatecollect::print()
{
    // Leaves out the heading and the total row: 5 rows give 3 accounts. The two rows of an empty
    // table give 0, and nothing is printed.
    const int accountRows = Grid->rows() - 2;
    if (accountRows < 1)
        return;
    QVector<QVariantList> rows;
    for (int r = 1; r <= accountRows; ++r)
        rows << Grid->rowContents(r);
    const QVariantList totals = Grid->rowContents(Grid->rows() - 1);
    const SummaryHeading heading{lblT[3]->text(), gYearText + u' ' + lblT[0]->text() + u'月', lblT[2]->text()};
    // Printing is the gate of the posting: only a finished print run opens it.
    if (!core::ListSheetPrinter::print(SummaryPrintout::listSheet(heading, rows, totals), this))
        return;
    PrintCMD[PostButton]->setEnabled(true);
    if (ui::message(QStringLiteral("是否要现在开始记总账?"), ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes)
        PrintCMD_Click(PostButton);
}

void FrmCatecollect::post()
{
    core::WaitCursor wait;
    // The amounts on screen are not handed over; the posting works out the run again inside its
    // own transaction and reports what it found.
    const PostingOutcome outcome = AccountSummary(*gConn).post(run(), core::userStamp(gUserCode, gUserName));
    switch (outcome.kind) {
    case PostingOutcome::Kind::LaterPosting:
        ui::message(QStringLiteral("凭证记账，日期错误！ 请参照 <%1>").arg(outcome.latest.toString(QStringLiteral("yyyy-MM-dd"))),
                    ui::Icon::Exclamation);
        // Leaves the buttons as they are, so the user can try again once the date conflict is
        // settled.
        return;
    case PostingOutcome::Kind::NothingLeft:
        PrintCMD[PrintButton]->setEnabled(false);
        PrintCMD[PostButton]->setEnabled(false);
        ui::message(QStringLiteral("所选凭证已记总账!"), ui::Icon::Exclamation);
        return;
    case PostingOutcome::Kind::Posted: break;
    }
    // The end list stays locked and is not refilled here; a repeated query of the same run then
    // finds nothing and unlocks it.
    PrintCMD[PrintButton]->setEnabled(false);
    PrintCMD[PostButton]->setEnabled(false);
    ui::message(QStringLiteral("记总账成功!"), ui::Icon::Question);
}

// Qt calls this for Escape and for a close request; as it doesn't call the base class, the dialog
// stays open.
void FrmCatecollect::reject()
{
    // The window closes through 关闭 only.
}

} // namespace qm::books
