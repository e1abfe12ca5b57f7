/*
 * Checks how opening balances kept per combination of dimension items are looked up, moved to
 * another combination, refused as duplicates, listed and cleared. A combination is two
 * comma-separated lists read side by side, dimension fields in one and item IDs in the other, and
 * with the account and the month it identifies a balance row. Most tests plant rows with put, act
 * through a store bound to one account and one month, and then read the table back with row or
 * count.
 */
#include "accounts/opening/SurplusCombinationStore.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/tests/OpeningBalancesFixture.h"

using namespace qm::accounts;
using qm::accounts::testing::money;
using qm::accounts::testing::OpeningBalancesTest;

namespace {

class SurplusCombinationStoreTest : public OpeningBalancesTest {
protected:
    void SetUp() override
    {
        OpeningBalancesTest::SetUp();
        // The dimensions come before the account that uses FZ_Region and before the insert of its
        // item. FZ_Region2 is not given to the account.
        addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
        addDimension(QStringLiteral("FZ_Region2"), QStringLiteral("片区"));
        // The account names its warehouse dimension CKGL, but in the field list the same dimension
        // appears as DBck_ID, the table its items are stored in.
        account(QStringLiteral("1403"), QStringLiteral("原材料"), true, QStringLiteral("借"),
                {QStringLiteral("XMHS_ID"), QStringLiteral("CKGL"), QStringLiteral("FZ_Region")});
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZ_Region (ID, Name) VALUES (12, '华东')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (3, '甲工程')"));
    }

    // The items a test chooses, beside 甲工程 and 华东.
    void addChosenItems()
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (4, '乙工程'), (5, '丙工程'), (9, '丁工程')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO DBck_ID (ID, Name) VALUES (1, '一号库')"));
    }
    // Moves a shown row to the combination `to` and fills `values` with the amounts that belong
    // there. The refusal text has to stay empty even when the answer is Duplicate: a duplicate is
    // told by the returned Choice alone.
    SurplusCombinationStore::Choice choose(SurplusCombinationStore& store, const ShownCombination& shown,
                                           const CombinationKey& to, BalanceValues& values)
    {
        QString refusal;
        const SurplusCombinationStore::Choice chosen = store.choose(shown, to, {}, values, refusal);
        EXPECT_EQ(refusal, QString());
        return chosen;
    }
};

TEST_P(SurplusCombinationStoreTest, DimensionsInTheirOrderAndWholeFieldLookups)
{
    SurplusCombinationStore store(db(), QStringLiteral("1403"), 1);
    EXPECT_EQ(store.account().fzTypeList(), QStringLiteral("XMHS_ID,DBck_ID,FZ_Region"));
    EXPECT_EQ(store.itemName(QStringLiteral("XMHS_ID"), 3), QStringLiteral("甲工程"));
    EXPECT_EQ(store.itemName(QStringLiteral("FZ_Region"), 12), QStringLiteral("华东"));
    // An unknown ID and an unknown table both give an empty answer rather than an error.
    EXPECT_FALSE(store.itemName(QStringLiteral("FZ_Region"), 99));
    EXPECT_FALSE(store.itemName(QStringLiteral("NoSuchTable"), 1));

    // A field is found only as a whole field of the row's own list, in any case.
    const CombinationRow row{QStringLiteral("XMHS_ID,FZ_Region2"), QStringLiteral("3,40"), {}, {}};
    // A plain text search would find FZ_Region inside FZ_Region2 and wrongly answer 40.
    EXPECT_FALSE(SurplusCombinationStore::itemOf(row, QStringLiteral("FZ_Region")));
    EXPECT_EQ(SurplusCombinationStore::itemOf(row, QStringLiteral("fz_region2")), 40);
    EXPECT_EQ(SurplusCombinationStore::itemOf(row, QStringLiteral("XMHS_ID")), 3);
    // The ID list is shorter than the field list: DBck_ID is the second field, but only one ID is
    // there, so the answer is empty and not 12.
    EXPECT_FALSE(SurplusCombinationStore::itemOf({QStringLiteral("XMHS_ID,DBck_ID"), QStringLiteral("12"), {}, {}},
                                                 QStringLiteral("DBck_ID")));

    EXPECT_EQ(SurplusCombinationStore::idList({QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("7")}),
              QStringLiteral("12,3,7"));
    // An empty item after a filled one keeps its comma, so 5 and nothing give "5,". An empty item
    // at the front adds neither text nor comma, so nothing and 7 give plain "7".
    EXPECT_EQ(SurplusCombinationStore::idList({QStringLiteral("5"), QString()}), QStringLiteral("5,"));
    EXPECT_EQ(SurplusCombinationStore::idList({QString(), QStringLiteral("7")}), QStringLiteral("7"));
}

TEST_P(SurplusCombinationStoreTest, ChoosingAnotherItemKeepsTheAmountsAndRefusesStoredDuplicates)
{
    const QString type = QStringLiteral("XMHS_ID,DBck_ID,FZ_Region");
    put(QStringLiteral("1403"), 3, money(100, 30, 10), type, QStringLiteral("3,1,12"));
    put(QStringLiteral("1403"), 3, money(7), type, QStringLiteral("9,1,12"));
    addChosenItems();
    SurplusCombinationStore store(db(), QStringLiteral("1403"), 3);

    BalanceValues values;
    const auto key = [&type](const char* list) { return CombinationKey{type, QString::fromLatin1(list)}; };
    // A grid row as the window shows it: its combination and what is stored there.
    const auto shown = [&](const CombinationKey& k) {
        // The stored row is read anew at each call, so every choice starts from what the table
        // holds at that moment; for a combination not stored yet the second part is empty.
        return ShownCombination{k, row(QStringLiteral("1403"), k.fztype, k.idNumber)};
    };
    // Changing the item moves the row: 3,1,12 is gone afterwards, and 4,1,12 holds its surplus of
    // 100 and its debit of 30.
    EXPECT_EQ(choose(store, shown(key("3,1,12")), key("4,1,12"), values), SurplusCombinationStore::Choice::Stored);
    EXPECT_EQ(values.surplus.toDouble(), 100.0);
    EXPECT_FALSE(row(QStringLiteral("1403"), type, QStringLiteral("3,1,12")));
    EXPECT_EQ(row(QStringLiteral("1403"), type, QStringLiteral("4,1,12"))->debit.toDouble(), 30.0);

    // The combination 9,1,12 was planted with a surplus of 7, so the move is refused and 4,1,12
    // keeps its 100.
    EXPECT_EQ(choose(store, shown(key("4,1,12")), key("9,1,12"), values), SurplusCombinationStore::Choice::Duplicate);
    EXPECT_EQ(surplus(QStringLiteral("1403")), 0.0);
    EXPECT_EQ(row(QStringLiteral("1403"), type, QStringLiteral("4,1,12"))->surplus.toDouble(), 100.0);

    // A grid row without any item yet has nothing stored to move, so choosing its first item
    // creates a row with zero amounts.
    EXPECT_EQ(choose(store, shown(key("")), key("5"), values), SurplusCombinationStore::Choice::Stored);
    EXPECT_EQ(values.surplus.toDouble(), 0.0);
    EXPECT_TRUE(row(QStringLiteral("1403"), type, QStringLiteral("5")));

    // A row of another field list moves whole into the window's list.
    put(QStringLiteral("1403"), 3, money(40), QStringLiteral("XMHS_ID"), QStringLiteral("3"));
    // The empty place between the commas stands for DBck_ID. Without it 12 would be read as the
    // second field's item instead of FZ_Region's.
    EXPECT_EQ(choose(store, shown({QStringLiteral("XMHS_ID"), QStringLiteral("3")}), key("3,,12"), values),
              SurplusCombinationStore::Choice::Stored);
    EXPECT_EQ(values.surplus.toDouble(), 40.0);
    EXPECT_FALSE(row(QStringLiteral("1403"), QStringLiteral("XMHS_ID"), QStringLiteral("3")));
    EXPECT_EQ(row(QStringLiteral("1403"), type, QStringLiteral("3,,12"))->surplus.toDouble(), 40.0);
    EXPECT_TRUE(store.remove({key("3,,12"), values}));
    EXPECT_FALSE(row(QStringLiteral("1403"), type, QStringLiteral("3,,12")));
}

TEST_P(SurplusCombinationStoreTest, RowsByIdTextAndClearOfTheMonth)
{
    const QString type = QStringLiteral("XMHS_ID,FZ_Region");
    // The IDs sort as text, so "10,1" with amount 2 comes before "9,1" with amount 1, although 9
    // is the smaller number. The other three rows must not be listed: one has no combination, one
    // is of month 2 and one belongs to account 1405.
    put(QStringLiteral("1403"), 1, money(1), type, QStringLiteral("9,1"));
    put(QStringLiteral("1403"), 1, money(2), type, QStringLiteral("10,1"));
    put(QStringLiteral("1403"), 1, money(3));
    put(QStringLiteral("1403"), 2, money(4), type, QStringLiteral("9,1"));
    put(QStringLiteral("1405"), 1, money(5), type, QStringLiteral("9,1"));
    SurplusCombinationStore store(db(), QStringLiteral("1403"), 1);
    const QVector<CombinationRow> rows = store.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].idNumber, QStringLiteral("10,1"));
    EXPECT_EQ(rows[1].values.surplus.toDouble(), 1.0);

    // Clearing takes more than rows() lists: the account's row without a combination goes too. Of
    // the five planted rows three are deleted, and month 2 and account 1405 keep theirs.
    EXPECT_TRUE(store.clear(QStringLiteral("原材料")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE Code = '1403' AND JZMonth = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 2);
}

QM_INSTANTIATE_ENGINES(SurplusCombinationStoreTest);

} // namespace
