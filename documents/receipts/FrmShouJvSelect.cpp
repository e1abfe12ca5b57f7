/*
 * Lets the user pick an open receipt book and leaves the choice in public members. Form_Load must
 * fill the list first; 确定, a double click or Enter then ends in cmdOK_Click, 取消 or Esc in
 * cmdCancel_Click. Both hide the dialog, and the caller must test Succ before using ID and NextHM.
 */
#include "documents/receipts/FrmShouJvSelect.h"

#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "documents/receipts/ReceiptBookStore.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::documents {

FrmShouJvSelect::FrmShouJvSelect()
{
    setObjectName(QStringLiteral("FrmShouJvSelect"));
    setWindowTitle(QStringLiteral("选择收据"));
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    watchList(*Grid);
    cmdOK = new QPushButton(QStringLiteral("确定(&O)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // QDialog would otherwise let Enter press one of these buttons, while Enter in the list
    // already has its own handler.
    for (QPushButton* b : {cmdOK, cmdCancel})
        b->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, ui::guarded(this, &FrmShouJvSelect::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::guarded(this, &FrmShouJvSelect::cmdCancel_Click));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);
    setDesignSize(6300, 3960);
}

namespace {

using BookTable = common::RecordTable<common::StoredRow>;

// Built once and shared by all instances. Column 0 keeps the book's id as a number, and column 3
// is the number cmdOK_Click hands on.
const BookTable& bookTable()
{
    static const BookTable table({
        BookTable::laid(
            QStringLiteral("编号"), 500,
            [](const common::StoredRow& row) { return core::idCell(static_cast<int>(db::RowSet::toNumber(row.value(0)))); },
            Qt::AlignLeft),
        BookTable::laid(QStringLiteral("起始号码"), 1500, common::storedText(1), Qt::AlignLeft),
        BookTable::laid(QStringLiteral("截止号码"), 1500, common::storedText(2), Qt::AlignLeft),
        BookTable::laid(QStringLiteral("使用号码"), 1500, common::storedText(3)),
    });
    return table;
}

} // namespace

void FrmShouJvSelect::Form_Load()
{
    core::DisableCloseButton(this);
    const db::RowSet rs = ReceiptBookStore(core::SharedConnection()).openBooks(gWorkDate.year());
    bookTable().lay(*Grid, {500, Qt::AlignCenter});
    bookTable().append(*Grid, common::storedRows(rs), false);
    // Keeps row 1 in place when no book is open, so selecting it and testing it in hasBooks()
    // still work.
    common::keepBlankRow(*Grid);
    Grid->setRow(1);
}

bool FrmShouJvSelect::hasBooks() const
{
    return !Grid->textMatrix(1, 0).isEmpty();
}

void FrmShouJvSelect::cmdOK_Click()
{
    // Without an open book nothing is chosen: the caller draws no number.
    Succ = hasBooks();
    // Without a book, ID and NextHM keep their earlier values.
    if (Succ) {
        // Row 0 is the heading, so the choice starts at row 1.
        const int r = std::max(1, Grid->row());
        ID = Grid->cellAs<int>(r, 0).value_or(0);
        NextHM = Grid->textMatrix(r, 3);
    }
    hide();
}

void FrmShouJvSelect::cmdCancel_Click()
{
    Succ = false;
    hide();
}

} // namespace qm::documents
