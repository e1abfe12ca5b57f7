#include "reports/manager/FrmReport.h"
#include "platform/testing/LockedWrites.h"

#include "common/widgets/KeyedTree.h"
#include "core/SignInContext.h"
#include "core/UserStamp.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeSession.h"
#include "platform/ui/CloseCommand.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/PdfPreview.h"
#include "reports/books/ReportMoldStore.h"
#include "reports/manager/ConsolidationPage.h"
#include "reports/manager/DefinitionPage.h"
#include "reports/manager/GeneratePage.h"
#include "reports/tests/WindowFixture.h"
#include "schema/DimensionRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

namespace qm::reports {
namespace {

using testing::ReportWindowTest;

// Counts the previews the window shows, in the program's preview window's place.
class Previews : public ui::PreviewHandler {
public:
    Previews() : m_previous(ui::setPreviewHandler(this)) {}
    ~Previews() override { ui::setPreviewHandler(m_previous); }
    bool show(const ui::PreviewRequest&, QWidget*) override
    {
        ++shown;
        return true;
    }
    int shown = 0;

private:
    ui::PreviewHandler* m_previous;
};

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
        qm::testing::locked(account()).execute(
            QStringLiteral("INSERT INTO ReportMold (MoldBook, MoldExcelFile, ModiUser) VALUES (?, ?, ?)"),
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
        clickNode(*w.CashrunTree, w.CashrunTree->node(ReportTree::reportKey(QStringLiteral("月报"), report)));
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
    // 资产表 in an edit begun by the toolbar, its local book changed since.
    FrmReport& editedLocally()
    {
        FrmReport& w = openAt(QStringLiteral("资产表"));
        w.ToolBar_ButtonClick(QStringLiteral("Edit"));
        changeLocalBook();
        return w;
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
    Previews previews;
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
        QFile::resize(book, 3); // a stale local copy
        w.ToolBar_ButtonClick(QStringLiteral("Edit"));
        EXPECT_EQ(localBytes(), storedBytes());
        EXPECT_EQ(lock().toString(), me);
        EXPECT_EQ(enabledButtons(w), QStringList{QStringLiteral("Save")});
        EXPECT_FALSE(w.CashrunTree->isEnabled());
        EXPECT_TRUE(ui::closeCommandRemoved(w));
        EXPECT_EQ(w.SSTab1->currentIndex(), 1);
        EXPECT_EQ(w.definitionPage->TextBook->text(), book);
        EXPECT_EQ(w.definitionPage->ComboSheet->currentText(), QStringLiteral("资产表"));
        EXPECT_EQ(w.definitionPage->TextDesc->text(), QStringLiteral("每月"));

        changeLocalBook();
        w.definitionPage->ComboSheet->setCurrentText(QStringLiteral("资产负债表"));
        w.definitionPage->TextDesc->clear();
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

// The user's own second program has the book open in its office: a check-out by Edit or 填表
// says so and leaves the local file, the lock and the window as they were; once the book is
// closed there, the check-out writes the stored copy over the local file again.
TEST_P(FrmReportBooksTest, ACheckOutOfABookOpenInAnOfficeSaysSoAndWritesNothing)
{
    storedBook(me);
    const struct {
        const char* name;
        ReportMode mode;
        std::function<void(FrmReport&)> checkOut;
    } cases[] = {
        {"Edit", ReportMode::Design, [](FrmReport& w) { w.ToolBar_ButtonClick(QStringLiteral("Edit")); }},
        {"填表", ReportMode::Generate,
         [](FrmReport& w) { w.ToolBar_ButtonMenuClick(QStringLiteral("Print"), QStringLiteral("full")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(account()).execute(QStringLiteral("UPDATE ReportMold SET ModiUser = ?"), {me});
        changeLocalBook();
        const QByteArray local = localBytes();
        ASSERT_NE(local, storedBytes());
        FrmReport& w = openAt(QStringLiteral("资产表"), c.mode);
        {
            office::Application secondProgram;
            office::Workbook filling = secondProgram.openWorkbookForEditing(book);
            filling.worksheet(QStringLiteral("资产表")).range(QStringLiteral("C3")).setValue(7.0);
            c.checkOut(w);
            EXPECT_EQ(lastMessage(), QStringLiteral("模板册名<") + book
                                         + QStringLiteral(">正在 LibreOffice 中打开，请先在那里保存并关闭它，再重新操作。"));
            EXPECT_EQ(localBytes(), local);
            EXPECT_EQ(lock().toString(), me);
            EXPECT_TRUE(w.CashrunTree->isEnabled());
            EXPECT_EQ(w.SSTab1->currentIndex(), 0);
        }
        dialogs.clearShown();
        if (c.mode == ReportMode::Design) {
            w.ToolBar_ButtonClick(QStringLiteral("Edit"));
            EXPECT_EQ(localBytes(), storedBytes()) << "checked out again once the book is closed";
            EXPECT_EQ(w.SSTab1->currentIndex(), 1);
            dialogs.answer(ui::Answer::No, QStringLiteral("您要保存最新的更改吗？"));
            w.ToolBar_ButtonClick(QStringLiteral("Save"));
            EXPECT_EQ(lock().toString(), QStringLiteral(" "));
        }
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
    FrmReport& w = editedLocally();
    auto other = site().connect(accountName());
    qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM ReportDef WHERE ReportName = '资产表'"));
    w.ToolBar_ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(lastMessage(), kReportMissing);
    EXPECT_EQ(lock().toString(), QStringLiteral(" "));
    EXPECT_EQ(storedBytes(), original);
    EXPECT_TRUE(w.CashrunTree->isEnabled());
    EXPECT_TRUE(w.ToolBar->button(QStringLiteral("Close"))->isEnabled());
}

// During the edit another workstation deletes the report and makes another of its name, on
// another book: Save with Yes refuses it as changed and ends the edit, the lock freed, the book
// and the other report's definition as they were.
TEST_P(FrmReportBooksTest, SaveOfAReportReplacedElsewhereEndsTheEditAndLeavesTheNewOne)
{
    storedBook(QVariant());
    const QByteArray original = storedBytes();
    FrmReport& w = editedLocally();
    auto other = site().connect(accountName());
    qm::testing::locked(*other).executeScript(
        QStringLiteral("DELETE FROM ReportDef WHERE ReportName = '资产表'; INSERT INTO ReportDef (ClassName, ReportName, "
                       "MoldBook, MoldDescribe, ReportSave, DateFormat, ReportQuShu) VALUES ('月报', '资产表', '年报.xlt', "
                       "'年度', ' ', ' ', 1)"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您要保存最新的更改吗？"));
    w.ToolBar_ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(lastMessage(), db::StaleRecord::defaultMessage());
    EXPECT_EQ(lock().toString(), QStringLiteral(" "));
    EXPECT_EQ(storedBytes(), original);
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT MoldBook FROM ReportDef WHERE ReportName = '资产表'")).toString(),
              QStringLiteral("年报.xlt"));
    EXPECT_TRUE(w.CashrunTree->isEnabled());
    EXPECT_TRUE(w.ToolBar->button(QStringLiteral("Close"))->isEnabled());
}

// Another user force-releases the lock during the edit, takes it and stores his copy: Save with
// Yes says the lock was lost and ends the edit, storing neither the book nor the definition.
TEST_P(FrmReportBooksTest, SaveAfterTheLockWasTakenAwayStoresNothingAndEndsTheEdit)
{
    storedBook(QVariant());
    FrmReport& w = openAt(QStringLiteral("资产表"));
    w.ToolBar_ButtonClick(QStringLiteral("Edit"));
    ASSERT_EQ(lock().toString(), me);

    auto other = site().connect(accountName());
    const QString them = core::userStamp(QStringLiteral("02"), QStringLiteral("李四"));
    ReportMoldStore theirs(*other, ReportPaths(folder.filePath(QStringLiteral("reports"))), them);
    EXPECT_FALSE(theirs.CheckOutTemplateBook(book, [](const QString&) { return true; }));
    ASSERT_TRUE(theirs.CheckOutTemplateBook(book, {}));
    changeLocalBook();
    ASSERT_TRUE(theirs.CheckInTemplateBook(true, book, book));
    const QByteArray stored = storedBytes();

    QFile::resize(book, 5); // this workstation's copy, which must not be stored
    w.definitionPage->ComboSheet->setCurrentText(QStringLiteral("资产负债表"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您要保存最新的更改吗？"));
    w.ToolBar_ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(dialogs.pendingSteps(), 0u);
    EXPECT_EQ(lastMessage(), ReportMoldStore::kLockLost);
    EXPECT_EQ(storedBytes(), stored);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDef WHERE ReportName = '资产负债表'")), 0);
    EXPECT_TRUE(w.CashrunTree->isEnabled());
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(lock().toString(), QStringLiteral(" "));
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

// 填表 works in an office window: where none can be shown, it says why and what to install,
// fills and stores nothing and gives the book's lock back.
TEST_P(FrmReportBooksTest, FillByHandWithoutAnOfficeWindowSaysWhyAndGivesTheLockBack)
{
    ASSERT_FALSE(office::OfficeSession::shared().showsWindows());
    storedBook(QVariant());
    const QByteArray original = storedBytes();
    FrmReport& w = openAt(QStringLiteral("利润表"), ReportMode::Generate);
    w.ToolBar_ButtonMenuClick(QStringLiteral("Print"), QStringLiteral("full"));
    EXPECT_EQ(lastMessage(), office::OfficeSession::shared().noWindowsReason());
    EXPECT_FALSE(lastMessage().isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty()) << "nothing handed to a desktop program that may not be there";
    EXPECT_EQ(storedBytes(), original);
    EXPECT_EQ(lock().toString(), QStringLiteral(" "));

    // Another's lock stops 填表 before anything opens.
    qm::testing::locked(account()).execute(QStringLiteral("UPDATE ReportMold SET ModiUser = '02[李四]'"));
    clickNode(*w.CashrunTree, w.CashrunTree->node(ReportTree::reportKey(QStringLiteral("月报"), QStringLiteral("资产表"))));
    dialogs.answer(ui::Answer::No);
    w.ToolBar_ButtonMenuClick(QStringLiteral("Print"), QStringLiteral("full"));
    EXPECT_EQ(lock().toString(), QStringLiteral("02[李四]"));
}

// Ending the window's office asks, in the office's place, about a shown book with unsaved
// changes: Yes saves it into its own file, No drops the changes.
TEST_P(FrmReportBooksTest, ResetAsksAboutUnsavedChanges)
{
    storedBook(QVariant());
    FrmReport& w = openAt(QStringLiteral("资产表"));
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        w.excel().ResetExcel(true);
        w.excel().xlBook = w.excel().xlApp->openWorkbookForEditing(book);
        w.excel().xlBook->worksheet(1).range(QStringLiteral("C3")).setValue(answer == ui::Answer::Yes ? 2.0 : 1.0);
        dialogs.answer(answer, QStringLiteral("是否保存对<月报.xlt>的更改？"));
        w.excel().ResetExcel(false);
        EXPECT_EQ(dialogs.pendingSteps(), 0u);
        EXPECT_FALSE(w.excel().xlApp);
    }
    office::Application office;
    EXPECT_EQ(office.openWorkbook(book).worksheet(1).range(QStringLiteral("C3")).value(), QVariant(2.0));
}

// The generate page: opened from the report's stored settings with the book fetched, a run over
// the whole group (its sheets in the reverse of the list's order) shown as a preview, and the
// return storing the settings, an empty date text as one blank.
TEST_P(FrmReportBooksTest, GeneratePageRunAndReturn)
{
    storedBook(QVariant());
    FrmReport& w = openAt(QStringLiteral("资产表"), ReportMode::Generate);
    QFile::remove(book);
    w.ToolBar_ButtonClick(QStringLiteral("Print"));
    EXPECT_TRUE(QFile::exists(book)) << "the stored book fetched";
    EXPECT_EQ(enabledButtons(w), QStringList{QStringLiteral("Close")});
    EXPECT_FALSE(w.CashrunTree->isEnabled());
    EXPECT_EQ(w.SSTab1->currentIndex(), 1);
    EXPECT_EQ(w.Frame2->dateBox->date(), kWorkDate);
    EXPECT_EQ(w.Frame2->ComFZHS->itemText(0), QStringLiteral("无"));
    EXPECT_EQ(w.Frame2->ComFZHSName->count(), 1);

    w.Frame2->dateTextBox->setCurrentIndex(1);
    w.Frame2->dateTextChosen();
    const QString saveName = QFileInfo(book).path() + QStringLiteral("/月报2024年3月.XLS");
    EXPECT_EQ(w.Frame2->saveBox->text(), saveName);
    w.Frame2->Check1->setChecked(true);
    w.Frame2->Check2->setChecked(true);
    w.Frame2->cmdPreview_Click();
    ASSERT_TRUE(w.excel().xlBook);
    ASSERT_EQ(w.excel().xlBook->worksheetCount(), 2);
    EXPECT_EQ(w.excel().xlBook->worksheet(1).name(), QStringLiteral("资产表2024年3月"));
    EXPECT_EQ(w.excel().xlBook->worksheet(2).name(), QStringLiteral("利润表2024年3月"));
    EXPECT_TRUE(QFile::exists(saveName));
    EXPECT_EQ(previews.shown, 1) << "the book's preview in the preview window";
    EXPECT_TRUE(w.SSTab1->isEnabled());

    dialogs.answer(ui::Answer::Yes, QStringLiteral("您需要保存当前设置吗?"));
    w.Frame2->leave();
    EXPECT_EQ(dialogs.pendingSteps(), 0u);
    EXPECT_FALSE(w.excel().xlApp);
    EXPECT_TRUE(w.CashrunTree->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDef WHERE ReportName = '资产表' AND DateFormat = '2024年3月' "
                                   "AND ReportSave = ?"),
                    {saveName}),
              1);

    clickNode(*w.CashrunTree, w.CashrunTree->node(ReportTree::reportKey(QStringLiteral("月报"), QStringLiteral("利润表"))));
    w.ToolBar_ButtonClick(QStringLiteral("Print"));
    w.Frame2->dateTextBox->setCurrentText(QString());
    w.Frame2->saveBox->clear();
    dialogs.answer(ui::Answer::Yes);
    w.Frame2->leave();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDef WHERE ReportName = '利润表' AND DateFormat = ' ' "
                                   "AND ReportSave = ' '")),
              1);
    EXPECT_EQ(w.Frame2->saveBox->text(), QStringLiteral(" "));
}

// 报表生成 changed the time of 月报.xlt, which a run only reads and closes unsaved: opening the page
// fetches the stored book only where the local one is not that book, and no run writes it, a run
// of the whole group saving beside it, or one reading the month saved before, included.
TEST_P(FrmReportBooksTest, TheGeneratePageNeverWritesTheTemplateBook)
{
    storedBook(QVariant());
    const QByteArray bytes = localBytes();
    const QDateTime made(QDate(2020, 1, 2), QTime(3, 4, 5));
    {
        QFile file(book);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(made, QFileDevice::FileModificationTime));
    }
    const auto untouched = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(QFileInfo(book).lastModified(), made);
        EXPECT_EQ(localBytes(), bytes);
        EXPECT_EQ(QDir(QFileInfo(book).path()).entryList({QStringLiteral(".~lock*")}, QDir::Hidden | QDir::Files), QStringList{})
            << "no office holds it for editing";
    };
    FrmReport& w = openAt(QStringLiteral("资产表"), ReportMode::Generate);
    w.ToolBar_ButtonClick(QStringLiteral("Print"));
    untouched("the page opened over the book as stored");
    w.Frame2->Check1->setChecked(true);
    w.Frame2->Check2->setChecked(true);
    for (const QDate day : {QDate(2024, 2, 29), QDate(2024, 3, 31)}) {
        w.Frame2->dateBox->setDate(day);
        w.Frame2->dateChanged();
        w.Frame2->dateTextBox->setCurrentIndex(1);
        w.Frame2->dateTextChosen();
        w.Frame2->cmdPreview_Click();
        ASSERT_TRUE(w.excel().xlBook);
        EXPECT_TRUE(QFile::exists(w.Frame2->saveBox->text()));
        untouched("a run");
    }
    dialogs.answer(ui::Answer::No, QStringLiteral("您需要保存当前设置吗?"));
    w.Frame2->leave();
    untouched("the office ended");

    // A local book that is not the stored one is the stored one again.
    {
        QFile file(book);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("edited elsewhere");
    }
    w.ToolBar_ButtonClick(QStringLiteral("Print"));
    EXPECT_EQ(localBytes(), bytes);
}

// The dimension lists: the fixed two and every registered one, each with its item table; an
// item names the file, "无" leaves the name, and a later date change names it by the group again.
TEST_P(FrmReportBooksTest, GeneratePageDimensionsAndItems)
{
    storedBook(QVariant());
    schema::DimensionRegistry(account()).createDimension(QStringLiteral(" 客户 "), QStringLiteral("KHHS_ID"));
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (7, ' 工程甲 '), (9, '工程乙')"));
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO KHHS_ID (ID, Name) VALUES (3, '华东')"));
    FrmReport& w = openAt(QStringLiteral("资产表"), ReportMode::Generate);
    w.ToolBar_ButtonClick(QStringLiteral("Print"));
    const auto entries = [](const QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i) + u'=' + box->itemData(i).toString();
        return out;
    };
    EXPECT_EQ(entries(w.Frame2->ComFZHS), (QStringList{QStringLiteral("无=无"), QStringLiteral("项目核算=xmhs_ID"),
                                                       QStringLiteral("仓库核算=DBCK_ID"), QStringLiteral("客户=KHHS_ID")}));
    EXPECT_EQ(entries(w.Frame2->ComFZHSName), QStringList{QStringLiteral("无=0")});

    const QString folderPart = QFileInfo(book).path() + u'/';
    w.Frame2->ComFZHS->setCurrentIndex(1);
    w.Frame2->ComFZHS_Click();
    EXPECT_EQ(entries(w.Frame2->ComFZHSName),
              (QStringList{QStringLiteral("无=0"), QStringLiteral("工程甲=7"), QStringLiteral("工程乙=9")}));
    w.Frame2->ComFZHSName->setCurrentIndex(1);
    w.Frame2->ComFZHSName_Click();
    EXPECT_EQ(w.Frame2->saveBox->text(),
              folderPart + QStringLiteral("工程甲") + w.Frame2->dateTextBox->currentText() + QStringLiteral(".XLS"));
    w.Frame2->ComFZHSName->setCurrentIndex(0);
    w.Frame2->ComFZHSName_Click();
    EXPECT_TRUE(w.Frame2->saveBox->text().contains(QStringLiteral("工程甲"))) << "无 leaves the name";

    w.Frame2->ComFZHS->setCurrentIndex(3);
    w.Frame2->ComFZHS_Click();
    EXPECT_EQ(entries(w.Frame2->ComFZHSName), (QStringList{QStringLiteral("无=0"), QStringLiteral("华东=3")}));
    w.Frame2->dateBox->setDate(w.Frame2->dateBox->date().addMonths(1));
    EXPECT_EQ(
        w.Frame2->saveBox->text().toStdString(),
        (folderPart + QStringLiteral("月报") + w.Frame2->dateTextBox->currentText() + QStringLiteral(".XLS")).toStdString());
    EXPECT_EQ(w.Frame2->dateTextBox->currentIndex(), 0) << "no date text was chosen: the year text";
}

// A report whose sheet is missing from its book ends the run: nothing shown or saved, the page
// handed back and the office quit.
TEST_P(FrmReportBooksTest, AMissingSheetEndsTheRunAndHandsThePageBack)
{
    storedBook(QVariant());
    report(QStringLiteral("月报"), QStringLiteral("现金表"), 1, book);
    FrmReport& w = openAt(QStringLiteral("资产表"), ReportMode::Generate);
    w.ToolBar_ButtonClick(QStringLiteral("Print"));
    w.Frame2->Check1->setChecked(true);
    w.Frame2->Check2->setChecked(true);
    w.Frame2->cmdPreview_Click();
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("模板表名<现金表>不存在，请进行编辑检查。")));
    EXPECT_FALSE(w.excel().xlBook);
    EXPECT_FALSE(w.excel().xlApp);
    EXPECT_FALSE(QFile::exists(w.Frame2->saveBox->text()));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(w.SSTab1->isEnabled());
    EXPECT_TRUE(w.ProgressBar1->isHidden());
    EXPECT_EQ(w.SSTab1->currentIndex(), 1) << "the page stays for another try";
}

// The consolidation page: units picked two or more at a time (a date change asks for them
// again), the run over them shown when done, and the return storing the settings and the
// parameter rows; a blank date text stores no parameter rows.
TEST_P(FrmReportBooksTest, ConsolidationPagePickRunAndReturn)
{
    storedBook(QVariant());
    {
        office::Application office;
        office::Workbook edit = office.openWorkbookForEditing(book);
        office::Worksheet sheet = edit.worksheet(QStringLiteral("资产表"));
        sheet.range(QStringLiteral("A1")).setValue(QStringLiteral(":下级单位"));
        sheet.range(QStringLiteral("B1")).setValue(QStringLiteral(":sub(下级单位!B1)"));
        sheet.range(QStringLiteral("A3")).setValue(QStringLiteral(":sum(下级单位!B1)"));
        edit.save();
        for (const auto& [file, figure] :
             {std::pair{QStringLiteral("BJ2024年3月.xls"), 1}, std::pair{QStringLiteral("SH2024年3月.xls"), 2}}) {
            office::Workbook unit = office.addWorkbook();
            unit.worksheet(1).setName(QStringLiteral("资产表"));
            unit.worksheet(1).range(QStringLiteral("B1")).setValue(figure);
            unit.saveAs(folder.filePath(QStringLiteral("units/") + file));
        }
    }
    qm::testing::locked(account()).execute(QStringLiteral("UPDATE ReportMold SET MoldExcelFile = ? WHERE MoldBook = ?"),
                                           {localBytes(), book});
    const QString bj = folder.filePath(QStringLiteral("units/BJ2024年3月.xls"));
    const QString sh = folder.filePath(QStringLiteral("units/SH2024年3月.xls"));

    FrmReport& w = openAt(QStringLiteral("资产表"), ReportMode::Consolidate);
    w.ToolBar_ButtonClick(QStringLiteral("Total"));
    EXPECT_EQ(w.SSTab1->currentIndex(), 2);
    EXPECT_FALSE(w.CashrunTree->isEnabled());
    EXPECT_FALSE(w.Frame3->CmdTotal->isEnabled());
    w.Frame3->dateTextBox->setCurrentIndex(1);
    w.Frame3->dateTextChosen();
    EXPECT_EQ(w.Frame3->saveBox->text(), QFileInfo(book).path() + QStringLiteral("/月报资产表2024年3月.XLS"));

    dialogs.chooseFiles({bj});
    w.Frame3->CmdSelectFile1_Click();
    EXPECT_EQ(w.CashrunGrid->rows(), 3) << "one book alone adds no rows";
    EXPECT_FALSE(w.Frame3->CmdTotal->isEnabled());
    dialogs.chooseFiles({bj, sh});
    w.Frame3->CmdSelectFile1_Click();
    EXPECT_EQ(column(*w.CashrunGrid, 2).mid(2), (QStringList{QStringLiteral("BJ2024年3月"), QStringLiteral("SH2024年3月")}));
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(w.Frame3->CmdTotal->isEnabled());
    w.Frame3->dateBox->setDate(kWorkDate.addMonths(1));
    EXPECT_FALSE(w.Frame3->CmdTotal->isEnabled()) << "a new date asks for the units again";
    w.Frame3->dateBox->setDate(kWorkDate);
    dialogs.chooseFiles({bj, sh});
    w.Frame3->CmdSelectFile1_Click();
    ASSERT_TRUE(w.Frame3->CmdTotal->isEnabled());

    w.Frame3->CmdTotal_Click();
    EXPECT_EQ(lastMessage().toStdString(), "报表已生成，点击<确定>显示已生成的报表。");
    const QString summary = QFileInfo(book).path() + QStringLiteral("/月报2024年3月.xls");
    ASSERT_TRUE(QFile::exists(summary));
    ASSERT_TRUE(w.excel().xlBook);
    EXPECT_EQ(w.excel().xlBook->worksheet(1).range(1, 1, 4, 2).formulas(),
              (QVector<QStringList>{{QStringLiteral("BJ"), QStringLiteral("1")},
                                    {QStringLiteral("SH"), QStringLiteral("2")},
                                    {QString(), QString()},
                                    {QStringLiteral("3"), QString()}}));
    EXPECT_EQ(previews.shown, 1) << "the summary's preview";
    EXPECT_TRUE(w.SSTab1->isEnabled());

    dialogs.answer(ui::Answer::Yes, QStringLiteral("您需要保存当前设置吗？"));
    w.Frame3->leave();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDefChild")), 2);
    EXPECT_EQ(w.CashrunGrid->rows(), 3) << "the group's reports alone";
    EXPECT_TRUE(w.CashrunTree->isEnabled());

    w.ToolBar_ButtonClick(QStringLiteral("Total"));
    EXPECT_TRUE(w.Frame3->CmdTotal->isEnabled()) << "the stored unit books loaded";
    w.Frame3->dateTextBox->setCurrentText(QString());
    dialogs.answer(ui::Answer::Yes);
    w.Frame3->leave();
    EXPECT_EQ(lastMessage(), QStringLiteral("日期格式不正确, 所选报表信息没有保存!"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDef WHERE ReportName = '资产表' AND DateFormat = ' '")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDefChild")), 2);
}

// A unit's file is received under the unit's name, replacing a copy there; a file that already
// is its own copy is left alone; a prefix no unit has asks about the unit register.
TEST_P(FrmReportBooksTest, ReceivingUnitFiles)
{
    storedBook(QVariant());
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO DeptDef (Code, PathName, DeptName, ReportHead) VALUES "
                                                          "('01', '北京分部', '北京分部', 'BJ'), ('02', 'SH', 'SH', 'SH')"));
    QDir().mkpath(folder.filePath(QStringLiteral("units")));
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const QString sent = folder.filePath(QStringLiteral("units/BJ2024年3月.xls"));
    ASSERT_TRUE(write(sent, "new"));
    FrmReport& w = openAt(QStringLiteral("资产表"), ReportMode::Consolidate);
    w.ToolBar_ButtonClick(QStringLiteral("Total"));
    w.Frame3->dateTextBox->setCurrentIndex(1);
    w.Frame3->dateTextChosen();
    const QString target = QFileInfo(book).path() + QStringLiteral("/北京分部2024年3月.xls");
    ASSERT_TRUE(write(target, "old"));

    dialogs.chooseFile(sent).answer(ui::Answer::Yes);
    w.Frame3->CmdGetFile_Click();
    QFile received(target);
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    EXPECT_EQ(received.readAll(), QByteArray("new"));
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("接收完毕！")));
    EXPECT_TRUE(QFile::exists(sent)) << "the sent file stays";

    const QString own = QFileInfo(book).path() + QStringLiteral("/SH2024年3月.xls");
    ASSERT_TRUE(write(own, "mine"));
    dialogs.chooseFile(own).answer(ui::Answer::Yes);
    w.Frame3->CmdGetFile_Click();
    QFile kept(own);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("mine"));
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("接收完毕！")));

    // A unit's name that would lead the copy out of the folder copies nothing.
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO DeptDef (Code, PathName, DeptName, ReportHead) VALUES ('05', 'x', '../外', 'WW')"));
    const QString outward = folder.filePath(QStringLiteral("units/WW2024年3月.xls"));
    ASSERT_TRUE(write(outward, "x"));
    dialogs.chooseFile(outward);
    w.Frame3->CmdGetFile_Click();
    EXPECT_EQ(lastMessage(), QStringLiteral("单位名称<../外>不能用作文件名。"));
    EXPECT_FALSE(QFile::exists(QFileInfo(book).path() + QStringLiteral("/../外2024年3月.xls")));

    const QString stranger = folder.filePath(QStringLiteral("units/TJ2024年3月.xls"));
    ASSERT_TRUE(write(stranger, "x"));
    dialogs.chooseFile(stranger).answer(ui::Answer::No);
    w.Frame3->CmdGetFile_Click();
    EXPECT_EQ(lastMessage(), QStringLiteral("在单位库中未找到相应的报表前缀, 您要编辑进行单位库维护么？"));
    EXPECT_EQ(dialogs.pendingSteps(), 0u);
}

// What both run pages share, each page in its mode with its command and its tab.
struct RunPageCase {
    const char* name;
    ReportMode mode;
    const char* command;
    int tab;
};
constexpr RunPageCase kRunPages[] = {{"generate", ReportMode::Generate, "Print", 1},
                                     {"consolidation", ReportMode::Consolidate, "Total", 2}};

RunPage& runPage(FrmReport& w, const RunPageCase& c)
{
    return c.mode == ReportMode::Generate ? static_cast<RunPage&>(*w.Frame2) : *w.Frame3;
}

// A run page opens only when the report's template book is there: without it the page says so
// and the window stays on the list, the tree and the report's commands on.
TEST_P(FrmReportBooksTest, ARunPageWithoutItsBookStaysClosed)
{
    report(QStringLiteral("月报"), QStringLiteral("资产表"), 1, folder.filePath(QStringLiteral("reports/月报/没有.xlt")));
    for (const RunPageCase& c : kRunPages) {
        SCOPED_TRACE(c.name);
        FrmReport& w = openAt(QStringLiteral("资产表"), c.mode);
        w.ToolBar_ButtonClick(QString::fromLatin1(c.command));
        EXPECT_EQ(lastMessage(), QStringLiteral("模板册名不存在，请进行编辑检查。"));
        EXPECT_EQ(w.SSTab1->currentIndex(), 0);
        EXPECT_FALSE(w.SSTab1->isTabEnabled(1));
        EXPECT_FALSE(w.SSTab1->isTabEnabled(2));
        EXPECT_TRUE(w.CashrunTree->isEnabled());
        EXPECT_TRUE(w.ToolBar->button(QString::fromLatin1(c.command))->isEnabled());
        ASSERT_TRUE(ui::unload(w));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The book is open in the user's office, with work saved there and not yet checked in: a run page
// says so and stays closed, and the local file keeps that work instead of taking the stored copy.
TEST_P(FrmReportBooksTest, ARunPageOfABookOpenInAnOfficeSaysSoAndKeepsTheLocalFile)
{
    storedBook(QVariant());
    changeLocalBook();
    const QByteArray saved = localBytes();
    ASSERT_NE(saved, storedBytes());
    office::Application secondProgram;
    office::Workbook open = secondProgram.openWorkbookForEditing(book);
    for (const RunPageCase& c : kRunPages) {
        SCOPED_TRACE(c.name);
        FrmReport& w = openAt(QStringLiteral("资产表"), c.mode);
        w.ToolBar_ButtonClick(QString::fromLatin1(c.command));
        EXPECT_EQ(lastMessage(), QStringLiteral("模板册名<") + book
                                     + QStringLiteral(">正在 LibreOffice 中打开，请先在那里保存并关闭它，再重新操作。"));
        EXPECT_EQ(localBytes(), saved);
        EXPECT_TRUE(lock().isNull()) << "the editing lock is no concern of a run";
        EXPECT_EQ(w.SSTab1->currentIndex(), 0);
        EXPECT_TRUE(w.CashrunTree->isEnabled());
        ASSERT_TRUE(ui::unload(w));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The return stores the settings of the report the page was opened for; when another
// workstation removed it meanwhile, the return says so and the page stays open.
TEST_P(FrmReportBooksTest, AReturnWhoseReportWasRemovedStaysOnThePage)
{
    storedBook(QVariant());
    auto other = site().connect(accountName());
    for (const RunPageCase& c : kRunPages) {
        SCOPED_TRACE(c.name);
        FrmReport& w = openAt(QStringLiteral("利润表"), c.mode);
        w.ToolBar_ButtonClick(QString::fromLatin1(c.command));
        ASSERT_EQ(w.SSTab1->currentIndex(), c.tab);
        qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM ReportDef WHERE ReportName = '利润表'"));
        dialogs.answer(ui::Answer::Yes);
        runPage(w, c).leave();
        EXPECT_EQ(lastMessage(), kReportMissing);
        EXPECT_EQ(w.SSTab1->currentIndex(), c.tab);
        EXPECT_FALSE(w.CashrunTree->isEnabled());
        EXPECT_EQ(enabledButtons(w), QStringList{QStringLiteral("Close")});
        report(QStringLiteral("月报"), QStringLiteral("利润表"), 1, book);
        ASSERT_TRUE(ui::unload(w));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// While the consolidation page shows the list, a click on another report's row leaves the
// page's report selected and the toolbar as the page set it; the return comes back to it.
TEST_P(FrmReportBooksTest, AListClickOnAnOpenPageKeepsItsReport)
{
    storedBook(QVariant());
    FrmReport& w = openAt(QStringLiteral("资产表"), ReportMode::Consolidate);
    w.ToolBar_ButtonClick(QStringLiteral("Total"));
    dialogs.chooseFiles({folder.filePath(QStringLiteral("units/BJ2024年3月.xls"))});
    w.Frame3->CmdSelectFile1_Click();
    ASSERT_EQ(w.SSTab1->currentIndex(), 0);
    ASSERT_EQ(column(*w.CashrunGrid, 0), (QStringList{QStringLiteral("利润表"), QStringLiteral("资产表")}));

    clickCell(*w.CashrunGrid, 1, 0);
    const QTreeWidgetItem* own = w.CashrunTree->node(ReportTree::reportKey(QStringLiteral("月报"), QStringLiteral("资产表")));
    EXPECT_EQ(w.CashrunTree->selectedNode(), own);
    EXPECT_EQ(enabledButtons(w), QStringList{QStringLiteral("Close")});

    dialogs.answer(ui::Answer::No);
    w.Frame3->leave();
    EXPECT_EQ(w.CashrunTree->selectedNode(), own);
    EXPECT_EQ(w.CashrunGrid->row(), 2);
}

// A run over the whole group shows the group's reports in the list; after the return the list
// has the page's report current again, as its tree node.
TEST_P(FrmReportBooksTest, TheReturnAfterAGroupRunShowsTheReportsRow)
{
    storedBook(QVariant());
    report(QStringLiteral("月报"), QStringLiteral("现金表"), 1, book);
    FrmReport& w = openAt(QStringLiteral("资产表"), ReportMode::Generate);
    w.ToolBar_ButtonClick(QStringLiteral("Print"));
    w.Frame2->Check1->setChecked(true);
    w.Frame2->cmdPreview_Click();
    dialogs.answer(ui::Answer::No);
    w.Frame2->leave();
    EXPECT_EQ(w.CashrunGrid->textMatrix(w.CashrunGrid->row(), 0), QStringLiteral("资产表"));
    EXPECT_EQ(w.CashrunGrid->rowSel(), w.CashrunGrid->row());
}

QM_INSTANTIATE_ENGINES(FrmReportBooksTest);

} // namespace
} // namespace qm::reports
