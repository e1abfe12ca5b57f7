/*
 * Tests ReceiptConfirmation directly, without windows: which rows its list returns for receipts
 * and for refunds, and when setConfirmed accepts a change. A caller reads a ConfirmRow, then hands
 * that same row back with the wanted state, and the store compares it with what is stored at that
 * moment. The write test therefore takes its row first, changes the table through a second
 * connection, and only then calls setConfirmed. The result converts to bool for success and
 * carries the refusal text in message.
 */
#include "documents/receipts/ReceiptConfirmation.h"
#include "platform/db/RecordWrite.h"
#include "platform/testing/LockedWrites.h"
#include "documents/tests/DocumentsFixture.h"
#include "documents/tests/ReceiptRows.h"

#include <algorithm>

namespace qm::documents {
namespace {

using testing::insertReceiptRow;
using testing::ReceiptRow;

// Two partners are enough for the prefix filters. The second has a percent sign in its name, so
// that a pattern character taken from user input can be told from a literal one.
class ReceiptConfirmationTest : public testing::DocumentsTest {
protected:
    // Dates left out stay invalid here; listed() replaces them with the ends of March 2024.
    static ConfirmFilter filterOf(const char* number, const char* partner = "", bool confirmed = false, QDate from = {},
                                  QDate to = {})
    {
        return {QString::fromUtf8(number), QString::fromUtf8(partner), confirmed, from, to};
    }
    void SetUp() override
    {
        DocumentsTest::SetUp();
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (1, '华东公司', 'HDGS'), (2, '华%公司', 'HBGS')"));
    }
    // Returns only the numbers, sorted, so the order in which the store lists rows is not part of
    // the test. The filter comes by value because missing dates are filled in, each end on its
    // own.
    QStringList listed(ConfirmKind kind, ConfirmFilter filter)
    {
        if (!filter.from.isValid())
            filter.from = QDate(2024, 3, 1);
        if (!filter.to.isValid())
            filter.to = QDate(2024, 3, 31);
        QStringList numbers;
        for (const ConfirmRow& row : ReceiptConfirmation(db(), kind).list(filter))
            numbers << row.number;
        // This is a text sort: "1012" comes before "120", and the expected lists must be written
        // in that order.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    int printed(const char* number)
    {
        return this->number(QStringLiteral("SELECT IsPrint FROM Receipt WHERE PJHM = ?"), {QString::fromLatin1(number)});
    }
};

// What each window lists: a receipt only while open for vouchers (MKJS 0, not void, no voucher),
// a refund whatever its MKJS and voucher; both by state, number prefix, partner prefix and date.
TEST_P(ReceiptConfirmationTest, ListingFiltersOfBothWindows)
{
    // Most rows differ from 101 in one respect, so a wrong filter shows up as one extra or missing
    // number. 102 and 103 lie one day outside March, 1012 on its last day. 104 is confirmed, 105
    // void, 106 has a voucher, 107 has MKJS 1, and 108 names partner 9, which SetUp does not add.
    // TK24030002 has both voucher and MKJS 1 and must still be listed as a refund.
    for (const ReceiptRow& r : std::initializer_list<ReceiptRow>{{"101"},
                                                                 {"1012", 1, 1, "2024-03-31"},
                                                                 {"102", 1, 1, "2024-04-01"},
                                                                 {"103", 1, 1, "2024-02-29"},
                                                                 {"104", 1, 1, "2024-03-20", "100", 1},
                                                                 {"105", 1, 1, "2024-03-20", "100", 0, 1},
                                                                 {"106", 1, 1, "2024-03-20", "100", 0, 0, "202403-1"},
                                                                 {"107", 1, 1, "2024-03-20", "100", 0, 0, "", 1},
                                                                 {"108", 1, 9},
                                                                 {"120", 1, 2},
                                                                 {"109"},
                                                                 {"3101"},
                                                                 {"TK24030001", 2},
                                                                 {"TK24030002", 2, 1, "2024-03-20", "100", 0, 0, "202403-2", 1},
                                                                 {"TK24030003", 2, 1, "2024-03-20", "100", 0, 1},
                                                                 {"TK24030004", 2, 1, "2024-03-20", "100", 1}})
        insertReceiptRow(db(), r);
    // A null voucher number is not the same as the empty one the other rows carry: 109 is missing
    // from the expected lists although it has no voucher.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Receipt SET CerHM = NULL WHERE PJHM = '109'"));

    struct Case {
        const char* name;
        ConfirmKind kind;
        ConfirmFilter filter;
        QStringList expected;
    };
    // 3101 contains 101 but does not begin with it, so the prefix case leaves it out. Read as a
    // wildcard, "1%2" would find 1012 and 120; the expected list is empty. In the same way "华%"
    // would also match 华东公司, yet only 120, of partner 2, may appear. The one-day range shows that
    // both ends are inclusive.
    const Case cases[] = {
        {"receipts not confirmed", ConfirmKind::Receipt, filterOf(""), {"101", "1012", "120", "3101"}},
        {"receipts confirmed", ConfirmKind::Receipt, filterOf("", "", true), {"104"}},
        {"number prefix", ConfirmKind::Receipt, filterOf("101"), {"101", "1012"}},
        {"percent sign is literal", ConfirmKind::Receipt, filterOf("1%2"), {}},
        {"partner prefix", ConfirmKind::Receipt, filterOf("", "华东"), {"101", "1012", "3101"}},
        {"partner prefix with a literal percent", ConfirmKind::Receipt, filterOf("", "华%"), {"120"}},
        {"last day of the range",
         ConfirmKind::Receipt,
         filterOf("", "", false, QDate(2024, 3, 31), QDate(2024, 3, 31)),
         {"1012"}},
        {"refunds not confirmed", ConfirmKind::Refund, filterOf(""), {"TK24030001", "TK24030002"}},
        {"refunds confirmed", ConfirmKind::Refund, filterOf("", "", true), {"TK24030004"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listed(c.kind, c.filter), c.expected) << c.name;
}

// The row as the list shows it now (one it does not show, by its number alone).
ConfirmRow shownRow(ReceiptConfirmation& store, const char* number)
{
    // The fallback row has a number and otherwise default values. It lets a test call setConfirmed
    // for a row that this store does not list, such as a refund offered to the receipts store.
    ConfirmRow unlisted;
    unlisted.number = QString::fromLatin1(number);
    return store.listedRow(unlisted.number).value_or(unlisted);
}

// The write stands on the row as listed: a void, voucher, confirmation or correction made
// meanwhile wins, and the refusal says what now applies.
TEST_P(ReceiptConfirmationTest, WriteChangesOnlyARowStillListedAsShown)
{
    insertReceiptRow(db(), {"101"});
    insertReceiptRow(db(), {"102"});
    insertReceiptRow(db(), {"103", 1, 1, "2024-03-20", "100", 1});
    insertReceiptRow(db(), {"104", 1, 1, "2024-03-20", "1200"});
    insertReceiptRow(db(), {"TK24030001", 2, 1, "2024-03-20", "100", 0, 0, "202403-5"});
    ReceiptConfirmation receipts(db(), ConfirmKind::Receipt);
    ReceiptConfirmation refunds(db(), ConfirmKind::Refund);
    const auto other = otherWorkstation(); // another user's changes

    // The row is read before the other connection changes it; read afterwards, it would match the
    // table and prove nothing.
    const ConfirmRow shown101 = shownRow(receipts, "101");
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE Receipt SET ZF = 1 WHERE PJHM = '101'")); // another user's void
    // A void receipt is in neither list, so the refusal is the one for an empty list and not the
    // changed-record text.
    EXPECT_EQ(receipts.setConfirmed(shown101, true).message, QStringLiteral("没有要确认的记录！"));
    EXPECT_EQ(printed("101"), 0);
    EXPECT_EQ(receipts.listedRow(QStringLiteral("101")), std::nullopt);

    const ConfirmRow shown102 = shownRow(receipts, "102");
    EXPECT_TRUE(receipts.setConfirmed(shown102, true));
    // shown102 still says unconfirmed. The stored row remains listed, only in the other state, so
    // this refusal names that state.
    EXPECT_EQ(receipts.setConfirmed(shown102, true).message, QStringLiteral("当前收款记录已被确认！")) << "confirmed twice";
    // listedRow looks by number in both states, which is why the receipt is still found after its
    // confirmation.
    EXPECT_TRUE(receipts.listedRow(QStringLiteral("102")).value().confirmed);

    const ConfirmRow shown103 = shownRow(receipts, "103");
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE Receipt SET CerHM = '202403-9', Flag = 1 WHERE PJHM = '103'"));
    EXPECT_EQ(receipts.setConfirmed(shown103, false).message, QStringLiteral("没有要取消的记录！"))
        << "a vouchered receipt keeps its confirmation";
    EXPECT_EQ(printed("103"), 1);

    const ConfirmRow shown104 = shownRow(receipts, "104");
    // 104 stays open and unconfirmed, and only its amount goes from 1200 to 1500. No state message
    // applies, so the general stale-record text is expected.
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE Receipt SET JinE = 1500 WHERE PJHM = '104'"));
    EXPECT_EQ(receipts.setConfirmed(shown104, true).message, db::StaleRecord::defaultMessage())
        << "the notice printed said 1,200";
    EXPECT_EQ(printed("104"), 0);

    EXPECT_FALSE(receipts.setConfirmed(shownRow(receipts, "TK24030001"), true)) << "a refund is no receipt";
    EXPECT_TRUE(refunds.setConfirmed(shownRow(refunds, "TK24030001"), true)) << "a vouchered refund may be confirmed";
    // The row is read again for the withdrawal, because the one used to confirm still says
    // unconfirmed and would no longer match.
    EXPECT_TRUE(refunds.setConfirmed(shownRow(refunds, "TK24030001"), false));
    EXPECT_EQ(printed("TK24030001"), 0);
}

// Runs the TEST_P cases above, which have no run without an instantiation.
QM_INSTANTIATE_ENGINES(ReceiptConfirmationTest);

} // namespace
} // namespace qm::documents
