// The list-sheet printer every list printout goes through: the lines fill each page's rows in
// turn, the rows the last page does not fill are emptied, and the page sink may stop the run.

#include "core/ListSheetPrinter.h"

#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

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
    return sheet.range(QStringLiteral("A1")).value().toString() + u' ' +
           sheet.range(QStringLiteral("A42")).value().toString().simplified() + QStringLiteral(": ") + rows.join(u',');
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

TEST(ListSheetPrinter, PdfFilesAreNumberedOnlyForSeveralPages)
{
    const struct {
        const char* name;
        int page;
        int pages;
        QString file;
    } cases[] = {
        {"one page keeps the chosen name", 1, 1, QStringLiteral("/tmp/out/科目表.pdf")},
        {"the first of two", 1, 2, QStringLiteral("/tmp/out/科目表-1.pdf")},
        {"the second of two", 2, 2, QStringLiteral("/tmp/out/科目表-2.pdf")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListSheetPrinter::pdfPageFile(QStringLiteral("/tmp/out/科目表.pdf"), c.page, c.pages), c.file) << c.name;
    EXPECT_EQ(ListSheet{}.pageCount(), 0);
}
