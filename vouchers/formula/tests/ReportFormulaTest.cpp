/*
 * Runs the report functions on a real account set: the Sumcraft fixture supplies the database, and
 * SetUp adds an account with known movements. Each test makes its own context for an evaluation
 * date, evaluates formulas and compares what a cell would show. Later tests check how failures of
 * the link surface, what partial evaluation leaves in the formula, and that answers fetched ahead
 * equal answers fetched one at a time.
 */
#include "sumcraft/tests/SumcraftFixture.h"
#include "vouchers/formula/Formula.h"

#include <QDate>

#include <gtest/gtest.h>

namespace qm::formula {
namespace {

struct ReportCase {
    const char* name;
    const char* formula;
    const char* shows;
};

// Report formulas over the Sumcraft fixture's account set (book opening in April 2026), and an
// account 1201 with a debit of 30 before the opening, 5 in April and 7 in May.
class ReportFormulaTest : public sumcraft::test::SumcraftTest {
protected:
    void SetUp() override
    {
        // The base class comes first, because the inserts below go into the account set it
        // prepares.
        SumcraftTest::SetUp();
        exec(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, SurDir, wldw) VALUES ('1201', '0009', '预付', "
                            "'预付', '借', 0)"));
        // The opening row of account 1201: a debit of 30 from before month 4. The movements of
        // months 1 to 3 answer this sum as one block.
        exec(QStringLiteral(
            "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, DebitSum, CreditSum, Surplus, QuantityDebit, "
            "QuantityCredit, QuantitySurplus) VALUES ('1201', 4, 'Default', '0', 30, 0, 30, 0, 0, 0)"));
        // One voucher each in April and May. The detail rows below belong to them through AutoNum
        // and put 5 on voucher 10 and 7 on voucher 11, so the year's debit to May is 30 + 5 + 7 =
        // 42.
        exec(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (10, 10, ?, 1), (11, 11, ?, 1)"),
             {QDate(2026, 4, 12), QDate(2026, 5, 12)});
        exec(QStringLiteral(
            "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs) VALUES (10, 1, '1201', 5, 0), "
            "(11, 1, '1201', 7, 0)"));
    }

    // A new context per call, so texts and answers remembered in one test or variant cannot serve
    // another. Filter and posted-only choice keep their defaults unless the test sets them.
    std::unique_ptr<FormulaContext> context(const QDate& date)
    {
        auto c = std::make_unique<FormulaContext>();
        c->date = date;
        c->user = QStringLiteral("张三");
        c->connectionString = conString();
        return c;
    }

    void expectCases(FormulaContext& c, const std::vector<ReportCase>& cases)
    {
        for (const ReportCase& row : cases)
            EXPECT_EQ(Formula::evaluate(QString::fromUtf8(row.formula), Dialect::Language, c).display(),
                      QString::fromUtf8(row.shows))
                << row.name << ": " << row.formula;
    }
};

TEST_P(ReportFormulaTest, AccountFunctions)
{
    auto may = context(QDate(2026, 5, 20));
    // Months are worked out from the date in May. 上月 is 4, and QC asks for the end of the month
    // before it, month 3, which gives the 100 that QC of month 4 also gives. QM of month 0 gives
    // 80, so the arithmetic row is 80 * 2 - 100 = 60. The three rows 42, 12 and 30 on account 1201
    // show the block before the opening counted once, not at all, and alone.
    expectCases(*may, {
                          {"QM at the start of the year", "QM(\"1001\", 0, \"借\", \"金额\")", "80"},
                          {"QC of January is the start of the year", "QC(\"1001\", 1, \"借\", \"金额\")", "80"},
                          {"QM before the opening", "QM(\"1001\", 1, \"借\", \"金额\")", "100"},
                          {"QC of the opening month", "qc(\"1001\", 4, \"借\", \"金额\")", "100"},
                          {"the credit side", "QM(\"2202\", 0, \"贷\", \"金额\")", "120"},
                          {"月 is the evaluation month", "QM(\"1001\", \"月\", \"借\", \"金额\")", "159"},
                          {"上月 the month before", "QC(\"1001\", \"上月\", \"借\", \"金额\")", "100"},
                          {"quantities", "QM(\"1001\", 4, \"借\", \"数量\")", "15"},
                          {"LJ counts the pre-opening block once", "LJ(\"1201\", 5, \"借\", \"金额\")", "42"},
                          {"QJ from the opening", "QJ(\"1201\", 4, 5, \"借\", \"金额\")", "12"},
                          {"QJ from January", "QJ(\"1201\", 1, 5, \"借\", \"金额\")", "42"},
                          {"QJ before the opening only", "QJ(\"1201\", 1, 2, \"借\", \"金额\")", "30"},
                          {"a dimension pair", "QM(\"1001\", 4, \"借\", \"金额\", \"项目核算\", \"项目A\")", "90"},
                          {"with arithmetic", "QM(\"1001\", 0, \"借\", \"金额\")*2-QC(\"1001\", 4, \"借\", \"金额\")", "60"},
                          {"month 13", "QM(\"1001\", 13, \"借\", \"金额\")", "#VALUE!"},
                          {"a month in words", "QM(\"1001\", \"三月\", \"借\", \"金额\")", "#VALUE!"},
                          {"a half month", "QM(\"1001\", 2.5, \"借\", \"金额\")", "#VALUE!"},
                          {"another side", "QM(\"1001\", 4, \"左\", \"金额\")", "#VALUE!"},
                          {"an empty month", "QM(\"1001\", , \"借\", \"金额\")", "#VALUE!"},
                          {"months the wrong way round", "QJ(\"1201\", 5, 4, \"借\", \"金额\")", "#VALUE!"},
                      });
}

TEST_P(ReportFormulaTest, JanuarysPreviousMonth)
{
    auto january = context(QDate(2026, 1, 15));
    // In January 上月 is month 0, and each function takes it differently. QM reads the start of the
    // year, LJ has no month to add and gives 0, and QC would need the month before 0 and is
    // refused.
    expectCases(*january, {
                              {"上月 of January is the start of the year", "QM(\"1001\", \"上月\", \"借\", \"金额\")", "80"},
                              {"nothing has moved before January", "LJ(\"1201\", \"上月\", \"借\", \"金额\")", "0"},
                              {"no balance before the start of the year", "QC(\"1001\", \"上月\", \"借\", \"金额\")", "#VALUE!"},
                              {"the date", "GZdate()", "2026年1月15日"},
                              {"the user", "GzUser()", "张三"},
                              {"no filter, no item", "FZHSMc()&FZHSNr()", ""},
                          });
}

TEST_P(ReportFormulaTest, TheReportsDimensionFilter)
{
    auto c = context(QDate(2026, 4, 30));
    // The parts are dimension, item and id, in this order. The first row gives 90, as the same
    // call does with the pair written out. In the second the formula names the filter's dimension
    // itself, so the filter is not added a second time.
    c->filter = DimensionFilter{QStringLiteral("项目核算"), QStringLiteral("项目A"), QStringLiteral("1")};
    expectCases(*c, {
                        {"the filter narrows the account functions", "QM(\"1001\", 4, \"借\", \"金额\")", "90"},
                        {"the formula's own pair wins", "QM(\"1001\", 0, \"借\", \"金额\", \"项目核算\", \"项目A\")", "34"},
                        {"the filter's parts", "FZHSMc()&\"/\"&tzFZNr()&\"/\"&FZHSBh()", "项目核算/项目A/1"},
                    });
}

TEST_P(ReportFormulaTest, BillsSheetsAndNames)
{
    auto c = context(QDate(2026, 4, 30));
    // tzLJ takes the indicator's code and tzQJ its name. The row with ",,5" has seven arguments
    // and must give the same 10 as the plain form, the 5 being passed over. 无 takes in every
    // indicator and gives 15. An unknown code is only a text for CateName, but fails tzLJ, which
    // needs the name to go on.
    expectCases(*c,
                {
                    {"支 counts the bills", "iLJ(\"0001\", 4, \"购\", \"支\", \"无\")", "2"},
                    {"another measure", "iQJ(\"0001\", 4,4,\"购\", \"金额\", \"无\")", "167"},
                    {"an unknown measure", "iQJ(\"0001\", 4,4,\"购\", \"重量\", \"无\")", "#VALUE!"},
                    {"tzLJ names its indicator by code", "tzLJ(\"01\", 4,\"月\", \"定长表\", \"宾栏1列\", \"Z0101\")", "10"},
                    {"tzLJ with a month left in the hidden box", "tzLJ(\"01\", 4,,5, \"定长表\", \"宾栏1列\", \"Z0101\")", "10"},
                    {"tzLJ over every indicator", "tzLJ(\"01\", 4,\"月\", \"定长表\", \"宾栏1列\", \"无\")", "15"},
                    {"tzLJ with a code no indicator has", "tzLJ(\"01\", 4,\"月\", \"定长表\", \"宾栏1列\", \"Z99\")", "#VALUE!"},
                    {"tzQJ takes the name", "tzQJ(\"01\", 4,4,\"定长表\", \"宾栏2列\", \"产量\")", "150"},
                    {"the account's name", "CateName(\"1001\")", "现金"},
                    {"a name lookup that finds nothing", "CateName(\"9999\")", "错误!"},
                    {"the bill type's name", "PJLXMc(\"0001\")", "采购单"},
                    {"the indicator's name and unit", "tzZBMc(\"Z0101\")&tzUnit(\"Z0101\")", "原煤产量吨"},
                });
    // The contexts above count audited sheets only, which gives 10. With the choice off, the same
    // formula gives 1010, so the sheets not audited hold the other 1000.
    auto all = context(QDate(2026, 4, 30));
    all->postedOnly = false;
    expectCases(*all, {{"unaudited sheets count without the posted-only choice",
                        "tzLJ(\"01\", 4,\"月\", \"定长表\", \"宾栏1列\", \"Z0101\")", "1010"}});
}

TEST_P(ReportFormulaTest, ATrappedFailureFailsTheFormula)
{
    auto c = context(QDate(2026, 5, 20));
    // Two items of one name: JF logs and answers 0, which must not pass for a value.
    const Value v = Formula::evaluate(QStringLiteral("QJ(\"1001\", 5, 5, \"借\", \"金额\", \"项目核算\", \"重名\")+1"),
                                      Dialect::Language, *c);
    // ASSERT, because asError below is only meaningful on an error. The +1 in the formula shows
    // that the failure also survives arithmetic instead of counting as 0.
    ASSERT_TRUE(v.isError()) << v.display().toStdString();
    EXPECT_EQ(v.asError().code, ErrorCode::Ref);
    // Sumcraft's own account of the failure, not a server out of reach.
    EXPECT_TRUE(v.asError().detail.contains(QStringLiteral("(JF)"))) << v.asError().detail.toStdString();
    // The failure number tells the two kinds apart: a trapped failure has only its words, while
    // the untrapped one below also brings a number.
    EXPECT_FALSE(v.asError().failureNumber);
    // An untrapped member's failure too, as a failure with its number.
    const Value df =
        Formula::evaluate(QStringLiteral("QJ(\"1001\", 5, 5, \"贷\", \"金额\", \"项目核算\", \"重名\")"), Dialect::Language, *c);
    ASSERT_TRUE(df.isError());
    EXPECT_TRUE(df.asError().failureNumber);

    auto nowhere = context(QDate(2026, 5, 20));
    // Emptied before the first evaluation, so no lookup can have been answered from the database.
    nowhere->connectionString.clear(); // an object with no database: every lookup fails
    EXPECT_TRUE(Formula::evaluate(QStringLiteral("CateName(\"1001\")"), Dialect::Language, *nowhere).isError());
}

TEST_P(ReportFormulaTest, PartialEvaluationLeavesTheRestToTheSpreadsheet)
{
    auto c = context(QDate(2026, 5, 20));
    const Formula::Partial p = Formula::partiallyEvaluated(
        QStringLiteral(
            "IF(A1>0, QM(\"1001\", 0, \"借\", \"金额\")*2, MD(\"x\")) & CateName(\"1001\") + QM(\"2202\", 0, \"借\", \"金额\")"),
        *c);
    EXPECT_FALSE(p.error);
    // 80 stands in for QM inside an IF that itself cannot be worked out, because A1 belongs to the
    // spreadsheet. The name comes back in quotes. The negative balance gets brackets, so that its
    // minus does not run into the plus before it. MD is no function of the engine and stays as
    // written.
    EXPECT_EQ(p.formula, QStringLiteral("IF(A1>0, 80*2, MD(\"x\")) & \"现金\" + (-120)"));

    // An unknown cell is no failure, but a refused engine call is: month 13 ends the partial
    // evaluation with the error of that call.
    const Formula::Partial failed = Formula::partiallyEvaluated(QStringLiteral("A1+QM(\"1001\", 13, \"借\", \"金额\")"), *c);
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code, ErrorCode::Value);
}

// Numbers asked ahead in one batch give every formula the value, the failure and the failure's
// words it has when each call waits for its answer: month ranges that hang on the book opening,
// dimension pairs, trapped and untrapped failures, names (not asked ahead) and formulas whose
// calls the batch could not foresee.
TEST_P(ReportFormulaTest, AskingAheadAnswersAsAskingOneByOne)
{
    // The IF takes its branch by a balance, so its second call is only known once the first is
    // answered. The ranges of QJ and LJ likewise depend on the opening month. The two calls with
    // 重名 fail, one trapped and one not, and month 13 is refused without any request for that
    // balance.
    const QStringList formulas = {
        QStringLiteral("QM(\"1001\", 0, \"借\", \"金额\")"),
        QStringLiteral("QC(\"1001\", \"上月\", \"借\", \"金额\")+QM(\"1001\", 4, \"借\", \"数量\")"),
        QStringLiteral("LJ(\"1201\", 5, \"借\", \"金额\")"),
        QStringLiteral("QJ(\"1201\", 1, 5, \"借\", \"金额\")"),
        QStringLiteral("QJ(\"1201\", 4, 5, \"贷\", \"金额\")"),
        QStringLiteral("QM(\"1001\", 4, \"借\", \"金额\", \"项目核算\", \"项目A\")"),
        QStringLiteral("QM(\"1001\", 0, \"借\", \"金额\")*2-QC(\"1001\", 4, \"借\", \"金额\")"),
        QStringLiteral(
            "IF(QM(\"1001\", 0, \"借\", \"金额\")>0, QM(\"2202\", 0, \"贷\", \"金额\"), QM(\"1201\", 5, \"借\", \"金额\"))"),
        QStringLiteral("QJ(\"1001\", 5, 5, \"借\", \"金额\", \"项目核算\", \"重名\")+1"),
        QStringLiteral("QJ(\"1001\", 5, 5, \"贷\", \"金额\", \"项目核算\", \"重名\")"),
        QStringLiteral("iQJ(\"0001\", 4,4,\"购\", \"金额\", \"无\")"),
        QStringLiteral("CateName(\"1001\")&QM(\"1001\", 13, \"借\", \"金额\")"),
        QStringLiteral("tzLJ(\"01\", 4,\"月\", \"定长表\", \"宾栏1列\", \"Z0101\")"),
    };
    // Writes an error as display, detail and failure number, with -1 for no number. Two errors
    // thus compare equal only if all three agree, not just the code a cell shows.
    const auto shown = [](const Value& v) {
        return v.isError()
                   ? QStringLiteral("%1|%2|%3").arg(v.display(), v.asError().detail).arg(v.asError().failureNumber.value_or(-1))
                   : v.display();
    };
    // Never prefetches, so its answers are the measure for all the comparisons in this test.
    auto oneByOne = context(QDate(2026, 5, 20));
    auto ahead = context(QDate(2026, 5, 20));
    // The results of this run are dropped; it only lets the context see which calls the formulas
    // make. The loop after it evaluates the same formulas for their values.
    ahead->prefetch([&] {
        for (const QString& f : formulas)
            Formula::evaluate(f, Dialect::Language, *ahead);
    });
    for (const QString& f : formulas)
        EXPECT_EQ(shown(Formula::evaluate(f, Dialect::Language, *ahead)),
                  shown(Formula::evaluate(f, Dialect::Language, *oneByOne)))
            << f.toStdString();
    // Asked ahead without waiting, the answers are taken in at the first call that needs them,
    // other calls (a name, made while the answers are on their way) going on in order.
    auto sent = context(QDate(2026, 5, 20));
    sent->prefetchAhead([&] {
        for (const QString& f : formulas)
            Formula::evaluate(f, Dialect::Language, *sent);
    });
    // Backwards, so the answers are not needed in the order they were asked for. The first formula
    // is then tzLJ, which looks up a name before it asks for a number.
    for (auto f = formulas.crbegin(); f != formulas.crend(); ++f)
        EXPECT_EQ(shown(Formula::evaluate(*f, Dialect::Language, *sent)),
                  shown(Formula::evaluate(*f, Dialect::Language, *oneByOne)))
            << f->toStdString();
    // A list evaluated as one gives each formula what it gives alone.
    auto listed = context(QDate(2026, 5, 20));
    const QVector<Value> values = Formula::evaluateNumbers(formulas, Dialect::Language, *listed);
    // ASSERT, because the loop reads `values` at every index of `formulas`.
    ASSERT_EQ(values.size(), formulas.size());
    // Compared with evaluateNumber and not with evaluate, since the list call gives numbers and
    // has to treat a text or boolean result the same way.
    for (qsizetype i = 0; i < formulas.size(); ++i)
        EXPECT_EQ(shown(values.at(i)), shown(Formula::evaluateNumber(formulas.at(i), Dialect::Language, *oneByOne)))
            << formulas.at(i).toStdString();

    // A context with no database asks nothing ahead and fails as before.
    auto nowhere = context(QDate(2026, 5, 20));
    nowhere->connectionString.clear();
    // Fetching ahead must neither throw nor leave an answer behind: the evaluation after it still
    // has to give an error. The same is asked of prefetchAhead below.
    nowhere->prefetch([&] { Formula::evaluate(formulas.first(), Dialect::Language, *nowhere); });
    EXPECT_TRUE(Formula::evaluate(formulas.first(), Dialect::Language, *nowhere).isError());
    nowhere->prefetchAhead([&] { Formula::evaluate(formulas.first(), Dialect::Language, *nowhere); });
    EXPECT_TRUE(Formula::evaluate(formulas.first(), Dialect::Language, *nowhere).isError());
}

// TEST_P only defines the tests; they run once for each parameter that an instantiation like this
// one supplies.
QM_INSTANTIATE_ENGINES(ReportFormulaTest);

} // namespace
} // namespace qm::formula
