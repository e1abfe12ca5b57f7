/*
 * Checks which accounts the finder lists and how a search moves through them. load fills rows()
 * for a condition and puts current() on the first row; findNext and findAsTyped then move
 * current() over those loaded rows without another load. Both searches depend on where the
 * previous one stopped, so the calls in a test form a sequence. The matching of a single row is a
 * static function and is tested apart, without a database.
 */
#include "accounts/chart/AccountFinder.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/tests/AccountsFixture.h"

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;

namespace {

class AccountFinderTest : public AccountsTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the sample chart is written to the database it sets
        // up.
        AccountsTest::SetUp();
        addSampleChart();
    }

    static QStringList codes(const AccountFinder& f) { return collect(f.rows(), &FinderRow::code); }
};

} // namespace

TEST_P(AccountFinderTest, ListsPerMode)
{
    AccountFinder f;
    // The text is a code prefix here; with an empty text, further down, a fourth account joins the
    // list.
    f.load(db(), {FinderCondition::ZZ, QStringLiteral("1")});
    EXPECT_EQ(codes(f), (QStringList{"1001", "1002", "1122"}));
    EXPECT_EQ(f.current(), 0);
    f.load(db(), {FinderCondition::ZZ, QString()});
    EXPECT_EQ(codes(f).size(), 4);

    // Levels 0 and 0 ask for leaves, so 1002 and 1002-2 are left out. Levels 1 and 2 ask for a
    // range of levels instead, which brings in the summary accounts and drops 1002-2-1, on level
    // 3.
    f.load(db(), {FinderCondition::MX, QStringLiteral("1002"), 0, 0});
    EXPECT_EQ(codes(f), (QStringList{"1002-1", "1002-2-1"}));
    f.load(db(), {FinderCondition::MX, QStringLiteral("1002"), 1, 2});
    EXPECT_EQ(codes(f), (QStringList{"1002", "1002-1", "1002-2"}));
    // The ledger's list never holds a code that merely begins the same way.
    addAccount("1002-11", "看似", "KS");
    f.load(db(), {FinderCondition::MX, QStringLiteral("1002-1"), 1, 3});
    EXPECT_EQ(codes(f), (QStringList{"1002-1"}));

    f.load(db(), {FinderCondition::MX, QStringLiteral("1122"), 0, 0});
    // A partner sub-account is listed with the partner's name and mnemonic. The size is asserted
    // first because at() must not be called beyond the end.
    ASSERT_EQ(f.rows().size(), 2);
    EXPECT_EQ(f.rows().at(0).name, QStringLiteral("华东公司"));
    EXPECT_EQ(f.rows().at(0).zjm, QStringLiteral("HDGS"));
    EXPECT_TRUE(f.rows().at(1).name.isEmpty()); // a missing partner: the code alone
    EXPECT_EQ(f.rows().at(1).code, QStringLiteral("1122-2"));

    f.load(db(), {FinderCondition::None, QString()});
    EXPECT_TRUE(f.rows().isEmpty());
    EXPECT_FALSE(f.canChoose());
}

TEST_P(AccountFinderTest, PreviousYearModeReadsThePreviousYearSet)
{
    auto wn = openOtherSet(QStringLiteral("previous"));
    qm::testing::locked(*wn).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Type, Detail) VALUES "
                       "('1002', '1002', '银行', '银行', 1, 1, 0), ('1002-1', '10020001', '农行', '银行\\农行', 2, 1, 1)"));
    AccountFinder f;
    f.load(*wn, {FinderCondition::WN, QStringLiteral("1002")});
    EXPECT_EQ(codes(f), (QStringList{"1002", "1002-1"}));
    // A sub-account's code finds nothing in this mode, although the row is stored and the search
    // for 1002 has just listed it.
    f.load(*wn, {FinderCondition::WN, QStringLiteral("1002-1")});
    EXPECT_TRUE(codes(f).isEmpty());
    f.load(*wn, {FinderCondition::WN, QString()});
    EXPECT_EQ(codes(f).size(), 2);
}

TEST_P(AccountFinderTest, FindButtonMovesDownAndStartsOverAfterTheLast)
{
    AccountFinder f;
    f.load(db(), {FinderCondition::MX, QString(), 1, 3});
    // Fuzzy: the text anywhere in the name.
    for (const char* code : {"1002", "1002-1", "1002-2"}) {
        ASSERT_TRUE(f.findNext(QStringLiteral("银行"), true)) << code;
        EXPECT_EQ(f.rows().at(f.current()).code, QString::fromLatin1(code));
    }
    const int last = f.current();
    // The failed call leaves current() alone, yet the same call repeated succeeds from the top.
    // The finder therefore remembers that it ran out of rows, separately from the current row.
    EXPECT_FALSE(f.findNext(QStringLiteral("银行"), true));
    EXPECT_EQ(f.current(), last); // the current row stays
    ASSERT_TRUE(f.findNext(QStringLiteral("银行"), true));
    EXPECT_EQ(f.rows().at(f.current()).code, QStringLiteral("1002"));
}

TEST_P(AccountFinderTest, DynamicSearchRetestsTheRowFoundSoFar)
{
    AccountFinder f;
    f.load(db(), {FinderCondition::MX, QString(), 1, 3});
    // Y stops at 1002, YS no longer fits that row and moves on to 1122, and YSZ still fits there.
    // Starting below the current row, as findNext does, would pass over 1122 on the last key.
    ASSERT_TRUE(f.findAsTyped(QStringLiteral("Y"), false));
    EXPECT_EQ(f.rows().at(f.current()).code, QStringLiteral("1002"));
    ASSERT_TRUE(f.findAsTyped(QStringLiteral("YS"), false));
    EXPECT_EQ(f.rows().at(f.current()).code, QStringLiteral("1122"));
    ASSERT_TRUE(f.findAsTyped(QStringLiteral("YSZ"), false));
    EXPECT_EQ(f.rows().at(f.current()).code, QStringLiteral("1122"));
}

TEST(AccountFinderMatch, PrefixPatternsAndFuzzyText)
{
    // The fields are code, mnemonic and name, in that order, and a match in one of them is enough.
    // Without fuzzy, the text is a pattern for the beginning of a field: in 100#- the sign stands
    // for the 2 of 1002-1, while #GS fails because GSYH has no digit in front.
    const FinderRow row{QStringLiteral("1002-1"), QStringLiteral("GSYH"), QStringLiteral("工商银行")};
    struct Case {
        const char* name;
        const char* text;
        bool fuzzy;
        bool match;
    };
    const Case cases[] = {
        {"code prefix", "1002", false, true},
        {"name prefix", "工商", false, true},
        {"mnemonic prefix", "GS", false, true},
        {"middle of the name, not fuzzy", "银行", false, false},
        {"middle of the name, fuzzy", "银行", true, true},
        {"fuzzy compares letter case", "gs", true, false},
        {"question mark", "10?2", false, true},
        {"number sign", "100#-", false, true},
        {"number sign needs a digit", "#GS", false, false},
        {"star", "1*-1", false, true},
        {"list", "[FG]S", false, true},
        {"negated list", "[!G]S", false, false},
        {"regular expression characters are plain", "1002.", false, false},
        {"an unclosed list finds nothing", "[GS", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccountFinder::matches(row, QString::fromUtf8(c.text), c.fuzzy), c.match) << c.name;
}

QM_INSTANTIATE_ENGINES(AccountFinderTest);
