/*
 * Runs SheetCheck::run on sheets built in memory and compares the single failure it returns, or
 * nullopt, by text and title. The fixture's sheet passes as built, so a test spoils or replaces a
 * part of it and sees which rule reacts and which of several faults wins. That sheet is shared by
 * the steps of a test, so later steps work on what earlier ones left. Rows are numbered from 1,
 * groupings and value columns from 0.
 */
#include "statistics/sheet/SheetCheck.h"

#include "platform/testing/QStringPrint.h"

#include <gtest/gtest.h>

namespace qm::statistics {
namespace {

using Part = SheetPart::Kind;

const QDate kBusinessDay(2024, 3, 15);

core::Decimal checkValue(const char* text, int places)
{
    return core::Decimal::fromText(QString::fromLatin1(text), places);
}

// One non-zero value is enough for a row to pass, so only column 0 is filled. Nine places keep
// inputs as small as 0.000000009 exact.
SheetRow valueRow(const QString& name, const char* quantity = "1")
{
    SheetRow r;
    r.name = name;
    r.setValueSetup(true, true, 15, {9, 9, 9, 9}, 0);
    r.setValue(0, checkValue(quantity, 9));
    return r;
}

SheetRow flagRow(const QString& name, const QString& text, int length = 6)
{
    SheetRow r;
    r.name = name;
    r.setValueSetup(true, false, 0, {}, length);
    r.flagText = text;
    return r;
}

// A mixed sheet with a header grouping and a row grouping, every grouping chosen, one fixed row
// and two free rows.
class SheetCheckTest : public ::testing::Test {
protected:
    SheetCheckTest()
    {
        sheet.carriesCategory = true;
        sheet.categoryItemId = 7;
        sheet.setHeaderGroupings({GroupingSlot{QStringLiteral("XBM_FZ"), QStringLiteral("部门"), 3, QStringLiteral("财务部")}});
        // The prototype gets its grouping before any row is appended, since the loop below writes
        // grouping(0) of the appended rows.
        sheet.part(Part::Free).prototype().setGroupings({GroupingSlot{QStringLiteral("XMD_FZ"), QStringLiteral("门店"), 0, {}}});
        sheet.part(Part::Fixed).appendRow(flagRow(QStringLiteral("代码"), QStringLiteral("ABCDEF")));
        for (const QString& name : {QStringLiteral("甲"), QStringLiteral("乙")}) {
            const int n = sheet.part(Part::Free).appendRow(valueRow(name));
            sheet.part(Part::Free).row(n).grouping(0).itemId = 5;
        }
    }
    std::optional<SheetCheckFailure> check(const QDate& date = kBusinessDay) const
    {
        return SheetCheck::run(sheet, date, kBusinessDay);
    }
    static SheetCheckFailure fault(const QString& text, const char* title) { return {text, QString::fromUtf8(title)}; }

    SheetModel sheet{SheetLayout::fromJichuBS(3)};
};

// Works backwards through the order of the checks: category, header groupings, fixed rows, free
// groupings, free rows, date. Earlier damage stays in place, so a swapped order would report
// another text. The titles differ too: grouping faults end in a half-width exclamation mark, the
// others here in a full-width one.
TEST_F(SheetCheckTest, TheFirstFaultInOrderWithItsTitle)
{
    EXPECT_EQ(check(), std::nullopt);

    // Each fault, added on top of the later ones, is the one reported.
    EXPECT_EQ(check(QDate(2023, 3, 15)), fault(QStringLiteral("报表日期不正确!"), "强制！"));
    sheet.part(Part::Free).row(2).name.clear();
    EXPECT_EQ(check(QDate(2023, 3, 15)), fault(QStringLiteral("自由表第 <2> 行  <> 数据不完整！缺少指标或指标数据！"), "强制！"));
    sheet.part(Part::Free).row(2).grouping(0).itemId = 0; // row 2, not the current one, lacks it
    EXPECT_EQ(check(), fault(QStringLiteral("自由表分组:门店内容不能为空!"), "强制!"));
    sheet.part(Part::Fixed).row(1).flagText = QStringLiteral("AB");
    EXPECT_EQ(check(), fault(QStringLiteral("固定表第 <1> 行  <代码> 数据不完整！统计标志编码长度不符！"), "强制！"));
    sheet.headerGrouping(0).itemId = 0;
    EXPECT_EQ(check(), fault(QStringLiteral("报表分组:部门不能为空!"), "强制!"));
    sheet.categoryItemId = 0;
    EXPECT_EQ(check(), fault(QStringLiteral("报表分组:报表类别不能为空!"), "强制!"));
}

TEST_F(SheetCheckTest, NearZeroValuesAndFlagLengths)
{
    struct Case {
        int column;
        const char* value;
        bool missing;
    };
    // A value counts from a limit upwards, by magnitude: 0.00000001 in columns 0 and 2, 0.0000001
    // in columns 1 and 3. So 0.00000005 is missing in column 1, though it would do in column 0.
    const Case cases[] = {
        {0, "0", true},          {0, "0.00000001", false}, {0, "0.000000009", true}, {2, "0.00000001", false},
        {1, "0.00000005", true}, {1, "0.0000001", false},  {3, "-0.0000001", false}, {3, "0.00000009", true},
    };
    for (const Case& c : cases) {
        SheetRow r = valueRow(QStringLiteral("甲"), "0");
        r.setValue(c.column, checkValue(c.value, 9));
        EXPECT_EQ(SheetCheck::valuesMissing(r), c.missing) << c.column << ' ' << c.value;
    }

    // A flag row needs no values, only a text of its length; an inactive row needs neither.
    SheetRow& second = sheet.part(Part::Free).row(2);
    second = flagRow(QStringLiteral("代码"), QStringLiteral("ABC"));
    // Assigning the whole row dropped its grouping, so it is taken from the prototype again and
    // then chosen; otherwise the grouping fault would be reported ahead of the flag length.
    second.takeGroupingSetup(sheet.part(Part::Free).prototype());
    second.grouping(0).itemId = 5;
    EXPECT_EQ(check()->text, QStringLiteral("自由表第 <2> 行  <代码> 数据不完整！统计标志编码长度不符！"));
    second.flagText = QStringLiteral("ABCDEF");
    EXPECT_EQ(check(), std::nullopt);
    second.setValueSetup(false, false, 0, {}, 6);
    second.flagText = QStringLiteral("A");
    EXPECT_EQ(check(), std::nullopt);
}

TEST_F(SheetCheckTest, ABlankFreePartCountsAsEmpty)
{
    SheetPart& free = sheet.part(Part::Free);
    free.clearRows();
    free.appendRow(SheetRow::untouched());
    EXPECT_EQ(check(), std::nullopt); // the fixed row is the sheet

    sheet.part(Part::Fixed).clearRows();
    EXPECT_EQ(check(), fault(QStringLiteral("无报表明细，不能保存！"), ""));

    free.row(1).remark = QStringLiteral("备注"); // not blank: a row to complete
    // The remark alone makes the row count, and its unchosen grouping is reported ahead of its
    // missing name.
    EXPECT_EQ(check(), fault(QStringLiteral("自由表分组:门店内容不能为空!"), "强制!"));

    // A sheet of free rows only checks its one blank row.
    SheetModel freeOnly{SheetLayout::fromJichuBS(2)};
    freeOnly.part(Part::Free).appendRow(SheetRow::untouched());
    EXPECT_EQ(SheetCheck::run(freeOnly, kBusinessDay, kBusinessDay),
              fault(QStringLiteral("明细表第 <1> 行  <> 数据不完整！缺少指标或指标数据！"), "强制！"));
}

} // namespace
} // namespace qm::statistics
