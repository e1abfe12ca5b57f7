/*
 * Tests the register of template books on two levels: MoldStore directly against the database, and
 * the FrmMoldGL window together with real workbook files. The store tests fix what counts as a
 * duplicate, and that a file is written only if the register accepts the entry. The window tests
 * make a book with the office library, register it through the page, and then read both the mold
 * table and the saved file back. For these the fixture first writes a site file naming a temporary
 * reports folder and points QUILLMARK_SITE at it, so the window finds its books there.
 */
#include "reports/books/FrmMoldGL.h"

#include "common/widgets/KeyedTree.h"
#include "platform/db/Connection.h"
#include "platform/office/Application.h"
#include "platform/ui/FlexGrid.h"
#include "reports/books/MoldStore.h"
#include "reports/common/ReportDefStore.h"
#include "reports/tests/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include <stdexcept>

namespace qm::reports {
namespace {

using testing::ReportsTest;
using testing::ReportWindowTest;

// Adds nothing to the base; it gives these tests a suite name of their own.
class MoldStoreTest : public ReportsTest {};

// The register keeps upper-cased rows; a book name repeats only in another folder, a template
// name only for a book of another name; removing a template touches its own folder only.
TEST_P(MoldStoreTest, RegisterAndRemoveByFolder)
{
    MoldStore store(account());
    ASSERT_TRUE(store.registerBook(QStringLiteral("yb.xlt"), QStringLiteral("/r/a"), {QStringLiteral("b"), QStringLiteral("a")}));
    // The name differs in case only, and the folder is the same, so it is the same book to the
    // register.
    EXPECT_EQ(store.registerBook(QStringLiteral("YB.XLT"), QStringLiteral("/r/a"), {QStringLiteral("c")}).message,
              QStringLiteral("模板册名重复！"));
    ASSERT_TRUE(store.registerBook(QStringLiteral("yb.xlt"), QStringLiteral("/r/b"), {QStringLiteral("a")}));
    // Refused although the book in /r/b has only A: the B of the book of the same name in /r/a is
    // enough. Registering a whole book is less strict, as the A just taken for /r/b shows.
    EXPECT_FALSE(store.addTemplate(QStringLiteral("yb.xlt"), QStringLiteral("/r/b"), QStringLiteral("B")));
    ASSERT_TRUE(store.addTemplate(QStringLiteral("yb.xlt"), QStringLiteral("/r/b"), QStringLiteral("月")));
    // Sorted by folder and then by template, not in the order of entry: b and a went in, A and B
    // come out.
    EXPECT_EQ(store.all(), (QVector<MoldRow>{{QStringLiteral("YB.XLT"), QStringLiteral("/R/A"), QStringLiteral("A")},
                                             {QStringLiteral("YB.XLT"), QStringLiteral("/R/A"), QStringLiteral("B")},
                                             {QStringLiteral("YB.XLT"), QStringLiteral("/R/B"), QStringLiteral("A")},
                                             {QStringLiteral("YB.XLT"), QStringLiteral("/R/B"), QStringLiteral("月")}}));
    EXPECT_EQ(store.ofBookName(QStringLiteral("yb.xlt")).size(), 4) << "a book name lists every folder";

    ASSERT_TRUE(store.removeTemplate(QStringLiteral("YB.XLT"), QStringLiteral("/r/a"), QStringLiteral("A")));
    EXPECT_EQ(store.all().size(), 3);
    // templateExists takes no folder, so the row left in /r/b answers for the book name.
    EXPECT_TRUE(store.templateExists(QStringLiteral("yb.xlt"), QStringLiteral("a"))) << "the other folder keeps its A";
    // The row in /r/a is gone by now, and the A in /r/b must not be taken in its place.
    EXPECT_EQ(store.removeTemplate(QStringLiteral("YB.XLT"), QStringLiteral("/r/a"), QStringLiteral("A")).message,
              kReportMissing);
}

// The book file is written between the register's check and its insert, under the lock: a
// template or a book another workstation registered after the window's own check writes no file,
// and a failed file write registers nothing.
TEST_P(MoldStoreTest, TheBookFileIsWrittenOnlyOnceTheRegisterTakesIt)
{
    MoldStore store(account());
    ASSERT_TRUE(store.registerBook(QStringLiteral("yb.xlt"), QStringLiteral("/r/a"), {QStringLiteral("a")}));
    // Stands for the window's early check: 月 is still free here, and the second connection takes
    // it right afterwards.
    ASSERT_FALSE(store.templateExists(QStringLiteral("yb.xlt"), QStringLiteral("月")));
    auto other = otherWorkstation();
    ASSERT_TRUE(MoldStore(*other).addTemplate(QStringLiteral("yb.xlt"), QStringLiteral("/r/a"), QStringLiteral("月")));
    ASSERT_TRUE(MoldStore(*other).registerBook(QStringLiteral("new.xlt"), QStringLiteral("/r/a"), {QStringLiteral("x")}));
    int written = 0;
    // Stands in for the writing of the file and counts how often the store gets that far.
    const auto write = [&] { ++written; };
    EXPECT_FALSE(store.addTemplate(QStringLiteral("yb.xlt"), QStringLiteral("/r/a"), QStringLiteral("月"), write));
    EXPECT_FALSE(store.registerBook(QStringLiteral("new.xlt"), QStringLiteral("/r/a"), {QStringLiteral("x")}, write));
    EXPECT_EQ(written, 0);

    const auto fails = [] { throw std::runtime_error("磁盘已满"); };
    // The exception has to reach the caller, not be turned into a refusal, and must leave no row
    // behind.
    EXPECT_THROW(store.addTemplate(QStringLiteral("yb.xlt"), QStringLiteral("/r/a"), QStringLiteral("季"), fails),
                 std::runtime_error);
    EXPECT_THROW(store.registerBook(QStringLiteral("b.xlt"), QStringLiteral("/r/a"), {QStringLiteral("x")}, fails),
                 std::runtime_error);
    // A and 月 of YB.XLT and X of NEW.XLT; neither 季 nor B.XLT got in with the failed writes.
    EXPECT_EQ(store.all().size(), 3);
    // The same entry goes through now, so the failure left neither a row nor a lock in its way.
    ASSERT_TRUE(store.addTemplate(QStringLiteral("yb.xlt"), QStringLiteral("/r/a"), QStringLiteral("季"), write));
    EXPECT_EQ(written, 1);
    EXPECT_TRUE(store.templateExists(QStringLiteral("yb.xlt"), QStringLiteral("季")));
}

QM_INSTANTIATE_ENGINES(MoldStoreTest);

class FrmMoldGLTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        reports = folder.filePath(QStringLiteral("reports"));
        QDir().mkpath(reports);
        const QString site = folder.filePath(QStringLiteral("site.ini"));
        QFile ini(site);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[reports]\nfolder=%1\n").arg(reports).toUtf8());
        // Closed before anything reads the file, so that the buffered text is on disk.
        ini.close();
        qputenv("QUILLMARK_SITE", site.toUtf8());
    }
    void TearDown() override
    {
        // The base goes first, so the variable still names the site file while the window fixture
        // is taken down. It belongs to the whole process and would otherwise reach later tests.
        ReportWindowTest::TearDown();
        qunsetenv("QUILLMARK_SITE");
    }
    // What Add does depends on the selected node: on the root it opens the page for a new book, on
    // a book's node it asks for the name of another template.
    FrmMoldGL& newBookPage()
    {
        FrmMoldGL& w = ui::form<FrmMoldGL>();
        w.show();
        clickNode(*w.moldTree, w.moldTree->topLevelItem(0));
        w.ToolBar_ButtonClick(QStringLiteral("Add"));
        return w;
    }

    // Deletes the folder with all books in it when the fixture is destroyed, which is after
    // TearDown.
    QTemporaryDir folder;
    QString reports;
};

// An existing five-sheet book registers all five sheets, whatever Text2 holds; a new book is a
// template file with exactly the one sheet Text2 names.
TEST_P(FrmMoldGLTest, RegisterAnExistingBookAndMakeANewOne)
{
    {
        // The inner block ends this office and lets go of the book before the window works with
        // the file.
        office::Application office;
        office::Workbook made = office.addWorkbook();
        // Sheets are numbered from 1; the first one is renamed and the loop adds S2 to S5, five in
        // all.
        made.worksheet(1).setName(QStringLiteral("S1"));
        for (int i = 2; i <= 5; ++i)
            made.addWorksheet(QStringLiteral("S%1").arg(i));
        made.saveAs(reports + QStringLiteral("/five.xlt"));
    }
    FrmMoldGL& w = newBookPage();
    EXPECT_EQ(w.SSTab1->currentIndex(), 1);
    EXPECT_FALSE(w.moldTree->isEnabled());
    ASSERT_EQ(w.File1->count(), 1);
    // Setting the row in code sends no click, so the handler is called by hand.
    w.File1->setCurrentRow(0);
    w.File1_Click();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("five.xlt"));
    // For an existing file the template names come from its sheets, so there is nothing to type.
    EXPECT_FALSE(w.Text2->isEnabled());
    w.Command1_Click(0);
    // One row per sheet. The name is looked up in capitals, as the register stores it.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM mold WHERE 模板册名 = 'FIVE.XLT'")), 5);
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(w.moldTree->isEnabled());

    w.ToolBar_ButtonClick(QStringLiteral("Add"));
    w.Text1->setText(QStringLiteral("new.xlt"));
    // Text2 is still empty: the book is refused, and the page stays open for the second try with a
    // name.
    w.Command1_Click(0);
    EXPECT_EQ(lastMessage(), QStringLiteral("报表模板名不正确！"));
    w.Text2->setText(QStringLiteral("资产表"));
    w.Command1_Click(0);
    {
        office::Application office;
        office::Workbook back = office.openWorkbook(reports + QStringLiteral("/new.xlt"));
        ASSERT_EQ(back.worksheetCount(), 1);
        EXPECT_EQ(back.worksheet(1).name(), QStringLiteral("资产表"));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM mold WHERE 模板册名 = 'NEW.XLT'")), 1);

    // A template added to the new book, found through its upper-cased register path.
    clickNode(*w.moldTree, w.moldTree->node(QStringLiteral("K") + reports.toUpper() + QStringLiteral("/NEW.XLT")));
    // With the book's node selected, Add asks for a name instead of opening the page again.
    dialogs.typeText(QStringLiteral("利润表"), QStringLiteral("请输入新增的报表模板名"));
    w.ToolBar_ButtonClick(QStringLiteral("Add"));
    {
        office::Application office;
        office::Workbook back = office.openWorkbook(reports + QStringLiteral("/new.xlt"));
        EXPECT_EQ(back.worksheetCount(), 2);
        EXPECT_NO_THROW(back.worksheet(QStringLiteral("利润表")));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM mold WHERE 模板册名 = 'NEW.XLT'")), 2);

    // A template's node lists its book and stands on the template's own row.
    const QString newBook = QStringLiteral("K") + reports.toUpper() + QStringLiteral("/NEW.XLT");
    // Both templates are tried, because a grid that always stood on its first row would pass with
    // one of them.
    for (const QString& name : {QStringLiteral("利润表"), QStringLiteral("资产表")}) {
        SCOPED_TRACE(name.toStdString());
        clickNode(*w.moldTree, w.moldTree->node(newBook + name));
        // The heading and the two templates of the book; the rows of FIVE.XLT must not be listed.
        ASSERT_EQ(w.moldGrid->rows(), 3);
        EXPECT_EQ(w.moldGrid->textMatrix(w.moldGrid->row(), 2), name);
        EXPECT_EQ(w.moldGrid->textMatrix(0, 1), QStringLiteral("模板册路径直"));
    }
}

QM_INSTANTIATE_WIDGET_SUITE(FrmMoldGLTest);

} // namespace
} // namespace qm::reports
