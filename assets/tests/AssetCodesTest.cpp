/*
 * Checks how asset codes become names and how the first open date follows from the period row.
 * SetUp puts one known row into each code table, and the tests then ask for names through
 * GetCodeName, through an AssetCodes object that reads the names once, and through GetCodeNames
 * for comma-separated pairs. The date tests rewrite the months in JZOption before each call, and
 * the last one also reads back the message shown for a closed year. Data is written through the
 * locked() helper, straight into the tables.
 */
#include "assets/common/AssetCodes.h"
#include "platform/testing/LockedWrites.h"
#include "assets/common/FirstOpenDate.h"
#include "assets/tests/AssetsFixture.h"
#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/testing/ScriptedDialogs.h"

namespace qm::assets {
namespace {

class AssetCodesTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        addAccount(QStringLiteral("1601"), QStringLiteral("固定资产"), QStringLiteral("固定资产"));
        // The blanks around 机器设备 are deliberate, since the lookup must return the name without
        // them. The row with ID 0 makes a code without a leading number visible: without it "abc"
        // would give an empty name, just like a code that is not found.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZClbb (ID, NAME) VALUES (12, ' 机器设备 '), (0, '未分类')"));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCbddm (ID, Name, LeiBie) VALUES (3, '购入', 'zengjia')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO BMHS_ID (ID, Name) VALUES (7, '财务部')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName) "
                                                         "VALUES (4, 1, '销售收款')"));
        addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZ_Region (ID, Name) VALUES (5, '华东')"));
    }
};

TEST_P(AssetCodesTest, NamesByKindAndCode)
{
    // "12abc" reads as 12 and finds 机器设备, but "12.5" finds nothing, so a fraction is not cut down
    // to its whole part.
    const struct {
        const char* kind;
        const char* code;
        const char* name;
        // clang-format off
    } cases[] = {
        {" KEMU ", "1601", "固定资产"},       // the kind in any case, blanks around it
        {"kemu", " 1601 ", "固定资产"},
        {"kemu", "1602", ""},                 // no such account
        {"cashrun_id", "4", "销售收款"},
        {"GDZClbb", "12abc", "机器设备"},     // the leading number, the name trimmed
        {"gdzclbb", "abc", "未分类"},         // no leading number: ID 0
        {"GDZCbddm", "3", "购入"},
        {"bmhs_id", "7", "财务部"},
        {"FZ_Region", "5", "华东"},
        {"GDZClbb", "12.5", ""},
        {"", "12", ""},                       // a blank kind or code reads nothing
        {"GDZClbb", "  ", ""},
    };
    // clang-format on
    AssetCodes codes(db());
    // One AssetCodes object answers all the cases, so no lookup may depend on the ones before it,
    // and its answers must equal those of the direct query.
    for (const auto& c : cases) {
        const QString kind = QString::fromUtf8(c.kind);
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(GetCodeName(db(), kind, code), QString::fromUtf8(c.name)) << c.kind << " " << c.code;
        EXPECT_EQ(codes.name(kind, code), QString::fromUtf8(c.name)) << "from the names read once: " << c.kind;
    }
}

TEST_P(AssetCodesTest, OnlyKnownTablesReachSql)
{
    // JZOption is a real table of this database and is refused too: existing is not enough, the
    // kind has to be one of the code tables.
    for (const char* kind : {"Users", "Category", "GDZCDJB; DROP TABLE GDZClbb", "JZOption"}) {
        EXPECT_THROW(GetCodeName(db(), QString::fromUtf8(kind), QStringLiteral("1")), db::DbError) << kind;
        EXPECT_THROW(AssetCodes(db()).name(QString::fromUtf8(kind), QStringLiteral("1")), db::DbError) << kind;
    }
    // The two rows are those from SetUp, which shows that the DROP TABLE text did not run.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZClbb")), 2);
}

TEST_P(AssetCodesTest, PairedListsGiveOneNameAPair)
{
    // A comma closes an item. "5,99," therefore gives "华东,": the missing second name keeps its
    // place, so names still line up with their codes.
    const struct {
        const char* kinds;
        const char* codes;
        const char* names;
    } cases[] = {
        {"FZ_Region,BMHS_ID,", "5,7,", "华东,财务部"},
        {"BMHS_ID", "7", "财务部"},               // one item without a comma
        {"FZ_Region,BMHS_ID", "5,7", "华东"},     // text after the last comma is no item
        {"FZ_Region,BMHS_ID,", "5,99,", "华东,"}, // a pair without a row: an empty name
        {"", "5,", ""},
        {"BMHS_ID,", " ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetCodeNames(db(), QString::fromUtf8(c.kinds), QString::fromUtf8(c.codes)), QString::fromUtf8(c.names))
            << c.kinds << " / " << c.codes;

    // No limit on the pairs.
    QString kinds, codes, names;
    // Twelve pairs carry twelve commas in the input but eleven in the result, because the names
    // are joined without a closing comma.
    for (int i = 0; i < 12; ++i) {
        kinds += QStringLiteral("BMHS_ID,");
        codes += QStringLiteral("7,");
        names += i ? QStringLiteral(",财务部") : QStringLiteral("财务部");
    }
    EXPECT_EQ(GetCodeNames(db(), kinds, codes), names);
}

TEST_P(AssetCodesTest, FirstOpenDateFollowsThePeriodRow)
{
    // A closed month wins over the opening month: closed 3 gives 1 April although the opening
    // month is 1. With nothing closed the opening month counts. After month 12 no open month is
    // left in the year, so the date stops at 31 December and yearClosed is set.
    const struct {
        const char* name;
        QVariant opening;
        QVariant closed;
        QDate date;
        bool yearClosed;
    } cases[] = {
        {"third month closed", 1, 3, QDate(2024, 4, 1), false},
        {"nothing closed, opened in May", 5, QVariant(), QDate(2024, 5, 1), false},
        {"nothing closed, opened in January", 1, QVariant(), QDate(2024, 1, 1), false},
        {"the whole year closed", 1, 12, QDate(2024, 12, 31), true},
    };
    for (const auto& c : cases) {
        // Both columns are written in each round, with NULL for a month not closed, so nothing
        // carries over from the case before.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhangM = ?, JieZhangM = ?"),
                                          {c.opening, c.closed});
        const FirstOpenDate first = firstOpenDate(db(), 2024);
        EXPECT_EQ(first.date, c.date) << c.name;
        EXPECT_EQ(first.yearClosed, c.yearClosed) << c.name;
    }
    // This has to come after the loop, because its UPDATE would find no row to change once the
    // table is empty.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
    EXPECT_EQ(firstOpenDate(db(), 2024).date, QDate(2024, 1, 1)) << "no period row";
}

TEST_P(AssetCodesTest, AClosedYearIsToldOnce)
{
    qm::testing::ScriptedDialogs dialogs;
    // GetFirstVoucherDate takes no connection, so the month is written through the global gConn
    // instead of db().
    qm::testing::locked(*gConn).execute(QStringLiteral("UPDATE JZOption SET JieZhangM = 12"));
    EXPECT_EQ(GetFirstVoucherDate(), QDate(2024, 12, 31));
    // An ASSERT, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, QStringLiteral("本年已结帐,不能制作凭证!"));
    EXPECT_EQ(dialogs.messages().front().caption, QStringLiteral("提示"));
    EXPECT_EQ(dialogs.messages().front().icon, ui::Icon::Exclamation);
}

// A TEST_P suite runs only when it is instantiated, so a new fixture needs its own line like this
// one.
QM_INSTANTIATE_ENGINES(AssetCodesTest);

} // namespace
} // namespace qm::assets
