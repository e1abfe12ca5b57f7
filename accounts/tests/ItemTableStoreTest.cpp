#include "accounts/dimensions/ItemTableStore.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/tests/AccountsFixture.h"
#include "platform/db/DbError.h"

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;

namespace {

class ItemTableStoreTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
    }
};

} // namespace

TEST_P(ItemTableStoreTest, NumbersTreeAndWrites)
{
    ItemTableStore store(db(), QStringLiteral("fz_region"), true);
    EXPECT_EQ(store.nextId(), 1);
    EXPECT_TRUE(store.add(1, 0, QStringLiteral(" 华东 "), QStringLiteral("说明")));
    EXPECT_TRUE(store.add(2, 1, QStringLiteral("上海"), {}));
    EXPECT_TRUE(store.add(3, 0, QStringLiteral("华北"), {}));
    EXPECT_EQ(store.add(3, 0, QStringLiteral("重复"), {}).message, QStringLiteral("此编号3 已经存在，请取消重试！"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZ_Region (ID, PreItem, Name) VALUES (9, 77, '孤儿')"));

    const QVector<ItemTableStore::Item> items = store.tree();
    EXPECT_EQ(collect(items, &ItemTableStore::Item::name), (QStringList{"华东", "上海", "华北"}));
    EXPECT_EQ(items.at(1).parent, 1);
    EXPECT_EQ(store.remark(1), QStringLiteral("说明"));

    EXPECT_EQ(store.nextId(), 10);
    EXPECT_EQ(store.remove(*store.item(9), QStringLiteral("孤儿")), QStringList());
    EXPECT_EQ(store.nextId(), 4) << "the largest number is handed out again";

    EXPECT_TRUE(store.edit(*store.item(3), QStringLiteral("华北区"), QStringLiteral("北方")));
    EXPECT_EQ(store.edit({42, 0, QStringLiteral("无"), {}}, QStringLiteral("无"), {}).message,
              QStringLiteral("此编号42 已经不存在，请退出重试！"));

    EXPECT_THROW(ItemTableStore(db(), QStringLiteral("Category"), true), qm::db::DbError);
}

TEST_P(ItemTableStoreTest, RefusalsInOrderWithTheirMessages)
{
    ItemTableStore store(db(), QStringLiteral("FZ_Region"), true);
    store.add(1, 0, QStringLiteral("华东"), {});
    store.add(2, 1, QStringLiteral("上海"), {});
    store.add(3, 0, QStringLiteral("锁定"), {});
    store.add(4, 0, QStringLiteral("用过"), {});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE FZ_Region SET Lock = 1 WHERE ID = 3"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, FZ_Region) VALUES (1, 1, 4)"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO AutoCerChild (pzlx, CerID, RowID, FZ_Region) VALUES (1, '1', 1, 4)"));

    EXPECT_EQ(store.refuseDelete(1, QStringLiteral("华东")), QStringList{"存在子结点,不能删除,请先删除其子结点后,再删除本结点!"});
    EXPECT_EQ(store.refuseDelete(3, QStringLiteral("锁定")), QStringList{"此项 [锁定] 已经被使用！不能删除"});
    EXPECT_EQ(store.refuseDelete(4, QStringLiteral("用过")), (QStringList{"此项目 已经在期末自定义凭证中使用,不能执行删除操作!",
                                                                          "此项 [用过] 已经在凭证中使用,不能执行删除操作!"}));
    EXPECT_EQ(store.refuseDelete(99, QStringLiteral("无")), QStringList{"此项目已经不存在，请退出重新进入！"});
    EXPECT_TRUE(store.refuseDelete(2, QStringLiteral("上海")).isEmpty());

    EXPECT_EQ(store.checkChild(3, QStringLiteral("锁定")).message, QStringLiteral("此项 锁定 已经被当底层使用！不能增加子项"));
    EXPECT_EQ(store.checkChild(99, QStringLiteral("无")).message, QStringLiteral("此项已经不存在，请退出以便刷新数据！"));
    EXPECT_TRUE(store.checkChild(0, {}));
    EXPECT_EQ(store.checkEdit(3, QStringLiteral("锁定")).message, QStringLiteral("此项目 锁定 已经被锁定！"));
    EXPECT_EQ(store.checkEdit(99, QStringLiteral("无")).message, QStringLiteral("此项目已经不存在，请退出以便刷新数据！"));

    // Groupings are not probed.
    ItemTableStore grouping(db(), QStringLiteral("FZ_Region"), false);
    EXPECT_TRUE(grouping.refuseDelete(4, QStringLiteral("用过")).isEmpty());
}

TEST_P(ItemTableStoreTest, ProjectLockFollowsVoucherUse)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XMHS_ID (ID, Name, Lock) VALUES (1, '甲', 0), (2, '乙', 1)"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, xmhs_ID) VALUES (1, 1, 1)"));
    ItemTableStore store(db(), QStringLiteral("xmhs_id"), true);
    ASSERT_TRUE(store.isProjects());
    store.refreshProjectLock(1);
    store.refreshProjectLock(2);
    EXPECT_EQ(text(QStringLiteral("SELECT Lock FROM XMHS_ID WHERE ID = 1")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT Lock FROM XMHS_ID WHERE ID = 2")), QStringLiteral("0"));
}

QM_INSTANTIATE_ENGINES(ItemTableStoreTest);
