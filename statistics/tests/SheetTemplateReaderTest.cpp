/*
 * Stores template rows, has SheetTemplateReader build a new sheet from them and a table type, and
 * checks the resulting header, fixed part and free part. The type decides which parts exist and on
 * which side each grouping lands, while the template rows supply the fixed lines. Failed starts
 * are checked too: they return no sheet but a message. The limit on groupings is tested both
 * through newSheet and through emptySheet, which takes only the type.
 */
#include "statistics/sheet/SheetTemplateReader.h"
#include "platform/testing/LockedWrites.h"
#include "statistics/tests/StatisticsFixture.h"
#include "statistics/types/TableTypeRecord.h"

#include <gtest/gtest.h>

namespace qm::statistics {
namespace {

using testing::StatisticsTest;
using Part = SheetPart::Kind;

class SheetTemplateReaderTest : public StatisticsTest {
protected:
    // In these tests jichuBS 1 gives fixed rows, 2 a free part without a fixed one, and 3 both. In
    // each grouping the first bool marks it as registered and the second puts it on the header
    // instead of the rows. The flag and category entries become carriesFlag and carriesCategory
    // rather than grouping slots, and the unregistered MDFZ_FZ is left out, so each side has one
    // slot.
    static TableTypeRecord type(int jichuBS)
    {
        return sheetType(jichuBS, {
                                      {QStringLiteral("统计标志"), QStringLiteral("tjbz_FZ"), true, false},
                                      {QStringLiteral("报表类别"), QStringLiteral("BBLB_FZ"), true, true},
                                      {QStringLiteral("部门"), QStringLiteral("BM_FZ"), true, true},
                                      {QStringLiteral("项目"), QStringLiteral("XM_FZ"), true, false},
                                      {QStringLiteral("门店"), QStringLiteral("MDFZ_FZ"), false, false},
                                  });
    }
    // The decimals list must hold exactly four values, in the order BQsldec, BQjedec, TQsldec,
    // TQjedec, or the bound values no longer match the placeholders.
    void addTemplateRow(const QString& code, double rowcounts, const QString& name, const QVariant& active, const QVariant& tjzb,
                        const QVariant& valuType, const QVariantList& decimals, const QVariant& flagLength)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgjichubiaoMB (code, Rowcounts, ZBname, ZBID, TJbm, unit, BZ, "
                           "activelines, Tjzb, ValuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, Tjbzllen) "
                           "VALUES (?, ?, ?, 5, 'C1', 'kg', 'note', ?, ?, ?, ?, ?, ?, ?, ?)"),
            QVariantList{code, rowcounts, name, active, tjzb, valuType} + decimals + QVariantList{flagLength});
    }
    // Packs a row into name, active, indicator, four decimals and flag length, so that one
    // comparison covers them all and a failure shows the whole row.
    static QString setup(const SheetRow& r)
    {
        QStringList d;
        for (int k = 0; k < 4; ++k)
            d << QString::number(r.decimals(k));
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(r.name, QString::number(r.active()), QString::number(r.indicator()), d.join(u','),
                 QString::number(r.flagLength()));
    }
};

TEST_P(SheetTemplateReaderTest, ANewSheetTakesTheTemplateRowsInOrderWithTheirValueSetup)
{
    const QVariant null;
    // Rows go in as 30, 10, 20, 40, so the expected order below can come only from sorting on
    // Rowcounts, not from insertion. The T2 row has the lowest number and would come first if the
    // type were not filtered.
    addTemplateRow(QStringLiteral("T1"), 30, QStringLiteral("flag"), 1, 0, 0, {null, null, null, null}, 6);
    addTemplateRow(QStringLiteral("T1"), 10, QStringLiteral("value"), 1, 1, 10, {2, 3, 4, 5}, 9);
    addTemplateRow(QStringLiteral("T1"), 20, QStringLiteral("heading"), 0, 1, 15, {2, 2, 2, 2}, null);
    addTemplateRow(QStringLiteral("T1"), 40, QStringLiteral("nulls"), 1, 1, 9, {null, null, 1, null}, null);
    addTemplateRow(QStringLiteral("T2"), 5, QStringLiteral("other type"), 1, 1, 15, {2, 2, 2, 2}, 0);

    const std::optional<SheetModel> sheet =
        SheetTemplateReader(db()).newSheet(type(3), QDate(2026, 12, 18), QStringLiteral("张三")).sheet;
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->editing());
    EXPECT_EQ(sheet->header.date, QDate(2026, 12, 18));
    EXPECT_EQ(sheet->header.maker, QStringLiteral("张三"));
    EXPECT_TRUE(sheet->quantity);
    EXPECT_EQ(sheet->unit, QStringLiteral("吨"));

    const SheetPart& fixed = sheet->part(Part::Fixed);
    ASSERT_EQ(fixed.lastRow(), 4);
    // ValuTYPE 10 keeps the first and third of the decimals 2, 3, 4, 5 and the others read -1,
    // which fits weights 8, 4, 2, 1 with 10 = 8 + 2. The stored flag length 9 reads 0 because this
    // is an indicator row.
    EXPECT_EQ(setup(fixed.row(1)), QStringLiteral("value|1|1|2,-1,4,-1|0"));
    // An inactive row drops all its decimals, even though ValuTYPE 15 and four stored values are
    // present.
    EXPECT_EQ(setup(fixed.row(2)), QStringLiteral("heading|0|1|-1,-1,-1,-1|0"));
    EXPECT_EQ(setup(fixed.row(3)), QStringLiteral("flag|1|0|-1,-1,-1,-1|6"));
    // ValuTYPE 9 = 8 + 1 keeps the first and fourth decimals, both null and so 0. The third,
    // stored as 1, is not kept and reads -1, so 0 and -1 must stay distinct.
    EXPECT_EQ(setup(fixed.row(4)), QStringLiteral("nulls|1|1|0,-1,-1,0|0")); // Null decimals read 0
    EXPECT_EQ(fixed.row(1).zhibiaoId, 5);
    EXPECT_EQ(fixed.row(1).code, QStringLiteral("C1"));
    EXPECT_EQ(fixed.row(1).unit, QStringLiteral("kg"));
    EXPECT_EQ(fixed.row(1).remark, QStringLiteral("note"));
    EXPECT_GT(fixed.row(1).templateId, 0);

    // The free part: one untouched row with the prototype's row groupings, nothing chosen.
    const SheetPart& free = sheet->part(Part::Free);
    ASSERT_EQ(free.lastRow(), 1);
    // Decimals are -1 here although valuType is 15, because no indicator has been chosen yet.
    EXPECT_EQ(setup(free.row(1)), QStringLiteral("|1|1|-1,-1,-1,-1|0"));
    EXPECT_EQ(free.row(1).valuType(), 15);
    EXPECT_TRUE(free.row(1).carriesFlag);
    EXPECT_FALSE(free.row(1).carriesCategory);
    ASSERT_EQ(free.row(1).groupingCount(), 1);
    // The slot lists field before caption, the reverse of the type's grouping list.
    EXPECT_EQ(free.row(1).grouping(0), (GroupingSlot{QStringLiteral("XM_FZ"), QStringLiteral("项目"), 0, {}}));

    // The same two markers are reversed on the free row above: the category belongs to the header,
    // the flag to the rows.
    EXPECT_TRUE(sheet->carriesCategory);
    EXPECT_FALSE(sheet->carriesFlag);
    ASSERT_EQ(sheet->headerGroupingCount(), 1);
    EXPECT_EQ(sheet->headerGrouping(0).field, QStringLiteral("BM_FZ"));
    EXPECT_EQ(sheet->totals(), SheetTotals{});
}

TEST_P(SheetTemplateReaderTest, WithoutTemplateRowsOnlyAFreeSheetStarts)
{
    SheetTemplateReader reader(db());
    // No template rows are added, so both types with a fixed part fail, each with its own message.
    for (const auto& [kind, message] :
         {std::pair{3, QStringLiteral("固定表模板行为零！")}, std::pair{1, QStringLiteral("固定表模板行不能为零！")}}) {
        const SheetStart start = reader.newSheet(type(kind), QDate(2026, 12, 1), QStringLiteral("a"));
        EXPECT_FALSE(start.sheet) << kind;
        EXPECT_EQ(start.message, message) << kind;
    }
    const std::optional<SheetModel> free = reader.newSheet(type(2), QDate(2026, 12, 1), QStringLiteral("a")).sheet;
    ASSERT_TRUE(free);
    EXPECT_FALSE(free->hasPart(Part::Fixed));
    EXPECT_EQ(free->part(Part::Free).lastRow(), 1);
}

TEST_P(SheetTemplateReaderTest, AFixedTypeCarriesItsRowGroupingsOnTheFixedRows)
{
    addTemplateRow(QStringLiteral("T1"), 1, QStringLiteral("value"), 1, 1, 8, {2, 0, 0, 0}, 0);
    const std::optional<SheetModel> sheet = SheetTemplateReader(db()).newSheet(type(1), QDate(2026, 12, 1), {}).sheet;
    ASSERT_TRUE(sheet);
    const SheetRow& row = sheet->part(Part::Fixed).row(1);
    EXPECT_TRUE(row.carriesFlag);
    ASSERT_EQ(row.groupingCount(), 1);
    EXPECT_EQ(row.grouping(0).field, QStringLiteral("XM_FZ"));
}

TEST_P(SheetTemplateReaderTest, TwentyGroupingsOnASideBindAndTwentyOneDoNot)
{
    for (bool header : {true, false}) {
        TableTypeRecord t = type(2);
        // Adds 19 to the one slot already there, making 20. The flag, category and unregistered
        // entries do not count towards the limit.
        for (int i = 1; i < 20; ++i) // one registered grouping is on either side already
            t.groupings.push_back({QStringLiteral("G%1").arg(i), QStringLiteral("G%1").arg(i), true, header});
        const auto bound = SheetTemplateReader::emptySheet(t);
        ASSERT_TRUE(bound) << header;
        // Row groupings are counted on the free part's prototype, the header's on the sheet
        // itself.
        EXPECT_EQ(header ? bound->headerGroupingCount() : bound->part(Part::Free).prototype().groupingCount(), 20);
        t.groupings.push_back({QStringLiteral("G21"), QStringLiteral("G21"), true, header});
        EXPECT_FALSE(SheetTemplateReader::emptySheet(t)) << header;
        // Type 2 needs no template rows, so the refusal can come only from the 21st grouping.
        const SheetStart start = SheetTemplateReader(db()).newSheet(t, QDate(2026, 12, 1), {});
        EXPECT_FALSE(start.sheet);
        EXPECT_EQ(start.message, QStringLiteral("报表分组超过20项！"));
    }
}

QM_INSTANTIATE_ENGINES(SheetTemplateReaderTest);

} // namespace
} // namespace qm::statistics
