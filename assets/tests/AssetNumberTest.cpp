/*
 * Checks how asset numbers are padded, how the next one follows from the rows in GDZCDJB, and that
 * parallel adds do not collide. The padding cases need no database. The others build up or delete
 * register rows and ask again after each step, so the order of writes and expectations matters.
 * The parallel case goes through AssetCardStore and judges the result by the rows left behind.
 */
#include "assets/common/AssetNumber.h"
#include "assets/register/AssetCardStore.h"
#include "platform/testing/LockedWrites.h"
#include "assets/tests/AssetsFixture.h"

#include <atomic>
#include <thread>
#include <vector>

namespace qm::assets {
namespace {

class AssetNumberTest : public testing::AssetsTest {
protected:
    void addCard(const QString& number)
    {
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name) VALUES (?, '设备')"), {number});
    }
};

TEST(AssetNumberForm, LookupsTakeThePaddedForm)
{
    // Leading digits count and the rest is dropped, so "12abc" gives 12, while input without any
    // gives zero. Eight is a minimum width: nine digits are kept whole, and surplus leading zeros
    // go.
    const struct {
        const char* input;
        const char* stored;
        // clang-format off
    } cases[] = {
        {"1", "00000001"},        {" 00000012 ", "00000012"}, {"12abc", "00000012"},
        {"", "00000000"},         {"abc", "00000000"},        {"123456789", "123456789"},
        {"0000100000000", "100000000"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(AssetNumber::normalise(QString::fromUtf8(c.input)), QString::fromUtf8(c.stored)) << c.input;
}

TEST_P(AssetNumberTest, NextIsTheNumericLargestPlusOne)
{
    AssetNumber numbers(db());
    EXPECT_EQ(numbers.next(), QStringLiteral("00000001")) << "an empty register";
    // The smaller number is stored last, so an answer built on the latest row would be 00000004.
    addCard(QStringLiteral("00000009"));
    addCard(QStringLiteral("00000003"));
    EXPECT_EQ(numbers.next(), QStringLiteral("00000010"));
    addCard(QStringLiteral("99999999"));
    EXPECT_EQ(numbers.next(), QStringLiteral("100000000"));
    // As text "100000000" sorts below "99999999", so a textual maximum would hand out 100000000 a
    // second time.
    addCard(QStringLiteral("100000000"));
    EXPECT_EQ(numbers.next(), QStringLiteral("100000001")) << "numbering goes on past eight digits";
}

TEST_P(AssetNumberTest, DeletingTheLargestHandsItOutAgain)
{
    addCard(QStringLiteral("00000001"));
    addCard(QStringLiteral("00000002"));
    addCard(QStringLiteral("00000003"));
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM GDZCDJB WHERE BianHao = '00000002'"));
    EXPECT_EQ(AssetNumber(db()).next(), QStringLiteral("00000004")) << "a gap stays a gap";
    // Only 00000001 is left now, so the answer falls back to 2.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM GDZCDJB WHERE BianHao = '00000003'"));
    EXPECT_EQ(AssetNumber(db()).next(), QStringLiteral("00000002"));
}

// Workstations adding cards at once through the card store, each on its own connection: eight
// on PostgreSQL, two on SQLite.
TEST_P(AssetNumberTest, SimultaneousAddsNeverShareANumber)
{
    const int writers = engine() == db::Engine::Postgresql ? 8 : 2;
    constexpr int kAddsEach = 6;
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    std::atomic<int> failures{0};
    // Captures by reference, so the locals above must outlive the threads, which the joins below
    // ensure. An exception escaping a thread would end the process, hence the catch.
    auto writer = [&] {
        try {
            auto connection = db::Connection::open(connStr, settings);
            AssetCard card = sampleCard();
            for (int i = 0; i < kAddsEach; ++i)
                AssetCardStore(*connection).add(card, QStringLiteral("登记员"));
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
    EXPECT_EQ(failures.load(), 0);
    const int total = writers * kAddsEach;
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT BianHao) FROM GDZCDJB")), total);
    // A textual maximum is enough here, as the totals of 48 or 12 stay within eight digits.
    EXPECT_EQ(value(QStringLiteral("SELECT max(BianHao) FROM GDZCDJB")).toString(), AssetNumber::format(total));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCsybm")), total * static_cast<int>(sampleCard().departments.size()))
        << "each card with its own shares";
}

QM_INSTANTIATE_ENGINES(AssetNumberTest);

} // namespace
} // namespace qm::assets
