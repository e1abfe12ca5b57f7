#pragma once

#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::accounts {

// One printed row: the texts of the sheet columns A to H; a column without a text keeps what the
// template holds.
using PrintedRow = std::array<std::optional<QString>, 8>;

// What the opening-balance printouts put on their template sheets: 25 grid rows a page in rows 4
// to 28, the title line in B2 and the page line of the detail tables in A29.
class OpeningBalancePrintSource {
public:
    static constexpr int kRowsPerPage = 25;
    static constexpr int kFirstRow = 4;
    static const QString kAccountSheet;     // "期初余额表"
    static const QString kCombinationSheet; // "期初余额表辅助"

    static int pageCount(int rows);
    static QString accountTitle(const QString& yearText, const QString& monthText);
    static QString accountPageTitle(const QString& yearText, const QString& monthText, int pages, int page);
    static QString detailTitle(const QString& yearText, int month);
    static QString detailPageLine(int pages, int page);

    // The account list: columns 0 to 7 into A to H; with build month 1 the year opening goes to
    // both E and H.
    static QVector<PrintedRow> accountRows(const ui::FlexGrid& grid, int month);
    // The project and partner tables: columns 0 to 7 into A to H; with build month 1 the year
    // opening goes to H alone.
    static QVector<PrintedRow> detailRows(const ui::FlexGrid& grid, int month);
    // The combination table of `dimensions` dimensions: direction and unit into A and B, the item
    // IDs (joined by ",") into C and their names (joined by " / ") into D, the amounts after them
    // into E to H as in the detail tables, however many dimensions there are.
    static QVector<PrintedRow> combinationRows(const ui::FlexGrid& grid, int month, int dimensions);

private:
    static QVector<PrintedRow> mapped(const ui::FlexGrid& grid, int month, int firstAmount, bool openingInE, int dimensions);
};

} // namespace qm::accounts
