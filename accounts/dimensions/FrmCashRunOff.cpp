/*
 * Lists one month's voucher lines in a grid and lets the user pick a cash-flow name for each by
 * double-click. RefData fills m_lines and the grid together, so grid row r shows m_lines[r - 1],
 * and the other methods rely on that match. Picks change m_lines and the grid at once but reach
 * the database only through save. Cancelling, or a save that left lines out, loads the month
 * again.
 */
#include "accounts/dimensions/FrmCashRunOff.h"

#include "accounts/chart/AccountWindows.h"
#include "common/lists/RecordTable.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {

using CashLineTable = common::RecordTable<CashRunOffLine>;

// The line's cash-flow item is the one picked for it, the one listed until it is changed.
const CashLineTable& cashLineTable()
{
    using L = CashRunOffLine;
    using core::NumberForm;
    // The table is built once and shared. Columns of width 0 take no room on the screen; the save
    // works from m_lines and does not read them back.
    static const CashLineTable kTable({
        CashLineTable::laid(
            QStringLiteral("日期"), 1200,
            [](const L& l) { return core::dateCell(l.date, l.date.toString(QStringLiteral("yyyy-MM-dd"))); }, Qt::AlignHCenter),
        CashLineTable::laid(
            QStringLiteral("凭证号"), 800, [](const L& l) { return core::idCell(l.cerId); }, Qt::AlignHCenter),
        CashLineTable::laid(
            QStringLiteral("摘  要"), 2000, [](const L& l) { return core::GridCell(l.summary); }, Qt::AlignLeft),
        CashLineTable::laid(
            QStringLiteral("科目代码"), 1000, [](const L& l) { return core::GridCell(l.code); }, Qt::AlignLeft),
        CashLineTable::laid(
            QStringLiteral("科目名称"), 1500, [](const L& l) { return core::GridCell(l.pathName); }, Qt::AlignLeft),
        CashLineTable::laid(
            QStringLiteral("借方"), 800, [](const L& l) { return core::numberCell(l.debit, NumberForm::Plain); }, Qt::AlignRight),
        CashLineTable::laid(
            QStringLiteral("贷方"), 800, [](const L& l) { return core::numberCell(l.credit, NumberForm::Plain); },
            Qt::AlignRight),
        CashLineTable::laid(
            QStringLiteral("现金流量ID"), 0, [](const L& l) { return core::idCell(l.picked); }, Qt::AlignLeft),
        CashLineTable::laid(
            QStringLiteral("现金流量"), 2800, [](const L& l) { return core::GridCell(l.cashName); }, Qt::AlignLeft),
        CashLineTable::laid(
            QStringLiteral("流向"), 0, [](const L& l) { return core::GridCell(l.direction); }, Qt::AlignLeft),
        CashLineTable::laid(
            QStringLiteral("AutoNum"), 0, [](const L& l) { return core::idCell(l.autoNum); }, Qt::AlignLeft),
        CashLineTable::laid(
            QStringLiteral("RowsCount"), 0, [](const L& l) { return core::idCell(l.rowsCount); }, Qt::AlignLeft),
    });
    return kTable;
}

} // namespace

FrmCashRunOff::FrmCashRunOff()
{
    setObjectName(QStringLiteral("FrmCashRunOff"));
    setWindowTitle(QStringLiteral("编制现金流量"));
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"edit", u"编辑"}, {"save", u"保存"}, {"cancel", u"取消"}, {"close", u"关闭"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    connect(Grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, [this] { Grid_DblClick(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar);
    layout->addWidget(Grid);
    resize(800, 480);
    // Gives the grid its headings before RefData has loaded a month.
    resetGrid();
}

void FrmCashRunOff::Form_Load()
{
    setEditing(false);
}

void FrmCashRunOff::showEvent(QShowEvent* event)
{
    core::DisableCloseButton(this);
    QWidget::showEvent(event);
}

QAction* FrmCashRunOff::button(const QString& key) const
{
    return ToolBar->button(key);
}

void FrmCashRunOff::resetGrid()
{
    cashLineTable().lay(*Grid, {500, Qt::AlignCenter});
    // The heading row and one empty row, the least the grid holds.
    Grid->setRows(2);
}

void FrmCashRunOff::RefData(qint16 month)
{
    resetGrid();
    // Kept so that cancelling and a partly refused save can list the same month again.
    m_month = month;
    m_lines = CashRunOffStore(*gConn).lines(gWorkDate.year(), month);
    cashLineTable().place(*Grid, 1, m_lines);
    // A month without lines still needs row 1, since the next call selects it.
    Grid->setRows(std::max(Grid->rows(), 2));
    Grid->setRow(1);
}

CashRunOffLine* FrmCashRunOff::selectedLine()
{
    const int r = Grid->row();
    // With five lines, row 5 gives index 4. In an empty month row 1 is selected but lies beyond
    // the size 0, so there is no line.
    if (r < 1 || r > m_lines.size())
        return nullptr;
    return &m_lines[r - 1];
}

void FrmCashRunOff::setEditing(bool on)
{
    m_editing = on;
    button(QStringLiteral("edit"))->setVisible(!on);
    button(QStringLiteral("save"))->setVisible(on);
    button(QStringLiteral("cancel"))->setVisible(on);
    ui::setUnsavedWork(*this, on);
}

void FrmCashRunOff::ToolBar_ButtonClick(const QString& key)
{
    if (key == u"edit") {
        // Without a line under the cursor, as in an empty month, the window stays out of editing.
        if (selectedLine())
            setEditing(true);
    } else if (key == u"save") {
        setEditing(false);
        save();
    } else if (key == u"cancel") {
        setEditing(false);
        // Reading again replaces m_lines, which discards the picks not yet saved.
        RefData(m_month);
    } else if (key == u"close") {
        ui::unload(*this);
    }
}

void FrmCashRunOff::Grid_DblClick()
{
    CashRunOffLine* line = selectedLine();
    if (!m_editing || !line)
        return;
    // Row and line are both taken before the chooser opens, so the pick is written to the row that
    // belongs to this line.
    const int r = Grid->row();
    const std::optional<common::ItemChoice> choice =
        chooseItem(QStringLiteral("cashrun"), line->code, QStringLiteral("现金流量"));
    // Leaving the chooser without a choice keeps the earlier pick.
    if (!choice)
        return;
    // ID, name and direction change together: the save hands the ID and the name to the check for
    // deleted names, and the grid row is redrawn from all three.
    line->picked = choice->number.toInt();
    line->cashName = choice->name;
    line->direction = choice->third;
    cashLineTable().write(*Grid, r, *line);
}

// Only the lines changed here are written, each only while it is as the grid showed it; the lines
// left out (deleted, changed or replaced by another user) are named, and the month is listed again
// as it now stands.
void FrmCashRunOff::save()
{
    const CashRunOffSaveResult result = CashRunOffStore(*gConn).save(m_lines);
    // No reload is needed here: the store has set `listed` to `picked` on the written lines, so
    // saving again would find nothing changed.
    if (result.complete()) {
        ui::message(QStringLiteral("保存成功！"), ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("提示"));
        return;
    }
    ui::message(result.failureText(), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("提示"));
    // The reload also drops the picks that were refused; they have to be made again on the lines
    // as they now stand.
    RefData(m_month);
}

} // namespace qm::accounts
