/*
 * Checks how the next document number is made: the signs are filled in from the date and split
 * into a head and a serial field, and the highest serial stored under that head for the same bill
 * type and side is raised by one. DocumentNumber takes the signs from the caller, while
 * BillNumber::next uses those kept with the bill type. The lookup runs in a write-locked
 * transaction, which has to last until the document is stored. The last test has several
 * connections compete for numbers.
 */
#include "common/entry/DocumentNumber.h"
#include "documents/tests/DocumentsFixture.h"
#include "platform/testing/LockedWrites.h"

#include "documents/common/BillNumber.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace qm::documents {

using common::DocumentNumber;
using common::NumberPattern;
using common::NumberSigns;

namespace {

using testing::DocumentsTest;

struct NumberCase {
    const char* name;
    NumberSigns signs;
    QDate date;
    // Saved on the sales side under type 1001, the type that nextFor asks about.
    QStringList stored;   // numbers of the bill type already saved
    const char* expected; // the next number
};

// Month and day have one digit, so padded and short codes give different texts: MM makes 03, M
// makes 3.
const QDate kMarch7(2024, 3, 7);

// The serial field starts at the first serial mark in the filled-in text and runs to its end, even
// if a date made the mark. XS, 200010, "-" and 0001 join to XS200010-0001; the mark is found after
// XS2, ten characters remain, and the number is XS2 followed by 0000000001. Likewise "0001-X"
// makes a field of six. The width is a minimum: 9999 is followed by 10000. Stored numbers count by
// value, since "9999" sorts after "10000" as text. A stored tail that is empty, holds other
// characters or has eleven digits is passed over.
const NumberCase kNumberCases[] = {
    {"PrefixTrimmedAndRaised", {"sk ", "YYYYMM", "-", "DD", "-", "0001"}, kMarch7, {}, "SK202403-07-0001"},
    {"ThreeStoredTakeTheNext",
     {"sk ", "YYYYMM", "-", "DD", "-", "0001"},
     kMarch7,
     {"SK202403-07-0001", "SK202403-07-0002"},
     "SK202403-07-0003"},
    {"NewDayNewHead", {"sk", "YYYYMM", "-", "DD", "-", "0001"}, QDate(2024, 3, 8), {"SK202403-07-0002"}, "SK202403-08-0001"},
    {"FiveDigitSerial", {"XS", "00001", "", "", "", ""}, kMarch7, {}, "XS00001"},
    {"SerialSignTailBelongsToTheField", {"XS", "0001-X", "YYYY", "", "", ""}, kMarch7, {}, "XS000001"},
    {"PrefixHoldingTheSerialMark", {"0001", "YYYY", "-", "", "", ""}, kMarch7, {}, "00000001"},
    {"DatePartMakingTheMark", {"XS", "yyyymm", "-", "0001", "", ""}, QDate(2000, 10, 5), {}, "XS20000000001"},
    {"HighestByNumberNotText",
     {"XS", "YYYYMM", "-", "0001", "", ""},
     kMarch7,
     {"XS202403-0009", "XS202403-0010"},
     "XS202403-0011"},
    {"WiderSerialKeepsItsDigits", {"XS", "YYYYMM", "-", "0001", "", ""}, kMarch7, {"XS202403-9999"}, "XS202403-10000"},
    {"PastAWiderSerial", {"XS", "YYYYMM", "-", "0001", "", ""}, kMarch7, {"XS202403-9999", "XS202403-10000"}, "XS202403-10001"},
    {"OtherNumbersOfTheHeadIgnored",
     {"XS", "YYYYMM", "-", "0001", "", ""},
     kMarch7,
     {"XS202403-0004", "XS202403-0009A", "XS202403-", "XS202402-0020"},
     "XS202403-0005"},
    {"FullwidthDigitsAndElevenDigitsIgnored",
     {"XS", "YYYYMM", "-", "0001", "", ""},
     kMarch7,
     {"XS202403-0003", "XS202403-９９", "XS202403-00000000099"},
     "XS202403-0004"},
    {"StoredNumberTrimmedOfWhiteSpace",
     {"XS", "YYYYMM", "-", "0001", "", ""},
     kMarch7,
     {"XS202403-0099 ", "XS202403-0007\t", "XS202403-0050　"},
     "XS202403-0100"},
    {"EmptyHeadTrimmedBothSides", {"", "0001", "", "", "", ""}, kMarch7, {" 0041", "0040"}, "0042"},
    {"ShortCodesAndLetterCase", {"Q", "M", "/", "d", "Yy", "0001"}, kMarch7, {}, "Q3/7240001"},
    {"OtherCharactersStayLiteral", {"XS", "YYYY年", "W", "0001", "", ""}, kMarch7, {}, "XS2024年W0001"},
};

class DocumentNumberTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        addType(QStringLiteral("1001"), QStringLiteral("销售"));
        addType(QStringLiteral("1002"), QStringLiteral("零售"));
    }

    // Asks for a number but stores no document, so a second call with the same rows would give the
    // same number. A refusal fails the test with its message.
    QString nextFor(const NumberSigns& signs, const QDate& date)
    {
        db::Transaction tx(db(), db::Transaction::WriteLock);
        const common::StoreValue<QString> n =
            DocumentNumber::next(db(), BillNumber::documents(core::DocumentSide::Sales), QStringLiteral("1001"), signs, date);
        tx.commit();
        EXPECT_TRUE(n) << n.result.message.toStdString();
        return n.value;
    }
};

TEST_P(DocumentNumberTest, NextNumberFromTheSignsAndTheStoredNumbers)
{
    // Runs on through the cases, so no key is used twice although the tables are emptied in
    // between.
    int key = 1;
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(c.name);
        // Empties both sides before a case, or the serials of the case before would raise this
        // one's.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouMaster"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcCaiGouMaster"));
        for (const QString& n : c.stored)
            addDocument(true, key++, QStringLiteral("1001"), n);
        // The same numbers on another type and on the other side count for nothing.
        addDocument(true, key++, QStringLiteral("1002"), QStringLiteral("SK202403-07-0040"));
        // Shares its head with several XS cases. Were the purchase side counted,
        // HighestByNumberNotText would give 0041 instead of 0011.
        addDocument(false, key++, QStringLiteral("1001"), QStringLiteral("XS202403-0040"));
        EXPECT_EQ(nextFor(c.signs, c.date), QString::fromUtf8(c.expected));
    }
}

TEST_P(DocumentNumberTest, PatternEmptiesTheSignsAfterTheSerialSign)
{
    // Not const, because preview changes the signs it is given. The second "0001" at the end must
    // not count as another serial field.
    NumberSigns signs = {QStringLiteral("xy"), QStringLiteral("YYYY"), QStringLiteral("0001"),
                         QStringLiteral("DD"), QStringLiteral("-"),    QStringLiteral("0001")};
    // A preview gets no connection, so it shows the first serial whatever is stored.
    EXPECT_EQ(DocumentNumber::preview(signs, kMarch7), QStringLiteral("XY20240001"));
    EXPECT_EQ(signs[3], QString());
    EXPECT_EQ(signs[5], QString());
    // Without a serial sign preview still returns a text; hasSerialField is what tells that no
    // number can be made from it.
    NumberSigns noSerial = {QStringLiteral("XY"), QStringLiteral("YYYY"), QString(), QString(), QString(), QString()};
    const QString sample = DocumentNumber::preview(noSerial, kMarch7);
    EXPECT_EQ(sample, QStringLiteral("XY2024"));
    EXPECT_FALSE(DocumentNumber::hasSerialField(sample));
    // The head stops before the whole mark: "00001" gives a width of 5, not a head ending in 0
    // with a width of 4.
    const NumberPattern p = DocumentNumber::pattern(kMarch7, {QStringLiteral("XS"), QStringLiteral("00001")});
    EXPECT_EQ(p.head, QStringLiteral("XS"));
    EXPECT_EQ(p.width, 5);
}

TEST_P(DocumentNumberTest, RefusesAMissingTypeAPatternWithoutSerialAndAnOverflow)
{
    db::Transaction tx(db(), db::Transaction::WriteLock);
    // Goes through BillNumber::next, so the changes to the type's row below decide which signs are
    // used.
    const auto next = [this](const char* type) {
        return BillNumber::next(db(), core::DocumentSide::Sales, QString::fromLatin1(type), kMarch7);
    };
    // No type 1009 was added in SetUp.
    EXPECT_EQ(next("1009").result.message, QStringLiteral("票据类型 [1009] 已经不存在！"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPiaojuLX SET BHSign3 = '' WHERE Code = '1001'"));
    EXPECT_EQ(next("1001").result.message, QStringLiteral("票据类型 [1001] 的编号缺少序号段!"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPiaojuLX SET BHSign3 = '00001' WHERE Code = '1001'"));
    // The head is XS202403 and the serial 32767, the highest one given out. The next call must
    // refuse and leave the value empty rather than return 32768.
    addDocument(true, 1, QStringLiteral("1001"), QStringLiteral("XS20240332767"));
    const common::StoreValue<QString> usedUp = next("1001");
    EXPECT_FALSE(usedUp);
    EXPECT_EQ(usedUp.result.message, QStringLiteral("票据类型 [1001] 的编号 XS202403 的序号已用完！"));
    EXPECT_EQ(usedUp.value, QString());
    addDocument(true, 2, QStringLiteral("1001"), QStringLiteral("XS20240332766"));
    // With the top number deleted, 32766 is the highest left and 32767 is given out again. So the
    // limit itself is a usable serial, and the next number comes from the rows present, not from a
    // remembered counter.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouMaster WHERE AutoNum = 1"));
    EXPECT_EQ(next("1001").value, QStringLiteral("XS20240332767"));
}

// Workstations saving documents of one type at the same moment, each on its own connection:
// eight on PostgreSQL, two on SQLite. The number is taken inside the save's locked transaction.
TEST_P(DocumentNumberTest, SimultaneousWritersNeverShareANumber)
{
    const int writers = engine() == db::Engine::Postgresql ? 8 : 2;
    constexpr int kPerWriter = 10;
    // Connection text and settings are fetched here, before the threads start, so the writers do
    // not call the fixture for them.
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    std::atomic<int> failures{0};
    std::atomic<int> nextKey{1};
    // Captures the locals by reference, which holds because the threads are joined before the test
    // returns.
    auto writer = [&]() {
        // An exception leaving a thread's function would end the whole process, so it is turned
        // into a counted failure here.
        try {
            auto conn = db::Connection::open(connStr, settings);
            for (int i = 0; i < kPerWriter; ++i) {
                // The lock is taken before the highest number is read and held until the new row
                // is committed. If it were released between the two, another writer could read the
                // same highest number and take the same next one.
                db::Transaction tx(*conn, db::Transaction::WriteLock);
                const QString n = BillNumber::next(*conn, core::DocumentSide::Sales, QStringLiteral("1001"), kMarch7).value;
                qm::testing::locked(*conn).execute(
                    QStringLiteral("INSERT INTO jxcXiaoShouMaster (AutoNum, code, BianHao) VALUES (?, ?, ?)"),
                    {nextKey++, QStringLiteral("1001"), n});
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
    for (std::thread& t : threads)
        t.join();
    const int total = writers * kPerWriter;
    EXPECT_EQ(failures.load(), 0);
    // With 8 writers of 10 documents, 80 different numbers are expected; a shared number would
    // lower the count.
    EXPECT_EQ(number(QStringLiteral("SELECT count(DISTINCT BianHao) FROM jxcXiaoShouMaster")), total);
    // The highest must equal the total, such as XS2024030080 for 80, so the serials run from 1
    // without a gap. The numbers have equal length here, so the text maximum is also the highest
    // serial.
    EXPECT_EQ(text(QStringLiteral("SELECT max(BianHao) FROM jxcXiaoShouMaster")),
              QStringLiteral("XS202403%1").arg(total, 4, 10, QChar(u'0')));
}

QM_INSTANTIATE_ENGINES(DocumentNumberTest);

} // namespace
} // namespace qm::documents
