#include "core/ClsMOLD.h"
#include "platform/testing/LockedWrites.h"

#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/log/EventLog.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/EventLogRecorder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::core;
using qm::testing::DbTest;

namespace {

using LogLines = qm::testing::EventLogRecorder;

class ClsMOLDTest : public DbTest {
protected:
    void addTemplate(const QString& name, int cerClass)
    {
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO jxcCerMoldName (MoldName, CerClass) VALUES (?, ?)"),
                                               {name, cerClass});
    }
    int rowCount() { return account().scalar(QStringLiteral("SELECT count(*) FROM jxcCerMoldName")).toInt(); }
};

} // namespace

TEST_P(ClsMOLDTest, BeforeAnyQuery)
{
    ClsMOLD mold(account());
    EXPECT_TRUE(mold.Bof());
    EXPECT_TRUE(mold.Eof());
    mold.MoveNext(); // nothing to move over
    EXPECT_FALSE(mold.AddNew());
    EXPECT_FALSE(mold.Delete()); // AutoNum 0 after creation
    EXPECT_FALSE(mold.Modfiy());
    EXPECT_EQ(rowCount(), 0);
}

TEST_P(ClsMOLDTest, KeyedQueriesAndMoves)
{
    addTemplate(QStringLiteral("销售收入"), 1);
    addTemplate(QStringLiteral("采购付款"), 2);
    addTemplate(QStringLiteral("销售退回"), 1);
    ClsMOLD mold(account());

    ASSERT_TRUE(mold.GetAtIt(0)); // every row, on the first
    EXPECT_EQ(mold.AutoNum, 1);
    EXPECT_EQ(mold.PingZM, QStringLiteral("销售收入"));
    EXPECT_EQ(mold.PZLB, QStringLiteral("1"));
    mold.MoveLast();
    EXPECT_EQ(mold.PingZM, QStringLiteral("销售退回"));
    mold.MoveNext(); // past the last row: the values stay
    EXPECT_TRUE(mold.Eof());
    EXPECT_EQ(mold.PingZM, QStringLiteral("销售退回"));
    EXPECT_EQ(mold.AutoNum, 3);
    mold.MoveFirst();
    EXPECT_EQ(mold.AutoNum, 1);
    mold.MovePrevious();
    EXPECT_TRUE(mold.Bof());
    EXPECT_EQ(mold.AutoNum, 1);
    mold.MoveNext();
    EXPECT_EQ(mold.AutoNum, 1);

    ASSERT_TRUE(mold.GetAtIt_LB(1));
    mold.MoveNext();
    EXPECT_EQ(mold.PingZM, QStringLiteral("销售退回"));
    ASSERT_TRUE(mold.GetAtItJSFS(2));
    EXPECT_EQ(mold.AutoNum, 2);
    ASSERT_TRUE(mold.GetAtIt_Name(QStringLiteral("销售退回")));
    EXPECT_EQ(mold.AutoNum, 3);
    ASSERT_TRUE(mold.GetAtIt_Name(QString()));
    EXPECT_EQ(mold.AutoNum, 1);
    ASSERT_TRUE(mold.GetAtIt(2));
    EXPECT_EQ(mold.PingZM, QStringLiteral("采购付款"));

    // A name that only looks like a pattern or a statement matches nothing.
    EXPECT_FALSE(mold.GetAtIt_Name(QStringLiteral("%' OR '1'='1")));
    EXPECT_EQ(mold.AutoNum, 2); // kept
    EXPECT_EQ(mold.PZLB, QStringLiteral("2"));
    EXPECT_TRUE(mold.PingZM.isEmpty()); // emptied
    EXPECT_TRUE(mold.Bof() && mold.Eof());
}

TEST_P(ClsMOLDTest, AddModifyAndDelete)
{
    addTemplate(QStringLiteral("旧模板"), 1);
    ClsMOLD mold(account());
    ASSERT_FALSE(mold.GetAtIt_Name(QStringLiteral("新模板")));
    mold.PingZM = QStringLiteral("新模板");
    mold.PZLB = QStringLiteral("3");
    ASSERT_TRUE(mold.AddNew());
    EXPECT_EQ(mold.AutoNum, 2); // the database's key, read back
    EXPECT_EQ(account()
                  .scalar(QStringLiteral("SELECT CerClass FROM jxcCerMoldName WHERE MoldName = ?"), {QStringLiteral("新模板")})
                  .toInt(),
              3);

    mold.PingZM = QStringLiteral("改名模板");
    mold.PZLB = QStringLiteral("4");
    ASSERT_TRUE(mold.Modfiy());
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT MoldName FROM jxcCerMoldName WHERE AutoNum = 2")).toString(),
              QStringLiteral("改名模板"));
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT MoldName FROM jxcCerMoldName WHERE AutoNum = 1")).toString(),
              QStringLiteral("旧模板"));

    mold.PZLB = QStringLiteral("甲");
    EXPECT_THROW(mold.Modfiy(), qm::db::DbError); // a class must be a whole number

    ASSERT_TRUE(mold.Delete());
    EXPECT_EQ(rowCount(), 1);
    mold.AutoNum = 99;
    EXPECT_FALSE(mold.Delete());
    mold.AutoNum = 0;
    EXPECT_FALSE(mold.Delete());
    EXPECT_EQ(rowCount(), 1);

    ASSERT_FALSE(mold.GetAtIt(42));
    EXPECT_THROW(mold.Modfiy(), qm::db::DbError); // no current row
}

// The caller sets AutoNum and deletes: another workstation's change to that template lands first.
// Renamed there, the template goes all the same, as the caller named it by its key; deleted there,
// the delete answers False and takes nothing else.
TEST_P(ClsMOLDTest, ADeleteTakesTheTemplateOfItsKeyAsItStands)
{
    const struct {
        const char* name;
        const char* meanwhile;
        bool deleted;
        int left;
    } cases[] = {
        {"renamed there", "UPDATE jxcCerMoldName SET MoldName = '别处改名' WHERE MoldName = '销售收入'", true, 1},
        {"deleted there", "DELETE FROM jxcCerMoldName WHERE MoldName = '销售收入'", false, 1},
    };
    const auto other = otherWorkstation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(account()).execute(QStringLiteral("DELETE FROM jxcCerMoldName"));
        addTemplate(QStringLiteral("销售收入"), 1);
        addTemplate(QStringLiteral("采购付款"), 2);
        ClsMOLD mold(account());
        ASSERT_TRUE(mold.GetAtIt_Name(QStringLiteral("销售收入")));
        qm::testing::locked(*other).execute(QString::fromUtf8(c.meanwhile));
        EXPECT_EQ(mold.Delete(), c.deleted);
        EXPECT_EQ(rowCount(), c.left);
        EXPECT_EQ(account().scalar(QStringLiteral("SELECT MoldName FROM jxcCerMoldName")).toString(), QStringLiteral("采购付款"));
        EXPECT_FALSE(account().writeLocked());
    }
}

TEST_P(ClsMOLDTest, WithoutTheSharedConnectionItLogsAndAnswersFalse)
{
    gConn.reset();
    {
        LogLines log;
        const QStringList& lines = log.lines;
        ClsMOLD mold;
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.front().startsWith(QStringLiteral("[Vantora软件][PingZhong] 数据连接初始化 产生错误!91 - ")))
            << lines.front().toStdString();
        EXPECT_FALSE(mold.GetAtIt(0));
        EXPECT_FALSE(mold.GetAtIt_Name(QStringLiteral("x")));
        EXPECT_FALSE(mold.AddNew());
        EXPECT_FALSE(mold.Delete());
        EXPECT_FALSE(mold.Modfiy());
        EXPECT_THROW(mold.MoveNext(), qm::db::DbError);
        EXPECT_THROW((void)mold.Eof(), qm::db::DbError);
    }

    addTemplate(QStringLiteral("共享连接"), 5);
    gConn = site().connect(accountName());
    ClsMOLD shared;
    EXPECT_TRUE(shared.GetAtIt(0));
    EXPECT_EQ(shared.PingZM, QStringLiteral("共享连接"));
    gConn.reset();
}

QM_INSTANTIATE_ENGINES(ClsMOLDTest);
