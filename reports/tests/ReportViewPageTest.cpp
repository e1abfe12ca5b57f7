/*
 * Runs the page that browses saved reports, first alone over real files in a temporary folder and
 * then inside the report window over definitions in a database. Control passes along the page's
 * parts: the drive box sets the folder, the folder and the filter pattern decide the file list,
 * and the list fills the view. The helpers read the result back from the view's model, so a test
 * drives one part and checks what arrived at the end. The fixture for the page alone enters its
 * folder before a test begins; the one for the window opens it inside the test and clicks nodes of
 * the report tree.
 */
#include "reports/viewer/ReportViewPage.h"

#include "common/widgets/KeyedTree.h"
#include "platform/office/OfficeSession.h"
#include "platform/testing/QStringPrint.h"
#include "platform/testing/ScriptedDialogs.h"
#include "reports/manager/FrmReport.h"
#include "reports/tests/WindowFixture.h"
#include "reports/viewer/DriveList.h"
#include "reports/viewer/FileEntryModel.h"
#include "reports/viewer/FileList.h"
#include "reports/viewer/FileListView.h"
#include "reports/viewer/FolderList.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>

namespace qm::reports {
namespace {

using testing::ReportWindowTest;

void writeFile(const QString& path, int bytes, const QDateTime& changed = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
    // The bytes must reach the file before its time is set: a write left in the buffer until close
    // would give the file a fresh time of change again.
    file.flush();
    if (changed.isValid()) {
        // A failed ASSERT leaves just this helper; the test that called it runs on, marked as
        // failed.
        ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    }
}

// The lines as "name|size|type|picture", in the order shown.
QStringList lines(const ReportViewPage& page)
{
    const FileEntryModel& model = page.ListView1->model();
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c : {FileEntryModel::Name, FileEntryModel::Size, FileEntryModel::Type})
            cells << model.index(r, c).data().toString();
        // The picture key comes from a role of the first column, the other three cells are display
        // texts. A folder has no size text, which leaves the second cell empty, as in
        // "2023||文件夹|dir".
        cells << model.index(r, 0).data(FileEntryModel::PictureKeyRole).toString();
        out << cells.join(u'|');
    }
    return out;
}

// Takes the names from the model's entries and not from its cells. The sorting tests lean on these
// entries standing in the shown order.
QStringList names(const ReportViewPage& page)
{
    QStringList out;
    for (const FileEntry& e : page.ListView1->model().entries())
        out << e.name;
    return out;
}

QStringList items(const QComboBox& box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

// A folder of saved reports standing as a volume of its own:
//   月报2024年3月.XLS (120 bytes), 月报2024年2月.Xls (20), 月报.xlsx (100), 说明.txt (3),
//   and the subfolders 旧报表 and 2023.
class ViewFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Tests compare this text with the path of Dir1 and build longer paths on it, so it is
        // brought to Qt's clean form once, here.
        root = QDir::cleanPath(dir.path());
        // The files get the dates 10 February and 1, 2 and 3 March 2024. With 说明.txt the smallest
        // file but the second oldest, an order by date cannot pass for an order by size.
        const QDateTime base(QDate(2024, 3, 1), QTime(9, 0));
        writeFile(file(u"月报2024年3月.XLS"), 120, base.addDays(2));
        writeFile(file(u"月报2024年2月.Xls"), 20, base.addDays(-20));
        writeFile(file(u"月报.xlsx"), 100, base.addDays(1));
        writeFile(file(u"说明.txt"), 3, base);
        QDir(root).mkpath(QStringLiteral("旧报表/2022"));
        QDir(root).mkpath(QStringLiteral("2023"));
        // The pattern is in place before the drive is entered, so the .xlsx and .txt files are
        // listed from the start.
        page.File1->setPattern(QStringLiteral("*.*"));
        page.Drive1->setDrives({root});
        page.Drive1_Change();
    }

    QString file(const char16_t* name) const { return root + u'/' + QString::fromUtf16(name); }

    // Double clicks the line at `row`, or below the last line when it is -1.
    void doubleClick(int row)
    {
        QAbstractItemView* view = page.ListView1->currentView();
        // Both the rectangle and the click are in coordinates of the viewport. The point for -1
        // lies 5 pixels from the left and 5 above the lower edge, so the page must be shown, and
        // tall enough that no line reaches down there. A name missing from the list also gives -1
        // through indexOf, which turns the click into one on empty space instead of an error.
        const QPoint at =
            row >= 0 ? view->visualRect(view->model()->index(row, 0)).center() : QPoint(5, view->viewport()->height() - 5);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    // Declared before the page, so that the page is destroyed first and the folder is removed from
    // the disk after it.
    QTemporaryDir dir;
    QString root;
    ReportViewPage page{{}};
};

TEST_F(ViewFolder, ListsFilesThenSubfoldersAndTheParentBelowTheVolumesRoot)
{
    EXPECT_EQ(page.Dir1->path(), root);
    // Files come before subfolders, and both groups stand in the order of their names. The type
    // follows the ending: .XLS and .Xls count as Excel files in either spelling, .xlsx as another
    // file.
    EXPECT_EQ(lines(page), (QStringList{"月报.xlsx|100|其它文件|other", "月报2024年2月.Xls|20|EXCEL文件|excel",
                                        "月报2024年3月.XLS|120|EXCEL文件|excel", "说明.txt|3|其它文件|other", "2023||文件夹|dir",
                                        "旧报表||文件夹|dir"}))
        << "no parent line at the volume's root";

    // One level below the root the parent line appears, ahead of the rest and without size or
    // type. This folder holds no files, so its one subfolder is all that follows.
    ASSERT_TRUE(page.Dir1->setPath(root + QStringLiteral("/旧报表")));
    EXPECT_EQ(lines(page), (QStringList{"..|||up", "2022||文件夹|dir"}));
    EXPECT_FALSE(page.Dir1->setPath(QDir::cleanPath(root + QStringLiteral("/..")))) << "the folder list stays on its volume";
}

TEST_F(ViewFolder, EntriesThatCannotBeReadShowNoSizeOrDate)
{
    // The kind is taken from the name, so it is known although no such file exists. Size and date
    // are then left without a value, which differs from a size of 0.
    const FileEntry gone = FileEntry::file(root, QStringLiteral("已删除.xls"));
    EXPECT_EQ(gone.kind, FileEntry::Kind::Excel);
    EXPECT_FALSE(gone.size);
    EXPECT_FALSE(gone.modified);
    const FileEntry there = FileEntry::file(root, QStringLiteral("月报.xlsx"));
    EXPECT_EQ(there.size, 100);
    // The fixture's base day, 1 March, plus one day.
    EXPECT_EQ(there.modified, QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
}

TEST_F(ViewFolder, SizesAndDatesSortByValueAndASecondClickTurnsTheOrder)
{
    struct Case {
        const char* name;
        int column;
        int clicks;
        QStringList order;
    };
    // Sorted as texts the sizes would run 100, 120, 20, 3. Entries that tie keep their order by
    // name in both directions: 2023 stands before 旧报表 even when the size order is turned round.
    // The type order compares the shown words, so EXCEL文件 comes first, then 其它文件, then 文件夹.
    const Case cases[] = {
        {"size: 3 before 20 before 100, folders without size first",
         FileEntryModel::Size,
         1,
         {"2023", "旧报表", "说明.txt", "月报2024年2月.Xls", "月报.xlsx", "月报2024年3月.XLS"}},
        {"size turned round",
         FileEntryModel::Size,
         2,
         {"月报2024年3月.XLS", "月报.xlsx", "月报2024年2月.Xls", "说明.txt", "2023", "旧报表"}},
        {"date of change", FileEntryModel::Modified, 1, {"月报2024年2月.Xls", "说明.txt", "月报.xlsx", "月报2024年3月.XLS"}},
        {"type", FileEntryModel::Type, 1, {"月报2024年2月.Xls", "月报2024年3月.XLS", "月报.xlsx", "说明.txt", "2023", "旧报表"}},
    };
    // The folders' own dates are today's: leave them out of the date order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page remembers its sorting from click to click, so each case starts with a new page;
        // otherwise the number of clicks would not tell the direction.
        ReportViewPage fresh{{}};
        fresh.Drive1->setDrives({root});
        fresh.Drive1_Change();
        for (int i = 0; i < c.clicks; ++i)
            fresh.ListView1_ColumnClick(c.column);
        QStringList shown = names(fresh);
        // Telling files from folders by a dot works because none of the fixture's folder names has
        // one, and no ".." line is listed at the root.
        if (c.column == FileEntryModel::Modified)
            shown.removeIf([](const QString& n) { return !n.contains(u'.'); });
        EXPECT_EQ(shown, c.order);
        // A new filling keeps the order.
        fresh.FillFileList();
        QStringList again = names(fresh);
        if (c.column == FileEntryModel::Modified)
            again.removeIf([](const QString& n) { return !n.contains(u'.'); });
        EXPECT_EQ(again, c.order);
    }
}

TEST(FileList, PatternsKnowOnlyStarAndQuestionMarkAndIgnoreCase)
{
    struct Case {
        const char* name;
        const char16_t* file;
        const char16_t* pattern;
        bool matches;
    };
    // The pattern must cover the whole name, which is why "*.xls" does not take 月报.xlsx. A star
    // may stand for nothing: in 汇总资产表2024年3月.xls the first takes 汇总 and the second is empty. Names
    // without an extension still match "*.*" and "月报.*". In aXbXc.xls the first star takes a, and
    // the second has to grow to bX before c.xls fits.
    const Case cases[] = {
        {"report and date", u"汇总资产表2024年3月.xls", u"*资产表*2024年3月.XLS", true},
        {"another date", u"汇总资产表2024年2月.xls", u"*资产表*2024年3月.XLS", false},
        {"brackets are plain", u"资产表[1]2024年.XLS", u"*资产表[1]*2024年.XLS", true},
        {"brackets are no set", u"资产表12024年.XLS", u"*资产表[1]*2024年.XLS", false},
        {"hash is plain", u"表#2.xls", u"*#*.xls", true},
        {"hash is no digit", u"表2.xls", u"*#*.xls", false},
        {"question mark is one character", u"a1.xls", u"a?.xls", true},
        {"question mark is not none", u"a.xls", u"a?.xls", false},
        {"star and star is every file", u"Makefile", u"*.*", true},
        {"an extension-less name for name.*", u"月报", u"月报.*", true},
        {"xls is not xlsx", u"月报.xlsx", u"*.xls", false},
        {"letter case", u"REPORT.Xls", u"report.xLS", true},
        {"a star retried further on", u"aXbXc.xls", u"*X*c.xls", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileList::matches(QString::fromUtf16(c.file), QString::fromUtf16(c.pattern)), c.matches);
    }
}

TEST_F(ViewFolder, DoubleClickEntersFoldersAndTheParentAndOpensFiles)
{
    qm::testing::ScriptedDialogs dialogs;
    testing::Desktop desktop;
    // The handler is registered for the whole process. The guard is declared after the desktop
    // object and so runs before that object is destroyed, and no later test finds a handler
    // pointing at it.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    page.resize(900, 500);
    page.show();
    // Row rectangles are usable for clicking once the window is laid out and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    // The row is looked up anew before a click by name, since entering a folder refills the list
    // and moves the lines.
    doubleClick(static_cast<int>(names(page).indexOf(QStringLiteral("旧报表"))));
    EXPECT_EQ(page.Dir1->path(), root + QStringLiteral("/旧报表"));
    EXPECT_EQ(names(page), (QStringList{"..", "2022"}));

    doubleClick(-1);
    EXPECT_EQ(page.Dir1->path(), root + QStringLiteral("/旧报表")) << "empty space opens nothing";

    // Row 0 is the parent line, which stands first in a folder below the root.
    doubleClick(0);
    EXPECT_EQ(page.Dir1->path(), root) << "the parent line";

    // A report opens in an office window; where none can be shown, the user is told why.
    doubleClick(static_cast<int>(names(page).indexOf(QStringLiteral("月报2024年3月.XLS"))));
    EXPECT_TRUE(desktop.opened.isEmpty());
    // Comparing the whole list also proves that the folder clicks before this one raised no
    // message.
    EXPECT_EQ(dialogs.texts(), QStringList{office::OfficeSession::shared().noWindowsReason()});
    doubleClick(static_cast<int>(names(page).indexOf(QStringLiteral("说明.txt"))));
    EXPECT_EQ(desktop.opened, (QList<QUrl>{QUrl::fromLocalFile(file(u"说明.txt"))})) << "another file goes to the desktop";

    // A line whose file went meanwhile: the list is read afresh, nothing is opened.
    ASSERT_TRUE(QFile::remove(file(u"说明.txt")));
    // Nothing has refilled the list since the removal, so the line is still there to be clicked.
    // The count of opened files stays at the 1 left by the earlier opening.
    doubleClick(static_cast<int>(names(page).indexOf(QStringLiteral("说明.txt"))));
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_FALSE(names(page).contains(QStringLiteral("说明.txt")));
}

TEST_F(ViewFolder, AFileTheDesktopCannotOpenIsReported)
{
    // Without a desktop (offscreen) no program takes the file.
    qm::testing::ScriptedDialogs dialogs;
    page.resize(900, 500);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    doubleClick(static_cast<int>(names(page).indexOf(QStringLiteral("说明.txt"))));
    // An ASSERT and not an EXPECT, because first() below must not be called on an empty list.
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith(QStringLiteral("错误: "))) << dialogs.texts().first().toStdString();
    EXPECT_TRUE(dialogs.texts().first().contains(file(u"说明.txt")));
    EXPECT_EQ(page.Dir1->path(), root) << "the page stays as it was";
}

TEST_F(ViewFolder, TypedFilterAppliesAtEachKeystroke)
{
    page.show();
    // Emptied first, or the keys would be added to the filter text already in the box.
    page.ComboFileView->clearEditText();
    QTest::keyClicks(page.ComboFileView->lineEdit(), QStringLiteral("*.x"));
    EXPECT_EQ(page.File1->pattern(), QStringLiteral("*.x"));
    // "*.x" must match to the end of the name, so neither .xls nor .xlsx files pass. Subfolders
    // are not filtered and stay listed.
    EXPECT_EQ(names(page), (QStringList{"2023", "旧报表"})) << "no file ends in .x";
    // These keys go on from the text typed before: "*.x" and "ls" make "*.xls". That takes .Xls
    // and .XLS alike but leaves out 月报.xlsx.
    QTest::keyClicks(page.ComboFileView->lineEdit(), QStringLiteral("ls"));
    EXPECT_EQ(page.File1->pattern(), QStringLiteral("*.xls"));
    EXPECT_EQ(names(page), (QStringList{"月报2024年2月.Xls", "月报2024年3月.XLS", "2023", "旧报表"}));
}

TEST_F(ViewFolder, AVolumeThatCannotBeEnteredLeavesTheFolder)
{
    qm::testing::ScriptedDialogs dialogs;
    // This folder is never created, so entering it has to fail.
    const QString gone = root + QStringLiteral("/未插入");
    page.Drive1->setDrives({root, gone});
    page.Drive1_Change();
    page.Drive1->setDrive(gone);
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("驱动器") + gone + QStringLiteral("未准备好\"")}));
    // After the failure the two lists differ: the drive box shows the volume that was chosen,
    // while the folder list still stands at the old root.
    EXPECT_EQ(page.Drive1->drive(), gone);
    EXPECT_EQ(page.Dir1->path(), root);
    // An error other than a volume that is not ready is told by its number. The expected text
    // takes that number from EACCES, since its value belongs to the platform.
    EXPECT_EQ(DriveList::failureText(QStringLiteral("/mnt"), EACCES),
              QStringLiteral("发现未知错误，错误号=") + QString::number(EACCES));
}

TEST_F(ViewFolder, DisplayStylesArrangementsAndLabelWrap)
{
    struct Case {
        int style;
        int arrangement;
        QListView::ViewMode mode;
        QListView::Flow flow;
        QSize icon;
    };
    // Style 0 shows large icons of 32 pixels, styles 1 and 2 small ones of 16 in list mode. Among
    // these rows, arrangement 1 is the one that flows downwards.
    const Case cases[] = {
        {0, 0, QListView::IconMode, QListView::LeftToRight, {32, 32}},
        {0, 1, QListView::IconMode, QListView::TopToBottom, {32, 32}},
        {1, 2, QListView::ListMode, QListView::LeftToRight, {16, 16}},
        {2, 1, QListView::ListMode, QListView::TopToBottom, {16, 16}},
    };
    for (const Case& c : cases) {
        // Style and arrangement in one number: 12 means style 1 with arrangement 2.
        SCOPED_TRACE(c.style * 10 + c.arrangement);
        page.ComboView->setCurrentIndex(c.style);
        page.ComboArrange->setCurrentIndex(c.arrangement);
        // Fetched again after each change, because the view in use depends on the style; the
        // details style further down uses one that is no QListView.
        auto* view = qobject_cast<QListView*>(page.ListView1->currentView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->viewMode(), c.mode);
        EXPECT_EQ(view->flow(), c.flow);
        EXPECT_EQ(view->iconSize(), c.icon);
    }
    page.CheckView->setChecked(true);
    EXPECT_TRUE(page.ListView1->labelWrap());
    page.CheckView->setChecked(false);
    EXPECT_FALSE(page.ListView1->labelWrap());
    page.ComboView->setCurrentIndex(3);
    EXPECT_EQ(qobject_cast<QListView*>(page.ListView1->currentView()), nullptr) << "details show the headings";
    EXPECT_EQ(page.ListView1->currentView()->model()->columnCount(), 4);
}

// The view page inside the report window: its filter follows the tree and the date text.
class ReportViewTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        // The base class sets up first, since the next line already writes a definition into the
        // account.
        ReportWindowTest::SetUp();
        report(QStringLiteral("月报"), QStringLiteral("资产表"), 1);
    }

    FrmReport& open()
    {
        FrmReport& w = ui::form<FrmReport>();
        // A static member, so the value belongs to no single window and outlives the one opened
        // here. It is set before ReportRef switches the window to the view page.
        FrmReport::frmType = 1;
        w.ReportRef(static_cast<int>(ReportMode::View));
        w.show();
        return w;
    }
};

TEST_P(ReportViewTest, FilterListFollowsTheNodeAndTheDateText)
{
    struct Case {
        const char* name;
        const char* key;          // the node clicked: root, group or report
        const char16_t* dateText; // chosen from the list or typed; empty: none
        QStringList filters;
    };
    // The narrowest filter stands first: name and date together, then the date alone, then the two
    // general ones. The name is that of the clicked node, so a group gives "*月报*.XLS" and the root
    // adds none. A date text need not be one of the list's three forms; 2023年度 is used just as
    // typed.
    const Case cases[] = {
        {"root without a date text", "root", u"", {"*.xls", "*.*"}},
        {"a group", "group", u"", {"*月报*.XLS", "*.xls", "*.*"}},
        {"a report and a month", "report", u"2024年3月", {"*资产表*2024年3月.XLS", "*2024年3月.XLS", "*.xls", "*.*"}},
        {"a typed date text at the root", "root", u"2023年度", {"*2023年度.XLS", "*.xls", "*.*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrmReport& w = open();
        ReportViewPage& page = *w.Picture4;
        EXPECT_EQ(page.ComboDateView->currentText(), QString()) << "no date text is chosen at first";
        // Wrapping the key in QByteArray compares the characters; comparing the bare pointers
        // would not.
        QTreeWidgetItem* node =
            QByteArray(c.key) == "root" ? w.CashrunTree->topLevelItem(0)
            : QByteArray(c.key) == "group"
                ? w.CashrunTree->node(ReportTree::groupKey(QStringLiteral("月报")))
                : w.CashrunTree->node(ReportTree::reportKey(QStringLiteral("月报"), QStringLiteral("资产表")));
        // Both texts are entered before the click, which then has to pick up the date text and
        // throw away the typed filter.
        page.ComboFileView->setEditText(QStringLiteral("typed*"));
        page.ComboDateView->setEditText(QString::fromUtf16(c.dateText));
        clickNode(*w.CashrunTree, node);
        EXPECT_EQ(items(*page.ComboFileView), c.filters);
        EXPECT_EQ(page.File1->pattern(), c.filters.first()) << "the first filter replaces the typed one";
        // The window must go before the next case, whose first check expects a page with no date
        // text chosen.
        ui::unload<FrmReport>();
    }
}

TEST_P(ReportViewTest, ANodeClickRebuildsTheFiltersOverATypedOne)
{
    FrmReport& w = open();
    ReportViewPage& page = *w.Picture4;
    page.ComboFileView->setEditText(QStringLiteral("*.txt"));
    // Shows that the typed filter had taken hold, so that the change checked below is the work of
    // the click.
    EXPECT_EQ(page.File1->pattern(), QStringLiteral("*.txt"));
    clickNode(*w.CashrunTree, w.CashrunTree->node(ReportTree::groupKey(QStringLiteral("月报"))));
    EXPECT_EQ(page.ComboFileView->currentText(), QStringLiteral("*月报*.XLS"));
    EXPECT_EQ(page.File1->pattern(), QStringLiteral("*月报*.XLS"));
}

TEST_P(ReportViewTest, ANewViewDateKeepsTheChosenForm)
{
    struct Case {
        const char* name;
        int chosen; // -1: none
        const char16_t* text;
    };
    // The chosen form is the position in the list: 0 is the year, 1 the month, 2 the day. With
    // position 1, the date 5 November 2025 gives 2025年11月; with nothing chosen the page falls back
    // to position 0.
    const Case cases[] = {
        {"none chosen takes the year", -1, u"2025年"}, {"month", 1, u"2025年11月"}, {"day", 2, u"2025年11月5日"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrmReport& w = open();
        ReportViewPage& page = *w.Picture4;
        // Chosen before the date changes, because the test is about the position surviving while
        // all three texts are replaced.
        page.ComboDateView->setCurrentIndex(c.chosen);
        page.DTPickerView->setDate(QDate(2025, 11, 5));
        EXPECT_EQ(items(*page.ComboDateView), (QStringList{"2025年", "2025年11月", "2025年11月5日"}));
        EXPECT_EQ(page.ComboDateView->currentText(), QString::fromUtf16(c.text));
        // No tree node was clicked, so the pattern holds the date text and no report name.
        EXPECT_EQ(page.File1->pattern(), u'*' + QString::fromUtf16(c.text) + QStringLiteral(".XLS"));
        ui::unload<FrmReport>();
    }
}

// googletest runs the TEST_P bodies above once they are instantiated; here that happens per
// database engine.
QM_INSTANTIATE_ENGINES(ReportViewTest);

} // namespace
} // namespace qm::reports
