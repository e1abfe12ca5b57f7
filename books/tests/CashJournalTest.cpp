// The cash and bank journal: its period by months and by dates, unposted vouchers, the credit
// direction, lines without a number, the rounding after every line and once for the opening, the
// opening row alone; the list-bar key through the conditions, the voucher behind a line and the
// journal pages (25 and 26 rows, the month cells).

#include "books/CashDesk.h"
#include "books/cash/FrmXJRJZCX.h"
#include "books/cash/FrmXJRJZMain.h"
#include "books/cash/JournalGrid.h"
#include "books/pages/LedgerPageWriter.h"
#include "books/tests/CashFixture.h"

#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/query/FrmPzCXMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// 1002-01 carries the lines the tests compare; 1002-02 gets one debit of 999, so a journal that
// mixed the accounts would be far off. The summaries follow the order of entry: 摘要4 is the fourth
// line written here.
class CashJournalTest : public testing::CashBookTest {
protected:
    void SetUp() override
    {
        CashBookTest::SetUp();
        const QString bank = QStringLiteral("1002-01");
        opening(bank, 1000);
        line(QDate(2024, 1, 10), 1, bank, 200, 0);
        // Number 0 makes a line without a voucher number. This one lies before March and the one
        // of 9 March inside the period, because the year's totals treat the two differently.
        line(QDate(2024, 2, 5), 0, bank, 0, 50);
        // Number 2 is entered before number 1 of the same day, so the journal must sort by number:
        // 摘要4 comes before 摘要3. The half cents show whether a balance is rounded after each line
        // or once for the sum.
        line(QDate(2024, 3, 2), 2, bank, 0.005, 0);
        line(QDate(2024, 3, 2), 1, bank, 0.005, 0);
        line(QDate(2024, 3, 9), 0, bank, 5, 0);
        // The false makes this the one unposted voucher; its credit of 30 separates 1125.00 from
        // 1155.00 in the first two cases.
        line(QDate(2024, 3, 12), 3, bank, 0, 30, {}, false);
        line(QDate(2024, 4, 3), 1, bank, 10, 0);
        line(QDate(2024, 12, 20), 1, bank, 0, 1);
        line(QDate(2024, 3, 5), 4, QStringLiteral("1002-02"), 999, 0);
    }
    // Sets the conditions form before it builds the journal, because choosing an account fills the
    // grid from what the conditions hold at that moment. Months count from 1 and box entries from
    // 0, so March goes in as index 2. The account is found by the code in the item data; findData
    // gives -1 for a code not listed, which selects no account.
    FrmXJRJZMain& journalOf(const JournalCondition& c, const QString& code = QStringLiteral("1002-01"))
    {
        FrmXJRJZCX& d = ui::form<FrmXJRJZCX>();
        d.OptXJ[c.byDates ? 1 : 0]->setChecked(true);
        d.startDate->setCurrentIndex(c.firstMonth - 1);
        d.EndDate->setCurrentIndex(c.lastMonth - 1);
        d.DateStart->setDate(c.from);
        d.DateEnd->setDate(c.to);
        d.CHKHaveNotCer->setChecked(c.includeUnposted);
        FrmXJRJZMain& w = ui::form<FrmXJRJZMain>();
        w.RefCateList();
        w.CateCombo->setCurrentIndex(w.CateCombo->findData(code));
        return w;
    }
};

JournalCondition journalMonths(int first, int last, bool unposted = true)
{
    JournalCondition c;
    c.firstMonth = first;
    c.lastMonth = last;
    c.includeUnposted = unposted;
    return c;
}

// A period by dates. Both months are still set to 3, so that journalOf has a valid entry for the
// month boxes too.
JournalCondition journalDates(const QDate& from, const QDate& to)
{
    JournalCondition c;
    c.byDates = true;
    c.firstMonth = c.lastMonth = 3;
    c.from = from;
    c.to = to;
    return c;
}

TEST_P(CashJournalTest, JournalRowsFollowThePeriodAndTheSwitches)
{
    struct Case {
        const char* name;
        JournalCondition condition;
        const char* direction;
        QStringList rows; // date|number|summary|unit|debit|credit|direction|balance
    };
    // The March opening is 1000 + 200 - 50 = 1150. Each balance is rounded before the next line:
    // 1150.005 becomes 1150.00, and the second half cent is lost the same way, while the month's
    // debit adds the raw amounts, 0.005 + 0.005 + 5 = 5.01. The year's debit leaves out the
    // unnumbered 5 inside the period, 200 + 0.01 = 200.01, but its credit keeps the unnumbered 50
    // of February, which lies before it: 50 + 30 = 80.
    const Case cases[] = {
        {"months with unposted vouchers: each line rounded half-even, the year from every earlier line and "
         "the numbered ones since",
         journalMonths(3, 4),
         "借",
         {"2024年03月01日||期初余额|RMB|||借|1150.00", "2024年03月02日|1|摘要4|RMB|0.005|0|借|1150.00",
          "2024年03月02日|2|摘要3|RMB|0.005|0|借|1150.00", "2024年03月09日||摘要5|RMB|5|0|借|1155.00",
          "2024年03月12日|3|摘要6|RMB|0|30|借|1125.00", "2024年03月31日||本月合计|RMB|5.01|30.00|借|1125.00",
          "2024年03月31日||本年累计|RMB|200.01|80.00|借|1125.00", "2024年04月03日|1|摘要7|RMB|10|0|借|1135.00",
          "2024年04月30日||本月合计|RMB|10.00|0.00|借|1135.00", "2024年04月30日||本年累计|RMB|210.01|80.00|借|1135.00"}},
        {"posted only",
         journalMonths(3, 3, false),
         "借",
         {"2024年03月01日||期初余额|RMB|||借|1150.00", "2024年03月02日|1|摘要4|RMB|0.005|0|借|1150.00",
          "2024年03月02日|2|摘要3|RMB|0.005|0|借|1150.00", "2024年03月09日||摘要5|RMB|5|0|借|1155.00",
          "2024年03月31日||本月合计|RMB|5.01|0.00|借|1155.00", "2024年03月31日||本年累计|RMB|200.01|50.00|借|1155.00"}},
        {"a credit account adds credits",
         journalMonths(3, 3),
         "贷",
         {"2024年03月01日||期初余额|RMB|||贷|850.00", "2024年03月02日|1|摘要4|RMB|0.005|0|贷|850.00",
          "2024年03月02日|2|摘要3|RMB|0.005|0|贷|850.00", "2024年03月09日||摘要5|RMB|5|0|贷|845.00",
          "2024年03月12日|3|摘要6|RMB|0|30|贷|875.00", "2024年03月31日||本月合计|RMB|5.01|30.00|贷|875.00",
          "2024年03月31日||本年累计|RMB|200.01|80.00|贷|875.00"}},
        {"dates: the opening up to the day before, the totals dated at the month's end",
         journalDates(QDate(2024, 3, 2), QDate(2024, 3, 9)),
         "借",
         {"2024年03月02日||期初余额|RMB|||借|1150.00", "2024年03月02日|1|摘要4|RMB|0.005|0|借|1150.00",
          "2024年03月02日|2|摘要3|RMB|0.005|0|借|1150.00", "2024年03月09日||摘要5|RMB|5|0|借|1155.00",
          "2024年03月31日||本月合计|RMB|5.01|0.00|借|1155.00", "2024年03月31日||本年累计|RMB|200.01|50.00|借|1155.00"}},
        {"December ends on the 31st; the opening is rounded once",
         journalMonths(12, 12),
         "借",
         {"2024年12月01日||期初余额|RMB|||借|1135.01", "2024年12月20日|1|摘要8|RMB|0|1|借|1134.01",
          "2024年12月31日||本月合计|RMB|0.00|1.00|借|1134.01", "2024年12月31日||本年累计|RMB|215.01|81.00|借|1134.01"}},
        {"a start after the end leaves the opening row alone",
         journalDates(QDate(2024, 3, 20), QDate(2024, 3, 10)),
         "借",
         {"2024年03月20日||期初余额|RMB|||借|1125.01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction belongs to the account and not to the conditions, so it is written before
        // the journal is built. The unload below lets the next case start with a new window.
        setDirection(QStringLiteral("1002-01"), QString::fromUtf8(c.direction));
        FrmXJRJZMain& w = journalOf(c.condition);
        EXPECT_EQ(gridRows(*w.Grid), c.rows);
        EXPECT_EQ(w.Grid->row(), 1);
        ui::unload(w);
    }
}

TEST_P(CashJournalTest, TheListBarKeyShowsTheConditionsThenTheJournal)
{
    bool shown = false;
    // openCashJournal does not return while its windows are open, so the steps that work them are
    // queued beforehand and run in the modal event loop. The journal's step is queued before the
    // click that leads to it for the same reason. A failed ASSERT_NE leaves just its own lambda,
    // which is why shown is checked at the end.
    QTimer::singleShot(0, [this, &shown] {
        auto* dialog = qobject_cast<FrmXJRJZCX*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->startDate->currentText(), QStringLiteral("2024-03"));
        EXPECT_EQ(dialog->startDate->objectName(), QStringLiteral("MonthStart"));
        EXPECT_FALSE(dialog->DateStart->isEnabled());
        EXPECT_TRUE(dialog->CHKHaveNotCer->isChecked());
        dialog->EndDate->setCurrentIndex(11);
        QTimer::singleShot(0, [this, &shown] {
            auto* w = qobject_cast<FrmXJRJZMain*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            shown = true;
            EXPECT_EQ(w->LblRJZ->text(), QStringLiteral("现 金 日 记 账"));
            EXPECT_EQ(w->sjqj->text(), QStringLiteral("2024-03-01 至 2024-12-31"));
            ASSERT_EQ(w->CateCombo->count(), 3); // 1001, 1002-01, 1002-02: leaves only
            EXPECT_EQ(w->CateCombo->itemText(0), QStringLiteral("1001 库存现金"));
            // 1001 has neither an opening nor lines, so ten months give one row of 0.00 and no
            // totals.
            EXPECT_EQ(gridRows(*w->Grid), QStringList{QStringLiteral("2024年03月01日||期初余额|RMB|||借|0.00")});

            // 查询 picks the first account again; cancelled, it changes nothing.
            w->CateCombo->setCurrentIndex(1);
            QTimer::singleShot(0, [] {
                auto* d = qobject_cast<FrmXJRJZCX*>(QApplication::activeModalWidget());
                d->OptXJ[1]->setChecked(true);
                d->DateStart->setDate(QDate(2024, 3, 5));
                d->ZWCMD[1]->click();
            });
            w->ToolBar_ButtonClick(QStringLiteral("chaxun"));
            EXPECT_EQ(w->CateCombo->currentIndex(), 1);
            EXPECT_EQ(w->sjqj->text(), QStringLiteral("2024-03-01 至 2024-12-31"));
            // This visit presses OK and nothing else: the form still holds the date option and the
            // 5 March of the cancelled visit, so the period now starts there.
            QTimer::singleShot(0, [] { qobject_cast<FrmXJRJZCX*>(QApplication::activeModalWidget())->ZWCMD[0]->click(); });
            w->ToolBar_ButtonClick(QStringLiteral("chaxun"));
            EXPECT_EQ(w->CateCombo->currentIndex(), 0);
            EXPECT_EQ(w->sjqj->text(), QStringLiteral("2024-03-05 至 2024-03-15"));
            w->ToolBar_ButtonClick(QStringLiteral("guanbi"));
        });
        dialog->ZWCMD[0]->click();
    });
    openCashJournal();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(ui::isLoaded<FrmXJRJZMain>());
    EXPECT_FALSE(ui::isLoaded<FrmXJRJZCX>()) << "the conditions go with the journal";

    QTimer::singleShot(0, [] { qobject_cast<FrmXJRJZCX*>(QApplication::activeModalWidget())->ZWCMD[1]->click(); });
    openCashJournal();
    EXPECT_FALSE(ui::isLoaded<FrmXJRJZCX>());
    EXPECT_FALSE(ui::isLoaded<FrmXJRJZMain>());
}

TEST_P(CashJournalTest, VoucherOpensTheCurrentLinesVoucherOnly)
{
    FrmXJRJZMain& w = journalOf(journalMonths(3, 3));
    for (int row : {1, 4, 6}) { // the opening, a line without a number, a total
        w.Grid->setRow(row);
        w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
        EXPECT_FALSE(ui::isLoaded<vouchers::FrmPzCXMain>()) << row;
    }
    // Row 3 is 摘要3, the third line entered in SetUp; autoNum follows the entry, while the number
    // within the day is 2.
    w.Grid->setRow(3);
    int shownVoucher = 0;
    QTimer::singleShot(0, [&shownVoucher] {
        auto* browser = qobject_cast<vouchers::FrmPzCXMain*>(QApplication::activeModalWidget());
        ASSERT_NE(browser, nullptr);
        shownVoucher = browser->list().current().autoNum;
        browser->ToolBar_ButtonClick(QStringLiteral("close"));
    });
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    EXPECT_EQ(shownVoucher, 3) << "2024-03-02 number 2";
}

// TEST_P only defines the tests; without an instantiation none of them would run.
QM_INSTANTIATE_ENGINES(CashJournalTest);

// The journal's pages, office needed.
class CashJournalPagesTest : public testing::CashBookTest {
protected:
    // An opening row on 2024-02-20 and `lines` lines a day apart from then, with a pair of total
    // rows where February ends.
    static QVector<QVariantList> journalRows(int lines)
    {
        auto money = [](double value) { return QVariant::fromValue(core::Money::fromDouble(value)); };
        auto row = [](const QDate& date, std::optional<int> number, const QString& summary, const QVariant& debit,
                      const QVariant& credit, const QVariant& balance) {
            return QVariantList{date,
                                number ? QVariant(*number) : QVariant(QString()),
                                summary,
                                QStringLiteral("RMB"),
                                debit,
                                credit,
                                QStringLiteral("借"),
                                balance};
        };
        QVector<QVariantList> rows{row(QDate(2024, 2, 20), {}, QStringLiteral("期初余额"), {}, {}, money(100))};
        // The balance starts from the opening's 100 and gains 10 a line: 110 after the first, 200
        // after the tenth.
        for (int i = 0; i < lines; ++i) {
            const QDate date = QDate(2024, 2, 20).addDays(i);
            rows << row(date, i + 1, QStringLiteral("行%1").arg(i + 1), money(10), money(0), money(110 + 10 * i));
            // 2024 is a leap year, so February ends with the tenth line, on the 29th, and its
            // debits come to 10 x 10 = 100. With 22 lines the last day is 12 March, so there is
            // one month end and 1 + 22 + 2 = 25 rows.
            if (date.month() != date.addDays(1).month())
                rows << row(date, {}, QStringLiteral("本月合计"), money(100), money(0), money(110 + 10 * i))
                     << row(date, {}, QStringLiteral("本年累计"), money(100), money(0), money(110 + 10 * i));
        }
        return rows;
    }
    static LedgerPageHeading journalHeading()
    {
        LedgerPageHeading h;
        h.code = QStringLiteral("1002-01");
        h.name = QStringLiteral("工商银行");
        h.yearText = QStringLiteral("2024年");
        h.title = QStringLiteral("现 金 日 记 账");
        h.period = QStringLiteral("2024-02-01 至 2024-03-31");
        return h;
    }
};

TEST_P(CashJournalPagesTest, PagesTakeTwentyFiveRowsWithTheirMonthCells)
{
    EXPECT_EQ(LedgerPageWriter::listSheet(LedgerPageWriter::journal(), journalHeading(), journalRows(22)).pageCount(), 1)
        << "25 rows: the opening, 22 lines, two totals";
    const core::ListSheet list = LedgerPageWriter::listSheet(LedgerPageWriter::journal(), journalHeading(), journalRows(23));
    EXPECT_EQ(list.pageCount(), 2) << "26 rows";
    qm::testing::PrintCapture capture; // the previews
    qm::testing::SheetRecorder sheets;
    // The answer must be in place before the preview, which asks between pages; two pages have one
    // gap and so one question.
    dialogs->answer(ui::Answer::Yes, QStringLiteral("是否继续查看下一页?"));
    LedgerPageWriter::preview(list);
    ASSERT_EQ(sheets.pages().size(), 2);
    EXPECT_EQ(dialogs->texts().size(), 1) << "no question after the last page";
    EXPECT_TRUE(qm::testing::matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/pages/journal-26.csv")));
}

TEST_P(CashJournalPagesTest, ACancelledPrinterDialogPrintsNothing)
{
    opening(QStringLiteral("1002-01"), 100);
    line(QDate(2024, 3, 2), 1, QStringLiteral("1002-01"), 10, 0);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("日记账.pdf"));
    qm::testing::PrintCapture capture;
    // No conditions are set here, so the journal takes the form's defaults, which are March alone,
    // as the printed period shows.
    FrmXJRJZMain& w = ui::form<FrmXJRJZMain>();
    w.RefCateList();
    w.CateCombo->setCurrentIndex(1);
    dialogs->cancelPrinter();
    w.ToolBar_ButtonClick(QStringLiteral("dayin"));
    EXPECT_TRUE(capture.printed().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));

    dialogs->choosePdfFile(pdf);
    w.ToolBar_ButtonClick(QStringLiteral("dayin"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = qm::testing::PrintCapture::pdfText(pdf).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("摘要1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2024-03-01 至 2024-03-31"))) << text.toStdString();
    // The page count is compared without spaces, so the spacing of the extracted text does not
    // matter. remove() edits its string in place and text is const, hence the copy.
    EXPECT_TRUE(QString(text).remove(u' ').contains(QStringLiteral("共1页第1页"))) << text.toStdString();
}

QM_INSTANTIATE_WIDGET_SUITE(CashJournalPagesTest);

} // namespace
} // namespace qm::books
