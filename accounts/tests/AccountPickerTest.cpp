/*
 * Checks the two halves of the account picker: the source that reads the account tree from a
 * database, and the search that selects a node from typed keys. The source hands out nodes one
 * level at a time, each with a key made of K and the code and a tag made of the level, an @ and
 * the mnemonic. The search works on such keys and tags alone, so its tests need no database. It
 * keeps no typed text itself; the caller passes it in each time.
 */
#include "accounts/chart/AccountPickerSource.h"
#include "accounts/tests/AccountsFixture.h"
#include "common/widgets/TreePickerSearch.h"
#include "platform/testing/LockedWrites.h"

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;
using qm::accounts::testing::TestAccount;
using Mode = common::TreePickerSearch::Mode;

namespace {

class AccountPickerTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        TestAccount cash(QStringLiteral("1001"), QStringLiteral("库存现金"));
        cash.zjm = QStringLiteral("KCXJ");
        addAccount(cash);
        addAccount({QStringLiteral("1002"), QStringLiteral("银行存款"), false});
        addAccount({QStringLiteral("1002-1"), QStringLiteral("工商银行"), false});
        addAccount({QStringLiteral("1002-1-12"), QStringLiteral("基本户")});
        addAccount({QStringLiteral("1122"), QStringLiteral("应收账款"), false, 0, true});
        addPartner(7, QStringLiteral("华东公司"), QStringLiteral("HDGS"));
        // The stored name of a partner sub-account is the partner's number, here 7, which the
        // picker replaces with the partner's own name and mnemonic.
        addAccount({QStringLiteral("1122-1"), QStringLiteral("7"), true, 0, true});
        addAccount({QStringLiteral("1122-2"), QStringLiteral("8"), true, 0, true}); // no such partner
    }

    static QStringList texts(const QVector<AccountNode>& nodes) { return collect(nodes, &AccountNode::text); }
};

// Builds search entries from key and tag pairs. fromLatin1 limits them to plain letters and
// digits, which is enough for codes and mnemonics.
QVector<common::SearchEntry> entries(std::initializer_list<std::pair<const char*, const char*>> list)
{
    QVector<common::SearchEntry> out;
    for (const auto& [key, tag] : list)
        out.push_back({QString::fromLatin1(key), QString::fromLatin1(tag)});
    return out;
}

} // namespace

TEST_P(AccountPickerTest, TreeReadsClassesFirstLevelAndChildrenByLevel)
{
    AccountPickerSource source(db(), QStringLiteral("2024年"));
    // The root text is the year label with 度会计科目 added, so the label has to end in 年 to read
    // properly.
    EXPECT_EQ(source.rootText(), QStringLiteral("2024年度会计科目"));
    EXPECT_EQ(source.classes().size(), 5);
    const QVector<AccountNode> first = source.firstLevel(1);
    EXPECT_EQ(texts(first), (QStringList{"1001 库存现金", "1002 银行存款", "1122 应收账款"}));
    EXPECT_EQ(first.at(0).key, QStringLiteral("K1001"));
    // The tag is the level and the mnemonic joined by @, the form TagRead takes apart below.
    EXPECT_EQ(first.at(0).tag(), QStringLiteral("1@KCXJ"));
    EXPECT_TRUE(first.at(0).detail);
    EXPECT_FALSE(first.at(1).detail);
    EXPECT_TRUE(source.firstLevel(3).isEmpty());
    // Direct children only.
    EXPECT_EQ(texts(source.children(QStringLiteral("1002"), 1)), QStringList{"1002-1 工商银行"});
    EXPECT_EQ(source.children(QStringLiteral("1002-1"), 2).at(0).level, 3);
}

TEST_P(AccountPickerTest, PartnerSubAccountsShowTheirPartner)
{
    AccountPickerSource source(db(), QStringLiteral("2024年"));
    const QVector<AccountNode> partners = source.children(QStringLiteral("1122"), 1);
    ASSERT_EQ(partners.size(), 2);
    EXPECT_EQ(partners.at(0).text, QStringLiteral("1122-1 华东公司"));
    EXPECT_EQ(partners.at(0).tag(), QStringLiteral("2@HDGS"));
    // Without a partner numbered 8 the stored name is shown, so the node still has a text.
    EXPECT_EQ(partners.at(1).text, QStringLiteral("1122-2 8"));
}

TEST_P(AccountPickerTest, PreviousYearPickerReadsItsOwnConnection)
{
    auto wn = openOtherSet(QStringLiteral("previous"));
    qm::testing::locked(*wn).execute(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Type, Detail) "
                                                    "VALUES ('1001', '1001', '现金', '现金', 1, 1, 1)"));
    AccountPickerSource source(*wn, QStringLiteral("2023年"));
    EXPECT_EQ(source.rootText(), QStringLiteral("2023年度会计科目"));
    // The main set calls this account 库存现金, so the shorter name proves that the other connection
    // was read.
    EXPECT_EQ(texts(source.firstLevel(1)), QStringList{"1001 现金"});
}

TEST(TreePickerSearch, TagsPrefixesAndMnemonicMatches)
{
    EXPECT_EQ(common::TreePickerSearch::TagRead(0, QStringLiteral("2@YHCK")), QStringLiteral("2"));
    EXPECT_EQ(common::TreePickerSearch::TagRead(1, QStringLiteral("2@YHCK")), QStringLiteral("YHCK"));
    // Without an @ the whole tag is ignored: the level reads as 0, not 2, and the mnemonic is
    // empty. A part number other than 0 or 1 gives an empty string.
    EXPECT_EQ(common::TreePickerSearch::TagRead(0, QStringLiteral("2")), QStringLiteral("0"));
    EXPECT_EQ(common::TreePickerSearch::TagRead(1, QStringLiteral("2")), QString());
    EXPECT_EQ(common::TreePickerSearch::TagRead(2, QStringLiteral("2@X")), QString());

    // The path runs from the top down: first the class, taken from the first digit, then the code
    // cut at each hyphen, and last the full code.
    EXPECT_EQ(common::TreePickerSearch::preselectionKeys(QStringLiteral("1002-1-12")),
              (QStringList{"K1", "K1002", "K1002-1", "K1002-1-12"}));
    EXPECT_TRUE(common::TreePickerSearch::preselectionKeys(QString()).isEmpty());
    EXPECT_EQ(common::TreePickerSearch::NextCodePrefix(QStringLiteral("1001"), QStringLiteral("1001")), QString());

    // Letter case is ignored and an empty text matches. A text longer than the mnemonic fails, and
    // so does one found in its middle, such as HC in YHCK.
    EXPECT_TRUE(common::TreePickerSearch::MatchPrefix(QStringLiteral("yh"), QStringLiteral("YHCK")));
    EXPECT_TRUE(common::TreePickerSearch::MatchPrefix(QString(), QStringLiteral("YHCK")));
    EXPECT_FALSE(common::TreePickerSearch::MatchPrefix(QStringLiteral("YHCKX"), QStringLiteral("YHCK")));
    EXPECT_FALSE(common::TreePickerSearch::MatchPrefix(QStringLiteral("HC"), QStringLiteral("YHCK")));
}

TEST(TreePickerSearch, TypedKeysSelectAChild)
{
    QString typed;
    // append takes key codes and reports whether the key was accepted. A refused key leaves the
    // text as it was, which is why two digits remain after four calls.
    EXPECT_TRUE(common::TreePickerSearch::append(Mode::Code, '1', typed));
    EXPECT_TRUE(common::TreePickerSearch::append(Mode::Code, '0', typed));
    EXPECT_FALSE(common::TreePickerSearch::append(Mode::Code, 189, typed)); // the minus key
    EXPECT_FALSE(common::TreePickerSearch::append(Mode::Code, 'A', typed));
    EXPECT_EQ(typed, QStringLiteral("10"));

    // After a click on a class, 1 then 0 finds the first account beginning with 10.
    const auto firstLevel = entries({{"K1122", "1@YSZK"}, {"K1001", "1@KCXJ"}, {"K1002", "1@YHCK"}});
    // K1122 comes first in the list but begins with 11, so the match is index 1. No typed text
    // selects the first child, and a text without a match gives -1.
    EXPECT_EQ(common::TreePickerSearch::matchChild(Mode::Code, firstLevel, typed, QString()), 1);
    EXPECT_EQ(common::TreePickerSearch::matchChild(Mode::Code, firstLevel, QString(), QString()), 0);
    EXPECT_EQ(common::TreePickerSearch::matchChild(Mode::Code, firstLevel, QStringLiteral("9"), QString()), -1);

    // Below a preselected summary account: the first digits of the child's own part.
    const auto children = entries({{"K1002-1", "2@GSYH"}, {"K1002-12", "2@JSYH"}});
    // With the parent K1002 given, its code and the hyphen are skipped and 12 is compared with 1
    // and 12. Compared with the full codes, it would match neither.
    EXPECT_EQ(common::TreePickerSearch::matchChild(Mode::Code, children, QStringLiteral("12"), QStringLiteral("K1002")), 1);

    QString letters;
    EXPECT_TRUE(common::TreePickerSearch::append(Mode::Mnemonic, 'Y', letters));
    EXPECT_TRUE(common::TreePickerSearch::append(Mode::Mnemonic, 'H', letters));
    // YH rules out YSZK at index 0 and KCXJ at index 1, which leaves YHCK at index 2.
    EXPECT_EQ(common::TreePickerSearch::matchChild(Mode::Mnemonic, firstLevel, letters, QString()), 2);
}

TEST(TreePickerSearch, F3FindsTheNextMatchingSibling)
{
    const auto siblings = entries({{"K1001", "1@XJ"}, {"K1002", "1@YHCK"}, {"K1012", "1@QTXJ"}, {"K1101", "1@XJZ"}});
    // The search starts after the given index, so the XJ at index 0 is passed over. Unlike
    // MatchPrefix, it also finds the text inside a mnemonic: QTXJ at index 2 matches, in either
    // letter case.
    EXPECT_EQ(common::TreePickerSearch::findNext(Mode::Mnemonic, siblings, 0, QStringLiteral("xj"), QString()), 2);
    EXPECT_EQ(common::TreePickerSearch::findNext(Mode::Mnemonic, siblings, 2, QStringLiteral("XJ"), QString()), 3);
    // After the last sibling the search ends with -1 and does not wrap round. An empty text finds
    // nothing either, whereas matchChild takes the first child for it.
    EXPECT_EQ(common::TreePickerSearch::findNext(Mode::Mnemonic, siblings, 3, QStringLiteral("XJ"), QString()), -1);
    EXPECT_EQ(common::TreePickerSearch::findNext(Mode::Mnemonic, siblings, 0, QString(), QString()), -1);
    EXPECT_EQ(common::TreePickerSearch::findNext(Mode::Code, siblings, 0, QStringLiteral("10"), QString()), 1);
    // Passing -1 includes the first sibling in the search; 11 then fits K1101 at index 3.
    EXPECT_EQ(common::TreePickerSearch::findNext(Mode::Code, siblings, -1, QStringLiteral("11"), QString()), 3);
}

// Covers the TEST_P cases alone; the TreePickerSearch tests are plain TESTs and run once, without
// the fixture.
QM_INSTANTIATE_ENGINES(AccountPickerTest);
