#include "reports/manager/FrmReport.h"

#include "common/widgets/KeyedTree.h"
#include "core/SignInContext.h"
#include "core/UserStamp.h"
#include "platform/db/Connection.h"
#include "platform/office/Application.h"
#include "platform/ui/CloseCommand.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "reports/books/ReportMoldStore.h"
#include "reports/tests/WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

namespace qm::reports {
namespace {

using testing::ReportWindowTest;

class FrmReportBooksTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        const QString site = folder.filePath(QStringLiteral("site.ini"));
        QFile ini(site);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[reports]\nfolder=%1\n").arg(folder.filePath(QStringLiteral("reports"))).toUtf8());
        ini.close();
        qputenv("QUILLMARK_SITE", site.toUtf8());
        gUserCode = QStringLiteral("01");
        book = folder.filePath(QStringLiteral("reports/月报/月报.xlt"));
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        ReportWindowTest::TearDown();
        qunsetenv("QUILLMARK_SITE");
        gUserCode.clear();
    }

    // The book with the sheets 资产表 and 利润表, stored with `holder`, and the 月报 reports.
    void storedBook(const QVariant& holder)
    {
        QDir().mkpath(QFileInfo(book).path());
        {
            office::Application office;
            office::Workbook made = office.addWorkbook();
            made.worksheet(1).setName(QStringLiteral("资产表"));
            made.addWorksheet(QStringLiteral("利润表"));
            made.saveAs(book);
        }
        account().execute(QStringLiteral("INSERT INTO ReportMold (MoldBook, MoldExcelFile, ModiUser) VALUES (?, ?, ?)"),
                          {book, localBytes(), holder});
        report(QStringLiteral("月报"), QStringLiteral("资产表"), 1, book, QStringLiteral("每月"));
        report(QStringLiteral("月报"), QStringLiteral("利润表"), 1, book);
    }
    QByteArray localBytes() const
    {
        QFile f(book);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QVariant lock() { return account().scalar(QStringLiteral("SELECT ModiUser FROM ReportMold WHERE MoldBook = ?"), {book}); }
    QByteArray storedBytes()
    {
        return account().scalar(QStringLiteral("SELECT MoldExcelFile FROM ReportMold WHERE MoldBook = ?"), {book}).toByteArray();
    }

    FrmReport& openAt(const QString& report, ReportMode mode = ReportMode::Design)
    {
        FrmReport& w = ui::form<FrmReport>();
        FrmReport::frmType = 1;
        w.ReportRef(static_cast<int>(mode));
        w.show();
        clickNode(*w.CashrunTree, w.CashrunTree->node(FrmReport::reportKey(QStringLiteral("月报"), report)));
        return w;
    }
    static QStringList enabledButtons(const FrmReport& w)
    {
        QStringList on;
        for (const char* key : {"Add", "Del", "Rename", "Copy", "Edit", "Save", "Print", "Total", "Close"})
            if (w.ToolBar->button(QString::fromLatin1(key))->isEnabled())
                on << QString::fromLatin1(key);
        return on;
    }
    void changeLocalBook()
    {
        office::Application office;
        office::Workbook edit = office.openWorkbookForEditing(book);
        edit.worksheet(QStringLiteral("资产表")).range(QStringLiteral("B2")).setValue(QStringLiteral(":QM(\"1001\")"));
        edit.save();
    }

    const QString me = core::userStamp(QStringLiteral("01"), QStringLiteral("demo"));
    QTemporaryDir folder;
    QString book;
    testing::Desktop desktop;
};

// Edit checks the book out: the stored copy over the local file, the lock taken, only Save on,
// the tree off and no close box. Save with Yes stores the book and the definition and frees the
// lock; with No it stores nothing and frees the lock.
TEST_P(FrmReportBooksTest, EditAndSaveWithYesAndNo)
{
    storedBook(QVariant());
    const QByteArray original = storedBytes();
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        SCOPED_TRACE(answer == ui::Answer::Yes ? "Yes" : "No");
        FrmReport& w = openAt(QStringLiteral("资产表"));
        QFile::resize(book, 3);  // a stale local copy
        w.ToolBar_ButtonClick(QStringLiteral("Edit"));
        EXPECT_EQ(localBytes(), storedBytes());
        EXPECT_EQ(lock().toString(), me);
        EXPECT_EQ(enabledButtons(w), QStringList{QStringLiteral("Save")});
        EXPECT_FALSE(w.CashrunTree->isEnabled());
        EXPECT_TRUE(ui::closeCommandRemoved(w));
        EXPECT_EQ(w.SSTab1->currentIndex(), 1);
        EXPECT_EQ(w.TextBook->text(), book);
        EXPECT_EQ(w.ComboSheet->currentText(), QStringLiteral("资产表"));
        EXPECT_EQ(w.TextDesc->text(), QStringLiteral("每月"));

        changeLocalBook();
        w.ComboSheet->setCurrentText(QStringLiteral("资产负债表"));
        w.TextDesc->clear();
        dialogs.answer(answer, QStringLiteral("您要保存最新的更改吗？"));
        w.ToolBar_ButtonClick(QStringLiteral("Save"));
        EXPECT_EQ(dialogs.pendingSteps(), 0u);
        EXPECT_EQ(lock().toString(), QStringLiteral(" "));
        EXPECT_TRUE(w.CashrunTree->isEnabled());
        EXPECT_EQ(w.SSTab1->currentIndex(), 0);
        const bool kept = answer == ui::Answer::Yes;
        EXPECT_EQ(storedBytes() == original, !kept);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDef WHERE ReportName = '资产负债表' AND MoldDescribe = ' '")),
                  kept ? 1 : 0);
        ASSERT_TRUE(ui::unload(w));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A report removed by another workstation during the edit: Save says so and ends the edit as No
// would, the lock freed and nothing stored.
TEST_P(FrmReportBooksTest, SaveOfAReportRemovedElsewhereEndsTheEdit)
{
    storedBook(QVariant());
    const QByteArray original = storedBytes();
    FrmReport& w = openAt(QStringLiteral("资产表"));
    w.ToolBar_ButtonClick(QStringLiteral("Edit"));
    changeLocalBook();
    auto other = site().connect(accountName());
    other->execute(QStringLiteral("DELETE FROM ReportDef WHERE ReportName = '资产表'"));
    w.ToolBar_ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(lastMessage(), kReportMissing);
    EXPECT_EQ(lock().toString(), QStringLiteral(" "));
    EXPECT_EQ(storedBytes(), original);
    EXPECT_TRUE(w.CashrunTree->isEnabled());
    EXPECT_TRUE(w.ToolBar->button(QStringLiteral("Close"))->isEnabled());
}

// Another user's lock: the question, and No leaves the window browsing and the lock as it was.
TEST_P(FrmReportBooksTest, EditOfABookAnotherHolds)
{
    const QString other = core::userStamp(QStringLiteral("02"), QStringLiteral("李四"));
    storedBook(other);
    FrmReport& w = openAt(QStringLiteral("资产表"));
    dialogs.answer(ui::Answer::No, QStringLiteral("报表模板正在被[李四]编辑，强行取消？"));
    w.ToolBar_ButtonClick(QStringLiteral("Edit"));
    EXPECT_EQ(dialogs.pendingSteps(), 0u);
    EXPECT_EQ(lock().toString(), other);
    EXPECT_TRUE(w.CashrunTree->isEnabled());
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
}

// 填表 checks the book out, hands it to the desktop, and stores it on Yes under the lock.
TEST_P(FrmReportBooksTest, FillByHandChecksTheBookOutAndIn)
{
    storedBook(QVariant());
    const QByteArray original = storedBytes();
    FrmReport& w = openAt(QStringLiteral("利润表"), ReportMode::Generate);
    QFile::resize(book, 3);
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您要保存最新填表数据吗？"));
    w.ToolBar_ButtonMenuClick(QStringLiteral("Print"), QStringLiteral("full"));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0].toLocalFile(), book);
    EXPECT_EQ(storedBytes(), original) << "the book fetched and stored back as it was";
    EXPECT_EQ(lock().toString(), QStringLiteral(" "));

    // A book without the report's sheet: the failure, nothing stored, the lock given back.
    account().execute(QStringLiteral("UPDATE ReportDef SET ReportName = '现金表' WHERE ReportName = '利润表'"));
    int root = 1;
    w.LoadReportTree(root);
    clickNode(*w.CashrunTree, w.CashrunTree->node(FrmReport::reportKey(QStringLiteral("月报"), QStringLiteral("现金表"))));
    w.ToolBar_ButtonMenuClick(QStringLiteral("Print"), QStringLiteral("full"));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("9:"))) << lastMessage().toStdString();
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(lock().toString(), QStringLiteral(" "));

    // Another's lock stops 填表 before anything opens.
    account().execute(QStringLiteral("UPDATE ReportMold SET ModiUser = '02[李四]'"));
    clickNode(*w.CashrunTree, w.CashrunTree->node(FrmReport::reportKey(QStringLiteral("月报"), QStringLiteral("资产表"))));
    dialogs.answer(ui::Answer::No);
    w.ToolBar_ButtonMenuClick(QStringLiteral("Print"), QStringLiteral("full"));
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(lock().toString(), QStringLiteral("02[李四]"));
}

// Ending the window's office asks, in the office's place, about a shown book with unsaved
// changes: Yes saves it into its own file, No drops the changes.
TEST_P(FrmReportBooksTest, ResetAsksAboutUnsavedChanges)
{
    storedBook(QVariant());
    FrmReport& w = openAt(QStringLiteral("资产表"));
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        w.ResetExcel(true);
        w.xlBook = w.xlApp->openWorkbookForEditing(book);
        w.xlBook->worksheet(1).range(QStringLiteral("C3")).setValue(answer == ui::Answer::Yes ? 2.0 : 1.0);
        dialogs.answer(answer, QStringLiteral("是否保存对<月报.xlt>的更改？"));
        w.ResetExcel(false);
        EXPECT_EQ(dialogs.pendingSteps(), 0u);
        EXPECT_FALSE(w.xlApp);
    }
    office::Application office;
    EXPECT_EQ(office.openWorkbook(book).worksheet(1).range(QStringLiteral("C3")).value(), QVariant(2.0));
}

QM_INSTANTIATE_ENGINES(FrmReportBooksTest);

} // namespace
} // namespace qm::reports
