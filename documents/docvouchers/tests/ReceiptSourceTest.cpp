#include "documents/docvouchers/tests/DocumentVoucherFixture.h"
#include "vouchers/entry/VoucherDeletion.h"

#include <QDate>

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using testing::DocumentVoucherTest;

class ReceiptSourceTest : public DocumentVoucherTest {
protected:
    ProposedVoucher receipts(bool confirmedOnly = true)
    {
        return DocumentVoucherStore(db()).listReceipts(user(), confirmedOnly);
    }
};

TEST_P(ReceiptSourceTest, AReceiptGivesTwoLinesAndARefundTheNegatedAmountInTheTotals)
{
    addReceipt(QStringLiteral("0000001"), {{QStringLiteral("ZFDW"), 2}, {QStringLiteral("IsChenDui"), 1},
                                           {QStringLiteral("ChenDuiBH"), QStringLiteral("CD24030001")}});
    addReceipt(QStringLiteral("TK0001"), {{QStringLiteral("KuanXiangLB"), 2}, {QStringLiteral("JinE"), 100.0},
                                          {QStringLiteral("SDRQ"), QDate(2024, 3, 11)}, {QStringLiteral("XJLL"), 0}});
    const ProposedVoucher v = receipts();
    ASSERT_EQ(v.lines().size(), 4);
    EXPECT_EQ(v.cells(0), (QStringList{"货款[0000001]<华东公司>{承兑[CD24030001]}", "1001", "库存现金", "300.00", "0.00",
                                       "销售商品收到的现金", "7", "0000001", ""}));
    EXPECT_EQ(v.cells(1), (QStringList{"<库存现金>货款[0000001]{承兑[CD24030001]}", "1122-1", "应收账款\\华东公司", "0.00",
                                       "300.00", "", "0", "0000001", ""}));
    EXPECT_EQ(v.cells(2).mid(0, 5), (QStringList{"货款[TK0001]<华东公司>", "1001", "库存现金", "-100.00", "0.00"}));
    // Without a transfer partner the second line starts with the summary.
    EXPECT_EQ(v.cells(3).mid(0, 5), (QStringList{"货款[TK0001]", "1122-1", "应收账款\\华东公司", "0.00", "-100.00"}));
    // The totals add the lines as shown.
    EXPECT_EQ(v.debitTotal().text(), QStringLiteral("200.00"));
    EXPECT_EQ(v.creditTotal().text(), QStringLiteral("200.00"));
}

TEST_P(ReceiptSourceTest, OnlyTheUsersOpenReceiptsAreListedAndAnUnknownAccountIsMarked)
{
    addReceipt(QStringLiteral("0000001"), {{QStringLiteral("ZFKM"), QStringLiteral("9999")}});
    addReceipt(QStringLiteral("0000002"), {{QStringLiteral("IsPrint"), 0}});
    addReceipt(QStringLiteral("0000003"), {{QStringLiteral("LoginUser"), QStringLiteral("会计乙")}});
    addReceipt(QStringLiteral("0000004"), {{QStringLiteral("ZF"), 1}});
    addReceipt(QStringLiteral("0000005"), {{QStringLiteral("Flag"), 1}});
    addReceipt(QStringLiteral("0000006"), {{QStringLiteral("MKJS"), 1}});
    ProposedVoucher v = receipts();
    ASSERT_EQ(v.lines().size(), 2);
    EXPECT_TRUE(v.lines().at(0).marked);
    EXPECT_EQ(v.cells(0).mid(1, 2), (QStringList{"9999", ""}));
    EXPECT_EQ(v.cells(0).at(6), QStringLiteral("0"));
    EXPECT_FALSE(v.lines().at(1).marked);
    EXPECT_EQ(receipts(false).lines().size(), 4);
}

TEST_P(ReceiptSourceTest, VoucheredReceiptsAreMarkedAndReleasedByDeletingTheVoucher)
{
    addReceipt(QStringLiteral("0000001"), {});
    addReceipt(QStringLiteral("0000002"), {{QStringLiteral("JinE"), 50.0}});
    ProposedVoucher v = receipts();
    const GenerationResult r = DocumentVoucherStore(db()).generate(v, QDate(2024, 3, 20), context());
    ASSERT_TRUE(r.written()) << r.refusal->toStdString();
    const db::RowSet lines = db().query(QStringLiteral("SELECT Cashrun_ID, DQuantity FROM CerDetail ORDER BY RowsCount"));
    ASSERT_EQ(lines.recordCount(), 4);
    EXPECT_EQ(lines.integer(QStringLiteral("Cashrun_ID")), 7);
    EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM Receipt WHERE Flag = 1 AND CerHM = '202403-1'")), 2);
    EXPECT_TRUE(receipts().lines().isEmpty());

    vouchers::VoucherDeletion(db(), {r.autoNum, r.cerID, r.cerDate}).execute(false, false);
    EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM Receipt WHERE Flag = 0 AND CerHM = ''")), 2);
    EXPECT_EQ(receipts().lines().size(), 4);
}

TEST_P(ReceiptSourceTest, AReceiptVoidedAfterListingStopsTheVoucher)
{
    addReceipt(QStringLiteral("0000001"), {});
    ProposedVoucher v = receipts();
    db().execute(QStringLiteral("UPDATE Receipt SET ZF = 1"));
    const GenerationResult r = DocumentVoucherStore(db()).generate(v, QDate(2024, 3, 20), context());
    ASSERT_FALSE(r.written());
    EXPECT_EQ(*r.refusal, QStringLiteral("生成凭证没有成功!\n来源数据已改变，请重新选择"));
    EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM CerGather")), 0);
}

QM_INSTANTIATE_ENGINES(ReceiptSourceTest);

} // namespace
} // namespace qm::documents
