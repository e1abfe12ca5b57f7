/*
 * Builds the book, bank and entry grids from short tables of heads, turns items into rows of cells
 * and reads rows back into items. Keys, dates and amounts go into the cells as values beside their
 * texts, so an item read back from a row can be compared with the stored one. Cells are placed by
 * position, so the order of the heads, of the cell lists and of the header's column enums must
 * stay the same. The row functions recognise the empty grid by the blank text in column 0 of row
 * 1.
 */
#include "books/cash/ReconciliationGrids.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace qm::books {

namespace {

struct ItemHead {
    const char16_t* text;
    int width;
    Qt::Alignment alignment;
};

// Wipes the grid and leaves two rows, the fixed header and one empty row, which is the state
// append and removeRow look for. The order of `heads` gives the column numbers.
void buildItemGrid(ui::FlexGrid& grid, std::initializer_list<ItemHead> heads)
{
    grid.clear();
    grid.setRows(2);
    grid.setCols(static_cast<int>(heads.size()));
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setRowHeight(0, ui::twips(500));
    int c = 0;
    for (const ItemHead& h : heads) {
        grid.setTextMatrix(0, c, QString::fromUtf16(h.text));
        // A width of 0 marks a hidden column and skips the twips conversion.
        grid.setColWidth(c, h.width == 0 ? 0 : ui::twips(h.width));
        grid.setColAlignment(c, h.alignment);
        grid.setFixedAlignment(c, Qt::AlignCenter);
        // A designed width narrower than its heading ("凭证号" showed "凭…") widens to it.
        grid.fitColWidth(c);
        ++c;
    }
}

constexpr Qt::Alignment kItemLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kItemRight = Qt::AlignRight | Qt::AlignVCenter;

core::GridCell keyCell(int key)
{
    return core::idCell(key);
}

core::GridCell itemDate(const QDate& date)
{
    return core::dateCell(date, ReconciliationGrids::dateText(date));
}

} // namespace

// The two hidden columns hold the voucher's key and the line number, which together find one
// voucher line again when it is ticked.
void ReconciliationGrids::buildBookGrid(ui::FlexGrid& grid)
{
    buildItemGrid(grid, {{u"编号", 0, kItemLeft},
                         {u"序号", 0, kItemLeft},
                         {u"凭证号", 500, Qt::AlignCenter},
                         {u"凭证日期", 1500, kItemLeft},
                         {u"票号", 1500, kItemRight},
                         {u"借方", 2500, kItemRight},
                         {u"贷方", 2500, kItemRight},
                         {u"状态", 500, Qt::AlignCenter}});
}

void ReconciliationGrids::buildBankGrid(ui::FlexGrid& grid)
{
    buildItemGrid(grid, {{u"编号", 0, kItemLeft},
                         {u"日期", 1500, kItemLeft},
                         {u"票号", 1500, kItemLeft},
                         {u"借方", 2500, kItemRight},
                         {u"贷方", 2500, kItemRight},
                         {u"状态", 500, Qt::AlignCenter}});
}

// The same first five columns as the bank grid, so bankItem reads the rows of both grids with the
// same column numbers.
void ReconciliationGrids::buildInputGrid(ui::FlexGrid& grid)
{
    buildItemGrid(grid, {{u"序号", 0, kItemLeft},
                         {u"日期", 1500, kItemRight},
                         {u"票号", 1500, kItemRight},
                         {u"借方", 2500, kItemLeft},
                         {u"贷方", 2500, kItemLeft}});
}

QString ReconciliationGrids::dateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-M-d"));
}

// Reads what dateText writes; a text in another form gives an invalid date.
QDate ReconciliationGrids::dateOf(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-M-d"));
}

QString ReconciliationGrids::tickText(bool ticked)
{
    return ticked ? QStringLiteral("√") : QString();
}

core::GridCells ReconciliationGrids::bookCells(const BookItem& item)
{
    return {keyCell(item.autoNum),
            keyCell(item.rowsCount),
            keyCell(item.cerId),
            itemDate(item.cerDate),
            item.billNumber,
            core::numberCell(item.debit, core::NumberForm::Plain),
            core::numberCell(item.credit, core::NumberForm::Plain),
            tickText(item.ticked)};
}

core::GridCells ReconciliationGrids::bankCells(const StatementItem& item)
{
    return {keyCell(item.autoNum),
            itemDate(item.date),
            item.billNumber,
            core::numberCell(item.debit, core::NumberForm::Plain),
            core::numberCell(item.credit, core::NumberForm::Plain),
            tickText(item.ticked)};
}

// Leaves `ticked` false. The store's refusal compares such an item after it has found the stored
// one unticked, so the two still match.
StatementItem ReconciliationGrids::bankItem(const ui::FlexGrid& grid, int row)
{
    StatementItem item;
    item.autoNum = key(grid, row, BankKey);
    item.date = core::cellDate(grid.cellValue(row, BankDate));
    item.billNumber = grid.textMatrix(row, BankBill);
    // A statement amount is not optional, so a cell without a number becomes zero.
    item.debit = core::cellNumber<Figure::kPlaces>(grid.cellValue(row, BankDebit)).value_or(Figure());
    item.credit = core::cellNumber<Figure::kPlaces>(grid.cellValue(row, BankCredit)).value_or(Figure());
    return item;
}

BookItem ReconciliationGrids::bookItem(const ui::FlexGrid& grid, int row)
{
    BookItem item;
    item.autoNum = key(grid, row, BookKey);
    item.rowsCount = key(grid, row, BookLine);
    item.cerId = key(grid, row, BookVoucher);
    item.cerDate = core::cellDate(grid.cellValue(row, BookDate));
    item.billNumber = grid.textMatrix(row, BookBill);
    // Without a fallback here: a side the line does not have stays empty and differs from a stored
    // 0 when the line is compared.
    item.debit = core::cellNumber<Figure::kPlaces>(grid.cellValue(row, BookDebit));
    item.credit = core::cellNumber<Figure::kPlaces>(grid.cellValue(row, BookCredit));
    return item;
}

int ReconciliationGrids::key(const ui::FlexGrid& grid, int row, int column)
{
    return grid.cellAs<int>(row, column).value_or(0);
}

void ReconciliationGrids::append(ui::FlexGrid& grid, const core::GridCells& cells)
{
    // On a fresh grid the first item goes into row 1; with its key there, the next call raises the
    // rows from 2 to 3 and writes row 2.
    const bool onlyEmpty = grid.rows() == 2 && grid.textMatrix(1, 0).isEmpty();
    if (!onlyEmpty)
        grid.setRows(grid.rows() + 1);
    core::setRowCells(grid, grid.rows() - 1, cells);
}

int ReconciliationGrids::itemRow(const ui::FlexGrid& grid)
{
    const int row = grid.row();
    // Row 0 is the header, which leaves 0 free to mean that no item is selected.
    if (row < 1 || row >= grid.rows())
        return 0;
    return grid.textMatrix(row, 0).isEmpty() ? 0 : row;
}

void ReconciliationGrids::removeRow(ui::FlexGrid& grid, int row)
{
    // With one row left under the header, its texts are blanked instead of the row being removed,
    // so append finds the empty row again.
    if (grid.rows() <= 2) {
        for (int c = 0; c < grid.cols(); ++c)
            grid.setTextMatrix(1, c, QString());
        return;
    }
    grid.removeItem(row);
    // The selection goes to the item that moved up, or to the new last row: removing row 3 of 4
    // rows leaves 3, and min(3, 2) selects row 2.
    grid.setRow(std::min(row, grid.rows() - 1));
}

} // namespace qm::books
