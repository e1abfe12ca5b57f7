#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/testing/EventLogRecorder.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"
#include "sumcraft/CallBounds.h"
#include "sumcraft/ClsFun.h"
#include "sumcraft/FilterLists.h"
#include "sumcraft/HeldReads.h"
#include "sumcraft/ItemResolver.h"
#include "sumcraft/ItemTree.h"
#include "sumcraft/client/SumcraftLink.h"
#include "sumcraft/tests/SumcraftFixture.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <functional>
#include <limits>
#include <optional>

namespace qm {
using qm::sumcraft::ClsFun;
using qm::sumcraft::SumcraftLink;
using qm::sumcraft::test::SumcraftTest;

namespace {

const QString kAmount = QStringLiteral("金额");
const QString kQuantity = QStringLiteral("数量");

// A named value a report function gives on the fixture.
template <class Fun>
struct Row {
    const char* name;
    std::function<double(Fun&)> value;
    double expected;
};

template <class Fun>
void expectRows(Fun& fun, const std::vector<Row<Fun>>& rows)
{
    for (const Row<Fun>& r : rows)
        EXPECT_DOUBLE_EQ(r.value(fun), r.expected) << r.name;
}

// The same function values in the server's own process and through the bus.
class ReportFunctionsTest : public SumcraftTest {
protected:
    // `count` departments <prefix><i> (IDs from `first` + 1) below the department `parent`, and one
    // posted line of 3 on 1001 booked to the seventh of them.
    void leavesWithOneLine(const QString& prefix, int first, int count, int parent)
    {
        exec(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                            "FROM n WHERE i < %1) SELECT %2 + i, %3, '%4' || CAST(i AS VARCHAR(20)) FROM n")
                 .arg(count)
                 .arg(first)
                 .arg(parent)
                 .arg(prefix));
        exec(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (50, 50, ?, 1)"),
             {QDate(2026, 5, 10)});
        exec(QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs, FZ_Dept) "
                            "VALUES (50, 1, '1001', 3, 0, %1)")
                 .arg(first + 7));
    }

    // A batch asked over the bus, on a new object.
    std::function<QVector<std::optional<double>>()> overTheBus(const QVector<sumcraft::FunCall>& calls)
    {
        return [this, calls] {
            SumcraftLink link;
            link.OpenCon(conString());
            return link.Answers(calls);
        };
    }

    template <class Check>
    void inProcessAndOverTheBus(Check check)
    {
        {
            SCOPED_TRACE("in process");
            ClsFun fun;
            fun.OpenCon(conString());
            check(fun);
        }
        {
            // Held, the reads are taken once and dimension sums come from one grouped read.
            SCOPED_TRACE("in process, reads held");
            ClsFun fun;
            fun.OpenCon(conString());
            fun.HoldReads();
            check(fun);
            check(fun);
        }
        {
            SCOPED_TRACE("over the bus");
            SumcraftLink link;
            link.OpenCon(conString());
            check(link);
        }
    }
};

template <class Fun>
std::vector<Row<Fun>> balanceRows()
{
    return {
        {"debit account, month 0: S - D + C", [](Fun& f) { return f.MJ(0, "1001", kAmount); }, 80},
        {"debit account, months before the opening: S", [](Fun& f) { return f.MJ(3, "1001", kAmount); }, 100},
        {"debit account, month 1", [](Fun& f) { return f.MJ(1, "1001", kAmount); }, 100},
        {"debit account from the credit side", [](Fun& f) { return f.MD(0, "1001", kAmount); }, -80},
        {"credit account, month 0: S + D - C, negated", [](Fun& f) { return f.MJ(0, "2202", kAmount); }, -120},
        {"credit account from its own side", [](Fun& f) { return f.MD(0, "2202", kAmount); }, 120},
        {"credit account, posted lines of April", [](Fun& f) { return f.MD(4, "2202", kAmount); }, 115},
        {"credit account from the debit side", [](Fun& f) { return f.MJ(4, "2202", kAmount); }, -115},
        {"unposted lines count with PzFw False", [](Fun& f) { return f.MD(4, "2202", kAmount, "", "", false); }, 122},
        {"months 1 to May", [](Fun& f) { return f.MJ(5, "1001", kAmount); }, 159},
        {"sub-accounts' lines count", [](Fun& f) { return f.MJ(4, "1002", kAmount); }, 510},
        {"no account row", [](Fun& f) { return f.MJ(4, "9999", kAmount); }, 0},
        {"quantities", [](Fun& f) { return f.MJ(4, "1001", kQuantity); }, 15},
        {"filtered: opening of the combinations only", [](Fun& f) { return f.MJ(4, "1001", kAmount, "项目核算", "项目A"); }, 90},
        {"filtered start of the year", [](Fun& f) { return f.MJ(0, "1001", kAmount, "项目核算", "项目A"); }, 34},
        // A line with a debit quantity and no credit quantity still counts.
        {"filtered quantity with one side Null", [](Fun& f) { return f.MJ(4, "1001", kQuantity, "项目核算", "项目A"); }, 5},
    };
}

TEST_P(ReportFunctionsTest, Balances)
{
    inProcessAndOverTheBus([](auto& fun) { expectRows(fun, balanceRows<std::remove_reference_t<decltype(fun)>>()); });
}

template <class Fun>
std::vector<Row<Fun>> movementRows()
{
    return {
        {"before the opening month: DebitSum", [](Fun& f) { return f.JF(2, "1001", kAmount); }, 30},
        {"month 0 is before the opening", [](Fun& f) { return f.JF(0, "1001", kAmount); }, 30},
        {"before the opening month: CreditSum", [](Fun& f) { return f.DF(2, "1001", kAmount); }, 10},
        {"quantity before the opening", [](Fun& f) { return f.JF(3, "1001", kQuantity); }, 3},
        {"posted lines of April", [](Fun& f) { return f.JF(4, "1001", kAmount); }, 50},
        {"every line with PzFw False", [](Fun& f) { return f.JF(4, "1001", kAmount, "", "", false); }, 53},
        {"month 13", [](Fun& f) { return f.JF(13, "1001", kAmount); }, 0},
        {"credit of May", [](Fun& f) { return f.DF(5, "1001", kAmount); }, 8},
        {"sub-accounts", [](Fun& f) { return f.JF(4, "1002", kAmount); }, 10},
        {"a wildcard in the code is taken literally", [](Fun& f) { return f.JF(4, "1%", kAmount); }, 0},
        {"values without names filter nothing", [](Fun& f) { return f.JF(5, "1001", kAmount, "", "项目A"); }, 17},
        {"opening rows by the item at the field's position",
         [](Fun& f) { return f.JF(2, "1001", kAmount, "仓库核算", "二号库"); }, 6},
        {"opening rows of a one-field combination", [](Fun& f) { return f.JF(2, "1001", kAmount, "项目核算", "项目B"); }, 9},
        {"a project resolves to itself, not to the project below it",
         [](Fun& f) { return f.JF(2, "1001", kAmount, "项目核算", "项目A"); }, 6},
        {"an empty middle name is skipped, pairing kept",
         [](Fun& f) { return f.JF(5, "1001", kAmount, "项目核算,,仓库核算", "项目A,x,一号库"); }, 11},
        {"fewer values than names: the missing item matches item 0",
         [](Fun& f) { return f.JF(5, "1001", kAmount, "项目核算,仓库核算", "项目A"); }, 2},
        {"an unresolved name beside a resolved one",
         [](Fun& f) { return f.JF(5, "1001", kAmount, "未知核算, 项目核算", "x,项目A"); }, 17},
        {"a group item takes its leaves", [](Fun& f) { return f.JF(5, "1001", kAmount, "仓库核算", "总库"); }, 15},
        {"a child whose name ends in a blank", [](Fun& f) { return f.JF(5, "1002", kAmount, "仓库核算", "分库"); }, 6},
        {"a data-defined dimension", [](Fun& f) { return f.JF(5, "1001", kAmount, "部门核算", "销售部"); }, 11},
        {"no item of that name", [](Fun& f) { return f.DF(5, "1001", kAmount, "仓库核算", "三号库"); }, 0},
    };
}

TEST_P(ReportFunctionsTest, Movements)
{
    inProcessAndOverTheBus([](auto& fun) {
        expectRows(fun, movementRows<std::remove_reference_t<decltype(fun)>>());
        EXPECT_TRUE(fun.LastError().isEmpty()) << fun.LastError().toStdString();
    });
}

// Only unresolved names leave no condition: the trapped JF logs and answers 0, DF fails.
TEST_P(ReportFunctionsTest, OnlyUnresolvedNamesFail)
{
    qm::testing::EventLogRecorder log;
    ClsFun fun;
    fun.OpenCon(conString());
    EXPECT_EQ(fun.JF(5, "1001", kAmount, "未知核算", "x"), 0);
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.at(0).startsWith(QStringLiteral("qm_sumcraft_tests(JF)"))) << log.lines.at(0).toStdString();
    EXPECT_EQ(fun.LastError(), log.lines.at(0));
    EXPECT_EQ(fun.JF(5, "1001", kAmount), 17);
    EXPECT_TRUE(fun.LastError().isEmpty()) << "every call clears the last failure";
    EXPECT_THROW(fun.DF(5, "1001", kAmount, "未知核算", "x"), db::DbError);
    EXPECT_EQ(fun.MJ(4, "1001", kAmount, "未知核算", "x"), 0);
    EXPECT_TRUE(fun.LastError().contains(QStringLiteral("(MJ)")));
    EXPECT_EQ(log.lines.size(), 2) << "the untrapped DF logs nothing";

    SumcraftLink link;
    link.OpenCon(conString());
    EXPECT_EQ(link.JF(5, "1001", kAmount, "未知核算", "x"), 0);
    EXPECT_TRUE(link.LastError().contains(QStringLiteral("(JF)")));
    try {
        link.DF(5, "1001", kAmount, "未知核算", "x");
        ADD_FAILURE() << "DF fails to its caller";
    } catch (const db::DbError& e) {
        EXPECT_FALSE(e.description().isEmpty());
    }
}

TEST_P(ReportFunctionsTest, ADuplicateItemNameLogsTwice)
{
    qm::testing::EventLogRecorder log;
    ClsFun fun;
    fun.OpenCon(conString());
    EXPECT_EQ(fun.JF(5, "1001", kAmount, "项目核算", "重名"), 0);
    ASSERT_EQ(log.lines.size(), 2);
    EXPECT_EQ(log.lines.at(0), QStringLiteral("qm_sumcraft_tests(核算重名)0"));
    EXPECT_TRUE(log.lines.at(1).startsWith(QStringLiteral("qm_sumcraft_tests(JF)5"))) << log.lines.at(1).toStdString();
    EXPECT_THROW(fun.XF(2026, 4, "0002", kAmount, "无", "项目核算", "重名"), db::DbError);
    EXPECT_EQ(log.lines.size(), 3);
}

template <class Fun>
std::vector<Row<Fun>> documentRows()
{
    return {
        {"all goods, audited", [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "无"); }, 167},
        {"all documents with PzFw False", [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "无", "", "", false); }, 197},
        {"a goods group at any depth", [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "煤炭", "", "", false); }, 190},
        {"a goods item", [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "块煤"); }, 100},
        {"a name with an apostrophe", [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "O'Brien 煤"); }, 7},
        {"a name no goods has", [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "无此煤"); }, 0},
        {"支数 counts rows with a quantity", [](Fun& f) { return f.GF(2026, 4, "0001", "支数", "无"); }, 2},
        {"实量: quantity plus gain", [](Fun& f) { return f.GF(2026, 4, "0001", "实量", "块煤"); }, 11},
        {"总量", [](Fun& f) { return f.GF(2026, 4, "0001", "总量", "无"); }, 15},
        {"an unknown measure", [](Fun& f) { return f.GF(2026, 4, "0001", "金额 ", "无"); }, 0},
        {"before the opening month", [](Fun& f) { return f.GF(2026, 3, "0001", kAmount, "无"); }, 0},
        {"month 13", [](Fun& f) { return f.GF(2026, 13, "0001", kAmount, "无"); }, 0},
        {"another year", [](Fun& f) { return f.GF(2025, 4, "0001", kAmount, "无"); }, 0},
        {"the next month", [](Fun& f) { return f.GF(2026, 5, "0001", kAmount, "无"); }, 9000},
        {"sales", [](Fun& f) { return f.XF(2026, 4, "0002", kAmount, "无"); }, 44},
        {"a purchase type on the sales side", [](Fun& f) { return f.XF(2026, 4, "0001", kAmount, "无"); }, 0},
        // The bill type places projects on the header and warehouses and departments on the rows.
        {"a header dimension", [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "无", "项目核算", "项目A"); }, 167},
        {"a header dimension, unaudited document",
         [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "无", "项目核算", "项目B", false); }, 30},
        {"a row dimension", [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "无", "仓库核算", "一号库"); }, 100},
        {"a data-defined row dimension", [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "无", "部门核算", "销售部"); }, 100},
        {"a bank account takes the codes of its leaf accounts",
         [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "无", "银行科目", "银行存款"); }, 107},
        {"a bank account that is a leaf",
         [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "无", "银行科目", "银行存款\\工行"); }, 100},
        {"a missing value matches no item",
         [](Fun& f) { return f.GF(2026, 4, "0001", kAmount, "无", "项目核算,仓库核算", "项目A"); }, 0},
    };
}

TEST_P(ReportFunctionsTest, DocumentTotals)
{
    inProcessAndOverTheBus([](auto& fun) { expectRows(fun, documentRows<std::remove_reference_t<decltype(fun)>>()); });
}

// Asked again, in any order, an object answers as an object asked each question first does.
TEST_P(ReportFunctionsTest, AnObjectAnswersAsAFreshOneDoes)
{
    ClsFun kept;
    kept.OpenCon(conString());
    std::vector<Row<ClsFun>> rows = balanceRows<ClsFun>();
    for (Row<ClsFun>& r : documentRows<ClsFun>())
        rows.push_back(std::move(r));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
            ClsFun fresh;
            fresh.OpenCon(conString());
            EXPECT_DOUBLE_EQ(r->value(kept), r->value(fresh)) << r->name;
            EXPECT_EQ(kept.LastError().isEmpty(), fresh.LastError().isEmpty()) << r->name;
        }
    }
}

// What a name resolved to lasts for its message only: an item added below a group, moved out of
// it or renamed after an object's first message is seen by its next one, by a single call and by
// a batch alike, in process and over the bus.
TEST_P(ReportFunctionsTest, EachMessageSeesTheItemsAsTheyStandThen)
{
    using sumcraft::FunCall;
    struct Step {
        const char* what;
        QString change;
        const char* name;
        double expected;
    };
    // 销售部 carries 11 on 1001 in May; 销售一组 below it, once added, 7.
    const std::vector<Step> steps = {
        {"as it stands", {}, "销售部", 11},
        {"an item added below it: only its leaf counts",
         QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) VALUES (2, 1, '销售一组')"), "销售部", 7},
        {"the item moved out: a leaf again", QStringLiteral("UPDATE FZ_Dept SET PreItem = 0 WHERE ID = 2"), "销售部", 11},
        {"renamed: the old name names nothing", QStringLiteral("UPDATE FZ_Dept SET Name = '营销部' WHERE ID = 1"), "销售部", 0},
        {"renamed: the new name", {}, "营销部", 11},
    };
    exec(QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs, FZ_Dept) "
                        "VALUES (3, 6, '1001', 7, 0, 2)"));
    const auto walk = [&](auto& fun) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            if (!step.change.isEmpty())
                exec(step.change);
            EXPECT_DOUBLE_EQ(fun.JF(5, "1001", kAmount, "部门核算", step.name), step.expected);
            // Read ahead and held for the batch alone.
            const QVector<FunCall> batch(ClsFun::kUnheldCalls + 1,
                                         FunCall::account("JF", 5, "1001", kAmount, "部门核算", step.name, true));
            EXPECT_EQ(fun.Answers(batch), QVector<std::optional<double>>(batch.size(), step.expected));
        }
    };
    const QStringList undo = {QStringLiteral("DELETE FROM FZ_Dept WHERE ID = 2"),
                              QStringLiteral("UPDATE FZ_Dept SET Name = '销售部' WHERE ID = 1")};
    {
        SCOPED_TRACE("in process");
        ClsFun fun;
        fun.OpenCon(conString());
        walk(fun);
    }
    for (const QString& sql : undo)
        exec(sql);
    SCOPED_TRACE("over the bus");
    SumcraftLink link;
    link.OpenCon(conString());
    walk(link);
}

// A held read answers as it first did, for every combination of the account alike; released, the
// reads go to the books anew.
TEST_P(ReportFunctionsTest, HeldReadsKeepTheirFirstReadUntilReleased)
{
    ClsFun fun;
    fun.OpenCon(conString());
    fun.HoldReads();
    EXPECT_DOUBLE_EQ(fun.JF(5, "1001", kAmount, "仓库核算", "一号库"), 11);
    exec(QStringLiteral("UPDATE CerDetail SET Debit_fs = Debit_fs + 100 WHERE AutoNum = 3 AND RowsCount IN (1, 2)"));
    EXPECT_DOUBLE_EQ(fun.JF(5, "1001", kAmount, "仓库核算", "一号库"), 11);
    EXPECT_DOUBLE_EQ(fun.JF(5, "1001", kAmount, "仓库核算", "二号库"), 4) << "the grouped read of the hold";
    EXPECT_DOUBLE_EQ(fun.JF(5, "1001", kAmount), 217) << "another statement, first read after the change";
    fun.ReleaseReads();
    EXPECT_DOUBLE_EQ(fun.JF(5, "1001", kAmount, "仓库核算", "一号库"), 111);
    EXPECT_DOUBLE_EQ(fun.JF(5, "1001", kAmount, "仓库核算", "二号库"), 104);
    fun.HoldReads();
    fun.OpenCon(conString());
    exec(QStringLiteral("UPDATE CerDetail SET Debit_fs = Debit_fs + 1 WHERE AutoNum = 3 AND RowsCount = 1"));
    EXPECT_DOUBLE_EQ(fun.JF(5, "1001", kAmount, "仓库核算", "一号库"), 112) << "opened anew, nothing is held";
    exec(QStringLiteral("UPDATE CerDetail SET Debit_fs = Debit_fs + 1 WHERE AutoNum = 3 AND RowsCount = 1"));
    EXPECT_DOUBLE_EQ(fun.JF(5, "1001", kAmount, "仓库核算", "一号库"), 113);
}

// A call made alone on an object that holds nothing: its value, or nothing when it failed.
std::optional<double> oneByOne(ClsFun& fun, const sumcraft::FunCall& c)
{
    const QVariantList& a = c.args;
    const auto t = [&](int i) { return a.at(i).toString(); };
    const auto n = [&](int i) { return qint16(a.at(i).toInt()); };
    try {
        double v = 0;
        if (c.member == u"JF")
            v = fun.JF(n(0), t(1), t(2), t(3), t(4), a.at(5).toBool());
        else if (c.member == u"DF")
            v = fun.DF(n(0), t(1), t(2), t(3), t(4), a.at(5).toBool());
        else if (c.member == u"MJ")
            v = fun.MJ(n(0), t(1), t(2), t(3), t(4), a.at(5).toBool());
        else if (c.member == u"MD")
            v = fun.MD(n(0), t(1), t(2), t(3), t(4), a.at(5).toBool());
        else if (c.member == u"GF")
            v = fun.GF(n(0), n(1), t(2), t(3), t(4), t(5), t(6), a.at(7).toBool());
        else if (c.member == u"XF")
            v = fun.XF(n(0), n(1), t(2), t(3), t(4), t(5), t(6), a.at(7).toBool());
        else if (c.member == u"GDB")
            v = fun.GDB(n(0), n(1), t(2), t(3), t(4), t(5), t(6), a.at(7).toBool());
        else if (c.member == u"ZYB")
            v = fun.ZYB(n(0), n(1), t(2), t(3), t(4), t(5), t(6), a.at(7).toBool());
        if (!fun.LastError().isEmpty())
            return std::nullopt;
        return v;
    } catch (const db::DbError&) {
        return std::nullopt;
    }
}

// Each call's answer is the one expected of it.
void expectAnswers(const QVector<sumcraft::FunCall>& calls, const QVector<std::optional<double>>& answers,
                   const QVector<std::optional<double>>& expected)
{
    ASSERT_EQ(answers.size(), calls.size());
    for (qsizetype i = 0; i < calls.size(); ++i)
        EXPECT_EQ(answers.at(i), expected.at(i)) << calls.at(i).key().replace(QChar(0x1f), u'|').toStdString();
}

// Ways of asking a batch, each named, and each one's answers the expected ones.
using Asking = std::vector<std::pair<const char*, std::function<QVector<std::optional<double>>()>>>;
void expectEachAnswers(const QVector<sumcraft::FunCall>& calls, const Asking& askers,
                       const QVector<std::optional<double>>& expected)
{
    for (const auto& [name, ask] : askers) {
        SCOPED_TRACE(name);
        expectAnswers(calls, ask(), expected);
    }
}

// Every account and document member over months, accounts, both measures, dimension items of
// every kind and the posted-only choice both ways.
QVector<sumcraft::FunCall> everyKindOfCall()
{
    using sumcraft::FunCall;
    const QVector<std::pair<QString, QString>> dimensions = {{{}, {}},
                                                             {"项目核算", "项目A"},
                                                             {"项目核算", "项目B"},
                                                             {"仓库核算", "总库"},
                                                             {"仓库核算", "二号库"},
                                                             {"部门核算", "销售部"},
                                                             {"项目核算,仓库核算", "项目A,一号库"},
                                                             {"项目核算,,仓库核算", "项目A,x,一号库"},
                                                             {"项目核算", "重名"},
                                                             {"未知核算", "x"},
                                                             {"仓库核算", "三号库"}};
    QVector<FunCall> calls;
    for (const char* member : {"JF", "DF", "MJ", "MD"})
        for (const char* code : {"1001", "1002", "1002-01", "2202", "9999", "1%"})
            for (const QString& kind : {kAmount, kQuantity})
                for (const auto& [names, values] : dimensions)
                    for (const bool posted : {true, false})
                        for (int month = 0; month <= 13; ++month)
                            calls << FunCall::account(QString::fromLatin1(member), month, QString::fromLatin1(code), kind, names,
                                                      values, posted);
    for (const char* member : {"GF", "XF"})
        for (const char* code : {"0001", "0002"})
            for (const QString& measure : {kAmount, QStringLiteral("总量"), QStringLiteral("实量"), QStringLiteral("支数")})
                for (const auto& [names, values] : dimensions)
                    for (const bool audited : {true, false})
                        for (int month = 3; month <= 5; ++month)
                            calls << FunCall::period(QString::fromLatin1(member), 2026, month, QString::fromLatin1(code), measure,
                                                     QStringLiteral("无"), names, values, audited);
    return calls;
}

// The answers of reads held for a batch, from one grouped read of an account (or of every
// account once many were asked, by the dimensions the batch names), are those of the calls made
// one by one, failures included.
TEST_P(ReportFunctionsTest, GroupedAnswersAreTheOneByOneAnswers)
{
    const QVector<sumcraft::FunCall> calls = everyKindOfCall();
    ClsFun alone;
    alone.OpenCon(conString());
    QVector<std::optional<double>> expected;
    for (const sumcraft::FunCall& c : calls)
        expected << oneByOne(alone, c);

    const auto compare = [&](const QVector<std::optional<double>>& answers) { expectAnswers(calls, answers, expected); };
    {
        SCOPED_TRACE("held, each account read alone");
        QVector<std::optional<double>> answers(calls.size());
        QHash<QString, QVector<qsizetype>> byAccount;
        for (qsizetype i = 0; i < calls.size(); ++i)
            byAccount[calls.at(i).args.value(calls.at(i).args.size() == 6 ? 1 : 2).toString()] << i;
        for (const QVector<qsizetype>& indexes : std::as_const(byAccount)) {
            ClsFun held;
            held.OpenCon(conString());
            held.HoldReads();
            QVector<sumcraft::FunCall> some;
            for (const qsizetype i : indexes)
                some << calls.at(i);
            const QVector<std::optional<double>> got = held.Answers(some);
            for (qsizetype k = 0; k < indexes.size() && k < got.size(); ++k)
                answers[indexes.at(k)] = got.at(k);
        }
        compare(answers);
    }
    {
        SCOPED_TRACE("held, every account read at once");
        ClsFun held;
        held.OpenCon(conString());
        held.HoldReads();
        QVector<sumcraft::FunCall> others;
        for (int i = 0; i < sumcraft::HeldReads::kSingleAccountReads; ++i)
            for (const QString& names : {QString(), QStringLiteral("项目核算"), QStringLiteral("仓库核算")})
                others << sumcraft::FunCall::account("JF", 5, QStringLiteral("8%1").arg(i), kAmount, names, "总库", true);
        held.Answers(others);
        compare(held.Answers(calls));
        QVector<std::optional<double>> oneAtATime;
        for (const sumcraft::FunCall& c : calls)
            oneAtATime << oneByOne(held, c);
        compare(oneAtATime);
    }
    {
        SCOPED_TRACE("held, every account read at once with the one dimension named");
        QVector<qsizetype> indexes;
        QVector<sumcraft::FunCall> some;
        for (qsizetype i = 0; i < calls.size(); ++i)
            if (const QString names = calls.at(i).args.value(3).toString();
                calls.at(i).args.size() == 6 && (names.isEmpty() || names == QStringLiteral("项目核算"))) {
                indexes << i;
                some << calls.at(i);
            }
        ClsFun held;
        held.OpenCon(conString());
        held.HoldReads();
        const QVector<std::optional<double>> got = held.Answers(some);
        ASSERT_EQ(got.size(), some.size());
        for (qsizetype k = 0; k < some.size(); ++k)
            EXPECT_EQ(got.at(k), expected.at(indexes.at(k))) << some.at(k).key().replace(QChar(0x1f), u'|').toStdString();
    }
    {
        SCOPED_TRACE("not held, the reads held for the batch");
        ClsFun unheld;
        unheld.OpenCon(conString());
        compare(unheld.Answers(calls));
    }
    {
        SCOPED_TRACE("over the bus, in one message");
        SumcraftLink link;
        link.OpenCon(conString());
        link.HoldReads();
        compare(link.Answers(calls));
    }
}

// An object that holds nothing answers a batch with its reads held for that batch alone: a change
// landing between two batches is seen by the second, and by the calls made one by one after it.
TEST_P(ReportFunctionsTest, AnUnheldBatchHoldsItsReadsForItselfOnly)
{
    ClsFun fun;
    fun.OpenCon(conString());
    QVector<sumcraft::FunCall> batch;
    for (int month = 1; month <= 12; ++month)
        batch << sumcraft::FunCall::account("JF", month, "1001", kAmount, "仓库核算", "一号库", true);
    ASSERT_GT(batch.size(), ClsFun::kUnheldCalls);
    EXPECT_EQ(fun.Answers(batch).at(4), 11);
    exec(QStringLiteral("UPDATE CerDetail SET Debit_fs = Debit_fs + 100 WHERE AutoNum = 3 AND RowsCount IN (1, 2)"));
    EXPECT_EQ(fun.Answers(batch).at(4), 111);
    exec(QStringLiteral("UPDATE CerDetail SET Debit_fs = Debit_fs + 1 WHERE AutoNum = 3 AND RowsCount = 1"));
    EXPECT_DOUBLE_EQ(fun.JF(5, "1001", kAmount, "仓库核算", "一号库"), 112);
}

// Vouchers written while reads are held, taken in by ReadVouchers as each is written: the answers
// are then those of a fresh object on the books as they now stand, whether the accounts were read
// alone or all at once (by the dimensions named, or by each); a voucher stays unseen until it is
// named.
TEST_P(ReportFunctionsTest, HeldReadsTakeInTheVouchersNamed)
{
    QVector<sumcraft::FunCall> calls;
    for (const sumcraft::FunCall& c : everyKindOfCall())
        if (c.args.size() == 6 && QList<int>{0, 4, 5, 6, 13}.contains(c.args.at(0).toInt()))
            calls << c;
    const auto fresh = [&] {
        ClsFun fun;
        fun.OpenCon(conString());
        QVector<std::optional<double>> out;
        for (const sumcraft::FunCall& c : calls)
            out << oneByOne(fun, c);
        return out;
    };
    const QVector<std::optional<double>> unchanged = fresh();
    ClsFun alone;
    alone.OpenCon(conString());
    alone.HoldReads();
    for (const char* code : {"1001", "1002"})
        alone.Answers({sumcraft::FunCall::account("JF", 5, QString::fromLatin1(code), kAmount, {}, {}, true)});
    ClsFun every;
    every.OpenCon(conString());
    every.HoldReads();
    every.Answers(calls);
    // Read at once by the one dimension its first batch names.
    ClsFun shared;
    shared.OpenCon(conString());
    shared.HoldReads();
    QVector<sumcraft::FunCall> projects;
    for (const sumcraft::FunCall& c : calls)
        if (const QString names = c.args.at(3).toString(); names.isEmpty() || names == QStringLiteral("项目核算"))
            projects << c;
    shared.Answers(projects);
    const auto expectAnswers = [&](const QVector<std::optional<double>>& expected) {
        for (ClsFun* held : {&alone, &every, &shared}) {
            SCOPED_TRACE(held == &alone   ? "some accounts read alone"
                         : held == &every ? "every account read at once"
                                          : "every account read at once by one dimension");
            const QVector<std::optional<double>> got = held->Answers(calls);
            ASSERT_EQ(got.size(), expected.size());
            for (qsizetype i = 0; i < got.size(); ++i)
                EXPECT_EQ(got.at(i), expected.at(i)) << calls.at(i).key().replace(QChar(0x1f), u'|').toStdString();
        }
    };

    const QString voucher = QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (?, ?, ?, ?)");
    const QString line = QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs, DQuantity, "
                                        "CQuantity, xmhs_ID, DBck_ID, FZ_Dept) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QVariant none;
    exec(voucher, {7, 3, QDate(2026, 5, 20), 0});
    exec(line, {7, 1, "1001", 25.5, 0, 2, none, 1, 1, 1});
    exec(line, {7, 2, "1002-01", 0, 12.25, none, none, 2, none, none});
    exec(line, {7, 3, "2202", 0, 13.25, none, 1, none, 2, none});
    for (ClsFun* held : {&alone, &every, &shared})
        held->ReadVouchers({7});
    const QVector<std::optional<double>> withSeven = fresh();
    ASSERT_NE(withSeven, unchanged) << "the voucher moves some answer";
    {
        SCOPED_TRACE("voucher 7 named");
        expectAnswers(withSeven);
    }
    exec(voucher, {8, 1, QDate(2026, 6, 2), 1});
    exec(line, {8, 1, "1001", 1, 0, none, none, none, none, none});
    exec(line, {8, 2, "2202", 0, 1, none, none, none, none, none});
    {
        SCOPED_TRACE("voucher 8 written, not named");
        expectAnswers(withSeven);
    }
    for (ClsFun* held : {&alone, &every, &shared})
        held->ReadVouchers({8});
    {
        SCOPED_TRACE("voucher 8 named");
        expectAnswers(fresh());
    }
}

// A warehouse group one level of which is wider than a read ahead takes (分库: 1,200 leaves beside
// 三号库), a loop in the departments (环甲 and 环乙 each the other's parent), and a cash-flow name
// stored with blanks after it.
void widenTheItemTrees(const std::function<void(const QString&)>& exec)
{
    QStringList warehouses;
    for (int i = 0; i < 1'200; ++i)
        warehouses << QStringLiteral("(%1, 11, '库%2')").arg(100 + i).arg(i);
    exec(QStringLiteral("INSERT INTO DBck_ID (ID, PreItem, Name) VALUES ") + warehouses.join(u','));
    exec(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) VALUES (2, 3, '环甲'), (3, 2, '环乙')"));
    exec(QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName) VALUES (5, 1, '经营收入  ')"));
}

// What resolving a name gives: its IDs, or the failure's number.
QString resolved(sumcraft::ItemResolver& resolver, const QString& table, const QString& name)
{
    try {
        QStringList ids;
        for (const QVariant& id : resolver.ResolveAuxIds(table, name))
            ids << id.toString();
        return ids.join(u',');
    } catch (const db::DbError& e) {
        return QStringLiteral("failure %1").arg(e.number());
    }
}

// Names read ahead at once (level by level, a few hundred a read) resolve as names read one by
// one do, failures included; resolving them then reads nothing, so that a message sees its items
// as they stood at its start. At the message's end what was read ahead, and what resolved, goes.
TEST_P(ReportFunctionsTest, ItemsReadAheadResolveAsTheyDoOneByOne)
{
    widenTheItemTrees([this](const QString& sql) { exec(sql); });
    struct Name {
        const char* table;
        QString name;
    };
    std::vector<Name> names = {
        {"DBck_ID", "总库"},        {"DBck_ID", "分库"},          {"DBck_ID", "一号库"},
        {"DBck_ID", "三号库"},      {"DBck_ID", "三号库 "},       {"DBck_ID", ""},
        {"DBck_ID", "无此库"},      {"XMHS_ID", "项目A"},         {"XMHS_ID", "项目B"},
        {"XMHS_ID", "重名"},        {"FZ_Dept", "销售部"},        {"FZ_Dept", "环甲"},
        {"Cashrun_ID", "经营收入"}, {"Cashrun_ID", "经营收入  "}, {"cashrun_id", "经营收入"},
    };
    // A first level wider than one read too.
    for (int i = 0; i < 600; ++i)
        names.push_back({"DBck_ID", QStringLiteral("库%1").arg(i * 2)});
    std::vector<QString> expected;
    sumcraft::ItemResolver alone(account());
    for (const Name& n : names)
        expected.push_back(resolved(alone, QString::fromLatin1(n.table), n.name));
    EXPECT_EQ(expected.at(1).count(u','), 1'200) << "分库's leaves";

    sumcraft::ItemResolver ahead(account());
    QHash<QString, QStringList> byTable;
    for (const Name& n : names)
        byTable[QString::fromLatin1(n.table)] << n.name;
    for (auto it = byTable.cbegin(); it != byTable.cend(); ++it)
        ahead.readAhead(it.key(), it.value());
    for (const char* table : {"DBck_ID", "XMHS_ID", "FZ_Dept", "cashrunoffName"})
        exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(resolved(ahead, QString::fromLatin1(names[i].table), names[i].name), expected[i])
            << names[i].table << ' ' << names[i].name.toStdString();

    ahead.forgetAhead();
    EXPECT_EQ(resolved(ahead, "DBck_ID", "分库"), QStringLiteral("0")) << "a resolved name is read anew";
    EXPECT_EQ(resolved(ahead, "XMHS_ID", "重名"), QStringLiteral("0")) << "a failure is read anew";
}

// A batch whose calls name more items than are read ahead at once, and more than one read takes,
// answers as its calls made alone do: groups, leaves, names no item has, a duplicate name and a
// looping tree among them, beside dimension names that no dimension has.
TEST_P(ReportFunctionsTest, ABatchOfManyDistinctItemsAnswersAsItsCallsAlone)
{
    widenTheItemTrees([this](const QString& sql) { exec(sql); });
    const QStringList warehouses{"总库", "分库", "一号库", "三号库", "库%1", "无此库%1"};
    const QStringList projects{"项目A", "项目B", "项目%1", "重名"};
    QVector<sumcraft::FunCall> calls{
        sumcraft::FunCall::account("JF", 5, "1001", kAmount, "仓库核算", "总库", true),
        sumcraft::FunCall::account("JF", 5, "1002", kAmount, "仓库核算", "分库", true),
    };
    for (int i = 0; i < 250; ++i) {
        QStringList names{"仓库核算"};
        QStringList values{warehouses.at(i % warehouses.size()).arg(i)};
        for (int k = 0; k < 8; ++k) {
            names << QStringLiteral("维%1_%2").arg(i).arg(k);
            values << QStringLiteral("x");
        }
        names << (i % 3 ? QStringLiteral("项目核算") : QStringLiteral("部门核算"));
        values << (i % 3 ? projects.at(i % projects.size()).arg(i) : (i % 2 ? QStringLiteral("环甲") : QStringLiteral("销售部")));
        calls << sumcraft::FunCall::account(i % 2 ? "JF" : "DF", 4 + i % 2, i % 5 ? "1001" : "1002", kAmount, names.join(u','),
                                            values.join(u','), i % 7 != 0);
    }
    QVector<std::optional<double>> expected;
    {
        ClsFun alone;
        alone.OpenCon(conString());
        for (const sumcraft::FunCall& c : calls)
            expected << oneByOne(alone, c);
    }
    EXPECT_EQ(expected.at(0), 15);
    EXPECT_EQ(expected.at(1), 6);
    EXPECT_TRUE(std::count(expected.cbegin(), expected.cend(), std::nullopt) > 0) << "failures among them";
    const Asking askers = {
        {"in process",
         [&] {
             ClsFun fun;
             fun.OpenCon(conString());
             return fun.Answers(calls);
         }},
        {"over the bus, answered in parts", overTheBus(calls)},
    };
    expectEachAnswers(calls, askers, expected);
}

// Many vouchers written while reads are held, named in one list (a run of consecutive numbers,
// numbers apart, each named twice, and numbers of no voucher), are taken in a part at a time: the
// answers are then those of a fresh object, in the server's own process and over the bus.
TEST_P(ReportFunctionsTest, HeldReadsTakeInAListOfManyVouchersInParts)
{
    QVector<sumcraft::FunCall> calls;
    for (const char* member : {"JF", "DF", "MJ"})
        for (const char* code : {"1001", "1002", "2202"})
            for (const auto& [names, values] : {std::pair<QString, QString>{}, {"仓库核算", "总库"}, {"项目核算", "项目A"}})
                for (const int month : {0, 5, 6})
                    calls << sumcraft::FunCall::account(QString::fromLatin1(member), month, QString::fromLatin1(code), kAmount,
                                                        names, values, true);
    const auto fresh = [&] {
        ClsFun fun;
        fun.OpenCon(conString());
        return fun.Answers(calls);
    };
    const QVector<std::optional<double>> before = fresh();
    ClsFun held;
    held.OpenCon(conString());
    held.HoldReads();
    SumcraftLink link;
    link.OpenCon(conString());
    link.HoldReads();
    ASSERT_EQ(held.Answers(calls), before);
    ASSERT_EQ(link.Answers(calls), before);

    QList<int> vouchers;
    for (int n = 100; n < 400; ++n)
        vouchers << n;
    for (int n = 1'000; n <= 2'400; n += 2)
        vouchers << n;
    QStringList headers;
    QVariantList dates;
    QStringList lines;
    for (const int n : std::as_const(vouchers)) {
        headers << QStringLiteral("(%1, %1, ?, 1)").arg(n);
        dates << QDate(2026, 5 + n % 2, 15);
        lines << QStringLiteral("(%1, 1, '%2', %3, 0, 1, 1)").arg(n).arg(n % 3 ? "1001" : "1002-01").arg(n % 10 + 0.5);
        lines << QStringLiteral("(%1, 2, '2202', 0, %2, NULL, NULL)").arg(n).arg(n % 10 + 0.5);
    }
    exec(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES ") + headers.join(u','), dates);
    exec(QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs, xmhs_ID, DBck_ID) VALUES ")
         + lines.join(u','));
    QList<int> named = vouchers + vouchers;
    named << 5'000 << 5'001;
    std::reverse(named.begin(), named.end());
    held.ReadVouchers(named);
    link.ReadVouchers(named);
    const QVector<std::optional<double>> after = fresh();
    ASSERT_NE(after, before) << "the vouchers move the answers";
    EXPECT_EQ(held.Answers(calls), after);
    EXPECT_EQ(link.Answers(calls), after);
}

// Every account's lines read in parts of vouchers at once, each on a connection of its own: the
// groups of one read, for each account (several parts hold lines of some), with and without item
// columns, lines without an item and null quantities among them.
TEST_P(ReportFunctionsTest, HeldReadsInPartsGiveTheGroupsOfOneRead)
{
    const QString voucher = QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (?, ?, ?, ?)");
    const QString line = QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs, DQuantity, "
                                        "CQuantity, xmhs_ID, DBck_ID, FZ_Dept) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QVariant none;
    for (int v = 4; v <= 12; ++v) {
        exec(voucher, {v, v, QDate(2026, 4 + v % 3, v), v % 2});
        exec(line, {v, 1, "1001", v * 1.25, 0, v % 3 ? QVariant(v * 0.5) : none, none, v % 2 ? QVariant(1) : none, 1, none});
        exec(line, {v, 2, v % 2 ? "1002-01" : "1002-02", 0, v * 0.75, none, v % 4 ? QVariant(v) : none, 2, none, 1});
        exec(line, {v, 3, "2202", 0, v * 0.5, none, none, none, v % 3 ? QVariant(2) : none, none});
    }
    const auto groupsOf = [](const QVector<sumcraft::HeldReads::LineGroup>& groups) {
        QStringList out;
        for (const sumcraft::HeldReads::LineGroup& g : groups) {
            QStringList cells{QString::number(g.month), QString::number(g.posted)};
            for (const std::optional<qint64>& item : g.items)
                cells << (item ? QString::number(*item) : QStringLiteral("none"));
            for (const qint64 units : g.units)
                cells << QString::number(units);
            out << cells.join(u'|');
        }
        out.sort();
        return out;
    };
    const QStringList codes{"1001", "1002", "1002-01", "1002-02", "2202", "9999"};
    const QList<QStringList> columnSets{{}, {"xmhs_ID"}, {"xmhs_ID", "DBck_ID"}};
    for (const bool sharedRead : {false, true}) {
        SCOPED_TRACE(sharedRead ? "one read by both item columns" : "a read by each set of columns");
        sumcraft::HeldReads one(account(), {1, 1});
        sumcraft::HeldReads inParts(account(), {3, 1});
        for (sumcraft::HeldReads* reads : {&one, &inParts}) {
            reads->hold();
            reads->expectManyAccounts();
            if (sharedRead)
                reads->expectItemColumns({"xmhs_ID", "DBck_ID"});
        }
        for (const QStringList& columns : columnSets)
            for (const QString& code : codes) {
                SCOPED_TRACE((code + u' ' + columns.join(u',')).toStdString());
                const QStringList expected = groupsOf(one.lineGroups(code, columns));
                EXPECT_EQ(groupsOf(inParts.lineGroups(code, columns)), expected);
                if (columns.isEmpty()) {
                    EXPECT_EQ(expected.isEmpty(), code == QStringLiteral("9999"));
                }
            }
        inParts.release();
    }
}

// A part whose connection cannot be opened (a server out of sessions, say) leaves the read to the
// held connection, with the same groups. The test refuses the parts their connections by moving
// the books' file away, which only SQLite's open connection outlives.
TEST_P(ReportFunctionsTest, HeldReadsInPartsFallBackToOneConnection)
{
    if (account().engine() != db::Engine::Sqlite)
        GTEST_SKIP() << "a server's books cannot be moved away from under a session";
    for (int v = 4; v <= 9; ++v) {
        exec(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (?, ?, ?, 1)"),
             {v, v, QDate(2026, 5, v)});
        exec(QStringLiteral(
                 "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs) VALUES (?, 1, '1001', ?, 0)"),
             {v, v * 1.25});
    }
    sumcraft::HeldReads one(account(), {1, 1});
    sumcraft::HeldReads inParts(account(), {3, 1});
    for (sumcraft::HeldReads* reads : {&one, &inParts}) {
        reads->hold();
        reads->expectManyAccounts();
    }
    const QVector<sumcraft::HeldReads::LineGroup> expected = one.lineGroups(QStringLiteral("1001"), {});
    const QString file = db::sqliteFilePath(account().site(), account().databaseName());
    ASSERT_TRUE(QFile::rename(file, file + QStringLiteral(".away")));
    const QVector<sumcraft::HeldReads::LineGroup> read = inParts.lineGroups(QStringLiteral("1001"), {});
    ASSERT_TRUE(QFile::rename(file + QStringLiteral(".away"), file));
    ASSERT_EQ(read.size(), expected.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read.at(i).month, expected.at(i).month);
        EXPECT_EQ(read.at(i).units, expected.at(i).units);
    }
}

// Accounts that reach a trillion yuan and beyond, as the books take them: every member answers
// to the fen.
TEST_P(ReportFunctionsTest, ATrillionYuan)
{
    exec(QStringLiteral(
        "INSERT INTO Category (Code, CodeXH, Name, PathName, SurDir, wldw) VALUES ('1501', '0010', '投资', '投资', '借', 0)"));
    exec(QStringLiteral(
        "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, DebitSum, CreditSum, Surplus, QuantityDebit, "
        "QuantityCredit, QuantitySurplus) VALUES ('1501', 4, 'Default', '0', 1000000000000, 0.01, 3000000000000.05, 0, 0, 0)"));
    exec(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (20, 20, ?, 1)"),
         {QDate(2026, 4, 12)});
    exec(QStringLiteral(
        "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs) VALUES (20, 1, '1501', 1000000000000.01, 0), "
        "(20, 2, '1501', 4999999999999.99, 0), (20, 3, '1501', 0, 0.02)"));
    inProcessAndOverTheBus([](auto& fun) {
        using Fun = std::remove_reference_t<decltype(fun)>;
        expectRows(fun, std::vector<Row<Fun>>{
                            {"JF before the opening", [](Fun& f) { return f.JF(2, "1501", kAmount); }, 1e12},
                            {"DF before the opening", [](Fun& f) { return f.DF(2, "1501", kAmount); }, 0.01},
                            {"JF of the month", [](Fun& f) { return f.JF(4, "1501", kAmount); }, 6e12},
                            {"DF of the month", [](Fun& f) { return f.DF(4, "1501", kAmount); }, 0.02},
                            {"MJ at the start of the year", [](Fun& f) { return f.MJ(0, "1501", kAmount); }, 2000000000000.06},
                            {"MJ at the month's end", [](Fun& f) { return f.MJ(4, "1501", kAmount); }, 9000000000000.03},
                            {"MD at the month's end", [](Fun& f) { return f.MD(4, "1501", kAmount); }, -9000000000000.03},
                        });
        EXPECT_TRUE(fun.LastError().isEmpty()) << fun.LastError().toStdString();
    });
}

// A group without goods fails: trapped in GF, to the caller in XF.
TEST_P(ReportFunctionsTest, AnEmptyGoodsGroupFails)
{
    qm::testing::EventLogRecorder log;
    ClsFun fun;
    fun.OpenCon(conString());
    EXPECT_EQ(fun.GF(2026, 4, "0001", kAmount, "空组"), 0);
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.at(0).startsWith(QStringLiteral("qm_sumcraft_tests(GF)")));
    EXPECT_THROW(fun.XF(2026, 4, "0002", kAmount, "空组"), db::DbError);
    EXPECT_THROW(fun.XF(2026, 4, "9999", kAmount, "无", "项目核算", "项目A"), db::DbError) << "no bill type row";
}

TEST_P(ReportFunctionsTest, GoodsLeavesDepthFirst)
{
    sumcraft::ItemResolver resolver(account());
    EXPECT_EQ(resolver.CollectGoodsLeaves(1), (QVariantList{"末煤", "块煤", "精煤"}));
    EXPECT_EQ(resolver.CollectIndicatorLeaves(1), (QVariantList{2, 3}));
    EXPECT_TRUE(resolver.CollectGoodsLeaves(7).isEmpty());
    EXPECT_EQ(resolver.ResolveAccountCodes(QStringLiteral("银行存款")), (QVariantList{"1002-01", "1002-02"}));
    EXPECT_EQ(resolver.ResolveAccountCodes(QStringLiteral("无此科目")), (QVariantList{"0"}));

    exec(QStringLiteral("UPDATE jxcPingZhong SET PreItem = 3 WHERE ID = 2")); // 原煤 under its own leaf's sibling
    exec(QStringLiteral("UPDATE jxcPingZhong SET Detail = 0 WHERE ID = 3"));  // ... made a group: a loop
    EXPECT_THROW(resolver.CollectGoodsLeaves(2), db::DbError);
}

// A chain of `below` items under a top of its own, each the only child of the one before, the
// last a leaf, written in one statement: its IDs from `first`, its names `prefix` and the level.
QString chainInsert(const QString& table, const QString& columns, const QString& values, int first, int below)
{
    return QStringLiteral("INSERT INTO %1 %2 WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %3) "
                          "SELECT %4 FROM n")
        .arg(table, columns)
        .arg(below)
        .arg(values.arg(first).arg(first - 1));
}

QString dimensionChain(const QString& prefix, int first, int below)
{
    return chainInsert(QStringLiteral("FZ_Dept"), QStringLiteral("(ID, PreItem, Name)"),
                       QStringLiteral("%1 + i, CASE WHEN i = 0 THEN 0 ELSE %2 + i END, '") + prefix
                           + QStringLiteral("' || CAST(i AS VARCHAR(20))"),
                       first, below);
}

QString goodsChain(const QString& prefix, int first, int below)
{
    return chainInsert(QStringLiteral("jxcPingZhong"), QStringLiteral("(ID, Code, Name, PreItem, Detail)"),
                       QStringLiteral("%1 + i, 'D%1_' || CAST(i AS VARCHAR(20)), '") + prefix
                           + QStringLiteral("' || CAST(i AS VARCHAR(20)), CASE WHEN i = 0 THEN 0 ELSE %2 + i END, CASE WHEN i = ")
                           + QString::number(below) + QStringLiteral(" THEN 1 ELSE 0 END"),
                       first, below);
}

// What a walk gives: the leaves, or the kind of its failure.
QString leavesOrFailure(const std::function<QVariantList()>& walk)
{
    try {
        QStringList leaves;
        for (const QVariant& leaf : walk())
            leaves << leaf.toString();
        return leaves.join(u',');
    } catch (const db::DbError& e) {
        if (e.number() == 5)
            return QStringLiteral("a shared name");
        if (e.description().contains(QStringLiteral("循环")))
            return QStringLiteral("a loop");
        if (e.description().contains(QStringLiteral("层次超过")))
            return QStringLiteral("too deep");
        return QStringLiteral("failure ") + e.description();
    }
}

// Small trees of a dimension and of the goods, and chains as deep as a walk goes and one level
// deeper: the leaves depth first, each level in ID order, or the failure. A dimension's names give
// the same resolved one by one, read ahead together and read ahead one after another (where a
// name's tree was read from a top above it, as far as that top's walk goes).
TEST_P(ReportFunctionsTest, TreesGiveTheirLeavesAtAnyDepth)
{
    const int most = sumcraft::ItemTree::kMostLevels;
    exec(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) VALUES (20, 0, '甲组'), (24, 20, '甲四 '), (21, 20, '甲一'), "
                        "(23, 21, '甲一二'), (22, 21, '甲一一'), (30, 0, '乙组'), (31, 30, '乙一'), (32, 31, '重复'), "
                        "(33, 0, '重复 '), (40, 42, '环首'), (41, 40, '环中'), (42, 41, '环尾'), (43, 43, '自环')"));
    exec(dimensionChain(QStringLiteral("链"), 100'000, most));
    exec(dimensionChain(QStringLiteral("长链"), 200'000, most + 1));
    exec(QStringLiteral("INSERT INTO jxcPingZhong (ID, Code, Name, PreItem, Detail) VALUES (50, 'E1', '杂组', 0, 0), "
                        "(53, 'E2', '杂一', 50, 1), (51, 'E3', '杂中', 50, NULL), (52, 'E4', '杂末', 51, 1), "
                        "(55, 'E5', '杂一下', 53, 1), (56, 'E6', '自组', 56, 0)"));
    exec(goodsChain(QStringLiteral("货链"), 300'000, most));
    exec(goodsChain(QStringLiteral("长货链"), 400'000, most + 1));

    const QString foot = QString::number(100'000 + most);
    const QString longFoot = QString::number(200'000 + most + 1);
    const std::vector<std::pair<QString, QString>> dimension = {
        {"销售部", "1"},       {"甲组", "22,23,24"}, {"甲一", "22,23"},   {"甲四", "24"}, {"乙组", "a shared name"},
        {"环首", "a loop"},    {"环中", "a loop"},   {"自环", "a loop"},  {"链0", foot},  {"链1", foot},
        {"长链0", "too deep"}, {"长链1", longFoot},  {"长链2", longFoot},
    };
    QStringList names;
    for (const auto& [name, leaves] : dimension)
        names << name;
    const QString table = QStringLiteral("FZ_Dept");
    sumcraft::ItemResolver alone(account());
    sumcraft::ItemResolver together(account());
    together.readAhead(table, names);
    sumcraft::ItemResolver inTurn(account());
    for (const QString& name : names)
        inTurn.readAhead(table, {name});
    for (const auto& [name, leaves] : dimension) {
        SCOPED_TRACE(name.toStdString());
        for (sumcraft::ItemResolver* resolver : {&alone, &together, &inTurn})
            EXPECT_EQ(leavesOrFailure([&] { return resolver->ResolveAuxIds(table, name); }), leaves);
    }

    const auto goodsId = [this](const QString& name) {
        return account().scalar(QStringLiteral("SELECT ID FROM jxcPingZhong WHERE Name = ?"), {name}).toInt();
    };
    const std::vector<std::pair<QString, QString>> goods = {
        {"煤炭", "末煤,块煤,精煤"}, {"杂组", "杂末,杂一"},
        {"自组", "a loop"},         {"货链0", QStringLiteral("货链%1").arg(most)},
        {"长货链0", "too deep"},    {"长货链1", QStringLiteral("长货链%1").arg(most + 1)},
    };
    sumcraft::ItemResolver resolver(account());
    for (const auto& [name, leaves] : goods)
        EXPECT_EQ(leavesOrFailure([&] { return resolver.CollectGoodsLeaves(goodsId(name)); }), leaves) << name.toStdString();
}

// A goods group of more leaves than a statement binds values totals the rows of each of them.
TEST_P(ReportFunctionsTest, AWideGoodsGroupTotalsEveryLeaf)
{
    exec(QStringLiteral("INSERT INTO jxcPingZhong (ID, Code, Name, PreItem, Detail) VALUES (60, 'W', '宽组', 0, 0)"));
    exec(chainInsert(QStringLiteral("jxcPingZhong"), QStringLiteral("(ID, Code, Name, PreItem, Detail)"),
                     QStringLiteral("%1 + i, 'W' || CAST(i AS VARCHAR(20)), '宽' || CAST(i AS VARCHAR(20)), 60, 1"), 1'000, 800));
    exec(QStringLiteral("UPDATE jxcPingZhong SET PreItem = 60 WHERE Name IN ('块煤', '精煤')"));
    inProcessAndOverTheBus([](auto& fun) {
        EXPECT_EQ(fun.GF(2026, 4, "0001", kAmount, "宽组"), 160);
        EXPECT_EQ(fun.XF(2026, 4, "0002", kAmount, "宽组"), 44);
        EXPECT_TRUE(fun.LastError().isEmpty()) << fun.LastError().toStdString();
    });
}

// A chain of goods groups, dimension items or indicators 30,000 deep fails as each function
// fails: a trapped one logs and answers its failure result, an untrapped one fails to its caller;
// over the bus the server answers on.
TEST_P(ReportFunctionsTest, AChainTooDeepFailsAsTheFunctionFails)
{
    constexpr int kDeep = 30'000;
    exec(goodsChain(QStringLiteral("深货"), 100'000, kDeep));
    exec(dimensionChain(QStringLiteral("深部"), 100'000, kDeep));
    exec(chainInsert(QStringLiteral("sldgZHiBiao"), QStringLiteral("(ID, Code, NAME, PreItem, Detail)"),
                     QStringLiteral("%1 + i, 'S' || CAST(i AS VARCHAR(20)), '深指标' || CAST(i AS VARCHAR(20)), "
                                    "CASE WHEN i = 0 THEN 0 ELSE %2 + i END, 0"),
                     100'000, kDeep));
    const auto fails = [](const std::function<void()>& call) {
        try {
            call();
            return QStringLiteral("answered");
        } catch (const db::DbError& e) {
            return e.description();
        }
    };
    const QString tooDeep = QStringLiteral("层次超过");
    const auto check = [&](auto& fun) {
        EXPECT_EQ(fun.GF(2026, 4, "0001", kAmount, "深货0"), 0);
        EXPECT_TRUE(fun.LastError().contains(QStringLiteral("(GF)")) && fun.LastError().contains(tooDeep))
            << fun.LastError().toStdString();
        EXPECT_EQ(fun.JF(4, "1001", kAmount, "部门核算", "深部0"), 0);
        EXPECT_TRUE(fun.LastError().contains(QStringLiteral("(JF)")) && fun.LastError().contains(tooDeep))
            << fun.LastError().toStdString();
        EXPECT_TRUE(fails([&] { fun.XF(2026, 4, "0002", kAmount, "深货0"); }).contains(tooDeep));
        EXPECT_TRUE(fails([&] { fun.DF(4, "1001", kAmount, "部门核算", "深部0"); }).contains(tooDeep));
        EXPECT_TRUE(fails([&] { fun.GDB(2026, 4, "01", "宾栏1列", "深指标0"); }).contains(tooDeep));
        EXPECT_EQ(fun.GF(2026, 4, "0001", kAmount, "深货" + QString::number(kDeep - 1)), 0) << "a group near the foot";
        EXPECT_TRUE(fun.LastError().isEmpty()) << fun.LastError().toStdString();
        EXPECT_EQ(fun.CateName("1001"), QStringLiteral("现金"));
    };
    {
        qm::testing::EventLogRecorder log;
        ClsFun fun;
        fun.OpenCon(conString());
        check(fun);
        EXPECT_EQ(log.lines.size(), 2) << "GF and JF log once each";
    }
    SumcraftLink link;
    link.OpenCon(conString());
    check(link);
}

// Groups whose trees overlap, named in one message (a group inside another, groups over one
// shared chain, one named twice, several in one call) answer as each asked alone on an object of
// its own, failures included (a shared name, a loop, a tree too deep below one group and not
// below the next); a batch of them answers a call a part, whatever it read ahead.
TEST_P(ReportFunctionsTest, OverlappingGroupsAnswerAsEachGroupAlone)
{
    const int most = sumcraft::ItemTree::kMostLevels;
    exec(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) VALUES (60, 0, '总部'), (61, 60, '华北'), (62, 61, '北京'), "
                        "(63, 62, '朝阳'), (64, 62, '海淀'), (65, 61, '天津'), (66, 60, '华南'), (67, 66, '广州'), "
                        "(70, 0, '乙组'), (71, 70, '乙一'), (72, 71, '重复'), (73, 0, '重复 '), (40, 42, '环首'), "
                        "(41, 40, '环中'), (42, 41, '环尾')"));
    exec(dimensionChain(QStringLiteral("长链"), 200'000, most + 1));
    exec(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (50, 50, ?, 1)"),
         {QDate(2026, 5, 10)});
    const QList<int> carried{63, 64, 65, 67, 72, 200'000 + most + 1};
    for (int i = 0; i < carried.size(); ++i)
        exec(QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs, FZ_Dept) "
                            "VALUES (50, ?, '1001', ?, 0, ?)"),
             {i + 1, 1 << i, carried.at(i)});
    using sumcraft::FunCall;
    const QString dept = QStringLiteral("部门核算");
    QVector<FunCall> calls;
    for (const char* group :
         {"总部", "华北", "北京", "朝阳", "华南", "华北", "乙组", "环首", "环中", "长链0", "长链1", "长链2", "无此部", "总部"})
        calls << FunCall::account("JF", 5, "1001", kAmount, dept, QString::fromUtf8(group), true);
    for (const char* pair : {"总部,华北", "华北,华北", "北京,华南", "长链1,总部"})
        calls << FunCall::account("JF", 5, "1001", kAmount, dept + u',' + dept, QString::fromUtf8(pair), true);
    calls << FunCall::account("DF", 5, "1001", kAmount, dept, QStringLiteral("华北"), true);
    QVector<std::optional<double>> expected;
    for (const FunCall& c : calls) {
        ClsFun alone;
        alone.OpenCon(conString());
        expected << oneByOne(alone, c);
    }
    EXPECT_EQ(expected.at(0), 15);
    EXPECT_EQ(expected.at(1), 7);
    EXPECT_EQ(expected.at(6), std::nullopt) << "a shared name below 乙组";
    EXPECT_EQ(expected.at(9), std::nullopt) << "too deep";
    EXPECT_EQ(expected.at(10), 32);
    const Asking askers = {
        {"one object, one call after another",
         [&] {
             ClsFun fun;
             fun.OpenCon(conString());
             QVector<std::optional<double>> out;
             for (const FunCall& c : calls)
                 out << oneByOne(fun, c);
             return out;
         }},
        {"in process, a call a part",
         [&] {
             ClsFun fun;
             fun.OpenCon(conString());
             const std::unique_ptr<ClsFun::Answering> run = fun.startAnswers(calls);
             // A part answers a call at most, or reads a part of the trees.
             for (qsizetype answered = 0; !run->answerOn([] { return true; }); answered = run->values().size())
                 EXPECT_LE(run->values().size(), answered + 1);
             return run->values();
         }},
        {"over the bus", overTheBus(calls)},
    };
    expectEachAnswers(calls, askers, expected);
}

// Groups of more rows than one part of a batch reads (a 5-ary tree of 19,530 rows, groups inside
// it at every level, one named in a call with the tree's top, a group over one child of 9,000
// leaves, a group among that child's leaves), read by their subtrees a part at a time, answer as
// each call asked alone on an object of its own, over the bus as in process.
TEST_P(ReportFunctionsTest, GroupsOfMoreRowsThanAPartAnswerAsEachAlone)
{
    // Level L of the tree from ID 1,000,000 L, each item below the one of the level above at its
    // place / 5.
    exec(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) VALUES (5000, 0, '五叉'), (5001, 0, '独子'), (5002, 5001, "
                        "'独子中')"));
    for (int level = 1, width = 5; level <= 6; ++level, width *= 5)
        exec(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
                            "FROM n WHERE i < %1) SELECT %2 + i, %3, '五叉%4_' || CAST(i AS VARCHAR(20)) FROM n")
                 .arg(width - 1)
                 .arg(1'000'000 * level)
                 .arg(level == 1 ? QStringLiteral("5000") : QStringLiteral("%1 + i / 5").arg(1'000'000 * (level - 1)))
                 .arg(level));
    exec(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
                        "FROM n WHERE i < 8999) SELECT 8000000 + i, 5002, '独叶' || CAST(i AS VARCHAR(20)) FROM n"));
    // Lines of May booked to leaves all over the tree and below the child, each its own power of two.
    exec(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (50, 50, ?, 1)"),
         {QDate(2026, 5, 10)});
    const QList<int> carried{6'000'000, 6'000'001, 6'002'000, 6'009'700, 6'015'624, 6'007'000, 8'000'000, 8'004'321};
    for (int i = 0; i < carried.size(); ++i)
        exec(QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs, FZ_Dept) "
                            "VALUES (50, ?, '1001', ?, 0, ?)"),
             {i + 1, 1 << i, carried.at(i)});
    using sumcraft::FunCall;
    const QString dept = QStringLiteral("部门核算");
    QVector<FunCall> calls;
    for (const char* group : {"五叉", "五叉2_3", "五叉3_77", "五叉4_9", "独子", "独子中", "独叶4321", "五叉"})
        calls << FunCall::account("JF", 5, "1001", kAmount, dept, QString::fromUtf8(group), true);
    calls << FunCall::account("JF", 5, "1001", kAmount, dept + u',' + dept, QStringLiteral("五叉,五叉1_2"), true)
          << FunCall::account("DF", 5, "1001", kAmount, dept, QStringLiteral("五叉1_2"), true);
    QVector<std::optional<double>> expected;
    for (const FunCall& c : calls) {
        ClsFun alone;
        alone.OpenCon(conString());
        expected << oneByOne(alone, c);
    }
    EXPECT_EQ(expected.at(0), 63) << "the tree's six lines";
    EXPECT_EQ(expected.at(1), 4);
    EXPECT_EQ(expected.at(2), 8);
    EXPECT_EQ(expected.at(4), 192) << "the child's two";
    const Asking askers = {
        {"in process, a part at a time",
         [&] {
             ClsFun fun;
             fun.OpenCon(conString());
             const std::unique_ptr<ClsFun::Answering> run = fun.startAnswers(calls);
             while (!run->answerOn([] { return true; })) {
             }
             return run->values();
         }},
        {"over the bus", overTheBus(calls)},
    };
    expectEachAnswers(calls, askers, expected);
}

// The goods and indicator groups of a batch, read ahead together (a group inside another, groups of
// one chain, a chain deeper than a walk goes, a loop, an empty group, a name two goods share, one
// named again), answer as each asked alone on an object of its own, failures included.
TEST_P(ReportFunctionsTest, GoodsAndIndicatorGroupsOfABatchAnswerAsEachAlone)
{
    const int most = sumcraft::ItemTree::kMostLevels;
    exec(goodsChain(QStringLiteral("长货链"), 400'000, most + 1));
    exec(QStringLiteral("INSERT INTO jxcPingZhong (ID, Code, Name, PreItem, Detail) VALUES (56, 'E6', '自组', 56, 0), "
                        "(57, 'F1', '双名', 0, 0), (58, 'F2', '双名', 0, 1), (59, 'F3', '双名下', 57, 1)"));
    exec(QStringLiteral("INSERT INTO jxcCaiGouChild (AutoNum, RowCounts, PingZhong, ShuLiang, JinE) VALUES "
                        "(1, 4, ?, 1, 5), (1, 5, '双名下', 1, 3), (1, 6, '双名', 1, 2)"),
         {QStringLiteral("长货链%1").arg(most + 1)});
    exec(chainInsert(QStringLiteral("sldgZHiBiao"), QStringLiteral("(ID, Code, NAME, PreItem, Detail)"),
                     QStringLiteral("%1 + i, 'S' || CAST(i AS VARCHAR(20)), '深指标' || CAST(i AS VARCHAR(20)), "
                                    "CASE WHEN i = 0 THEN 0 ELSE %2 + i END, CASE WHEN i = 1001 THEN 1 ELSE 0 END"),
                     500'000, most + 1));
    using sumcraft::FunCall;
    QVector<FunCall> calls;
    for (const char* goods :
         {"煤炭", "原煤", "精煤", "长货链0", "长货链1", "长货链2", "自组", "空组", "双名", "无", "无此货", "煤炭"})
        calls << FunCall::period("GF", 2026, 4, "0001", kAmount, QString::fromUtf8(goods), {}, {}, true);
    calls << FunCall::period("GF", 2026, 4, "0001", kAmount, QStringLiteral("煤炭"), {}, {}, false)
          << FunCall::period("XF", 2026, 4, "0002", kAmount, QStringLiteral("原煤"), {}, {}, true)
          << FunCall::period("XF", 2026, 4, "0002", kAmount, QStringLiteral("长货链0"), {}, {}, true);
    for (const char* indicator : {"产量", "深指标0", "深指标1", "原煤产量"})
        calls << FunCall::period("GDB", 2026, 4, "01", QStringLiteral("宾栏2列"), QString::fromUtf8(indicator), {}, {}, true)
              << FunCall::period("ZYB", 2026, 4, "01", QStringLiteral("宾栏2列"), QString::fromUtf8(indicator), {}, {}, true);
    QVector<std::optional<double>> expected;
    for (const FunCall& c : calls) {
        ClsFun alone;
        alone.OpenCon(conString());
        expected << oneByOne(alone, c);
    }
    EXPECT_EQ(expected.at(0), 160);
    EXPECT_EQ(expected.at(3), std::nullopt) << "too deep";
    EXPECT_EQ(expected.at(4), 5);
    EXPECT_EQ(expected.at(6), std::nullopt) << "a loop";
    EXPECT_EQ(expected.at(8), 3) << "the first by code is the group";
    EXPECT_EQ(expected.at(17), std::nullopt) << "too deep";
    const Asking askers = {
        {"one object, one call after another",
         [&] {
             ClsFun fun;
             fun.OpenCon(conString());
             QVector<std::optional<double>> out;
             for (const FunCall& c : calls)
                 out << oneByOne(fun, c);
             return out;
         }},
        {"in process, in one batch",
         [&] {
             ClsFun fun;
             fun.OpenCon(conString());
             return fun.Answers(calls);
         }},
        {"over the bus", overTheBus(calls)},
    };
    expectEachAnswers(calls, askers, expected);
}

// The groups one message names may hold CallBounds::kMostLeaves leaves together, each group once:
// beyond, a call fails as its member fails and a batch gets the error reply; at the bound, and in
// the next message, they answer.
TEST_P(ReportFunctionsTest, TheGroupsOfAMessageHoldAtMostTheBoundsLeaves)
{
    using sumcraft::CallBounds;
    using sumcraft::FunCall;
    constexpr int kWide = 40'000;
    constexpr int kGroups = int(CallBounds::kMostLeaves / kWide);
    // A chain 层0 ... 层<kGroups> whose foot has kWide leaves: each group of it holds them all.
    exec(dimensionChain(QStringLiteral("层"), 300'000, kGroups));
    leavesWithOneLine(QStringLiteral("叶"), 400'000, kWide, 300'000 + kGroups);
    const QString dept = QStringLiteral("部门核算");
    QVector<FunCall> within;
    QStringList groups;
    for (int i = 0; i <= kGroups; ++i) {
        groups << QStringLiteral("层%1").arg(i);
        if (i > 0)
            within << FunCall::account("JF", 5, "1001", kAmount, dept, groups.back(), true);
    }
    const QVector<FunCall> beyond =
        QVector<FunCall>{FunCall::account("JF", 5, "1001", kAmount, dept, groups.front(), true)} + within;
    const QString names = QStringList(groups.size(), dept).join(u',');
    const QString why = QStringLiteral("所筛选分组下的明细项多于 %1 个").arg(CallBounds::kMostLeaves);
    const auto refusal = [](const std::function<void()>& ask) {
        try {
            ask();
            return QStringLiteral("answered");
        } catch (const db::DbError& e) {
            return e.description();
        }
    };
    const auto check = [&](auto& fun) {
        EXPECT_EQ(refusal([&] { fun.Answers(beyond); }), QStringLiteral("Sumcraft 的成批调用有误: ") + why);
        EXPECT_EQ(fun.JF(5, "1001", kAmount, names, groups.join(u',')), 0);
        EXPECT_TRUE(fun.LastError().contains(why)) << fun.LastError().toStdString();
        EXPECT_EQ(refusal([&] { fun.DF(5, "1001", kAmount, names, groups.join(u',')); }),
                  QStringLiteral("Sumcraft 的调用有误: ") + why);
        const QVector<std::optional<double>> answers = fun.Answers(within);
        ASSERT_EQ(answers.size(), within.size());
        EXPECT_EQ(answers.front(), 3);
        EXPECT_EQ(answers.back(), 3);
        EXPECT_EQ(fun.JF(5, "1001", kAmount, dept, groups.front()), 3) << "the next message";
        // The groups the object resolved before count again in each message that names them.
        EXPECT_EQ(refusal([&] { fun.Answers(beyond); }), QStringLiteral("Sumcraft 的成批调用有误: ") + why) << "a used object";
        EXPECT_EQ(fun.JF(5, "1001", kAmount, names, groups.join(u',')), 0) << "a used object";
        EXPECT_TRUE(fun.LastError().contains(why)) << fun.LastError().toStdString();
    };
    {
        SCOPED_TRACE("in process");
        ClsFun fun;
        fun.OpenCon(conString());
        check(fun);
    }
    SCOPED_TRACE("over the bus");
    SumcraftLink link;
    link.OpenCon(conString());
    check(link);
}

// A batch whose groups pass the bound only in a later read-ahead (its first thousands of filter
// items single leaves), or only through the filters of its period calls, is refused before its
// first answer, a part at a time as over the bus.
TEST_P(ReportFunctionsTest, ABatchBeyondTheBoundIsRefusedBeforeItsFirstAnswer)
{
    using sumcraft::CallBounds;
    using sumcraft::FunCall;
    constexpr int kWide = 40'000;
    constexpr int kGroups = int(CallBounds::kMostLeaves / kWide);
    // A chain 层0 ... 层<kGroups> whose foot has kWide leaves: its groups hold more than the bound.
    exec(dimensionChain(QStringLiteral("层"), 300'000, kGroups));
    leavesWithOneLine(QStringLiteral("叶"), 400'000, kWide, 300'000 + kGroups);
    const QString dept = QStringLiteral("部门核算");
    const auto chain = [&](bool period) {
        QVector<FunCall> calls;
        for (int i = 0; i <= kGroups; ++i) {
            const QString group = QStringLiteral("层%1").arg(i);
            calls << (period ? FunCall::period("GF", 2026, 4, "0001", kAmount, QStringLiteral("无"), dept, group, true)
                             : FunCall::account("JF", 5, "1001", kAmount, dept, group, true));
        }
        return calls;
    };
    const auto leaves = [&](int count) {
        QVector<FunCall> calls;
        for (int i = 1; i <= count; ++i)
            calls << FunCall::account("JF", 5, "1001", kAmount, dept, QStringLiteral("叶%1").arg(i), true);
        return calls;
    };
    const qsizetype ahead = ClsFun::Answering::kItemsAhead;
    const std::vector<std::pair<const char*, QVector<FunCall>>> batches = {
        {"in the second read-ahead", leaves(int(ahead)) + chain(false)},
        {"in the third read-ahead", leaves(int(2 * ahead)) + chain(false)},
        {"through the period calls' filters", leaves(10) + chain(true)},
    };
    const QString why = QStringLiteral("Sumcraft 的成批调用有误: 所筛选分组下的明细项多于 %1 个").arg(CallBounds::kMostLeaves);
    for (const auto& [what, calls] : batches) {
        SCOPED_TRACE(what);
        ClsFun fun;
        fun.OpenCon(conString());
        const std::unique_ptr<ClsFun::Answering> run = fun.startAnswers(calls);
        try {
            while (!run->answerOn([] { return true; }))
                ASSERT_TRUE(run->values().isEmpty()) << "answered before the refusal";
            ADD_FAILURE() << "answered";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.description(), why);
            EXPECT_TRUE(run->values().isEmpty());
        }
        SumcraftLink link;
        link.OpenCon(conString());
        try {
            link.Answers(calls);
            ADD_FAILURE() << "answered over the bus";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.description(), why);
        }
    }
}

// Many groups over one shared subtree: a message beyond the bound fails before the subtree's rows
// are read, one within it, to the last leaf, is answered, whatever lies between the groups.
TEST_P(ReportFunctionsTest, ManyGroupsOverSharedItemsFailOnlyBeyondTheBound)
{
    using sumcraft::CallBounds;
    using sumcraft::FunCall;
    constexpr int kLeaves = 10'000;
    constexpr int kChain = 300;
    // A chain 环0 ... 环300 whose foot has kLeaves leaves: each group of it holds them all, so
    // that 100 of them hold the bound's count exactly.
    exec(dimensionChain(QStringLiteral("环"), 500'000, kChain));
    leavesWithOneLine(QStringLiteral("末"), 600'000, kLeaves, 500'000 + kChain);
    ASSERT_EQ(CallBounds::kMostLeaves, 100 * kLeaves);
    struct Case {
        const char* what;
        int from;
        int step;
        bool twice; // the foot's group named once more
        bool beyond;
    };
    const std::vector<Case> cases = {
        {"101 groups, one above another", kChain - 100, 1, false, true},
        {"100 groups, the bound's count", kChain - 99, 1, false, false},
        {"100 groups, the foot named twice", kChain - 99, 1, true, false},
        {"101 groups, an item between each two", kChain - 200, 2, false, true},
        {"100 groups, an item between each two", kChain - 198, 2, false, false},
    };
    const QString dept = QStringLiteral("部门核算");
    const QString why = QStringLiteral("Sumcraft 的成批调用有误: 所筛选分组下的明细项多于 %1 个").arg(CallBounds::kMostLeaves);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An object of its own: what a name resolved to before costs nothing again.
        ClsFun fun;
        fun.OpenCon(conString());
        QVector<FunCall> calls;
        for (int i = c.from; i <= kChain; i += c.step)
            calls << FunCall::account("JF", 5, "1001", kAmount, dept, QStringLiteral("环%1").arg(i), true);
        if (c.twice)
            calls << calls.back();
        try {
            const QVector<std::optional<double>> answers = fun.Answers(calls);
            EXPECT_FALSE(c.beyond) << "answered";
            EXPECT_EQ(answers, QVector<std::optional<double>>(calls.size(), 3.0));
        } catch (const db::DbError& e) {
            EXPECT_TRUE(c.beyond) << e.description().toStdString();
            EXPECT_EQ(e.description(), why);
        }
    }
}

template <class Fun>
std::vector<Row<Fun>> sheetRows()
{
    return {
        {"fixed part, all indicators", [](Fun& f) { return f.GDB(2026, 4, "01", "宾栏1列", "无"); }, 15},
        {"free part, all indicators", [](Fun& f) { return f.ZYB(2026, 4, "01", "宾栏1列", "无"); }, 7},
        {"an indicator group", [](Fun& f) { return f.GDB(2026, 4, "01", "宾栏2列", "产量"); }, 150},
        {"an indicator", [](Fun& f) { return f.ZYB(2026, 4, "01", "宾栏2列", "洗煤产量"); }, 9},
        {"same period", [](Fun& f) { return f.GDB(2026, 4, "01", "宾栏4列", "无"); }, 80},
        {"计数 skips Null quantities", [](Fun& f) { return f.ZYB(2026, 4, "01", "计数", "无"); }, 1},
        {"unaudited sheets with ZBFw False", [](Fun& f) { return f.GDB(2026, 4, "01", "宾栏1列", "无", "", "", false); }, 1015},
        {"a header grouping", [](Fun& f) { return f.GDB(2026, 4, "01", "宾栏1列", "无", "报表类别", "月报类"); }, 15},
        {"a header grouping, other item", [](Fun& f) { return f.GDB(2026, 4, "01", "宾栏1列", "无", "报表类别", "年报类"); }, 0},
        {"a row grouping", [](Fun& f) { return f.GDB(2026, 4, "01", "宾栏1列", "无", " 统计标志 ", "标志甲"); }, 10},
        {"a data-defined row grouping", [](Fun& f) { return f.GDB(2026, 4, "01", "计数", "无", "产品分组", "甲类"); }, 1},
        {"an unknown value name", [](Fun& f) { return f.GDB(2026, 4, "01", "宾栏5列", "无"); }, 0},
        {"another month", [](Fun& f) { return f.GDB(2026, 5, "01", "宾栏1列", "无"); }, 0},
    };
}

// One mixed sheet: GDB reads its fixed part, ZYB its free part.
TEST_P(ReportFunctionsTest, SheetValues)
{
    inProcessAndOverTheBus([](auto& fun) { expectRows(fun, sheetRows<std::remove_reference_t<decltype(fun)>>()); });
}

// A message's period calls of one month, type, goods and filter that differ in their measure and
// flag alone are read by one statement of the totals they ask: each answer is the call's asked
// alone, the calls of a statement apart in the message or not, alone in theirs or not.
TEST_P(ReportFunctionsTest, PeriodCallsOfOneStatementAnswerAsAlone)
{
    using sumcraft::FunCall;
    struct Family {
        const char* member;
        const char* code;
        QStringList measures;
        QStringList items;
        QVector<std::pair<QString, QString>> filters;
    };
    const QStringList documentMeasures = {kAmount, "总量", "盈亏", "实量", "支数", "金额 "};
    const QVector<Family> families = {
        {"GF", "0001", documentMeasures, {"无", "块煤", "煤炭"}, {{{}, {}}, {"项目核算", "项目B"}, {"仓库核算", "一号库"}}},
        {"XF", "0002", documentMeasures, {"无"}, {{{}, {}}, {"项目核算", "项目A"}}},
        {"GDB", "01", {"宾栏1列", "宾栏2列", "宾栏3列", "宾栏4列", "计数"}, {"无", "产量"}, {{{}, {}}, {"报表类别", "月报类"}}},
        {"ZYB", "01", {"宾栏1列", "宾栏2列", "计数"}, {"无", "洗煤产量"}, {{{}, {}}, {" 统计标志 ", "标志甲"}}},
    };
    QVector<FunCall> calls;
    for (const Family& f : families)
        for (const QString& measure : f.measures)
            for (const bool audited : {true, false})
                for (const QString& item : f.items)
                    for (const auto& [names, values] : f.filters)
                        for (int month = 4; month <= 5; ++month)
                            calls << FunCall::period(QString::fromLatin1(f.member), 2026, month, QString::fromLatin1(f.code),
                                                     measure, item, names, values, audited);
    // One measure and flag of a statement whose other totals the message asks too: asked again alone.
    const FunCall lone = FunCall::period("GF", 2026, 4, "0001", "实量", "块煤", {}, {}, false);
    ClsFun alone;
    alone.OpenCon(conString());
    const auto oneCall = [&](const FunCall& c) -> std::optional<double> {
        const QVariantList& a = c.args;
        const auto t = [&](int i) { return a.at(i).toString(); };
        const auto n = [&](int i) { return qint16(a.at(i).toInt()); };
        double v = 0;
        if (c.member == u"GF")
            v = alone.GF(n(0), n(1), t(2), t(3), t(4), t(5), t(6), a.at(7).toBool());
        else if (c.member == u"XF")
            v = alone.XF(n(0), n(1), t(2), t(3), t(4), t(5), t(6), a.at(7).toBool());
        else if (c.member == u"GDB")
            v = alone.GDB(n(0), n(1), t(2), t(3), t(4), t(5), t(6), a.at(7).toBool());
        else
            v = alone.ZYB(n(0), n(1), t(2), t(3), t(4), t(5), t(6), a.at(7).toBool());
        return alone.LastError().isEmpty() ? std::optional<double>(v) : std::nullopt;
    };
    QVector<std::optional<double>> expected;
    for (const FunCall& c : calls)
        expected << oneCall(c);
    EXPECT_EQ(expected.count(std::nullopt), 0);
    EXPECT_GT(std::count_if(expected.cbegin(), expected.cend(), [](const std::optional<double>& v) { return v && *v != 0; }),
              calls.size() / 4);
    // The same calls with those of a statement far apart.
    QVector<FunCall> spread;
    QVector<std::optional<double>> spreadExpected;
    for (int step = 0; step < 7; ++step)
        for (qsizetype i = step; i < calls.size(); i += 7) {
            spread << calls.at(i);
            spreadExpected << expected.at(i);
        }
    const double loneExpected = *oneCall(lone);
    for (const auto& [name, asked, wanted] :
         std::vector<std::tuple<const char*, QVector<FunCall>, QVector<std::optional<double>>>>{
             {"in order", calls, expected}, {"apart", spread, spreadExpected}}) {
        SCOPED_TRACE(name);
        ClsFun fun;
        fun.OpenCon(conString());
        expectAnswers(asked, fun.Answers(asked), wanted);
        fun.HoldReads();
        expectAnswers(asked, fun.Answers(asked), wanted);
        EXPECT_EQ(fun.Answers({lone}), QVector<std::optional<double>>{loneExpected});
        EXPECT_EQ(fun.GF(2026, 4, "0001", "实量", "块煤", {}, {}, false), loneExpected);
        expectAnswers(asked, overTheBus(asked)(), wanted);
    }
}

TEST_P(ReportFunctionsTest, CodeLookups)
{
    inProcessAndOverTheBus([](auto& fun) {
        EXPECT_EQ(fun.CateName("1001"), QStringLiteral("现金"));
        EXPECT_EQ(fun.CateName("1122-0001"), QStringLiteral("甲公司")) << "a partner sub-account names its partner";
        EXPECT_EQ(fun.CateName("9999"), QStringLiteral("错误!"));
        EXPECT_EQ(fun.CateName("1122-0002"), QString()) << "partner 0 is no partner";
        EXPECT_FALSE(fun.LastError().isEmpty());
        EXPECT_EQ(fun.PZName("A00010002"), QStringLiteral("精煤"));
        EXPECT_EQ(fun.Unit("A00010002"), QStringLiteral("吨"));
        EXPECT_EQ(fun.PZGg("A00010002"), QString()) << "goods without a 规格 (Null) give the failure result";
        EXPECT_EQ(fun.PZXh("A00010002"), QStringLiteral("J1"));
        EXPECT_EQ(fun.tzZBName("Z0101"), QStringLiteral("原煤产量"));
        EXPECT_EQ(fun.tzZBTJBm("Z0101"), QStringLiteral("T01"));
        EXPECT_EQ(fun.tzUnit("Z0101"), QStringLiteral("吨"));
        EXPECT_EQ(fun.tzBBTJBZz(1999, "Z0101", "任意"), QStringLiteral("吨"));
        EXPECT_EQ(fun.jxcPiaojuLXName("0001"), QStringLiteral("采购单"));
        EXPECT_EQ(fun.sldgBaobiaoLXName("01"), QStringLiteral("生产月报"));
        EXPECT_EQ(fun.JianZhangMonth(), 4);
        EXPECT_EQ(fun.DW(), QString());
    });
}

// The server reaches a month's vouchers through its index on the very expression the sums write;
// without it every sum read every voucher of the set.
TEST_P(ReportFunctionsTest, TheServerFindsAMonthsVouchersThroughItsIndex)
{
    if (engine() != db::Engine::Postgresql)
        GTEST_SKIP() << "an index of the server's";
    auto conn = site().connect(accountName());
    qm::testing::locked(*conn).execute(QStringLiteral("SET enable_seqscan = off"));
    QSqlQuery explain(conn->database()); // EXPLAIN cannot be prepared
    ASSERT_TRUE(explain.exec(QStringLiteral("EXPLAIN SELECT g.AutoNum FROM CerGather g WHERE %1 <= 5")
                                 .arg(db::monthOfDate(engine(), QStringLiteral("g.CerDate")))));
    QString plan;
    while (explain.next())
        plan += explain.value(0).toString() + u'\n';
    EXPECT_TRUE(plan.contains(QStringLiteral("cergather_month"))) << plan.toStdString();
}

// Every item table the system makes or keeps is found through its indexes by trimmed name and by
// parent, which the reads of a message's trees lean on for each row: a dimension's new table, a
// built-in one kept as a dimension (its indexes dropped by hand before), and one made by hand and
// registered, once the schema is brought up to date.
TEST_P(ReportFunctionsTest, EveryItemTableHasItsIndexes)
{
    const auto indexed = [this](const QString& table) {
        const QString catalog =
            engine() == db::Engine::Postgresql
                ? QStringLiteral("SELECT count(*) FROM pg_indexes WHERE indexname IN (?, ?)")
                : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN (?, ?)");
        // A server keeps the names in lower case.
        const bool server = engine() == db::Engine::Postgresql;
        const QString name = QStringLiteral("ItemName_") + table;
        const QString parent = QStringLiteral("ItemParent_") + table;
        return account().scalar(catalog, {server ? name.toLower() : name, server ? parent.toLower() : parent}).toInt() == 2;
    };
    schema::DimensionRegistry registry(account());
    registry.createDimension(QStringLiteral("新核算"), QStringLiteral("FZ_New"));
    EXPECT_TRUE(indexed(QStringLiteral("FZ_New"))) << "a new table";
    for (const char* index : {"ItemName_BMHS_ID", "ItemParent_BMHS_ID"})
        exec(QStringLiteral("DROP INDEX %1").arg(db::quoteIdentifier(engine(), QString::fromUtf8(index))));
    registry.createDimension(QStringLiteral("部门"), QStringLiteral("BMHS_ID"));
    EXPECT_TRUE(indexed(QStringLiteral("BMHS_ID"))) << "a built-in table kept";
    exec(QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY, PreItem INTEGER, Name VARCHAR(200))")
             .arg(db::quoteIdentifier(engine(), QStringLiteral("FZ_Hand"))));
    exec(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES ('手建核算', 'FZ_Hand')"));
    schema::Schema::apply(account(), schema::DatabaseKind::AccountSet);
    EXPECT_TRUE(indexed(QStringLiteral("FZ_Hand"))) << "a table made by hand, once the schema is brought up to date";
}

TEST_P(ReportFunctionsTest, EmptyControlAndCompanyTables)
{
    exec(QStringLiteral("DELETE FROM DWXX"));
    exec(QStringLiteral("DELETE FROM JZOption"));
    qm::testing::EventLogRecorder log;
    inProcessAndOverTheBus([](auto& fun) {
        EXPECT_EQ(fun.DW(), QStringLiteral("错误!"));
        EXPECT_EQ(fun.JianZhangMonth(), 0);
        EXPECT_EQ(fun.MJ(4, "1001", kAmount), 0);
        EXPECT_EQ(fun.GDB(2026, 4, "01", "宾栏1列", "无"), 0);
        EXPECT_TRUE(fun.LastError().isEmpty());
    });
    EXPECT_TRUE(log.lines.isEmpty());
}

// A call's key is its member and arguments as they read, apart: two calls answer alike exactly
// when their keys are one.
TEST(FunCallKey, TheMemberAndArgumentsAsTheyRead)
{
    const struct {
        sumcraft::FunCall call;
        const char* key;
    } cases[] = {
        {sumcraft::FunCall::account("JF", 5, "1001", "金额", "", "", true), "JF|5|1001|金额|||true"},
        {sumcraft::FunCall::account("MD", 0, "2202-01", "数量", "项目核算", "项目7", false),
         "MD|0|2202-01|数量|项目核算|项目7|false"},
        {sumcraft::FunCall::period("GF", 2026, -1, "1002", "金额", "", "", "", false), "GF|2026|-1|1002|金额||||false"},
        {sumcraft::FunCall::openingMonth(), "JianZhangMonth"},
        {sumcraft::FunCall{"X", {1.5, 7, QVariant()}}, "X|1.5|7|"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.call.key().replace(QChar(0x1f), u'|'), QString::fromUtf8(c.key));
}

// Calls travel as arrays of plain values and come back as they were; a batch whose parts do not
// fit together, as a client of the bus may send, is refused instead of read past its end.
TEST(FunBatchTest, CallsComeBackAsTheyWentAndAMalformedBatchIsRefused)
{
    const QVector<sumcraft::FunCall> calls{
        sumcraft::FunCall::account("JF", 5, "1001", "金额", "", "", true),
        sumcraft::FunCall::account("MD", -1, "1001", "数量", "项目核算", "项目7", false),
        sumcraft::FunCall::period("GF", 2026, 12, "1002", "金额", "", "", "", true),
        sumcraft::FunCall::openingMonth(),
    };
    const sumcraft::FunBatch batch = sumcraft::FunBatch::of(calls);
    EXPECT_EQ(batch.texts.count(QStringLiteral("1001")), 1) << "each text once";
    const QVector<sumcraft::FunCall> back = batch.calls();
    ASSERT_EQ(back.size(), calls.size());
    for (qsizetype i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(back.at(i).key(), calls.at(i).key());
        EXPECT_EQ(back.at(i).args, calls.at(i).args);
    }
    EXPECT_THROW(sumcraft::FunBatch::of({sumcraft::FunCall{"JF", {1.5}}}), db::DbError);

    const struct {
        const char* name;
        std::function<void(sumcraft::FunBatch&)> spoil;
    } spoilt[] = {
        {"a member beyond the texts", [](sumcraft::FunBatch& b) { b.members[0] = int(b.texts.size()); }},
        {"a text argument beyond the texts", [](sumcraft::FunBatch& b) { b.values[1] = -1; }},
        {"more arguments counted than sent", [](sumcraft::FunBatch& b) { b.counts.last() = 1; }},
        {"a negative count", [](sumcraft::FunBatch& b) { b.counts[0] = -1; }},
        {"arguments left over", [](sumcraft::FunBatch& b) { b.counts[0] -= 1; }},
        {"a kind without a value", [](sumcraft::FunBatch& b) { b.kinds += 'n'; }},
        {"an unknown kind", [](sumcraft::FunBatch& b) { b.kinds[0] = 'd'; }},
        {"a month beyond 16 bits", [](sumcraft::FunBatch& b) { b.values[0] = 70000; }},
        {"a member without its count", [](sumcraft::FunBatch& b) { b.counts.removeLast(); }},
    };
    for (const auto& s : spoilt) {
        SCOPED_TRACE(s.name);
        sumcraft::FunBatch b = batch;
        s.spoil(b);
        EXPECT_THROW(b.calls(), db::DbError);
    }
}

// The comma lists of the filters: items by position from 1, their blanks kept, an empty last
// item after a trailing comma; nothing below 1 or beyond the last.
TEST(FilterListsTest, ItemsByPosition)
{
    using namespace sumcraft::FilterLists;
    const struct {
        const char* text;
        int n;
        const char* item;
    } items[] = {
        {"a,b,c", 2, "b"},
        {"a,b,c", 3, "c"},
        {"a,b,c", 4, ""},
        {"a, b", 2, " b"},
        {"a,b,c", 0, ""},
        {"a,b,c", -1, ""},
        {"a,b,c", std::numeric_limits<int>::min(), ""},
        {"", 1, ""},
        {"a,b,", 3, ""},
        {"a", 1, "a"},
    };
    for (const auto& i : items)
        EXPECT_EQ(GetListItem(QString::fromUtf8(i.text), i.n), QString::fromUtf8(i.item)) << i.text << " " << i.n;
    EXPECT_EQ(CountListItems(QString()), 0);
    EXPECT_EQ(CountListItems(QStringLiteral("a,b,")), 3);
    EXPECT_EQ(ListItems(QString()), QStringList());
    EXPECT_EQ(ListItems(QStringLiteral("a, b,")), (QStringList{"a", " b", ""}));
}

QM_INSTANTIATE_ENGINES(ReportFunctionsTest);

} // namespace

} // namespace qm
