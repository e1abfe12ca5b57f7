#include "documents/receipts/FrmShouJvSelect.h"

#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "documents/receipts/ReceiptBookStore.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"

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

void FrmShouJvSelect::Form_Load()
{
    core::DisableCloseButton(this);
    static const char16_t* const titles[] = {u"编号", u"起始号码", u"截止号码", u"使用号码"};
    static const int widths[] = {500, 1500, 1500, 1500};
    const db::RowSet rs = ReceiptBookStore(core::SharedConnection()).openBooks(gWorkDate.year());
    Grid->setRedraw(false);
    Grid->clear();
    Grid->setCols(4);
    Grid->setRows(1 + std::max(1, rs.recordCount()));
    Grid->setFixedRows(1);
    Grid->setFixedCols(0);
    Grid->setRowHeight(0, ui::twips(500));
    for (int c = 0; c < 4; ++c) {
        Grid->setTextMatrix(0, c, QString::fromUtf16(titles[c]));
        Grid->setColWidth(c, ui::twips(widths[c]));
        Grid->setFixedAlignment(c, Qt::AlignCenter);
        if (c <= 2)
            Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (int r = 0; r < rs.recordCount(); ++r) {
        const auto text = [&](int c) { return core::GridCell(db::RowSet::toText(rs.valueAt(r, c))); };
        core::setRowCells(*Grid, r + 1,
                          {core::idCell(static_cast<int>(db::RowSet::toNumber(rs.valueAt(r, 0)))), text(1), text(2), text(3)});
    }
    Grid->setRow(1);
    Grid->setRedraw(true);
}

bool FrmShouJvSelect::hasBooks() const
{
    return !Grid->textMatrix(1, 0).isEmpty();
}

void FrmShouJvSelect::cmdOK_Click()
{
    // Without an open book nothing is chosen: the caller draws no number.
    Succ = hasBooks();
    if (Succ) {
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
