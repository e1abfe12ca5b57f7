#pragma once

// How the lines of a printout fall onto the pages of a template sheet: a fixed number of rows a
// page, optionally a first row on every page but the first that brings the running totals
// forward and a last row on every page but the last that carries them on. The printing and the
// print-range dialogs count pages with the same paginator, so they always agree.

#include <QVector>

#include <optional>

namespace qm::core {

struct CarryRows {
    bool broughtForward = false;  // pages after the first begin with a brought-forward row
    bool carriedForward = false;  // pages before the last end with a carried-forward row
};

// The lines of one page, counted from 0 in the printout's order.
struct PageSpan {
    int page = 0;        // from 1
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

class SheetPaginator {
public:
    static constexpr int kDocumentLines = 6;  // vouchers and settlement documents

    explicit SheetPaginator(int rowsPerPage, CarryRows carry = {});

    int rowsPerPage() const { return m_rows; }
    // No lines, no pages.
    int pageCount(int lines) const;
    QVector<PageSpan> pages(int lines) const;

    // The print-range dialogs' rule: the range must lie within the page count and run forwards,
    // whether or not every page is asked for; a first page below 1 counts from page 1. Nothing
    // when the range fails, to be reported as "页数超出范围，请重新输入".
    static std::optional<PageRange> pagesToPrint(int pageCount, bool allPages, int fromPage, int toPage);

private:
    int m_rows;
    CarryRows m_carry;
};

} // namespace qm::core
