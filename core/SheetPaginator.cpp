/*
 * Spreads lines over pages of a fixed number of rows, in two separate layouts. pages() cuts a
 * plain printout into spans, and pageCount() agrees with it, by division alone when there are no
 * carry rows. bookPages() lays out a ledger book row by row through BookLayoutWalk, which fills
 * one page and adds it to the result at each break.
 */
#include "core/SheetPaginator.h"

#include <algorithm>
#include <stdexcept>

namespace qm::core {

SheetPaginator::SheetPaginator(int rowsPerPage, CarryRows carry) : m_rows(rowsPerPage), m_carry(carry)
{
    const int reserved = (carry.broughtForward ? 1 : 0) + (carry.carriedForward ? 1 : 0);
    // A middle page can hold both carry rows, and pages() moves on only if a line still fits
    // between them: with both, two rows are refused and three are enough.
    if (rowsPerPage - reserved < 1)
        throw std::invalid_argument("SheetPaginator: no room for lines between the carry rows");
}

QVector<PageSpan> SheetPaginator::pages(int lines) const
{
    QVector<PageSpan> out;
    int next = 0;
    while (next < lines) {
        PageSpan span;
        span.page = static_cast<int>(out.size()) + 1;
        span.firstLine = next;
        span.broughtForward = m_carry.broughtForward && span.page > 1;
        const int room = m_rows - (span.broughtForward ? 1 : 0);
        // Tested against the full room first, since a page that takes all remaining lines carries
        // nothing on. Six rows with both carry rows and 12 lines give pages of 5, 4 and 3 lines.
        if (lines - next <= room) {
            span.lineCount = lines - next; // the last page needs no carried-forward row
        } else {
            span.carriedForward = m_carry.carriedForward;
            span.lineCount = room - (span.carriedForward ? 1 : 0);
        }
        next += span.lineCount;
        out.push_back(span);
    }
    return out;
}

int SheetPaginator::pageCount(int lines) const
{
    // Division rounded up: 13 lines at six a page make (13 + 5) / 6 = 3 pages.
    if (!m_carry.broughtForward && !m_carry.carriedForward)
        return lines <= 0 ? 0 : (lines + m_rows - 1) / m_rows;
    return static_cast<int>(pages(lines).size());
}

std::optional<PageRange> SheetPaginator::pagesToPrint(int pageCount, bool allPages, int fromPage, int toPage)
{
    if (toPage > pageCount || fromPage > pageCount || fromPage > toPage)
        return std::nullopt;
    if (allPages)
        return PageRange{1, pageCount};
    // Catches a range wholly before page 1, such as -3 to 0; one from 0 to 2 becomes 1 to 2.
    if (toPage < 1)
        return std::nullopt;
    return PageRange{std::max(fromPage, 1), toPage};
}

} // namespace qm::core

namespace qm::core {

namespace {

class BookLayoutWalk {
public:
    explicit BookLayoutWalk(const BookLayoutInput& in) : m_in(in), m_rows(in.rowsPerPage) { m_page.rows.resize(m_rows); }

    QVector<BookPage> run()
    {
        if (m_in.lineMonths.isEmpty())
            return withoutLines();
        int r = 0;
        if (m_in.openingRow)
            put(r++, {BookSlotKind::Opening});
        const int n = static_cast<int>(m_in.lineMonths.size());
        int i = 0;
        int lastMonth = 0; // reset for every book
        // `r` is the row being filled and `i` the next line. After a page break `r` is set to 0,
        // the row just given to the brought-forward slot, and ++r goes on below it.
        for (; r < m_rows; ++r) {
            if (i >= n)
                continue; // blank
            // While lines remain, the last row is kept for the carry and never takes a line. The
            // minimum of five rows ensures that a line was placed before this, so i - 1 is valid.
            if (r == m_rows - 1) {
                put(r, {BookSlotKind::CarryOver, i - 1, month(i - 1)});
                finish();
                put(0, {BookSlotKind::BroughtForward, i - 1, month(i - 1)});
                r = 0;
                continue;
            }
            const int m = month(i);
            const BookSlotKind above = r > 0 ? m_page.rows.at(r - 1).kind : BookSlotKind::Blank;
            // The month is written at the top of a page, below a brought-forward row and where it
            // changes, not on each line.
            const bool shown =
                r == 0 || above == BookSlotKind::BroughtForward || above == BookSlotKind::YearBroughtForward || m != lastMonth;
            put(r, {BookSlotKind::Line, i, m, shown});
            lastMonth = m;
            ++i;
            // The month ends when the next line has another month or no line is left, so the last
            // month gets its closing rows too.
            if (i < n && month(i) == m)
                continue;
            r = closingRow(r + 1, BookSlotKind::MonthTotal, i - 1, m);
            r = closingRow(r + 1, BookSlotKind::YearTotal, i - 1, m);
            // The next line would fall on the last row or beyond, so a new page starts. With 25
            // rows, a year total at index 23 leaves index 24 for the carry row; a year total at
            // index 24 leaves no room, and the page ends without one.
            if (i < n && r + 1 >= m_rows - 1) {
                const bool carry = r + 1 == m_rows - 1;
                if (carry && m_in.yearCarryRow)
                    put(m_rows - 1, {BookSlotKind::YearCarryOver, i - 1, m});
                m_page.hideLastRow = carry && !m_in.yearCarryRow;
                m_page.revealLastRow = carry;
                // The flags above belong to the page being ended and must be set before this call,
                // which starts a fresh one.
                finish();
                put(0, {BookSlotKind::YearBroughtForward, i - 1, m});
                r = 0;
            }
        }
        finish();
        return m_pages;
    }

private:
    QVector<BookPage> withoutLines()
    {
        if (!m_in.openingRow)
            return {};
        put(0, {BookSlotKind::Opening});
        // Rows 1 and 2 are filled without a bounds test; the minimum checked in bookPages() makes
        // sure they exist.
        put(1, {BookSlotKind::MonthTotal, -1, m_in.endMonth, true, true});
        put(2, {BookSlotKind::YearTotal, -1, m_in.endMonth, m_in.emptyYearTotalShowsMonth, true});
        finish();
        return m_pages;
    }

    // A closing row on row r, or on row 8 of the next page (with its month) when r is past the page.
    int closingRow(int r, BookSlotKind kind, int line, int m)
    {
        // Only the year total can overflow, because a line never takes the last row and the month
        // total therefore still fits. With 25 rows, a month total at index 24 sends the year total
        // to index 0 of the next page, where its month is shown.
        const bool overflow = r >= m_rows;
        if (overflow) {
            finish();
            r = 0;
        }
        put(r, {kind, line, m, overflow});
        return r;
    }

    int month(int i) const { return m_in.lineMonths.at(i); }
    void put(int r, BookSlot slot) { m_page.rows[r] = slot; }
    void finish()
    {
        m_pages << m_page;
        m_page = BookPage{};
        m_page.rows.resize(m_rows);
    }

    // Held by reference, so the input must outlive the walk; bookPages() builds and runs it in one
    // expression.
    const BookLayoutInput& m_in;
    const int m_rows;
    BookPage m_page;
    QVector<BookPage> m_pages;
};

} // namespace

QVector<BookPage> SheetPaginator::bookPages(const BookLayoutInput& input)
{
    if (input.rowsPerPage < kMinimumBookRows)
        throw std::invalid_argument("SheetPaginator: too few book rows a page");
    return BookLayoutWalk(input).run();
}

} // namespace qm::core
