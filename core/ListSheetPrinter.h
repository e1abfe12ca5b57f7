#pragma once

// A list printed on the pages of a sheet of the report workbook: each page's rows take the next
// lines, rows without a line on the last page are emptied, and what a page carries beside its
// lines (a title, the page line) is written for each page. Each printout is a ListSheet, a small
// descriptor; the pages are counted by the sheet paginator, so printing and the page counts of
// the windows always agree.

#include "core/SheetPaginator.h"

#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>

class QWidget;

namespace qm::office {
class Application;
class Worksheet;
} // namespace qm::office

namespace qm::core {

class PrintDestination;

// One line of a list: its cells from column A on. An invalid QVariant leaves the template's cell
// as it is; an empty text empties it.
using ListLine = QVariantList;

struct ListSheet {
    QString sheetName; // the sheet of the template workbook: "科目表"
    int firstRow = 1;  // the sheet row of a page's first line
    int rowsPerPage = 1;
    int columns = 1; // the columns from A that a line fills and an empty row clears
    QVector<ListLine> lines;
    // What every page shares (a title, a date): written once, before the first page.
    std::function<void(office::Worksheet& sheet)> writeOnce;
    // What a page carries beside its lines (the page line, a title with the page number).
    std::function<void(office::Worksheet& sheet, int page, int pages)> writePage;
    // The sheet column (from 1; 0: not printed) of each cell of a line, read from the template
    // before anything is written; without it, cell k goes to column k + 1.
    std::function<QVector<int>(office::Worksheet& sheet)> cellColumns = nullptr;
    QString workbook = QStringLiteral("Report"); // the template workbook of the data folder

    int pageCount() const;
};

// The page line of the report sheets' lists: "本表   共 <pages> 页  第 <page> 页".
QString reportPageLine(int pages, int page);
// A ListSheet::writePage that puts the page line into `cell` ("A42").
std::function<void(office::Worksheet&, int, int)> pageLineIn(const QString& cell);

class ListSheetPrinter {
public:
    // Puts a filled page out (the printer, the preview, a PDF file, a test reading it back) and
    // answers whether to go on with the next page.
    using PageDone = std::function<bool(office::Worksheet& sheet, int page, int pages)>;

    // Templates are opened in the caller's application, read-only, and never saved.
    explicit ListSheetPrinter(office::Application& application) : m_application(application) {}

    void fillPages(const ListSheet& list, const PageDone& pageDone);
    // Every page one under another, the workbook saved as `path` and closed.
    void saveAll(const ListSheet& list, const QString& path);

    static PageDone toPreview();
    // Each page put out where printouts go: a print job, or a page of the destination's PDF file.
    static PageDone to(PrintDestination& destination);

    // The whole printout: the destination chosen first (the printer, or one PDF file that the
    // user names, `pdfName` proposed, the sheet's name when empty), every page put out there and
    // the user told where a PDF file went. A failure of the office is shown to the user. False
    // when nothing went out: the user cancelled or the office failed.
    static bool print(const ListSheet& list, QWidget* parent = nullptr, const QString& pdfName = {});

private:
    static void writeAll(office::Worksheet& sheet, const ListSheet& list);
    static void writeRows(office::Worksheet& sheet, const ListSheet& list, const QVector<int>& columns, const PageSpan& span,
                          int firstRow);
    static QVector<int> columnsOf(office::Worksheet& sheet, const ListSheet& list);

    office::Application& m_application;
};

} // namespace qm::core
