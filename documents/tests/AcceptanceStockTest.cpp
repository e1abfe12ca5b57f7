/*
 * Checks the life of bills after intake: release, the list of bills on offer, and deletion once
 * the receipt is void. Each test starts from two batches made by the real intake and calls
 * AcceptanceStock, then reads state and notes back from ChenDuiChild. Refusals are checked
 * together with the rows they must leave untouched. Receipts are voided by a plain UPDATE, so
 * AcceptanceStock has to find that out from the Receipt table itself.
 */
#include "documents/acceptance/AcceptanceBatchWriter.h"
#include "platform/testing/LockedWrites.h"
#include "documents/acceptance/AcceptanceStock.h"
#include "documents/tests/AcceptanceFixture.h"

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using testing::AcceptanceTest;

// Two batches of partner 1: A (receipt RA, two bills) and B (receipt RB, one bill); partner 3 is
// where released bills go.
class AcceptanceStockTest : public AcceptanceTest {
protected:
    void SetUp() override
    {
        AcceptanceTest::SetUp();
        addPartner(1, QStringLiteral("华东公司"));
        addPartner(3, QStringLiteral("受让公司"));
        addReceipt(QStringLiteral("RA"), 1, 300);
        addReceipt(QStringLiteral("RB"), 1, 50);
        // The trailing spaces in A1's note are deliberate: the release is expected to drop them.
        // A2 has no note at all.
        batchA = takeIn(1, QStringLiteral("RA"), "300",
                        {bill(QStringLiteral("A1"), "100", QStringLiteral("到期托收  ")), bill(QStringLiteral("A2"), "200")});
        batchB = takeIn(1, QStringLiteral("RB"), "50", {bill(QStringLiteral("B1"), "50")});
    }
    AcceptanceStock stock() { return AcceptanceStock(db()); }
    common::StoreResult release(const QStringList& bills, ReleaseWay way)
    {
        return stock().release(bills, way, {3, QStringLiteral("出纳乙"), QDate(2024, 4, 2)});
    }
    // Column 0 of the list is the full bill number, batch plus position.
    QStringList listedBills()
    {
        const db::RowSet rs = stock().listed();
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r)
            out << db::RowSet::toText(rs.valueAt(r, 0));
        return out;
    }
    // 0 is in stock; a release stores its way, 1 for a transfer and 2 for a discount.
    int state(const QString& bill)
    {
        return number(QStringLiteral("SELECT IsCK FROM ChenDuiChild WHERE ChenDuiCBH = ?"), {bill});
    }
    void voidReceipt(const QString& receipt)
    {
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Receipt SET ZF = 1 WHERE PJHM = ?"), {receipt});
    }

    QString batchA;
    QString batchB;
};

TEST_P(AcceptanceStockTest, ReleaseWritesTheWayThePartnerAndTheMarkedNote)
{
    const QString a1 = batchA + u'1', a2 = batchA + u'2';
    release({a1}, ReleaseWay::Transfer);
    release({a2}, ReleaseWay::Discount);
    // The marker goes in front of the trimmed note; with no note, as for A2, it stands alone.
    EXPECT_EQ(text(QStringLiteral("SELECT BeiZhu FROM ChenDuiChild WHERE ChenDuiCBH = ?"), {a1}),
              QStringLiteral("<转让>到期托收"));
    EXPECT_EQ(text(QStringLiteral("SELECT BeiZhu FROM ChenDuiChild WHERE ChenDuiCBH = ?"), {a2}), QStringLiteral("<贴现>"));
    EXPECT_EQ(state(a1), 1);
    EXPECT_EQ(state(a2), 2);
    // The partner is part of the WHERE clause, so the name is found only if ZFDW is 3 as well.
    EXPECT_EQ(text(QStringLiteral("SELECT ZFUser FROM ChenDuiChild WHERE ChenDuiCBH = ? AND ZFDW = 3"), {a1}),
              QStringLiteral("出纳乙"));
    EXPECT_EQ(listedBills(), QStringList{batchB + u'1'}) << "released bills leave the list";
}

// A bill listed again because its receipt was voided, or released on another workstation since
// the list was read, refuses the whole action: no bill of it is released, none twice.
TEST_P(AcceptanceStockTest, OnlyBillsInStockAreReleased)
{
    const QString a1 = batchA + u'1', a2 = batchA + u'2';
    // Release first, then void: this order gives a bill that is listed again although its state is
    // still 1.
    release({a1}, ReleaseWay::Transfer);
    voidReceipt(QStringLiteral("RA"));
    EXPECT_EQ(listedBills(), (QStringList{a1, a2, batchB + u'1'})) << "the void receipt's bills are listed for 删除";
    for (const ReleaseWay way : {ReleaseWay::Payment, ReleaseWay::Transfer}) {
        // The bill in stock comes first, so a release that wrote bill by bill without undoing
        // would leave A2 released. Both another way and the same way as before are refused.
        const common::StoreResult again = release({a2, a1}, way);
        EXPECT_FALSE(again) << "a released bill was released again";
        EXPECT_EQ(again.message, QStringLiteral("承兑编号 [") + a1 + QStringLiteral("] 已出库,不能再出库!"));
        EXPECT_EQ(state(a2), 0) << "the bill in stock beside it stays in stock";
        EXPECT_EQ(state(a1), 1);
        EXPECT_EQ(text(QStringLiteral("SELECT BeiZhu FROM ChenDuiChild WHERE ChenDuiCBH = ?"), {a1}),
                  QStringLiteral("<转让>到期托收"))
            << "no second marker";
    }
    // The check alone gives the same refusal as the release, naming the bill that is out.
    EXPECT_EQ(stock().requireInStock({a2, a1}).message,
              QStringLiteral("承兑编号 [") + a1 + QStringLiteral("] 已出库,不能再出库!"));
    EXPECT_TRUE(stock().requireInStock({a2, batchB + u'1'}));
}

// Bills go only once their receipt is void, all of the batch at once; the batch row stays, so
// its number is never given again.
TEST_P(AcceptanceStockTest, DeleteTakesTheBatchOnlyOnceItsReceiptIsVoid)
{
    // While the receipt is valid there is no void receipt to name, and the delete reports 0 bills
    // and removes none.
    EXPECT_FALSE(stock().voidReceiptOf(batchA).has_value());
    EXPECT_EQ(stock().deleteBills(batchA), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild WHERE ChenDuiBH = ?"), {batchA}), 2);

    voidReceipt(QStringLiteral("RA"));
    EXPECT_EQ(stock().voidReceiptOf(batchA).value_or(QString()), QStringLiteral("RA"));
    // The batch is derived from one bill's number, CD240300012 to CD24030001, and both of its
    // bills go.
    EXPECT_EQ(stock().deleteBills(AcceptanceStock::batchOf(batchA + u'2')), 2);
    EXPECT_EQ(listedBills(), QStringList{batchB + u'1'});
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiMain")), 2);
    addReceipt(QStringLiteral("RC"), 1, 10);
    // Batches 0001 and 0002 both still have their rows, so the next intake gets 0003.
    EXPECT_EQ(takeIn(1, QStringLiteral("RC"), "10", {bill(QStringLiteral("C1"), "10")}), QStringLiteral("CD24030003"));
}

QM_INSTANTIATE_ENGINES(AcceptanceStockTest);

} // namespace
} // namespace qm::documents
