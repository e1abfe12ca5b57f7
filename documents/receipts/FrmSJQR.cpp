/*
 * Runs a two-page dialog that lists receipts or refunds by a filter and confirms or withdraws the
 * selected one. The ConfirmKind given at construction sets the titles, captions and size, decides
 * whether a notice is shown, and goes to the store with every read and write. A query fills m_rows
 * and then the grid from it; the actions check the grid's current cells, find the matching entry
 * in m_rows and hand that to the store. The list is loaded again after each write, so grid and
 * m_rows stay in step.
 */
#include "documents/receipts/FrmSJQR.h"

#include "common/pickers/frmQI.h"
#include "core/DataConnection.h"
#include "core/DateText.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "documents/receipts/ReceiptNotices.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

// Grid column positions, which also index kConfirmGridColumns and the cell list in
// LoadConfirmList(). A new column has to be added at the same place in all three; kConfirmColumns
// stays last because it serves as their count.
enum ConfirmColumn {
    kConfirmNumber,
    kConfirmPartner,
    kConfirmDate,
    kConfirmAmount,
    kConfirmNote,
    kConfirmXiFu,
    kConfirmBills,
    kConfirmState,
    kConfirmColumns
};

// Heading and width of one grid column; the width goes through ui::twips() before it reaches the
// grid.
struct ConfirmGridColumn {
    const char16_t* title;
    int width;
};
constexpr ConfirmGridColumn kConfirmGridColumns[kConfirmColumns] = {{u"收据编号", 1500}, {u"单位", 2500}, {u"收款日期", 1500},
                                                                    {u"金额", 2000},     {u"备注", 2000}, {u"系付", 2000},
                                                                    {u"承兑", 800},      {u"确认", 1000}};

// Both the displayed words and the values the actions compare cells with, so the filling and the
// checks have to go on using the same constants.
const QString kConfirmYes = QStringLiteral("是");
const QString kConfirmNo = QStringLiteral("否");

} // namespace

FrmSJQR::FrmSJQR() : FrmSJQR(ConfirmKind::Receipt)
{
}

// Protected in the class, so a derived window can choose the refund setting while the public
// constructor stays with receipts.
FrmSJQR::FrmSJQR(ConfirmKind kind) : m_kind(kind)
{
    const bool receipts = kind == ConfirmKind::Receipt;
    setObjectName(receipts ? QStringLiteral("FrmSJQR") : QStringLiteral("FrmTuiKuanQR"));
    setWindowTitle(receipts ? QStringLiteral("业务收款确认") : QStringLiteral("退款确认"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The keys are matched letter for letter in TB_ButtonClick(); only the caption of SKQR depends
    // on the kind.
    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"),
                              {{"Query", u"查询", nullptr, QStyle::SP_FileDialogContentsView},
                               ui::separator,
                               {"SKQR", receipts ? u"收款确认" : u"退款确认", nullptr, QStyle::SP_DialogApplyButton},
                               {"CancelQR", u"取消确认", nullptr, QStyle::SP_DialogCancelButton},
                               ui::separator,
                               {"close", u"关闭", nullptr, QStyle::SP_DialogCloseButton}},
                              [this](const QString& key) { TB_ButtonClick(key); });
    St = new QTabWidget(this);
    St->setObjectName(QStringLiteral("St"));
    // The filter has to be added first: ShowFilterPage() addresses the pages by position, 0 for
    // the filter and 1 for the grid.
    St->addTab(buildFilterPage(), QStringLiteral("查询"));
    Grid = new ui::FlexGrid(St);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    St->addTab(Grid, QStringLiteral("浏览"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(TB);
    layout->addWidget(St, 1);
    setFixedSize(ui::twips(receipts ? 12300 : 12255), ui::twips(receipts ? 7830 : 7785));
}

QWidget* FrmSJQR::buildFilterPage()
{
    auto* page = new QWidget(St);
    tPJHM = new QLineEdit(page);
    tPJHM->setObjectName(QStringLiteral("tPJHM"));
    txtSDDW = new QLineEdit(page);
    txtSDDW->setObjectName(QStringLiteral("txtSDDW"));
    ucmSDDW = new core::UCCommand(page);
    ucmSDDW->setObjectName(QStringLiteral("ucmSDDW"));
    connect(ucmSDDW, &core::UCCommand::Click, this, ui::guarded(this, &FrmSJQR::ucmSDDW_Click));
    opNo[0] = new QRadioButton(QStringLiteral("未确认"), page);
    opNo[1] = new QRadioButton(QStringLiteral("已确认"), page);
    opNo[0]->setObjectName(QStringLiteral("opNo0"));
    opNo[1]->setObjectName(QStringLiteral("opNo1"));
    // The two buttons share a parent, so Qt lets one of them be checked at a time.
    // LoadConfirmList() therefore needs to read opNo[1] alone.
    opNo[0]->setChecked(true);
    dtpKS = ui::dateBox(page, QStringLiteral("dtpKS"));
    dtpJS = ui::dateBox(page, QStringLiteral("dtpJS"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("收据号码："), page), 0, 0);
    grid->addWidget(tPJHM, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("用    户："), page), 1, 0);
    grid->addWidget(txtSDDW, 1, 1);
    grid->addWidget(ucmSDDW, 1, 2);
    auto* states = new QHBoxLayout;
    states->addWidget(opNo[0]);
    states->addWidget(opNo[1]);
    states->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("状态："), page), 2, 0);
    grid->addLayout(states, 2, 1);
    auto* dates = new QHBoxLayout;
    dates->addWidget(dtpKS);
    dates->addWidget(new QLabel(QStringLiteral("—"), page));
    dates->addWidget(dtpJS);
    dates->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("日期："), page), 3, 0);
    grid->addLayout(dates, 3, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

// Prepares the window for use: headings on an empty grid, the filter page in front, blank text
// boxes, and a period from the first of the working month to the working date. A working date of
// 17 May gives 1 May to 17 May.
void FrmSJQR::Form_Load()
{
    InitConfirmGrid();
    ShowFilterPage(true);
    tPJHM->clear();
    txtSDDW->clear();
    dtpKS->setDate(QDate(gWorkDate.year(), gWorkDate.month(), 1));
    dtpJS->setDate(gWorkDate);
}

// Resets the grid to its headings and one blank row. listIsEmpty() relies on exactly this shape to
// recognise a list without records.
void FrmSJQR::InitConfirmGrid()
{
    Grid->setRedraw(false);
    Grid->clear();
    Grid->setRows(2);
    Grid->setCols(kConfirmColumns);
    Grid->setFixedRows(1);
    Grid->setFixedCols(0);
    for (int c = 0; c < kConfirmColumns; ++c) {
        // Number, partner and date are set to the left; the later columns keep whatever alignment
        // the grid gives them.
        if (c <= kConfirmDate)
            Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        Grid->setTextMatrix(0, c, QString::fromUtf16(kConfirmGridColumns[c].title));
        Grid->setFixedAlignment(c, Qt::AlignCenter);
        Grid->setColWidth(c, ui::twips(kConfirmGridColumns[c].width));
    }
    Grid->setRowHeight(0, ui::twips(500));
    Grid->setRow(1);
    Grid->setRedraw(true);
}

// Builds a store for each call from the shared connection and this window's kind, so no store
// state is carried between a read and a write.
ReceiptConfirmation FrmSJQR::store() const
{
    return ReceiptConfirmation(core::SharedConnection(), m_kind);
}

// Reads the filter boxes as they stand now, replaces m_rows and writes one grid row per record.
// The grid is reset first, so an empty answer can return early and leave the blank row in place.
void FrmSJQR::LoadConfirmList()
{
    InitConfirmGrid();
    m_rows = store().list({tPJHM->text(), txtSDDW->text(), opNo[1]->isChecked(), dtpKS->date(), dtpJS->date()});
    const QVector<ConfirmRow>& rows = m_rows;
    if (rows.isEmpty())
        return;
    Grid->setRedraw(false);
    // One row more than the records, for the headings: three records make four rows, and record 0
    // goes to grid row 1.
    Grid->setRows(1 + rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const ConfirmRow& row = rows.at(r);
        // The order has to follow ConfirmColumn, since the loop below uses the column number as
        // the index into this list.
        const QStringList cells = {row.number,
                                   row.partner,
                                   core::dateText(row.date),
                                   row.amount.plainText(),
                                   row.note,
                                   row.xiFu,
                                   row.bills ? kConfirmYes : kConfirmNo,
                                   row.confirmed ? kConfirmYes : kConfirmNo};
        for (int c = 0; c < kConfirmColumns; ++c)
            Grid->setTextMatrix(r + 1, c, cells.at(c));
    }
    Grid->setRow(1);
    Grid->setRedraw(true);
}

void FrmSJQR::ShowFilterPage(bool showFilter)
{
    St->setCurrentIndex(showFilter ? 0 : 1);
}

void FrmSJQR::TB_ButtonClick(const QString& key)
{
    if (key == u"Query") {
        // Loaded before the page is turned, so the grid already holds the new answer when it comes
        // to the front.
        LoadConfirmList();
        ShowFilterPage(false);
    } else if (key == u"SKQR") {
        confirmCurrent();
    } else if (key == u"CancelQR") {
        withdrawCurrent();
    } else if (key == u"close") {
        ui::unload(*this);
    }
}

bool FrmSJQR::listIsEmpty() const
{
    // Two rows alone do not mean empty, as a single record also gives headings plus one row. The
    // blank number cell tells the two apart.
    return Grid->rows() == 2 && Grid->textMatrix(1, kConfirmNumber).isEmpty();
}

QString FrmSJQR::currentCell(int col) const
{
    // Row 0 holds the headings, so without a selected data row the answer is an empty text instead
    // of a title.
    return Grid->row() >= 1 ? Grid->textMatrix(Grid->row(), col) : QString();
}

void FrmSJQR::warn(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

bool FrmSJQR::askYes(const QString& text)
{
    // Only an explicit Yes counts as consent; any other answer leaves the record unchanged.
    return ui::message(text, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, QStringLiteral("询问"), this)
           == ui::Answer::Yes;
}

// Checks the list and the displayed state before anything is shown or written. For receipts the
// notice comes before the question, so it appears even when the user then answers No.
void FrmSJQR::confirmCurrent()
{
    if (listIsEmpty()) {
        warn(QStringLiteral("没有要确认的记录！"));
        return;
    }
    if (currentCell(kConfirmState) == kConfirmYes) {
        warn(QStringLiteral("当前收款记录已被确认！"));
        return;
    }
    const QString number = currentCell(kConfirmNumber);
    if (m_kind == ConfirmKind::Receipt)
        ReceiptNotices::preview(PaymentNotice{currentCell(kConfirmPartner), currentCell(kConfirmAmount), number,
                                              currentCell(kConfirmNote), currentCell(kConfirmBills) == kConfirmYes, gWorkDate});
    if (!askYes(QStringLiteral("是否确认当前收款记录?")))
        return;
    writeCurrent(true);
}

// Mirror of confirmCurrent() without a notice: the row must be listed as confirmed, and the
// question must be answered with Yes.
void FrmSJQR::withdrawCurrent()
{
    if (listIsEmpty()) {
        warn(QStringLiteral("没有要取消的记录！"));
        return;
    }
    if (currentCell(kConfirmState) == kConfirmNo) {
        warn(QStringLiteral("当前收款记录还未确认，不得取消！"));
        return;
    }
    if (!askYes(QStringLiteral("是否取消当前确认记录?")))
        return;
    writeCurrent(false);
}

// Finds the loaded record by the number in the current grid row, so the store receives the typed
// values that were read and not the grid's formatted texts. The first match wins, and no match
// gives a default ConfirmRow.
ConfirmRow FrmSJQR::currentRow() const
{
    const QString number = currentCell(kConfirmNumber);
    for (const ConfirmRow& row : m_rows)
        if (row.number == number)
            return row;
    return {};
}

// Writes first, then loads the list again whether or not the write succeeded, and only then shows
// a refusal, so the message stands over current data. The reload uses the filter boxes as they are
// at that moment, which may differ from those of the last query.
void FrmSJQR::writeCurrent(bool confirming)
{
    const common::StoreResult written = store().setConfirmed(currentRow(), confirming);
    LoadConfirmList();
    if (!written)
        warn(written.message);
}

void FrmSJQR::ucmSDDW_Click()
{
    // Picking no partner empties the box, which takes that name out of the filter.
    const auto partner = common::frmQI::pick(QStringLiteral("往来单位"));
    txtSDDW->setText(partner ? partner->name : QString());
}

} // namespace qm::documents
