// Starting a new sheet, editing the one shown and cancelling, with the grouping pickers they ask.

#include "statistics/sheet/SheetControlBase.h"

#include "core/SignInContext.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "statistics/sheet/SheetGroupingLines.h"
#include "statistics/sheet/SheetPickers.h"
#include "statistics/sheet/SheetTemplateReader.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qm::statistics {

namespace {

const QString kNewNumber = QStringLiteral("?");
const QString kWarning = QStringLiteral("警告");

} // namespace

bool SheetControlBase::AddNewbaobiao(const QDate& BaoBiaoDate)
{
    // Everything is checked before anything changes: a refused sheet leaves the one shown whole, so
    // that no save can store its rows as a new sheet.
    SheetStart start;
    if (m_type)
        start = SheetTemplateReader(connection()).newSheet(*m_type, model().layout(), BaoBiaoDate, userStamp());
    else
        start.message = SheetTemplateReader::kNoTemplateRows;
    if (!start.sheet) {
        const bool fixed = m_policy.kind() == SheetLayout::Kind::Fixed;
        ui::message(start.message, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok,
                    fixed ? QStringLiteral("强制") : kWarning, this);
        return false;
    }
    m_model = std::move(start.sheet);
    m_model->header.number = kNewNumber;
    m_model->header.date = BaoBiaoDate;
    m_fixedEditor->hide();
    m_freeEditor->hide();
    refusedCell.clear();
    initGroupingLines();
    showSheet();
    DTPzdrq->setEnabled(true);
    EditBaoBiao(true);
    // The user types the first row's name next.
    const std::optional<SheetPart::Kind> named = namedPart();
    if (named && !editorOf(*named)->isHidden())
        editorOf(*named)->setFocus();
    else
        gridOf(model().layout().parts().constLast())->setFocus();
    return true;
}

void SheetControlBase::EditBaoBiao(bool Ena)
{
    SheetModel& m = model();
    if (!Ena) {
        // What the open editor holds is the user's: it is kept.
        for (const SheetPart::Kind kind : m.layout().parts())
            Grid_LeaveCell(kind);
        // The sheet keeps the totals of what it holds.
        const SheetTotals held = m.totals();
        m.setEditing(false);
        m.setStoredTotals(held);
        m_fixedEditor->hide();
        m_freeEditor->hide();
        refusedCell.clear();
        enableMoves(false);
        DTPzdrq->setEnabled(false);
        return;
    }
    m.setEditing(true);
    // Only rows the user names move.
    enableMoves(namedPart().has_value());
    m.header.maker = userStamp();
    txtRY[2]->setText(m.header.maker);
    if (!m.quantity) {
        m.unit.clear();
        lblFZBZ_unit->clear();
    }
    refreshTotals();
    askHeaderGroupings(true);
    // Entry starts on the name of the current row, the first one when none is current.
    if (const std::optional<SheetPart::Kind> named = rowsPart()) {
        ui::FlexGrid* grid = gridOf(*named);
        if (grid->rows() > 1) {
            if (grid->row() < 1)
                grid->setRow(1);
            grid->setCol(0);
        }
        Grid_Click(*named);
    }
    askRowGroupings(true);
}

void SheetControlBase::stopEntry()
{
    if (m_model)
        m_model->setEditing(false);
    for (QLineEdit* editor : {Text1, Text2})
        editor->clear();
    m_fixedEditor->hide();
    m_freeEditor->hide();
    refusedCell.clear();
}

// Empties the chosen items the grouping grids show.
void SheetControlBase::initGroupingLines()
{
    for (ui::FlexGrid* grid : {BBFZGrid, CBFZGrid})
        for (int r = 1; r < grid->rows(); ++r)
            grid->setTextMatrix(r, 1, QString());
}

namespace {

// Starting to edit asks the flag before the category; adding a row asks them in the grids' order.
QVector<SheetGroupingLine> inAskingOrder(QVector<SheetGroupingLine> lines, bool flagFirst)
{
    return flagFirst ? SheetGroupingLines::askingOrder(std::move(lines)) : lines;
}

} // namespace

// The pickers of the header groupings still empty.
void SheetControlBase::askHeaderGroupings(bool flagFirst)
{
    for (const SheetGroupingLine& line : inAskingOrder(SheetGroupingLines::of(model()), flagFirst))
        askLine(*BBFZGrid, line.table, &SheetControlBase::BBFZGrid_DblClick);
}

// The pickers of the current row's groupings still empty.
void SheetControlBase::askRowGroupings(bool flagFirst)
{
    const int row = groupedRow();
    if (row == 0)
        return;
    const SheetRow& r = model().part(groupedPart()).row(row);
    for (const SheetGroupingLine& line : inAskingOrder(SheetGroupingLines::of(r), flagFirst))
        askLine(*CBFZGrid, line.table, &SheetControlBase::CBFZGrid_DblClick);
}

// Opens a grouping grid's picker on the line of `table` when it shows no item.
bool SheetControlBase::askLine(ui::FlexGrid& grid, const QString& table, void (SheetControlBase::*picker)())
{
    return askGroupingRow(grid, table, 2, [this, picker] { (this->*picker)(); });
}

void SheetControlBase::BBFZGrid_DblClick()
{
    const int r = BBFZGrid->row();
    if (!editing() || r < 1 || BBFZGrid->textMatrix(r, 0).isEmpty())
        return;
    const QString table = BBFZGrid->textMatrix(r, 2);
    const std::optional<ItemChoice> choice = pickers().pickGroupingItem(table, BBFZGrid->textMatrix(r, 0));
    if (!choice)
        return;
    if (SheetGroupingLines::choose(model(), table, choice->number.toInt(), choice->name))
        BBFZGrid->setTextMatrix(r, 1, choice->name);
}

// The same for the current row of the part that carries the row groupings; without a current
// row there is nothing to choose for.
void SheetControlBase::CBFZGrid_DblClick()
{
    const int r = CBFZGrid->row();
    const int row = m_model ? groupedRow() : 0;
    if (!editing() || row == 0 || r < 1 || CBFZGrid->textMatrix(r, 0).isEmpty())
        return;
    const QString table = CBFZGrid->textMatrix(r, 2);
    const std::optional<ItemChoice> choice = pickers().pickGroupingItem(table, CBFZGrid->textMatrix(r, 0));
    if (!choice)
        return;
    if (SheetGroupingLines::choose(model().part(groupedPart()).row(row), table, choice->number.toInt(), choice->name))
        CBFZGrid->setTextMatrix(r, 1, choice->name);
}

} // namespace qm::statistics
