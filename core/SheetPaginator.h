#pragma once

// How the lines of a printout fall onto the pages of a template sheet: a fixed number of rows a
// page, optionally a first row on every page but the first that brings the running totals
// forward and a last row on every page but the last that carries them on. The printing and the
// print-range dialogs count pages with the same paginator, so they always agree.

#include <QVector>

#include <optional>

namespace qm::core {

struct CarryRows {
    bool broughtForward = false; // pages after the first begin with a brought-forward row
    bool carriedForward = false; // pages before the last end with a carried-forward row
};

// The lines of one page, counted from 0 in the printout's order.
struct PageSpan {
    int page = 0; // from 1
    int firstLine = 0;
    int lineCount = 0;
    bool broughtForward = false;
    bool carriedForward = false;
};

// The pages to print, both counted from 1.
struct PageRange {
    int first = 1;
    int last = 0;
};

// The ledger books' layout: a book's opening row, its lines, the closing rows of every month and
// the carry rows on book rows 8 to 7 + R of a page sheet. The printing writes these rows and the
// account directory counts them, so both always agree on a book's pages.
enum class BookSlotKind {
    Blank,
    Opening,            // "期初余额"
    Line,               // line `line` of the book
    CarryOver,          // "过次页" inside a month: the month's totals
    BroughtForward,     // "承前页" inside a month
    MonthTotal,         // "本月合计" of `month`
    YearTotal,          // "本年累计" of `month`
    YearCarryOver,      // "过次页" after a month's closing rows: the year's totals
    YearBroughtForward, // "承前页" after a month's closing rows
};

struct BookSlot {
    BookSlotKind kind = BookSlotKind::Blank;
    int line = -1;           // Line: the book's line, from 0; the closing rows: the month's last line
    int month = 0;           // Line and the closing rows
    bool monthShown = false; // column A holds the month
    bool emptyBook = false;  // closing rows of a book without lines: zero totals
};

struct BookPage {
    QVector<BookSlot> rows;     // rows 8 to 7 + R
    bool hideLastRow = false;   // row 7 + R, left unwritten, is hidden while the page is put out
    bool revealLastRow = false; // after this page is put out, row 7 + R is made visible
};

struct BookLayoutInput {
    int rowsPerPage = 25; // R, at least kMinimumBookRows
    bool openingRow = false;
    QVector<int> lineMonths; // the month of each line, in book order
    int endMonth = 12;       // dates the closing rows of a book without lines
    bool emptyYearTotalShowsMonth = false;
    // A month closing with its 本年累计 on row L - 1 while lines follow: "过次页" with the year's
    // totals on row L, or (false) row L left out of the page, hidden.
    bool yearCarryRow = true;
};

class SheetPaginator {
public:
    static constexpr int kDocumentLines = 6; // vouchers and settlement documents

    explicit SheetPaginator(int rowsPerPage, CarryRows carry = {});

    int rowsPerPage() const { return m_rows; }
    // No lines, no pages.
    int pageCount(int lines) const;
    QVector<PageSpan> pages(int lines) const;

    // The print-range dialogs' rule: the range must lie within the page count and run forwards,
    // whether or not every page is asked for; a first page below 1 counts from page 1. Nothing
    // when the range fails, to be reported as "页数超出范围，请重新输入".
    static std::optional<PageRange> pagesToPrint(int pageCount, bool allPages, int fromPage, int toPage);

    // Fewer book rows leave no room for a line between the carry rows.
    static constexpr int kMinimumBookRows = 5;
    // A book's pages; none for a book without lines and without an opening row. Throws
    // std::invalid_argument below kMinimumBookRows.
    static QVector<BookPage> bookPages(const BookLayoutInput& input);

private:
    int m_rows;
    CarryRows m_carry;
};

} // namespace qm::core
