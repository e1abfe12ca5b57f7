#pragma once

// A list of records shown in a grid, described once: each column's heading, the cell a row gives
// it, whether the totals row sums it and its width (widened to show its values whole, or a
// designed one). The heading row is laid either as the grid's format string (`reset`: alignment
// marks and blanks in the headings) or by text (`lay`: the headings as they are, each column's
// designed width and alignment). The rows come from a store; the table turns them into typed
// cells and, for two rows or more, the totals row of exact sums, and writes both into the grid,
// which only shows them.

#include "core/GridCells.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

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
        bool fitted = true;           // widened to its values; a text column keeps its designed width
        int widthTwips = -1;          // the designed width `lay` gives it, 0 hiding it; -1 leaves the grid's
        Qt::Alignment alignment = {}; // how `lay` aligns its cells; none keeps the general rule
    };
    // A column that `lay` gives a designed width (-1: the window's own) it keeps, its cells
    // aligned across as `alignment` says (and centred down) or by the general rule.
    static Column laid(QString heading, int widthTwips, std::function<core::GridCell(const Row&)> cell,
                       Qt::Alignment alignment = {})
    {
        if (alignment.toInt() != 0)
            alignment |= Qt::AlignVCenter;
        return {std::move(heading), std::move(cell), Sum::None, false, widthTwips, alignment};
    }
    // The heading row as `lay` draws it: its height (0 keeps the grid's) and its texts' alignment
    // (none keeps the grid's).
    struct Heading {
        int heightTwips = 0;
        Qt::Alignment alignment = {};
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

    // The grid emptied and cut back to its heading row, laid by text: this table's columns and
    // headings, each column's designed width and alignment, and the heading's height and
    // alignment.
    void lay(ui::FlexGrid& grid, const Heading& heading = {}) const
    {
        grid.clear();
        grid.setRows(1);
        grid.setCols(columnCount());
        grid.setFixedRows(1);
        grid.setFixedCols(0);
        if (heading.heightTwips > 0)
            grid.setRowHeight(0, ui::twips(heading.heightTwips));
        for (int c = 0; c < columnCount(); ++c) {
            const Column& column = m_columns.at(c);
            grid.setTextMatrix(0, c, column.heading);
            if (column.widthTwips >= 0)
                grid.setColWidth(c, ui::twips(column.widthTwips));
            if (heading.alignment.toInt() != 0)
                grid.setFixedAlignment(c, heading.alignment);
            if (column.alignment.toInt() != 0)
                grid.setColAlignment(c, column.alignment);
        }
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
        fit(grid);
        grid.setRedraw(true);
    }

    // The grid's rows from `first` on replaced by the rows, those above kept as they are; the
    // grid ends with them, and its current row stays where it still lies within it.
    void place(ui::FlexGrid& grid, int first, const QVector<Row>& rows) const
    {
        grid.setRedraw(false);
        grid.setRows(first + static_cast<int>(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            core::setRowCells(grid, first + i, cells(rows.at(i)));
        fit(grid);
        grid.setRedraw(true);
    }

    // One row of the grid shown anew as `row`.
    void write(ui::FlexGrid& grid, int at, const Row& row) const
    {
        core::setRowCells(grid, at, cells(row));
        fit(grid);
    }

private:
    void fit(ui::FlexGrid& grid) const
    {
        for (int c = 0; c < columnCount() && c < grid.cols(); ++c) {
            if (m_columns.at(c).fitted)
                ui::widenToFit(grid, {c});
        }
    }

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
