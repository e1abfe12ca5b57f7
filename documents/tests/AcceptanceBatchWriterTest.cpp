/*
 * Checks how a batch of acceptance bills gets its number and how an intake ties the batch, its
 * bills and the receipt together. The number tests plant rows straight into ChenDuiMain and ask
 * for the next number under a write lock; the intake tests call takeIn, directly or through the
 * fixture, and read the tables back with SQL. Numbers follow the business date passed in, so the
 * results do not depend on the day of the run. The last test calls insertBatch from several
 * threads, and there the caller owns the transaction and its commit.
 */
#include "documents/acceptance/AcceptanceBatchWriter.h"
#include "platform/testing/LockedWrites.h"
#include "documents/tests/AcceptanceFixture.h"

#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace qm::documents {
namespace {

using testing::AcceptanceTest;

class AcceptanceBatchWriterTest : public AcceptanceTest {
protected:
    void SetUp() override
    {
        AcceptanceTest::SetUp();
        addPartner(1, QStringLiteral("华东公司"));
        addPartner(2, QStringLiteral("北方公司"));
    }
    // The transaction ends without a commit, so asking reserves nothing: the same date gives the
    // same number until a batch row is added. Only the value comes back; a test that needs the
    // refusal's message calls the writer itself.
    QString nextNumber(const QDate& date)
    {
        db::Transaction tx(db(), db::Transaction::WriteLock);
        return AcceptanceBatchWriter(db()).NextBatchNumber(date).value;
    }
    // Plants a batch row with no bills under it, which is enough for the number search.
    void addBatchRow(const QString& batch)
    {
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO ChenDuiMain (ChenDuiBH, YongHu) VALUES (?, 1)"), {batch});
    }
};

// A number is CD, two digits of year, two of month and a four-digit serial: 5 September 2022 with
// 0008 and 0009 stored gives CD22090010.
struct BatchNumberCase {
    const char* name;
    QStringList stored;
    QDate businessDate;
    const char* expected;
};

// The rows cover the carry from 9 to 10, neighbouring months on both sides, the same month a year
// earlier, and the change of year. A higher serial in another month, such as CD22080041, must not
// raise September's.
const BatchNumberCase kBatchNumberCases[] = {
    {"FirstOfTheMonth", {}, QDate(2022, 9, 5), "CD22090001"},
    {"AfterTheNinth", {"CD22090008", "CD22090009"}, QDate(2022, 9, 5), "CD22090010"},
    {"OtherMonthsCountForNothing", {"CD22080041", "CD22100007", "CD21090003"}, QDate(2022, 9, 5), "CD22090001"},
    {"DecemberPrefix", {"CD22110002"}, QDate(2022, 12, 31), "CD22120001"},
    {"JanuaryOfTheNextYear", {"CD22120004"}, QDate(2023, 1, 2), "CD23010001"},
};

TEST_P(AcceptanceBatchWriterTest, BatchNumberIsTheMonthsHighestPlusOne)
{
    for (const BatchNumberCase& c : kBatchNumberCases) {
        SCOPED_TRACE(c.name);
        // The cases share one database. Without the delete, CD22090009 from the second case would
        // turn the third case's expected CD22090001 into CD22090010.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM ChenDuiMain"));
        for (const QString& b : c.stored)
            addBatchRow(b);
        EXPECT_EQ(nextNumber(c.businessDate), QString::fromLatin1(c.expected));
    }
}

// The number holds four serial digits: past 9999 a month's batches are refused, not numbered
// into eleven characters that the bill-to-batch rule would cut.
TEST_P(AcceptanceBatchWriterTest, SerialPastNineThousandNineHundredNinetyNineIsRefused)
{
    // Both sides of the limit: with 9998 stored the month still gives 9999, and the refusal starts
    // once 9999 itself is stored.
    addBatchRow(QStringLiteral("CD24039998"));
    EXPECT_EQ(nextNumber(QDate(2024, 3, 1)), QStringLiteral("CD24039999"));
    addBatchRow(QStringLiteral("CD24039999"));
    {
        // The writer is called directly because the message is checked too. The inner block ends
        // this transaction before the receipt and the intake below write on the same connection.
        db::Transaction tx(db(), db::Transaction::WriteLock);
        const common::StoreValue<QString> past = AcceptanceBatchWriter(db()).NextBatchNumber(QDate(2024, 3, 1));
        EXPECT_FALSE(past) << "the 10000th batch of a month was numbered " << past.value.toStdString();
        EXPECT_EQ(past.result.message, QStringLiteral("本月承兑批号已用完!"));
    }
    // A receipt's intake in that month is refused with it, nothing written.
    addReceipt(QStringLiteral("R1"), 1, 100);
    // The intake's default business date is 20 March 2024, which falls in the month just filled.
    EXPECT_EQ(intake(1, QStringLiteral("R1"), "100", {bill(QStringLiteral("P1"), "100")}).result.message,
              QStringLiteral("本月承兑批号已用完!"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT IsChenDui FROM Receipt WHERE PJHM = 'R1'")), 0);
    // The serial runs per month, so a full March leaves April starting at 0001.
    EXPECT_EQ(nextNumber(QDate(2024, 4, 1)), QStringLiteral("CD24040001"));
}

TEST_P(AcceptanceBatchWriterTest, IntakeStoresTheBatchItsBillsByPositionAndMarksTheReceipt)
{
    addReceipt(QStringLiteral("0000123"), 1, 1200);
    AcceptanceBills bills;
    // Twelve bills take the position into two digits. A bill's number is the batch number plus its
    // position without padding: bill 9 is CD240300019 and bill 12 is CD2403000112, so the first
    // ten characters are the batch in both.
    for (int i = 1; i <= 12; ++i)
        bills << bill(QStringLiteral("P%1").arg(i), "100", i == 1 ? QStringLiteral("首张") : QString());
    const QString batch = takeIn(1, QStringLiteral("0000123"), "1200", bills);
    EXPECT_EQ(batch, QStringLiteral("CD24030001"));
    EXPECT_EQ(text(QStringLiteral("SELECT LoginUser FROM ChenDuiMain WHERE ChenDuiBH = ? AND YongHu = 1"), {batch}),
              QStringLiteral("出纳甲"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild WHERE ChenDuiBH = ? AND IsCK = 0"), {batch}), 12);
    EXPECT_EQ(text(QStringLiteral("SELECT PiaoHao FROM ChenDuiChild WHERE ChenDuiCBH = 'CD240300019'")), QStringLiteral("P9"));
    EXPECT_EQ(text(QStringLiteral("SELECT PiaoHao FROM ChenDuiChild WHERE ChenDuiCBH = 'CD2403000112'")), QStringLiteral("P12"));
    EXPECT_EQ(text(QStringLiteral("SELECT BeiZhu FROM ChenDuiChild WHERE ChenDuiCBH = 'CD240300011'")), QStringLiteral("首张"));
    // The mark is part of the WHERE clause: a receipt with the batch number but without IsChenDui
    // = 1 would not be found.
    EXPECT_EQ(text(QStringLiteral("SELECT ChenDuiBH FROM Receipt WHERE PJHM = '0000123' AND IsChenDui = 1")), batch);
}

// The batch, its bills and the receipt's mark go together: a receipt voided, given a batch
// elsewhere, or of another payer since it was chosen leaves nothing written, not even a number.
TEST_P(AcceptanceBatchWriterTest, IntakeRollsBackWhenTheReceiptIsNoLongerFree)
{
    // One receipt for each way of not being free: void, already marked with a batch, and paid by
    // partner 2 while the intake is for partner 1. R-MISSING is never added, and it gets the same
    // refusal.
    addReceipt(QStringLiteral("R-VOID"), 1, 100, true);
    addReceipt(QStringLiteral("R-TAKEN"), 1, 100, false, QStringLiteral("CD24020001"));
    addReceipt(QStringLiteral("R-OTHER"), 2, 100);
    for (const char* receipt : {"R-VOID", "R-TAKEN", "R-OTHER", "R-MISSING"}) {
        SCOPED_TRACE(receipt);
        const common::StoreValue<QString> taken =
            intake(1, QString::fromLatin1(receipt), "100", {bill(QStringLiteral("P1"), "100")});
        EXPECT_FALSE(taken) << "the intake was stored";
        EXPECT_EQ(taken.result.message, QStringLiteral("所选收据已作废或已有承兑汇票,不能入库!"));
        // R-TAKEN names its batch only in its own row, with no batch row behind it, so zero is
        // right for that case too.
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiMain")), 0);
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild")), 0);
    }
    // The one marked receipt is R-TAKEN, marked when it was added.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt WHERE IsChenDui = 1")), 1);
}

// The bill amounts are text, as typed, while the receipt's is a double, as addReceipt writes it;
// both must meet as the same Money.
struct SumCase {
    const char* name;
    QVector<const char*> bills;
    double receipt;
    bool stored;
};

// Whole fen, not doubles: 0.1 + 0.2 is 0.30.
const SumCase kSumCases[] = {
    {"SixHundredAndFourHundred", {"600.00", "400.00"}, 1000.00, true},
    {"TenthAndTwoTenths", {"0.1", "0.2"}, 0.3, true},
    {"OneFenShort", {"600.00", "400.00"}, 1000.01, false},
};

TEST_P(AcceptanceBatchWriterTest, BillsMustAddUpToTheReceiptToTheFen)
{
    int n = 0;
    for (const SumCase& c : kSumCases) {
        SCOPED_TRACE(c.name);
        // Each case has its own receipt, S1 to S3, so the mark left by a stored case cannot refuse
        // the next one.
        const QString receipt = QStringLiteral("S%1").arg(++n);
        addReceipt(receipt, 1, c.receipt);
        AcceptanceBills bills;
        for (const char* amount : c.bills)
            bills << bill(QStringLiteral("P"), amount);
        // The amount handed over equals the stored one, so a refusal can come only from the sum of
        // the bills: 1000.00 against 1000.01 is one fen short.
        const core::Money held = core::Money::fromDouble(c.receipt);
        const common::StoreValue<QString> taken =
            AcceptanceBatchWriter(db()).takeIn({1, QStringLiteral("u"), QDate(2024, 3, 20)}, receipt, held, bills);
        EXPECT_EQ(taken.result.ok, c.stored);
        EXPECT_EQ(taken.result.message, c.stored ? QString() : QStringLiteral("汇票金额合计与收据金额不符!"));
        EXPECT_EQ(number(QStringLiteral("SELECT IsChenDui FROM Receipt WHERE PJHM = ?"), {receipt}), c.stored ? 1 : 0);
    }
    // As doubles 0.1 + 0.2 is slightly more than 0.3; fromDouble has to round to the fen for the
    // two to be equal.
    EXPECT_EQ(core::Money::fromDouble(0.1 + 0.2), core::Money::fromText(QStringLiteral("0.30")));
}

// The picker read 5,000; another workstation corrects the receipt to 6,000 before the intake
// writes. Bills of 5,000 no longer match the receipt and nothing is taken in.
TEST_P(AcceptanceBatchWriterTest, IntakeMatchesTheBillsAgainstTheAmountStoredNow)
{
    addReceipt(QStringLiteral("R1"), 1, 5000);
    // This amount is stale by the time of the intake and still equals 3,000 + 2,000. A check
    // against it alone would pass, so the refusal shows that the stored amount is read.
    const core::Money picked = core::Money::fromText(QStringLiteral("5000"));
    auto other = db::Connection::open(site().connectionString(accountName()), site().settings());
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE Receipt SET JinE = 6000 WHERE PJHM = 'R1'"));
    const common::StoreValue<QString> taken =
        AcceptanceBatchWriter(db()).takeIn({1, QStringLiteral("u"), QDate(2024, 3, 20)}, QStringLiteral("R1"), picked,
                                           {bill(QStringLiteral("P1"), "3000"), bill(QStringLiteral("P2"), "2000")});
    EXPECT_FALSE(taken) << "bills of 5,000 were taken in against a receipt of 6,000";
    EXPECT_EQ(taken.result.message, QStringLiteral("汇票金额合计与收据金额不符!"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiMain")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT IsChenDui FROM Receipt WHERE PJHM = 'R1'")), 0);
}

// Workstations taking bills in at the same moment, each on its own connection: eight on
// PostgreSQL, two on SQLite. The number is read and used inside one write-locked transaction.
TEST_P(AcceptanceBatchWriterTest, SimultaneousIntakesNeverShareABatch)
{
    const int writers = engine() == db::Engine::Postgresql ? 8 : 2;
    constexpr int kPerWriter = 5;
    // Read before the threads start, so that they open their connections without calling the
    // fixture.
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    std::atomic<int> failures{0};
    auto writer = [&]() {
        // An exception leaving a thread's function would end the whole test process, so it is
        // caught here and counted.
        try {
            auto conn = db::Connection::open(connStr, settings);
            for (int i = 0; i < kPerWriter; ++i) {
                // One transaction per batch, so the lock is given up between batches and the
                // writers can take turns.
                db::Transaction tx(*conn, db::Transaction::WriteLock);
                AcceptanceBatchWriter(*conn).insertBatch({1, QStringLiteral("u"), QDate(2024, 3, 20)},
                                                         {bill(QStringLiteral("P"), "1"), bill(QStringLiteral("Q"), "2")});
                tx.commit();
            }
        } catch (const std::exception& e) {
            ++failures;
            ADD_FAILURE() << e.what();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(writers));
    for (int w = 0; w < writers; ++w)
        threads.emplace_back(writer);
    // The threads hold references to this function's locals, and the totals are final only after
    // the join.
    for (std::thread& t : threads)
        t.join();
    const int total = writers * kPerWriter;
    EXPECT_EQ(failures.load(), 0);
    // A number used twice would make the distinct count smaller than the total.
    EXPECT_EQ(number(QStringLiteral("SELECT count(DISTINCT ChenDuiBH) FROM ChenDuiMain")), total);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild")), 2 * total);
    // The highest serial equals the number of batches, so none was skipped: eight writers end at
    // CD24030040, two at CD24030010.
    EXPECT_EQ(text(QStringLiteral("SELECT max(ChenDuiBH) FROM ChenDuiMain")),
              QStringLiteral("CD2403%1").arg(total, 4, 10, QChar(u'0')));
}

QM_INSTANTIATE_ENGINES(AcceptanceBatchWriterTest);

} // namespace
} // namespace qm::documents
