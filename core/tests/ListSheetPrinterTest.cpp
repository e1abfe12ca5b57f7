// The list-sheet printer every list printout goes through: the lines fill each page's rows in
// turn, the rows the last page does not fill are emptied, the page sink may stop the run, and a
// printout goes to the printer or one PDF file.

#include "core/ListSheetPrinter.h"

#include "platform/office/Application.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qm;
using qm::core::ListSheet;
using qm::core::ListSheetPrinter;

namespace {

// Seven lines of the master-data sheet, three to a page.
ListSheet sevenLines()
{
    ListSheet list{QStringLiteral("基础信息表"), 4, 3, 3, {}, {}, {}};
    for (int i = 1; i <= 7; ++i)
        list.lines.append({QString::number(i), QString(), QStringLiteral("名%1").arg(i)});
    list.writeOnce = [](office::Worksheet& sheet) { sheet.range(QStringLiteral("A1")).setValue(QStringLiteral("标题")); };
    list.writePage = core::pageLineIn(QStringLiteral("A42"));
    return list;
}

QString pageText(office::Worksheet& sheet)
{
    QStringList rows;
    for (int r = 4; r <= 6; ++r)
        rows << sheet.cells(r, 1).value().toString() + u'|' + sheet.cells(r, 3).value().toString();
    return sheet.range(QStringLiteral("A1")).value().toString() + u' '
           + sheet.range(QStringLiteral("A42")).value().toString().simplified() + QStringLiteral(": ") + rows.join(u',');
}

} // namespace

TEST(ListSheetPrinter, PagesTakeTheNextLinesAndTheLastIsEmptiedBelowItsLines)
{
    const ListSheet list = sevenLines();
    EXPECT_EQ(list.pageCount(), 3);
    QStringList seen;
    office::Application excel;
    ListSheetPrinter(excel).fillPages(list, [&seen](office::Worksheet& sheet, int, int) {
        seen << pageText(sheet);
        return true;
    });
    EXPECT_EQ(seen, (QStringList{QStringLiteral("标题 本表 共 3 页 第 1 页: 1|名1,2|名2,3|名3"),
                                 QStringLiteral("标题 本表 共 3 页 第 2 页: 4|名4,5|名5,6|名6"),
                                 QStringLiteral("标题 本表 共 3 页 第 3 页: 7|名7,|,|")}));

    // A sink that stops after the first page ends the run there.
    int pages = 0;
    ListSheetPrinter(excel).fillPages(list, [&pages](office::Worksheet&, int, int) { return ++pages < 1; });
    EXPECT_EQ(pages, 1);
}

// Where no printer is installed every page goes into the one PDF file the user names, and the
// user is told where it is; a cancelled name prints nothing.
TEST(ListSheetPrinter, WithoutAPrinterThePagesGoIntoTheOnePdfFileNamed)
{
    if (!ui::currentPrinter().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    office::OfficeSession::shared().ensureStarted();
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString file = out.filePath(QStringLiteral("名单.pdf"));
    qm::testing::ScriptedDialogs dialogs;
    dialogs.chooseFile(file);
    EXPECT_TRUE(ListSheetPrinter::print(sevenLines()));
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests().front().fileName, QStringLiteral("基础信息表.pdf"));
    const QStringList pages = qm::testing::PrintCapture::pdfText(file).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("名1")));
    EXPECT_TRUE(pages.at(2).simplified().contains(QStringLiteral("共 3 页 第 3 页")));
    EXPECT_TRUE(pages.at(2).contains(QStringLiteral("名7")));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("已打印到 PDF 文件：") + QDir::toNativeSeparators(file)});
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("名单.pdf")}) << "no page files beside it";

    QFile::remove(file);
    dialogs.clearShown();
    dialogs.cancelFile();
    EXPECT_FALSE(ListSheetPrinter::print(sevenLines()));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_EQ(ListSheet{}.pageCount(), 0);
}
