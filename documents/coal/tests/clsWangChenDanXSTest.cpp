#include "documents/coal/clsWangChenDanXS.h"
#include "platform/testing/LockedWrites.h"
#include "documents/coal/tests/CoalFixture.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlScript.h"
#include "schema/OperationsSchema.h"
#include "platform/testing/EventLogRecorder.h"

#include <QFile>
#include <QRegularExpression>

namespace qm::documents {
namespace {

using testing::moved;
using testing::outcome;

using core::Money;

// The outside business's tables that the reports read, with reports R1 (two of that number: ID 1
// with every value, ID 2 with Nulls), R2 (one, ID 3) and R3 (ID 4); buyers 华北电厂 and 东方煤业;
// stations 大同 and one without a name; freight rows of 2026-06-05 for 大同 and for a row without
// buyer or station.
class WangChenDanTest : public testing::CoalTest {
protected:
    void SetUp() override
    {
        CoalTest::SetUp();
        m_outsideName = outsideDatabase();
        m_outside = site().connect(m_outsideName);
        createOutsideTables();
        qm::testing::locked(*m_outside)
            .executeScript(QStringLiteral(
                "INSERT INTO DBXS_CukuFinish (ID, \"完成报告单号\", \"验票员工号\", CuKuFS, \"验票日期\", JSwldw, JSwldwID, "
                "JSPH, "
                "JSCerID, JSRen, JSDate, ShengHe, ShengHeRen, ShengHeDate, \"已经生成出库\", \"出库凭证\", \"单据支数\", FSFY) "
                "VALUES "
                "(1, 'R1', 'E01', '销售出库', '2026-06-05', '华北电厂', 3, 'JS1', 'PZ9', '王', '2026-06-06', 1, '李', "
                "'2026-06-07', "
                "1, 'CK1', 4, 12.5),"
                "(2, 'R1', 'E02', '调拨出库', '2026-06-05', NULL, 7, NULL, NULL, NULL, NULL, 0, NULL, NULL, 0, '', 1, NULL),"
                "(3, 'R2', 'E03', '销售出库', '2026-06-05', NULL, 0, NULL, NULL, NULL, NULL, 0, NULL, NULL, 0, '', 1, 0),"
                "(4, 'R3', 'E04', '销售出库', '2026-06-05', NULL, 0, NULL, NULL, NULL, NULL, 0, NULL, NULL, 0, '', 1, 0);"
                "INSERT INTO DBBuyEnterprise (ID, MingCheng) VALUES (1, '华北电厂'), (2, '东方煤业');"
                "INSERT INTO DBBeginStation (ID, MingCheng) VALUES (1, '大同'), (2, '');"
                "INSERT INTO DBInputFinish (\"完成报告单号\", \"验票日期\", \"收款号\", \"购方ID\") VALUES "
                "('F1', '2026-06-05', 'SK1', 1), ('F2', '2026-06-05', 'SK2', 99);"
                "INSERT INTO DBInputFinishChild (\"完成报告单号\", \"车\", \"吨\") VALUES ('F1', 2, 120), ('F2', 1, 60);"
                "INSERT INTO DBReceiveMoney (\"收款号\", \"测算号\") VALUES ('SK1', 'CS1'), ('SK2', 'CS2');"
                "INSERT INTO DBCesuan (\"收款号\", \"发站ID\") VALUES ('CS1', 1), ('CS2', 99)"));
        // Dates as the programs write them.
        qm::testing::locked(*m_outside)
            .execute(QStringLiteral("UPDATE DBInputFinish SET \"验票日期\" = ?"), {QDate(2026, 6, 5).startOfDay()});
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, BianHao) VALUES "
                                                         "(1, 1, 'R1'), (1, 2, 'R1'), (2, 1, 'R2'), (3, 1, 'OTHER')"));
    }
    void TearDown() override
    {
        m_outside.reset();
        CoalTest::TearDown();
    }
    virtual QString outsideDatabase() { return site().createDatabase(QStringLiteral("outside")); }
    virtual void createOutsideTables() { schema::createOutsideOperationsTables(*m_outside); }
    core::OutsideOpener opener()
    {
        return [this] { return site().connect(m_outsideName); };
    }
    int lines(const QString& number)
    {
        return count(QStringLiteral("SELECT count(*) FROM jxcXiaoShouChild WHERE BianHao = ?"), {number});
    }
    int reports() { return m_outside->scalar(QStringLiteral("SELECT count(*) FROM DBXS_CukuFinish")).toInt(); }
    // A trigger that makes every delete of a report fail, and its removal.
    void refuseReportDeletes()
    {
        if (engine() == db::Engine::Sqlite) {
            qm::testing::locked(*m_outside)
                .execute(QStringLiteral("CREATE TRIGGER Refuse BEFORE DELETE ON DBXS_CukuFinish "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        } else {
            qm::testing::locked(*m_outside)
                .execute(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                                        "LANGUAGE plpgsql"));
            qm::testing::locked(*m_outside)
                .execute(QStringLiteral(
                    "CREATE TRIGGER Refuse BEFORE DELETE ON DBXS_CukuFinish FOR EACH ROW EXECUTE FUNCTION refuse()"));
        }
    }
    void allowReportDeletes()
    {
        qm::testing::locked(*m_outside)
            .execute(QStringLiteral("DROP TRIGGER Refuse")
                     + (engine() == db::Engine::Sqlite ? QString() : QStringLiteral(" ON DBXS_CukuFinish")));
    }

    QString m_outsideName;
    std::unique_ptr<db::Connection> m_outside;
};

// Two reports of one number: the first loaded, then the second with its Nulls; off the end the
// second stays; an unknown number clears 1 to 16 and leaves what the caller holds.
TEST_P(WangChenDanTest, ReportsOfANumber)
{
    clsWangChenDanXS wc(opener());
    EXPECT_TRUE(wc.Bof() && wc.Eof());
    ASSERT_TRUE(wc.GetAtIt(QStringLiteral("R1")));
    EXPECT_EQ(wc.验票员工号, QStringLiteral("E01"));
    EXPECT_EQ(wc.JieSuanDW->MingCheng, QStringLiteral("华北电厂"));
    EXPECT_EQ(wc.JieSuanDW->ID, 3);
    EXPECT_EQ(wc.CKFS->MingCheng, QStringLiteral("销售出库"));
    EXPECT_EQ(wc.YPDate, QStringLiteral("2026-06-05"));
    EXPECT_EQ(wc.ShengheDate, QStringLiteral("2026-06-07"));
    EXPECT_EQ(wc.FSFY, Money::fromText(QStringLiteral("12.5")));
    EXPECT_TRUE(wc.ShengHe && wc.SCCK);
    EXPECT_EQ(wc.DJZS, 4);
    wc.MoveNext();
    EXPECT_EQ(wc.验票员工号, QStringLiteral("E02"));
    EXPECT_TRUE(wc.JieSuanDW->MingCheng.isEmpty() && wc.JSPH.isEmpty() && wc.JSCer.isEmpty() && wc.JSRY.isEmpty()
                && wc.JSDate.isEmpty() && wc.ShengheRen.isEmpty() && wc.ShengheDate.isEmpty());
    EXPECT_EQ(wc.JieSuanDW->ID, 7);
    EXPECT_EQ(wc.FSFY, Money());
    wc.MoveNext();
    EXPECT_TRUE(wc.Eof());
    EXPECT_EQ(wc.验票员工号, QStringLiteral("E02"));

    wc.CK_ID = 5;
    wc.FYJS = true;
    EXPECT_FALSE(wc.GetAtIt(QStringLiteral("R9")));
    EXPECT_TRUE(wc.BH.isEmpty() && wc.验票员工号.isEmpty() && wc.CKFS->MingCheng.isEmpty());
    EXPECT_EQ(wc.JieSuanDW->ID, 0);
    EXPECT_EQ(wc.CK_ID, 5);
    EXPECT_TRUE(wc.FYJS);
}

// Reserved members answer false and change neither the database nor the object.
TEST_P(WangChenDanTest, ReservedMembers)
{
    clsWangChenDanXS wc(opener());
    ASSERT_TRUE(wc.GetAtIt(QStringLiteral("R1")));
    wc.ShengHe = false;
    wc.ShengheRen = QStringLiteral("张三");
    const QDate day(2026, 6, 5);
    EXPECT_FALSE(wc.AddNew() || wc.Modfiy() || wc.EditSH() || wc.EditJS() || wc.EditClearDB() || wc.EditCB() || wc.EditXS()
                 || wc.EditJSPZ() || wc.EditZFPZ());
    EXPECT_FALSE(wc.GetAtIt_Where(QStringLiteral("R1"), {}, 0, {}) || wc.GetAtIt_XSCK(QStringLiteral("R1"))
                 || wc.GetAtIt_WCDH_PJ(QStringLiteral("R1")) || wc.GetAtIt_RQ(day, day, {}) || wc.GetAtIt_RQYFZF(day, {})
                 || wc.GetAtIt_PZ({}) || wc.GetAtIt_JGXY({}) || wc.GetAtIt_KDTJB(day, day));
    wc.MoveLast();
    wc.XSCKMoveNext();
    wc.PZMoveNext();
    EXPECT_EQ(wc.验票员工号, QStringLiteral("E01"));
    EXPECT_EQ(wc.ShengheRen, QStringLiteral("张三"));
    EXPECT_FALSE(wc.Eof());
    EXPECT_EQ(m_outside->scalar(QStringLiteral("SELECT ShengHe FROM DBXS_CukuFinish WHERE ID = 1")).toInt(), 1);
}

// Lookups: buyers, stations (all of them for an empty name, one without a name included), and
// freight rows, also without a buyer or station; they load nothing.
TEST_P(WangChenDanTest, OutsideLookups)
{
    clsWangChenDanXS wc(opener());
    ASSERT_TRUE(wc.GetAtIt(QStringLiteral("R1")));
    EXPECT_TRUE(wc.GetAtIt_DW(QStringLiteral("东方煤业")));
    EXPECT_FALSE(wc.GetAtIt_DW(QStringLiteral("无名")));
    EXPECT_TRUE(wc.GetAtIt_FZ({}));
    int stations = 0;
    for (; !wc.Eof(); wc.YFPrintMoveNext())
        ++stations;
    EXPECT_EQ(stations, 2);
    EXPECT_TRUE(wc.GetAtIt_FZ(QStringLiteral("大同")));
    const QDate day(2026, 6, 5);
    EXPECT_TRUE(wc.GetAtIt_YFPrintFZ(QStringLiteral("大同"), day));
    EXPECT_FALSE(wc.GetAtIt_YFPrintFZ(QStringLiteral("大同"), day.addDays(1)));
    EXPECT_TRUE(wc.GetAtIt_YFPrintDW(QStringLiteral("华北电厂"), day));
    ASSERT_TRUE(wc.GetAtIt_YFPrintRQ1(day));
    int freight = 0;
    for (; !wc.Eof(); wc.YFPrintMoveNext())
        ++freight;
    EXPECT_EQ(freight, 2) << "a row without buyer or station stays";
    wc.MoveFirst();
    EXPECT_EQ(wc.验票员工号, QStringLiteral("E01")) << "lookups load nothing";
}

// Delete: a number no report has deletes nothing; the lines of a shared number stay while another
// report has it; the last report takes them with it.
TEST_P(WangChenDanTest, DeleteAndSharedNumbers)
{
    clsWangChenDanXS wc(opener());
    EXPECT_EQ(outcome(wc.Delete()), QStringLiteral("nothing")) << "before a query";
    EXPECT_FALSE(wc.GetAtIt(QStringLiteral("R9")));
    EXPECT_EQ(outcome(wc.Delete()), QStringLiteral("nothing"));
    ASSERT_TRUE(wc.GetAtIt(QStringLiteral("R1")));
    ASSERT_EQ(outcome(wc.Delete()), QStringLiteral("written"));
    EXPECT_EQ(lines(QStringLiteral("R1")), 2) << "the other report of R1 still lists them";
    EXPECT_EQ(wc.验票员工号, QStringLiteral("E02")) << "the second report is loaded";
    ASSERT_EQ(outcome(wc.Delete()), QStringLiteral("written"));
    EXPECT_EQ(lines(QStringLiteral("R1")), 0);
    EXPECT_TRUE(wc.Eof());
    EXPECT_TRUE(wc.BH.isEmpty());
    EXPECT_EQ(reports(), 2);
    EXPECT_EQ(lines(QStringLiteral("OTHER")), 1);
    ASSERT_TRUE(wc.GetAtIt(QStringLiteral("R3")));
    EXPECT_EQ(outcome(wc.Delete()), QStringLiteral("written")) << "a report without sales lines";
}

// Another workstation changes the outside reports between the read and the delete: a report
// audited meanwhile is refused with nothing deleted; a second report of the number added
// meanwhile keeps the number's lines.
TEST_P(WangChenDanTest, DeleteComparesTheReportAndCountsItsNumberUnderTheLock)
{
    auto other = site().connect(m_outsideName);
    struct Case {
        const char* name;
        const char* change; // the other workstation's, "; " between its statements
        const char* stands; // the report 3 it leaves, as its 验票员工号 and audit mark
    };
    const Case cases[] = {
        {"audited", "UPDATE DBXS_CukuFinish SET ShengHe = 1, ShengHeRen = '李' WHERE ID = 3", "E031"},
        {"deleted, another report of the number taking its ID",
         "DELETE FROM DBXS_CukuFinish WHERE ID = 3; INSERT INTO DBXS_CukuFinish (ID, \"完成报告单号\", \"验票员工号\", CuKuFS, "
         "\"验票日期\", ShengHe, \"单据支数\") VALUES (3, 'R2', 'E09', '销售出库', '2026-06-08', 0, 2)",
         "E090"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsWangChenDanXS wc(opener());
        ASSERT_TRUE(wc.GetAtIt(QStringLiteral("R2")));
        for (const QString& statement : QString::fromUtf8(c.change).split(QStringLiteral("; ")))
            qm::testing::locked(*other).execute(statement);
        EXPECT_EQ(outcome(wc.Delete()), moved());
        EXPECT_EQ(reports(), 4);
        EXPECT_EQ(lines(QStringLiteral("R2")), 1);
        const QString standing = m_outside
                                     ->scalar(QStringLiteral("SELECT rtrim(\"验票员工号\") || CAST(ShengHe AS VARCHAR(2)) "
                                                             "FROM DBXS_CukuFinish WHERE ID = 3"))
                                     .toString();
        EXPECT_EQ(standing, QString::fromUtf8(c.stands));
    }
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE DBXS_CukuFinish SET ShengHe = 0, ShengHeRen = NULL WHERE ID = 3"));
    clsWangChenDanXS wc(opener());
    ASSERT_TRUE(wc.GetAtIt(QStringLiteral("R2")));
    qm::testing::locked(*other).execute(
        QStringLiteral("INSERT INTO DBXS_CukuFinish (ID, \"完成报告单号\", \"单据支数\") VALUES (5, 'R2', 1)"));
    ASSERT_EQ(outcome(wc.Delete()), QStringLiteral("written"));
    EXPECT_EQ(lines(QStringLiteral("R2")), 1) << "the report added meanwhile still lists them";
    EXPECT_EQ(reports(), 4);
}

// The outside step fails: the lines are gone, the report stays, and a second Delete completes it.
TEST_P(WangChenDanTest, OutsideFailureThenRetry)
{
    refuseReportDeletes();
    clsWangChenDanXS wc(opener());
    ASSERT_TRUE(wc.GetAtIt(QStringLiteral("R2")));
    EXPECT_THROW(wc.Delete(), db::DbError);
    EXPECT_EQ(lines(QStringLiteral("R2")), 0);
    EXPECT_EQ(reports(), 4);
    allowReportDeletes();
    ASSERT_EQ(outcome(wc.Delete()), QStringLiteral("written"));
    EXPECT_EQ(reports(), 3);
}

// An outside database that can't be reached: one log line; nothing works.
TEST_P(WangChenDanTest, OutsideUnreachable)
{
    qm::testing::EventLogRecorder log;
    clsWangChenDanXS wc([]() -> std::unique_ptr<db::Connection> { throw db::DbError(-1, QStringLiteral("无法连接")); });
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].contains(QStringLiteral("[销售] 数据连接初始化 产生错误!")));
    EXPECT_FALSE(wc.GetAtIt(QStringLiteral("R1")));
    EXPECT_FALSE(wc.GetAtIt_FZ({}));
    EXPECT_EQ(outcome(wc.Delete()), QStringLiteral("nothing"));
    wc.YFPrintMoveNext();
    EXPECT_TRUE(wc.Bof() && wc.Eof());
}

QM_INSTANTIATE_ENGINES(WangChenDanTest);

// The outside source set to the account set's own database, which has one write lock.
class WangChenDanInTheAccountSetTest : public WangChenDanTest {
protected:
    QString outsideDatabase() override { return accountName(); }
    // The account set has tables of its own under some of the outside names: the others are made
    // beside them.
    void createOutsideTables() override
    {
        QFile file(QStringLiteral(":/operations/outside_operations.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        static const QRegularExpression table(QStringLiteral("^\\s*CREATE TABLE (\\w+)"));
        for (const QString& statement :
             db::splitSqlScript(db::resolveDdl(m_outside->engine(), QString::fromUtf8(file.readAll())))) {
            const QRegularExpressionMatch created = table.match(statement);
            if (!created.hasMatch() || !m_outside->tableExists(created.captured(1)))
                qm::testing::locked(*m_outside).executeScript(statement);
        }
    }
};

// Delete takes that lock once: the report and its number's lines go together, a report another
// workstation audited between the read and the delete is refused, and a failing report delete
// keeps the lines too.
TEST_P(WangChenDanInTheAccountSetTest, DeleteWritesUnderTheOneLock)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, BianHao) VALUES (4, 1, 'R3')"));
    auto other = site().connect(accountName());
    clsWangChenDanXS wc(opener());
    ASSERT_TRUE(wc.GetAtIt(QStringLiteral("R2")));
    ASSERT_EQ(outcome(wc.Delete()), QStringLiteral("written"));
    EXPECT_EQ(lines(QStringLiteral("R2")), 0);
    EXPECT_EQ(reports(), 3);

    ASSERT_TRUE(wc.GetAtIt(QStringLiteral("R3")));
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE DBXS_CukuFinish SET ShengHe = 1 WHERE ID = 4"));
    EXPECT_EQ(outcome(wc.Delete()), moved());
    EXPECT_EQ(lines(QStringLiteral("R3")), 1);
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE DBXS_CukuFinish SET ShengHe = 0 WHERE ID = 4"));

    refuseReportDeletes();
    ASSERT_TRUE(wc.GetAtIt(QStringLiteral("R3")));
    EXPECT_THROW(wc.Delete(), db::DbError);
    EXPECT_EQ(lines(QStringLiteral("R3")), 1) << "one transaction: the lines stay with the report";
    EXPECT_EQ(reports(), 3);
    allowReportDeletes();
    ASSERT_EQ(outcome(wc.Delete()), QStringLiteral("written"));
    EXPECT_EQ(lines(QStringLiteral("R3")), 0);
    EXPECT_EQ(reports(), 2);
    EXPECT_EQ(lines(QStringLiteral("OTHER")), 1);
}

QM_INSTANTIATE_ENGINES(WangChenDanInTheAccountSetTest);

} // namespace
} // namespace qm::documents
