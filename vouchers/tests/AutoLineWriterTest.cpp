// The line editor's saves on both engines: single lines with their dimension values, and the
// expansion of an account into its leaves with the formulas rewritten for each leaf.

#include "vouchers/autovouchers/AutoLineWriter.h"
#include "vouchers/tests/DeskFixture.h"

#include "platform/db/DbError.h"

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

class AutoLineWriterTest : public testing::DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
        addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {}, false});
        addAccount({QStringLiteral("1405-01"), QStringLiteral("原料"), {}});
        addAccount({QStringLiteral("1405-02"),
                    QStringLiteral("成品"),
                    {QStringLiteral("XMHS_ID"), QStringLiteral("dimA"), QStringLiteral("Quantity")}});
        addAccount({QStringLiteral("14051"), QStringLiteral("别的科目"), {}});
        store().add({QStringLiteral("1"), QStringLiteral("结转"), QStringLiteral("张三")});
    }
    AutoVoucherStore store() { return AutoVoucherStore(db(), AutoVoucherKind::PeriodEnd); }
    AutoLineWriter writer() { return AutoLineWriter(db(), AutoVoucherKind::PeriodEnd, QStringLiteral("1")); }
    static AutoLineEntry entry(const QString& code)
    {
        AutoLineEntry e;
        e.summary = QStringLiteral("结转");
        e.code = code;
        e.money = QStringLiteral("100");
        return e;
    }
};

TEST_P(AutoLineWriterTest, SingleLinesAndTheirDimensions)
{
    AutoLineEntry e = entry(QStringLiteral("1405-02"));
    e.debit = false;
    e.combine = true;
    e.quantityLine = false;
    e.quantity = QStringLiteral("5");
    e.items = {{QStringLiteral("xmhs_id"), 12}, {QStringLiteral("DIMA"), 0}};
    EXPECT_TRUE(writer().save(e, true, false).result.ok);
    const QVector<AutoVoucherLine> lines = store().lines(QStringLiteral("1"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].code, QStringLiteral("1405-02*"));
    EXPECT_EQ(lines[0].side, QStringLiteral("贷"));
    EXPECT_FALSE(lines[0].isQuantity);
    EXPECT_EQ(lines[0].quantity, QString()) << "a disabled quantity box stores nothing";
    EXPECT_EQ(lines[0].items.value(QStringLiteral("XMHS_ID")).toInt(), 12);
    EXPECT_EQ(lines[0].items.value(QStringLiteral("dimA")).toInt(), 0);
    EXPECT_EQ(lines[0].items.value(QStringLiteral("DBck_ID")).toInt(), -1);

    const AutoLineWriter::Result twice = writer().save(e, true, false);
    EXPECT_EQ(twice.result.message, QStringLiteral("1 凭证已经存在 0 行!"));
    EXPECT_EQ(twice.result.icon, ui::Icon::None);
    EXPECT_TRUE(twice.closes);
    e.row = 5;
    EXPECT_EQ(writer().save(e, false, false).result.message, QStringLiteral("1 凭证不存在 5 行!"));
    EXPECT_EQ(writer().save(entry(QStringLiteral("9999")), true, false).result.message, QStringLiteral("您所选择的科目不存在!"));
    AutoLineEntry blank = entry(QStringLiteral("1405-01"));
    blank.summary.clear();
    EXPECT_EQ(writer().save(blank, true, false).result.message, QStringLiteral("摘要不能为空!"));
}

TEST_P(AutoLineWriterTest, ExpansionIntoTheLeavesOfTheAccount)
{
    AutoLineEntry e = entry(QStringLiteral("1405 "));
    e.row = 3;
    e.combine = true;
    e.money = QStringLiteral("QM(\"1405\", \"月\", \"借\", \"金额\",*)*1.1405+QC(\"14051\", 3, \"借\", \"金额\")");
    e.quantity = QStringLiteral("QM(\"1405\", \"月\", \"借\", \"数量\",*)");
    e.price = QStringLiteral("QM(\"1405\", \"月\", \"借\", \"金额\",*)/2");
    ASSERT_TRUE(writer().save(e, true, true).result.ok);
    const QVector<AutoVoucherLine> lines = store().lines(QStringLiteral("1"));
    ASSERT_EQ(lines.size(), 2) << "1405-01 and 1405-02, not 14051";
    EXPECT_EQ(lines[0].row, 3);
    EXPECT_EQ(lines[0].code, QStringLiteral("1405-01*"));
    EXPECT_EQ(lines[0].money,
              QStringLiteral("QM(\"1405-01\", \"月\", \"借\", \"金额\")*1.1405+QC(\"14051\", 3, \"借\", \"金额\")"));
    EXPECT_FALSE(lines[0].isQuantity);
    EXPECT_EQ(lines[0].quantity, QString());
    EXPECT_TRUE(lines[0].items.value(QStringLiteral("XMHS_ID")).isNull());
    EXPECT_EQ(lines[1].row, 4);
    EXPECT_EQ(
        lines[1].money,
        QStringLiteral(
            "QM(\"1405-02\", \"月\", \"借\", \"金额\",\"项目核算,甲\",\"<*>,<*>\")*1.1405+QC(\"14051\", 3, \"借\", \"金额\")"));
    EXPECT_TRUE(lines[1].isQuantity);
    EXPECT_EQ(lines[1].quantity, QStringLiteral("QM(\"1405-02\", \"月\", \"借\", \"数量\",\"项目核算,甲\",\"<*>,<*>\")"));
    EXPECT_EQ(lines[1].price, QStringLiteral("QM(\"1405-02\", \"月\", \"借\", \"金额\",*)/2")) << "the price keeps its marker";

    EXPECT_EQ(writer().save(entry(QStringLiteral("14")), true, true).result.message,
              QStringLiteral("您所选择的父科目不存在明细科目!"));
    EXPECT_EQ(writer().save(entry(QStringLiteral("  ")), true, true).result.message, QStringLiteral("科目编码不能为空!"));
}

TEST_P(AutoLineWriterTest, AnExpansionIsWrittenWholeOrNotAtAll)
{
    AutoLineEntry taken = entry(QStringLiteral("1001"));
    taken.row = 1;
    ASSERT_TRUE(writer().save(taken, true, false).result.ok);
    AutoLineEntry e = entry(QStringLiteral("1405"));
    e.row = 0;
    EXPECT_THROW(writer().save(e, true, true), db::DbError) << "line 1 is taken";
    EXPECT_EQ(store().lines(QStringLiteral("1")).size(), 1);
}

QM_INSTANTIATE_ENGINES(AutoLineWriterTest);

} // namespace
} // namespace qm::vouchers
