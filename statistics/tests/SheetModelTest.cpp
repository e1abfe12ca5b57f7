/*
 * Checks the in-memory sheet from the inside out: a row's value columns, a part's rows and
 * prototype, the model's totals, and the layout that decides which parts exist. A row opens
 * columns through its value set-up, a part fits appended rows to its prototype, and the model sums
 * the rows of the part its layout picks. No database is touched, so a failure here lies in the
 * sheet classes and not in storing. Bad indexes are expected to throw rather than be clamped.
 */
#include "statistics/sheet/SheetModel.h"
#include "statistics/types/TableTypeRecord.h"

#include "platform/testing/QStringPrint.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qm::statistics {
namespace {

using core::Decimal;
using Part = SheetPart::Kind;

// Takes the places explicitly because they are part of what is tested: a closed column must hand
// back the three places it was given.
Decimal dec(const char* text, int places)
{
    return Decimal::fromText(QString::fromLatin1(text), places);
}

// The value type is read as four bits, the highest for column 0: 9 is 1001 and opens columns 0 and
// 3. A negative type opens nothing, although the low bits of -3 are 1101. An open bit still yields
// a closed column when its decimals are -1. The flag length survives only on an active row that is
// no indicator.
TEST(SheetRowTest, ValueSetupKeepsTheRowWhole)
{
    struct Case {
        bool active, indicator;
        int valuType;
        int flagLength;
        std::array<int, 4> decimals;
        int expectedFlagLength;
    };
    const Case cases[] = {
        {true, true, 8 + 1, 6, {2, -1, -1, 3}, 0},
        {true, true, 21, 0, {1, 1, 1, 1}, 0}, // 10101: the four lowest bits, 0101
        {true, true, 0, 0, {2, 2, 2, 2}, 0},
        {true, true, 15, 0, {-1, -1, 0, -1}, 0}, // closed decimals keep a column
                                                 // closed
        {true, true, -3, 0, {2, 2, 2, 2}, 0},
        {true, false, 15, 6, {2, 2, 2, 2}, 6},
        {false, true, 15, 6, {2, 2, 2, 2}, 0},
        {false, false, 15, 6, {2, 2, 2, 2}, 0},
    };
    const std::array<std::array<int, 4>, 8> open = {{
        {2, -1, -1, 3},
        {-1, 1, -1, 1},
        {-1, -1, -1, -1},
        {-1, -1, 0, -1},
        {-1, -1, -1, -1},
        {-1, -1, -1, -1},
        {-1, -1, -1, -1},
        {-1, -1, -1, -1},
    }};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SheetRow row;
        // Sets the row up as a flag row of length 9 first, so a length or closed column left over
        // from it would show in the comparison.
        row.setValueSetup(true, false, 0, {}, 9); // a set-up before must leave no trace
        row.setValueSetup(c.active, c.indicator, c.valuType, c.decimals, c.flagLength);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(row.decimals(k), open[i][k]) << "case " << i << " column " << k;
            EXPECT_EQ(row.isOpen(k), open[i][k] != -1);
        }
        EXPECT_EQ(row.flagLength(), c.expectedFlagLength) << "case " << i;
    }
}

TEST(SheetRowTest, OpenColumnsHoldTheirPlacesAndBadIndexesThrow)
{
    SheetRow row;
    // 12 is 1100, so columns 0 and 1 are open and 2 and 3 closed.
    row.setValueSetup(true, true, 12, {2, 12, 0, 0}, 0); // decimals beyond 9 are held at 9
    EXPECT_EQ(row.decimals(1), 9);
    // An open column rounds what it is given to its own places: 1.005 at two places becomes 1.01.
    row.setValue(0, dec("1.005", 3));
    EXPECT_EQ(row.value(0).plainText(), QStringLiteral("1.01"));
    row.setValue(3, dec("1.005", 3)); // closed: kept as given
    EXPECT_EQ(row.value(3).places(), 3);
    // A new set-up reaches the value already held: the 1.01 from before reads 1 at no places.
    row.setValueSetup(true, true, 8, {0, 0, 0, 0}, 0);
    EXPECT_EQ(row.value(0).plainText(), QStringLiteral("1"));

    // Value columns run from 0 to 3, and a row without grouping set-up has not even a slot 0.
    EXPECT_THROW(row.value(4), std::out_of_range);
    EXPECT_THROW(row.setValue(-1, Decimal()), std::out_of_range);
    EXPECT_THROW(row.decimals(4), std::out_of_range);
    EXPECT_THROW(row.grouping(0), std::out_of_range);
}

TEST(SheetPartTest, RowsTakeThePrototypesGroupingSetup)
{
    // Rows are numbered from 1, so 0 means an empty part for lastRow and is an invalid row for
    // row(). The prototype has its own accessor.
    SheetPart part(Part::Free);
    EXPECT_EQ(part.lastRow(), 0);
    EXPECT_THROW(part.row(0), std::out_of_range);
    EXPECT_THROW(part.row(1), std::out_of_range);

    part.prototype().carriesFlag = true;
    part.prototype().setGroupings(
        {{QStringLiteral("BM_FZ"), QStringLiteral("部门"), 0, {}}, {QStringLiteral("XM_FZ"), QStringLiteral("项目"), 0, {}}});
    // The loaded row knows one slot, without its caption. Appending gives it the prototype's two
    // slots and captions, and keeps item 7 where the field matches.
    SheetRow loaded;
    loaded.setGroupings({{QStringLiteral("BM_FZ"), QString(), 7, QStringLiteral("财务部")}});
    EXPECT_EQ(part.appendRow(loaded), 1);
    EXPECT_EQ(part.appendRow(), 2);

    const SheetRow& first = part.row(1);
    EXPECT_TRUE(first.carriesFlag);
    ASSERT_EQ(first.groupingCount(), 2);
    EXPECT_EQ(first.grouping(0), (GroupingSlot{QStringLiteral("BM_FZ"), QStringLiteral("部门"), 7, QStringLiteral("财务部")}));
    EXPECT_EQ(first.grouping(1).itemId, 0);
    EXPECT_EQ(part.row(2).grouping(0).itemId, 0);
    EXPECT_THROW(first.grouping(2), std::out_of_range);

    part.row(2).name = QStringLiteral("second");
    part.swapRows(1, 2);
    EXPECT_EQ(part.row(1).name, QStringLiteral("second"));
    part.removeRow(1);
    EXPECT_EQ(part.lastRow(), 1);
    EXPECT_THROW(part.removeRow(2), std::out_of_range);
}

SheetRow valued(const char* q, const char* a, const char* tq, const char* ta)
{
    // 15 opens the four columns; only the prior quantity has three places, which the totals test
    // needs for its 0.001.
    SheetRow row;
    row.setValueSetup(true, true, 15, {2, 2, 3, 2}, 0);
    row.setValue(0, dec(q, 2));
    row.setValue(1, dec(a, 2));
    row.setValue(2, dec(tq, 3));
    row.setValue(3, dec(ta, 2));
    return row;
}

TEST(SheetPartTest, TotalsSumExactlyAndCountAmountsOfQuantityRowsOnly)
{
    // Ten times 0.1 must give exactly 1, which binary floating point would miss. The last row
    // shows that current and prior are judged apart: its 1000 is dropped for the zero quantity,
    // while its prior 5 counts beside quantity 1, giving 1 + 5 = 6.
    SheetPart part(Part::Fixed);
    EXPECT_EQ(part.totals(), SheetTotals{});
    for (int i = 0; i < 10; ++i)
        part.appendRow(valued("0.1", "0.1", "0.001", "0.1"));
    part.appendRow(valued("0", "1000", "1", "5")); // its amount has no quantity: left out
    const SheetTotals t = part.totals();
    EXPECT_EQ(t.currentQuantity.plainText(), QStringLiteral("1"));
    EXPECT_EQ(t.currentAmount.plainText(), QStringLiteral("1"));
    EXPECT_EQ(t.priorQuantity.fixedText(), QStringLiteral("1.010"));
    EXPECT_EQ(t.priorAmount.plainText(), QStringLiteral("6"));
}

TEST(SheetModelTest, TotalsAreStoredWhileBrowsingAndFromTheRowsWhileEditing)
{
    SheetModel model(SheetLayout::fromJichuBS(3));
    model.part(Part::Fixed).appendRow(valued("2", "20", "0", "0"));
    // Deliberately different from the row's 2 and 20, so the result tells which source was used.
    const SheetTotals stored{dec("9", 0), dec("90", 0), dec("0", 0), dec("0", 0)};
    model.setStoredTotals(stored);
    EXPECT_EQ(model.totals(), stored);

    model.setEditing(true);
    EXPECT_EQ(model.totals().currentQuantity.plainText(), QStringLiteral("2")); // no free row yet
    model.part(Part::Free).appendRow();
    EXPECT_EQ(model.totals().currentQuantity.plainText(), QStringLiteral("2")); // an untouched one
    model.part(Part::Free).removeRow(1);
    // The free rows replace the fixed ones in the totals instead of adding to them: 3, not 2 + 3.
    model.part(Part::Free).appendRow(valued("3", "30", "0", "0"));
    EXPECT_EQ(model.totals().currentQuantity.plainText(), QStringLiteral("3")); // the free rows win
    EXPECT_EQ(model.totals().currentAmount.plainText(), QStringLiteral("30"));
}

TEST(SheetLayoutTest, TheLayoutKindGivesPartsGroupingsAndTotals)
{
    struct Case {
        int jichuBS;
        SheetLayout::Kind kind;
        QVector<Part> parts;
        Part grouped;
    };
    // Only 1 and 2 name a single part; 0 and 4 fall back to the mixed layout like 3.
    const Case cases[] = {
        {1, SheetLayout::Kind::Fixed, {Part::Fixed}, Part::Fixed},
        {2, SheetLayout::Kind::Free, {Part::Free}, Part::Free},
        {3, SheetLayout::Kind::Mixed, {Part::Fixed, Part::Free}, Part::Free},
        {0, SheetLayout::Kind::Mixed, {Part::Fixed, Part::Free}, Part::Free},
        {4, SheetLayout::Kind::Mixed, {Part::Fixed, Part::Free}, Part::Free},
    };
    for (const Case& c : cases) {
        const SheetLayout layout = SheetLayout::fromJichuBS(c.jichuBS);
        EXPECT_EQ(layout.kind(), c.kind) << c.jichuBS;
        EXPECT_EQ(layout.parts(), c.parts) << c.jichuBS;
        EXPECT_EQ(layout.groupedPart(), c.grouped) << c.jichuBS;
        EXPECT_EQ(layout.fromTemplate(Part::Fixed), c.parts.contains(Part::Fixed));
        EXPECT_FALSE(layout.fromTemplate(Part::Free));

        SheetModel model(layout);
        for (Part p : {Part::Fixed, Part::Free}) {
            if (c.parts.contains(p))
                EXPECT_EQ(model.part(p).kind(), p);
            else
                EXPECT_THROW(model.part(p), std::out_of_range);
        }
        // The model has no rows yet, so a mixed sheet takes its totals from the fixed part.
        EXPECT_EQ(layout.totalsPart(model),
                  c.parts.contains(Part::Free) && c.kind != SheetLayout::Kind::Mixed ? Part::Free : Part::Fixed)
            << c.jichuBS;
    }
}

TEST(SheetLayoutTest, PartsTakeTheirOwnCaptions)
{
    TableTypeRecord type;
    // Each caption is set to its own column name, so the result shows which column it was taken
    // from.
    for (int i = 0; i < TableTypeRecord::kCaptions; ++i)
        type.captions[i] = TableTypeRecord::captionColumns()[i];
    const auto fixed = SheetLayout::captions(type, Part::Fixed);
    const auto free = SheetLayout::captions(type, Part::Free);
    EXPECT_EQ(fixed.front(), QStringLiteral("BT1"));
    EXPECT_EQ(free.front(), QStringLiteral("BT3"));
    EXPECT_EQ(free.back(), TableTypeRecord::captionColumns()[11]);
}

} // namespace
} // namespace qm::statistics
