/*
 * Exercises clsSysLogin against the central database: which menu groups and items it lists, which
 * items it marks for the signed-in user, which keys it hands out, and how it changes a password.
 * The tests share state with the class through the globals gUserCode, gMenuCaption and
 * gCentralConnStr, and through rows that they write to central() themselves. Writes made directly
 * by a test go through qm::testing::locked, while reads go straight to central(). Several tests
 * change rows or globals between two calls on one clsSysLogin object, so the order of their steps
 * is part of what they check.
 */
#include "ShellFixture.h"
#include "platform/testing/LockedWrites.h"

#include "core/PasswordHash.h"
#include "platform/db/DbError.h"
#include "platform/testing/EventLogRecorder.h"
#include "shell/clsSysLogin.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qm;
using namespace qm::shell;

namespace {

// One write for the other workstation to run; the values fill the question marks of sql in order.
struct Statement {
    QString sql;
    QVariantList values;
};

class MenuRightsTest : public test::SignedInTest {
protected:
    // Another workstation, on its own connection, runs `elsewhere` while this one's dialog is open
    // on the user's password "old", and leaves the password "theirs": the old password this one
    // was given no longer changes it, and the other's password stands.
    void expectTheirPasswordStandsAfter(const std::vector<Statement>& elsewhere)
    {
        // The column holds a hash, so a plain password stored here would not be what
        // PasswordHash::verify expects. The query further down names no user, so it relies on this
        // being the table's one row.
        qm::testing::locked(central()).execute(QStringLiteral("INSERT INTO S_Acc_User (Code, PassWord) VALUES (?, ?)"),
                                               {kUser, core::PasswordHash::make(QStringLiteral("old"))});
        const auto other = site().connect(centralName());
        // Constructed before the other workstation's statements run, so their change falls between
        // the opening of this object and its ChangePassword call. Moving it below the loop would
        // no longer test that overlap.
        clsSysLogin mine;
        for (const Statement& st : elsewhere)
            qm::testing::locked(*other).execute(st.sql, st.values);
        EXPECT_FALSE(mine.ChangePassword(QStringLiteral("old"), QStringLiteral("mine")));
        const QString stored = central().scalar(QStringLiteral("SELECT PassWord FROM S_Acc_User")).toString();
        EXPECT_TRUE(core::PasswordHash::verify(stored, QStringLiteral("theirs")));
        EXPECT_FALSE(core::PasswordHash::verify(stored, QStringLiteral("mine")));
        // A refused change must also leave the central connection without a held write lock, or
        // later writers would be kept waiting.
        EXPECT_FALSE(central().writeLocked());
    }
};

// The captions of the items, with their marks.
QStringList marked(const std::vector<std::optional<clsMenuItem>>& items)
{
    // The result has one entry per slot, in slot order, so tests can check positions as well as
    // marks. An item 凭证录入 with MenuOpt set becomes "凭证录入+", and an empty slot becomes "∅".
    QStringList out;
    for (const auto& item : items)
        out << (item ? item->MenuItem + (item->MenuOpt ? QStringLiteral("+") : QStringLiteral("-")) : QStringLiteral("∅"));
    return out;
}

} // namespace

TEST_P(MenuRightsTest, GroupsAndItemsComeWithTheDatabaseInBarOrder)
{
    clsSysLogin rights;
    QVector<qint16> ids;
    QStringList captions;
    rights.MenuGroup(kFinanceGroups, ids, captions);
    // Fatal on failure, because first() and last() below may not be called on an empty vector.
    ASSERT_EQ(ids.size(), 10);
    EXPECT_EQ(ids.first(), 1);
    EXPECT_EQ(ids.last(), 10);
    // Index 1 is the second group's caption. value() yields an empty string when the index is out
    // of range, so a short list fails the comparison instead of stopping the program.
    EXPECT_EQ(captions.value(1), QStringLiteral("辅助核算"));
    // The same ids and captions are passed again while still holding the finance groups. Comparing
    // the whole list with four captions shows that MenuGroup replaces what was there rather than
    // appending to it.
    rights.MenuGroup(kStatisticsGroups, ids, captions);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("台账设置"), QStringLiteral("分组标志"), QStringLiteral("台账处理"),
                                     QStringLiteral("台账报表")}));

    // Every place that the toolbars and menus name holds the key they expect.
    const struct {
        // Joined into the statement as text, since SQL cannot bind a table name as a parameter;
        // group and item are bound.
        QString table;
        qint16 group, item;
        QString key;
        // clang-format off
    } places[] = {
        {kFinanceItems, 1, 1, QStringLiteral("mnuCategorych")},    {kFinanceItems, 3, 2, QStringLiteral("mnuLrpzch")},
        {kFinanceItems, 3, 3, QStringLiteral("mnuPzshch")},        {kFinanceItems, 3, 4, QStringLiteral("mnuPzjzch")},
        {kFinanceItems, 7, 1, QStringLiteral("mnuReportch")},      {kFinanceItems, 7, 2, QStringLiteral("mnuPrintReportch")},
        {kFinanceItems, 10, 1, QStringLiteral("mnuKMQXGLch")},     {kFinanceItems, 10, 2, QStringLiteral("mnuOption")},
        {kBusinessItems, 1, 1, QStringLiteral("mnuYSPJLBch")},     {kBusinessItems, 1, 2, QStringLiteral("mnuYSPJPZch")},
        {kBusinessItems, 2, 1, QStringLiteral("mnuYSDch")},        {kBusinessItems, 2, 2, QStringLiteral("mnuSKDch")},
        {kBusinessItems, 2, 3, QStringLiteral("mnuYSDSHch")},      {kBusinessItems, 2, 4, QStringLiteral("mnuYFDch")},
        {kBusinessItems, 2, 5, QStringLiteral("mnuFKDch")},        {kBusinessItems, 2, 6, QStringLiteral("mnuYFDSHch")},
        {kBusinessItems, 4, 1, QStringLiteral("mnuYWBBMBch")},     {kBusinessItems, 4, 2, QStringLiteral("mnuYWBBSCch")},
        {kStatisticsItems, 1, 1, QStringLiteral("mnuDCBSch")},     {kStatisticsItems, 1, 2, QStringLiteral("mnuZBGLch")},
        {kStatisticsItems, 3, 1, QStringLiteral("mnuBBLRch")},     {kStatisticsItems, 3, 2, QStringLiteral("mnuBBSHch")},
        {kStatisticsItems, 4, 1, QStringLiteral("mnuTZMBch")},     {kStatisticsItems, 4, 2, QStringLiteral("mnuTZSCch")},
    };
    // clang-format on
    for (const auto& p : places)
        EXPECT_EQ(
            central()
                .scalar(QStringLiteral("SELECT pl FROM ") + p.table + QStringLiteral(" WHERE MenuGroupID = ? AND MenuItemID = ?"),
                        {p.group, p.item})
                .toString(),
            p.key)
            << p.table.toStdString() << ' ' << p.group << ',' << p.item;
    // Rights are keyed by caption: no caption stands for two items.
    EXPECT_EQ(central()
                  .scalar(QStringLiteral("SELECT count(*) FROM (SELECT MenuItem FROM DBM_I_List UNION ALL "
                                         "SELECT MenuItem FROM DBM_I_List_YW UNION ALL SELECT MenuItem FROM "
                                         "DBM_I_List_TZ) a"))
                  .toInt(),
              central()
                  .scalar(QStringLiteral("SELECT count(*) FROM (SELECT MenuItem FROM DBM_I_List UNION "
                                         "SELECT MenuItem FROM DBM_I_List_YW UNION SELECT MenuItem FROM "
                                         "DBM_I_List_TZ) a"))
                  .toInt());
}

TEST_P(MenuRightsTest, ItemsAreMarkedByTheUsersRightsInTheSet)
{
    signIn({QStringLiteral("凭证录入"), QStringLiteral("数据权限")});
    // Neither this grant nor the next may count: this one is for the user in another set, the next
    // for another user in this set. That is why 凭证审核 and 凭证记账 are expected with "-" below.
    test::grant(central(), kUser, QStringLiteral("乙公司"), {QStringLiteral("凭证审核")});
    test::grant(central(), QStringLiteral("zhao"), kSet, {QStringLiteral("凭证记账")});
    clsSysLogin rights;
    std::vector<std::optional<clsMenuItem>> items;

    rights.MenuItem(kFinanceItems, QStringLiteral("3"), items);
    EXPECT_EQ(marked(items), (QStringList{QStringLiteral("凭证查询-"), QStringLiteral("凭证录入+"), QStringLiteral("凭证审核-"),
                                          QStringLiteral("凭证记账-"), QStringLiteral("凭证打印-"),
                                          QStringLiteral("现金流量分配-"), QStringLiteral("∅")}));
    // A right anywhere in the group marks the password and exit items too.
    rights.MenuItem(kFinanceItems, QStringLiteral("10"), items);
    // mid(5) skips the first five slots, leaving the sixth and seventh items and the empty slot
    // that ends the list.
    EXPECT_EQ(marked(items).mid(5), (QStringList{QStringLiteral("修改密码+"), QStringLiteral("退出系统+"), QStringLiteral("∅")}));
    // A group without a right of the user's leaves them unmarked.
    qm::testing::locked(central()).execute(
        QStringLiteral("INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (1, 9, '退出系统', '')"));
    rights.MenuItem(kFinanceItems, QStringLiteral("1"), items);
    EXPECT_EQ(marked(items).last(2), (QStringList{QStringLiteral("退出系统-"), QStringLiteral("∅")}));
    test::grant(central(), kUser, kSet, {QStringLiteral("会计科目")});
    // The same object is asked again after the grant, so the changed mark shows that MenuItem does
    // not keep an earlier answer.
    rights.MenuItem(kFinanceItems, QStringLiteral("1"), items);
    EXPECT_EQ(marked(items).last(2), (QStringList{QStringLiteral("退出系统+"), QStringLiteral("∅")}));
    // A group without items: two empty slots.
    rights.MenuItem(kFinanceItems, QStringLiteral("99"), items);
    EXPECT_EQ(marked(items), (QStringList{QStringLiteral("∅"), QStringLiteral("∅")}));

    // "System" in any letter case sees every item marked, but opening one still needs a right.
    gUserCode = QStringLiteral("sYsTeM");
    rights.MenuItem(kFinanceItems, QStringLiteral("5"), items);
    for (const auto& item : items) {
        // The list ends with an empty slot, which must be tested for before it is dereferenced.
        if (item) {
            EXPECT_TRUE(item->MenuOpt) << item->MenuItem.toStdString();
        }
    }
    EXPECT_EQ(rights.GetMenuItem(kFinanceItems, 5, 1), QString());
}

TEST_P(MenuRightsTest, TheKeyComesOnlyWithTheRight)
{
    signIn({QStringLiteral("选项")});
    clsSysLogin rights;
    gMenuCaption = QStringLiteral("before");
    // A refusal returns an empty key and must leave gMenuCaption alone; the marker value set above
    // makes a stray write visible. The granted call below does replace it with the item's caption.
    EXPECT_EQ(rights.GetMenuItem(kFinanceItems, 10, 1), QString());
    EXPECT_EQ(gMenuCaption, QStringLiteral("before"));
    EXPECT_EQ(rights.GetMenuItem(kFinanceItems, 10, 2), QStringLiteral("mnuOption"));
    EXPECT_EQ(gMenuCaption, QStringLiteral("选项"));
    // A place that does not exist gives the same empty key as a missing right, so a caller cannot
    // tell the two apart by the result.
    EXPECT_EQ(rights.GetMenuItem(kFinanceItems, 99, 2), QString());
    // User codes match as at sign-in: letter case and trailing blanks do not count.
    gUserCode = QStringLiteral("WANG  ");
    EXPECT_EQ(rights.GetMenuItem(kFinanceItems, 10, 2), QStringLiteral("mnuOption"));
    // holdsKey asks by key instead of by place. mnuOption sits at 10,2 and is granted, while
    // mnuKMQXGLch at 10,1 is not.
    EXPECT_TRUE(rights.holdsKey(kFinanceItems, QStringLiteral("mnuOption")));
    EXPECT_FALSE(rights.holdsKey(kFinanceItems, QStringLiteral("mnuKMQXGLch")));
    // Withdrawn: the next question says so.
    qm::testing::locked(central()).execute(QStringLiteral("DELETE FROM popedom"));
    EXPECT_EQ(rights.GetMenuItem(kFinanceItems, 10, 2), QString());
    // A table name the class does not know never reaches a statement.
    EXPECT_THROW(rights.GetMenuItem(QStringLiteral("popedom; DROP TABLE ZT"), 1, 1), db::DbError);
}

TEST_P(MenuRightsTest, WithoutItsConnectionItLogsAndGrantsNothing)
{
    signIn({QStringLiteral("选项")});
    qm::testing::EventLogRecorder recorder;
    const QStringList& lines = recorder.lines;
    // Must be set before clsSysLogin is constructed, because the constructor is what tries to
    // connect. The recorder already exists by then, so it catches the line logged during
    // construction.
    gCentralConnStr = site().connectionString(site().uniqueName(QStringLiteral("missing")));
    clsSysLogin rights;
    EXPECT_FALSE(rights.connected());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("[Vantora软件][SysLogin] 数据连接初始化 产生错误!")));
    // The user was signed in with 选项, the right for this item, so the empty key comes from the
    // missing connection and not from a missing right.
    EXPECT_EQ(rights.GetMenuItem(kFinanceItems, 10, 2), QString());
    QVector<qint16> ids;
    QStringList captions;
    rights.MenuGroup(kFinanceGroups, ids, captions);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_FALSE(rights.ChangePassword(QStringLiteral("a"), QStringLiteral("b")));
}

TEST_P(MenuRightsTest, ChangePasswordNeedsTheOldOne)
{
    qm::testing::locked(central()).execute(QStringLiteral("INSERT INTO S_Acc_User (Code, PassWord) VALUES (?, ?)"),
                                           {kUser, core::PasswordHash::make(QStringLiteral("old"))});
    clsSysLogin rights;
    EXPECT_FALSE(rights.ChangePassword(QStringLiteral("wrong"), QStringLiteral("new")));
    // Succeeding with "old" after the refused attempt also shows that the wrong password changed
    // nothing.
    EXPECT_TRUE(rights.ChangePassword(QStringLiteral("old"), QStringLiteral("new")));
    EXPECT_TRUE(core::PasswordHash::verify(central().scalar(QStringLiteral("SELECT PassWord FROM S_Acc_User")).toString(),
                                           QStringLiteral("new")));
    gUserCode = QStringLiteral("nobody");
    // The object was created under the earlier code, so this shows that the user is taken from
    // gUserCode at the call. The password "new" is right for kUser, but it does not help a code
    // that has no row.
    EXPECT_FALSE(rights.ChangePassword(QStringLiteral("new"), QStringLiteral("x")));
}

TEST_P(MenuRightsTest, AnOldPasswordChangedElsewhereIsWrong)
{
    // Here the row stays and its hash is replaced, so the old password no longer fits it.
    expectTheirPasswordStandsAfter({{QStringLiteral("UPDATE S_Acc_User SET PassWord = ? WHERE Code = ?"),
                                     {core::PasswordHash::make(QStringLiteral("theirs")), kUser}}});
}

TEST_P(MenuRightsTest, AUserAddedAgainElsewhereUnderItsCodeKeepsItsOwnPassword)
{
    // Here the row itself is replaced by another with the same Code. Finding a row under that code
    // is therefore not enough to allow the change; its present password has to match too.
    expectTheirPasswordStandsAfter({{QStringLiteral("DELETE FROM S_Acc_User WHERE Code = ?"), {kUser}},
                                    {QStringLiteral("INSERT INTO S_Acc_User (Code, PassWord) VALUES (?, ?)"),
                                     {kUser, core::PasswordHash::make(QStringLiteral("theirs"))}}});
}

// The TEST_P bodies above are patterns that GoogleTest runs once they are instantiated, so this
// line is what makes them run.
QM_INSTANTIATE_ENGINES(MenuRightsTest);
