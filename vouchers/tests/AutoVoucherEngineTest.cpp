// Automatic vouchers generated on both engines, their formulas evaluated by a real Sumcraft over
// the server fixture's account set: lines dropped and numbered, the month's numbering, the period
// and later-voucher checks, rounding, failing formulas and combined lines.

#include "vouchers/autovouchers/AutoVoucherEngine.h"
#include "vouchers/autovouchers/AutoVoucherStore.h"

#include "sumcraft/tests/SumcraftFixture.h"

#include <QDate>
#include <QRegularExpression>

#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

// Runs whole voucher definitions through the engine and compares what reaches the ledger tables. A
// test stores its lines as account, side and formula, generates a voucher for a date, then reads
// the written lines back by voucher number and month. For a refusal it compares the message and
// the voucher count before and after. The formulas read the same account set that the vouchers are
// written to, so earlier vouchers, posted or not, can change later results.
struct EngineLine {
    const char* code;
    const char* side;
    const char* money;
};

class AutoVoucherEngineTest : public sumcraft::test::SumcraftTest {
protected:
    void SetUp() override
    {
        SumcraftTest::SetUp();
        gUserCode = QStringLiteral("001");
        gUserName = QStringLiteral("张三");
        // NULL in JieZhangM leaves no month closed. The numbering test sets it to 3 later and then
        // finds March refused.
        exec(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 4, JieZhangM = NULL"), {QDate(2026, 4, 1)});
    }

    void define(const QString& number, const std::vector<EngineLine>& lines)
    {
        AutoVoucherStore store(account(), AutoVoucherKind::PeriodEnd);
        store.add({number, QStringLiteral("结转"), QStringLiteral("张三")});
        int row = 0;
        db::Transaction tx(account(), db::Transaction::WriteLock);
        for (const EngineLine& l : lines) {
            AutoVoucherLine line;
            line.row = row++;
            line.summary = QStringLiteral("结转");
            line.code = QString::fromUtf8(l.code);
            line.side = QString::fromUtf8(l.side);
            line.money = QString::fromUtf8(l.money);
            store.insertLine(number, line);
        }
        tx.commit();
    }
    // Builds a new engine for each call, so no reads are carried from one voucher to the next. The
    // test of a shared run keeps its own engine for that reason.
    AutoVoucherEngine::Outcome create(const QString& number, const QDate& date = QDate(2026, 6, 25), bool unposted = false)
    {
        return AutoVoucherEngine(account(), AutoVoucherKind::PeriodEnd).create(number, date, unposted, conString());
    }
    // Gives each line as number, account, debit/credit, project and department. Without items the
    // last two are empty and leave two blanks at the end, as in "2 1001 100/0  ".
    QStringList writtenLines(int cerID, const QDate& month = QDate(2026, 6, 1))
    {
        QStringList out;
        // Voucher numbers are counted within a month, so the number alone would not pick out one
        // voucher. The range includes the first of the month and excludes the first of the next.
        for (db::RowSet rs =
                 account().query(QStringLiteral("SELECT d.RowsCount, d.ClassCate, d.Debit_fs, d.Credit_fs, d.xmhs_ID, d.FZ_Dept "
                                                "FROM CerDetail d JOIN CerGather g ON g.AutoNum = d.AutoNum "
                                                "WHERE g.CerID = ? AND g.CerDate >= ? AND g.CerDate < ? ORDER BY d.RowsCount"),
                                 {cerID, month, month.addMonths(1)});
             !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1 %2 %3/%4 %5 %6")
                       .arg(rs.integer(QStringLiteral("RowsCount")))
                       .arg(rs.text(QStringLiteral("ClassCate")).trimmed())
                       .arg(rs.number(QStringLiteral("Debit_fs")))
                       .arg(rs.number(QStringLiteral("Credit_fs")))
                       .arg(rs.text(QStringLiteral("xmhs_ID")), rs.text(QStringLiteral("FZ_Dept")));
        return out;
    }
    // Counts over all months, so a voucher written under an unexpected date would show too.
    int vouchers() { return account().scalar(QStringLiteral("SELECT count(*) FROM CerGather")).toInt(); }
    // Writes the head of a voucher without lines, which is enough for the checks of number and
    // date.
    void addVoucher(int autoNum, int cerID, const QDate& date)
    {
        exec(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (?, ?, ?, 1)"),
             {autoNum, cerID, date});
    }
};

TEST_P(AutoVoucherEngineTest, ZeroAmountsDropTheirLines)
{
    define(QStringLiteral("1"), {{"1001", "借", "0"}, {"1001", "借", "40+60"}, {"2202", "贷", "100"}});
    const AutoVoucherEngine::Outcome made = create(QStringLiteral("1"));
    EXPECT_TRUE(made.written) << made.message.toStdString();
    EXPECT_EQ(made.message, QStringLiteral("(1)成功生成 < 1 > 号凭证!"));
    EXPECT_EQ(writtenLines(1), (QStringList{QStringLiteral("2 1001 100/0  "), QStringLiteral("3 2202 0/100  ")}));

    // 1-1 is dropped like the plain 0, so it is the computed amount that counts, not the text.
    // With no line left the voucher is refused. The number in brackets is that of the definition.
    define(QStringLiteral("2"), {{"1001", "借", "0"}, {"2202", "贷", "1-1"}});
    const int before = vouchers();
    EXPECT_EQ(create(QStringLiteral("2")).message, QStringLiteral("(2)无凭证明细!将不能生成凭证!"));
    EXPECT_EQ(vouchers(), before);
    // Definition 9 was never stored. That gives a different message from a definition whose lines
    // all came to zero.
    EXPECT_EQ(create(QStringLiteral("9")).message, QStringLiteral("自动凭证无明细!"));
}

TEST_P(AutoVoucherEngineTest, FillsTheMonthsNumberingGap)
{
    // Numbers 1, 2 and 4 are taken in June, which leaves 3 as the gap to fill.
    addVoucher(101, 1, QDate(2026, 6, 3));
    addVoucher(102, 2, QDate(2026, 6, 5));
    addVoucher(104, 4, QDate(2026, 6, 20));
    define(QStringLiteral("1"), {{"1001", "借", "-50"}, {"2202", "贷", "-50"}});
    const AutoVoucherEngine::Outcome made = create(QStringLiteral("1"));
    ASSERT_TRUE(made.written) << made.message.toStdString();
    EXPECT_EQ(made.cerID, 3);
    // The 25th was asked for, but the voucher comes back with the 20th, the date of number 4,
    // which follows the gap.
    EXPECT_EQ(made.date, QDate(2026, 6, 20));
    // Negative amounts stay on their own side: -50 in debit does not turn into 50 in credit.
    EXPECT_EQ(writtenLines(3), (QStringList{QStringLiteral("1 1001 -50/0  "), QStringLiteral("2 2202 0/-50  ")}));

    // Numbers 1 to 5 are now all in use, so there is no gap left, and a voucher of the 26th is
    // later than the 25th asked for.
    addVoucher(200, 5, QDate(2026, 6, 26));
    const int before = vouchers();
    EXPECT_EQ(create(QStringLiteral("1")).message, QStringLiteral("存在比此日期大的凭证日期 [2026-06-26 ]， 请重新选择日期!"));
    EXPECT_EQ(vouchers(), before);

    exec(QStringLiteral("UPDATE JZOption SET JieZhangM = 3"));
    EXPECT_EQ(create(QStringLiteral("1"), QDate(2026, 3, 31)).message, QStringLiteral("3 月份已经结帐!"));
}

TEST_P(AutoVoucherEngineTest, RoundsHalvesToEvenAndRefusesUnbalanced)
{
    // Each amount is rounded to two places before it is written: 0.125 gives 0.12 and 0.375 gives
    // 0.38, together the 0.5 in credit. Rounding halves up would give 0.13 and 0.38, or 0.51, and
    // the voucher would not balance.
    define(QStringLiteral("1"), {{"1001", "借", "0.125"}, {"1001", "借", "0.375"}, {"2202", "贷", "0.5"}});
    ASSERT_TRUE(create(QStringLiteral("1")).written);
    EXPECT_EQ(writtenLines(1), (QStringList{QStringLiteral("1 1001 0.12/0  "), QStringLiteral("2 1001 0.38/0  "),
                                            QStringLiteral("3 2202 0/0.5  ")}));

    define(QStringLiteral("2"), {{"1001", "借", "100"}, {"2202", "贷", "90"}});
    const int before = vouchers();
    EXPECT_EQ(create(QStringLiteral("2")).message, QStringLiteral("(2)借贷不平!将不能生成凭证!"));
    EXPECT_EQ(vouchers(), before);
}

TEST_P(AutoVoucherEngineTest, AFailingFormulaIsNamedAndNothingWritten)
{
    // Month 13 makes the second formula fail after a first line that is fine. The message quotes
    // the failing formula in full, and the good line must not be written by itself.
    define(QStringLiteral("1"), {{"1001", "借", "1"}, {"1001", "借", "QM(\"1001\", 13, \"借\", \"金额\")"}, {"2202", "贷", "1"}});
    const int before = vouchers();
    EXPECT_EQ(create(QStringLiteral("1")).message, QStringLiteral("解析公式<QM(\"1001\", 13, \"借\", \"金额\")>错误!"));
    EXPECT_EQ(vouchers(), before);
    // This formula is a quoted text. It has no amount to give and is reported in the same words as
    // one that cannot be evaluated.
    define(QStringLiteral("2"), {{"1001", "借", "\"abc\""}, {"2202", "贷", "1"}});
    EXPECT_EQ(create(QStringLiteral("2")).message, QStringLiteral("解析公式<\"abc\">错误!")) << "a value that is no number";
}

// A failure of Sumcraft's database behind a formula showed as the formula's own fault.
TEST_P(AutoVoucherEngineTest, AFailureBehindAFormulaShowsItsNumberAndDescription)
{
    // The number may be negative, and the dot also takes in line breaks, so that a description of
    // several lines matches.
    const QRegularExpression numbered(QStringLiteral("^错误-?\\d+:.+"), QRegularExpression::DotMatchesEverythingOption);
    // DF answers a failure of its lookup (two items of one name) as an error of the call.
    define(QStringLiteral("1"),
           {{"1001", "借", "1+QJ(\"1001\", 5, 5, \"贷\", \"金额\", \"项目核算\", \"重名\")"}, {"2202", "贷", "1"}});
    const int before = vouchers();
    // The failing call is one term of a sum. Its error must still come out with number and
    // description, not as a fault of the formula.
    const QString message = create(QStringLiteral("1")).message;
    EXPECT_TRUE(numbered.match(message).hasMatch()) << message.toStdString();
    EXPECT_EQ(vouchers(), before);

    // The set's database out of reach.
    const QString nowhere = site()
                                .connectionString(QStringLiteral("qm_no_such_database"))
                                .replace(QStringLiteral("pwd="), QStringLiteral("pwd=wrong"));
    // The engine keeps the working connection and only the string handed over for the formulas
    // leads nowhere. The wording of the failure depends on the database, so the test checks just
    // that the formula is not blamed.
    const QString unreachable = AutoVoucherEngine(account(), AutoVoucherKind::PeriodEnd)
                                    .create(QStringLiteral("1"), QDate(2026, 6, 25), false, nowhere)
                                    .message;
    EXPECT_FALSE(unreachable.startsWith(QStringLiteral("解析公式"))) << unreachable.toStdString();
    EXPECT_EQ(vouchers(), before);
}

TEST_P(AutoVoucherEngineTest, UnpostedVouchersCountWhenAsked)
{
    // April's second voucher (3 on 1001) is not posted.
    define(QStringLiteral("1"),
           {{"1001", "借", "QJ(\"1001\", 4, 4, \"借\", \"金额\")"}, {"2202", "贷", "QJ(\"1001\", 4, 4, \"借\", \"金额\")"}});
    // Both runs read April, which the vouchers written in June do not touch. The difference is
    // therefore the unposted voucher alone: 50 without it, 50 + 3 = 53 with it.
    const AutoVoucherEngine::Outcome posted = create(QStringLiteral("1"));
    ASSERT_TRUE(posted.written) << posted.message.toStdString();
    const AutoVoucherEngine::Outcome all = create(QStringLiteral("1"), QDate(2026, 6, 25), true);
    ASSERT_TRUE(all.written) << all.message.toStdString();
    EXPECT_EQ(writtenLines(1), (QStringList{QStringLiteral("1 1001 50/0  "), QStringLiteral("2 2202 0/50  ")}));
    EXPECT_EQ(writtenLines(2), (QStringList{QStringLiteral("1 1001 53/0  "), QStringLiteral("2 2202 0/53  ")}));
}

// The definitions one engine runs share Sumcraft's held reads: a later one sees the voucher an
// earlier one wrote on an account both read.
TEST_P(AutoVoucherEngineTest, ALaterDefinitionOfARunSeesTheEarlierVouchers)
{
    // Puts April's 53 on 1001 in June. The second definition reads June on 1001, so its 53 can
    // only come from this voucher.
    define(QStringLiteral("1"),
           {{"1001", "借", "QJ(\"1001\", 4, 4, \"借\", \"金额\")"}, {"2202", "贷", "QJ(\"1001\", 4, 4, \"借\", \"金额\")"}});
    define(QStringLiteral("2"),
           {{"1002", "借", "QJ(\"1001\", 6, 6, \"借\", \"金额\")"}, {"2202", "贷", "QJ(\"1001\", 6, 6, \"借\", \"金额\")"}});
    // One engine for both definitions. A June figure held from before the first voucher would lack
    // the 53.
    AutoVoucherEngine run(account(), AutoVoucherKind::PeriodEnd);
    for (const char* number : {"1", "2"}) {
        // Unposted vouchers are included here. Without them April would give 50 instead of 53.
        const AutoVoucherEngine::Outcome made = run.create(QString::fromLatin1(number), QDate(2026, 6, 25), true, conString());
        ASSERT_TRUE(made.written) << made.message.toStdString();
    }
    EXPECT_EQ(writtenLines(1), (QStringList{QStringLiteral("1 1001 53/0  "), QStringLiteral("2 2202 0/53  ")}));
    EXPECT_EQ(writtenLines(2), (QStringList{QStringLiteral("1 1002 53/0  "), QStringLiteral("2 2202 0/53  ")}));
}

TEST_P(AutoVoucherEngineTest, AMarkedLineGivesALineForEachCombination)
{
    // The two flags at the end give the account a project and a department, the dimensions its
    // formula leaves open below.
    exec(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, SurDir, Detail, XMHS_ID, FZ_Dept) "
                        "VALUES ('1405', '0009', '库存商品', '库存商品', '借', 1, 1, 1)"));
    // Only these items: the fixture's own (top level under PreItem 0) would join the combinations.
    exec(QStringLiteral("DELETE FROM XMHS_ID"));
    exec(QStringLiteral("DELETE FROM FZ_Dept"));
    // P1 and P2 lie under 工程, which itself takes no part in the combinations. Two projects with
    // three departments give six lines.
    exec(QStringLiteral("INSERT INTO XMHS_ID (ID, PreItem, Name) VALUES (20, NULL, '工程'), (21, 20, 'P1'), (22, 20, 'P2')"));
    exec(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) VALUES (5, NULL, 'A'), (6, NULL, 'B'), (7, NULL, 'C')"));
    // The star behind the code marks the line for expansion, and each <*> is filled with an item's
    // name. The new items have no entries, so QM gives 0 and the +2 keeps the lines from being
    // dropped as zero. Six lines of 2 balance the 12 in credit.
    define(QStringLiteral("1"), {{"1405*", "借", "QM(\"1405\", \"月\", \"借\", \"金额\", \"项目核算,部门核算\", \"<*>,<*>\")+2"},
                                 {"2202", "贷", "12"}});
    // Gives the lines with their formulas filled in but not yet evaluated, so the order of the
    // combinations can be checked by itself. The department changes fastest: P1,A comes first and
    // P2,C sixth.
    const QVector<ExpandedLine> lines =
        AutoVoucherEngine(account(), AutoVoucherKind::PeriodEnd).expanded(QStringLiteral("1")).value;
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0].money, QStringLiteral("QM(\"1405\", \"月\", \"借\", \"金额\", \"项目核算,部门核算\", \"P1,A\")+2"));
    EXPECT_EQ(lines[5].money, QStringLiteral("QM(\"1405\", \"月\", \"借\", \"金额\", \"项目核算,部门核算\", \"P2,C\")+2"));
    // Positions are counted after the expansion: 2202 is second in the definition and seventh
    // here.
    EXPECT_EQ(lines[6].position, 7);

    const AutoVoucherEngine::Outcome made = create(QStringLiteral("1"));
    ASSERT_TRUE(made.written) << made.message.toStdString();
    // The formulas carry the items' names, while the written lines carry their IDs: P1 is 21 and A
    // is 5. The 2202 line has no items.
    EXPECT_EQ(writtenLines(1), (QStringList{QStringLiteral("1 1405 2/0 21 5"), QStringLiteral("2 1405 2/0 21 6"),
                                            QStringLiteral("3 1405 2/0 21 7"), QStringLiteral("4 1405 2/0 22 5"),
                                            QStringLiteral("5 1405 2/0 22 6"), QStringLiteral("6 1405 2/0 22 7"),
                                            QStringLiteral("7 2202 0/12  ")}));
}

// A TEST_P body does not run until its suite is instantiated, so the tests above depend on this
// line.
QM_INSTANTIATE_ENGINES(AutoVoucherEngineTest);

} // namespace
} // namespace qm::vouchers
