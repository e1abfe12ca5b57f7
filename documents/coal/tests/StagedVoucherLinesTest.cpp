/*
 * Runs the same checks on two objects that stage voucher rows in table pz_gdpzk: ClsCGPZAdd in the
 * fixture's own database and ClsXSJSPZAdd in a second, outside one. forBoth hands every check the
 * object together with a connection to the database that object writes, so a result can be read by
 * SQL and not just through the object's own fields. The object holds one row's fields and a row
 * set; a query has to open the row set before AddNew or Delete will work. The last test builds an
 * object whose database can't be opened.
 */
#include "documents/coal/StagedVoucherLines.h"
#include "platform/testing/LockedWrites.h"
#include "documents/coal/tests/CoalFixture.h"
#include "platform/db/DbError.h"
#include "schema/OperationsSchema.h"
#include "platform/testing/EventLogRecorder.h"

#include <functional>

namespace qm::documents {
namespace {

using core::Money;

class StagedLinesTest : public testing::CoalTest {
protected:
    void SetUp() override
    {
        CoalTest::SetUp();
        // Partner 3 goes into the fixture's own database only, yet both twins are expected to show
        // its name after a load.
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (3, '华北电厂')"));
        // The name is kept rather than a connection, because the opener, the checks and the other
        // workstation each connect for themselves. The connection that creates the tables closes
        // at the end of its statement.
        m_outside = site().createDatabase(QStringLiteral("outside"));
        schema::createOutsideOperationsTables(*site().connect(m_outside));
    }
    // Each call of the returned function opens a new connection that the caller owns. It captures
    // this, so it must not outlive the fixture.
    core::OutsideOpener outside()
    {
        return [this] { return site().connect(m_outside); };
    }
    // Each twin with the connection its rows are checked on.
    void forBoth(const std::function<void(StagedVoucherLines&, db::Connection&)>& check)
    {
        {
            SCOPED_TRACE("ClsCGPZAdd");
            ClsCGPZAdd account;
            check(account, db());
        }
        {
            SCOPED_TRACE("ClsXSJSPZAdd");
            ClsXSJSPZAdd sales(outside());
            // A second connection to the same outside database, so a check sees a row only once
            // the write is visible beyond the object's own connection.
            auto checking = site().connect(m_outside);
            check(sales, *checking);
        }
    }
    QString m_outside;
};

// A staged row goes in state 0 whatever GXZT holds and reads back the same; AddNew needs a
// query first; rows by partner, state and operator.
TEST_P(StagedLinesTest, RoundTrip)
{
    forBoth([](StagedVoucherLines& pz, db::Connection& where) {
        pz.PZDW->GetAtIt(3);
        pz.LoginUser = QStringLiteral("张三");
        pz.LoginDate = QDate(2026, 6, 30);
        pz.KMDM = QStringLiteral("1122");
        pz.JF = Money::fromText(QStringLiteral("1234.56"));
        pz.JFSL = core::Quantity::fromText(QStringLiteral("12.345"));
        pz.DJ = core::UnitPrice::fromText(QStringLiteral("100.0049"));
        pz.ZY = QStringLiteral("销售煤款");
        pz.FZHS1 = QStringLiteral("部门");
        pz.FZHS1Z = QStringLiteral("销售部");
        pz.PZLB = QStringLiteral("CoalyXiaoShou");
        pz.FPBH = QStringLiteral("C1,C2");
        // Set to 1 on purpose: the count of rows in state 0 below then proves that AddNew ignores
        // this field.
        pz.GXZT = 1;
        EXPECT_FALSE(pz.AddNew()) << "before a query";
        // The table is still empty, so the query returns false, but it opens the row set and that
        // is enough for the next AddNew.
        EXPECT_FALSE(pz.GetAtIt_GXZT(0));
        ASSERT_TRUE(pz.AddNew());
        // The second row differs in operator and partner, so that partner 3 finds the first row
        // and 李四 the second.
        pz.LoginUser = QStringLiteral("李四");
        pz.PZDW->GetAtIt(0);
        ASSERT_TRUE(pz.AddNew());
        EXPECT_EQ(where.scalar(QStringLiteral("SELECT count(*) FROM pz_gdpzk WHERE 工序状态 = 0")).toInt(), 2);

        // Emptied first, so that finding 1122 and 1234.56 again shows that GetAtIt_Add copied them
        // from the row.
        pz.KMDM.clear();
        pz.JF = {};
        ASSERT_TRUE(pz.GetAtIt_Add(3));
        EXPECT_EQ(pz.KMDM, QStringLiteral("1122"));
        EXPECT_EQ(pz.JF, Money::fromText(QStringLiteral("1234.56")));
        EXPECT_EQ(pz.JFSL, core::Quantity::fromText(QStringLiteral("12.345")));
        EXPECT_EQ(pz.DJ, core::UnitPrice::fromText(QStringLiteral("100.0049")));
        EXPECT_EQ(pz.PZDW->MingCheng, QStringLiteral("华北电厂"));
        EXPECT_EQ(pz.LoginDate, QDate(2026, 6, 30));
        EXPECT_EQ(pz.FPBH, QStringLiteral("C1,C2"));
        EXPECT_EQ(pz.GXZT, 0);
        pz.MoveNext();
        EXPECT_TRUE(pz.Eof()) << "one row of partner 3";

        // A marker text: it survives GetAtIt_CZY, which only finds rows, until MoveFirst copies
        // the current row into the fields.
        pz.ZY = QStringLiteral("held");
        ASSERT_TRUE(pz.GetAtIt_CZY(QStringLiteral("李四")));
        EXPECT_EQ(pz.ZY, QStringLiteral("held")) << "copies nothing";
        pz.MoveFirst();
        EXPECT_EQ(pz.LoginUser, QStringLiteral("李四"));
        EXPECT_EQ(pz.PZDW->ID, 0);
        pz.ZY = QStringLiteral("held");
        EXPECT_TRUE(pz.GetAtIt_GXZT(0));
        EXPECT_FALSE(pz.GetAtIt_GXZT(1));
        EXPECT_EQ(pz.ZY, QStringLiteral("held"));
        EXPECT_FALSE(pz.GetAtIt_Add(99));
        EXPECT_TRUE(pz.ZY.isEmpty()) << "no row clears the texts";
        EXPECT_EQ(pz.LoginUser, QStringLiteral("李四")) << "and keeps the rest";
    });
}

// Delete takes every row of one operator, also of the empty operator, whatever the row set holds.
TEST_P(StagedLinesTest, DeleteByOperator)
{
    forBoth([](StagedVoucherLines& pz, db::Connection& where) {
        // Four rows: deleting 张三 takes two and leaves 2, and deleting the empty operator takes one
        // more and leaves 1.
        qm::testing::locked(where).execute(
            QStringLiteral("INSERT INTO pz_gdpzk (操作员) VALUES ('张三'), ('张三'), (''), ('李四')"));
        EXPECT_FALSE(pz.Delete(QStringLiteral("张三"))) << "before a query";
        ASSERT_TRUE(pz.GetAtIt_CZY(QStringLiteral("李四")));
        ASSERT_TRUE(pz.Delete(QStringLiteral("张三")));
        EXPECT_EQ(where.scalar(QStringLiteral("SELECT count(*) FROM pz_gdpzk")).toInt(), 2);
        ASSERT_TRUE(pz.Delete({}));
        EXPECT_EQ(where.scalar(QStringLiteral("SELECT count(*) FROM pz_gdpzk")).toInt(), 1);
        // Only the row of 李四 is left, so an empty name in this query also finds other operators'
        // rows, while in Delete it stands for the empty operator alone.
        EXPECT_TRUE(pz.GetAtIt_CZY({}));
    });
}

// Another workstation's change to the staged lines, in place or a line deleted and another
// staged, lands after the window read them: the operator's Delete empties the operator's lines
// whatever they hold and leaves the other operators'; an AddNew then stages its own row beside
// a line staged meanwhile.
TEST_P(StagedLinesTest, AnotherWorkstationsChangeMeanwhile)
{
    const struct {
        const char* name;
        const char* meanwhile;
    } cases[] = {
        {"a line changed in place", "UPDATE pz_gdpzk SET JFJE = 99"},
        {"a line deleted and another staged",
         "DELETE FROM pz_gdpzk WHERE 操作员 = '张三'; INSERT INTO pz_gdpzk (操作员, JFJE, 工序状态) VALUES ('张三', 77, 0)"},
    };
    // The address tells the twins apart, since forBoth passes db() itself for the first one.
    forBoth([&](StagedVoucherLines& pz, db::Connection& where) {
        // The other workstation on the database the twin stages in.
        const std::unique_ptr<db::Connection> other = &where == &db() ? otherWorkstation() : site().connect(m_outside);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // One object and one table serve both cases, so each case starts from the same two
            // lines, 10 for 张三 and 20 for 李四.
            qm::testing::locked(where).executeScript(
                QStringLiteral("DELETE FROM pz_gdpzk; INSERT INTO pz_gdpzk (操作员, JFJE, 工序状态) VALUES ('张三', 10, 0), "
                               "('李四', 20, 0)"));
            ASSERT_TRUE(pz.GetAtIt_CZY(QStringLiteral("张三")));
            qm::testing::locked(*other).executeScript(QString::fromUtf8(c.meanwhile));
            ASSERT_TRUE(pz.Delete(QStringLiteral("张三")));
            // By now the line read as 10 holds 99, or another line with 77 has taken its place.
            // Zero rows left shows that Delete goes by operator and not by the values read.
            EXPECT_EQ(where.scalar(QStringLiteral("SELECT count(*) FROM pz_gdpzk WHERE 操作员 = '张三'")).toInt(), 0);
            EXPECT_EQ(where.scalar(QStringLiteral("SELECT count(*) FROM pz_gdpzk WHERE 操作员 = '李四'")).toInt(), 1);

            qm::testing::locked(*other).execute(
                QStringLiteral("INSERT INTO pz_gdpzk (操作员, JFJE, 工序状态) VALUES ('张三', 55, 0)"));
            pz.PZDW->GetAtIt(3);
            pz.LoginUser = QStringLiteral("张三");
            pz.JF = Money::fromText(QStringLiteral("12"));
            // No new query is needed after Delete. The count of 2 below is the other workstation's
            // 55 plus this 12.
            ASSERT_TRUE(pz.AddNew());
            EXPECT_EQ(
                where.scalar(QStringLiteral("SELECT count(*) FROM pz_gdpzk WHERE 操作员 = '张三' AND JFJE IN (12, 55)")).toInt(),
                2);
        }
    });
}

// An outside database that can't be reached: one log line, then nothing works.
TEST_P(StagedLinesTest, OutsideUnreachable)
{
    // The recorder has to exist before the object, because the constructor itself tries the
    // connection and logs the failure instead of letting the exception out.
    qm::testing::EventLogRecorder log;
    ClsXSJSPZAdd pz([]() -> std::unique_ptr<db::Connection> { throw db::DbError(-1, QStringLiteral("无法连接")); });
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].contains(QStringLiteral("[采购] 数据连接初始化 产生错误!")));
    EXPECT_FALSE(pz.GetAtIt_Add(0));
    EXPECT_FALSE(pz.AddNew());
    EXPECT_FALSE(pz.Delete(QStringLiteral("张三")));
    // Both ends are reported at once, so a loop that runs until Eof stops immediately.
    EXPECT_TRUE(pz.Bof() && pz.Eof());
}

QM_INSTANTIATE_ENGINES(StagedLinesTest);

} // namespace
} // namespace qm::documents
