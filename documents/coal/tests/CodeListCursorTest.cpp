/*
 * Exercises the small code lists (settlement methods, delivery methods, stock movement types and
 * varieties) through the cursor behaviour they share: finding by key or name, stepping off the
 * ends, adding, renaming and deleting. The lists differ in details such as trimming and key
 * allocation, so a test picks the class that shows the detail it checks. The fields double as the
 * input of a write: a caller positions the cursor, changes the fields and then calls the write.
 * The later tests cover a row changed by another connection and a cursor made without one.
 */
#include "documents/coal/CodeListCursor.h"
#include "platform/testing/LockedWrites.h"
#include "documents/coal/clsPingZhong.h"
#include "documents/coal/tests/CoalFixture.h"
#include "platform/db/DbError.h"
#include "platform/testing/EventLogRecorder.h"

namespace qm::documents {
namespace {

using testing::moved;
using testing::outcome;

class CodeListTest : public testing::CoalTest {
protected:
    void SetUp() override
    {
        CoalTest::SetUp();
        // Blanks around some names make trimming visible, and 铁运 stands under both 2 and 3 so that
        // a search by name has to choose. The settlement methods are inserted without an ID; the
        // database numbers them 1 and 2.
        qm::testing::locked(db()).executeScript(QStringLiteral(
            "INSERT INTO jxcJieSuanFS (ZJM, MingCheng) VALUES ('xj', ' 现金 '), ('zp', '支票');"
            "INSERT INTO XHFS_ID (ID, NAME) VALUES (1, ' 汽运 '), (2, '铁运'), (3, '铁运');"
            "INSERT INTO DBCRK_FS (ID, NAME, PreItem) VALUES (1, '采购入库', 1), (2, '销售出库', 2);"
            "INSERT INTO jxcPingZhong (ID, Code, Name, Detail) VALUES (1, '01', ' 原煤 ', 1), (2, '02', '精煤', 1)"));
    }
};

// Before a query the lists stand on nothing and change nothing.
TEST_P(CodeListTest, BeforeTheFirstQuery)
{
    clsJSFS list;
    EXPECT_TRUE(list.Bof() && list.Eof());
    list.MoveNext();
    list.MoveLast();
    EXPECT_EQ(list.ID, 0);
    // AddNew answers with a plain false here, whereas a rename or a delete reports that there was
    // no row to write.
    EXPECT_FALSE(list.AddNew());
    EXPECT_EQ(outcome(list.Modfiy()), QStringLiteral("nothing"));
    EXPECT_EQ(outcome(list.Delete()), QStringLiteral("nothing"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM jxcJieSuanFS")), 2);
}

// Names lose their blanks except in the settlement methods; a shared name finds the first.
TEST_P(CodeListTest, PositioningAndNames)
{
    clsJSFS settlement;
    // Key 0 asks for the whole list and lands on its first entry; a key that no entry has, such as
    // 99, empties the fields.
    ASSERT_TRUE(settlement.GetAtIt(0));
    EXPECT_EQ(settlement.MingCheng, QStringLiteral(" 现金 "));
    EXPECT_EQ(settlement.ZJM, QStringLiteral("xj"));
    EXPECT_FALSE(settlement.GetAtIt(99));
    EXPECT_EQ(settlement.ID, 0);
    EXPECT_TRUE(settlement.ZJM.isEmpty() && settlement.MingCheng.isEmpty());

    clsJHXZ methods;
    // This list has no mnemonic column, so the value can only come from the caller.
    methods.ZJM = QStringLiteral("caller's");
    ASSERT_TRUE(methods.GetAtIt(1));
    EXPECT_EQ(methods.MingCheng, QStringLiteral("汽运"));
    EXPECT_EQ(methods.ZJM, QStringLiteral("caller's")) << "kept while on an entry";
    ASSERT_TRUE(methods.GetAtItName(QStringLiteral("铁运")));
    EXPECT_EQ(methods.ID, 2);
    // 铁 is merely the beginning of 铁运: the name has to match as a whole.
    EXPECT_FALSE(methods.GetAtItName(QStringLiteral("铁")));
    EXPECT_TRUE(methods.ZJM.isEmpty()) << "cleared on no entry";

    clsPingZhong varieties;
    ASSERT_TRUE(varieties.GetAtIt(1));
    EXPECT_EQ(varieties.MingCheng, QStringLiteral("原煤"));
    varieties.clear();
    EXPECT_EQ(varieties.ID, 0);
    EXPECT_TRUE(varieties.Bof() && varieties.Eof());
}

// Off either end the variables keep the last entry; a further move changes nothing.
TEST_P(CodeListTest, MovesOffTheEnds)
{
    ClsCRKFS methods;
    ASSERT_TRUE(methods.GetAtIt(0));
    methods.MoveLast();
    EXPECT_EQ(methods.ID, 2);
    methods.MoveNext();
    EXPECT_TRUE(methods.Eof());
    EXPECT_EQ(methods.ID, 2);
    // This second step past the end must not count, or the single step back would not reach entry
    // 2.
    methods.MoveNext();
    methods.MovePrevious();
    EXPECT_EQ(methods.ID, 2) << "one step back from beyond the end is the last entry";
    methods.MoveFirst();
    methods.MovePrevious();
    EXPECT_TRUE(methods.Bof());
    // The cursor is already before the start, and the fields go on showing entry 1.
    methods.MovePrevious();
    EXPECT_EQ(methods.ID, 1);
    EXPECT_EQ(methods.MingCheng, QStringLiteral("采购入库"));

    clsJSFS empty;
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcJieSuanFS"));
    EXPECT_FALSE(empty.GetAtIt(0));
    EXPECT_EQ(empty.ID, 0);
}

// Added entries take the database's key (settlement) or the largest + 1; a rename writes only
// the name where the list keeps no mnemonic; a delete clears and a second one finds nothing.
TEST_P(CodeListTest, Writes)
{
    clsJSFS settlement;
    // AddNew needs a query to have run first, as the test before the first query shows. The entry
    // found is not altered; its fields are merely overwritten to describe the new one.
    ASSERT_TRUE(settlement.GetAtIt(1));
    settlement.ZJM = QStringLiteral("hp");
    settlement.MingCheng = QStringLiteral("汇票");
    ASSERT_TRUE(settlement.AddNew());
    EXPECT_EQ(settlement.ID, 3);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM jxcJieSuanFS WHERE ZJM = 'hp' AND MingCheng = '汇票'")), 1);

    clsJHXZ methods;
    ASSERT_TRUE(methods.GetAtIt(2));
    methods.MingCheng = QStringLiteral("船运");
    ASSERT_TRUE(methods.AddNew());
    // The keys 1 to 3 are taken, so the new entry gets 3 + 1 = 4.
    EXPECT_EQ(methods.ID, 4);
    // No new query is needed after AddNew: the rename goes to the entry just added, key 4. The
    // mnemonic set along with it has no column to go to and must not make the write fail.
    methods.MingCheng = QStringLiteral("水运");
    methods.ZJM = QStringLiteral("sy");
    ASSERT_EQ(outcome(methods.Modfiy()), QStringLiteral("written"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NAME FROM XHFS_ID WHERE ID = 4")).toString(), QStringLiteral("水运"));

    ASSERT_EQ(outcome(methods.Delete()), QStringLiteral("written"));
    EXPECT_EQ(methods.ID, 0);
    EXPECT_TRUE(methods.MingCheng.isEmpty());
    EXPECT_EQ(outcome(methods.Delete()), QStringLiteral("nothing"));
    // Three seeded entries, one added and one deleted leave three.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM XHFS_ID")), 3);
}

// A rename or a delete of an entry another workstation changed since it was read is refused.
TEST_P(CodeListTest, RenameOrDeleteOfAChangedEntryIsRefused)
{
    struct Case {
        const char* name;
        const char* change; // another workstation's, "; " between its statements
    };
    // In the second case the key exists again after the change, so comparing keys alone would find
    // nothing wrong; the refusal has to come from the other values read.
    const Case cases[] = {
        {"renamed", "UPDATE jxcJieSuanFS SET MingCheng = '转账' WHERE ID = 2"},
        {"deleted, another entry taking its ID",
         "DELETE FROM jxcJieSuanFS WHERE ID = 2; INSERT INTO jxcJieSuanFS (ID, ZJM, MingCheng) "
         "VALUES (2, 'zz', '转账')"},
    };
    const auto other = otherWorkstation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsJSFS settlement;
        ASSERT_TRUE(settlement.GetAtIt(2));
        // The change comes after the cursor has read the entry and goes through a second
        // connection, one statement at a time.
        for (const QString& statement : QString::fromUtf8(c.change).split(QStringLiteral("; ")))
            qm::testing::locked(*other).execute(statement);
        settlement.MingCheng = QStringLiteral("支票2");
        EXPECT_EQ(outcome(settlement.Modfiy()), moved());
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT MingCheng FROM jxcJieSuanFS WHERE ID = 2")).toString(),
                  QStringLiteral("转账"));
        // Sets the key again so that the delete is aimed at entry 2 whatever the refused rename
        // left in the field.
        settlement.ID = 2;
        EXPECT_EQ(outcome(settlement.Delete()), moved());
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM jxcJieSuanFS WHERE ID = 2")), 1);
        // Both cases share one account set. Restoring the seeded values lets the second case read
        // 支票 again and then meet 转账.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcJieSuanFS SET ZJM = 'zp', MingCheng = '支票' WHERE ID = 2"));
    }
}

// Without the shared connection each list logs its own line and stands on nothing.
TEST_P(CodeListTest, WithoutConnection)
{
    qm::testing::EventLogRecorder log;
    // The lists log while they are constructed, so the recorder must exist and the connection must
    // be gone before they are made.
    auto held = std::move(gConn);
    clsPingZhong varieties;
    clsJHXZ methods;
    // The connection returns before the first assertion, since a failing ASSERT leaves the test at
    // once. The lists made without it remain unusable: entry 1 exists, yet the query below finds
    // nothing.
    gConn = std::move(held);
    ASSERT_EQ(log.lines.size(), 2);
    EXPECT_TRUE(log.lines[0].contains(QStringLiteral("[PingZhong] 数据连接初始化 产生错误!")));
    EXPECT_TRUE(log.lines[1].contains(QStringLiteral("[PlanType] 数据连接初始化 产生错误!")));
    EXPECT_TRUE(methods.Bof() && methods.Eof());
    methods.MoveNext();
    EXPECT_FALSE(methods.GetAtIt(1));
    EXPECT_FALSE(varieties.GetAtItName(QStringLiteral("精煤")));
    EXPECT_FALSE(methods.AddNew());
}

QM_INSTANTIATE_ENGINES(CodeListTest);

} // namespace
} // namespace qm::documents
