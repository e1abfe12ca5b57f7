/*
 * Exercises numbering, adding, editing and deleting of cash-flow items and the names below them.
 * The store reports a refusal as a result with a message instead of throwing, and the tests
 * compare those messages. Names point to their item and voucher lines point to a name, so deletion
 * has to run from the bottom up. Locks and voucher lines are written by direct SQL, as conditions
 * the store must then respect.
 */
#include "accounts/dimensions/CashFlowStore.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/tests/AccountsFixture.h"

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;

namespace {

class CashFlowStoreTest : public AccountsTest {
protected:
    // Only the columns that tie a voucher line to a cash-flow name matter here. The account is
    // fixed at 1001.
    void addLine(int autoNum, int row, const QVariant& cashRun)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, CashRun_ID) VALUES (?, ?, '1001', ?)"),
            {autoNum, row, cashRun});
    }
};

} // namespace

TEST_P(CashFlowStoreTest, NewNumbersRunOverTheWholeTableAndComeBackAfterTheLargestIsDeleted)
{
    CashFlowStore store(db());
    // With nothing stored, numbering starts at 1 for both kinds.
    EXPECT_EQ(store.nextItemId(), 1);
    EXPECT_EQ(store.nextNameId(), 1);
    // The blanks around the text are deliberate: the name is read back further down and must still
    // have them.
    ASSERT_TRUE(store.addItem(1, QStringLiteral(" 经营活动 ")));
    ASSERT_TRUE(store.addItem(2, QStringLiteral("投资活动")));
    // Even numbers become outflows, so name 2, the second in the list, is the one checked for its
    // direction below.
    for (int id = 1; id <= 5; ++id)
        ASSERT_TRUE(store.addName(1, id, QStringLiteral("名称%1").arg(id), id % 2 == 0));
    EXPECT_EQ(store.nextNameId(), 6) << "names of another item count too";
    EXPECT_TRUE(store.addName(2, 6, QStringLiteral("购建资产"), true));
    EXPECT_EQ(store.addName(2, 6, QStringLiteral("再来"), true).message, CashFlowStore::kTaken);
    // Number 2 is in use, so the add is refused even though the text differs from the stored name.
    EXPECT_EQ(store.addItem(2, QStringLiteral("重复")).message, CashFlowStore::kTaken);
    EXPECT_EQ(store.nextItemId(), 3);

    // The name goes first, because an item that still has names cannot be deleted. With 6 gone the
    // largest name number is 5, so 6 is handed out again.
    EXPECT_TRUE(store.removeName(*store.name(2, 6), QStringLiteral("购建资产")));
    EXPECT_EQ(store.nextNameId(), 6);
    EXPECT_TRUE(store.removeItem(*store.item(2), QStringLiteral("投资活动")));
    // Item 1 is the only one left, so the next number is 1 + 1 = 2.
    EXPECT_EQ(store.nextItemId(), 2);

    EXPECT_EQ(store.items().first().name, QStringLiteral(" 经营活动 ")) << "stored as typed";
    EXPECT_EQ(collect(store.names(1), &CashFlowStore::Name::name).size(), 5);
    EXPECT_TRUE(store.names(1).at(1).outflow);
    EXPECT_EQ(CashFlowStore::directionText(true), QStringLiteral("流出"));
}

TEST_P(CashFlowStoreTest, RefusalsOfDeletionsEditsAndAdds)
{
    CashFlowStore store(db());
    store.addItem(1, QStringLiteral("经营活动"));
    store.addItem(2, QStringLiteral("锁定项目"));
    store.addItem(3, QStringLiteral("空项目"));
    store.addName(1, 1, QStringLiteral("销售收款"), false);
    store.addName(1, 2, QStringLiteral("锁定名称"), false);
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE cashItemName SET Lock = 1 WHERE cashItemID = 2"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE cashrunoffName SET Lock = 1 WHERE cashRunoffID = 2"));
    // This line makes name 1 count as used, which blocks its deletion.
    addLine(1, 1, 1);

    struct Case {
        const char* what;
        qm::common::StoreResult refusal;
        QString expected;
    };
    // The calls run while the array is being filled, from top to bottom, and the loop only
    // compares their results. Entries that add or edit therefore change the data that later
    // entries see.
    const Case cases[] = {
        {"an item with names in the database", store.checkDeleteItem(1, QStringLiteral("经营活动")), CashFlowStore::kHasNames},
        {"a locked item", store.checkDeleteItem(2, QStringLiteral("锁定项目")),
         QStringLiteral("此现金流量项目 锁定项目 已经被锁定！")},
        {"a free item", store.checkDeleteItem(3, QStringLiteral("空项目")), QString()},
        {"a vanished item", store.checkDeleteItem(9, QStringLiteral("无")), CashFlowStore::kGone},
        {"a name on a voucher line", store.checkDeleteName(1, 1, QStringLiteral("销售收款")),
         QStringLiteral("此现金流量项目已经使用,不能执行删除操作!")},
        {"a locked name", store.checkDeleteName(1, 2, QStringLiteral("锁定名称")),
         QStringLiteral("此现金流量名称 锁定名称 已经被锁定！")},
        {"a name under another item", store.checkDeleteName(3, 1, QStringLiteral("销售收款")), CashFlowStore::kGone},
        {"a name under a vanished item", store.addName(9, 7, QStringLiteral("孤儿"), false), CashFlowStore::kGone},
        {"editing a vanished item", store.editItem({9, QStringLiteral("无"), 0}, QStringLiteral("无")), CashFlowStore::kEditGone},
        {"editing a vanished name", store.editName({1, 9, QStringLiteral("无"), true, 0}, QStringLiteral("无"), true),
         CashFlowStore::kEditGone},
        {"editing a locked name", store.editName(*store.name(1, 2), QStringLiteral("改名"), true), QString()},
        {"a name number beyond 16 bits", store.addName(1, 32768, QStringLiteral("太大"), false),
         QStringLiteral("编号已经超过 32767，不能再增加！")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.refusal.message, c.expected) << c.what;
        // A result must be ok exactly when its message is empty, so a refusal without a text would
        // fail here.
        EXPECT_EQ(c.refusal.ok, c.expected.isEmpty()) << c.what;
    }
    // The lock stops deletion but not editing: name 2 was added as an inflow and the edit in the
    // table turned it into an outflow.
    EXPECT_TRUE(store.name(1, 2)->outflow);

    // A name added elsewhere after the check still keeps its item.
    store.addName(3, 8, QStringLiteral("别处增加"), false);
    // Item 3 passed the check in the table, when it had no names. The removal has to look again in
    // the database, otherwise name 8 would be left without an item.
    EXPECT_EQ(store.removeItem(*store.item(3), QStringLiteral("筹资活动")).message, CashFlowStore::kHasNames);
    EXPECT_TRUE(store.item(3).has_value());
}

QM_INSTANTIATE_ENGINES(CashFlowStoreTest);
