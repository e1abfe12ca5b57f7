#pragma once

// The runs of the detail-ledger book printing: the books of a range of accounts, page by page in
// the amount or the quantity-amount format (after the cover when asked), and their account
// directory. Both lay every book out with the same figures and the same book layout, so the
// directory's page numbers are those the books print on. One template workbook a run, hidden
// except while a preview is open.

#include "books/printing/BookDirectory.h"
#include "books/printing/BookPrintRequest.h"
#include "books/printing/BookSheetFormat.h"

#include "platform/office/Worksheet.h"

#include <functional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

class BookPageOutput;

class BookPrinter {
public:
    BookPrinter(db::Connection& connection, BookPrintRequest request);

    // Called with the page counter as each book starts ("当前页:" on the print button).
    void onProgress(std::function<void(int page)> progress) { m_progress = std::move(progress); }

    // PrintAmountBooks / PrintQuantityBooks by the request's format. False (nothing done) when
    // the range holds no detail account or the user cancels naming the PDF file the pages go to.
    common::StoreValue<bool> printBooks();
    // PrintBookDirectory: nothing when the range holds no detail account. Refuses a template
    // with fewer than five book rows or no directory row, before anything is put out.
    common::StoreValue<std::optional<DirectoryCount>> printDirectory();

    // Every book of the range laid out at `rowsPerPage`, nothing written; the figures of all
    // books read at once.
    BookCatalogue catalogue(int rowsPerPage);

    // The pages of one book at `rowsPerPage`: the layout that the printing writes.
    static QVector<core::BookPage> layout(const BookSheetFormat& format, const BookLedger& book, int rowsPerPage, int endMonth);
    static QVector<core::BookPage> layout(const BookSheetFormat& format, bool openingRow, const QVector<int>& lineMonths,
                                          int rowsPerPage, int endMonth);

private:
    QVector<BookAccount> accounts();
    QVector<AccountBook> booksOf(const BookAccount& account);
    void writeBook(office::Worksheet& sheet, BookPageOutput& output, const BookAccount& account, const AccountBook& book,
                   const BookLedger& figures);

    db::Connection& m_connection;
    BookPrintRequest m_request;
    BookSheetFormat m_format;
    std::function<void(int)> m_progress;
    BookSplit m_split;
};

} // namespace qm::books
