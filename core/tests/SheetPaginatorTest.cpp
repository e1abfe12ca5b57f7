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
        const char* pages;  // first line + count a page; ^ brought forward, v carried forward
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
