/*
 * Shows the results of the voucher line search and lets the user pick one line. query() runs the
 * modal condition form, reads the matching lines into m_lines and lays them out in the grid; it
 * runs on loading and again from the toolbar. Grid rows and m_lines must stay in step, because a
 * double-click finds its line by row position. The window ends by hiding, with SelOK telling the
 * caller whether the current row was chosen.
 */
#include "vouchers/query/frmCICerQuery.h"

#include "common/lists/RecordTable.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/VoucherMessages.h"
#include "vouchers/query/FrmCICerWhere.h"

#include <QAction>
#include <QLocale>
#include <QVBoxLayout>

namespace qm::vouchers {

namespace {

using FoundLineTable = common::RecordTable<FoundLine>;

// The table is built once, on the first call. Column order matters beyond display: voucher entry
// reads the number from column 1, and query() leaves column 2, the summary, at its designed width.
const FoundLineTable& foundLineTable()
{
    using L = FoundLine;
    static const FoundLineTable kTable({
        FoundLineTable::laid(
            QStringLiteral("凭证日期"), 1100,
            [](const L& l) { return core::dateCell(l.cerDate, QLocale().toString(l.cerDate, QLocale::ShortFormat)); },
            Qt::AlignLeft),
        FoundLineTable::laid(
            QStringLiteral("凭证号"), 500, [](const L& l) { return core::idCell(l.cerID); }, Qt::AlignHCenter),
        FoundLineTable::laid(
            QStringLiteral("摘要"), 2300, [](const L& l) { return core::GridCell(l.summary); }, Qt::AlignLeft),
        FoundLineTable::laid(
            QStringLiteral("借方金额"), 1500, [](const L& l) { return core::nonZeroCell(l.debit, core::NumberForm::Grouped); },
            Qt::AlignRight),
        FoundLineTable::laid(
            QStringLiteral("贷方金额"), 1500, [](const L& l) { return core::nonZeroCell(l.credit, core::NumberForm::Grouped); },
            Qt::AlignRight),
        FoundLineTable::laid(
            QStringLiteral("制单"), 1400, [](const L& l) { return core::GridCell(l.maker); }, Qt::AlignLeft),
        FoundLineTable::laid(
            QStringLiteral("审核"), 1400, [](const L& l) { return core::GridCell(l.auditor); }, Qt::AlignLeft),
        FoundLineTable::laid(
            QStringLiteral("记账"), 1400, [](const L& l) { return core::GridCell(l.poster); }, Qt::AlignLeft),
    });
    return kTable;
}

} // namespace

frmCICerQuery::frmCICerQuery(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCICerQuery"));
    setWindowTitle(QStringLiteral("凭证查询"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setStyleSheet(QStringLiteral("QDialog { background-color: #BCCCFF; }"));
    resize(ui::twips(11430), ui::twips(6255));

    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"), {{"Query", u"查询"}, {"Close", u"关闭"}},
                              [this](const QString& key) { TB_ButtonClick(key); });
    TB->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    // Without fixed columns, grid column numbers equal the positions in foundLineTable().
    Grid->setFixedCols(0);
    connect(Grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &frmCICerQuery::Grid_DblClick));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TB);
    layout->addWidget(Grid, 1);
}

void frmCICerQuery::Form_Load()
{
    core::DisableCloseButton(this);
    ui::form<FrmCICerWhere>();
    query();
}

// Closing clears SelOK before hiding, so the caller does not act on the current row.
void frmCICerQuery::TB_ButtonClick(const QString& key)
{
    if (key == u"Query") {
        query();
    } else if (key == u"Close") {
        SelOK = false;
        hide();
    }
}

void frmCICerQuery::resetGrid()
{
    foundLineTable().lay(*Grid, {500, Qt::AlignCenter});
    // One heading row and one blank row; query() removes the blank one once there are lines to
    // show.
    Grid->setRows(2);
    // A heading wider than its designed column shows whole.
    for (int c = 0; c < Grid->cols(); ++c)
        Grid->fitColWidth(c);
    Grid->setRow(0);
    Grid->setCol(0);
}

void frmCICerQuery::query()
{
    FrmCICerWhere& where = ui::form<FrmCICerWhere>();
    ui::showModal(where);
    // Cancelling the conditions leaves the earlier results in place, since nothing has been reset
    // yet.
    if (!where.SelOK)
        return;
    resetGrid();
    try {
        m_lines = LineSearchStore(*gConn).find(where.condition());
    } catch (const std::exception& e) {
        // The grid is already blank here, so the lines of the previous search must go too, or a
        // double-click could pick one that is not shown.
        m_lines.clear();
        unexpected(e, this);
    }
    // Drawing is held back until the rows and widths are final.
    Grid->setRedraw(false);
    foundLineTable().append(*Grid, m_lines, false);
    // The found lines were added below the blank row, so removing row 1 moves the first line up to
    // it. With nothing found the blank row stays.
    if (!m_lines.isEmpty()) {
        Grid->removeItem(1);
        Grid->setRow(1);
    }
    // The system's own values (dates, numbers, amounts, users) show whole; the summary, the user's
    // own text, keeps its designed width.
    for (int c = 0; c < Grid->cols(); ++c) {
        if (c != 2)
            Grid->fitColWidth(c);
    }
    Grid->setRedraw(true);
}

void frmCICerQuery::Grid_DblClick()
{
    // The blank row of an empty result and the heading have no line behind them.
    if (m_lines.isEmpty() || Grid->row() < Grid->fixedRows())
        return;
    // Voucher entry lists the business month only: a line of the same month of another year
    // would open a voucher of that number in the business month instead.
    const FoundLine& line = m_lines.at(Grid->row() - Grid->fixedRows());
    // For a line of any other month the double-click does nothing and the window stays open.
    if (line.cerDate.year() == gWorkDate.year() && line.cerDate.month() == gWorkDate.month()) {
        SelOK = true;
        hide();
    }
}

// The condition form is unloaded here and not on hiding, so its settings last across searches and
// hidden spells of this window.
void frmCICerQuery::closeEvent(QCloseEvent* event)
{
    ui::unload<FrmCICerWhere>();
    QDialog::closeEvent(event);
}

// QDialog sends both Esc and the closing of a visible dialog through reject(), so the empty body
// keeps the window open in either case.
void frmCICerQuery::reject()
{
    // The window is left through "关闭" or a chosen line.
}

} // namespace qm::vouchers
