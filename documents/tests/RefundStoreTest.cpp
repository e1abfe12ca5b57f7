/*
 * Runs the refund store against a database: numbering, the refundable balance and deletion.
 * Refunds share the Receipt table with receipts and differ by KuanXiangLB 2. Saves use one fixed
 * refund dated February 2024 under a business date chosen by the test, which shows that the number
 * follows the business date and not the refund's own. Deletes first read the refund as the list
 * shows it and hand that picture to remove. The partner and accounts named by the fixed refund are
 * stored before the first save.
 */
#include "documents/receipts/RefundStore.h"
#include "platform/testing/LockedWrites.h"
#include "documents/receipts/clsShouKuan.h"
#include "documents/tests/DocumentsFixture.h"
#include "documents/tests/OutsideOperations.h"
#include "documents/tests/ReceiptRows.h"
#include "platform/testing/CurrentSite.h"
#include "platform/testing/MessageRecorder.h"

#include <atomic>
#include <thread>
#include <vector>

namespace qm::documents {
namespace {

using core::Money;
using testing::insertReceiptRow;
using testing::ReceiptRow;

class RefundStoreTest : public testing::DocumentsTest {
protected:
    static RefundRecord refund(const char* amount = "50")
    {
        // The values go in by position, so their order must follow the fields of RefundRecord.
        return {QDate(2024, 2, 10),
                1,
                QStringLiteral("2202-1"),
                Money::fromText(QString::fromLatin1(amount)),
                QStringLiteral("1002"),
                QStringLiteral("退货款"),
                0,
                {},
                {}};
    }
    // The partner and the accounts refund() names.
    void addRefundParties()
    {
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (1, '华东公司', 'HDGS')"));
        addAccounts({QStringLiteral("2202-1"), QStringLiteral("1002")});
    }
    // Passes on only the number; a test that expects a refusal calls saving and reads its message.
    QString save(const QDate& businessDate = QDate(2025, 3, 15)) { return saving(businessDate).value; }
    // The delete of the refund as the list shows it now (one the list does not show, by its number).
    common::StoreResult removeListed(const QString& number)
    {
        RefundStore store(db());
        // A number the list lacks, such as a receipt's, still reaches remove with its other fields
        // empty, so the store itself has to refuse it.
        return store.remove(store.listed(number).value_or(ShownRefund{number, {}, {}, {}, {}}));
    }
    common::StoreValue<QString> saving(const QDate& businessDate)
    {
        return RefundStore(db()).registerRefund(refund(), {QStringLiteral("出纳甲"), businessDate});
    }
};

// TK, the business date's year and month, and the month's serial: gaps stay, the greatest number
// deleted is drawn again, receipts of the month count, and after 9999 the month is used up.
TEST_P(RefundStoreTest, NumbersRunPerBusinessMonth)
{
    addRefundParties();
    EXPECT_EQ(save(), QStringLiteral("TK25030001"));
    EXPECT_EQ(save(), QStringLiteral("TK25030002"));
    EXPECT_EQ(save(QDate(2025, 4, 1)), QStringLiteral("TK25040001")) << "a new month starts again";
    EXPECT_EQ(text(QStringLiteral("SELECT SDRQ FROM Receipt WHERE PJHM = 'TK25040001'")).left(10), QStringLiteral("2024-02-10"))
        << "the refund date is the picked one, the number the business month's";

    // The serial follows the greatest number stored, not the count of rows: after 0001, 0002 and
    // this 0007 the next is 0008.
    insertReceiptRow(db(), {"TK25030007", 2, 1, "2025-03-01", "1", 0, 1}); // void, still counted
    EXPECT_EQ(save(), QStringLiteral("TK25030008"));
    ASSERT_TRUE(removeListed(QStringLiteral("TK25030008")));
    EXPECT_EQ(save(), QStringLiteral("TK25030008")) << "the greatest number deleted comes back";
    // 0002, 0007 and 0008 remain, so the next serial is 8 + 1 = 9 and 0001 stays free.
    removeListed(QStringLiteral("TK25030001"));
    EXPECT_EQ(save(), QStringLiteral("TK25030009")) << "a gap is not filled";

    const db::RowSet row = db().query(QStringLiteral("SELECT SDDW, SDKM, JinE, ZFDW, ZFKM, BeiZhu, LoginUser, KuanXiangLB, "
                                                     "MKJS, IsChenDui, XiFu, XJLL, IsPrint, ZF, Flag, CerHM "
                                                     "FROM Receipt WHERE PJHM = 'TK25030009'"));
    ASSERT_EQ(row.recordCount(), 1);
    QStringList stored;
    for (int c = 0; c < row.fieldCount(); ++c)
        stored << db::RowSet::toText(row.valueAt(0, c));
    // XiFu and CerHM are empty, which gives the double bar in the middle and the bar at the end.
    EXPECT_EQ(stored.join(u'|'), QStringLiteral("1|2202-1|50|0|1002|退货款|出纳甲|2|0|0||0|0|0|0|"));

    // With 9999 taken, four digits cannot hold the next serial; both the early check and the save
    // itself must refuse, and the month keeps its one row.
    insertReceiptRow(db(), {"TK25059999", 2});
    EXPECT_EQ(RefundStore(db()).nextNumber(QDate(2025, 5, 2)).result.message, RefundStore::kNumbersUsedUp)
        << "the check before the paper";
    EXPECT_EQ(saving(QDate(2025, 5, 2)).result.message, RefundStore::kNumbersUsedUp);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt WHERE PJHM LIKE 'TK2505%'")), 1);
}

// Savers on their own connections at once: every refund stored, no number twice.
TEST_P(RefundStoreTest, ConcurrentSaversNeverShareANumber)
{
    addRefundParties();
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    for (int savers : {2, 8}) {
        // An empty table starts the serial at 0001 again, so the greatest number can be worked out
        // for each round.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM Receipt"));
        std::atomic<int> failed{0};
        std::vector<std::thread> threads;
        threads.reserve(static_cast<std::size_t>(savers));
        for (int i = 0; i < savers; ++i)
            threads.emplace_back([&] {
                // An exception that leaves a thread's function ends the whole process, so it is
                // caught here and counted. A refusal that does not throw shows up only in the
                // counts below.
                try {
                    auto conn = db::Connection::open(connStr, settings);
                    for (int k = 0; k < 3; ++k)
                        RefundStore(*conn).registerRefund(refund(), {QStringLiteral("u"), QDate(2025, 3, 15)});
                } catch (const std::exception& e) {
                    ++failed;
                    ADD_FAILURE() << e.what();
                }
            });
        // The threads use locals of this loop by reference, so they must end before those go out
        // of scope and before the results are read.
        for (std::thread& t : threads)
            t.join();
        EXPECT_EQ(failed.load(), 0) << savers << " savers";
        // Two savers give 6 numbers up to TK25030006, eight give 24 up to TK25030024. A count
        // equal to the greatest serial leaves no room for a gap or a repeat.
        EXPECT_EQ(number(QStringLiteral("SELECT count(DISTINCT PJHM) FROM Receipt")), savers * 3) << savers << " savers";
        EXPECT_EQ(text(QStringLiteral("SELECT max(PJHM) FROM Receipt")),
                  QStringLiteral("TK2503%1").arg(savers * 3, 4, 10, QChar(u'0')));
    }
}

// Confirmed receipts less confirmed refunds of the partner, void and unconfirmed rows left out,
// less the cash the outside database received from the partner; unreachable, that counts 0.
TEST_P(RefundStoreTest, RefundableAmount)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (1, '华东公司', 'HDGS'), (2, '北方公司', 'BFGS')"));
    for (const ReceiptRow& r : std::initializer_list<ReceiptRow>{{"101", 1, 1, "2024-03-20", "5000.10", 1},
                                                                 {"102", 1, 1, "2024-03-20", "700", 0},    // not confirmed
                                                                 {"103", 1, 1, "2024-03-20", "900", 1, 1}, // void
                                                                 {"104", 1, 2, "2024-03-20", "300", 1},    // another partner
                                                                 {"TK24030001", 2, 1, "2024-03-20", "1000.05", 1},
                                                                 {"TK24030002", 2, 1, "2024-03-20", "80", 0},     // not confirmed
                                                                 {"TK24030003", 2, 1, "2024-03-20", "60", 1, 1}}) // void
        insertReceiptRow(db(), r);
    RefundStore store(db());
    // 5000.10 less 1000.05; the other rows are left out by their state or their partner.
    EXPECT_EQ(store.confirmedBalance(1), Money::fromText(QStringLiteral("4000.05")));
    // A partner without rows has a balance of zero, not an error.
    EXPECT_EQ(store.confirmedBalance(3), Money());

    qm::testing::CurrentSite current(site().settings());
    qm::testing::MessageRecorder messages;
    clsShouKuan outside(site().connectionString(testing::createOutsideOperations(site())));
    // The outside cash of this partner comes to 1200.50: 4000.05 - 1200.50 = 2799.55.
    EXPECT_EQ(store.confirmedBalance(1) - outside.GetAtIt_XianKuan(1), Money::fromText(QStringLiteral("2799.55")));
    clsShouKuan unreachable(site().connectionString(site().uniqueName(QStringLiteral("nowhere"))));
    EXPECT_EQ(store.confirmedBalance(1) - unreachable.GetAtIt_XianKuan(1), Money::fromText(QStringLiteral("4000.05")));
    EXPECT_TRUE(outside.opened());
    // The failure is kept in opened() and the class shows no message of its own; the recorder, in
    // place before both objects were made, proves it.
    EXPECT_EQ(unreachable.opened().message, QStringLiteral("外部业务数据库连接错误"));
    EXPECT_TRUE(messages.texts().isEmpty()) << "the window that made it tells it";
}

// A refund is deleted while it has no voucher, confirmed or not; a vouchered one, a receipt and a
// missing number stay and say why.
TEST_P(RefundStoreTest, DeleteRequiresARefundWithoutVoucher)
{
    insertReceiptRow(db(), {"TK24030001", 2, 1, "2024-03-20", "10", 1});
    insertReceiptRow(db(), {"TK24030002", 2, 1, "2024-03-20", "10", 1, 0, "202403-4"});
    // Only the number is given, so the defaults of ReceiptRow make this an ordinary receipt; the
    // store answers for it as for a number not stored.
    insertReceiptRow(db(), {"0000101"});
    RefundStore store(db());
    EXPECT_EQ(store.stateOf(QStringLiteral("TK24030001")), RefundStore::Stored::Deletable);
    EXPECT_EQ(store.stateOf(QStringLiteral("TK24030002")), RefundStore::Stored::Vouchered);
    EXPECT_EQ(store.stateOf(QStringLiteral("0000101")), RefundStore::Stored::Missing);
    EXPECT_TRUE(removeListed(QStringLiteral("TK24030001")));
    EXPECT_EQ(removeListed(QStringLiteral("TK24030002")).message, QStringLiteral("当前退款已做凭证，不得删除！"));
    EXPECT_EQ(removeListed(QStringLiteral("0000101")).message, QStringLiteral("当前退款已不存在！"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt")), 2);
}

QM_INSTANTIATE_ENGINES(RefundStoreTest);

} // namespace
} // namespace qm::documents
