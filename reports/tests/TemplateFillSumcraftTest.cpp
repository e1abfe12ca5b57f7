/*
 * Fills a one-row sheet whose formulas call report functions and checks both the values left in
 * the cells and the message listing the failures. SetUp adds the account, its opening amount and
 * two vouchers to the fixture's database. The test then points a FormulaContext at that database
 * through conString(), so the functions read those rows. Notices go through showNotice to
 * ScriptedDialogs, where the test reads them back. The whole run is repeated for the engines the
 * suite is instantiated with.
 */
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/testing/ScriptedDialogs.h"
#include "reports/common/Prompts.h"
#include "reports/fill/TemplateFill.h"
#include "sumcraft/tests/SumcraftFixture.h"
#include "vouchers/formula/FormulaContext.h"

#include <QDate>

namespace qm::reports {
namespace {

// The report functions' values land in the filled cells: the Sumcraft fixture's account set
// (opened in April 2026) with an account 1201 holding 30 before the opening, 5 in April and 7
// in May.
class TemplateFillSumcraftTest : public sumcraft::test::SumcraftTest {
protected:
    void SetUp() override
    {
        SumcraftTest::SetUp();
        exec(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, SurDir, wldw) VALUES ('1201', '0009', '预付', "
                            "'预付', '借', 0)"));
        exec(QStringLiteral(
            "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, DebitSum, CreditSum, Surplus, QuantityDebit, "
            "QuantityCredit, QuantitySurplus) VALUES ('1201', 4, 'Default', '0', 30, 0, 30, 0, 0, 0)"));
        // AutoNum 10 and 11 tie these rows to the CerDetail rows below, which puts the 5 in April
        // and the 7 in May.
        exec(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (10, 10, ?, 1), (11, 11, ?, 1)"),
             {QDate(2026, 4, 12), QDate(2026, 5, 12)});
        exec(QStringLiteral(
            "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs) VALUES (10, 1, '1201', 5, 0), "
            "(11, 1, '1201', 7, 0)"));
    }
};

TEST_P(TemplateFillSumcraftTest, ReportFunctionsLandInTheCells)
{
    formula::FormulaContext context;
    // A May date brings both vouchers in: 30 + 5 + 7 = 42, the value expected from QM in A1 and
    // from LJ in B1.
    context.date = QDate(2026, 5, 20);
    context.user = QStringLiteral("张三");
    context.connectionString = conString();
    qm::testing::ScriptedDialogs dialogs;
    office::Application app;
    office::Workbook book = app.addWorkbook();
    office::Worksheet sheet = book.worksheet(1);
    sheet.setName(QStringLiteral("资产表"));
    sheet.range(QStringLiteral("A1")).setValue(QStringLiteral(":QM(\"1201\",\"月\",\"借\",\"金额\")"));
    sheet.range(QStringLiteral("B1")).setValue(QStringLiteral(":LJ(\"1201\",\"月\",\"借\",\"金额\")"));
    // Mixes a function with ordinary arithmetic and a reference to another filled cell: 42 * 2 +
    // 42 = 126.
    sheet.range(QStringLiteral("C1")).setValue(QStringLiteral(":QM(\"1201\",\"月\",\"借\",\"金额\")*2+A1"));
    // Two different failures: here the function itself fails on 13 and gives #VALUE!, while in E1
    // it succeeds and the division by zero gives #DIV/0!.
    sheet.range(QStringLiteral("D1")).setValue(QStringLiteral(":QM(\"1201\",13,\"借\",\"金额\")"));
    sheet.range(QStringLiteral("E1")).setValue(QStringLiteral(":QM(\"1201\",\"月\",\"借\",\"金额\")/0"));
    // A workbook with too few sheets is refused before filling, so the report sheet gets the two
    // earlier-period sheets and one unit sheet after it.
    for (const char16_t* name : {u"上月", u"上年", u"本单位"})
        book.addWorksheet(QString::fromUtf16(name));

    TemplateFill fill(context);
    fill.setNotice([](const RunNotice& notice) { showNotice(notice, nullptr); });
    ASSERT_TRUE(fill.FillReport(sheet));
    EXPECT_EQ(sheet.range(QStringLiteral("A1:E1")).formulas(),
              (QVector<QStringList>{{QStringLiteral("42"), QStringLiteral("42"), QStringLiteral("126"), QStringLiteral("#VALUE!"),
                                     QStringLiteral("#DIV/0!")}}));
    // The report function's failure stays an error, listed at the end.
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].contains(QStringLiteral("QM(\"1201\",13"))) << dialogs.texts()[0].toStdString();
    // Two line breaks mean a heading and then one line each for D1 and E1.
    EXPECT_EQ(dialogs.texts()[0].count(u'\n'), 2) << "one line for each error";
}

QM_INSTANTIATE_ENGINES(TemplateFillSumcraftTest);

} // namespace
} // namespace qm::reports
