/*
 * Describes the draft grids as column tables and uses them to lay out, fill and read the grids.
 * Each table is built on first use and then shared by every grid of its kind. A grid is first set
 * up as a heading row over one blank row, then filled; the blank row goes only when data arrives,
 * and holdsNoDraft() recognizes an empty register by it. Row 0 is the heading, so the row
 * functions return 0 for "no row".
 */
#include "documents/drafts/DraftGrids.h"

#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

namespace qm::documents {

namespace {

using RegisterTable = common::RecordTable<RegisterRow>;
using ReportTable = common::RecordTable<DraftReportRow>;
using BalanceTable = common::RecordTable<BalanceFigures>;

// The entries of kRegisterColumns stand in the order of DraftGrids::RegisterColumn, because the
// position is used both to fetch a row's cell and to read the grid back. A new column needs its
// entry and its enumerator at the same place.
struct DraftGridColumn {
    const char16_t* heading;
    int width;
    Qt::Alignment alignment;
    bool fitted; // the dates, the draft number and the banks show whole; the names keep their widths
};

// 可否 is as wide as each window has it.
// clang-format off
const DraftGridColumn kRegisterColumns[] = {
    {u"序号", 500, Qt::AlignLeft, false},       {u"汇票号码", 1000, Qt::AlignLeft, true},
    {u"承兑单位", 2250, Qt::AlignLeft, false},  {u"收到日期", 1000, Qt::AlignLeft, true},
    {u"出票日期", 1000, Qt::AlignLeft, true},   {u"背书人", 2200, Qt::AlignLeft, false},
    {u"到期日期", 1000, Qt::AlignLeft, true},   {u"出票银行", 1500, Qt::AlignLeft, true},
    {u"金额", 1500, Qt::AlignRight, true},      {u"受理银行", 1000, Qt::AlignLeft, true},
    {u"受理日期", 1000, Qt::AlignLeft, true},   {u"回电日期", 1000, Qt::AlignLeft, true},
    {u"可否", -1, Qt::AlignHCenter, false},     {u"记账凭证号", 1100, Qt::AlignLeft, false},
    {u"状态", 800, Qt::AlignHCenter, false},
};
// clang-format on

const RegisterTable& registerTable()
{
    static const RegisterTable table = [] {
        QVector<RegisterTable::Column> columns;
        // Runs to the enum's count, not the array's size, so an enumerator without an entry would
        // read past the end of kRegisterColumns.
        for (int c = 0; c < DraftGrids::RegisterColumns; ++c) {
            const DraftGridColumn& designed = kRegisterColumns[c];
            // The index is captured by value because the function is called long after the loop
            // has ended.
            RegisterTable::Column column = RegisterTable::laid(
                QString::fromUtf16(designed.heading), designed.width, [c](const RegisterRow& row) { return row.cell(c); },
                designed.alignment);
            column.fitted = designed.fitted;
            columns << column;
        }
        return RegisterTable(columns);
    }();
    return table;
}

constexpr int kReportWidth = 1200;

// The report fields up to `lastShown` as their texts; the columns after it stay blank.
ReportTable reportTable(int lastShown)
{
    // One heading for each DraftReportRow field, in field order, as the same index picks the text.
    static const char16_t* const headings[DraftReportRow::Count] = {
        u"序号",     u"承兑单位", u"背书人",       u"出票行",   u"票号",     u"收到日期",   u"出票日期",
        u"到期日期", u"金额",     u"受理银行",     u"受理日期", u"回电日期", u"进账凭证号", u"汇票状态",
        u"承办日期", u"转让单位", u"解付贴现金额", u"凭证号",   u"签字"};
    QVector<ReportTable::Column> columns;
    for (int c = 0; c < DraftReportRow::Count; ++c) {
        columns << ReportTable::laid(QString::fromUtf16(headings[c]), kReportWidth, [c, lastShown](const DraftReportRow& row) {
            // Columns past lastShown keep their heading and width, so both reports have the same
            // shape. value() gives an empty string for an index the texts do not reach.
            return core::GridCell(c <= lastShown ? row.texts.value(c) : QString());
        });
    }
    return ReportTable(columns);
}

const ReportTable& detailTable()
{
    static const ReportTable table = reportTable(DraftReportRow::Settled);
    return table;
}

const ReportTable& dueTable()
{
    // Count - 1 is the last field, so no column is blanked here.
    static const ReportTable table = reportTable(DraftReportRow::Count - 1);
    return table;
}

const BalanceTable& balanceTable()
{
    static const BalanceTable table = [] {
        // Sized by BalanceFigures, so the columns and row.at(c) cover the same indexes; more
        // headings than figures would not compile.
        static const char16_t* const headings[std::tuple_size_v<BalanceFigures>] = {
            u"上期余额", u"本期收到", u"本期转出", u"本期贴现金额", u"本期解付金额", u"累计余额",
            u"解付在途", u"其它",     u"一个月",   u"二个月",       u"三个月",       u"四个月以上"};
        QVector<BalanceTable::Column> columns;
        for (int c = 0; c < static_cast<int>(std::size(headings)); ++c) {
            columns << BalanceTable::laid(QString::fromUtf16(headings[c]), kReportWidth, [c](const BalanceFigures& row) {
                return core::numberCell(row.at(c), core::NumberForm::Plain);
            });
        }
        return BalanceTable(columns);
    }();
    return table;
}

// The grid cut back to its headings over one empty data row.
template <class Row>
void headed(const common::RecordTable<Row>& table, ui::FlexGrid& grid, int headingHeight = 0)
{
    table.lay(grid, {headingHeight, Qt::AlignCenter});
    common::keepBlankRow(grid);
}

// The rows appended after the empty one, which then goes when rows came.
template <class Row>
void filled(const common::RecordTable<Row>& table, ui::FlexGrid& grid, const QVector<Row>& rows)
{
    // Expects a grid fresh from headed(), with the blank row at 1. Three rows land at 2 to 4, and
    // removing row 1 moves them to 1 to 3. Filling again without setting up first would remove the
    // first draft instead.
    table.append(grid, rows, false);
    if (!rows.isEmpty())
        grid.removeItem(1);
}

} // namespace

void DraftGrids::setUpRegister(ui::FlexGrid& grid, int yesWidth)
{
    headed(registerTable(), grid, 500);
    // Must follow the layout, which gives this column only the -1 of its table entry.
    grid.setColWidth(Yes, ui::twips(yesWidth));
}

void DraftGrids::fillRegister(ui::FlexGrid& grid, const QVector<RegisterRow>& rows)
{
    filled(registerTable(), grid, rows);
}

void DraftGrids::writeRegisterRow(ui::FlexGrid& grid, int r, const RegisterRow& row)
{
    registerTable().write(grid, r, row);
}

bool DraftGrids::holdsNoDraft(const ui::FlexGrid& grid)
{
    // Two rows mean the heading and one data row. The serial tells the blank row from a register
    // that holds a single draft.
    return grid.rows() == 2 && grid.textMatrix(1, Serial).isEmpty();
}

int DraftGrids::currentRow(const ui::FlexGrid& grid)
{
    // The upper bound guards against a current row that lies beyond the rows the grid now has.
    return grid.row() >= grid.fixedRows() && grid.row() < grid.rows() ? grid.row() : 0;
}

int DraftGrids::pickedRow(const ui::FlexGrid& grid, bool picked, const QString& unpicked, QWidget* parent)
{
    const auto refuse = [parent](const QString& text, ui::Icon icon) {
        ui::message(text, icon, ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("提示"), parent);
    };
    // Without a pick the grid's current row is ignored, even if it is a valid one.
    const int row = picked ? currentRow(grid) : 0;
    if (row == 0) {
        refuse(unpicked, ui::Icon::Exclamation);
        return 0;
    }
    // The blank row can be current as well, so a valid row number alone does not prove that there
    // is a draft on it.
    if (holdsNoDraft(grid)) {
        refuse(QStringLiteral("当前无记录!"), ui::Icon::Question);
        return 0;
    }
    return row;
}

void DraftGrids::setUpDetail(ui::FlexGrid& grid)
{
    headed(detailTable(), grid);
}

void DraftGrids::fillDetail(ui::FlexGrid& grid, const QVector<DraftReportRow>& rows)
{
    filled(detailTable(), grid, rows);
}

void DraftGrids::fillDue(ui::FlexGrid& grid, const QVector<DraftReportRow>& rows)
{
    // Uses the same headings and widths as the detail table, so a grid prepared by setUpDetail()
    // fits.
    filled(dueTable(), grid, rows);
}

void DraftGrids::setUpBalance(ui::FlexGrid& grid)
{
    headed(balanceTable(), grid);
}

void DraftGrids::showBalance(ui::FlexGrid& grid, const BalanceFigures& figures)
{
    // Laying the grid out anew drops earlier figures and leaves the blank row 1 that the next line
    // writes to, so this can be called repeatedly.
    headed(balanceTable(), grid);
    balanceTable().place(grid, 1, {figures});
}

} // namespace qm::documents
