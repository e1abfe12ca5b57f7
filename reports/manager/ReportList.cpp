#include "reports/manager/ReportList.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "reports/manager/PaintPause.h"

#include <algorithm>
#include <array>

namespace qm::reports {

namespace {

struct Column {
    const char16_t* header;
    int widthTwips;
};
constexpr std::array<Column, 4> kColumns{{{u"报表名", 1500}, {u"模板册路径", 4000}, {u"说  明", 1200}, {u"类  别", 1800}}};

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
    m_grid->clear();
    m_grid->setRows(2);
    m_grid->setCols(static_cast<int>(kColumns.size()));
    m_grid->setFixedCols(0);
    m_grid->setFixedRows(1);
    m_grid->setRowHeight(0, ui::twips(500));
    for (int c = 0; c < m_grid->cols(); ++c) {
        const Column& column = kColumns.at(static_cast<std::size_t>(c));
        m_grid->setTextMatrix(0, c, QString::fromUtf16(column.header));
        m_grid->setColWidth(c, ui::twips(column.widthTwips));
        m_grid->setFixedAlignment(c, Qt::AlignCenter);
        m_grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_grid->setRows(1 + static_cast<int>(m_reports.size()));
    for (int i = 0; i < m_reports.size(); ++i) {
        const ReportDefRow& row = m_reports.at(i);
        const QString texts[] = {row.name, row.book, row.description, row.group};
        for (int c = 0; c < 4; ++c)
            m_grid->setTextMatrix(i + 1, c, texts[c]);
    }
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
    showParameters();
}

void ReportList::showParameters()
{
    const int first = 1 + static_cast<int>(m_reports.size());
    m_grid->setRows(first + static_cast<int>(m_parameters.size()));
    for (int i = 0; i < m_parameters.size(); ++i) {
        const ParameterRow& row = m_parameters.at(i);
        const QString texts[] = {row.sheet, row.file, row.unitKey, row.extra};
        for (int c = 0; c < 4; ++c)
            m_grid->setTextMatrix(first + i, c, texts[c]);
    }
}

std::optional<ReportDefRow> ReportList::reportAt(int row) const
{
    if (row < 1 || row > m_reports.size())
        return std::nullopt;
    return m_reports.at(row - 1);
}

bool ReportList::selectReport(const QString& group, const QString& name)
{
    for (int i = 0; i < m_reports.size(); ++i) {
        if (m_reports.at(i).name != name || m_reports.at(i).group != group)
            continue;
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
    m_grid->setRow(std::clamp(row, 0, m_grid->rows() - 1));
}

int ReportList::currentRow() const
{
    return m_grid->row();
}

} // namespace qm::reports
