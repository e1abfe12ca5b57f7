#pragma once

// What the book print windows ask of a book run: the accounts, months and format, the page
// numbering and range, the cover, the dimensions that split the books, and the sign-in texts.

#include "books/printing/BookLedger.h"
#include "books/printing/BookSplit.h"

namespace qm::books {

struct BookPrintRequest {
    QString firstCode;
    QString lastCode;
    BookMonths months;
    int paperId = 1;
    int rowsPerPage = 25;    // R: book rows 8 to 7 + R
    int firstPageNumber = 1; // Q: printed on the first book page
    int printFrom = 1;       // B and E: the book pages put out, counted from 1
    int printTo = 1;
    bool cover = false;
    bool preview = false;
    QVector<ChosenDimension> dimensions;
    QString company;
    QString userName;
    QString yearText;

    // "2024-03"
    QString monthText(int month) const;
};

} // namespace qm::books
