// The daily funds report: QueryZJRB for days before, on and after an account's lines, with and
// without unposted vouchers, its counts and its never-Null outputs; the report's rows (cash by
// CodeXH, then bank, an account flagged twice listed twice), 昨日, a failing procedure, the day
// check of the conditions, and the report's pages.

#include "books/CashDesk.h"
#include "platform/testing/LockedWrites.h"
#include "books/cash/DailyFundsProcedure.h"
#include "books/cash/DailyReportPages.h"
#include "books/cash/FrmZJRBCx.h"
#include "books/cash/FrmZJRBMain.h"
#include "books/pages/LedgerPageWriter.h"
#include "books/tests/CashFixture.h"
#include "core/Money.h"

#include "platform/db/DbError.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// The lines crowd on 5 March so that one day holds both sides, an unposted debit, a line of zero
// and another account's amount, with one earlier and one later day around it to test what is
// carried over.
class DailyFundsReportTest : public testing::CashBookTest {
protected:
    void SetUp() override
    {
        CashBookTest::SetUp();
        const QString bank = QStringLiteral("1002-01");
        opening(bank, 1000);
        line(QDate(2024, 3, 1), 1, bank, 100, 0);
        line(QDate(2024, 3, 5), 2, bank, 20, 0);
        line(QDate(2024, 3, 5), 3, bank, 0, 7);
        line(QDate(2024, 3, 5), 4, bank, 3, 0, {}, false);
        line(QDate(2024, 3, 5), 5, bank, 0, 0);
        line(QDate(2024, 3, 6), 6, bank, 50, 0);
        line(QDate(2024, 3, 5), 7, QStringLiteral("1002-02"), 999, 0);
    }
    // The seven outputs as text: "CateFX ZRSurplus JRJF JRDF JRSurplus JRJFBS JRDFBS".
    QString outputsOf(const QString& day, const QString& code, bool unposted)
    {
        // The inputs take positions 0 to 2 and the seven outputs follow from 3, which the loop
        // below relies on. The outputs go in empty and the call fills p in place. One space joins
        // the texts, so an empty direction shows as a leading space.
        db::ProcParams p{{QStringLiteral("StartDate"), day},
                         {QStringLiteral("ClassCate"), code},
                         {QStringLiteral("TJbool"), unposted ? 1 : 0}};
        for (const char* out : {"CateFX", "ZRSurplus", "JRJF", "JRDF", "JRSurplus", "JRJFBS", "JRDFBS"})
            p.push_back({QString::fromLatin1(out), {}, true});
        db().call(QStringLiteral("QueryZJRB"), p);
        QStringList texts;
        for (int i = 3; i < p.size(); ++i) {
            EXPECT_FALSE(p.at(i).value.isNull()) << p.at(i).name.toStdString();
            texts << p.at(i).value.toString();
        }
        return texts.join(u' ');
    }
};

TEST_P(DailyFundsReportTest, QueryZJRBAnswersForTheDay)
{
    struct Case {
        const char* name;
        const char* day;
        const char* code;
        bool unposted;
        const char* outputs;
    };
    // On 5 March 1002-01 carries 1000 + 100 = 1100, adds 20 + 3 and takes off 7: 1116, with two
    // debit lines and one credit line. Without the unposted 3 it is 1113 and one debit line. On 7
    // March the 50 of the day before is carried as well: 1116 + 50 = 1166. An unknown code answers
    // with an empty direction, whereas a known account without lines still has its 借.
    const Case cases[] = {
        {"a day before every line", "2024-02-28", "1002-01", true, "借 1000 0 0 1000 0 0"},
        {"the day of the lines, unposted ones too; a zero line counts on no side", "2024-03-05", "1002-01", true,
         "借 1100 23 7 1116 2 1"},
        {"posted only", "2024-03-05", "1002-01", false, "借 1100 20 7 1113 1 1"},
        {"a day after", "2024-03-07", "1002-01", true, "借 1166 0 0 1166 0 0"},
        {"an account without anything", "2024-03-05", "1001", true, "借 0 0 0 0 0 0"},
        {"an unknown account", "2024-03-05", "9", true, " 0 0 0 0 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outputsOf(QString::fromLatin1(c.day), QString::fromLatin1(c.code), c.unposted), QString::fromUtf8(c.outputs));
    }
}

TEST_P(DailyFundsReportTest, RowsListCashThenBankEachByCodeXH)
{
    // With both flags set the account belongs to both groups and appears in each with the same
    // figures.
    setFlags(QStringLiteral("1002-01"), true, true);
    setFlags(QStringLiteral("1002"), true, true); // no leaf: never listed
    // By Code 1001 would lead the cash group; with 'zz' it must come after 1002-01, which shows
    // that CodeXH decides.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET CodeXH = 'zz' WHERE Code = '1001'"));
    FrmZJRBCx& conditions = ui::form<FrmZJRBCx>();
    conditions.RBDate->setDate(QDate(2024, 3, 5));
    FrmZJRBMain& w = ui::form<FrmZJRBMain>();
    w.RefList();
    EXPECT_EQ(w.LblBB->text(), QStringLiteral("资 金 日 报 表(2024-03-05)"));
    EXPECT_EQ(gridRows(*w.Grid), (QStringList{"1002-01|工商银行|RMB|借|1,100.00|23.00|7.00|借|1,116.00|2.00|1.00",
                                              "1001|库存现金|RMB|借|0.00|0.00|0.00|借|0.00|0.00|0.00",
                                              "1002-01|工商银行|RMB|借|1,100.00|23.00|7.00|借|1,116.00|2.00|1.00",
                                              "1002-02|建设银行|RMB|借|0.00|999.00|0.00|借|999.00|1.00|0.00"}));

    // 昨日 shows the previous day's columns; a rebuild hides them again.
    QAction* yesterday = w.ToolBar->button(QStringLiteral("zuori"));
    // The previous day's balance is hidden by a column width of 0, not left out: its cells are
    // filled, as the row texts above show.
    EXPECT_EQ(w.Grid->colWidth(4), 0);
    yesterday->trigger();
    EXPECT_GT(w.Grid->colWidth(4), 0);
    EXPECT_GT(w.Grid->colWidth(3), 0);
    // RefList reads the conditions form again each time, so the changed box takes effect in the
    // same window: 23.00 less the unposted 3 gives the 20.00 below.
    conditions.CHKHaveNotCer->setChecked(false);
    w.RefList();
    EXPECT_FALSE(yesterday->isChecked());
    EXPECT_EQ(w.Grid->colWidth(4), 0);
    EXPECT_EQ(w.Grid->textMatrix(1, 5), QStringLiteral("20.00")) << "posted only";
}

// The account codes and names stood centred in their held columns: they stand left under the
// centred headings, the unit centred.
TEST_P(DailyFundsReportTest, TheAccountsStandLeftUnderCentredHeadings)
{
    setFlags(QStringLiteral("1002-01"), true, true);
    ui::form<FrmZJRBCx>().RBDate->setDate(QDate(2024, 3, 5));
    FrmZJRBMain& w = ui::form<FrmZJRBMain>();
    w.RefList();
    // The three fixed columns are the code, the name and the unit. At least two accounts must be
    // listed, or the loop over the rows would have little to prove; the heading row is checked
    // apart, across the full width.
    ASSERT_EQ(w.Grid->fixedCols(), 3);
    ASSERT_GE(w.Grid->rows(), 3);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    for (int row = 1; row < w.Grid->rows(); ++row) {
        SCOPED_TRACE(w.Grid->textMatrix(row, 0).toStdString());
        EXPECT_EQ(w.Grid->effectiveAlignment(row, 0), left) << "科目编码";
        EXPECT_EQ(w.Grid->effectiveAlignment(row, 1), left) << "科目名称";
        EXPECT_EQ(w.Grid->effectiveAlignment(row, 2), Qt::Alignment(Qt::AlignCenter)) << "计量单位";
    }
    for (int col = 0; col < w.Grid->cols(); ++col)
        EXPECT_EQ(w.Grid->effectiveAlignment(0, col), Qt::Alignment(Qt::AlignCenter)) << col;
}

TEST_P(DailyFundsReportTest, AFailingCallStopsTheRebuildAndKeepsTheRowsShown)
{
    // Adding a procedure under a registered name replaces it. The accounts are asked in the listed
    // order, 1001 before 1002-01: the first call answers 1.0 for each amount, the second throws,
    // so one finished row is already on the grid when the error leaves RefList.
    db::ProcedureRegistry::add(QStringLiteral("QueryZJRB"), [](db::Connection&, db::ProcParams& p) -> db::RowSet {
        if (p.at(1).value.toString() == u"1002-01")
            throw db::DbError(208, QStringLiteral("对象名 'QueryZJRB' 无效。"));
        for (int i = 3; i < p.size(); ++i)
            p[i].value = i == 3 ? QVariant(QStringLiteral("借")) : QVariant(1.0);
        return {};
    });
    FrmZJRBMain& w = ui::form<FrmZJRBMain>();
    EXPECT_THROW(w.RefList(), db::DbError);
    registerCashBookProcedures();
    EXPECT_EQ(gridRows(*w.Grid), QStringList{"1001|库存现金|RMB|借|1.00|1.00|1.00|借|1.00|1.00|1.00"});
}

TEST_P(DailyFundsReportTest, EachKindOfOutputShowsItsAmountAndKeepsIt)
{
    // CateFX, ZRSurplus, JRJF, JRDF, JRSurplus, JRJFBS, JRDFBS: a kept amount at two and at four
    // places, a double, a text, an empty text and none.
    db::ProcedureRegistry::add(QStringLiteral("QueryZJRB"), [](db::Connection&, db::ProcParams& p) -> db::RowSet {
        // The array follows the order of the output parameters, so parameter i takes entry i - 3.
        // Each account gets the same answers; the test looks at the first row.
        const QVariant outputs[] = {QStringLiteral("借"),
                                    QVariant::fromValue(core::Money::fromText(QStringLiteral("1234.5"))),
                                    QVariant::fromValue(core::Fixed<4>::fromText(QStringLiteral("0.125"))),
                                    QVariant(2.5),
                                    QVariant(QStringLiteral(" 7.1 ")),
                                    QVariant(QString()),
                                    QVariant()};
        for (int i = 3; i < p.size(); ++i)
            p[i].value = outputs[i - 3];
        return {};
    });
    FrmZJRBMain& w = ui::form<FrmZJRBMain>();
    w.RefList();
    // The real procedure goes back before ASSERT_GE, since a failure there would leave the test at
    // once with the replacement still registered.
    registerCashBookProcedures();
    ASSERT_GE(w.Grid->rows(), 2);
    // 0.125 is shown as 0.13 and the text is read without its spaces. An empty text counts as an
    // amount of 0.00, while a null output leaves its cell empty.
    EXPECT_EQ(gridRows(*w.Grid).value(0), QStringLiteral("1001|库存现金|RMB|借|1,234.50|0.13|2.50|借|7.10|0.00|"));
    struct Case {
        int col;
        std::optional<core::Money> kept;
    };
    // Column 7 repeats the direction, so the outputs ZRSurplus, JRJF and JRDF stand in columns 4
    // to 6 and the last three in 8 to 10. The kept amount is the rounded one, 0.13 and not 0.125;
    // a null keeps no amount at all, which is not the same as a kept zero.
    const Case cases[] = {{4, core::Money::fromText(QStringLiteral("1234.5"))},
                          {5, core::Money::fromText(QStringLiteral("0.13"))},
                          {6, core::Money::fromText(QStringLiteral("2.5"))},
                          {8, core::Money::fromText(QStringLiteral("7.1"))},
                          {9, core::Money{}},
                          {10, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(w.Grid->cellAs<core::Money>(1, c.col), c.kept) << "column " << c.col;
}

TEST_P(DailyFundsReportTest, TheDayMustLieInTheBusinessYear)
{
    bool checked = false;
    QTimer::singleShot(0, [this, &checked] {
        auto* d = qobject_cast<FrmZJRBCx*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->RBDate->date(), QDate(2024, 3, 15));
        EXPECT_TRUE(d->CHKHaveNotCer->isChecked());
        EXPECT_FALSE(d->ZWCMD[0]->isDefault()) << "Enter presses neither button";
        EXPECT_EQ(d->ZWCMD[0]->objectName(), QStringLiteral("CMDCX(0)"));
        // The day just before the business year is refused and the last day of that year is
        // accepted, so the two dates sit on either side of the check. The year decides, not the
        // business date.
        d->RBDate->setDate(QDate(2023, 12, 31));
        d->ZWCMD[0]->click();
        EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("查询日期错误!")});
        EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
        d->RBDate->setDate(QDate(2024, 12, 31)); // after the business date, still its year
        // The refused click opened no window and needed no queued step. The next one leads to the
        // modal report, so the step that closes it has to be queued first.
        QTimer::singleShot(0, [&checked] {
            auto* w = qobject_cast<FrmZJRBMain*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            checked = true;
            EXPECT_EQ(w->LblBB->text(), QStringLiteral("资 金 日 报 表(2024-12-31)"));
            // The heading and three accounts: 1001, 1002-01 and 1002-02. The parent 1002 carries
            // no flag here.
            EXPECT_EQ(w->Grid->rows(), 4);
            w->ToolBar_ButtonClick(QStringLiteral("guanbi"));
        });
        d->ZWCMD[0]->click();
    });
    openDailyFundsReport();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(ui::isLoaded<FrmZJRBCx>()) << "the conditions go with the report";
}

QM_INSTANTIATE_ENGINES(DailyFundsReportTest);

// The report's pages, office needed.
class DailyFundsPagesTest : public testing::CashBookTest {};

TEST_P(DailyFundsPagesTest, TwentySixRowsMakeTwoPagesWithThePreviousDayColumns)
{
    const auto money = [](double value) { return QVariant::fromValue(core::Money::fromDouble(value)); };
    QVector<QVariantList> rows;
    // Codes are padded to two digits, 1002-01 to 1002-26, and the day's debit equals the row's
    // number, so a row lost or doubled at the page break shows up against the reference.
    for (int i = 1; i <= 26; ++i)
        rows << QVariantList{QStringLiteral("1002-%1").arg(i, 2, 10, QChar(u'0')),
                             QStringLiteral("银行%1").arg(i),
                             QStringLiteral("RMB"),
                             QStringLiteral("借"),
                             money(1000),
                             money(i),
                             money(0),
                             QStringLiteral("借"),
                             money(1000 + i),
                             money(1),
                             money(0)};
    // The first 25 rows still fit one page; the 26th alone makes the second.
    EXPECT_EQ(DailyReportPages::listSheet(QDate(2024, 3, 5), rows.mid(0, 25)).pageCount(), 1);
    const core::ListSheet list = DailyReportPages::listSheet(QDate(2024, 3, 5), rows);
    EXPECT_EQ(list.pageCount(), 2);
    qm::testing::PrintCapture capture; // the previews
    qm::testing::SheetRecorder sheets;
    // Yes carries the preview over the one page break; the recorder then holds both pages for the
    // comparison.
    dialogs->answer(ui::Answer::Yes, QStringLiteral("是否继续查看下一页?"));
    LedgerPageWriter::preview(list);
    ASSERT_EQ(sheets.pages().size(), 2);
    EXPECT_TRUE(qm::testing::matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/pages/daily-26.csv")));
}

TEST_P(DailyFundsPagesTest, ACancelledPrinterDialogPrintsNothingAndAnEmptyReportNothingAtAll)
{
    qm::testing::PrintCapture capture;
    FrmZJRBMain& w = ui::form<FrmZJRBMain>();
    // Before RefList the grid has no account, and an empty report does not even ask for a printer.
    // The single request counted at the end is therefore the cancelled one.
    w.ToolBar_ButtonClick(QStringLiteral("dayin")); // no account row yet
    EXPECT_TRUE(dialogs->printerRequests().empty());
    w.RefList();
    dialogs->cancelPrinter();
    w.ToolBar_ButtonClick(QStringLiteral("dayin"));
    EXPECT_TRUE(capture.printed().isEmpty());
    EXPECT_EQ(dialogs->printerRequests().size(), 1u);
}

QM_INSTANTIATE_WIDGET_SUITE(DailyFundsPagesTest);

} // namespace
} // namespace qm::books
