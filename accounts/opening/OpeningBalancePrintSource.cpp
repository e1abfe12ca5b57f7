/*
 * Turns a grid into printable rows of eight cells and composes the titles and page lines that go
 * with them. The three row functions differ only in the arguments they give to mapped: where the
 * amounts start, whether E is filled in month 1, and how many dimensions to join. Nothing is
 * stored between calls.
 */
#include "accounts/opening/OpeningBalancePrintSource.h"

#include "core/SheetPaginator.h"
#include "platform/ui/FlexGrid.h"

#include <QStringList>

namespace qm::accounts {

const QString OpeningBalancePrintSource::kAccountSheet = QStringLiteral("期初余额表");
const QString OpeningBalancePrintSource::kCombinationSheet = QStringLiteral("期初余额表辅助");

int OpeningBalancePrintSource::pageCount(int rows)
{
    return core::SheetPaginator(kRowsPerPage).pageCount(rows);
}

QString OpeningBalancePrintSource::accountTitle(const QString& yearText, const QString& monthText)
{
    return yearText + monthText;
}

QString OpeningBalancePrintSource::accountPageTitle(const QString& yearText, const QString& monthText, int pages, int page)
{
    // arg() applies to the literal alone, so a "%1" inside the title text is left as it is. Page 2
    // of 3 ends in "共 3 页  第 2 页".
    return accountTitle(yearText, monthText) + QStringLiteral("   共 %1 页  第 %2 页").arg(pages).arg(page);
}

QString OpeningBalancePrintSource::detailTitle(const QString& yearText, int month)
{
    return yearText + QString::number(month) + QStringLiteral(" 月");
}

QString OpeningBalancePrintSource::detailPageLine(int pages, int page)
{
    return QStringLiteral("本表   共 %1 页  第 %2 页").arg(pages).arg(page);
}

QVector<PrintedRow> OpeningBalancePrintSource::accountRows(const ui::FlexGrid& grid, int month)
{
    return mapped(grid, month, 4, true, 0);
}

QVector<PrintedRow> OpeningBalancePrintSource::detailRows(const ui::FlexGrid& grid, int month)
{
    return mapped(grid, month, 4, false, 0);
}

QVector<PrintedRow> OpeningBalancePrintSource::combinationRows(const ui::FlexGrid& grid, int month, int dimensions)
{
    // Each dimension takes an ID and a name column after direction and unit. With two dimensions
    // the items fill columns 2 to 5 and the amounts start at 2 * 2 + 2 = 6.
    return mapped(grid, month, 2 * dimensions + 2, false, dimensions);
}

// Sheet columns A to D take the grid's first four columns, or for combinations the direction,
// the unit and the joined items; E to H take the amounts from `firstAmount` on.
QVector<PrintedRow> OpeningBalancePrintSource::mapped(const ui::FlexGrid& grid, int month, int firstAmount, bool openingInE,
                                                      int dimensions)
{
    QVector<PrintedRow> out;
    // Row 0 is the grid's heading and is not printed.
    for (int r = 1; r < grid.rows(); ++r) {
        PrintedRow row;
        if (dimensions == 0) {
            for (int c = 0; c < 4; ++c)
                row[static_cast<size_t>(c)] = grid.textMatrix(r, c);
        } else {
            QStringList ids;
            QStringList names;
            for (int i = 0; i < dimensions; ++i) {
                ids << grid.textMatrix(r, 2 * i + 2);
                names << grid.textMatrix(r, 2 * i + 3);
            }
            // A row without a single ID gets empty texts, which overwrite the template's cells. If
            // only some are blank the commas stay, so "01" and a blank give "01," and positions
            // still match the dimensions.
            const bool none = std::all_of(ids.cbegin(), ids.cend(), [](const QString& id) { return id.isEmpty(); });
            row[0] = grid.textMatrix(r, 0);
            row[1] = grid.textMatrix(r, 1);
            row[2] = none ? QString() : ids.join(u',');
            row[3] = none ? QString() : names.join(QStringLiteral(" / "));
        }
        // With month 1 only the year opening is read from the grid. F and G, and E unless
        // openingInE is set, stay without a value and so keep the template's content.
        if (month == 1) {
            row[7] = grid.textMatrix(r, firstAmount);
            if (openingInE)
                row[4] = row[7];
        } else {
            for (int k = 0; k < 4; ++k)
                row[4 + static_cast<size_t>(k)] = grid.textMatrix(r, firstAmount + k);
        }
        out.push_back(row);
    }
    return out;
}

} // namespace qm::accounts
