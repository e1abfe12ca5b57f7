/*
 * Keeps the user's choice in the grid itself: markedRows() reads the mark column, and the bill
 * numbers, the running total and the lines of the printed sheet all come from the rows it returns.
 * The constructor only lays out an empty grid; Form_Load() has to run before any bill is listed.
 * Toolbar keys arrive in TB_ButtonClick(). The three ways out share mayRelease() as their gate and
 * releaseMarked() as their write, and a transfer prints and asks once more between the two.
 * Deleting follows its own path and needs no partner. A finished action reads the stock again,
 * which rebuilds the rows with blank marks.
 */
#include "documents/acceptance/FrmChenDuiCK.h"

#include "common/pickers/frmQI.h"
#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "core/DataConnection.h"
#include "core/DateText.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/StoredAmount.h"
#include "core/UCCommand.h"
#include "core/WaitCursor.h"
#include "documents/acceptance/AcceptanceReleaseSheet.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::documents {

const QString FrmChenDuiCK::kMark = QStringLiteral("√");

namespace {

// Positions in the grid, not in the stored record: column 0 holds the mark, so each stored field
// sits one column further right. Field 0, the bill number, is column 1, and field 7, the amount,
// is column 8. Moving a column in stockTable() means changing these numbers too.
enum StockColumn {
    kStockMark = 0,
    kStockBill = 1,
    kStockEndorser = 2,
    kStockIssued = 3,
    kStockDue = 4,
    kStockPiaoHao = 5,
    kStockAmount = 8
};

using StockTable = common::RecordTable<common::StoredRow>;

// The cell gets both the date and its display text. transfer() later takes the date from the
// cell's value, so it does not depend on the text format.
core::GridCell stockDate(const common::StoredRow& row, int field)
{
    const QDate day = db::RowSet::toDateTime(row.value(field)).date();
    return core::dateCell(day, core::dateText(day));
}

// The mark column starts blank: a double click marks a bill for release.
const StockTable& stockTable()
{
    using common::storedText;
    // Built on the first call and shared afterwards. The order of the entries must agree with
    // StockColumn, and the field numbers with the field order of the rows that AcceptanceStock
    // lists.
    static const StockTable table({
        StockTable::laid(
            QStringLiteral("选择"), 500, [](const common::StoredRow&) { return core::GridCell(); }, Qt::AlignCenter),
        StockTable::laid(QStringLiteral("承兑编号"), 1500, storedText(0), Qt::AlignLeft),
        StockTable::laid(QStringLiteral("背书单位"), 1500, storedText(1), Qt::AlignLeft),
        StockTable::laid(QStringLiteral("出票日期"), 1500, [](const common::StoredRow& row) { return stockDate(row, 2); }),
        StockTable::laid(QStringLiteral("到期日期"), 1500, [](const common::StoredRow& row) { return stockDate(row, 3); }),
        StockTable::laid(QStringLiteral("票号"), 2000, storedText(4)),
        StockTable::laid(QStringLiteral("出票人"), 2000, storedText(5)),
        StockTable::laid(QStringLiteral("付款银行"), 2000, storedText(6)),
        StockTable::laid(QStringLiteral("金额"), 1000,
                         [](const common::StoredRow& row) {
                             return core::numberCell(core::storedAmount(row.value(7)), core::NumberForm::Plain);
                         }),
        StockTable::laid(QStringLiteral("备注"), 2000, storedText(8)),
    });
    return table;
}

void warnRelease(const QString& text, QWidget* parent)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

} // namespace

FrmChenDuiCK::FrmChenDuiCK()
{
    setObjectName(QStringLiteral("FrmChenDuiCK"));
    setWindowTitle(QStringLiteral("承兑出库"));
    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"),
                              {{"save", u"转让", nullptr, QStyle::SP_FileDialogDetailedView},
                               {"tianxian", u"贴现", nullptr, QStyle::SP_ArrowDown},
                               {"jianfu", u"解付", nullptr, QStyle::SP_DialogApplyButton},
                               {"del", u"删除", nullptr, QStyle::SP_TrashIcon},
                               {"close", u"关闭", nullptr, QStyle::SP_DialogCloseButton}},
                              [this](const QString& key) { TB_ButtonClick(key); });
    tbDanWei = new QLineEdit(this);
    tbDanWei->setObjectName(QStringLiteral("tbDanWei"));
    tbDanWei->setReadOnly(true);
    ucmSDDW = new core::UCCommand(this);
    ucmSDDW->setObjectName(QStringLiteral("ucmSDDW"));
    connect(ucmSDDW, &core::UCCommand::Click, this, ui::guarded(this, &FrmChenDuiCK::ucmSDDW_Click));
    lbJinE = new QLabel(this);
    lbJinE->setObjectName(QStringLiteral("lbJinE"));
    GridCD = new ui::FlexGrid(this);
    GridCD->setObjectName(QStringLiteral("GridCD"));
    GridCD->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(GridCD, &ui::FlexGrid::dblClick, this, ui::guarded(this, &FrmChenDuiCK::GridCD_DblClick));
    cmdAll = new QPushButton(QStringLiteral("全选"), this);
    cmdAll->setObjectName(QStringLiteral("cmdAll"));
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press one of these and
    // change the marks.
    for (QPushButton* b : {cmdAll, cmdCancel})
        b->setAutoDefault(false);
    connect(cmdAll, &QPushButton::clicked, this, ui::guarded(this, &FrmChenDuiCK::cmdAll_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::guarded(this, &FrmChenDuiCK::cmdCancel_Click));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("单位"), this));
    top->addWidget(tbDanWei, 1);
    top->addWidget(ucmSDDW);
    top->addSpacing(20);
    top->addWidget(new QLabel(QStringLiteral("金额合计："), this));
    top->addWidget(lbJinE, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdAll);
    bottom->addWidget(cmdCancel);
    bottom->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(TB);
    layout->addLayout(top);
    layout->addWidget(GridCD, 1);
    layout->addLayout(bottom);
    resize(1100, 560);
    InitStockGrid();
}

void FrmChenDuiCK::Form_Load()
{
    core::DisableCloseButton(this);
    InitStockGrid();
    // m_partner keeps its value here, but mayRelease() tests this box, so an old ID is not used
    // until ucmSDDW_Click() has set both again.
    tbDanWei->clear();
    LoadStockBills();
}

void FrmChenDuiCK::InitStockGrid()
{
    stockTable().lay(*GridCD, {500, Qt::AlignCenter});
    // The blank row under the heading is what listEmpty() recognises as "no bills".
    common::keepBlankRow(*GridCD);
}

void FrmChenDuiCK::LoadStockBills()
{
    // Has to come before the early return: with no bills in stock, the old rows and their marks
    // would otherwise stay on screen.
    InitStockGrid();
    const db::RowSet rs = AcceptanceStock(core::SharedConnection()).listed();
    if (rs.recordCount() == 0)
        return;
    stockTable().place(*GridCD, 1, common::storedRows(rs));
    GridCD->setRow(1);
}

bool FrmChenDuiCK::listEmpty() const
{
    // One listed bill also makes two rows, the heading and the bill, so the row count alone cannot
    // tell it from the blank row. The bill number decides.
    return GridCD->rows() == 2 && GridCD->textMatrix(1, kStockBill).isEmpty();
}

// Rows come in ascending order, starting at 1 to skip the heading, so the printed lines and the
// released bill numbers follow the order of the list.
QVector<int> FrmChenDuiCK::markedRows() const
{
    QVector<int> rows;
    if (listEmpty())
        return rows;
    for (int r = 1; r < GridCD->rows(); ++r)
        if (GridCD->textMatrix(r, kStockMark) == kMark)
            rows.append(r);
    return rows;
}

QStringList FrmChenDuiCK::markedBills() const
{
    QStringList bills;
    for (const int r : markedRows())
        bills << GridCD->textMatrix(r, kStockBill);
    return bills;
}

void FrmChenDuiCK::SumMarkedAmounts()
{
    // The total is built anew from the marks each time instead of being adjusted per click. With
    // 1200 and 350 marked it shows 1550; unmarking the second gives 1200. A cell that yields no
    // amount counts as zero.
    core::Money total;
    for (const int r : markedRows())
        total += GridCD->cellAs<core::Money>(r, kStockAmount).value_or(core::Money());
    lbJinE->setText(total.plainText());
}

void FrmChenDuiCK::GridCD_DblClick()
{
    // Row 0 is the heading and the blank row is no bill, so neither may take a mark.
    if (listEmpty() || GridCD->row() < 1)
        return;
    const int r = GridCD->row();
    GridCD->setTextMatrix(r, kStockMark, GridCD->textMatrix(r, kStockMark).isEmpty() ? kMark : QString());
    SumMarkedAmounts();
}

void FrmChenDuiCK::cmdAll_Click()
{
    // Without this test the blank row would be marked as if it were a bill.
    if (!listEmpty())
        for (int r = 1; r < GridCD->rows(); ++r)
            GridCD->setTextMatrix(r, kStockMark, kMark);
    SumMarkedAmounts();
}

void FrmChenDuiCK::cmdCancel_Click()
{
    for (int r = 1; r < GridCD->rows(); ++r)
        GridCD->setTextMatrix(r, kStockMark, QString());
    SumMarkedAmounts();
}

void FrmChenDuiCK::ucmSDDW_Click()
{
    // The ID and the shown name are set together and must stay a pair. When nothing is picked, the
    // earlier partner remains.
    if (const auto partner = common::frmQI::pick(QStringLiteral("往来单位"))) {
        m_partner = QString::number(partner->id);
        tbDanWei->setText(partner->name);
    }
}

void FrmChenDuiCK::TB_ButtonClick(const QString& key)
{
    // The keys are the ones given to the toolbar in the constructor; any other key does nothing.
    // Closing goes through ui::unload() because reject() is overridden to do nothing.
    if (key == u"save")
        transfer();
    else if (key == u"tianxian")
        release(ReleaseWay::Discount);
    else if (key == u"jianfu")
        release(ReleaseWay::Payment);
    else if (key == u"del")
        deleteVoidBatches();
    else if (key == u"close")
        ui::unload(*this);
}

bool FrmChenDuiCK::mayRelease(const QString& way)
{
    // The checks on the window itself come first, then the question. The stock is asked last, so
    // the time the user takes to answer does not make that result older.
    if (listEmpty()) {
        warnRelease(QStringLiteral("请选择打印记录！"), this);
        return false;
    }
    if (tbDanWei->text().isEmpty()) {
        warnRelease(QStringLiteral("请选择出库单位！"), this);
        return false;
    }
    const QString question = QStringLiteral("确认“%1”选中汇票？").arg(way);
    if (ui::message(question, ui::Icon::None, ui::Buttons::YesNo, ui::Answer::No, way, this) != ui::Answer::Yes)
        return false;
    // A marked bill that left the stock (a void receipt's batch lists it again) stops the whole
    // action before anything is printed or written.
    if (const common::StoreResult inStock = AcceptanceStock(core::SharedConnection()).requireInStock(markedBills()); !inStock) {
        warnRelease(inStock.message, this);
        return false;
    }
    return true;
}

void FrmChenDuiCK::releaseMarked(ReleaseWay way)
{
    // With no bill marked nothing is written, and the list is only read again.
    const QStringList bills = markedBills();
    if (!bills.isEmpty()) {
        // The result is checked although mayRelease() has already asked the stock: in a transfer,
        // a preview and a question lie between the two, and the stock may have changed meanwhile.
        if (const common::StoreResult released =
                AcceptanceStock(core::SharedConnection()).release(bills, way, {m_partner.toInt(), gUserName, gWorkDate});
            !released)
            return warnRelease(released.message, this);
    }
    LoadStockBills();
}

void FrmChenDuiCK::release(ReleaseWay way)
{
    // The caption is the second and third characters of the way's marker. It serves as the verb in
    // the question and as the title of the message.
    const QString caption = AcceptanceStock::marker(way).mid(1, 2);
    if (!mayRelease(caption))
        return;
    releaseMarked(way);
}

void FrmChenDuiCK::transfer()
{
    if (!mayRelease(QStringLiteral("转让")))
        return;
    // The sheet is filled from the grid rows as they stand, with values rather than display text
    // for the dates and the amount.
    QVector<ReleaseSheetLine> lines;
    for (const int r : markedRows())
        lines.append({core::cellDate(GridCD->cellValue(r, kStockIssued)), core::cellDate(GridCD->cellValue(r, kStockDue)),
                      GridCD->textMatrix(r, kStockPiaoHao), GridCD->textMatrix(r, kStockEndorser),
                      GridCD->cellAs<core::Money>(r, kStockAmount).value_or(core::Money())});
    {
        // The inner block ends the wait cursor before the question below appears.
        core::WaitCursor wait;
        AcceptanceReleaseSheet::fill(lines, tbDanWei->text(), gUserName, [](office::Worksheet& sheet) { sheet.printPreview(); });
    }
    // The bills leave the stock only after the user confirms the printing. Any other answer
    // returns with the marks still in place, so the transfer can be started again.
    if (ui::message(QStringLiteral("是否打印成功！"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    releaseMarked(ReleaseWay::Transfer);
}

void FrmChenDuiCK::deleteVoidBatches()
{
    AcceptanceStock stock(core::SharedConnection());
    // The bill numbers are collected once, before the loop, and the grid is reloaded only after
    // it, so a deletion does not disturb the walk through the marks.
    for (const QString& bill : markedBills()) {
        const QString batch = AcceptanceStock::batchOf(bill);
        const std::optional<QString> receipt = stock.voidReceiptOf(batch);
        // A bill whose batch has no void receipt is reported and passed over; the remaining marked
        // bills are still handled.
        if (!receipt) {
            ui::message(QStringLiteral("请先作废其对应收据，再删除汇票记录"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok,
                        QStringLiteral("提示"), this);
            continue;
        }
        const QString question = QStringLiteral("该汇票对应的收据号码是“") + *receipt + QStringLiteral("”吗？");
        if (ui::message(question, ui::Icon::None, ui::Buttons::YesNo, ui::Answer::No, QStringLiteral("提示"), this)
            == ui::Answer::Yes)
            stock.deleteBills(batch);
    }
    LoadStockBills();
}

} // namespace qm::documents
