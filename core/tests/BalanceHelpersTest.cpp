#include "core/BalanceHelpers.h"
#include "platform/testing/LockedWrites.h"

#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/testing/DbTest.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::core;
using qm::testing::DbTest;

TEST(BalanceHelpers, BalanceByDirection)
{
    struct Case {
        const char* name;
        const char* direction;
        const char *credit, *debit, *opening, *expected;
    };
    const Case cases[] = {
        {"debit account", "借", "30", "100", "1000", "1070"},
        {"credit account", "贷", "30", "100", "1000", "930"},
        {"debit account turns negative", "借", "500", "0", "100", "-400"},
        {"other direction", "平", "30", "100", "1000", "0"},
        {"empty direction", "", "30", "100", "1000", "0"},
        {"children that net to zero", "借", "0.3", "0.2", "0.1", "0"},
        {"cents", "贷", "0.01", "1234.56", "0.05", "-1234.5"},
    };
    const auto m = [](const char* text) { return Money::fromText(QString::fromLatin1(text)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BalanceByDirection(QString::fromUtf8(c.direction), m(c.credit), m(c.debit), m(c.opening)), m(c.expected));
    }
    const auto q = [](const char* text) { return Quantity::fromText(QString::fromLatin1(text)); };
    EXPECT_EQ(BalanceByDirection(QStringLiteral("借"), q("0.125"), q("1.5"), q("2")), q("3.375"));
}

TEST(BalanceHelpers, MonthEndDateInTheBusinessYear)
{
    const QDate saved = gWorkDate;
    gWorkDate = QDate(2024, 5, 17);
    EXPECT_EQ(MonthEndDate(2), QDate(2024, 2, 29));
    EXPECT_EQ(MonthEndDate(12), QDate(2024, 12, 31));
    EXPECT_EQ(MonthEndDate(4), QDate(2024, 4, 30));
    EXPECT_EQ(MonthEndDate(1), QDate(2024, 1, 31));
    gWorkDate = QDate(2023, 1, 1);
    EXPECT_EQ(MonthEndDate(2), QDate(2023, 2, 28));
    EXPECT_FALSE(MonthEndDate(13).isValid());
    EXPECT_FALSE(MonthEndDate(0).isValid());
    gWorkDate = saved;
}

namespace {

class DeleteOpeningBalanceTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The opening-balance table comes with its own area; these are the columns read here.
        const QVariantList rows[] = {
            {QStringLiteral("1122"), 1, QStringLiteral("Default"), QStringLiteral("0")},
            {QStringLiteral("1122"), 1, QStringLiteral("XMHS_ID"), QStringLiteral("7")},
            {QStringLiteral("1122-01"), 1, QStringLiteral("XMHS_ID"), QStringLiteral("7")},
            {QStringLiteral("1122-01"), 2, QStringLiteral("XMHS_ID"), QStringLiteral("7")},
            {QStringLiteral("1122-01"), 1, QStringLiteral("XMHS_ID,DBck_ID,"), QStringLiteral("7,3,")},
            {QStringLiteral("1122-02"), 1, QStringLiteral("Default"), QStringLiteral("0")},
        };
        for (const QVariantList& r : rows)
            qm::testing::locked(account()).execute(
                QStringLiteral("INSERT INTO CateQCSurplus (Code, JzMonth, fztype, IDNumber) VALUES (?, ?, ?, ?)"), r);
    }

    int count(const QString& code, int month, const QString& fztype)
    {
        return account()
            .scalar(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE Code = ? AND JzMonth = ? AND fztype = ?"),
                    {code, month, fztype})
            .toInt();
    }
    int total() { return account().scalar(QStringLiteral("SELECT count(*) FROM CateQCSurplus")).toInt(); }
};

} // namespace

TEST_P(DeleteOpeningBalanceTest, DeletesEveryRowOfTheAccountItself)
{
    DeleteOpeningBalance(account(), QStringLiteral("1122-01"), 1, QStringLiteral("XMHS_ID"), 7);
    EXPECT_EQ(count(QStringLiteral("1122-01"), 1, QStringLiteral("XMHS_ID")), 0);
    // The parent, the other month and the other combination keep their rows.
    EXPECT_EQ(count(QStringLiteral("1122"), 1, QStringLiteral("XMHS_ID")), 1);
    EXPECT_EQ(count(QStringLiteral("1122-01"), 2, QStringLiteral("XMHS_ID")), 1);
    EXPECT_EQ(total(), 5);
}

TEST_P(DeleteOpeningBalanceTest, WalksUpToTheNearestAccountWithRows)
{
    // 1122-01-05 has no rows: its nearest ancestor with rows of the combination is 1122-01.
    DeleteOpeningBalance(account(), QStringLiteral("1122-01-05"), 1, QStringLiteral("XMHS_ID"), 7);
    EXPECT_EQ(count(QStringLiteral("1122-01"), 1, QStringLiteral("XMHS_ID")), 0);
    EXPECT_EQ(count(QStringLiteral("1122"), 1, QStringLiteral("XMHS_ID")), 1);

    // Once the account's rows are gone, the same call reaches the parent's.
    DeleteOpeningBalance(account(), QStringLiteral("1122-01"), 1, QStringLiteral("XMHS_ID"), 7);
    EXPECT_EQ(count(QStringLiteral("1122"), 1, QStringLiteral("XMHS_ID")), 0);
    EXPECT_EQ(count(QStringLiteral("1122"), 1, QStringLiteral("Default")), 1);
    EXPECT_EQ(total(), 4);
}

TEST_P(DeleteOpeningBalanceTest, NothingMatchingDeletesNothing)
{
    DeleteOpeningBalance(account(), QStringLiteral("1122-02"), 1, QStringLiteral("XMHS_ID"), 8);
    DeleteOpeningBalance(account(), QStringLiteral("2202-01"), 1, QStringLiteral("Default"), 0);
    DeleteOpeningBalance(account(), QStringLiteral("1122-01"), 1, QStringLiteral("XMHS_ID,DBck_ID,"), 7);
    DeleteOpeningBalance(account(), QStringLiteral("1122-01"), 3, QStringLiteral("XMHS_ID"), 7);
    EXPECT_EQ(total(), 6);
}

TEST_P(DeleteOpeningBalanceTest, RunsInsideTheCallersTransactionOnTheSharedConnection)
{
    gConn = site().connect(accountName());
    gConn->begin(false);
    DeleteOpeningBalance(QStringLiteral("1122-02"), 1, QStringLiteral("Default"), 0);
    gConn->rollback();
    EXPECT_EQ(total(), 6);
    DeleteOpeningBalance(QStringLiteral("1122-02"), 1, QStringLiteral("Default"), 0);
    EXPECT_EQ(total(), 5);
    gConn.reset();
    EXPECT_THROW(DeleteOpeningBalance(QStringLiteral("1122"), 1, QStringLiteral("Default"), 0), qm::db::DbError);
}

QM_INSTANTIATE_ENGINES(DeleteOpeningBalanceTest);
