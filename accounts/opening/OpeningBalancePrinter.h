#pragma once

#include "accounts/opening/OpeningBalancePrintSource.h"
#include "core/ListSheetPrinter.h"

#include <QString>
#include <QVector>

#include <functional>

namespace qm::office {
class Application;
class Worksheet;
} // namespace qm::office

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::accounts {

// The opening-balance tables on their template sheets: printed page by page, shown whole in
// the office, or exported to a new workbook. Templates are opened read-only and never saved.
class OpeningBalancePrinter {
public:
    // Writes what a page carries beside its rows (the title or the page line) for page `page`.
    using PageHeader = std::function<void(office::Worksheet& sheet, int pages, int page)>;
    using PageDone = std::function<void(office::Worksheet& sheet)>;

    explicit OpeningBalancePrinter(office::Application& application) : m_application(application) {}

    // A table's rows on its sheet, 25 a page from row 4 in columns A to H; a cell the grid
    // leaves out keeps the template's text.
    static core::ListSheet listSheet(const QString& sheetName, const QVector<PrintedRow>& rows, const PageHeader& header = {});

    // Fills the sheet page by page; `pageDone` puts each page out.
    void fillPages(const QString& sheetName, const QVector<PrintedRow>& rows, const PageHeader& header, const PageDone& pageDone);
    // Every page one under another from row 4, the title in B2, saved as `path`.
    void saveAll(const QString& sheetName, const QVector<PrintedRow>& rows, const QString& title, const QString& path);
    // A new workbook: A1 the account set, A2 the account, row 3 the grid's heading and every grid
    // row below it, one sheet column a grid column however many there are; saved as `path`.
    void exportGrid(const ui::FlexGrid& grid, const QString& accountSet, const QString& account, const QString& path);

private:
    office::Application& m_application;
};

} // namespace qm::accounts
