#pragma once

// The general-ledger books on the ledger fixture: postings written straight into ZhongZhang
// (summaries beginning with a digit, as the posting writes them, unless a test says otherwise),
// and the request of a book run over a code range; short templates for the book runs to refuse.

#include "books/printing/BookPrintRequest.h"
#include "books/tests/LedgerFixture.h"

namespace qm::books::testing {

// A one-sheet template of the report workbook whose sheet `sheet` has `rows` used rows.
void writeShortTemplate(const QString& path, const QString& sheet, int rows);

class GeneralBookTest : public LedgerTest {
protected:
    void posting(const QDate& date, const QString& code, double debit, double credit,
                 const QString& summary = QStringLiteral("1-1"));
    // `count` postings of 1.00 debit in `month`, one a day.
    void postings(const QString& code, int month, int count);
    BookPrintRequest generalRequest(const QString& first, const QString& last, int rowsPerPage = 25) const;
};

} // namespace qm::books::testing
