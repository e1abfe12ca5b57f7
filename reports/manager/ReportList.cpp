/*
 * Keeps the report and parameter rows in two vectors and draws them into one grid. Row 0 is the
 * heading, the reports follow from row 1, and the parameter rows start right after the last
 * report. Two column tables, one per row type, share the same four columns. The heading is laid by
 * showReports alone, which also drops the parameter rows, so parameters are set after the reports.
 */
#include "reports/manager/ReportList.h"

#include "common/lists/RecordTable.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "reports/manager/PaintPause.h"

#include <algorithm>

namespace qm::reports {

namespace {

template <class Row>
using ListTable = common::RecordTable<Row>;

// Turns a pointer to a text field into the function that a column calls to get a row's cell, so
// one listTable serves both row types.
template <class Row>
auto reportText(QString Row::*field)
{
    return [field](const Row& r) { return core::GridCell(r.*field); };
}

// The list's four columns over the fields a row shows in them; the parameter rows go below the
// reports, under the reports' heading.
template <class Row>
ListTable<Row> listTable(QString Row::*first, QString Row::*second, QString Row::*third, QString Row::*fourth)
{
    using T = ListTable<Row>;
    const Qt::Alignment left = Qt::AlignLeft;
    return T({
        T::laid(QStringLiteral("报表名"), 1500, reportText(first), left),
        T::laid(QStringLiteral("模板册路径"), 4000, reportText(second), left),
        T::laid(QStringLiteral("说  明"), 1200, reportText(third), left),
        T::laid(QStringLiteral("类  别"), 1800, reportText(fourth), left),
    });
}

const ListTable<ReportDefRow>& reportTable()
{
    // Built at the first call and shared by the later ones.
    static const auto kTable =
        listTable(&ReportDefRow::name, &ReportDefRow::book, &ReportDefRow::description, &ReportDefRow::group);
    return kTable;
}

const ListTable<ParameterRow>& parameterTable()
{
    static const auto kTable = listTable(&ParameterRow::sheet, &ParameterRow::file, &ParameterRow::unitKey, &ParameterRow::extra);
    return kTable;
}

} // namespace

ReportList::ReportList(ui::FlexGrid* grid) : m_grid(grid)
{
}

void ReportList::clear()
{
    m_reports.clear();
    m_parameters.clear();
    m_grid->setRows(1);
}

void ReportList::showReports(QVector<ReportDefRow> reports)
{
    const PaintPause pause(m_grid);
    m_reports = std::move(reports);
    m_parameters.clear();
    // Laying the columns comes first, then the rows are appended from m_reports, since the
    // argument has been moved from by now.
    reportTable().lay(*m_grid, {500, Qt::AlignCenter});
    reportTable().append(*m_grid, m_reports, false);
    m_grid->setRow(0);
}

void ReportList::setParameters(QVector<ParameterRow> rows)
{
    m_parameters = std::move(rows);
    showParameters();
}

void ReportList::addParameters(const QVector<ParameterRow>& rows)
{
    m_parameters += rows;
    // Places the whole vector again, earlier rows included, not just the new ones.
    showParameters();
}

void ReportList::showParameters()
{
    // With three reports in rows 1 to 3 the parameters begin at row 4; without reports they begin
    // at row 1.
    const int first = 1 + static_cast<int>(m_reports.size());
    parameterTable().place(*m_grid, first, m_parameters);
}

std::optional<ReportDefRow> ReportList::reportAt(int row) const
{
    // Grid row 3 is the report at index 2. With three reports, row 4 already belongs to the
    // parameters and gives nothing.
    if (row < 1 || row > m_reports.size())
        return std::nullopt;
    return m_reports.at(row - 1);
}

bool ReportList::selectReport(const QString& group, const QString& name)
{
    for (int i = 0; i < m_reports.size(); ++i) {
        if (m_reports.at(i).name != name || m_reports.at(i).group != group)
            continue;
        // Index plus one skips the heading. The current cell is set at column 0 and the selection
        // then stretched to column 3.
        m_grid->setRow(i + 1);
        m_grid->setCol(0);
        m_grid->setRowSel(i + 1);
        m_grid->setColSel(3);
        return true;
    }
    return false;
}

void ReportList::setCurrentRow(int row)
{
    // With five rows, 9 becomes 4 and -1 becomes 0. The heading keeps rows() at 1 or more, which
    // the clamp needs for its upper bound.
    m_grid->setRow(std::clamp(row, 0, m_grid->rows() - 1));
}

int ReportList::currentRow() const
{
    return m_grid->row();
}

} // namespace qm::reports
