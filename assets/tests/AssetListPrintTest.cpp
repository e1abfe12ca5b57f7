/*
 * Prints and exports the asset list as the register window shows it, with two cards and a totals
 * row. SetUp starts the office, stores the cards, and lists them by choosing 全部记录 in the tree;
 * both tests then press a toolbar key on that same window. The print is compared with a stored
 * reference sheet, the export is opened again and read cell by cell. Changing the cards in SetUp
 * therefore changes the expected values of both tests.
 */
#include "assets/common/ClassificationTree.h"
#include "platform/testing/LockedWrites.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/AssetListGrid.h"
#include "assets/register/FrmGDZCbzdj.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/Range.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace qm::assets {
namespace {

// The list's print on the sheet 固定资产明细表 and its export, through the real office.
class AssetListPrintTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        office::OfficeSession::shared().ensureStarted();
        addCardCodes();
        AssetCard c = sampleCard();
        c.name = QStringLiteral("旧车床");
        const QString old = AssetCardStore(db()).add(c, QStringLiteral("演示")).value;
        // These values are written straight into the row, after the store has created the card and
        // returned its number.
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE GDZCDJB SET LeiJiZJ = 1500.5, RZYiTiZJQJS = 4, PingZhengHao = 8 WHERE BianHao = ?"), {old});
        c.name = QStringLiteral("新车床");
        c.registered = QDate(2024, 5, 3);
        c.cost = c.net = core::Money::fromText(QStringLiteral("800.25"));
        AssetCardStore(db()).add(c, QStringLiteral("演示"));
        FrmGDZCbzdj& w = ui::form<FrmGDZCbzdj>();
        // Setting the current item in code does not emit a click, so the handler is called by
        // hand; without it the list would stay unfilled.
        w.FenleiTree->setCurrentItem(ClassificationTree::find(*w.FenleiTree, ClassificationTree::kAllRecords));
        w.FenleiTree_Click();
    }
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    qm::testing::ScriptedDialogs dialogs;
};

TEST_P(AssetListPrintTest, PrintShowsTheListedRowsAndTheTotals)
{
    // Both recorders have to exist before the key is pressed, since they collect what happens
    // during the call.
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder sheets;
    ui::form<FrmGDZCbzdj>().ToolBar_ButtonClick(QStringLiteral("print"));
    // Checked first, so that a print stopped by a message fails with that message as its text.
    ASSERT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(capture.previewed().size(), 1);
    EXPECT_TRUE(qm::testing::matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/printouts/assetlist.csv")));
}

TEST_P(AssetListPrintTest, ExportWritesAllColumnsOutToAA)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("固定资产明细表.xls"));
    dialogs.chooseFile(path);
    ui::form<FrmGDZCbzdj>().ToolBar_ButtonClick(QStringLiteral("dc"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("导出成功")});
    office::Application application;
    office::Workbook book = application.openWorkbook(path);
    office::Worksheet sheet = book.worksheet(QStringLiteral("Sheet1"));
    const auto cell = [&sheet](const char* reference) { return sheet.range(QString::fromLatin1(reference)).value().toString(); };
    EXPECT_EQ(cell("A1"), QStringLiteral("编  号"));
    EXPECT_EQ(cell("AA1"), QStringLiteral("凭证号"));
    // AA is the 27th column and the last one written, so the next heading cell must be empty.
    EXPECT_EQ(cell("AB1"), QString());
    // The newest card comes first, which puts the older one, with voucher 8, on sheet row 3 below
    // the heading and 新车床.
    EXPECT_EQ(cell("AA3"), QStringLiteral("8"));
    EXPECT_EQ(cell("A4"), QStringLiteral("合计"));
    // The total is 12000 of the sample card plus 800.25 of the second.
    EXPECT_EQ(cell("Q4"), QStringLiteral("12800.25"));
    // The file is released before the temporary directory that holds it is removed at the end of
    // the test.
    book.close();

    // A cancelled file choice is reported with the failure message, not passed over in silence.
    dialogs.cancelFile();
    ui::form<FrmGDZCbzdj>().ToolBar_ButtonClick(QStringLiteral("dc"));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("导出失败"));
}

QM_INSTANTIATE_ENGINES(AssetListPrintTest);

} // namespace
} // namespace qm::assets
