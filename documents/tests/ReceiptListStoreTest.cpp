#include "documents/acceptance/AcceptanceReceipts.h"
#include "documents/receipts/ReceiptListStore.h"
#include "documents/tests/AcceptanceFixture.h"
#include "documents/tests/ReceiptRows.h"

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using testing::AcceptanceTest;
using testing::ReceiptRow;

class ReceiptListStoreTest : public AcceptanceTest {
protected:
    void SetUp() override
    {
        AcceptanceTest::SetUp();
        addPartner(1, QStringLiteral("华东公司"));
        addPartner(2, QStringLiteral("北方公司"));
    }
    static QStringList numbers(const db::RowSet& rs)
    {
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r)
            out << db::RowSet::toText(rs.valueAt(r, 0));
        return out;
    }
};

// Which receipts the entry list and the acceptance picker of payer 1 keep: the entry list every
// live cash receipt without a voucher, the picker every live cash receipt of the payer without
// bills, a voucher or not; both by number.
TEST_P(ReceiptListStoreTest, ListsKeepTheirReceiptsByNumber)
{
    ReceiptRow plain{"0000003"};
    ReceiptRow otherPayer{"0000001"};
    otherPayer.payer = 2;
    otherPayer.transfer = 1;
    ReceiptRow voided{"0000002"};
    voided.voided = 1;
    ReceiptRow refund{"0000004"};
    refund.kind = 2;
    ReceiptRow withVoucher{"0000005"};
    withVoucher.voucher = "记-1";
    ReceiptRow withBills{"0000006"};
    withBills.bills = 1;
    ReceiptRow unknownPayer{"0000007"};
    unknownPayer.payer = 9;
    for (const ReceiptRow& r : {plain, otherPayer, voided, refund, withVoucher, withBills, unknownPayer})
        testing::insertReceiptRow(db(), r);

    const db::RowSet entries = ReceiptListStore(db()).entryList();
    EXPECT_EQ(numbers(entries), (QStringList{"0000001", "0000003", "0000006", "0000007"}));
    ASSERT_EQ(entries.recordCount(), 4);
    EXPECT_EQ(db::RowSet::toText(entries.valueAt(0, 2)), QStringLiteral("北方公司")) << "the payer's name";
    EXPECT_EQ(db::RowSet::toText(entries.valueAt(0, 7)), QStringLiteral("华东公司")) << "the transfer partner's name";
    EXPECT_EQ(db::RowSet::toText(entries.valueAt(3, 2)), QString()) << "a payer no longer listed leaves the name empty";

    EXPECT_EQ(numbers(AcceptanceReceipts(db()).withoutBills(1)), (QStringList{"0000003", "0000005"}));
    EXPECT_TRUE(numbers(AcceptanceReceipts(db()).withoutBills(9)).isEmpty()) << "only a listed payer's receipts";
}

// Voiding finds a receipt of any kind by its full number; no row for an unknown one.
TEST_P(ReceiptListStoreTest, ByNumberFindsEveryKind)
{
    ReceiptRow refund{"TK0000004"};
    refund.kind = 2;
    refund.voided = 1;
    testing::insertReceiptRow(db(), refund);
    const db::RowSet found = ReceiptListStore(db()).byNumber(QStringLiteral("TK0000004"));
    ASSERT_EQ(found.recordCount(), 1);
    EXPECT_EQ(db::RowSet::toText(found.valueAt(0, 1)), QStringLiteral("华东公司"));
    EXPECT_EQ(static_cast<int>(db::RowSet::toNumber(found.valueAt(0, 12))), 1) << "ZF";
    EXPECT_EQ(ReceiptListStore(db()).byNumber(QStringLiteral("TK000000")).recordCount(), 0);
}

// A stored batch's bills come back in the order they were numbered, their amounts exact.
TEST_P(ReceiptListStoreTest, BatchBillsComeInTheirNumberOrder)
{
    addReceipt(QStringLiteral("0000010"), 1, 1234.67);
    const QString batch =
        takeIn(1, QStringLiteral("0000010"), "1234.67",
               {bill(QStringLiteral("P2"), "1234.57"), bill(QStringLiteral("P1"), "0.10", QStringLiteral("末张"))});
    const AcceptanceBills bills = ReceiptListStore(db()).batchBills(batch);
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills.at(0).piaoHao, QStringLiteral("P2"));
    EXPECT_EQ(bills.at(0).amount, core::Money::fromText(QStringLiteral("1234.57")));
    EXPECT_EQ(bills.at(0).issued, QDate(2024, 3, 1));
    EXPECT_EQ(bills.at(0).due, QDate(2024, 9, 1));
    EXPECT_EQ(bills.at(1).piaoHao, QStringLiteral("P1"));
    EXPECT_EQ(bills.at(1).amount, core::Money::fromText(QStringLiteral("0.10")));
    EXPECT_EQ(bills.at(1).note, QStringLiteral("末张"));
    EXPECT_TRUE(ReceiptListStore(db()).batchBills(QStringLiteral("CD99990001")).isEmpty());
}

QM_INSTANTIATE_ENGINES(ReceiptListStoreTest);

} // namespace
} // namespace qm::documents
