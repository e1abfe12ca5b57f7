#include "accounts/chart/FrmCategory.h"
#include "accounts/common/KeyedTree.h"
#include "accounts/common/ReportSheetTemplate.h"
#include "accounts/tests/WindowsFixture.h"

#include "platform/office/OfficeSession.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::WindowsTest;

namespace {

QByteArray digest(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

QString pdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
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
        for (int i = 1; i <= 37; ++i)
            addAccount({QStringLiteral("1002-%1").arg(i), QStringLiteral("分户%1").arg(i, 2, 10, QChar(u'0'))});
        addAccount({"1122", "应收账款", false, 0, true});
        addPartner(7, QStringLiteral("华东公司"));
        addAccount({"1122-1", "7", true, 0, true});
        addAccount({"2202", "应付账款"});
    }
    void TearDown() override
    {
        office::OfficeSession::shared().setPrintFolder({});
        WindowsTest::TearDown();
    }

    FrmCategory& open()
    {
        FrmCategory& chart = ui::form<FrmCategory>();
        ui::show(chart);
        return chart;
    }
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
    const QString templatePath = reportSheetTemplate(QStringLiteral("科目表"));
    const QByteArray before = digest(templatePath);
    ASSERT_FALSE(before.isEmpty()) << templatePath.toStdString();

    FrmCategory& chart = open();
    printNode(chart, "K0");
    ASSERT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    const QStringList pages = QDir(jobs()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(pages.size(), 2);
    const QString first = pdfText(QDir(jobs()).filePath(pages.at(0)));
    const QString second = pdfText(QDir(jobs()).filePath(pages.at(1)));
    EXPECT_TRUE(first.contains(QStringLiteral("会计科目表"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("2024年")));
    EXPECT_TRUE(first.contains(QStringLiteral("41"))) << "C2 holds all the accounts printed";
    EXPECT_TRUE(first.contains(QStringLiteral("分户37")));
    EXPECT_TRUE(first.contains(QStringLiteral("华东公司"))) << "a partner sub-account prints its partner's name";
    EXPECT_TRUE(first.simplified().contains(QStringLiteral("共 2 页 第 1 页")));
    EXPECT_TRUE(second.contains(QStringLiteral("应付账款")));
    EXPECT_TRUE(second.simplified().contains(QStringLiteral("共 2 页 第 2 页")));
    EXPECT_FALSE(second.contains(QStringLiteral("分户01"))) << "nothing of the first page is left on the last";
    EXPECT_EQ(digest(templatePath), before) << "the template is never saved";
}

TEST_P(ChartPrintWindowTest, WithoutAPrinterThePagesBecomePdfFiles)
{
    if (!ui::currentPrinter().isEmpty())
        GTEST_SKIP() << "this workstation has a printer";
    const QString pdf = m_jobs.filePath(QStringLiteral("科目表.pdf"));
    dialogs.chooseFile(pdf);
    FrmCategory& chart = open();
    printNode(chart, "K1002");
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests().front().mode, ui::FileRequest::Mode::Save);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("分户37"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("应付账款")));

    dialogs.chooseFile(pdf);
    printNode(chart, "K0");
    EXPECT_TRUE(pdfText(m_jobs.filePath(QStringLiteral("科目表-1.pdf"))).simplified().contains(QStringLiteral("共 2 页 第 1 页")));
    EXPECT_TRUE(pdfText(m_jobs.filePath(QStringLiteral("科目表-2.pdf"))).contains(QStringLiteral("应付账款")));
}

TEST_P(ChartPrintWindowTest, NothingToPrint)
{
    FrmCategory& chart = open();
    printNode(chart, "K4");
    chart.CateTree->setCurrentItem(nullptr);
    chart.CateTree->clearSelection();
    chart.button(QStringLiteral("print"))->trigger();
    EXPECT_EQ(dialogs.texts(), (QStringList{"无科目明细记录!", "请选择要打印科目范围!"}));
}

QM_INSTANTIATE_ENGINES(ChartPrintWindowTest);
