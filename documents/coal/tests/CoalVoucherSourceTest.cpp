/*
 * Runs the sales and the purchase voucher cursor against seeded documents of a settlement and
 * walks their rows. The tests pin down two things that callers depend on: a row whose names find
 * no match still appears, and a query without rows clears some fields while others keep the
 * previous row's values. The second can only be seen on a cursor that has stood on a row, so the
 * order of the queries within a test matters.
 */
#include "documents/coal/ClsXSPZ.h"
#include "platform/testing/LockedWrites.h"
#include "documents/coal/tests/SalesFixture.h"

namespace qm::documents {
namespace {

using core::Money;
using core::Quantity;

class VoucherSourceTest : public testing::SalesTest {};

// A settlement's sales lines, each with its document's columns; a line whose method or kind is
// unknown stays in; an unaudited row keeps the last auditor; the guarantee is cleared when a
// name is there; a settlement without documents clears only the line figures.
TEST_P(VoucherSourceTest, SalesLinesOfASettlement)
{
    // The three updates give ClearDanBaoUser its three states: NULL, empty and a name. Only the
    // name may turn QCDB on, which the walk below shows as the single 1, on C3.
    qm::testing::locked(db()).executeScript(QStringLiteral(
        "UPDATE jxcXiaoShouMaster SET ShengHe = 1, ShengHeRen = '甲', ShengHeDate = '2026-06-08', ClearDanBaoUser = NULL "
        "WHERE AutoNum = 7;"
        "UPDATE jxcXiaoShouMaster SET ClearDanBaoUser = '' WHERE AutoNum = 8;"
        "UPDATE jxcXiaoShouMaster SET ClearDanBaoUser = 'x', DanBao = 1 WHERE AutoNum = 9"));
    ClsXSPZ pz;
    EXPECT_TRUE(pz.Bof() && pz.Eof());
    ASSERT_TRUE(pz.GetAtIt(QStringLiteral("JS1")));
    EXPECT_EQ(pz.BH, QStringLiteral("C1"));
    EXPECT_EQ(pz.MF->MingCheng, QStringLiteral("华北电厂"));
    EXPECT_EQ(pz.XHFS.MingCheng, QStringLiteral("汽运"));
    EXPECT_EQ(pz.PZ, QStringLiteral("原煤"));
    EXPECT_EQ(pz.YZF, Money::fromText(QStringLiteral("100.10")));
    EXPECT_EQ(pz.JCJG, core::UnitPrice::fromText(QStringLiteral("1.5")));
    EXPECT_EQ(pz.ShengHR, QStringLiteral("甲"));
    EXPECT_FALSE(pz.QCDB);
    QStringList seen;
    // The cursor still stands on the first row here, so the walk includes it. C2 has no auditor of
    // its own to show: its 甲 is carried over from the C1 rows before it, and would differ if the
    // rows came in another order.
    for (; !pz.Eof(); pz.MoveNext())
        seen << QStringLiteral("%1/%2/%3/%4/%5").arg(pz.BH, pz.PZ, pz.XHFS.MingCheng, pz.ShengHR).arg(pz.QCDB);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("C1/原煤/汽运/甲/0"), QStringLiteral("C1/精煤/汽运/甲/0"),
                                 QStringLiteral("C2/原煤//甲/0"), QStringLiteral("C3//铁运/审核人/1")}));

    // This query leaves C2's values in the fields, WC1 and 20.05 among them; the checks after the
    // failed query look for exactly these.
    ASSERT_TRUE(pz.GetAtIt_JSDW(QStringLiteral("东方煤业")));
    EXPECT_EQ(pz.BH, QStringLiteral("C2"));
    // Planted so that an empty LoginUser afterwards proves it was cleared.
    pz.LoginUser = QStringLiteral("held");
    EXPECT_FALSE(pz.GetAtIt(QStringLiteral("JS9")));
    EXPECT_TRUE(pz.BH.isEmpty() && pz.LoginUser.isEmpty());
    EXPECT_EQ(pz.SL, Quantity());
    EXPECT_EQ(pz.YK, Quantity());
    EXPECT_EQ(pz.JCJG, core::UnitPrice());
    EXPECT_EQ(pz.WCDH, QStringLiteral("WC1")) << "the rest keeps the last row";
    EXPECT_EQ(pz.YZF, Money::fromText(QStringLiteral("20.05")));
}

// The purchase twin: its own columns, the method by its key; without a row the gain and the
// reward price stay.
TEST_P(VoucherSourceTest, PurchaseLinesOfASettlement)
{
    // Document 1 uses partner 2, method 2 and kind 2, which have names; document 2 points at
    // partner 7 and kind 9, which have none.
    qm::testing::locked(db()).executeScript(QStringLiteral(
        "INSERT INTO jxcCaiGouMaster (AutoNum, BianHao, WanChenDH, JieMeiKDW, GouHuoFS, JieSuanBH, LoginUser, IsJieSuan, "
        "MeiKuanJS, MKJS_CerID, CerID) VALUES (1, '26060001', 'WC1', 2, 2, 'JS1', '李四', 1, 1, 'MK1', 'PZ1'),"
        "(2, '26060002', 'WC1', 7, 5, 'JS1', '李四', 0, 0, NULL, NULL);"
        "INSERT INTO jxcCaiGouChild (AutoNum, RowCounts, BianHao, PingZhong, ShuLiang, DanJia, JinE, YingKui, JiangChengJG) "
        "VALUES (1, 1, '26060001', '2', 4, 10, 40, 0.5, 2), (2, 1, '26060002', '9', 1, 1, 1, 0, 0)"));
    ClsCGPZ pz;
    ASSERT_TRUE(pz.GetAtIt(QStringLiteral("JS1")));
    EXPECT_EQ(pz.JSDW->MingCheng, QStringLiteral("东方煤业"));
    EXPECT_EQ(pz.GHFS.MingCheng, QStringLiteral("铁运"));
    EXPECT_EQ(pz.PZ, QStringLiteral("精煤"));
    EXPECT_TRUE(pz.JieS && pz.MKJS);
    EXPECT_EQ(pz.MKPZH, QStringLiteral("MK1"));
    EXPECT_EQ(pz.PingZH, QStringLiteral("PZ1"));
    EXPECT_EQ(pz.LoginUser, QStringLiteral("李四"));
    pz.MoveNext();
    EXPECT_EQ(pz.BH, QStringLiteral("26060002"));
    EXPECT_TRUE(pz.JSDW->MingCheng.isEmpty() && pz.PZ.isEmpty()) << "unknown partner and kind stay in";
    pz.MoveNext();
    EXPECT_TRUE(pz.Eof());
    // Puts the cursor back on document 1, whose gain of 0.5 and reward price of 2 are not zero.
    // From document 2, where both are 0, keeping and clearing would look the same. The amount does
    // clear, from 40 to 0.
    ASSERT_TRUE(pz.GetAtIt(QStringLiteral("JS1")));
    EXPECT_FALSE(pz.GetAtIt_JSDW(QStringLiteral("无名")));
    EXPECT_EQ(pz.YK, Quantity::fromText(QStringLiteral("0.5")));
    EXPECT_EQ(pz.JC, core::UnitPrice::fromText(QStringLiteral("2")));
    EXPECT_EQ(pz.JE, Money());
}

QM_INSTANTIATE_ENGINES(VoucherSourceTest);

} // namespace
} // namespace qm::documents
