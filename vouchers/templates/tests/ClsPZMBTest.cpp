// The goods-module template lines: numbering of new lines, the debit text kept in Credit, and the
// class without a connection, on both engines.

#include "vouchers/templates/ClsPZMB.h"
#include "platform/testing/LockedWrites.h"

#include "core/SignInContext.h"
#include "platform/testing/EventLogRecorder.h"
#include "vouchers/tests/DeskFixture.h"

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

class ClsPZMBTest : public testing::DeskTest {
protected:
    void addRow(int autoNum, int xh)
    {
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO jxcCerMold (AutoNum, XH, Show) VALUES (?, ?, 'x')"),
                                          {autoNum, xh});
    }
};

TEST_P(ClsPZMBTest, NewLinesTakeTheNextNumberOfTheirTemplate)
{
    addRow(5, 7);
    addRow(6, 30);
    ClsPZMB pzmb(db());
    EXPECT_FALSE(pzmb.AddNew()); // no query yet
    EXPECT_FALSE(pzmb.Modfiy());
    EXPECT_EQ(count(QStringLiteral("jxcCerMold")), 2);

    EXPECT_FALSE(pzmb.GetAtIt(9));
    pzmb.AutoNum = 9;
    pzmb.iXH = 40; // replaced
    pzmb.ZY = QStringLiteral("销售");
    pzmb.JF = QStringLiteral("JE");
    pzmb.DF = QStringLiteral("SE");
    ASSERT_TRUE(pzmb.AddNew());
    EXPECT_EQ(pzmb.iXH, 1);
    pzmb.AutoNum = 5;
    ASSERT_TRUE(pzmb.AddNew());
    EXPECT_EQ(pzmb.iXH, 8); // after the highest, whatever is missing below it

    // The debit text lives in Credit and comes back as the debit text.
    EXPECT_EQ(value(QStringLiteral("SELECT Credit FROM jxcCerMold WHERE AutoNum = 9")).toString(), QStringLiteral("JE"));
    ClsPZMB reader(db());
    ASSERT_TRUE(reader.GetAtIt_XH(9, 1));
    EXPECT_EQ(reader.JF, QStringLiteral("JE"));
    EXPECT_EQ(reader.DF, QStringLiteral("SE"));
    ASSERT_TRUE(reader.GetAtIt(0));
    int rows = 0;
    for (; !reader.Eof(); reader.MoveNext())
        ++rows;
    EXPECT_EQ(rows, 4);
}

TEST_P(ClsPZMBTest, ModfiyKeepsTheNumbersAndDeleteEmptiesTheTexts)
{
    addRow(5, 1);
    ClsPZMB pzmb(db());
    ASSERT_TRUE(pzmb.GetAtIt(5));
    pzmb.AutoNum = 99;
    pzmb.KMDM = QStringLiteral("1001");
    ASSERT_TRUE(pzmb.Modfiy());
    EXPECT_EQ(value(QStringLiteral("SELECT CateCode FROM jxcCerMold WHERE AutoNum = 5 AND XH = 1")).toString(),
              QStringLiteral("1001"));

    pzmb.AutoNum = 5;
    pzmb.iXH = 1;
    ASSERT_TRUE(pzmb.Delete());
    EXPECT_TRUE(pzmb.Eof());
    EXPECT_TRUE(pzmb.ZY.isEmpty());
    EXPECT_TRUE(pzmb.KMDM.isEmpty());
    EXPECT_FALSE(pzmb.Delete());
    EXPECT_EQ(count(QStringLiteral("jxcCerMold")), 0);
}

// The caller names the line by AutoNum and iXH and deletes it; another workstation's change to it
// lands first. Given a new account there, the line goes all the same, as the caller named it by
// its key; deleted there, the delete answers False and takes no other line.
TEST_P(ClsPZMBTest, ADeleteTakesTheLineOfItsKeyAsItStands)
{
    const struct {
        const char* name;
        const char* meanwhile;
        bool deleted;
    } cases[] = {
        {"given a new account there", "UPDATE jxcCerMold SET CateCode = '1002' WHERE AutoNum = 5 AND XH = 1", true},
        {"deleted there", "DELETE FROM jxcCerMold WHERE AutoNum = 5 AND XH = 1", false},
    };
    const auto other = otherWorkstation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcCerMold"));
        addRow(5, 1);
        addRow(5, 2);
        ClsPZMB pzmb(db());
        ASSERT_TRUE(pzmb.GetAtIt_XH(5, 1));
        qm::testing::locked(*other).execute(QString::fromUtf8(c.meanwhile));
        EXPECT_EQ(pzmb.Delete(), c.deleted);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM jxcCerMold WHERE AutoNum = 5 AND XH = 1")).toInt(), 0);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM jxcCerMold WHERE AutoNum = 5 AND XH = 2")).toInt(), 1);
        EXPECT_FALSE(db().writeLocked());
    }
}

TEST_P(ClsPZMBTest, WithoutAConnectionItLogsOnceAndAnswersFalse)
{
    auto saved = std::move(gConn);
    {
        qm::testing::EventLogRecorder log;
        ClsPZMB pzmb;
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_TRUE(log.lines.front().startsWith(QStringLiteral("[Vantora软件][PingZhong] 数据连接初始化 产生错误!91 - ")));
        EXPECT_FALSE(pzmb.GetAtIt(0));
        EXPECT_FALSE(pzmb.AddNew());
        EXPECT_TRUE(pzmb.Bof());
        EXPECT_TRUE(pzmb.Eof());
        pzmb.MoveNext();
    }
    gConn = std::move(saved);
}

QM_INSTANTIATE_ENGINES(ClsPZMBTest);

} // namespace
} // namespace qm::vouchers
