/*
 * Turns stored receipts into a proposed voucher, writes it, and checks both the rows written and
 * the receipts' own marks. Each test inserts receipts by overriding a few columns of a default
 * row, then lists them through DocumentVoucherStore; some pass that listing on to generate(). The
 * database is the shared state: a written voucher sets Flag and CerHM on its receipts, which takes
 * them out of the next listing until the voucher is deleted. The later tests change the receipts
 * or the listed lines between listing and generating, and expect a refusal that writes nothing.
 */
#include "documents/docvouchers/tests/DocumentVoucherFixture.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/entry/VoucherDeletion.h"

#include <QDate>

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using testing::DocumentVoucherTest;

class ReceiptSourceTest : public DocumentVoucherTest {
protected:
    // Reads the database afresh on every call, so a second call shows what a generate or a
    // deletion did to the receipts. Passing false also lets in receipts with IsPrint = 0.
    ProposedVoucher receipts(bool confirmedOnly = true) { return DocumentVoucherStore(db()).listReceipts(user(), confirmedOnly); }
};

TEST_P(ReceiptSourceTest, AReceiptGivesTwoLinesAndARefundTheNegatedAmountInTheTotals)
{
    addReceipt(QStringLiteral("0000001"), {{QStringLiteral("ZFDW"), 2},
                                           {QStringLiteral("IsChenDui"), 1},
                                           {QStringLiteral("ChenDuiBH"), QStringLiteral("CD24030001")}});
    // KuanXiangLB = 2 makes this the refund: its amount is stored as a positive 100 and negated by
    // the listing, staying on the same debit and credit sides.
    addReceipt(QStringLiteral("TK0001"), {{QStringLiteral("KuanXiangLB"), 2},
                                          {QStringLiteral("JinE"), 100.0},
                                          {QStringLiteral("SDRQ"), QDate(2024, 3, 11)},
                                          {QStringLiteral("XJLL"), 0}});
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
    // On both sides 300.00 from the receipt plus -100.00 from the refund gives 200.00.
    EXPECT_EQ(v.creditTotal().text(), QStringLiteral("200.00"));
}

TEST_P(ReceiptSourceTest, OnlyTheUsersOpenReceiptsAreListedAndAnUnknownAccountIsMarked)
{
    // Each of the six receipts departs from the default in one column. The first stays listed in
    // spite of its unknown account, the second waits on its confirmation, and the other four are
    // left out whichever way the list is asked for.
    addReceipt(QStringLiteral("0000001"), {{QStringLiteral("ZFKM"), QStringLiteral("9999")}});
    addReceipt(QStringLiteral("0000002"), {{QStringLiteral("IsPrint"), 0}});
    addReceipt(QStringLiteral("0000003"), {{QStringLiteral("LoginUser"), QStringLiteral("会计乙")}});
    addReceipt(QStringLiteral("0000004"), {{QStringLiteral("ZF"), 1}});
    addReceipt(QStringLiteral("0000005"), {{QStringLiteral("Flag"), 1}});
    addReceipt(QStringLiteral("0000006"), {{QStringLiteral("MKJS"), 1}});
    ProposedVoucher v = receipts();
    ASSERT_EQ(v.lines().size(), 2);
    EXPECT_TRUE(v.lines().at(0).marked);
    // An unknown account keeps its code so that the user can see what was entered, while the name
    // stays empty and the cash flow ID falls to 0. The receipt's other line resolves normally and
    // is not marked.
    EXPECT_EQ(v.cells(0).mid(1, 2), (QStringList{"9999", ""}));
    EXPECT_EQ(v.cells(0).at(6), QStringLiteral("0"));
    EXPECT_FALSE(v.lines().at(1).marked);
    // Two lines each for 0000001 and the unconfirmed 0000002.
    EXPECT_EQ(receipts(false).lines().size(), 4);
}

TEST_P(ReceiptSourceTest, VoucheredReceiptsAreMarkedAndReleasedByDeletingTheVoucher)
{
    addReceipt(QStringLiteral("0000001"), {});
    addReceipt(QStringLiteral("0000002"), {{QStringLiteral("JinE"), 50.0}});
    ProposedVoucher v = receipts();
    const GenerationResult r = DocumentVoucherStore(db()).generate(v, QDate(2024, 3, 20), context());
    ASSERT_TRUE(r.written()) << r.result.message.toStdString();
    const db::RowSet lines = db().query(QStringLiteral("SELECT Cashrun_ID, DQuantity FROM CerDetail ORDER BY RowsCount"));
    ASSERT_EQ(lines.recordCount(), 4);
    EXPECT_EQ(lines.integer(QStringLiteral("Cashrun_ID")), 7);
    // Both receipts carry the number of the one voucher that took them: two receipts, four detail
    // rows, one CerHM.
    EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM Receipt WHERE Flag = 1 AND CerHM = '202403-1'")), 2);
    EXPECT_TRUE(receipts().lines().isEmpty());

    // The deletion is given the voucher as it reads now, taken after generate() wrote it. Deleting
    // must clear both Flag and CerHM, or the receipts would not be offered again as they are
    // below.
    vouchers::VoucherDeletion(db(), {r.autoNum, r.cerID, r.cerDate, vouchers::VoucherAsRead::of(db(), r.autoNum)}).execute(false);
    EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM Receipt WHERE Flag = 0 AND CerHM = ''")), 2);
    EXPECT_EQ(receipts().lines().size(), 4);
}

struct ReceiptChangeCase {
    const char* name;
    const char* change; // applied to receipt 0000001 by another workstation after the listing
};

// Each change is the SET part of an UPDATE. Some take the receipt out of the listing altogether
// (ZF, MKJS, LoginUser, IsPrint, Flag); the others leave it listed with different content, such as
// 360 in place of 300. Both kinds must end in the same refusal.
const ReceiptChangeCase kReceiptChangeCases[] = {
    {"Voided", "ZF = 1"},
    {"AmountCorrected", "JinE = 360"},
    {"NoVoucherTicked", "MKJS = 1"},
    {"MadeOverToAnotherCashier", "LoginUser = '会计乙'"},
    {"ConfirmationWithdrawn", "IsPrint = 0"},
    {"ReceivingAccountChanged", "SDKM = '1122-2-1'"},
    {"CashFlowItemCleared", "XJLL = 0"},
    {"PurposeRetyped", "XiFu = '预收款'"},
    {"VoucheredElsewhere", "Flag = 1, CerHM = '202403-9'"},
};

// The receipt is listed again under the write lock: a voucher is written only from receipts that
// still read as the window listed them, otherwise nothing is written and the receipt is named.
TEST_P(ReceiptSourceTest, AReceiptChangedAfterListingStopsTheVoucher)
{
    // A second connection makes the change arrive from another session than the one that listed
    // and generates.
    auto other = db::Connection::open(site().connectionString(accountName()), site().settings());
    for (const ReceiptChangeCase& c : kReceiptChangeCases) {
        SCOPED_TRACE(c.name);
        // Every round inserts the same two receipt numbers, so the rows of the round before have
        // to go first.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM Receipt"));
        addReceipt(QStringLiteral("0000001"), {});
        addReceipt(QStringLiteral("0000002"), {{QStringLiteral("JinE"), 50.0}});
        ProposedVoucher v = receipts();
        qm::testing::locked(*other).execute(QStringLiteral("UPDATE Receipt SET ") + QString::fromUtf8(c.change)
                                            + QStringLiteral(" WHERE PJHM = '0000001'"));
        const GenerationResult r = DocumentVoucherStore(db()).generate(v, QDate(2024, 3, 20), context());
        ASSERT_FALSE(r.written());
        EXPECT_EQ(r.result.message, QStringLiteral("生成凭证没有成功!\n收据 [0000001] 已改变，请重新选择"));
        EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM CerGather")), 0);
        EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM CerDetail")), 0);
        // The untouched receipt must not be marked either: one changed receipt stops the whole
        // voucher.
        EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM Receipt WHERE PJHM = '0000002' AND Flag = 0")), 1);
    }
}

// After 删除分录 of the debit of one receipt and the credit of another the voucher still balances,
// but each receipt would be marked vouchered with half of it booked: refused, and the line left of
// the first one is made current. Removing a receipt's both lines leaves it waiting.
TEST_P(ReceiptSourceTest, AReceiptIsVoucheredWholeOrNotAtAll)
{
    addReceipt(QStringLiteral("0000001"), {});
    addReceipt(QStringLiteral("0000002"), {});
    ProposedVoucher v = receipts();
    ASSERT_EQ(v.lines().size(), 4);
    // The higher index goes first so that the lower one still points at the intended line. What
    // stays is the credit of 0000001 and the debit of 0000002, equal amounts that balance.
    v.remove(3);
    v.remove(0);
    GenerationResult r = DocumentVoucherStore(db()).generate(v, QDate(2024, 3, 20), context());
    ASSERT_FALSE(r.written());
    EXPECT_EQ(r.result.message, QStringLiteral("收据 [0000001] 只剩一条分录,不能生成凭证!"));
    // After the removals the remaining line of 0000001 has moved up to index 0.
    EXPECT_EQ(r.markedLine, 0);
    EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM CerGather")), 0);
    EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM Receipt WHERE Flag = 1")), 0);

    v = receipts();
    // These are both lines of 0000002, so 0000001 is still whole and can be vouchered.
    v.remove(3);
    v.remove(2);
    r = DocumentVoucherStore(db()).generate(v, QDate(2024, 3, 20), context());
    ASSERT_TRUE(r.written()) << r.result.message.toStdString();
    EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM Receipt WHERE Flag = 1 AND PJHM = '0000001'")), 1);
    EXPECT_EQ(receipts().lines().size(), 2) << "the receipt left out is offered again";
}

QM_INSTANTIATE_ENGINES(ReceiptSourceTest);

} // namespace
} // namespace qm::documents
