// The batch voucher print on both engines: its checks, the selection it prints and, through the
// real office, the pages of each voucher with their texts.

#include "vouchers/print/FrmPrintPZ.h"
#include "vouchers/tests/VoucherQueryFixture.h"

#include "core/SignInContext.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using qm::testing::PrintCapture;

namespace qm::vouchers {
namespace {

// Fills the batch print window, prints, and checks the messages and the text of the resulting
// pages. Tests of the window alone compare its selection() with an expected VoucherSelection; the
// page tests start the shared office session first and read the output back through PrintCapture
// or a PDF file. Company and supervisor are globals that appear on each page, so the fixture sets
// known names and puts the former ones back afterwards.
class BatchPrintTest : public testing::VoucherQueryTest {
protected:
    void SetUp() override
    {
        VoucherQueryTest::SetUp();
        m_company = gCompanyName;
        m_supervisor = gKJZG;
        gCompanyName = QStringLiteral("华东机械厂");
        gKJZG = QStringLiteral("王主管");
    }
    void TearDown() override
    {
        // Restored before the base class tears down, in the reverse order of SetUp, so that later
        // tests in the process don't see these names.
        gCompanyName = m_company;
        gKJZG = m_supervisor;
        VoucherQueryTest::TearDown();
    }

    // A voucher of `count` lines "摘要1"... of 100.00 debit each and a last credit line that
    // balances them.
    int writeLines(const QDate& date, int count, bool audited = false)
    {
        std::vector<VoucherLineDraft> lines;
        // For count 6 this writes 摘要1 to 摘要5 with 100 debit each; the closing line 摘要6 then
        // credits 100 * 5 = 500.
        for (int i = 1; i < count; ++i)
            lines.push_back(line(QStringLiteral("1001"), 100, 0, QStringLiteral("摘要%1").arg(i)));
        lines.push_back(line(QStringLiteral("5001"), 0, 100.0 * (count - 1), QStringLiteral("摘要%1").arg(count)));
        return write({date, "001[张三]", false, audited}, lines);
    }
    // Returns the window already loaded, or loads it on the first call. A test that wants the
    // defaults again has to unload it first.
    static FrmPrintPZ& window() { return ui::form<FrmPrintPZ>(); }
    static void print(FrmPrintPZ& w) { w.Command1[1]->click(); }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& m : dialogs->messages())
            texts << m.text;
        return texts;
    }

private:
    QString m_company;
    QString m_supervisor;
};

TEST_P(BatchPrintTest, OpensOnTheBusinessMonthForUnpostedVouchers)
{
    FrmPrintPZ& w = window();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("凭证打印"));
    for (QComboBox* list : {w.CbSMonth, w.CbEMonth, w.CbMonth}) {
        EXPECT_EQ(list->count(), 12);
        EXPECT_EQ(list->currentText(), QStringLiteral("2024-03"));
    }
    EXPECT_TRUE(w.OptPz[1]->isChecked());
    // OptPz[1] is the choice of a single month, which leaves the lists for a run of months
    // disabled until OptPz[0] is clicked.
    EXPECT_FALSE(w.CbSMonth->isEnabled());
    EXPECT_TRUE(w.OptJzPz[1]->isChecked());
    EXPECT_EQ(w.CbZDY->count(), 3);
    // No maker is chosen at first, and then the selection is not limited by maker.
    EXPECT_EQ(w.CbZDY->currentIndex(), -1);
    EXPECT_EQ(w.Command1[0]->text(), QStringLiteral("设置"));
    // The button array has a gap at index 2, so code that walks through it must expect a null
    // there.
    EXPECT_EQ(w.Command1[2], nullptr);
    EXPECT_EQ(w.Command1[3]->text(), QStringLiteral("取消"));
}

TEST_P(BatchPrintTest, SelectionsOfTheWindow)
{
    struct Case {
        const char* name;
        std::function<void(FrmPrintPZ&)> set;
        VoucherSelection expected;
    };
    auto month = [](int m) { return VoucherSelection::months({2024, m}, {2024, m}); };
    auto numbered = [&](int m, int first, int last) {
        VoucherSelection s = month(m);
        s.numbers = std::pair{first, last};
        return s;
    };
    // A start number without an end number sets no limit. Only both together give a range, such as
    // 2 to 4.
    const Case cases[] = {
        {"the business month", [](FrmPrintPZ&) {}, month(3)},
        {"only the start number: the whole month", [](FrmPrintPZ& d) { d.TxtSPz->setText(QStringLiteral("2")); }, month(3)},
        {"a number range",
         [](FrmPrintPZ& d) {
             d.TxtSPz->setText(QStringLiteral("2"));
             d.TxtEPz->setText(QStringLiteral("4"));
         },
         numbered(3, 2, 4)},
        {"a run of months",
         [](FrmPrintPZ& d) {
             // The month lists count from 0, so indexes 0 and 1 stand for January and February
             // 2024.
             d.OptPz[0]->click();
             d.CbSMonth->setCurrentIndex(0);
             d.CbEMonth->setCurrentIndex(1);
         },
         VoucherSelection::months({2024, 1}, {2024, 2})},
        {"posted vouchers of a maker",
         [](FrmPrintPZ& d) {
             d.OptJzPz[0]->setChecked(true);
             d.CbZDY->setCurrentIndex(1);
         },
         [&] {
             // Built by a lambda called on the spot, since a selection with a posted flag and a
             // maker takes several statements.
             VoucherSelection s = month(3);
             s.posted = true;
             s.maker = kZhang;
             return s;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes the one shared window, so it is unloaded to start the next case from
        // the defaults.
        ui::unload<FrmPrintPZ>();
        FrmPrintPZ& fresh = window();
        c.set(fresh);
        EXPECT_EQ(fresh.selection(), c.expected);
    }
}

TEST_P(BatchPrintTest, RangesRunningBackwardsAndEmptySelectionsPrintNothing)
{
    FrmPrintPZ& w = window();
    // From 4 to 2 runs backwards, so the print stops with a message before it looks for vouchers.
    w.TxtSPz->setText(QStringLiteral("4"));
    w.TxtEPz->setText(QStringLiteral("2"));
    print(w);
    w.OptPz[0]->click();
    EXPECT_TRUE(w.TxtSPz->text() == QStringLiteral("4")); // the numbers stay while disabled
    // March to February, again backwards, but now checked on the months; the numbers 4 and 2 are
    // still in their boxes and no longer count.
    w.CbSMonth->setCurrentIndex(2);
    w.CbEMonth->setCurrentIndex(1);
    print(w);
    // March to March is a valid range, so this print gets as far as the search and fails only
    // because nothing matches.
    w.CbEMonth->setCurrentIndex(2);
    w.OptJzPz[0]->setChecked(true); // no posted voucher in March
    print(w);
    EXPECT_EQ(messageTexts(), (QStringList{QStringLiteral("结止凭证号小于开始凭证号!"), QStringLiteral("结止月份小于开始月份!"),
                                           QStringLiteral("无凭证可打印!")}));
    // Going back to the single month clears the number boxes, although leaving it had kept them.
    w.OptPz[1]->click();
    EXPECT_TRUE(w.TxtSPz->text().isEmpty());
}

TEST_P(BatchPrintTest, ThePreviousYearVariantReadsThePreviousSet)
{
    // The previous year's set has to be open before its window loads, since the window fills its
    // list of makers from it.
    openPreviousYear();
    FrmPrintPZ_WN& w = ui::form<FrmPrintPZ_WN>();
    EXPECT_EQ(w.CbZDY->count(), 1);
    w.Command1[1]->click();
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("无凭证可打印!")});
    w.Command1[3]->click();
    EXPECT_FALSE(ui::isLoaded<FrmPrintPZ_WN>());
}

// April: 1 with six lines, audited; 2 without lines; 3 with seven lines; 4 with twelve.
TEST_P(BatchPrintTest, EachVoucherPrintsItsPagesSixLinesAPage)
{
    qm::office::OfficeSession::shared().ensureStarted();
    writeLines(QDate(2024, 4, 2), 6, true);
    addVoucher(200, 2, QDate(2024, 4, 10), {});
    writeLines(QDate(2024, 4, 20), 7);
    writeLines(QDate(2024, 4, 21), 12);
    // The page checks below rely on the numbering: the directly added voucher took 2, so the
    // written ones must have got 1, 3 and 4.
    ASSERT_EQ(value(QStringLiteral("SELECT CerID FROM CerGather WHERE CerDate = ?"), {QDate(2024, 4, 21)}).toInt(), 4);

    // Has to exist before print is called, as it collects the pages from then on.
    PrintCapture capture;
    FrmPrintPZ& w = window();
    w.CbMonth->setCurrentIndex(3);
    print(w);
    // The voucher without lines is reported and passed over; the ones after it still print.
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("2024年04月10日 的 2 号 凭证无明细")});
    const QStringList pages = capture.printed();
    // Six lines fill one page, seven need two and twelve exactly two, so 1 + 2 + 2 = 5.
    ASSERT_EQ(pages.size(), 5);
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("单位：华东机械厂")));
        EXPECT_TRUE(page.contains(QStringLiteral("会计主管：王主管")));
        EXPECT_TRUE(page.contains(QStringLiteral("制单：张三")));
    }
    // The number stands right-aligned in a narrow cell, where the text read back loses the blank.
    auto number = [](const QString& page) { return QString(page).remove(u' ').section(QStringLiteral("№"), 1).left(1); };
    // The helper takes just one character after №, which is enough for the numbers 1 to 4.
    EXPECT_EQ(number(pages[0]), QStringLiteral("1")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("第 1/1 页")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("审核：李四")));
    // Five debit lines of 100 make 500, written out in words.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("合计（大写）伍佰元整")));
    // The next voucher isn't audited: the template's own text again.
    EXPECT_EQ(number(pages[1]), QStringLiteral("3"));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("第 1/2 页")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("李四")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("审核：")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("摘要6")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("元整")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("第 2/2 页")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("摘要7")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("合计（大写）陆佰元整")));
    EXPECT_EQ(number(pages[3]), QStringLiteral("4"));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("第 1/2 页")));
    // Twelve lines end exactly at the foot of page two, and no empty third page may follow.
    EXPECT_TRUE(pages[4].contains(QStringLiteral("第 2/2 页")));
    EXPECT_TRUE(pages[4].contains(QStringLiteral("摘要12")));
    EXPECT_TRUE(pages[4].contains(QStringLiteral("合计（大写）壹仟壹佰元整")));
}

// Where no printer is installed the vouchers go into one PDF file of the name the user chooses,
// and the user is told where it is.
TEST_P(BatchPrintTest, WithoutAPrinterTheVouchersGoIntoOnePdfFileOfTheChosenName)
{
    qm::office::OfficeSession::shared().ensureStarted();
    // The outcome depends on the machine: with a printer installed the pages wouldn't go to a
    // file, so the test is skipped there.
    if (!ui::currentPrinter().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("三月凭证.pdf"));
    // The answer is set up before printing, because the question for the file name comes up during
    // the print call.
    dialogs->chooseFile(file);
    FrmPrintPZ& w = window();
    w.TxtSPz->setText(QStringLiteral("1"));
    w.TxtEPz->setText(QStringLiteral("2"));
    print(w);
    // Pages in the extracted text are divided by form feeds. Skipping empty parts drops the piece
    // after a closing one, so the count equals the number of pages.
    const QStringList pages = PrintCapture::pdfText(file).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("第 1/1 页")));
    // The window proposes this name itself; the file is still written under the name chosen above.
    EXPECT_EQ(dialogs->fileRequests().front().fileName, QStringLiteral("凭证打印.pdf"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("已打印到 PDF 文件：") + QDir::toNativeSeparators(file)});
}

// "Print to File (PDF)" chosen in 设置 is where the pages go, on any machine.
TEST_P(BatchPrintTest, PrintToFileChosenInTheSetupTakesThePages)
{
    qm::office::OfficeSession::shared().ensureStarted();
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("凭证.pdf"));
    // Answers the setup window opened by Command1[0], so it has to come before that click. The
    // choice then holds for the print that follows.
    dialogs->choosePdfFile(file);
    FrmPrintPZ& w = window();
    w.Command1[0]->click();
    // Equal start and end numbers are a valid range and select the one voucher.
    w.TxtSPz->setText(QStringLiteral("2"));
    w.TxtEPz->setText(QStringLiteral("2"));
    print(w);
    const QStringList pages = PrintCapture::pdfText(file).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("第 1/1 页")));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("已打印到 PDF 文件：") + QDir::toNativeSeparators(file)});
}

// TEST_P bodies run only for the parameters instantiated here, so a new test in this suite is
// covered without further registration.
QM_INSTANTIATE_ENGINES(BatchPrintTest);

} // namespace
} // namespace qm::vouchers
