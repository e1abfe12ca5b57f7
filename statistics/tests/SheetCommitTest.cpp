/*
 * Drives SheetModel::commit and SheetModel::pick on a sheet with one fixed row and one untouched
 * free row, then reads back the row's setup, values and totals. A typed name goes to the lookup,
 * whose matches decide whether the row becomes an entry, a typed row or plain text, or whether the
 * picker is asked; pick applies an entry directly. The lookup logs its calls, so a test can also
 * check that nothing was asked. Steps within a test start from the row the previous step left, so
 * their order matters.
 */
#include "statistics/sheet/IndicatorLookup.h"
#include "statistics/sheet/SheetModel.h"

#include "platform/testing/QStringPrint.h"

#include <gtest/gtest.h>

#include <deque>

namespace qm::statistics {
namespace {

using Part = SheetPart::Kind;
using Entry = SheetModel::Entry;

IndicatorRow indicator(int id, const QString& name, const QString& zjm, int valuType, bool tjzb = true, bool active = true,
                       int flagLength = 0)
{
    IndicatorRow r;
    r.id = id;
    r.name = name;
    r.zjm = zjm;
    r.tjbm = QStringLiteral("TJ%1").arg(id);
    r.unit = QStringLiteral("吨");
    r.beiZhu = QStringLiteral("备%1").arg(id);
    r.detail = true;
    r.activeLines = active;
    r.values.tjzb = tjzb;
    r.values.valuType = valuType;
    // Four different place counts, so that a value column given another column's setup shows up in
    // setup().
    r.values.decimals = {2, 3, 1, 4};
    r.values.flagLength = flagLength;
    return r;
}

// Answers the lookup from a list of entries by name or mnemonic as the store does, and the picker
// from a script.
class ListLookup final : public IndicatorLookup {
public:
    QVector<IndicatorRow> matches(const QString& typed) override
    {
        asked << QStringLiteral("match|") + typed;
        QVector<IndicatorRow> out;
        for (const IndicatorRow& r : entries)
            if (r.name.contains(typed, Qt::CaseInsensitive) || r.zjm.contains(typed, Qt::CaseInsensitive))
                out << r;
        return out;
    }
    std::optional<IndicatorRow> choose(const QString& typed) override
    {
        asked << QStringLiteral("choose|") + typed;
        return choice;
    }

    QVector<IndicatorRow> entries;
    // Empty plays a picker closed without a choice; a set entry is returned by each call until a
    // test resets it.
    std::optional<IndicatorRow> choice;
    QStringList asked;
};

class SheetCommitTest : public ::testing::Test {
protected:
    SheetCommitTest()
    {
        sheet.part(Part::Fixed).appendRow(fixedRow());
        sheet.part(Part::Free).appendRow(SheetRow::untouched());
        sheet.setEditing(true);
        // 原煤 occurs in two names and so leads to the picker; 电力 is inactive; 企业代码 makes a flag row
        // of length 6.
        lookup.entries = {indicator(1, QStringLiteral("原煤产量"), QStringLiteral("YMCL"), 15),
                          indicator(2, QStringLiteral("原煤销量"), QStringLiteral("YMXL"), 10),
                          indicator(3, QStringLiteral("电力"), QStringLiteral("DL"), 12, true, false),
                          indicator(4, QStringLiteral("企业代码"), QStringLiteral("QYDM"), 0, false, true, 6)};
    }
    static SheetRow fixedRow()
    {
        SheetRow r;
        r.name = QStringLiteral("模板行");
        r.setValueSetup(true, true, 15, {2, 2, 0, 2}, 0);
        return r;
    }
    SheetRow& free(int n = 1) { return sheet.part(Part::Free).row(n); }
    void typeName(const QString& text, int n = 1) { sheet.commit(Part::Free, n, 0, text, &lookup); }
    // Packs a row into name|id|active|indicator|valuType|places|flag length. The bits 8, 4, 2 and
    // 1 of valuType open value columns 0 to 3, and -1 marks a closed one: 10 is 8 + 2, so places
    // 2,3,1,4 become 2,-1,1,-1. An inactive or non-indicator row has all four closed.
    static QString setup(const SheetRow& r)
    {
        QStringList d;
        for (int k = 0; k < 4; ++k)
            d << QString::number(r.decimals(k));
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
            .arg(r.name, QString::number(r.zhibiaoId), QString::number(r.active()), QString::number(r.indicator()),
                 QString::number(r.valuType()), d.join(u','), QString::number(r.flagLength()));
    }

    SheetModel sheet{SheetLayout::fromJichuBS(3)};
    ListLookup lookup;
};

TEST_F(SheetCommitTest, ANameIsLookedUpByItsRoute)
{
    // Route B, one match by mnemonic (typed in lower case): the entry with its own activity.
    typeName(QStringLiteral("dl"));
    EXPECT_EQ(setup(free()), QStringLiteral("电力|3|0|1|12|-1,-1,-1,-1|0"));
    EXPECT_EQ(free().code, QStringLiteral("TJ3"));
    EXPECT_EQ(free().remark, QStringLiteral("备3"));

    // Route B, one exact match: the entry, active.
    typeName(QStringLiteral("原煤产量"));
    EXPECT_EQ(setup(free()), QStringLiteral("原煤产量|1|1|1|15|2,3,1,4|0"));
    free().setValue(0, core::Decimal::fromText(QStringLiteral("5"), 2));

    // Route A (within the row's own name), one match of another name: a typed row, its values kept.
    typeName(QStringLiteral("产量"));
    // A typed row has no id or code, and opens all four columns at two places instead of the
    // entry's 2,3,1,4.
    EXPECT_EQ(setup(free()), QStringLiteral("产量|0|1|1|15|2,2,2,2|0"));
    EXPECT_EQ(free().value(0).plainText(), QStringLiteral("5"));
    EXPECT_EQ(free().code, QString());

    // Route B, no match: a text-only row, nothing open, its values gone.
    typeName(QStringLiteral("说明"));
    EXPECT_EQ(setup(free()), QStringLiteral("说明|0|0|0|0|-1,-1,-1,-1|0"));
    EXPECT_TRUE(free().value(0).isZero());

    // Route B, two matches: the picker, whose entry comes without its remark; closed: no change.
    free().remark = QStringLiteral("mine");
    lookup.choice = lookup.entries[1];
    typeName(QStringLiteral("原煤"));
    EXPECT_EQ(setup(free()), QStringLiteral("原煤销量|2|1|1|10|2,-1,1,-1|0"));
    EXPECT_EQ(free().remark, QStringLiteral("mine"));
    lookup.choice.reset();
    lookup.asked.clear();
    // 原 is part of the row's current name, yet two matches still lead to the picker; when that is
    // closed, the old name stays and the typed text is dropped.
    typeName(QStringLiteral("原"));
    EXPECT_EQ(lookup.asked, (QStringList{QStringLiteral("match|原"), QStringLiteral("choose|原")}));
    EXPECT_EQ(free().name, QStringLiteral("原煤销量"));

    // Route A with no match keeps the row; an unchanged name looks nothing up.
    typeName(QStringLiteral("销量")); // within the name, but the only match is 原煤销量 itself: not exact
    EXPECT_EQ(setup(free()), QStringLiteral("销量|0|1|1|15|2,2,2,2|0"));
    lookup.asked.clear();
    typeName(QStringLiteral("销量"));
    EXPECT_TRUE(lookup.asked.isEmpty());
}

TEST_F(SheetCommitTest, RouteAKeepsTheRowWithoutAMatchAndTakesAnExactOne)
{
    typeName(QStringLiteral("原煤产量"));
    // With its entry gone the lookup finds nothing for 原煤产, and the row must survive that with its
    // name and id.
    lookup.entries.removeAt(0);
    typeName(QStringLiteral("原煤产")); // within the name: route A, nothing found
    EXPECT_EQ(setup(free()), QStringLiteral("原煤产量|1|1|1|15|2,3,1,4|0"));
    lookup.entries = {indicator(5, QStringLiteral("YMCL"), QStringLiteral("X"), 8, true, false)};
    typeName(QStringLiteral("YMCL")); // within the mnemonic, exact: taken, active whatever it says
    EXPECT_EQ(setup(free()), QStringLiteral("YMCL|5|1|1|8|2,-1,-1,-1|0"));
}

TEST_F(SheetCommitTest, AnEmptyNameClearsTheRowAndAPasteTakesNoPicker)
{
    typeName(QStringLiteral("原煤产量"));
    free().setValue(1, core::Decimal::fromText(QStringLiteral("7"), 3));
    free().templateId = 9;
    typeName(QString());
    // A cleared row is not closed: it is active, has id 0 and opens all four columns at two
    // places.
    EXPECT_EQ(setup(free()), QStringLiteral("|0|1|1|15|2,2,2,2|0"));
    EXPECT_TRUE(free().value(1).isZero());
    EXPECT_EQ(free().templateId, 0);
    EXPECT_EQ(free().remark, QString());

    // Set so that a picker call would show: the row would take 原煤产量 with id 1 instead of becoming
    // a typed row.
    lookup.choice = lookup.entries[0];
    sheet.commit(Part::Free, 1, 0, QStringLiteral("原煤"), &lookup, Entry::Pasted);
    EXPECT_EQ(setup(free()), QStringLiteral("原煤|0|1|1|15|2,2,2,2|0"));
    EXPECT_FALSE(lookup.asked.contains(QStringLiteral("choose|原煤")));
}

TEST_F(SheetCommitTest, ValuesAreReadAsTypedAndRoundedHalfToEven)
{
    SheetRow& row = sheet.part(Part::Fixed).row(1); // places 2, 2, 0, 2
    // Ties go to the even neighbour: 12.345 gives 12.34, 0.375 gives 0.38, and 2.5 at no places
    // gives 2. Reading is lenient: commas and spaces are skipped, the letters of 12kg are ignored,
    // and a lone sign or point counts as 0.
    struct Case {
        int column;
        const char* typed;
        const char* stored;
    };
    // clang-format off
    const Case cases[] = {
        {3, "12.345", "12.34"}, {3, "0.125", "0.12"}, {3, "0.375", "0.38"}, {5, "2.5", "2"},     {5, "3.5", "4"},
        {4, "-", "0"},          {4, ".", "0"},        {4, "", "0"},        {4, "1,234.5", "1234.5"}, {5, "12kg", "12"},
        {6, " 1 2.5", "12.5"},  {6, "-0.005", "0"},   {6, "-0.015", "-0.02"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Grid columns 3 to 6 hold values 0 to 3, so column 5 is the value without decimals here.
        sheet.commit(Part::Fixed, 1, c.column, QString::fromUtf8(c.typed));
        EXPECT_EQ(row.value(c.column - 3).plainText(), QString::fromUtf8(c.stored)) << c.typed;
    }
}

TEST_F(SheetCommitTest, CellsARowDoesNotTakeChangeNothing)
{
    SheetRow& fixed = sheet.part(Part::Fixed).row(1);
    // A fixed row's name and code stay as they are, while its remark in column 8 takes text.
    for (int col = 0; col < 3; ++col)
        sheet.commit(Part::Fixed, 1, col, QStringLiteral("x"));
    EXPECT_EQ(fixed.name, QStringLiteral("模板行"));
    EXPECT_EQ(fixed.code, QString());
    sheet.commit(Part::Fixed, 1, 7, QStringLiteral("abc")); // not a flag row
    EXPECT_EQ(fixed.flagText, QString());
    sheet.commit(Part::Fixed, 1, 8, QStringLiteral("note"));
    EXPECT_EQ(fixed.remark, QStringLiteral("note"));

    typeName(QStringLiteral("电力")); // inactive: every value column closed (-1 decimals)
    sheet.commit(Part::Free, 1, 3, QStringLiteral("5"));
    EXPECT_TRUE(free().value(0).isZero());
    EXPECT_EQ(free().decimals(0), -1);

    // A flag row keeps its text as typed, cut to its length.
    typeName(QStringLiteral("企业代码"));
    sheet.commit(Part::Free, 1, 7, QStringLiteral("ab12cd99"));
    EXPECT_EQ(free().flagText, QStringLiteral("ab12cd"));
    // The free part has one row, so row 2 throws instead of being passed over like a closed cell.
    EXPECT_THROW(sheet.commit(Part::Free, 2, 8, QStringLiteral("x")), std::out_of_range);
}

TEST_F(SheetCommitTest, TotalsFollowEachChange)
{
    typeName(QStringLiteral("原煤产量"));
    sheet.part(Part::Free).appendRow(SheetRow::untouched());
    typeName(QStringLiteral("原煤产量"), 2);
    // Columns 3 and 4 feed the current quantity and amount, column 6 the prior amount. Each total
    // sums its column over the rows: 5 + 2.5 = 7.5.
    sheet.commit(Part::Free, 1, 3, QStringLiteral("5"));
    sheet.commit(Part::Free, 1, 4, QStringLiteral("100"));
    sheet.commit(Part::Free, 2, 3, QStringLiteral("2.5"));
    sheet.commit(Part::Free, 2, 6, QStringLiteral("7"));
    EXPECT_EQ(sheet.totals().currentQuantity.plainText(), QStringLiteral("7.5"));
    sheet.commit(Part::Free, 1, 3, QStringLiteral("4")); // by the change of the row's value
    EXPECT_EQ(sheet.totals().currentQuantity.plainText(), QStringLiteral("6.5"));
    EXPECT_EQ(sheet.totals().currentAmount.plainText(), QStringLiteral("100"));

    sheet.pick(Part::Free, 1, lookup.entries[1]); // picked again: its open columns start from 0
    // Row 1 restarts at 0, so only row 2's 2.5 is left; the 100 goes too, as valuType 10 closes
    // its column.
    EXPECT_EQ(sheet.totals().currentQuantity.plainText(), QStringLiteral("2.5"));
    EXPECT_EQ(sheet.totals().currentAmount.plainText(), QStringLiteral("0"));
    // Row 2 held the only prior amount, 7, which must leave the totals with it.
    sheet.part(Part::Free).removeRow(2);
    EXPECT_TRUE(sheet.totals().priorAmount.isZero());
}

TEST_F(SheetCommitTest, APickSetsTheRowUpByItsEntry)
{
    // Ignoring case, x occurs only in the mnemonic YMXL, so the row already holds entry 2 when the
    // picks below replace it.
    sheet.commit(Part::Free, 1, 0, QStringLiteral("x"), &lookup);
    IndicatorRow tenTen = indicator(7, QStringLiteral(" 原煤 "), QStringLiteral("YM"), 10);
    sheet.pick(Part::Free, 1, tenTen);
    EXPECT_EQ(setup(free()), QStringLiteral("原煤|7|1|1|10|2,-1,1,-1|0"));
    EXPECT_EQ(free().chosenName, QStringLiteral("原煤"));

    free().flagText = QStringLiteral("old");
    // Without tjzb the entry makes a flag row: valuType 15 opens nothing, the length is 6, and the
    // flag text left from before is dropped.
    sheet.pick(Part::Free, 1, indicator(8, QStringLiteral("代码"), QString(), 15, false, true, 6));
    EXPECT_EQ(setup(free()), QStringLiteral("代码|8|1|0|15|-1,-1,-1,-1|6"));
    EXPECT_EQ(free().flagText, QString());

    sheet.pick(Part::Free, 1, indicator(9, QStringLiteral("停用"), QString(), 15, true, false));
    EXPECT_EQ(setup(free()), QStringLiteral("停用|9|0|1|15|-1,-1,-1,-1|0"));
}

} // namespace
} // namespace qm::statistics
