// The account summary window offscreen: its states from opening to posting, the questions that
// chain query, print and posting, the messages; and the printout of 18 and 19 accounts read back
// from the office.

#include "books/BookProcedures.h"
#include "platform/testing/LockedWrites.h"
#include "books/summary/FrmCatecollect.h"
#include "books/tests/LedgerFixture.h"

#include "core/SignInContext.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// Runs against each engine the fixture is instantiated for. The tests queue their answers in
// `dialogs` before a click, because the questions are asked while the click is still being
// handled.
class AccountSummaryWindowTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        registerBookProcedures();
        // The window puts this text before the month in the printed heading, so the sheets
        // compared with the reference files depend on it.
        gYearText = QStringLiteral("2024年");
    }
    // ComboRef reads the vouchers once, so a test must write its lines before it calls this.
    FrmCatecollect& opened()
    {
        FrmCatecollect& w = ui::form<FrmCatecollect>();
        w.ComboRef();
        return w;
    }
    // The window's state: the enabled buttons 打印 and 记总账 and the end list.
    static QString state(const FrmCatecollect& w)
    {
        // The flags come out as 1 or 0: "print 1 post 0 end 0" is the state after a query that
        // found totals.
        return QStringLiteral("print %1 post %2 end %3")
            .arg(w.PrintCMD[1]->isEnabled())
            .arg(w.PrintCMD[2]->isEnabled())
            .arg(w.cbEID->isEnabled());
    }
    // Skips the heading row and joins the cells with "|", so a blank row of four columns reads
    // "|||".
    static QStringList rowsOfGrid(const ui::FlexGrid& grid)
    {
        QStringList out;
        for (int r = 1; r < grid.rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.cols(); ++c)
                cells << grid.textMatrix(r, c);
            out << cells.join(u'|');
        }
        return out;
    }
};

TEST_P(AccountSummaryWindowTest, StepsFromOpeningToPosting)
{
    line(QDate(2024, 3, 2), 1, QStringLiteral("1002-01"), 1000, 0);
    line(QDate(2024, 3, 5), 2, QStringLiteral("2202"), 0, 30);
    // The last argument keeps voucher 3 out of the waiting list: the end list has two entries, and
    // its amount of 5 is missing from the totals below.
    line(QDate(2024, 3, 6), 3, QStringLiteral("2202"), 0, 5, {}, false);
    FrmCatecollect& w = opened();
    EXPECT_EQ(w.lblT[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(w.cbSID->text(), QStringLiteral("1"));
    EXPECT_FALSE(w.cbSID->isEnabled());
    EXPECT_EQ(w.cbEID->count(), 2);
    EXPECT_EQ(w.cbEID->currentIndex(), -1);
    EXPECT_EQ(state(w), QStringLiteral("print 0 post 0 end 1"));
    // The end of the range was a list about 36 pixels wide beside a wide start box.
    w.show();
    // The layout gives the boxes their widths while events are processed; before that the
    // comparison would mean nothing.
    QApplication::processEvents();
    EXPECT_GE(w.cbEID->width(), w.cbSID->width() - 2);
    w.hide();

    w.PrintCMD_Click(0);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("请选择凭证号范围!")});

    dialogs->clearShown();
    // Index 1 is voucher 2, so the run is 1 to 2.
    w.cbEID->setCurrentIndex(1);
    dialogs->answer(ui::Answer::No, QStringLiteral("是否要现在打印科目汇总表?"));
    w.PrintCMD_Click(0);
    EXPECT_EQ(w.lblT[3]->text(), QStringLiteral("1 - 2"));
    EXPECT_EQ(w.lblT[2]->text(), QStringLiteral("0"));
    // 1002-01 is summed under its first four characters, 1002. The counterpart 9999 takes the
    // other side of both vouchers, 30 debit and 1,000 credit, so both columns add up to 1,030.
    EXPECT_EQ(rowsOfGrid(*w.Grid), (QStringList{"1002|银行存款|1,000.00|0.00", "2202|应付账款|0.00|30.00",
                                                "9999|对方|30.00|1,000.00", "|合计|1,030.00|1,030.00"}));
    EXPECT_EQ(state(w), QStringLiteral("print 1 post 0 end 0"));

    // A refused posting leaves every state as it was.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO ZhongZhang (JiZhangRQ, Summary, ClassCate, Debit, Credit) VALUES (?, '9-9', '1002', 0, 0)"),
        {QDate(2024, 3, 16)});
    dialogs->clearShown();
    // The handler is called directly and so runs although 记总账 is still disabled; the posting's own
    // date check is what refuses it.
    w.PrintCMD_Click(2);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("凭证记账，日期错误！ 请参照 <2024-03-16>")});
    EXPECT_EQ(state(w), QStringLiteral("print 1 post 0 end 0"));

    // Removes the later posting, so that the same run can now go through.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM ZhongZhang"));
    dialogs->clearShown();
    w.PrintCMD_Click(2);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("记总账成功!")});
    EXPECT_EQ(state(w), QStringLiteral("print 0 post 0 end 0"));
    // One row for each first-level account of the run: 1002, 2202 and 9999.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZhongZhang")).toInt(), 3);

    // The same range again: nothing found, the end list open again, no question.
    dialogs->clearShown();
    // The end list is locked, but its choice is still voucher 2, so the query runs on the same
    // range.
    w.PrintCMD_Click(0);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(rowsOfGrid(*w.Grid), QStringList{QStringLiteral("|||")});
    EXPECT_EQ(w.lblT[3]->text(), QStringLiteral("1 - 2"));
    EXPECT_EQ(state(w), QStringLiteral("print 0 post 0 end 1"));

    // Posting what was carried already writes nothing and says so.
    w.PrintCMD_Click(2);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("所选凭证已记总账!")});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZhongZhang")).toInt(), 3);

    w.PrintCMD_Click(3);
    EXPECT_FALSE(ui::isLoaded<FrmCatecollect>());
}

TEST_P(AccountSummaryWindowTest, NoWaitingVoucherLeavesTheRangeEmpty)
{
    // The month's one voucher is kept out of the waiting list, so there is no end to choose and
    // the query stops at its message.
    line(QDate(2024, 3, 2), 1, QStringLiteral("1002"), 1, 0, {}, false);
    FrmCatecollect& w = opened();
    EXPECT_TRUE(w.cbSID->text().isEmpty());
    EXPECT_EQ(w.cbEID->count(), 0);
    w.PrintCMD_Click(0);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("请选择凭证号范围!")});
}

TEST_P(AccountSummaryWindowTest, PrintsEighteenAccountsAPageThenOffersThePosting)
{
    // The two sizes lie on either side of a page break: 18 accounts fill one page, and the 19th
    // needs a second.
    for (int accounts : {18, 19}) {
        SCOPED_TRACE(accounts);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        // `accounts` - 1 accounts of their own and their counterpart 9999.
        for (int i = 1; i < accounts; ++i) {
            const QString code = QStringLiteral("3%1").arg(i, 3, 10, QLatin1Char('0'));
            // The second pass clears the vouchers but not the chart, so 3001 to 3017 are still
            // there from the first pass, and 3018 is used without being added.
            if (accounts == 18)
                addAccount({code, QStringLiteral("科目%1").arg(i)});
            line(QDate(2024, 3, 1 + i % 28), i, code, 10.0 * i, 0);
        }
        FrmCatecollect& w = opened();
        // The last entry is the highest number, which takes every voucher into the run.
        w.cbEID->setCurrentIndex(w.cbEID->count() - 1);
        // Both recorders must exist before the click, since a Yes to the first question prints
        // within that same call.
        qm::testing::PrintCapture capture;
        qm::testing::SheetRecorder sheets;
        dialogs->answer(ui::Answer::Yes, QStringLiteral("是否要现在打印科目汇总表?"));
        dialogs->answer(ui::Answer::No, QStringLiteral("是否要现在开始记总账?"));
        w.PrintCMD_Click(0);
        EXPECT_EQ(state(w), QStringLiteral("print 1 post 1 end 0")) << dialogs->texts().join(u'|').toStdString();
        EXPECT_EQ(sheets.pages().size(), accounts == 18 ? 1 : 2);
        EXPECT_EQ(capture.printed().size(), accounts == 18 ? 1 : 2);
        EXPECT_TRUE(qm::testing::matchesReference(sheets.csv(),
                                                  QStringLiteral(QM_TEST_SOURCE_DIR "/summary/summary-%1.csv").arg(accounts)));
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZhongZhang")).toInt(), 0) << "No leaves the posting for later";
        // Posting is enabled by now; unloading the window lets the next pass start from one with
        // its gates closed.
        ui::unload<FrmCatecollect>();
        dialogs->clearShown();
    }
}

QM_INSTANTIATE_ENGINES(AccountSummaryWindowTest);

} // namespace
} // namespace qm::books
