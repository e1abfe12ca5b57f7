#include "core/SheetPaginator.h"

#include <algorithm>
#include <stdexcept>

namespace qm::core {

SheetPaginator::SheetPaginator(int rowsPerPage, CarryRows carry) : m_rows(rowsPerPage), m_carry(carry)
{
    const int reserved = (carry.broughtForward ? 1 : 0) + (carry.carriedForward ? 1 : 0);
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
        if (lines - next <= room) {
            span.lineCount = lines - next;  // the last page needs no carried-forward row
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
    if (toPage < 1)
        return std::nullopt;
    return PageRange{std::max(fromPage, 1), toPage};
}

} // namespace qm::core
