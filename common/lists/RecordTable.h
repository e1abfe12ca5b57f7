#pragma once

// A list of records shown in a grid, described once: each column's heading (an item of the
// grid's format string), the cell a row gives it, whether the totals row sums it and whether it
// is widened to show its values whole. The rows come from a store; the table turns them into
// typed cells and, for two rows or more, the totals row of exact sums, and writes both into the
// grid, which only shows them.

#include "core/GridCells.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/FlexGrid.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <utility>

namespace qm::common {

template <class Row>
class RecordTable {
public:
    enum class Sum { None, Amount, Quantity };
    struct Column {
        QString heading;
        std::function<core::GridCell(const Row&)> cell;
        Sum sum = Sum::None;
        bool fitted = true;   // widened to its values; a text column keeps its designed width
    };

    explicit RecordTable(QVector<Column> columns, QString totalCaption = QStringLiteral("合计"))
        : m_columns(std::move(columns)), m_totalCaption(std::move(totalCaption))
    {
    }

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const QString& totalCaption() const { return m_totalCaption; }

    QString format() const
    {
        QStringList headings;
        for (const Column& column : m_columns)
            headings << column.heading;
        return headings.join(u'|');
    }

    core::GridCells cells(const Row& row) const
    {
        core::GridCells out;
        out.reserve(columnCount());
        for (const Column& column : m_columns)
            out << column.cell(row);
        return out;
    }

    // The caption in the first column and each summed column's sum of the rows' kept values:
    // amounts with two decimals, quantities in their shortest form.
    core::GridCells totals(const QVector<core::GridCells>& rows) const
    {
        core::GridCells out(columnCount());
        out[0] = m_totalCaption;
        for (int c = 1; c < columnCount(); ++c) {
            if (m_columns.at(c).sum == Sum::Amount)
                out[c] = core::numberCell(sumOf<2>(rows, c), core::NumberForm::Fixed);
            else if (m_columns.at(c).sum == Sum::Quantity)
                out[c] = core::numberCell(sumOf<3>(rows, c), core::NumberForm::Plain);
        }
        return out;
    }

    // The grid cut back to its heading row, with this table's columns and headings.
    void reset(ui::FlexGrid& grid) const
    {
        grid.setRows(1);
        grid.setFixedRows(1);
        grid.setCols(columnCount());
        grid.setFormatString(format());
    }

    // Appends the rows and, with `withTotals` and two rows or more, the totals; `progress` hears
    // of each row appended. The fitted columns then show their values whole.
    void append(ui::FlexGrid& grid, const QVector<Row>& rows, bool withTotals = true,
                const std::function<void(int done, int total)>& progress = {}) const
    {
        grid.setRedraw(false);
        QVector<core::GridCells> shown;
        shown.reserve(rows.size());
        for (const Row& row : rows) {
            shown << cells(row);
            grid.setRows(grid.rows() + 1);
            core::setRowCells(grid, grid.rows() - 1, shown.last());
            if (progress)
                progress(static_cast<int>(shown.size()), static_cast<int>(rows.size()));
        }
        if (withTotals && shown.size() >= 2) {
            grid.setRows(grid.rows() + 1);
            core::setRowCells(grid, grid.rows() - 1, totals(shown));
        }
        for (int c = 0; c < columnCount() && c < grid.cols(); ++c) {
            if (m_columns.at(c).fitted)
                ui::widenToFit(grid, {c});
        }
        grid.setRedraw(true);
    }

private:
    template <int P>
    static core::Fixed<P> sumOf(const QVector<core::GridCells>& rows, int column)
    {
        core::Fixed<P> sum;
        for (const core::GridCells& row : rows)
            sum += core::cellNumber<P>(row.at(column).value).value_or(core::Fixed<P>());
        return sum;
    }

    QVector<Column> m_columns;
    QString m_totalCaption;
};

} // namespace qm::common
