/*
 * Lets the user pick one of a payer's receipts from a grid. refGrid() loads the rows into m_rows
 * and showRows() draws them; m_current, a zero-based index into m_rows, is then moved by grid
 * clicks, row changes and the find box. The accessors read the chosen receipt from m_rows at that
 * index, not from the grid's text, so m_rows and m_current must be changed together.
 */
#include "documents/acceptance/FrmCDShouJvSelect.h"

#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "core/DataConnection.h"
#include "core/GridCells.h"
#include "core/StoredAmount.h"
#include "documents/acceptance/AcceptanceReceipts.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

// Column positions in the result of AcceptanceReceipts::withoutBills(); a change to that SELECT's
// order must be made here too. The grid shows them in a different order, with the amount before
// the payer's ID.
enum ReceiptChoiceField { kReceiptNumber = 0, kReceiptPayer = 1, kReceiptPayerId = 2, kReceiptAmount = 3 };

} // namespace

FrmCDShouJvSelect::FrmCDShouJvSelect()
{
    setObjectName(QStringLiteral("FrmCDShouJvSelect"));
    setWindowTitle(QStringLiteral("收据信息"));
    dgMain = new ui::FlexGrid(this);
    dgMain->setObjectName(QStringLiteral("dgMain"));
    dgMain->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    dgMain->setFixedCols(0);
    watchList(*dgMain);
    connect(dgMain, &ui::FlexGrid::click, this, ui::guarded(this, &FrmCDShouJvSelect::syncCurrent));
    connect(dgMain, &ui::FlexGrid::rowColChange, this, ui::guarded(this, &FrmCDShouJvSelect::syncCurrent));

    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    watchFindBox(*txtFind, *dgMain);
    connect(txtFind, &QLineEdit::textChanged, this, ui::guarded(this, &FrmCDShouJvSelect::txtFind_Change));
    cmdOK = new QPushButton(QStringLiteral("确定(&O)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Without this, Enter in the find box could press a button when the window is a QDialog.
    for (QPushButton* b : {cmdOK, cmdCancel})
        b->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, ui::guarded(this, &FrmCDShouJvSelect::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::guarded(this, &FrmCDShouJvSelect::cmdCancel_Click));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(txtFind, 1);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dgMain, 1);
    layout->addLayout(bottom);
    setDesignSize(6420, 4890);
    // Lays out the headers before refGrid() has loaded anything.
    showRows();
}

void FrmCDShouJvSelect::refGrid(const QString& XXLB, int DW_ID)
{
    // The kind has no effect here; the list depends on DW_ID alone.
    Q_UNUSED(XXLB);
    m_rows = AcceptanceReceipts(core::SharedConnection()).withoutBills(DW_ID);
    // Starts on the first receipt, or at -1 for none when the payer has no matching receipts. It
    // is set before showRows(), which selects that row in the grid.
    m_current = m_rows.recordCount() > 0 ? 0 : -1;
    showRows();
}

namespace {

using ReceiptTable = common::RecordTable<common::StoredRow>;

// The amount and the payer's ID keep their values beside the text.
const ReceiptTable& receiptTable()
{
    // Built on the first call and shared afterwards, so the cell functions must depend only on the
    // row passed to them.
    static const ReceiptTable table({
        ReceiptTable::laid(QStringLiteral("收据号码"), 1290, common::storedText(kReceiptNumber)),
        ReceiptTable::laid(QStringLiteral("收款单位"), 2895, common::storedText(kReceiptPayer)),
        ReceiptTable::laid(QStringLiteral("金额"), 1515,
                           [](const common::StoredRow& row) {
                               return core::numberCell(core::storedAmount(row.value(kReceiptAmount)), core::NumberForm::Grouped);
                           }),
        ReceiptTable::laid(QStringLiteral("收款单位ID"), 15,
                           [](const common::StoredRow& row) {
                               return core::idCell(static_cast<int>(db::RowSet::toNumber(row.value(kReceiptPayerId))));
                           }),
    });
    return table;
}

} // namespace

void FrmCDShouJvSelect::showRows()
{
    receiptTable().lay(*dgMain);
    receiptTable().append(*dgMain, common::storedRows(m_rows), false);
    if (hasCurrent())
        dgMain->setRow(m_current + 1);
}

void FrmCDShouJvSelect::syncCurrent()
{
    // Rows outside the loaded receipts, such as the header or a blank line of an empty grid, leave
    // m_current as it was. Grid row 3 gives index 2.
    if (dgMain->row() >= 1 && dgMain->row() <= m_rows.recordCount())
        m_current = dgMain->row() - 1;
}

QVariant FrmCDShouJvSelect::cell(int column) const
{
    // Without a current receipt the accessors convert an invalid QVariant instead of indexing
    // m_rows with -1.
    return hasCurrent() ? m_rows.valueAt(m_current, column) : QVariant();
}

QString FrmCDShouJvSelect::PJHM() const
{
    return db::RowSet::toText(cell(kReceiptNumber));
}

QString FrmCDShouJvSelect::DanWei() const
{
    return db::RowSet::toText(cell(kReceiptPayer));
}

int FrmCDShouJvSelect::DanWeiID() const
{
    return static_cast<int>(db::RowSet::toNumber(cell(kReceiptPayerId)));
}

core::Money FrmCDShouJvSelect::JinE() const
{
    return core::storedAmount(cell(kReceiptAmount));
}

void FrmCDShouJvSelect::txtFind_Change()
{
    const QString text = txtFind->text();
    // Clearing the box keeps the receipt that was current.
    if (text.isEmpty() || m_rows.recordCount() == 0)
        return;
    // Stays -1 when nothing matches, so a failed search leaves no current receipt.
    m_current = -1;
    for (int r = 0; r < m_rows.recordCount(); ++r)
        if (db::RowSet::toText(m_rows.valueAt(r, kReceiptNumber)).contains(text)) {
            m_current = r;
            // May fire rowColChange and so syncCurrent(), which works out the same index r again
            // from grid row r + 1.
            dgMain->setRow(r + 1);
            dgMain->setTopRow(r + 1);
            break;
        }
}

} // namespace qm::documents
