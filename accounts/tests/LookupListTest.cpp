/*
 * Checks the chooser list behind the lookup dialogs: which rows each kind loads, which row becomes
 * current and what the accessors then answer. SetUp writes partners and accounts, the tests load a
 * kind through db() or through a second database, and column() turns the loaded rows into text for
 * comparison. Each load replaces the rows of the one before, so a single LookupList serves several
 * kinds in turn. The tests that need data run on the fixture's database engines, while the
 * headings test needs no database.
 */
#include "common/pickers/LookupList.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/tests/AccountsFixture.h"

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::TestAccount;

namespace {

class LookupListTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        // 华东公司 goes in first and with the lower ID, so a list in insertion or ID order fails the
        // name order the tests expect.
        addPartner(7, QStringLiteral("华东公司"), QStringLiteral("HDGS"));
        addPartner(8, QStringLiteral("北方公司"), QStringLiteral("BFGS"));
        addAccount({QStringLiteral("1002"), QStringLiteral("银行存款"), false});
        TestAccount bank(QStringLiteral("1002-1"), QStringLiteral("工商银行"));
        bank.zjm = QStringLiteral("GSYH");
        addAccount(bank);
        addAccount({QStringLiteral("1122"), QStringLiteral("应收账款"), false, 0, true});
        // The sub-account's name is the partner's ID as text: "7" ties 1122-1 and 2202-1 to
        // partner 7. Partner 8 has no such accounts.
        addAccount({QStringLiteral("1122-1"), QStringLiteral("7"), true, 0, true});
        addAccount({QStringLiteral("2202"), QStringLiteral("应付账款"), false, 0, true});
        addAccount({QStringLiteral("2202-1"), QStringLiteral("7"), true, 0, true});
    }

    static QStringList column(const qm::common::LookupList& l, int c)
    {
        QStringList out;
        for (int r = 0; r < l.rows().recordCount(); ++r)
            out << qm::db::RowSet::toText(l.rows().valueAt(r, c));
        return out;
    }
};

} // namespace

TEST_P(LookupListTest, KindsOfTheAccountSet)
{
    qm::common::LookupList l;
    l.load(db(), QStringLiteral("往来单位"), 0);
    EXPECT_EQ(column(l, 1), (QStringList{"北方公司", "华东公司"})); // by name
    // After a load the first row is current, so the accessors answer for 北方公司 without a choice
    // being made.
    EXPECT_EQ(l.ID(), 8);
    EXPECT_EQ(l.ZJM(), QStringLiteral("BFGS"));

    l.load(db(), QStringLiteral("收款科目"), 7);
    EXPECT_EQ(column(l, 1), (QStringList{"1122-1", "2202-1"}));
    l.load(db(), QStringLiteral("收款科目"), 8);
    EXPECT_FALSE(l.hasCurrent()); // choosing reports kNothingToChoose
    l.load(db(), QStringLiteral("付款科目"), 0);
    EXPECT_EQ(column(l, 1), QStringList{"1002-1"});
    // Partner 7 brings two accounts here, while partner 0 above brings only the bank account
    // 1002-1.
    l.load(db(), QStringLiteral("付款科目"), 7);
    EXPECT_EQ(column(l, 1).size(), 2);

    // This kind lists the parent accounts with the name in column 1 and the code in column 2, so
    // ZJM() answers the code.
    l.load(db(), QStringLiteral("往来单位科目"), 0);
    EXPECT_EQ(column(l, 2), (QStringList{"1122", "2202"}));
    EXPECT_EQ(l.MingCheng(), QStringLiteral("应收账款"));
    EXPECT_EQ(l.ZJM(), QStringLiteral("1122"));

    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO jxcJieSuanFS (ZJM, MingCheng) VALUES ('XJ', '现金'), ('ZZ', '转账')"));
    l.load(db(), QStringLiteral("结算方式"), 0);
    EXPECT_EQ(column(l, 1).size(), 2);
    l.load(db(), QStringLiteral("发站"), 0); // only in the outside database
    EXPECT_EQ(l.rows().recordCount(), 0);
    // An empty result still carries its three columns, so code that reads the layout works without
    // rows.
    EXPECT_EQ(l.rows().fieldCount(), 3);
    EXPECT_EQ(qm::common::LookupList::caption(QStringLiteral("往来单位")), QStringLiteral("  [ 往来单位 ]  选择"));
}

// Each kind's headings name what its columns hold: the account kinds have no ID and their code
// stands in the name or the mnemonic column.
TEST(LookupListHeadings, SayWhatEachKindsColumnsHold)
{
    const struct {
        const char* kind;
        QStringList headings;
    } cases[] = {
        {"往来单位", {"编码", "名称", "助记码"}},       {"结算方式", {"编码", "名称", "助记码"}},
        {"收款科目", {"", "科目代码", "助记码"}},       {"付款科目", {"", "科目代码", "助记码"}},
        {"往来单位科目", {"", "科目名称", "科目代码"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qm::common::LookupList::headings(QString::fromUtf8(c.kind)), c.headings) << c.kind;
}

TEST_P(LookupListTest, FindBoxSearchesTheMnemonics)
{
    qm::common::LookupList l;
    l.load(db(), QStringLiteral("往来单位"), 0);
    // The search ignores case and matches inside the mnemonic: "dg" is found in HDGS and not in
    // BFGS.
    l.find(QStringLiteral("dg"));
    EXPECT_EQ(l.MingCheng(), QStringLiteral("华东公司"));
    l.find(QString()); // emptied: the row stays
    EXPECT_EQ(l.MingCheng(), QStringLiteral("华东公司"));
    l.find(QStringLiteral("XYZ"));
    EXPECT_FALSE(l.hasCurrent());
    // With no current row the ID reads as 0, so callers must ask hasCurrent() before using it.
    EXPECT_EQ(l.ID(), 0);
    // The rows survive a search without a hit, so a row can still be picked by its index.
    l.setCurrent(0); // a click
    EXPECT_EQ(l.MingCheng(), QStringLiteral("北方公司"));
}

TEST_P(LookupListTest, OutsideOperationsDatabase)
{
    auto outside = openOtherSet(QStringLiteral("outside"), false);
    qm::testing::locked(*outside).execute(
        QStringLiteral("CREATE TABLE DBBeginStation (ID INTEGER PRIMARY KEY, MingCheng VARCHAR(50), ZJM VARCHAR(20))"));
    // 大同 is inserted before 包头, so the expected order can't come from insertion order.
    qm::testing::locked(*outside).execute(
        QStringLiteral("INSERT INTO DBBeginStation VALUES (2, '大同', 'DT'), (1, '包头', 'BT')"));
    qm::common::LookupList l;
    l.loadOutside(*outside, QStringLiteral("发站"));
    EXPECT_EQ(column(l, 1), (QStringList{"包头", "大同"}));
    // A kind that the outside database doesn't serve gives an empty list and leaves none of the
    // stations loaded before.
    l.loadOutside(*outside, QStringLiteral("往来单位"));
    EXPECT_EQ(l.rows().recordCount(), 0);
}

QM_INSTANTIATE_ENGINES(LookupListTest);
