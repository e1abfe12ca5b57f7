#pragma once

// The report list of the report window (CashrunGrid): the reports of the node selected in the
// tree, one row each, and on the consolidation page, below them, the parameter rows of the unit
// books picked or stored. The rows are kept here and the grid only shows them: whoever needs a
// report or a parameter row reads it from here, never from the grid's text.

#include "reports/common/ReportDefStore.h"

#include <QVector>

#include <optional>

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::reports {

class ReportList {
public:
    explicit ReportList(ui::FlexGrid* grid);

    // Shows the reports with the grid's heading, no parameter row and the heading row current.
    void showReports(QVector<ReportDefRow> reports);
    // The heading row alone.
    void clear();
    const QVector<ReportDefRow>& reports() const { return m_reports; }

    // The parameter rows below the reports; the current row stays.
    void setParameters(QVector<ParameterRow> rows);
    void addParameters(const QVector<ParameterRow>& rows);
    const QVector<ParameterRow>& parameters() const { return m_parameters; }

    // The report the grid's row shows; nothing on the heading and on a parameter row.
    std::optional<ReportDefRow> reportAt(int row) const;
    // Makes the report's row current and selects it whole; false when it is not listed.
    bool selectReport(const QString& group, const QString& name);
    // The current row within the rows shown, the heading row when there are none.
    void setCurrentRow(int row);
    int currentRow() const;

private:
    void showParameters();

    ui::FlexGrid* m_grid;
    QVector<ReportDefRow> m_reports;
    QVector<ParameterRow> m_parameters;
};

} // namespace qm::reports
