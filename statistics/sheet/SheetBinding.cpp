// Binding: a change of the table type's code lays the control out for the type, in the control's
// layout or, in audit mode, in the type's own.

#include "statistics/sheet/SheetControlBase.h"

#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "statistics/sheet/SheetGroupingLines.h"
#include "statistics/sheet/SheetTemplateReader.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QToolButton>

namespace qm::statistics {

void SheetControlBase::bindTemplate()
{
    const QString code = tMbBh->text();
    // An editor still open belongs to the sheet that goes: it closes before anything is rebuilt,
    // so that nothing it holds reaches the new one.
    m_fixedEditor->hide();
    m_freeEditor->hide();
    refusedCell.clear();
    initGroupingGrid(*BBFZGrid, {QStringLiteral("报表分组名称"), QStringLiteral("报表分组内容"), QStringLiteral("报表分组表")},
                     0.7);
    initGroupingGrid(*CBFZGrid, {QStringLiteral("明细分组名称"), QStringLiteral("明细分组内容"), QStringLiteral("明细分组表")},
                     0.5);
    std::optional<TableTypeRecord> type;
    if (!code.isEmpty())
        type = TableTypeReader(connection()).find(code);
    std::optional<SheetModel> bound;
    if (type) {
        bound = SheetTemplateReader::emptySheet(*type, auditMode() ? SheetLayout::fromJichuBS(type->jichuBS) : m_policy);
        if (!bound)
            ui::message(SheetTemplateReader::kTooManyGroupings, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    }
    if (bound) {
        m_type = std::move(type);
        m_model = std::move(bound);
        showType(*m_type);
    } else {
        // An unknown code keeps the layout of the type bound before, without its rows; a new sheet
        // or a stored one needs a type again.
        m_type.reset();
        clearRows();
    }
    // The fixed form's title names the form once: "月报" reads "月报表", "月报表" stays as it is.
    const QString name = tMBMC->text();
    const bool addForm = m_policy.kind() == SheetLayout::Kind::Fixed && !name.endsWith(u'表');
    finishBinding(code, name, addForm ? QStringLiteral("表") : QString());
}

void SheetControlBase::showType(const TableTypeRecord& type)
{
    if (tMbBh->text() != type.code) {
        const QSignalBlocker quiet(tMbBh);
        tMbBh->setText(type.code);
    }
    tMBMC->setText(type.name);
    tBH->setText(type.bbbm);
    Tzdjg->setText(type.gbbh);
    Twh->setText(type.bzwh);
    tYXQ->setText(type.yxDate.isValid() ? QLocale().toString(type.yxDate, QLocale::ShortFormat) : QString());
    gDocTitle = type.name;
    InitSheetGrids();
    layQuantity();
    layGroupings();
}

// Both row grids of the layout with their headings and one empty row, the totals and the header
// emptied, the business date, browsing.
void SheetControlBase::InitSheetGrids()
{
    const SheetLayout& layout = model().layout();
    for (const SheetPart::Kind kind : {SheetPart::Kind::Fixed, SheetPart::Kind::Free}) {
        gridOf(kind)->setVisible(layout.hasPart(kind));
        if (layout.hasPart(kind))
            initRowGrid(kind);
        else
            gridOf(kind)->setRows(1);
    }
    const SheetPart::Kind labelled = layout.parts().constLast();
    for (int i = 0; i < 4; ++i)
        totalLabels[i]->setText(gridOf(labelled)->textMatrix(0, 3 + i));
    for (QLineEdit* box : {TxtFZBZ_SL, TxtFZBZ_JE, txtRY[1], txtRY[2], LblPiaojuH})
        box->clear();
    enableMoves(false);
    DTPzdrq->setDate(gWorkDate.isValid() ? gWorkDate : QDate::currentDate());
    m_fixedEditor->hide();
    m_freeEditor->hide();
    refusedCell.clear();
    if (layout.hasPart(SheetPart::Kind::Fixed))
        GdMxGrid->setRow(1);
    refreshTotals();
}

void SheetControlBase::initRowGrid(SheetPart::Kind kind)
{
    ui::FlexGrid& grid = *gridOf(kind);
    SheetPart& part = model().part(kind);
    part.clearRows();
    part.appendRow();
    grid.clear();
    grid.setCols(9);
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setRowHeight(0, ui::twips(350));
    const std::array<QString, SheetLayout::kPartCaptions> c = SheetLayout::captions(*m_type, kind);
    const std::array<QString, 9> headings = {QStringLiteral("指标/标志名称"),
                                             QStringLiteral("编码"),
                                             QStringLiteral("计量单位"),
                                             c[0] + c[2],
                                             c[0] + c[3],
                                             c[1] + c[4],
                                             c[1] + c[5],
                                             QStringLiteral("标志编码"),
                                             QStringLiteral("备 注")};
    for (int col = 0; col < 9; ++col) {
        grid.setTextMatrix(0, col, headings[col]);
        grid.setCellFont(0, col, ui::documentedFont(QStringLiteral("宋体"), 10));
        grid.setFixedAlignment(col, Qt::AlignCenter);
        const bool value = col >= 3 && col <= 6;
        const Qt::Alignment across = col == 1 || col == 2 ? Qt::AlignHCenter : value ? Qt::AlignRight : Qt::AlignLeft;
        grid.setColAlignment(col, across | Qt::AlignVCenter);
    }
    fitColumns(grid);
    paintRow(kind, 1);
}

void SheetControlBase::fitColumns(ui::FlexGrid& grid)
{
    if (grid.cols() != 9)
        return;
    const std::array<int, 9> widths = columnWidths(grid.width(), ui::twips(150));
    for (int col = 0; col < 9; ++col)
        grid.setColWidth(col, widths[col]);
}

void SheetControlBase::layQuantity()
{
    const SheetModel& m = model();
    lblFZBZ_unit->setText(m.quantity ? m.unit : QString());
    for (QLineEdit* box : {TxtFZBZ_SL, TxtFZBZ_JE})
        box->setText(m.quantity ? QStringLiteral("0") : QString());
}

void SheetControlBase::layGroupings()
{
    const SheetModel& m = model();
    for (const SheetGroupingLine& line : SheetGroupingLines::of(m))
        addGroupingRow(*BBFZGrid, line.name, line.table);
    for (const SheetGroupingLine& line : SheetGroupingLines::of(m.part(groupedPart()).prototype()))
        addGroupingRow(*CBFZGrid, line.name, line.table);
}

// The name column stays in view; the table column is hidden.
void SheetControlBase::initGroupingGrid(ui::FlexGrid& grid, const QStringList& headings, double contentShare)
{
    EntryControl::initGroupingGrid(grid, headings, {0.2, contentShare, 0}, 1);
    grid.setRow(1);
}

} // namespace qm::statistics
