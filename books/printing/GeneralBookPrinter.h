#pragma once

// The runs of the general-ledger books (总账): the first-level accounts of a code range, each
// a book of its general-ledger rows on "总账页" page by page (after the cover when asked), and
// their account directory. The accounts are taken in the order of CodeXH by both, and both lay a
// book out alike, so the directory lists each book on the page it prints on. The book layout is
// the detail books' with the opening row as a row of its own month and no carry row after a
// month's totals (row L is hidden instead).

#include "books/ledger/GeneralLedgerRows.h"
#include "books/printing/BookDirectory.h"
#include "books/printing/BookPrintRequest.h"

#include <functional>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

class BookPageOutput;

struct GeneralBookAccount {
    QString code;      // trimmed
    QString name;      // trimmed
    QString direction; // as stored
};

class GeneralBookPrinter {
public:
    static inline const QString kSheet = QStringLiteral("总账页");

    // Reads the request's codes (bound as typed, both ends included), numbering, page range,
    // rows, cover, preview, sign-in texts and the business date's year.
    GeneralBookPrinter(db::Connection& connection, BookPrintRequest request);

    // Called with the page counter as each page is laid out ("当前页:" on the print button).
    void onProgress(std::function<void(int page)> progress) { m_progress = std::move(progress); }

    QVector<GeneralBookAccount> accounts();
    // PrintGeneralLedgerBooks. False (nothing done) when the range holds no first-level account or
    // the user cancels naming the PDF file the pages go to. No book is read once the page count
    // has passed the range.
    common::StoreValue<bool> printBooks();
    // PrintGeneralLedgerDirectory: nothing when the range holds no first-level account. Refuses a
    // template with fewer than five book rows or no directory row, before anything is put out.
    common::StoreValue<std::optional<DirectoryCount>> printDirectory();

    // Every book of the range laid out at `rowsPerPage`, nothing written.
    BookCatalogue catalogue(int rowsPerPage);
    // The book's rows in order: the opening row, then the postings.
    static QVector<GeneralLedgerEntry> bookRows(const GeneralLedgerRows& rows);
    // The pages of one book: the layout the printing writes.
    static QVector<core::BookPage> layout(const QVector<GeneralLedgerEntry>& rows, int rowsPerPage);

private:
    void writeBook(office::Worksheet& sheet, BookPageOutput& output, const GeneralBookAccount& account,
                   const QVector<GeneralLedgerEntry>& rows);

    db::Connection& m_connection;
    BookPrintRequest m_request;
    std::function<void(int)> m_progress;
};

} // namespace qm::books
