/*
 * Writes one sheet with its lines straight into the tables and checks what StoredSheetReader makes
 * of it: header, totals, fixed and free lines, and the item names behind the grouping IDs. SetUp()
 * creates the grouping tables and their items, type() describes the same columns to the reader and
 * addSheet() fills them, so the three must agree on fields and IDs.
 */
#include "statistics/sheet/StoredSheetReader.h"
#include "platform/testing/LockedWrites.h"
#include "statistics/tests/StatisticsFixture.h"
#include "statistics/types/TableTypeRecord.h"

#include "schema/DimensionRegistry.h"

#include <gtest/gtest.h>

namespace qm::statistics {
namespace {

using testing::StatisticsTest;
using Part = SheetPart::Kind;

class StoredSheetReaderTest : public StatisticsTest {
protected:
    void SetUp() override
    {
        StatisticsTest::SetUp();
        schema::DimensionRegistry registry(db());
        // createGrouping() has to come before the inserts, which write into the tables it makes.
        // BBLB_FZ takes an item without being created here, as a fresh account set already has it.
        registry.createGrouping(QStringLiteral("部门"), QStringLiteral("XBM_FZ"));
        registry.createGrouping(QStringLiteral("项目"), QStringLiteral("XXM_FZ"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XBM_FZ (ID, Name) VALUES (3, '财务部')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XXM_FZ (ID, Name) VALUES (4, '一号项目')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO BBLB_FZ (ID, Name) VALUES (2, '月报')"));
    }
    static TableTypeRecord type(int jichuBS)
    {
        // The last flag puts 部门 on the sheet's header and leaves the other two on its lines,
        // matching where addSheet() writes XBM_FZ, BBLB_FZ and XXM_FZ.
        return sheetType(jichuBS, {
                                      {QStringLiteral("报表类别"), QStringLiteral("BBLB_FZ"), true, false},
                                      {QStringLiteral("部门"), QStringLiteral("XBM_FZ"), true, true},
                                      {QStringLiteral("项目"), QStringLiteral("XXM_FZ"), true, false},
                                  });
    }
    void addSheet(const QVariant& unit)
    {
        // The stored totals 9 and 90 do not add up from the lines below, so a test can tell totals
        // read as stored from totals worked out anew.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, BianHao, code, baobiaoDate, LoginUser, "
                           "ShengHe, ShengHeRen, BQ_SLhj, BQ_JEhj, TQ_SLhj, TQ_JEhj, unit, XBM_FZ) "
                           "VALUES (7, 'TJ-7', 'T1', ?, 'maker', 1, 'auditor', 9, 90, 1.25, 0, ?, 3)"),
            {QDate(2026, 12, 18), unit});
        const QString line = QStringLiteral(
            "INSERT INTO sldgjichubiaoChild (AutoNum, gdorzy, RowCounts, ZBID, ZBname, TJzb, valuTYPE, BQshuliang, "
            "BQjiner, BQsldec, BQjedec, activelines, BBLB_FZ, XXM_FZ) VALUES (7, ?, ?, 1, ?, 1, 12, ?, ?, 2, 1, 1, ?, ?)");
        qm::testing::locked(db()).execute(line, {1, 2, QStringLiteral("fixed two"), 1, 10.04, QVariant(), QVariant()});
        qm::testing::locked(db()).execute(line, {1, 1, QStringLiteral("fixed one"), 2, 20, QVariant(), QVariant()});
        qm::testing::locked(db()).execute(line, {0, 1, QStringLiteral("free one"), 1.005, 7.25, 2, 4});
    }
};

TEST_P(StoredSheetReaderTest, ASheetReadsItsHeaderLinesAndChosenItems)
{
    addSheet(QVariant());
    const std::optional<SheetModel> sheet = StoredSheetReader(db()).read(type(3), 7);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->header.number, QStringLiteral("TJ-7"));
    EXPECT_EQ(sheet->header.date, QDate(2026, 12, 18));
    EXPECT_EQ(sheet->header.maker, QStringLiteral("maker"));
    EXPECT_EQ(sheet->header.auditor, QStringLiteral("auditor"));
    EXPECT_TRUE(sheet->header.audited);
    EXPECT_EQ(sheet->unit, QStringLiteral("吨")); // a Null unit is the type's
    EXPECT_EQ(sheet->headerGrouping(0).itemName, QStringLiteral("财务部"));
    EXPECT_EQ(sheet->totals().currentQuantity.plainText(), QStringLiteral("9")); // as stored
    EXPECT_EQ(sheet->totals().priorQuantity.plainText(), QStringLiteral("1.25"));

    const SheetPart& fixed = sheet->part(Part::Fixed);
    ASSERT_EQ(fixed.lastRow(), 2);
    EXPECT_EQ(fixed.row(1).name, QStringLiteral("fixed one"));
    EXPECT_EQ(fixed.row(2).value(1).fixedText(), QStringLiteral("10.0")); // at its one place
    // Index 2 is the third value column, which this line does not use, hence -1 decimals.
    EXPECT_EQ(fixed.row(2).decimals(2), -1);
    const SheetRow& free = sheet->part(Part::Free).row(1);
    // 1.005 must round up at two places. As a binary double it lies just below the half, and
    // rounding that directly would give 1.00.
    EXPECT_EQ(free.value(0).fixedText(), QStringLiteral("1.01"));
    EXPECT_TRUE(free.carriesCategory);
    EXPECT_EQ(free.categoryItemName, QStringLiteral("月报"));
    EXPECT_EQ(free.grouping(0), (GroupingSlot{QStringLiteral("XXM_FZ"), QStringLiteral("项目"), 4, QStringLiteral("一号项目")}));

    SheetModel edited = *sheet;
    edited.setEditing(true); // the rows' own totals: the free part holds a value row
    // The free line's amount 7.25 at one place gives 7.3; neither the stored 90 nor the fixed
    // lines' 10.04 and 20 come into it.
    EXPECT_EQ(edited.totals().currentAmount.plainText(), QStringLiteral("7.3"));
}

TEST_P(StoredSheetReaderTest, AStoredUnitAndAMissingKey)
{
    addSheet(QStringLiteral("件"));
    StoredSheetReader reader(db());
    EXPECT_EQ(reader.read(type(3), 7)->unit, QStringLiteral("件"));
    // No sheet has AutoNum 8, and the reader answers with an empty optional, not a blank sheet.
    EXPECT_FALSE(reader.read(type(3), 8));
}

QM_INSTANTIATE_ENGINES(StoredSheetReaderTest);

} // namespace
} // namespace qm::statistics
