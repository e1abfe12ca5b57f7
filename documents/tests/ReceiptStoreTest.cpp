#include "documents/acceptance/AcceptanceBatchWriter.h"
#include "platform/testing/LockedWrites.h"
#include "documents/acceptance/AcceptanceStock.h"
#include "documents/receipts/ReceiptConfirmation.h"
#include "documents/receipts/ReceiptListStore.h"
#include "documents/receipts/ReceiptStore.h"
#include "documents/tests/AcceptanceFixture.h"

#include "core/StoredAmount.h"
#include "platform/db/ReadStamp.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace qm::documents {
namespace {

using testing::AcceptanceTest;

// A book of seven-digit numbers 0000101-0000125 whose next number is 0000101; partner 1 pays.
class ReceiptStoreTest : public AcceptanceTest {
protected:
    static constexpr int kLength = 7;

    void SetUp() override
    {
        AcceptanceTest::SetUp();
        addPartner(1, QStringLiteral("华东公司"));
        addPartner(3, QStringLiteral("受让公司"));
        addAccounts({QStringLiteral("1122-1"), QStringLiteral("1001")});
        qm::testing::locked(db()).execute(QStringLiteral(
            "INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM) VALUES (2024, '0000101', '0000125', '0000101')"));
        book = number(QStringLiteral("SELECT ID FROM ShouJvGL"));
    }
    static ReceiptRecord receipt(const QString& number, const char* amount = "300")
    {
        ReceiptRecord r;
        r.number = number;
        r.date = QDate(2024, 3, 20);
        r.payer = 1;
        r.payerAccount = QStringLiteral("1122-1");
        r.amount = core::Money::fromText(QString::fromLatin1(amount));
        r.transferAccount = QStringLiteral("1001");
        r.xiFu = QStringLiteral("货款");
        return r;
    }
    common::StoreValue<QString> save(const QString& number, const AcceptanceBills& bills = {})
    {
        return ReceiptStore(db()).registerReceipt(receipt(number), book, kLength, bills,
                                                  {QStringLiteral("出纳甲"), QDate(2024, 3, 20)});
    }
    // A delete as the window asks it: the receipt read before the question.
    common::StoreResult remove(const QString& number)
    {
        ReceiptStore store(db());
        return store.remove(store.read(number).value_or(receipt(number)));
    }
    QString nextOfBook() { return text(QStringLiteral("SELECT NextHM FROM ShouJvGL WHERE ID = ?"), {book}); }

    int book = 0;
};

struct ReceiptNumberCase {
    const char* name;
    const char* number;
    int length;
    const char* padded;
    const char* next;
};

const ReceiptNumberCase kReceiptNumberCases[] = {
    {"PaddedToTheLength", "12", 7, "0000012", "0000013"},      {"SuccessorKeepsItsZeros", "0000999", 7, "0000999", "0001000"},
    {"CarryLengthens", "9999999", 7, "9999999", "10000000"},   {"LengthShorterThanTheBook", "00000123", 5, "00000123", "00124"},
    {"WiderValueGetsNoZero", "123456", 5, "123456", "123457"},
};

TEST_P(ReceiptStoreTest, NumbersArePaddedToTheConfiguredLength)
{
    for (const ReceiptNumberCase& c : kReceiptNumberCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReceiptStore::padNumber(QString::fromLatin1(c.number), c.length), QString::fromLatin1(c.padded));
        EXPECT_EQ(ReceiptStore::nextNumber(QString::fromLatin1(c.number), c.length).value, QString::fromLatin1(c.next));
    }
    EXPECT_EQ(ReceiptStore::nextNumber(QStringLiteral("00012A"), 7).result.message,
              QStringLiteral("收据号码 [00012A] 不是数字!"));
}

// The receipt, its batch and bills and the book's advance are one save: a number taken meanwhile
// leaves nothing of it, not even a batch number.
TEST_P(ReceiptStoreTest, SaveStoresReceiptBatchAndBookTogetherOrNothing)
{
    const QString batch =
        save(QStringLiteral("0000101"), {bill(QStringLiteral("P1"), "100"), bill(QStringLiteral("P2"), "200.5")}).value;
    EXPECT_EQ(batch, QStringLiteral("CD24030001"));
    EXPECT_EQ(text(QStringLiteral("SELECT ChenDuiBH FROM Receipt WHERE PJHM = '0000101' AND IsChenDui = 1")), batch);
    EXPECT_EQ(core::storedAmount(db().scalar(QStringLiteral("SELECT JinE FROM Receipt WHERE PJHM = '0000101'"))),
              core::Money::fromText(QStringLiteral("300.50")));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild WHERE ChenDuiBH = ?"), {batch}), 2);
    EXPECT_EQ(nextOfBook(), QStringLiteral("0000102"));

    // The number is in use already (entered on another workstation from a stale book).
    qm::testing::locked(*otherWorkstation())
        .execute(QStringLiteral("INSERT INTO Receipt (PJHM, SDDW, JinE, KuanXiangLB) VALUES ('0000102', 1, 5, 1)"));
    EXPECT_EQ(save(QStringLiteral("0000102"), {bill(QStringLiteral("P3"), "5")}).result.message,
              QStringLiteral("此号码 [0000102] 已经存在!"));
    EXPECT_EQ(nextOfBook(), QStringLiteral("0000102"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiMain")), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild")), 2);

    // A number the book no longer offers.
    EXPECT_EQ(save(QStringLiteral("0000103")).result.message, QStringLiteral("此号码 [0000103] 已经存在!"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt WHERE PJHM = '0000103'")), 0);
}

// Two cashiers whose checks before printing both passed: one receipt is stored, the other refused.
TEST_P(ReceiptStoreTest, TwoCashiersDrawingOneNumberStoreOneReceipt)
{
    ASSERT_TRUE(ReceiptStore(db()).requireFree(QStringLiteral("0000101"), book));
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    std::atomic<int> stored{0};
    std::atomic<int> refused{0};
    std::atomic<int> failed{0};
    auto cashier = [&]() {
        try {
            auto conn = db::Connection::open(connStr, settings);
            const common::StoreValue<QString> saved = ReceiptStore(*conn).registerReceipt(
                receipt(QStringLiteral("0000101")), book, kLength, {}, {QStringLiteral("u"), QDate(2024, 3, 20)});
            ++(saved ? stored : refused);
        } catch (const std::exception& e) {
            ++failed;
            ADD_FAILURE() << e.what();
        }
    };
    std::thread a(cashier), b(cashier);
    a.join();
    b.join();
    EXPECT_EQ(stored.load(), 1);
    EXPECT_EQ(refused.load(), 1);
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(nextOfBook(), QStringLiteral("0000102"));
}

// A receipt goes with the bills of its batch while they are all in stock; a released bill keeps it.
TEST_P(ReceiptStoreTest, DeleteTakesTheBatchsBillsOnlyWhileInStock)
{
    const QString first = save(QStringLiteral("0000101"), {bill(QStringLiteral("P1"), "300")}).value;
    EXPECT_TRUE(remove(QStringLiteral("0000101")));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiMain WHERE ChenDuiBH = ?"), {first}), 1)
        << "the batch row stays";
    EXPECT_EQ(nextOfBook(), QStringLiteral("0000102")) << "the number is not given back";

    const QString second =
        save(QStringLiteral("0000102"), {bill(QStringLiteral("P2"), "100"), bill(QStringLiteral("P3"), "200")}).value;
    AcceptanceStock(db()).release({second + u'2'}, ReleaseWay::Transfer, {3, QStringLiteral("u"), QDate(2024, 3, 21)});
    EXPECT_EQ(remove(QStringLiteral("0000102")).message, ReceiptStore::kDeleteReleased);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild WHERE ChenDuiBH = ?"), {second}), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt WHERE PJHM = '0000102'")), 1);
}

// Edit, delete and 打印 check the receipt as it is now, not as the list showed it.
TEST_P(ReceiptStoreTest, ConfirmedReceiptIsNeitherEditedDeletedNorAcknowledgedAgain)
{
    save(QStringLiteral("0000101"));
    ReceiptStore store(db());
    ReceiptRecord changed = receipt(QStringLiteral("0000101"), "-20");
    EXPECT_TRUE(
        store.edit(store.read(QStringLiteral("0000101")).value(), changed, {QStringLiteral("出纳乙"), QDate(2024, 3, 22)}));
    EXPECT_EQ(core::storedAmount(db().scalar(QStringLiteral("SELECT JinE FROM Receipt WHERE PJHM = '0000101'"))),
              core::Money::fromText(QStringLiteral("-20")));

    qm::testing::locked(*otherWorkstation())
        .execute(QStringLiteral("UPDATE Receipt SET IsPrint = 1 WHERE PJHM = '0000101'")); // confirmed meanwhile
    EXPECT_EQ(
        store.edit(store.read(QStringLiteral("0000101")).value(), changed, {QStringLiteral("u"), QDate(2024, 3, 22)}).message,
        QStringLiteral("当前收据已打印确认,不允许编辑!"));
    EXPECT_EQ(remove(QStringLiteral("0000101")).message, QStringLiteral("当前收据已打印确认,不允许删除!"));
    EXPECT_EQ(store.acknowledge(store.read(QStringLiteral("0000101")).value()).message,
              QStringLiteral("该收据已经打印,不能再次打印!"));
    EXPECT_EQ(store.edit(receipt(QStringLiteral("0000999")), receipt(QStringLiteral("0000999")), {QStringLiteral("u"), QDate()})
                  .message,
              QStringLiteral("此号码 [0000999] 已经不存在!"));
    EXPECT_EQ(store.remove(receipt(QStringLiteral("0000999"))).message, QStringLiteral("此收据已经被删除!"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt")), 1);
}

// A confirmation (打印 or the business side's) or a void waits for the write lock of a delete that
// has checked the receipt open: the receipt goes with its bills, and the late write finds it gone.
TEST_P(ReceiptStoreTest, AConfirmationOrVoidWaitsForADeleteThatCheckedTheReceipt)
{
    struct Case {
        const char* name;
        std::function<bool(db::Connection&)> write; // true when it wrote
    };
    QString no;
    ReceiptRecord read;  // as the entry lists it
    ConfirmRow listed;   // as the confirmation lists it
    db::ReadStamp shown; // as the void window shows it
    const Case cases[] = {
        {"acknowledged", [&](db::Connection& c) { return bool(ReceiptStore(c).acknowledge(read)); }},
        {"confirmed",
         [&](db::Connection& c) { return bool(ReceiptConfirmation(c, ConfirmKind::Receipt).setConfirmed(listed, true)); }},
        {"voided", [&](db::Connection& c) { return bool(ReceiptStore(c).voidReceipt(no, shown)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM ChenDuiChild"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM ChenDuiMain"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM Receipt"));
        no = nextOfBook();
        save(no, {bill(QStringLiteral("P1"), "300")});
        read = ReceiptStore(db()).read(no).value_or(ReceiptRecord{});
        listed = ReceiptConfirmation(db(), ConfirmKind::Receipt).listedRow(no).value_or(ConfirmRow{});
        shown = db::ReadStamp::of(db(), {ReceiptListStore::byNumberQuery(no)});
        std::atomic<int> wrote{-1};
        std::optional<std::thread> second;
        {
            db::Transaction tx(db(), db::Transaction::WriteLock);
            second.emplace([&] {
                try {
                    // A connection belongs to the thread that opens it.
                    auto other = db::Connection::open(site().connectionString(accountName()), site().settings());
                    wrote = c.write(*other) ? 1 : 0;
                } catch (const std::exception& e) {
                    ADD_FAILURE() << e.what();
                }
            });
            // Give the second writer time to reach the lock; the receipt must still read open.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt WHERE IsPrint = 0 AND ZF = 0")), 1);
            EXPECT_TRUE(remove(no));
            tx.commit();
        }
        second->join();
        EXPECT_EQ(wrote.load(), 0);
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt")), 0);
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild")), 0);
    }
}

// Bills taken in on another workstation after the entry read the receipt were matched against
// its stored amount: the entry's save may correct everything else, but not the amount.
TEST_P(ReceiptStoreTest, AReceiptGivenBillsMeanwhileKeepsItsAmount)
{
    save(QStringLiteral("0000101"));
    const ReceiptRecord shown = receipt(QStringLiteral("0000101"));
    const ReceiptRecord read = ReceiptStore(db()).read(shown.number).value();
    auto other = db::Connection::open(site().connectionString(accountName()), site().settings());
    const QString batch = AcceptanceBatchWriter(*other)
                              .takeIn({1, QStringLiteral("出纳乙"), QDate(2024, 3, 21)}, shown.number, shown.amount,
                                      {bill(QStringLiteral("P1"), "300")})
                              .value;
    const ReceiptStamp stamp{QStringLiteral("出纳甲"), QDate(2024, 3, 22)};
    ReceiptRecord changed = shown;
    changed.amount = core::Money::fromText(QStringLiteral("360"));
    changed.xiFu = QStringLiteral("预收款");
    EXPECT_EQ(ReceiptStore(db()).edit(read, changed, stamp).message, QStringLiteral("该收据已有承兑汇票,不允许修改金额!"));
    EXPECT_EQ(core::storedAmount(db().scalar(QStringLiteral("SELECT JinE FROM Receipt WHERE PJHM = '0000101'"))),
              core::Money::fromText(QStringLiteral("300")));
    EXPECT_EQ(text(QStringLiteral("SELECT XiFu FROM Receipt WHERE PJHM = '0000101'")), QStringLiteral("货款"));

    changed.amount = shown.amount;
    EXPECT_TRUE(ReceiptStore(db()).edit(read, changed, stamp));
    EXPECT_EQ(text(QStringLiteral("SELECT XiFu FROM Receipt WHERE PJHM = '0000101'")), QStringLiteral("预收款"));
    EXPECT_EQ(text(QStringLiteral("SELECT ChenDuiBH FROM Receipt WHERE PJHM = '0000101' AND IsChenDui = 1")), batch);
}

// Voiding writes ZF on the unconfirmed receipt the window shows (the window refuses a void or
// vouchered one before its question); a receipt whose confirmation is unset passes the window's
// checks, is not written, and says so rather than reading as voided.
TEST_P(ReceiptStoreTest, VoidWritesAnUnconfirmedReceiptAndSaysWhenItWroteNone)
{
    struct Case {
        const char* name;
        const char* state; // applied to the stored receipt before the window reads it
        bool voided;
    };
    const Case cases[] = {{"open", "UPDATE Receipt SET CerHM = NULL", true},
                          {"open, empty voucher", "UPDATE Receipt SET CerHM = ''", true},
                          {"confirmed", "UPDATE Receipt SET IsPrint = 1", false},
                          {"confirmation unset", "UPDATE Receipt SET IsPrint = NULL", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM Receipt"));
        save(QStringLiteral("0000101"));
        qm::testing::locked(db()).execute(QString::fromUtf8(c.state));
        const db::ReadStamp shown = db::ReadStamp::of(db(), {ReceiptListStore::byNumberQuery(QStringLiteral("0000101"))});
        const common::StoreResult voided = ReceiptStore(db()).voidReceipt(QStringLiteral("0000101"), shown);
        EXPECT_EQ(voided.message, c.voided ? QString() : ReceiptStore::kNotVoided);
        EXPECT_EQ(number(QStringLiteral("SELECT ZF FROM Receipt")), c.voided ? 1 : 0);
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE ShouJvGL SET NextHM = '0000101'"));
    }
}

QM_INSTANTIATE_ENGINES(ReceiptStoreTest);

} // namespace
} // namespace qm::documents
