/*
 * Sets up grids through three record tables and checks the rows, widths, alignments, kept values
 * and looks that result. One table is built from format headings with sums, one is laid by text
 * with designed widths, and one gives cells a colour or picture and shares out a total width. The
 * tables are const and built on first use, so the tests share columns but not rows, which live in
 * a grid local to the test. A grid is first set up with reset or lay, which leaves the heading
 * row, and then filled with append, place or write, whose row numbers count from that heading.
 */
#include "common/lists/RecordTable.h"
#include "core/GridCells.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

#include <gtest/gtest.h>

namespace qm::common {
namespace {

using core::GridCell;
using core::Money;
using core::NumberForm;
using core::Quantity;

// What the asset list and the voucher windows' record lists rely on of their table.
struct Item {
    QString name;
    std::optional<Quantity> quantity;
    Money amount;
};
using Table = RecordTable<Item>;

const Table& items()
{
    // An absent quantity gives an empty cell and nonZeroCell blanks a zero amount, so record 乙
    // shows two blanks for two different reasons.
    static const Table kTable({
        {QStringLiteral("<名  称"), [](const Item& i) { return GridCell(i.name); }, Table::Sum::None, false},
        {QStringLiteral("数量"),
         [](const Item& i) { return i.quantity ? core::numberCell(*i.quantity, NumberForm::Plain) : GridCell(); },
         Table::Sum::Quantity},
        {QStringLiteral("金  额"), [](const Item& i) { return core::nonZeroCell(i.amount, NumberForm::Fixed); },
         Table::Sum::Amount},
    });
    return kTable;
}

// Reads as many cells as the grid has columns, so comparing with a fixed list also fails when the
// column count is off.
QStringList row(const ui::FlexGrid& grid, int r)
{
    QStringList out;
    for (int c = 0; c < grid.cols(); ++c)
        out << grid.textMatrix(r, c);
    return out;
}

TEST(RecordTableTest, RowsTotalsAndWidths)
{
    // 0.1 and 0.2 do not add up to exactly 0.3 in binary floating point, and the large amount
    // needs fourteen digits with its cents. The middle record has no quantity, which the sum has
    // to pass over.
    const QVector<Item> rows{
        {QStringLiteral("甲"), Quantity::fromText(QStringLiteral("0.1")), Money::fromText(QStringLiteral("0.10"))},
        {QStringLiteral("乙"), std::nullopt, Money()},
        {QStringLiteral("丙"), Quantity::fromText(QStringLiteral("0.2")), Money::fromText(QStringLiteral("123456789012.20"))},
    };
    ui::FlexGrid grid;
    items().reset(grid);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.cols(), 3);
    EXPECT_EQ(items().format(), QStringLiteral("<名  称|数量|金  额"));
    // Set after reset and far too narrow for the content, so the checks at the end tell the column
    // that append widens from the one it leaves alone.
    grid.setColWidth(0, 10);
    grid.setColWidth(2, 10);
    // Each call overwrites the count, so the last progress report is what remains: 3 of 3, the
    // totals row not being counted as a record.
    int told = 0;
    items().append(grid, rows, true, [&told](int done, int total) {
        EXPECT_EQ(total, 3);
        told = done;
    });
    EXPECT_EQ(told, 3);
    // One heading, three records and the totals make 5 rows, so the totals stand in row 4. The
    // reads below depend on that count.
    ASSERT_EQ(grid.rows(), 5);
    EXPECT_EQ(row(grid, 2), (QStringList{QStringLiteral("乙"), QString(), QString()})) << "a zero amount shows blank";
    // The sums are exact, of the kept values, not of the texts shown.
    EXPECT_EQ(row(grid, 4), (QStringList{QStringLiteral("合计"), QStringLiteral("0.3"), QStringLiteral("123456789012.30")}));
    // The cell keeps a number behind its text; read back with two decimals it equals the exact
    // sum.
    EXPECT_EQ(core::cellNumber<2>(grid.cellValue(4, 2)), Money::fromText(QStringLiteral("123456789012.30")));
    EXPECT_EQ(grid.colWidth(0), 10) << "a text column keeps its designed width";
    EXPECT_GT(grid.colWidth(2), 10) << "an amount shows whole";
}

TEST(RecordTableTest, TotalsOnlyForTwoRowsOrMoreAndWhenAsked)
{
    const Item one{QStringLiteral("甲"), std::nullopt, Money::fromText(QStringLiteral("5"))};
    const struct {
        const char* name;
        QVector<Item> rows;
        bool withTotals;
        // Counts the heading too: two records with totals give 1 + 2 + 1 = 4, a single record 1 +
        // 1 = 2.
        int gridRows;
    } cases[] = {
        {"none", {}, true, 1},
        {"one row stands alone", {one}, true, 2},
        {"two rows and their totals", {one, one}, true, 4},
        {"totals not asked for", {one, one}, false, 3},
    };
    for (const auto& c : cases) {
        // A new grid for each case, since append adds to the rows already there.
        ui::FlexGrid grid;
        items().reset(grid);
        items().append(grid, c.rows, c.withTotals);
        EXPECT_EQ(grid.rows(), c.gridRows) << c.name;
    }
}

// A list laid by text: the headings as they are, designed widths (0 hiding a column, -1 leaving
// the grid's) and alignments, the heading row's height.
struct Coded {
    int id = 0;
    QString name;
};
using CodedTable = RecordTable<Coded>;

const CodedTable& coded()
{
    // The id column gives its cell both the text and the number itself; the number is what
    // cellAs<int> reads back, even though the width 0 hides the column.
    static const CodedTable kTable({
        CodedTable::laid(QStringLiteral(" 编号"), 0, [](const Coded& c) { return GridCell(QString::number(c.id), c.id); }),
        CodedTable::laid(
            QStringLiteral("<名  称"), 1500, [](const Coded& c) { return GridCell(c.name); }, Qt::AlignRight | Qt::AlignVCenter),
        CodedTable::laid(QStringLiteral("备注"), -1, [](const Coded&) { return GridCell(); }),
    });
    return kTable;
}

TEST(RecordTableTest, LaidByTextWithDesignedWidths)
{
    ui::FlexGrid grid;
    // Starts from a larger grid with old text, which lay has to cut from 4 by 5 down to 1 by 3.
    // The width 77 goes on the column laid with -1.
    grid.setRows(4);
    grid.setCols(5);
    grid.setTextMatrix(2, 1, QStringLiteral("旧"));
    grid.setColWidth(2, 77);
    coded().lay(grid, {500, Qt::AlignCenter});
    ASSERT_EQ(grid.rows(), 1);
    ASSERT_EQ(grid.cols(), 3);
    EXPECT_EQ(row(grid, 0), (QStringList{QStringLiteral(" 编号"), QStringLiteral("<名  称"), QStringLiteral("备注")}))
        << "no format marks are read from a laid heading";
    EXPECT_EQ(grid.colWidth(0), 0);
    EXPECT_EQ(grid.colWidth(1), ui::twips(1500));
    EXPECT_EQ(grid.colWidth(2), 77) << "-1 leaves the window's width";
    EXPECT_EQ(grid.rowHeight(0), ui::twips(500));
    // The heading row takes its alignment from the options given to lay, the cells below from
    // their own column.
    EXPECT_EQ(grid.fixedAlignment(1), Qt::Alignment(Qt::AlignCenter));
    EXPECT_EQ(grid.colAlignment(1), Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));

    coded().append(grid, {{7, QStringLiteral("甲")}, {8, QStringLiteral("乙")}}, false);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.cellAs<int>(2, 0), 8);
    EXPECT_EQ(grid.colWidth(1), ui::twips(1500)) << "a laid column keeps its width";
}

TEST(RecordTableTest, PlaceAndWriteKeepTheRestOfTheGrid)
{
    ui::FlexGrid grid;
    coded().lay(grid);
    coded().append(grid, {{1, QStringLiteral("甲")}, {2, QStringLiteral("乙")}, {3, QStringLiteral("丙")}}, false);
    // The last row is made current, so replacing rows 2 and 3 tests that the position survives.
    grid.setRow(3);

    // The rows from 2 on are replaced; the current row, still in the grid, stays.
    coded().place(grid, 2, {{5, QStringLiteral("戊")}, {6, QStringLiteral("己")}});
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(row(grid, 1).at(1), QStringLiteral("甲"));
    EXPECT_EQ(row(grid, 3).at(1), QStringLiteral("己"));
    EXPECT_EQ(grid.cellAs<int>(3, 0), 6);

    // An empty list still cuts the grid at the given row, leaving the heading and row 1.
    coded().place(grid, 2, {});
    EXPECT_EQ(grid.rows(), 2) << "the grid ends with the rows placed";

    coded().write(grid, 1, {9, QStringLiteral("庚")});
    EXPECT_EQ(row(grid, 1), (QStringList{QStringLiteral("9"), QStringLiteral("庚"), QString()}));
    EXPECT_EQ(grid.cellAs<int>(1, 0), 9) << "the kept id follows the row written";
}

// A list whose cells take a colour and a picture from their row, whose columns share the list's
// width and whose first column is held.
struct Flagged {
    QString name;
    bool on = false;
    QColor colour;
};
using FlaggedTable = RecordTable<Flagged>;

const FlaggedTable& flagged()
{
    // Built inside a lambda because the looks and the whole-heading flag are set on the columns
    // before the table takes them.
    static const FlaggedTable kTable = [] {
        FlaggedTable::Column name = FlaggedTable::laid(
            QStringLiteral("一个很长很长的名称"), 300, [](const Flagged& f) { return GridCell(f.name); }, Qt::AlignLeft);
        name.wholeHeading = true;
        name.look = [](const Flagged& f) { return FlaggedTable::Look{f.colour, {}}; };
        FlaggedTable::Column flag = FlaggedTable::shared(
            QStringLiteral("标志"), 0.25, [](const Flagged&) { return GridCell(); }, Qt::AlignCenter);
        flag.look = [](const Flagged& f) {
            // A new QPixmap holds undefined pixels, hence the fill.
            QPixmap tick(8, 8);
            tick.fill(Qt::black);
            return FlaggedTable::Look{{}, f.on ? tick : QPixmap()};
        };
        return FlaggedTable(
            {name, flag, FlaggedTable::shared(QStringLiteral("备注"), 0.75, [](const Flagged&) { return GridCell(); })});
    }();
    return kTable;
}

TEST(RecordTableTest, LooksSharesAndHeldColumns)
{
    ui::FlexGrid grid;
    // The shares are of 4000 with a least width of 1200: 0.25 gives 1000 and is raised to 1200,
    // 0.75 gives 3000 and is not reduced to make up for it.
    flagged().lay(grid, {0, Qt::AlignCenter, 1, 4000, 1200});
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_GT(grid.colWidth(0), ui::twips(300)) << "the heading shows whole";
    EXPECT_EQ(grid.colWidth(1), ui::twips(1200)) << "a share never narrower than the least";
    EXPECT_EQ(grid.colWidth(2), ui::twips(3000));

    flagged().append(grid, {{QStringLiteral("甲"), true, QColor(Qt::yellow)}, {QStringLiteral("乙"), false, QColor()}}, false);
    EXPECT_EQ(grid.effectiveAlignment(0, 0), Qt::Alignment(Qt::AlignCenter)) << "a held heading as the heading row";
    EXPECT_EQ(grid.effectiveAlignment(1, 0), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)) << "a held cell as its column";
    EXPECT_EQ(grid.effectiveAlignment(0, 2), Qt::Alignment(Qt::AlignCenter));
    EXPECT_EQ(grid.cellBackColor(1, 0), QColor(Qt::yellow));
    EXPECT_FALSE(grid.cellPicture(1, 1).isNull());
    EXPECT_TRUE(grid.cellPicture(2, 1).isNull());
    EXPECT_FALSE(grid.cellBackColor(1, 2).isValid()) << "a column with no look leaves the grid's";

    // A row written anew loses the looks its old row gave.
    flagged().write(grid, 1, {QStringLiteral("丙"), false, QColor()});
    EXPECT_FALSE(grid.cellBackColor(1, 0).isValid());
    EXPECT_TRUE(grid.cellPicture(1, 1).isNull());
}

} // namespace
} // namespace qm::common
