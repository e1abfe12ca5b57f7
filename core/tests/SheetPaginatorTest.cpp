#include "core/SheetPaginator.h"

#include <gtest/gtest.h>

using namespace qm::core;

namespace {

QString layout(const QVector<PageSpan>& pages)
{
    QStringList out;
    for (const PageSpan& p : pages)
        out << QStringLiteral("%1%2+%3%4")
                   .arg(p.broughtForward ? QStringLiteral("^") : QString())
                   .arg(p.firstLine)
                   .arg(p.lineCount)
                   .arg(p.carriedForward ? QStringLiteral("v") : QString());
    return out.join(u' ');
}

} // namespace

TEST(SheetPaginator, LinesFallOntoPages)
{
    struct Case {
        const char* name;
        int rows;
        CarryRows carry;
        int lines;
        const char* pages; // first line + count a page; ^ brought forward, v carried forward
    };
    const Case cases[] = {
        {"no lines, no pages", 6, {}, 0, ""},
        {"one line", 6, {}, 1, "0+1"},
        {"six lines fill one page", 6, {}, 6, "0+6"},
        {"seven lines make two pages", 6, {}, 7, "0+6 6+1"},
        {"thirteen lines make three pages", 6, {}, 13, "0+6 6+6 12+1"},
        {"carried forward at the foot of every page but the last", 6, {false, true}, 12, "0+5v 5+5v 10+2"},
        {"a last page that fits needs no carry row", 6, {false, true}, 6, "0+6"},
        {"brought forward at the head of every page but the first", 6, {true, false}, 12, "0+6 ^6+5 ^11+1"},
        {"both carry rows", 6, {true, true}, 14, "0+5v ^5+4v ^9+5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetPaginator paginator(c.rows, c.carry);
        EXPECT_EQ(layout(paginator.pages(c.lines)), QString::fromLatin1(c.pages));
        EXPECT_EQ(paginator.pageCount(c.lines), paginator.pages(c.lines).size());
    }
    EXPECT_THROW(SheetPaginator(2, {true, true}), std::invalid_argument);
}

TEST(SheetPaginator, PrintRangeRule)
{
    struct Case {
        const char* name;
        int pageCount;
        bool allPages;
        int from;
        int to;
        std::optional<std::pair<int, int>> pages;
    };
    const Case cases[] = {
        {"every page", 3, true, 1, 3, std::pair(1, 3)},
        {"one page of the middle", 3, false, 2, 2, std::pair(2, 2)},
        {"a range within twelve pages", 12, false, 2, 10, std::pair(2, 10)},
        {"backwards", 12, false, 3, 2, std::nullopt},
        {"beyond the count", 12, false, 1, 13, std::nullopt},
        {"beyond the count with every page asked for", 12, true, 1, 13, std::nullopt},
        {"first page beyond the count", 3, false, 4, 4, std::nullopt},
        {"empty boxes", 3, false, 0, 0, std::nullopt},
        {"empty boxes with every page asked for", 3, true, 0, 0, std::pair(1, 3)},
        {"a first page below 1 counts from 1", 3, false, 0, 2, std::pair(1, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PageRange> range = SheetPaginator::pagesToPrint(c.pageCount, c.allPages, c.from, c.to);
        ASSERT_EQ(range.has_value(), c.pages.has_value());
        if (range) {
            EXPECT_EQ(range->first, c.pages->first);
            EXPECT_EQ(range->last, c.pages->second);
        }
    }
}

namespace {

// A book's pages, one "|"-separated page each: O opening, L<first>-<last>[lines showing their
// month], C/F the carry pair inside a month, c/f the pair after a month end, M<m>/Y<m> the closing
// rows (* with the month in A), _<n> blank rows, ~ row L hidden while the page is put out, ! row
// L made visible after the page.
QString bookLayoutText(const QVector<BookPage>& pages)
{
    QStringList out;
    for (const BookPage& page : pages) {
        QStringList tokens;
        for (int r = 0; r < page.rows.size();) {
            const BookSlot& s = page.rows.at(r);
            int next = r + 1;
            switch (s.kind) {
            case BookSlotKind::Blank:
                while (next < page.rows.size() && page.rows.at(next).kind == BookSlotKind::Blank)
                    ++next;
                tokens << QStringLiteral("_%1").arg(next - r);
                break;
            case BookSlotKind::Line: {
                QStringList shown;
                int last = s.line;
                if (s.monthShown)
                    shown << QString::number(s.line);
                while (next < page.rows.size() && page.rows.at(next).kind == BookSlotKind::Line) {
                    last = page.rows.at(next).line;
                    if (page.rows.at(next).monthShown)
                        shown << QString::number(last);
                    ++next;
                }
                tokens << QStringLiteral("L%1-%2[%3]").arg(s.line).arg(last).arg(shown.join(u','));
                break;
            }
            case BookSlotKind::Opening: tokens << QStringLiteral("O"); break;
            case BookSlotKind::CarryOver: tokens << QStringLiteral("C"); break;
            case BookSlotKind::BroughtForward: tokens << QStringLiteral("F"); break;
            case BookSlotKind::YearCarryOver: tokens << QStringLiteral("c"); break;
            case BookSlotKind::YearBroughtForward: tokens << QStringLiteral("f"); break;
            case BookSlotKind::MonthTotal:
            case BookSlotKind::YearTotal:
                tokens << QStringLiteral("%1%2%3")
                              .arg(QChar(s.kind == BookSlotKind::MonthTotal ? u'M' : u'Y'))
                              .arg(s.month)
                              .arg(s.monthShown ? QStringLiteral("*") : QString());
                break;
            }
            r = next;
        }
        out << tokens.join(u' ') + (page.hideLastRow ? QStringLiteral(" ~") : QString())
                   + (page.revealLastRow ? QStringLiteral(" !") : QString());
    }
    return out.join(QStringLiteral(" | "));
}

QVector<int> bookMonths(std::initializer_list<std::pair<int, int>> runs) // (month, lines)
{
    QVector<int> months;
    for (const auto& [month, lines] : runs)
        months << QVector<int>(lines, month);
    return months;
}

} // namespace

TEST(SheetPaginator, BookLayoutPlacesLinesClosingRowsAndCarryRows)
{
    struct Case {
        const char* name;
        int rows;
        bool opening;
        QVector<int> months;
        const char* pages;
    };
    const Case cases[] = {
        {"30 lines of a month after an opening row", 25, true, bookMonths({{3, 30}}), "O L0-22[0] C | F L23-29[23] M3 Y3 _15"},
        {"a month ending on L-1: 本月合计 on L, 本年累计 opens the next page", 25, false, bookMonths({{1, 24}, {2, 1}}),
         "L0-23[0] M1 | Y1* L24-24[24] M2 Y2 _21"},
        {"a month ending on L-2: closing rows on L-1 and L, then 承前页", 25, false, bookMonths({{1, 23}, {2, 1}}),
         "L0-22[0] M1 Y1 | f L23-23[23] M2 Y2 _21"},
        {"a month ending on L-3: 过次页 on L, row L shown again", 25, false, bookMonths({{1, 22}, {2, 1}}),
         "L0-21[0] M1 Y1 c ! | f L22-22[22] M2 Y2 _21"},
        {"the book's last line on L-1 (24 lines at L = 32)", 25, false, bookMonths({{4, 24}}), "L0-23[0] M4 | Y4* _24"},
        {"the book's last line pending on L (25 lines at L = 32)", 25, false, bookMonths({{4, 25}}),
         "L0-23[0] C | F L24-24[24] M4 Y4 _21"},
        {"five rows a page hold three lines after the first", 5, true, bookMonths({{6, 10}}),
         "O L0-2[0] C | F L3-5[3] C | F L6-8[6] C | F L9-9[9] M6 Y6 _1"},
        {"months in turn show their number once", 25, true, bookMonths({{1, 2}, {3, 2}}), "O L0-1[0] M1 Y1 L2-3[2] M3 Y3 _16"},
        {"an empty book with an opening row", 25, true, {}, "O M12* Y12 _22"},
        {"an empty book without one", 25, false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BookLayoutInput in;
        in.rowsPerPage = c.rows;
        in.openingRow = c.opening;
        in.lineMonths = c.months;
        EXPECT_EQ(bookLayoutText(SheetPaginator::bookPages(in)).toStdString(), c.pages);
    }
}

// The general ledger's books: the opening row is a line of its own month, and a month whose
// 本年累计 ends on L-1 leaves row L out of the page instead of carrying the year's totals.
TEST(SheetPaginator, BookLayoutWithoutYearCarryRow)
{
    struct Case {
        const char* name;
        int rows;
        QVector<int> months;
        const char* pages;
    };
    const Case cases[] = {
        {"five rows: four lines of January, two of February take two pages", 5, bookMonths({{1, 4}, {2, 2}}),
         "L0-3[0] M1 | Y1* L4-5[4] M2 Y2"},
        {"本年累计 on L-1: row L hidden, then 承前页", 25, bookMonths({{1, 22}, {2, 1}}),
         "L0-21[0] M1 Y1 _1 ~ ! | f L22-22[22] M2 Y2 _21"},
        {"本年累计 on L: nothing hidden", 25, bookMonths({{1, 23}, {2, 1}}), "L0-22[0] M1 Y1 | f L23-23[23] M2 Y2 _21"},
        {"本年累计 on L-1 of the last month: no page change", 25, bookMonths({{1, 22}}), "L0-21[0] M1 Y1 _1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BookLayoutInput in;
        in.rowsPerPage = c.rows;
        in.lineMonths = c.months;
        in.yearCarryRow = false;
        EXPECT_EQ(bookLayoutText(SheetPaginator::bookPages(in)).toStdString(), c.pages);
    }
}

TEST(SheetPaginator, BookLayoutRefusesTooFewRows)
{
    BookLayoutInput in;
    in.rowsPerPage = 4;
    in.lineMonths = {1, 1, 1};
    EXPECT_THROW(SheetPaginator::bookPages(in), std::invalid_argument);
}
