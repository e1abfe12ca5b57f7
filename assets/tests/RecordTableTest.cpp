#include "common/lists/RecordTable.h"
#include "core/GridCells.h"
#include "platform/ui/FlexGrid.h"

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

QStringList row(const ui::FlexGrid& grid, int r)
{
    QStringList out;
    for (int c = 0; c < grid.cols(); ++c)
        out << grid.textMatrix(r, c);
    return out;
}

TEST(RecordTableTest, RowsTotalsAndWidths)
{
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
    grid.setColWidth(0, 10);
    grid.setColWidth(2, 10);
    int told = 0;
    items().append(grid, rows, true, [&told](int done, int total) {
        EXPECT_EQ(total, 3);
        told = done;
    });
    EXPECT_EQ(told, 3);
    ASSERT_EQ(grid.rows(), 5);
    EXPECT_EQ(row(grid, 2), (QStringList{QStringLiteral("乙"), QString(), QString()})) << "a zero amount shows blank";
    // The sums are exact, of the kept values, not of the texts shown.
    EXPECT_EQ(row(grid, 4), (QStringList{QStringLiteral("合计"), QStringLiteral("0.3"), QStringLiteral("123456789012.30")}));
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
        int gridRows;
    } cases[] = {
        {"none", {}, true, 1},
        {"one row stands alone", {one}, true, 2},
        {"two rows and their totals", {one, one}, true, 4},
        {"totals not asked for", {one, one}, false, 3},
    };
    for (const auto& c : cases) {
        ui::FlexGrid grid;
        items().reset(grid);
        items().append(grid, c.rows, c.withTotals);
        EXPECT_EQ(grid.rows(), c.gridRows) << c.name;
    }
}

} // namespace
} // namespace qm::common
