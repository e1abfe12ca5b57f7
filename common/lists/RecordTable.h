#pragma once

// A list of records shown in a grid, described once: each column's heading, the cell a row gives
// it, whether the totals row sums it and its width (widened to show its values whole, or a
// designed one). The heading row is laid either as the grid's format string (`reset`: alignment
// marks and blanks in the headings) or by text (`lay`: the headings as they are, each column's
// designed width and alignment). The rows come from a store; the table turns them into typed
// cells and, for two rows or more, the totals row of exact sums, and writes both into the grid,
// which only shows them. A column may also give each cell a background colour or a picture from
// its row, and take its width as a share of the width the list divides.

#include "core/GridCells.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <functional>
#include <utility>

namespace qm::common {

// How a cell of a record list looks beside its text; an invalid colour or a null picture leaves
// the grid's.
struct CellLook {
    QColor background;
    QPixmap picture;
};

template <class Row>
class RecordTable {
public:
    enum class Sum { None, Amount, Quantity };
    using Look = CellLook;
    struct Column {
        QString heading;
        std::function<core::GridCell(const Row&)> cell;
        Sum sum = Sum::None;
        bool fitted = true;                     // widened to its values; a text column keeps its designed width
        int widthTwips = -1;                    // the designed width `lay` gives it, 0 hiding it; -1 leaves the grid's
        Qt::Alignment alignment = {};           // how `lay` aligns its cells; none keeps the general rule
        double share = 0;                       // above 0: `lay` gives it this share of the heading's shared width
        bool wholeHeading = false;              // `lay` widens it to show its heading whole
        std::function<Look(const Row&)> look{}; // the cell's colour and picture; none leaves the grid's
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
    // A column that `lay` gives `share` of the heading's shared width, never less than its least.
    static Column shared(QString heading, double share, std::function<core::GridCell(const Row&)> cell,
                         Qt::Alignment alignment = {})
    {
        Column column = laid(std::move(heading), -1, std::move(cell), alignment);
        column.share = share;
        return column;
    }
    // The heading row as `lay` draws it: its height (0 keeps the grid's) and its texts' alignment
    // (none keeps the grid's). The first `heldCols` columns stay in place while the rest scroll
    // sideways; their cells keep their column's alignment under the heading's. The shared columns
    // divide `sharedTwips`, none narrower than `leastSharedTwips`.
    struct Heading {
        int heightTwips = 0;
        Qt::Alignment alignment = {};
        int heldCols = 0;
        int sharedTwips = 0;
        int leastSharedTwips = 0;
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
        grid.setFixedCols(heading.heldCols);
        if (heading.heightTwips > 0)
            grid.setRowHeight(0, ui::twips(heading.heightTwips));
        for (int c = 0; c < columnCount(); ++c) {
            const Column& column = m_columns.at(c);
            grid.setTextMatrix(0, c, column.heading);
            if (column.share > 0)
                grid.setColWidth(c, ui::twips(std::max<double>(heading.leastSharedTwips, heading.sharedTwips * column.share)));
            else if (column.widthTwips >= 0)
                grid.setColWidth(c, ui::twips(column.widthTwips));
            if (column.wholeHeading)
                ui::widenToFit(grid, c, column.heading);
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
            show(grid, grid.rows() - 1, row, shown.last());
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
            show(grid, first + i, rows.at(i), cells(rows.at(i)));
        fit(grid);
        grid.setRedraw(true);
    }

    // One row of the grid shown anew as `row`.
    void write(ui::FlexGrid& grid, int at, const Row& row) const
    {
        show(grid, at, row, cells(row));
        fit(grid);
    }

private:
    void show(ui::FlexGrid& grid, int at, const Row& row, const core::GridCells& shown) const
    {
        core::setRowCells(grid, at, shown);
        for (int c = 0; c < columnCount() && c < grid.cols(); ++c) {
            if (!m_columns.at(c).look)
                continue;
            const Look look = m_columns.at(c).look(row);
            grid.setCellBackColor(at, c, look.background);
            grid.setCellPicture(at, c, look.picture);
        }
    }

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
