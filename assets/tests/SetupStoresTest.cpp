/*
 * Runs the category and change-method stores against a database and checks both the answer they
 * return and the rows left behind. Numbers come from nextId and are passed to add; edit and remove
 * take the record as it was read, so a row that has gone since can be refused. States such as
 * locks, orphans and uses on cards are written by direct SQL through locked(), around the stores'
 * own checks. A second connection plays another workstation changing the same tables between two
 * steps.
 */
#include "assets/setup/CategoryStore.h"
#include "platform/testing/LockedWrites.h"
#include "assets/setup/ChangeMethodStore.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/db/DbError.h"

#include <QVariant>

namespace qm::assets {
namespace {

class SetupStoresTest : public testing::AssetsTest {
protected:
    // The refusal's text; empty when done, which a refusal never is.
    static QString said(const common::StoreResult& result)
    {
        // Ties ok to an empty message, so expecting an empty string proves success and expecting a
        // text proves a refusal.
        EXPECT_EQ(result.ok, result.message.isEmpty()) << result.message.toStdString();
        return result.message;
    }
    // Keeps the order in which tree() yields the categories and reads through a new store, so the
    // string shows the order as well as which rows are reached.
    QString categoryNames()
    {
        QStringList names;
        for (const AssetCategory& c : CategoryStore(db()).tree())
            names << QStringLiteral("%1:%2").arg(c.id).arg(c.name);
        return names.join(u' ');
    }
};

TEST_P(SetupStoresTest, CategoriesNumberedOverTheWholeTable)
{
    CategoryStore store(db());
    EXPECT_EQ(store.nextId(), 1) << "an empty table";
    // Parent 0 is the root and is stored as NULL. The blanks around the name and the per cent sign
    // are dropped: the checks below find 房屋 and 12.5.
    EXPECT_EQ(said(store.add(1, 0, QStringLiteral(" 房屋 "), QStringLiteral("12.5%"), QStringLiteral("平均年限法"))), QString());
    EXPECT_EQ(said(store.add(2, 0, QStringLiteral("设备"), QStringLiteral("abc"), QStringLiteral("工作量法"))),
              QStringLiteral("预计净残值率应为 0 到 100 之间的数值!"))
        << "a rate that is no number";
    // The refused add wrote nothing, so number 2 is still free.
    EXPECT_EQ(said(store.add(2, 0, QStringLiteral("设备"), QString(), QStringLiteral("工作量法"))), QString());
    EXPECT_EQ(said(store.add(3, 2, QStringLiteral("车辆"), QString(), QStringLiteral("年数总和法"))), QString());
    // Written by SQL because its parent 77 does not exist. It still counts for numbering, and the
    // largest number 12 makes the next one 13.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZClbb (ID, NAME, PreItem) VALUES (12, '孤儿', 77)"));
    EXPECT_EQ(store.nextId(), 13) << "whatever the parent";
    EXPECT_EQ(said(store.add(13, 3, QStringLiteral("货车"), QStringLiteral("5"), QStringLiteral("平均年限法"))), QString());
    EXPECT_EQ(categoryNames(), QStringLiteral("1:房屋 2:设备 3:车辆 13:货车")) << "an orphan is not reached";

    const std::optional<AssetCategory> house = store.read(1);
    // Stops here when the row is missing, since the optional is dereferenced below.
    ASSERT_TRUE(house);
    EXPECT_EQ(value(QStringLiteral("SELECT NAME FROM GDZClbb WHERE ID = 1")).toString(), QStringLiteral("房屋"));
    EXPECT_EQ(house->rate, 12.5);
    EXPECT_EQ(CategoryStore::defaultsText(house->method, house->rate), QStringLiteral("平均年限法-12.5"));
    EXPECT_EQ(store.read(2)->rate, 0.0) << "an empty rate";
    EXPECT_EQ(store.read(3)->rate, 0.0) << "an empty rate";
    EXPECT_TRUE(value(QStringLiteral("SELECT PreItem FROM GDZClbb WHERE ID = 1")).isNull());
    EXPECT_EQ(store.read(13)->parent, 3);
    EXPECT_EQ(CategoryStore::defaultsText(QString(), std::nullopt), QStringLiteral("-"));

    EXPECT_EQ(
        said(store.edit(*store.read(2), QStringLiteral("机器设备 "), QStringLiteral("3"), QStringLiteral("双倍余额递减法"))),
        QString());
    EXPECT_EQ(store.read(2)->name, QStringLiteral("机器设备"));
    // A record made by hand for a number the table does not have: edit answers with a refusal and
    // adds no row.
    EXPECT_EQ(
        said(store.edit({42, 0, QStringLiteral("无"), {}, {}, false}, QStringLiteral("无"), {}, QStringLiteral("平均年限法"))),
        QStringLiteral("此编号42 已经不存在，请退出重试！"));
}

TEST_P(SetupStoresTest, CategoryRefusals)
{
    CategoryStore store(db());
    // The four categories differ in what holds them: 1 has a child and is locked below, 2 is free,
    // 3 is locked, 4 gets a card filed under it.
    store.add(1, 0, QStringLiteral("房屋"), {}, QStringLiteral("平均年限法"));
    store.add(2, 1, QStringLiteral("厂房"), {}, QStringLiteral("平均年限法"));
    store.add(3, 0, QStringLiteral("锁定"), {}, QStringLiteral("平均年限法"));
    store.add(4, 0, QStringLiteral("在用"), {}, QStringLiteral("平均年限法"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZClbb SET lock = 1 WHERE ID IN (1, 3)"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, LeiBieID) VALUES ('00000001', '办公楼', 4)"));

    // Name and method are both missing here and the name is reported. With a name given, the next
    // line gets the message about the method.
    EXPECT_EQ(said(CategoryStore::refuseBoxes(QStringLiteral("  "), {}, {})), QStringLiteral("名称不能为空!"))
        << "the name first";
    EXPECT_EQ(said(CategoryStore::refuseBoxes(QStringLiteral("新"), {}, {})), QStringLiteral("折旧方法未选择!"));
    const QString rateRefused = QStringLiteral("预计净残值率应为 0 到 100 之间的数值!");
    // Just outside the range at either end, not a number at all, or with a second per cent sign.
    for (const char* rate : {"-5", "100.01", "abc", "5%%", "1e10", "-0.5%"})
        EXPECT_EQ(said(CategoryStore::refuseBoxes(QStringLiteral("新"), QString::fromLatin1(rate), QStringLiteral("平均年限法"))),
                  rateRefused)
            << rate;
    // Both ends of the range are allowed, an empty rate passes, and so do surrounding blanks and a
    // single per cent sign.
    for (const char* rate : {"", "0", "5", "100", " 2.5 ", "12.5%"})
        EXPECT_EQ(said(CategoryStore::refuseBoxes(QStringLiteral("新"), QString::fromLatin1(rate), QStringLiteral("平均年限法"))),
                  QString())
            << rate;
    EXPECT_EQ(said(store.add(5, 0, QStringLiteral("负"), QStringLiteral("-5"), QStringLiteral("平均年限法"))), rateRefused)
        << "the store refuses it too";
    // The refusal left no row behind.
    EXPECT_FALSE(store.read(5));
    EXPECT_EQ(said(store.refuseChild(0, {})), QString()) << "the root takes categories";
    EXPECT_EQ(said(store.refuseChild(3, QStringLiteral("锁定"))), QStringLiteral("此项目 锁定 已经被锁定！"));
    EXPECT_EQ(said(store.refuseEdit(99, QStringLiteral("无"))), QStringLiteral("此项目已经不存在，请退出以便刷新数据！"));
    EXPECT_EQ(said(store.add(3, 0, QStringLiteral("重复"), {}, QStringLiteral("平均年限法"))),
              QStringLiteral("此编号3 已经存在，请取消重试！"));

    // Category 1 has a child and a lock at once, so the message shows which check comes first.
    EXPECT_EQ(said(store.remove(1, store.read(1), QStringLiteral("房屋"))),
              QStringLiteral("存在子结点,不能删除,请先删除其子结点后,再删除本结点!"))
        << "children before the lock";
    // A locked category gets the same text as one in use; the change methods below have a separate
    // text for the lock.
    EXPECT_EQ(said(store.remove(3, store.read(3), QStringLiteral("锁定"))), QStringLiteral("项目 [锁定] 已经被使用！"));
    EXPECT_EQ(said(store.remove(4, store.read(4), QStringLiteral("在用"))), QStringLiteral("项目 [在用] 已经被使用！"))
        << "filed on a card";
    // read finds nothing for 99 and its empty result is handed on; remove reports the category as
    // gone.
    EXPECT_EQ(said(store.remove(99, store.read(99), QStringLiteral("无"))), QStringLiteral("此项目已经不存在，请退出重新进入！"));
    // The lock on its parent 1 does not hold this one.
    EXPECT_EQ(said(store.remove(2, store.read(2), QStringLiteral("厂房"))), QString());
    // Of the four categories just 2 was deleted, and the two locks are those set by the UPDATE
    // above, on 1 and 3.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZClbb")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT sum(lock) FROM GDZClbb")), 2) << "nothing sets the lock";
}

TEST_P(SetupStoresTest, ACategoryUnderAParentDeletedMeanwhileIsRefused)
{
    CategoryStore store(db());
    ASSERT_EQ(said(store.add(1, 0, QStringLiteral("设备"), {}, QStringLiteral("平均年限法"))), QString());
    // The window may add under the parent; another workstation deletes it before the save.
    ASSERT_EQ(said(store.refuseChild(1, QStringLiteral("设备"))), QString());
    const auto other = otherWorkstation();
    CategoryStore there(*other);
    ASSERT_EQ(said(there.remove(1, there.read(1), QStringLiteral("设备"))), QString());
    // The earlier go-ahead from refuseChild no longer holds, so add has to look at the parent
    // again when it saves.
    EXPECT_EQ(said(store.add(2, 1, QStringLiteral("车辆"), {}, QStringLiteral("平均年限法"))),
              CategoryStore::parentGoneMessage());
    // Neither the parent nor a child without one is left.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZClbb")), 0);
}

TEST_P(SetupStoresTest, ChangeMethodsShareOneNumberRange)
{
    ChangeMethodStore store(db());
    EXPECT_EQ(store.nextId(), 1);
    // Takes numbers 1 to 5 with neither account nor summary; both are stored as NULL, as checked
    // below.
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(said(store.add(id, QStringLiteral("zengjia"), QStringLiteral("方式%1").arg(id), {}, {})), QString());
    EXPECT_EQ(store.nextId(), 6) << "the first project follows the increase methods";
    EXPECT_EQ(said(store.add(6, QStringLiteral("xiangmu"), QStringLiteral(" 一号工程 "), QStringLiteral("1601"),
                             QStringLiteral("工程转入"))),
              QString());
    // Number 6 belongs to a project, and that also blocks it for a decrease method.
    EXPECT_EQ(said(store.add(6, QStringLiteral("jianshao"), QStringLiteral("报废"), {}, {})),
              QStringLiteral("此编号6 已经存在，请取消重试！"));

    EXPECT_EQ(store.list(QStringLiteral("zengjia")).size(), 5);
    const QVector<ChangeMethod> projects = store.list(QStringLiteral("xiangmu"));
    ASSERT_EQ(projects.size(), 1);
    EXPECT_EQ(projects.front().name, QStringLiteral("一号工程"));
    EXPECT_EQ(projects.front().account, QStringLiteral("1601"));
    EXPECT_TRUE(value(QStringLiteral("SELECT dyCate FROM GDZCbddm WHERE ID = 1")).isNull()) << "no account chosen";
    EXPECT_TRUE(value(QStringLiteral("SELECT CerZY FROM GDZCbddm WHERE ID = 1")).isNull());

    // An empty summary on an edit writes NULL over the old text instead of leaving it.
    EXPECT_EQ(said(store.edit(*store.read(6), QStringLiteral("二号工程"), QStringLiteral("1602"), QString())), QString());
    EXPECT_EQ(store.read(6)->account, QStringLiteral("1602"));
    EXPECT_TRUE(value(QStringLiteral("SELECT CerZY FROM GDZCbddm WHERE ID = 6")).isNull());
    EXPECT_EQ(said(store.edit({60, QStringLiteral("无"), {}, {}, false}, QStringLiteral("无"), {}, {})),
              QStringLiteral("此编号60 已经不存在，请退出重试！"));

    // An unknown kind is an error of the caller and throws, unlike the refusals, which come back
    // as a message for the user.
    EXPECT_THROW(store.list(QStringLiteral("other")), db::DbError);
    // The kind is compared with its case, so a capital letter makes it unknown.
    EXPECT_THROW(store.add(7, QStringLiteral("Zengjia"), QStringLiteral("错"), {}, {}), db::DbError);
    EXPECT_THROW(
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCbddm (ID, Name, LeiBie) VALUES (8, '错', 'other')")),
        db::DbError)
        << "the table checks the kind too";
}

TEST_P(SetupStoresTest, ChangeMethodsInUseOrLockedStay)
{
    ChangeMethodStore store(db());
    // kinds[id - 1] is the kind of method id. Methods 1 to 5 each get a use in a different column
    // below, 6 is unused but locked, and 7 is free to go.
    const char* kinds[] = {"zengjia", "xiangmu", "biandong", "xiangmu", "jianshao", "zengjia", "zengjia"};
    for (int id = 1; id <= 7; ++id)
        store.add(id, QString::fromUtf8(kinds[id - 1]), QStringLiteral("方式%1").arg(id), {}, {});
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZhenJiaFS, XiangMu) VALUES ('00000001', '车', 1, 2)"));
    // The date is bound as a parameter, which keeps a date format out of the SQL.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCbiandong (BianHao, BianDongRQ, BianDongFF, XiangMu) VALUES ('00000001', ?, 3, 4)"),
        {QDate(2024, 5, 1)});
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF) VALUES ('00000001', ?, 5)"),
        {QDate(2024, 6, 1)});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCbddm SET Lock = 1 WHERE ID = 6"));

    // Covers the five columns that can refer to a method: two on the card, two on the change
    // record and one on the decrease record.
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(said(store.remove(id, store.read(id), QStringLiteral("方式%1").arg(id))),
                  QStringLiteral("项目 [方式%1] 已经被使用！").arg(id))
            << id;
    // remove puts the name in brackets and refuseEdit does not, so the two texts differ for the
    // same lock.
    EXPECT_EQ(said(store.remove(6, store.read(6), QStringLiteral("方式6"))), QStringLiteral("此项目 [方式6] 已经被锁定！"));
    EXPECT_EQ(said(store.refuseEdit(6, QStringLiteral("方式6"))), QStringLiteral("此项目 方式6 已经被锁定！"));
    EXPECT_EQ(said(store.refuseEdit(60, QStringLiteral("无"))), QStringLiteral("此项目已经不存在，请退出以便刷新数据！"));
    EXPECT_EQ(said(store.remove(60, store.read(60), QStringLiteral("无"))), QStringLiteral("此项目已经不存在，请退出重新进入！"));
    EXPECT_EQ(said(store.remove(7, store.read(7), QStringLiteral("方式7"))), QString());
    // With 7 deleted the largest number is 6, and 6 + 1 gives 7 out again.
    EXPECT_EQ(store.nextId(), 7) << "only the largest unused number comes again";
}

// A second workstation files a card under the category between the question and the delete: the
// delete re-checks under the lock and refuses.
TEST_P(SetupStoresTest, ADeleteSeesAUseMadeMeanwhile)
{
    CategoryStore store(db());
    store.add(1, 0, QStringLiteral("设备"), {}, QStringLiteral("平均年限法"));
    auto other = site().connect(accountName());
    qm::testing::locked(*other).execute(
        QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, LeiBieID) VALUES ('00000001', '车床', 1)"));
    // The card is already filed when remove runs, although nothing on this connection has asked
    // about it.
    EXPECT_EQ(said(store.remove(1, store.read(1), QStringLiteral("设备"))), QStringLiteral("项目 [设备] 已经被使用！"));
    // Kept as a window would keep it while editing, so the edit below works from a row that has
    // gone in the meantime.
    const AssetCategory read = *store.read(1);
    // Goes around the store, whose remove would refuse because of the card.
    qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM GDZClbb WHERE ID = 1"));
    EXPECT_EQ(said(store.edit(read, QStringLiteral("设备"), {}, QStringLiteral("平均年限法"))),
              QStringLiteral("此编号1 已经不存在，请退出重试！"));
}

// GoogleTest runs TEST_P bodies only for a suite that is instantiated, so the tests above depend
// on this line.
QM_INSTANTIATE_ENGINES(SetupStoresTest);

} // namespace
} // namespace qm::assets
