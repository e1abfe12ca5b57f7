/*
 * Checks the two ways an account's opening balance is broken down, by project and by partner.
 * Projects are kept as rows under the account's own code with the project's ID beside it, while
 * each partner has a sub-account with a code of its own. The store lists the items and addresses a
 * cell with setRowKey, and OpeningBalanceStore then writes the cell. The clear checks plant
 * neighbouring rows to show which of them survive.
 */
#include "accounts/opening/SurplusDetailStore.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/tests/OpeningBalancesFixture.h"

using namespace qm::accounts;
using qm::accounts::testing::collect;
using qm::accounts::testing::money;
using qm::accounts::testing::OpeningBalancesTest;
using qm::accounts::testing::TestAccount;

namespace {

class SurplusDetailStoreTest : public OpeningBalancesTest {
protected:
    void SetUp() override
    {
        OpeningBalancesTest::SetUp();
        account(QStringLiteral("1405"), QStringLiteral("库存商品"), true, QStringLiteral("借"),
                {QStringLiteral("XMHS_ID"), QStringLiteral("Quantity")});
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET Unit = '件' WHERE Code = '1405'"));
        // Only projects 3 and 4 are linked to account 1405 in ItemCate. Project 5 stays unlinked,
        // so it would turn up in the lists if the link were ignored.
        for (const auto& [id, name] : {std::pair{3, "乙工程"}, std::pair{4, "甲工程"}, std::pair{5, "别处"}})
            qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (?, ?)"),
                                              {id, QString::fromUtf8(name)});
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO ItemCate (ItemID, CateCode) VALUES (4, '1405'), (3, '1405')"));

        account(QStringLiteral("1122"), QStringLiteral("应收账款"), false, QStringLiteral("借"), {QStringLiteral("wldw")});
        addPartner(7, QStringLiteral("华东公司"));
        addPartner(8, QStringLiteral("北方公司"));
        // A partner's sub-account carries the partner's ID in place of a name: "7" here is what
        // the tree later shows as 华东公司.
        addAccount({QStringLiteral("1122-1"), QStringLiteral("7"), true, 0, true});
        TestAccount second(QStringLiteral("1122-2"), QStringLiteral("8"), true, 0, true);
        // Its balance direction differs from that of 1122, so the grid check can tell the
        // sub-account's own direction from its parent's.
        second.surDir = QStringLiteral("贷");
        addAccount(second);
        // This code begins with 1122 but is no sub-account of it, because the dash is missing. A
        // match on the bare prefix would wrongly include it.
        account(QStringLiteral("11221"), QStringLiteral("相似代码"), true);
    }
    static QStringList keys(const QVector<DetailItem>& items) { return collect(items, &DetailItem::key); }
};

TEST_P(SurplusDetailStoreTest, ProjectsOfTheAccountAndTheirRows)
{
    SurplusDetailStore store(db(), SurplusDetailStore::Kind::Project, QStringLiteral("1405"));
    EXPECT_EQ(keys(store.treeItems()), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
    const QVector<DetailItem> one = store.gridItems(QStringLiteral("4"));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].name, QStringLiteral("甲工程"));
    EXPECT_EQ(one[0].unit, QStringLiteral("件"));
    EXPECT_TRUE(one[0].quantity);

    // The cell starts without an address, and setRowKey must supply one before storeCell. For
    // project 4 it becomes code 1405, field XMHS_ID and ID 4, as the row read back shows.
    BalanceCell cell{{}, 2, false, BalanceColumn::Debit, qm::core::Money::fromText(QStringLiteral("30")), {}, true};
    store.setRowKey(cell, QStringLiteral("4"));
    OpeningBalanceStore(db()).storeCell(cell);
    EXPECT_EQ(row(QStringLiteral("1405"), QStringLiteral("XMHS_ID"), QStringLiteral("4"))->debit.toDouble(), 30.0);
    EXPECT_EQ(store.stored(QStringLiteral("4"), 2)->debit.toDouble(), 30.0);
    EXPECT_FALSE(store.stored(QStringLiteral("4"), 1));

    put(QStringLiteral("1405"), 2, money(9));                                                 // own row
    put(QStringLiteral("1405"), 1, money(9), QStringLiteral("XMHS_ID"), QStringLiteral("3")); // other month
    // Only the project rows of month 2 go. The account's own row of that month and the month 1 row
    // of project 3 remain, which makes the two counted below.
    EXPECT_TRUE(store.clear(2, QStringLiteral("库存商品")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 2);
    EXPECT_FALSE(store.stored(QStringLiteral("4"), 2));
}

TEST_P(SurplusDetailStoreTest, PartnerSubAccountsAndTheirClear)
{
    SurplusDetailStore store(db(), SurplusDetailStore::Kind::Partner, QStringLiteral("1122"));
    // The tree goes by partner name, which puts partner 8 before partner 7, while the grid below
    // goes by account code and has them the other way round.
    EXPECT_EQ(collect(store.treeItems(), &DetailItem::name),
              (QStringList{QStringLiteral("北方公司"), QStringLiteral("华东公司")}));
    const QVector<DetailItem> grid = store.gridItems();
    EXPECT_EQ(keys(grid), (QStringList{QStringLiteral("1122-1"), QStringLiteral("1122-2")}));
    EXPECT_EQ(grid[1].surDir, QStringLiteral("贷"));

    BalanceCell cell{{}, 1, false, BalanceColumn::Surplus, qm::core::Money::fromText(QStringLiteral("500")), {}, true};
    // For a partner the row key is the sub-account's code itself, so the amount lands on 1122-2
    // directly.
    store.setRowKey(cell, QStringLiteral("1122-2"));
    OpeningBalanceStore(db()).storeCell(cell);
    EXPECT_EQ(surplus(QStringLiteral("1122-2")), 500.0);

    put(QStringLiteral("1122-1"), 4, money(1), QStringLiteral("XMHS_ID"), QStringLiteral("3"));
    put(QStringLiteral("1122"), 1, money(500));
    put(QStringLiteral("1122"), 2, money(500));
    put(QStringLiteral("11221"), 1, money(5));
    // Clearing month 1 empties the sub-accounts beyond that month, down to the project row planted
    // in month 4. From 1122 itself only the month 1 row goes, and 11221 is left alone.
    EXPECT_TRUE(store.clear(1, QStringLiteral("应收账款")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE Code LIKE '1122-%'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE Code = '1122'")), 1); // month 2 stays
    EXPECT_TRUE(has(QStringLiteral("11221")));

    EXPECT_FALSE(SurplusDetailStore::hasParentBelow(db(), QStringLiteral("1122")));
    // The two partner sub-accounts have nothing below them and do not count as parents; adding
    // 1122-3 as a grouping account turns the answer.
    addAccount({QStringLiteral("1122-3"), QStringLiteral("分组"), false});
    EXPECT_TRUE(SurplusDetailStore::hasParentBelow(db(), QStringLiteral("1122")));
}

QM_INSTANTIATE_ENGINES(SurplusDetailStoreTest);

} // namespace
