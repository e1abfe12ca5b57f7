#pragma once

// The pages of a book run on their page sheet: each page written slot by slot, its number
// (the run's count + Q - 1) in the page cell, and put out when the count lies in the page range B
// to E, previewed or printed where the run goes; no cell of a page outside the range is written.
// The count runs on across the run's books from 1, the number the directory lists. A row the
// layout leaves out of a page is hidden while the page is put out. The detail and the
// general-ledger books write their pages through it.

#include "books/printing/BookCover.h"
#include "books/printing/BookPrintRequest.h"
#include "core/PrintDestination.h"
#include "core/SheetPaginator.h"

#include "platform/office/Worksheet.h"

#include <QVariantList>

#include <functional>
#include <optional>

namespace qm::books {

class BookPageOutput {
public:
    static constexpr int kFirstBookRow = 8;

    // Without preview the run's pages go to `destination` (chosen before the run starts).
    BookPageOutput(office::Worksheet sheet, const BookPrintRequest& request, QString pageCell,
                   core::PrintDestination* destination);

    // Called with the count as each page is laid out.
    void onPage(std::function<void(int page)> progress) { m_onPage = std::move(progress); }

    int page() const { return m_page; }
    // No later page lies in the range.
    bool pastRange() const { return m_request.printTo < m_page; }
    int lastRow() const { return kFirstBookRow + m_request.rowsPerPage - 1; }

    // A book's pages; `cells` gives a slot's cells from column A, in book order, and `heading`
    // writes the book's heading before its first page that is put out. Pages before the range
    // are laid out without a cell reaching the sheet; none is laid out past the range.
    void write(const QVector<core::BookPage>& pages, const std::function<void()>& heading,
               const std::function<QVariantList(const core::BookSlot&)>& cells);
    // A sheet put out as the run puts out its pages (the cover).
    void putOut(const office::Worksheet& sheet);

    // A whole run on the page sheet `sheetName` of the report workbook: without preview the
    // destination chosen first (false, nothing done, when the user cancels naming the PDF file
    // `pdfName`); the cover put out when there is one; A of row L + 1 emptied and A6 the year;
    // `books` writing the run's books; the PDF file finished.
    static bool run(const BookPrintRequest& request, const QString& sheetName, const QString& pageCell, const QString& pdfName,
                    const std::optional<BookCover>& cover,
                    const std::function<void(office::Worksheet& sheet, BookPageOutput& output)>& books);

private:
    office::Worksheet m_sheet;
    const BookPrintRequest& m_request;
    QString m_pageCell;
    core::PrintDestination* m_destination;
    std::function<void(int)> m_onPage;
    int m_page = 1;
};

} // namespace qm::books
