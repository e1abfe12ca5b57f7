#pragma once

// The run shared by the voucher and the document printouts: check the asked page range, open the
// template, write what every page shares once, then fill, total and put out one page at a time.

#include "core/SheetPaginator.h"

#include <QString>
#include <QVariant>

#include <initializer_list>

namespace qm::office {
class Worksheet;
} // namespace qm::office

namespace qm::core {

// What one printout writes on its template sheet.
class PagedPrintout {
public:
    virtual ~PagedPrintout() = default;

    virtual int lineCount() const = 0;
    virtual int firstLineRow() const = 0; // the sheet row of a page's first line
    virtual void writeOnce(office::Worksheet& sheet) const = 0;
    virtual void writePageNumber(office::Worksheet& sheet, int page, int pageCount) const = 0;
    virtual void writeLine(office::Worksheet& sheet, int row, int line) const = 0;
    virtual void clearLine(office::Worksheet& sheet, int row) const = 0;
    virtual void writeTotals(office::Worksheet& sheet, bool lastPage) const = 0;

protected:
    static void setCell(office::Worksheet& sheet, const char* cell, const QVariant& value);
    // values[i] into column columns[i] of the row.
    static void setRow(office::Worksheet& sheet, int row, std::initializer_list<int> columns, const QVariantList& values);
};

enum class PageOutput {
    Print,            // each page a print job of its own
    PreviewThenPrint, // each page shown in the preview first, then printed
};

struct PagedTemplate {
    QString baseName;  // "Cer"
    QString sheetName; // "记账凭证"
    PageOutput output = PageOutput::Print;
};

class PrintDestination;

// Writes and puts out the pages of `range` on a sheet already open; failures throw.
void printPagesOn(office::Worksheet& sheet, const PagedPrintout& printout, const PageRange& range, PageOutput output,
                  PrintDestination& destination);

// Prints the pages `fromPage` to `toPage` (every page with `allPages`), six lines a page, to the
// printout's destination (a PDF file where there is no printer). A range that fails the
// print-range rule, and any failure of the office or the database, is shown to the user; the
// result says whether every asked page went out. Pages already printed stay printed.
bool printPages(const PagedTemplate& sheetTemplate, const PagedPrintout& printout, bool allPages, int fromPage, int toPage);

} // namespace qm::core
