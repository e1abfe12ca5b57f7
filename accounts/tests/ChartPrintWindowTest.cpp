/*
 * Prints the chart of accounts from its window and reads the resulting PDF files back. A node
 * selected in the tree decides which accounts are printed, and the print button starts the job.
 * Output goes to a print folder set on the shared office session, or to a file chosen in a dialog
 * when there is no printer. Folder, recorder and dialog answers must be in place before the button
 * is triggered.
 */
#include "accounts/chart/FrmCategory.h"
#include "common/widgets/KeyedTree.h"
#include "accounts/tests/WindowsFixture.h"

#include "platform/office/OfficeSession.h"
#include "platform/office/TemplateLocator.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::WindowsTest;
using qm::testing::matchesReference;
using qm::testing::PrintCapture;
using qm::testing::SheetRecorder;

namespace {

// A file that cannot be opened gives an empty array. Two failed reads would compare as equal, so
// the caller first asserts that the digest is not empty.
QByteArray digest(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// The printed chart of a set of 41 accounts: two pages of the sheet "科目表".
class ChartPrintWindowTest : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        office::OfficeSession::shared().ensureStarted();
        ASSERT_TRUE(m_jobs.isValid());
        addAccount({"1002", "银行存款", false});
        // The names are padded to two digits and the codes are not: 1002-1 is 分户01. Without
        // padding, a search for 分户1 would also match 分户10.
        for (int i = 1; i <= 37; ++i)
            addAccount({QStringLiteral("1002-%1").arg(i), QStringLiteral("分户%1").arg(i, 2, 10, QChar(u'0'))});
        addAccount({"1122", "应收账款", false, 0, true});
        addPartner(7, QStringLiteral("华东公司"));
        addAccount({"1122-1", "7", true, 0, true});
        // Row 41: 1002 and its 37 sub-accounts make 38, and 1122 with its partner account makes
        // 40. This account therefore stands alone on the second page.
        addAccount({"2202", "应付账款"});
    }
    void TearDown() override
    {
        // The office session is shared and outlives the test. Without this reset, later jobs would
        // still be sent to a folder that is removed with this fixture.
        office::OfficeSession::shared().setPrintFolder({});
        WindowsTest::TearDown();
    }

    FrmCategory& open()
    {
        FrmCategory& chart = ui::form<FrmCategory>();
        ui::show(chart);
        return chart;
    }
    // The scope is taken from the selected node, so the click has to come before the trigger.
    void printNode(FrmCategory& chart, const char* key)
    {
        clickNode(*chart.CateTree, chart.CateTree->node(QString::fromLatin1(key)));
        chart.button(QStringLiteral("print"))->trigger();
    }
    QString jobs() const { return m_jobs.filePath(QStringLiteral("jobs")); }

    QTemporaryDir m_jobs;
};

} // namespace

TEST_P(ChartPrintWindowTest, EachPageIsPrintedWithItsPageLine)
{
    office::OfficeSession::shared().setPrintFolder(jobs());
    const QString templatePath = office::TemplateLocator().findSheet(QStringLiteral("Report"), QStringLiteral("科目表"));
    const QByteArray before = digest(templatePath);
    ASSERT_FALSE(before.isEmpty()) << templatePath.toStdString();

    FrmCategory& chart = open();
    // The recorder has to exist before printing starts, since it collects what is put on the
    // sheets during the job.
    SheetRecorder sheets;
    printNode(chart, "K0");
    EXPECT_TRUE(matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/printouts/chart.csv")));
    ASSERT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    // Each page becomes a file of its own. Sorting by name is what makes entry 0 the first page.
    const QStringList pages = QDir(jobs()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(pages.size(), 2);
    const QString first = PrintCapture::pdfText(QDir(jobs()).filePath(pages.at(0)));
    const QString second = PrintCapture::pdfText(QDir(jobs()).filePath(pages.at(1)));
    EXPECT_TRUE(first.contains(QStringLiteral("会计科目表"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("2024年")));
    EXPECT_TRUE(first.contains(QStringLiteral("41"))) << "C2 holds all the accounts printed";
    EXPECT_TRUE(first.contains(QStringLiteral("分户37")));
    EXPECT_TRUE(first.contains(QStringLiteral("华东公司"))) << "a partner sub-account prints its partner's name";
    // The page line has runs of several blanks, and simplified() reduces each to one so that the
    // text can be compared.
    EXPECT_TRUE(first.simplified().contains(QStringLiteral("共 2 页 第 1 页")));
    EXPECT_TRUE(second.contains(QStringLiteral("应付账款")));
    EXPECT_TRUE(second.simplified().contains(QStringLiteral("共 2 页 第 2 页")));
    EXPECT_FALSE(second.contains(QStringLiteral("分户01"))) << "nothing of the first page is left on the last";
    EXPECT_EQ(digest(templatePath), before) << "the template is never saved";
}

TEST_P(ChartPrintWindowTest, WithoutAPrinterThePagesGoIntoThePdfFileNamed)
{
    // The file dialog appears only when no printer is set up, so on a machine with one this path
    // cannot be tested.
    if (!ui::currentPrinter().isEmpty())
        GTEST_SKIP() << "this workstation has a printer";
    const QString pdf = m_jobs.filePath(QStringLiteral("会计科目.pdf"));
    const QString told = QStringLiteral("已打印到 PDF 文件：") + QDir::toNativeSeparators(pdf);
    // The answer is queued before the print asks for it. Each print uses one up, which is why the
    // second print below queues its own.
    dialogs.chooseFile(pdf);
    FrmCategory& chart = open();
    printNode(chart, "K1002");
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests().front().mode, ui::FileRequest::Mode::Save);
    // The proposed file name comes from the sheet, not from the node, and the user's choice
    // replaces it.
    EXPECT_EQ(dialogs.fileRequests().front().fileName, QStringLiteral("科目表.pdf"));
    const QString text = PrintCapture::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("分户37"))) << text.toStdString();
    // Under K1002 there are 38 rows, which fit on one page and do not include 2202.
    EXPECT_FALSE(text.contains(QStringLiteral("应付账款")));
    EXPECT_EQ(dialogs.texts(), QStringList{told});

    // Two pages go into the one file named, not into files of other names.
    dialogs.chooseFile(pdf);
    printNode(chart, "K0");
    // Pages are separated by a form feed in the extracted text. Exactly two means that the earlier
    // one-page file was replaced and not added to.
    const QStringList pages = PrintCapture::pdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages.at(0).simplified().contains(QStringLiteral("共 2 页 第 1 页")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("应付账款")));
    EXPECT_EQ(QDir(m_jobs.path()).entryList(QDir::Files), QStringList{QStringLiteral("会计科目.pdf")});
    EXPECT_EQ(dialogs.texts().last(), told);
}

TEST_P(ChartPrintWindowTest, NothingToPrint)
{
    FrmCategory& chart = open();
    // No account in this set falls under K4, so the scope is valid but empty, and the first
    // message is shown instead of a blank page.
    printNode(chart, "K4");
    // The current item and the selection are separate states in a tree widget, so both are cleared
    // to reach the case where no scope is chosen.
    chart.CateTree->setCurrentItem(nullptr);
    chart.CateTree->clearSelection();
    chart.button(QStringLiteral("print"))->trigger();
    EXPECT_EQ(dialogs.texts(), (QStringList{"无科目明细记录!", "请选择要打印科目范围!"}));
}

QM_INSTANTIATE_ENGINES(ChartPrintWindowTest);
