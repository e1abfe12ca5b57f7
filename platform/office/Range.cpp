/*
 * Reads and changes one block of cells in an office sheet over UNO, following Excel's habits for
 * whole rows, filled formulas and tiled copies. A Range holds a shared sheet handle and a block
 * counted from 1; the file-local helpers turn that into UNO's positions counted from 0 and ask the
 * sheet handle for the UNO object again on each operation. Calls to the office run inside
 * guarded(), under a description that names the address. Formulas pass through the book's
 * FormulaSyntax on their way in and out, and block writes go as one array where they can, since a
 * call per cell is slow. Operations on whole rows or columns call requireWhole() first.
 */
#include "platform/office/Range.h"

#include "platform/office/FormulaSyntax.h"
#include "platform/office/OfficeHandles.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/Worksheet.h"

#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/CellDeleteMode.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/CellInsertMode.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/sheet/XFormulaTokens.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include <algorithm>
#include <vector>

namespace qm::office {

using namespace uno;
namespace CellFlags = css::sheet::CellFlags;

namespace {

// What a cell's content is removed with when it is emptied; its format stays.
constexpr sal_Int32 kContent = CellFlags::VALUE | CellFlags::DATETIME | CellFlags::STRING | CellFlags::FORMULA;
// Used by clear(), where kContent serves setValue(): this one also takes notes, direct formatting,
// cell styles and drawing objects, so a cleared block keeps nothing of its look.
constexpr sal_Int32 kEverything = kContent | CellFlags::ANNOTATION | CellFlags::HARDATTR | CellFlags::STYLES | CellFlags::OBJECTS
                                  | CellFlags::EDITATTR | CellFlags::FORMATTED;

// A thin black line, the one Excel draws for a continuous border.
constexpr sal_Int16 kThinLine = 26; // 1/100 mm, 0.75 pt

// Decides whether a value travels as a double or as text. Only these types count: the text "12"
// stays text, and a bool goes out as the text "true" or "false". Adding a type here changes what
// setValue() and setValues() write for it.
bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return true;
    default: return false;
    }
}

// The text as the cell displays it, number format applied, so a value of 0.5 formatted as a
// percentage reads "50%". Use getValue() where the number itself matters.
QString textOf(const Reference<css::table::XCell>& cell)
{
    return toQ(Reference<css::text::XTextRange>(cell, UNO_QUERY_THROW)->getString());
}

} // namespace

// The block is a fixed position, not one that follows its cells: after insert() the same Range
// names the new, empty rows or columns, and after remove() the ones that moved into their place.
// Copies of a Range share the sheet handle.
Range::Range(std::shared_ptr<detail::SheetData> sheet, const CellBlock& block) : d(std::move(sheet)), m_block(block)
{
}

// The book's size goes along because how a block is written depends on whether it spans the sheet.
QString Range::address() const
{
    return formatReference(m_block, d->book->size);
}

Worksheet Range::worksheet() const
{
    return Worksheet(d);
}

// True for the whole sheet as well, as is isEntireColumns(). The methods below that must choose
// ask this one first, so a block that spans the whole sheet is treated as rows.
bool Range::isEntireRows() const
{
    return m_block.firstColumn == 1 && m_block.lastColumn == d->book->size.columns;
}

bool Range::isEntireColumns() const
{
    return m_block.firstRow == 1 && m_block.lastRow == d->book->size.rows;
}

// Keeps the block's rows and widens it to every column; CellBlock's order is first row, first
// column, last row, last column.
Range Range::entireRow() const
{
    return Range(d, CellBlock{m_block.firstRow, 1, m_block.lastRow, d->book->size.columns});
}

Range Range::entireColumn() const
{
    return Range(d, CellBlock{1, m_block.firstColumn, d->book->size.rows, m_block.lastColumn});
}

namespace {

// UNO counts from 0 and takes the column before the row, CellBlock counts from 1 and has the row
// first: B3:D4 is {3, 2, 4, 4} here and becomes the position (1, 2, 3, 3).
Reference<css::table::XCellRange> unoRange(const detail::SheetData& sheet, const CellBlock& b)
{
    return sheet.open()->getCellRangeByPosition(b.firstColumn - 1, b.firstRow - 1, b.lastColumn - 1, b.lastRow - 1);
}

// Takes row and column counted from 1, unlike getCellByPosition() on a range, which the methods
// below call with offsets from 0.
Reference<css::table::XCell> unoCell(const detail::SheetData& sheet, int row, int column)
{
    return sheet.open()->getCellByPosition(column - 1, row - 1);
}

css::table::CellRangeAddress unoAddress(const detail::SheetData& sheet, const CellBlock& b)
{
    // The sheet's index is asked for on each call rather than kept, because it changes when sheets
    // are inserted, moved or removed before this one.
    const sal_Int16 index = Reference<css::sheet::XCellRangeAddressable>(sheet.open(), UNO_QUERY_THROW)->getRangeAddress().Sheet;
    return css::table::CellRangeAddress(index, b.firstColumn - 1, b.firstRow - 1, b.lastColumn - 1, b.lastRow - 1);
}

// The address of a cell inside a block, given by its offset from the top left cell. For a block
// starting at C5 (column 2, row 4), the offsets 1 and 0 give column 2, row 5, which is C6.
// Formulas need it as the base for their relative references.
css::table::CellAddress unoCellAddress(const css::table::CellRangeAddress& a, int rowOffset, int columnOffset)
{
    return css::table::CellAddress(a.Sheet, a.StartColumn + columnOffset, a.StartRow + rowOffset);
}

} // namespace

// Reads the top left cell only, whatever the block's size. An empty cell gives an invalid
// QVariant, a number a double and anything else its text; a date is a number to the office, so it
// comes back as its serial number.
QVariant Range::value() const
{
    return guarded(QStringLiteral("读取单元格 %1").arg(address()), [&]() -> QVariant {
        const Reference<css::table::XCell> cell = unoCell(*d, m_block.firstRow, m_block.firstColumn);
        switch (cell->getType()) {
        case css::table::CellContentType_EMPTY: return {};
        case css::table::CellContentType_VALUE: return cell->getValue();
        case css::table::CellContentType_FORMULA: {
            // Stays 0 if the property can't be extracted, and the formula is then read as text.
            sal_Int32 result = 0;
            Reference<css::beans::XPropertySet>(cell, UNO_QUERY_THROW)->getPropertyValue(rtl::OUString("FormulaResultType2")) >>=
                result;
            if (result == css::sheet::FormulaResult::VALUE)
                return cell->getValue();
            // Text results and errors both end here, so a division by zero comes back as the error
            // text the cell shows, not as a number. Callers that must tell the two apart use
            // hasError().
            return textOf(cell);
        }
        default: return textOf(cell);
        }
    });
}

// One list for each row, each with a text for every column, empty cells included. It asks the
// office for every cell on its own, so a large block costs as many calls as it has cells.
QVector<QStringList> Range::texts() const
{
    return guarded(QStringLiteral("读取单元格 %1").arg(address()), [&] {
        // Positions in this object are relative to the block: (0, 0) is its top left cell, not A1.
        const Reference<css::table::XCellRange> cells = unoRange(*d, m_block);
        QVector<QStringList> rows(rowCount());
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c)
                rows[r] << textOf(cells->getCellByPosition(c, r));
        return rows;
    });
}

void Range::setValue(const QVariant& value)
{
    // The watcher hears of the write before it is made, and outside guarded(): it counts blocks
    // that are only emptied, and also ones whose write then fails.
    if (const auto& watcher = d->book->session->writeWatcher())
        watcher(rowCount() * columnCount());
    guarded(QStringLiteral("写入单元格 %1").arg(address()), [&] {
        const Reference<css::table::XCellRange> cells = unoRange(*d, m_block);
        // A null value or an empty text empties the cells and keeps their format. The number 0 is
        // neither, so it is written as a value.
        if (value.isNull() || (!isNumber(value) && value.toString().isEmpty())) {
            Reference<css::sheet::XSheetOperation>(cells, UNO_QUERY_THROW)->clearContents(kContent);
            return;
        }
        const Any item = isNumber(value) ? Any(value.toDouble()) : Any(toOU(value.toString()));
        // setDataArray() takes only an array of exactly the range's rows and columns, so the one
        // value is repeated for every cell. A block of 3 rows and 2 columns sends three sequences
        // of two items.
        Sequence<Sequence<Any>> data(rowCount());
        for (Sequence<Any>* row = data.getArray(); row != data.getArray() + data.getLength(); ++row) {
            *row = Sequence<Any>(columnCount());
            std::fill(row->getArray(), row->getArray() + row->getLength(), item);
        }
        Reference<css::sheet::XCellRangeData>(cells, UNO_QUERY_THROW)->setDataArray(data);
    });
}

// Looks at the top left cell only, and only at a formula's error: a cell into which the text
// "#N/A" was written is not one. errorCells() does the same for the whole block in one query.
bool Range::hasError() const
{
    return guarded(QStringLiteral("读取单元格 %1").arg(address()), [&] {
        const Reference<css::table::XCell> cell = unoCell(*d, m_block.firstRow, m_block.firstColumn);
        return cell->getType() == css::table::CellContentType_FORMULA && cell->getError() != 0;
    });
}

QVector<QStringList> Range::formulas() const
{
    return guarded(QStringLiteral("读取公式 %1").arg(address()), [&] {
        const Reference<css::table::XCellRange> cells = unoRange(*d, m_block);
        // The array gives constants as they are entered, in one call; only the formula cells are
        // overwritten further down.
        const Sequence<Sequence<rtl::OUString>> all =
            Reference<css::sheet::XCellRangeFormula>(cells, UNO_QUERY_THROW)->getFormulaArray();
        QVector<QStringList> rows(rowCount());
        for (int r = 0; r < rowCount() && r < all.getLength(); ++r)
            for (int c = 0; c < columnCount() && c < all[r].getLength(); ++c)
                rows[r] << toQ(all[r][c]);
        // The office's own notation for a formula: read again in Excel's, for the formula cells
        // the office names in one call.
        const css::table::CellRangeAddress origin = unoAddress(*d, m_block);
        const Reference<css::sheet::XSheetCellRanges> formulaCells =
            Reference<css::sheet::XCellRangesQuery>(cells, UNO_QUERY_THROW)->queryContentCells(CellFlags::FORMULA);
        // The addresses returned count from the sheet's corner, the rows list from the block's. In
        // a block starting at row 5 (StartRow 4), a formula in row 7 (StartRow 6) lands in r = 2.
        for (const css::table::CellRangeAddress& block : formulaCells->getRangeAddresses())
            for (sal_Int32 r = block.StartRow - origin.StartRow; r <= block.EndRow - origin.StartRow; ++r)
                for (sal_Int32 c = block.StartColumn - origin.StartColumn; c <= block.EndColumn - origin.StartColumn; ++c) {
                    // Guards the index into rows, whose lists are only as long as the array the
                    // office returned.
                    if (r < 0 || r >= rows.size() || c < 0 || c >= rows[r].size())
                        continue;
                    const Reference<css::table::XCell> cell = cells->getCellByPosition(c, r);
                    // The cell's own address is passed because its tokens hold relative references
                    // as offsets: the same tokens print as A1 in one row and A2 in the next.
                    rows[r][c] = d->book->formulaSyntax().print(
                        Reference<css::sheet::XFormulaTokens>(cell, UNO_QUERY_THROW)->getTokens(), unoCellAddress(origin, r, c));
                }
        return rows;
    });
}

// Reads the top left cell only. A formula comes in Excel's notation, a text as it is shown, and a
// number as its entry text; an empty cell gives an empty string.
QString Range::formula() const
{
    return guarded(QStringLiteral("读取公式 %1").arg(address()), [&] {
        const Reference<css::table::XCell> cell = unoCell(*d, m_block.firstRow, m_block.firstColumn);
        switch (cell->getType()) {
        case css::table::CellContentType_FORMULA:
            return d->book->formulaSyntax().print(Reference<css::sheet::XFormulaTokens>(cell, UNO_QUERY_THROW)->getTokens(),
                                                  unoCellAddress(unoAddress(*d, m_block), 0, 0));
        case css::table::CellContentType_TEXT: return textOf(cell);
        default: return toQ(cell->getFormula());
        }
    });
}

void Range::setFormula(const QString& formula)
{
    // An empty formula means an emptied block, handed to setValue() so that the format stays and
    // the watcher is told.
    if (formula.isEmpty()) {
        setValue(QVariant());
        return;
    }
    // The quick way is tried for blocks of more than one cell. When it returns false it has
    // written nothing, so the cell by cell way below starts on an untouched block.
    if (rowCount() * columnCount() > 1 && setFormulaFilled(formula))
        return;
    guarded(QStringLiteral("写入公式 %1").arg(address()), [&] {
        // Read once at the top left cell: the tokens keep relative references as offsets, so
        // each further cell gets them shifted to itself, as Excel fills a block.
        const bool isFormula = formula.startsWith(QLatin1Char('='));
        const Sequence<css::sheet::FormulaToken> tokens =
            isFormula ? d->book->formulaSyntax().parse(formula, unoCellAddress(unoAddress(*d, m_block), 0, 0))
                      : Sequence<css::sheet::FormulaToken>();
        for (int r = 0; r < rowCount(); ++r) {
            for (int c = 0; c < columnCount(); ++c) {
                // The fill costs an office call for every cell, which is why setFormulaFilled()
                // goes first. A constant is set through setFormula(), which interprets it like an
                // entry: "12" becomes a number here, while setValue() would store it as text.
                const Reference<css::table::XCell> cell = unoCell(*d, m_block.firstRow + r, m_block.firstColumn + c);
                if (isFormula)
                    Reference<css::sheet::XFormulaTokens>(cell, UNO_QUERY_THROW)->setTokens(tokens);
                else
                    cell->setFormula(toOU(formula));
            }
        }
    });
}

bool Range::setFormulaFilled(const QString& formula)
{
    // A formula of numbers, operators and references, each cell's written out here with its
    // references moved, goes to the office as one array; a constant too.
    QVector<QStringList> rows(rowCount());
    // All texts are made before anything is written, so that one formula it can't handle leaves
    // the block as it was.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            if (!formula.startsWith(u'=')) {
                rows[r] << formula;
                continue;
            }
            // The offsets r and c move the relative references: "=A1*2" filled over two rows gives
            // "=A1*2" and then "=A2*2". An absent result means the formula holds more than this
            // simple form allows.
            const std::optional<QString> text = FormulaSyntax::plainApiText(formula, r, c);
            if (!text)
                return false;
            rows[r] << *text;
        }
    guarded(QStringLiteral("写入公式 %1").arg(address()), [&] {
        Sequence<Sequence<rtl::OUString>> data(rowCount());
        for (int r = 0; r < rowCount(); ++r) {
            Sequence<rtl::OUString>& row = data.getArray()[r];
            row = Sequence<rtl::OUString>(columnCount());
            for (int c = 0; c < columnCount(); ++c)
                row.getArray()[c] = toOU(rows[r][c]);
        }
        Reference<css::sheet::XCellRangeFormula>(unoRange(*d, m_block), UNO_QUERY_THROW)->setFormulaArray(data);
    });
    return true;
}

// Writes a different formula into each cell, unlike setFormula(), which fills one over the block.
// Rows or cells missing from the input count as empty strings, through value()'s default, and any
// beyond the block are ignored.
void Range::setFormulas(const QVector<QStringList>& rows)
{
    if (const auto& watcher = d->book->session->writeWatcher())
        watcher(rowCount() * columnCount());
    guarded(QStringLiteral("写入公式 %1").arg(address()), [&] {
        const css::table::CellRangeAddress origin = unoAddress(*d, m_block);
        Sequence<Sequence<rtl::OUString>> data(rowCount());
        for (int r = 0; r < rowCount(); ++r) {
            Sequence<rtl::OUString>& row = data.getArray()[r];
            row = Sequence<rtl::OUString>(columnCount());
            // Each formula is translated against the address of the cell it will stand in, not the
            // block's corner.
            for (int c = 0; c < columnCount(); ++c)
                row.getArray()[c] = toOU(d->book->formulaSyntax().apiText(rows.value(r).value(c), unoCellAddress(origin, r, c)));
        }
        Reference<css::sheet::XCellRangeFormula>(unoRange(*d, m_block), UNO_QUERY_THROW)->setFormulaArray(data);
    });
}

// The block decides how much is written, not the input: for a block of 3 rows given 2, the third
// row is emptied, and a fourth would be ignored. Numbers go as doubles, so integers above 2^53
// lose digits.
void Range::setValues(const QVector<QVariantList>& rows)
{
    if (const auto& watcher = d->book->session->writeWatcher())
        watcher(rowCount() * columnCount());
    guarded(QStringLiteral("写入单元格 %1").arg(address()), [&] {
        Sequence<Sequence<Any>> data(rowCount());
        for (int r = 0; r < rowCount(); ++r) {
            Sequence<Any>& row = data.getArray()[r];
            row = Sequence<Any>(columnCount());
            for (int c = 0; c < columnCount(); ++c) {
                const QVariant v = rows.value(r).value(c);
                // An empty text empties the cell and keeps its format (a void would be #N/A).
                if (isNumber(v))
                    row.getArray()[c] = Any(v.toDouble());
                else
                    row.getArray()[c] = Any(v.isNull() ? rtl::OUString() : toOU(v.toString()));
            }
        }
        Reference<css::sheet::XCellRangeData>(unoRange(*d, m_block), UNO_QUERY_THROW)->setDataArray(data);
    });
}

namespace {

// Back from UNO's counting to CellBlock's: A2:A3 comes as rows 1 to 2 in column 0 and becomes {2,
// 1, 3, 1}. No matching cells give an empty list.
QVector<CellBlock> blocksOf(const Reference<css::sheet::XSheetCellRanges>& ranges)
{
    QVector<CellBlock> blocks;
    for (const css::table::CellRangeAddress& a : ranges->getRangeAddresses())
        blocks << CellBlock{a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1};
    return blocks;
}

} // namespace

// Finds formula cells whose result is an error, as blocks in sheet coordinates rather than
// relative to this range.
QVector<CellBlock> Range::errorCells() const
{
    return guarded(QStringLiteral("读取单元格 %1").arg(address()), [&] {
        return blocksOf(Reference<css::sheet::XCellRangesQuery>(unoRange(*d, m_block), UNO_QUERY_THROW)
                            ->queryFormulaCells(css::sheet::FormulaResult::ERROR));
    });
}

// The blocks are in sheet coordinates too, ready to build a Range from.
QVector<CellBlock> Range::emptyCells() const
{
    return guarded(QStringLiteral("读取单元格 %1").arg(address()), [&] {
        return blocksOf(Reference<css::sheet::XCellRangesQuery>(unoRange(*d, m_block), UNO_QUERY_THROW)->queryEmptyCells());
    });
}

void Range::setBorders(LineStyle style, Edges edges)
{
    guarded(QStringLiteral("设置边框 %1").arg(address()), [&] {
        css::table::BorderLine2 line;
        // For any other style the line keeps its default widths of zero, which the office takes as
        // no line, so the same code below removes borders.
        if (style == LineStyle::Continuous) {
            line.LineStyle = css::table::BorderLineStyle::SOLID;
            line.LineWidth = kThinLine;
        }
        const Reference<css::beans::XPropertySet> cells(unoRange(*d, m_block), UNO_QUERY_THROW);
        // Each cell border property set on a range has the office lay out every row's text anew
        // for its height, which over a long range of Chinese text is most of a printout's time;
        // the range's table border, every line of it at once, does not.
        if (edges == kAllEdges) {
            css::table::TableBorder2 table;
            table.TopLine = table.BottomLine = table.LeftLine = table.RightLine = table.HorizontalLine = table.VerticalLine =
                line;
            // The office applies only the lines marked valid. One left unmarked would keep its old
            // border, and the horizontal and vertical ones are the lines between the cells.
            table.IsTopLineValid = table.IsBottomLineValid = table.IsLeftLineValid = table.IsRightLineValid =
                table.IsHorizontalLineValid = table.IsVerticalLineValid = true;
            cells->setPropertyValue(rtl::OUString("TableBorder2"), Any(table));
            return;
        }
        // Some edges of each cell: set together, in the names' order, the layout done once.
        std::vector<rtl::OUString> names;
        // XMultiPropertySet expects its names in alphabetical order, so a new entry has to go into
        // its sorted place, not at the end.
        const std::pair<Edge, const char*> sorted[] = {
            {Edge::Bottom, "BottomBorder"}, {Edge::Left, "LeftBorder"}, {Edge::Right, "RightBorder"}, {Edge::Top, "TopBorder"}};
        for (const auto& [edge, name] : sorted)
            if (edges.testFlag(edge))
                names.push_back(rtl::OUString::createFromAscii(name));
        const std::vector<Any> values(names.size(), Any(line));
        Reference<css::beans::XMultiPropertySet>(cells, UNO_QUERY_THROW)
            ->setPropertyValues(Sequence<rtl::OUString>(names.data(), static_cast<sal_Int32>(names.size())),
                                Sequence<Any>(values.data(), static_cast<sal_Int32>(values.size())));
    });
}

// Called before guarded() by the methods that act on rows or columns, so a partial block such as
// B2:C3 throws before the office is touched.
void Range::requireWhole() const
{
    if (!isEntireRows() && !isEntireColumns())
        throw OfficeError(OfficeError::kApplicationDefined, QStringLiteral("%1 不是整行或整列。").arg(address()));
}

namespace {

// The rows (or, for whole columns, the columns) of a block, whose properties apply to them all.
Reference<css::beans::XPropertySet> linesOf(const detail::SheetData& sheet, const CellBlock& b, bool rows)
{
    const Reference<css::table::XColumnRowRange> range(unoRange(sheet, b), UNO_QUERY_THROW);
    return rows ? Reference<css::beans::XPropertySet>(range->getRows(), UNO_QUERY_THROW)
                : Reference<css::beans::XPropertySet>(range->getColumns(), UNO_QUERY_THROW);
}

} // namespace

// Answers for the first row or column of the block; the others may differ.
bool Range::hidden() const
{
    requireWhole();
    return guarded(QStringLiteral("读取隐藏状态 %1").arg(address()), [&] {
        const Reference<css::table::XColumnRowRange> range(unoRange(*d, m_block), UNO_QUERY_THROW);
        const Reference<css::container::XIndexAccess> lines =
            isEntireRows() ? Reference<css::container::XIndexAccess>(range->getRows(), UNO_QUERY_THROW)
                           : Reference<css::container::XIndexAccess>(range->getColumns(), UNO_QUERY_THROW);
        // If the property can't be extracted the line counts as visible.
        bool visible = true;
        Reference<css::beans::XPropertySet>(lines->getByIndex(0), UNO_QUERY_THROW)
            ->getPropertyValue(rtl::OUString("IsVisible")) >>= visible;
        return !visible;
    });
}

// Applies to every row or column of the block at once, where hidden() reads only the first.
void Range::setHidden(bool hidden)
{
    requireWhole();
    guarded(QStringLiteral("设置隐藏 %1").arg(address()),
            [&] { linesOf(*d, m_block, isEntireRows())->setPropertyValue(rtl::OUString("IsVisible"), Any(!hidden)); });
}

// Adds as many rows or columns as the block has, in front of it; what stood there moves down or to
// the right.
void Range::insert()
{
    requireWhole();
    guarded(QStringLiteral("插入 %1").arg(address()), [&] {
        Reference<css::sheet::XCellRangeMovement>(d->open(), UNO_QUERY_THROW)
            ->insertCells(unoAddress(*d, m_block),
                          isEntireRows() ? css::sheet::CellInsertMode_ROWS : css::sheet::CellInsertMode_COLUMNS);
    });
}

// Takes the rows or columns out of the sheet and closes the gap, unlike clear(), which leaves the
// cells in place.
void Range::remove()
{
    requireWhole();
    guarded(QStringLiteral("删除 %1").arg(address()), [&] {
        Reference<css::sheet::XCellRangeMovement>(d->open(), UNO_QUERY_THROW)
            ->removeRange(unoAddress(*d, m_block),
                          isEntireRows() ? css::sheet::CellDeleteMode_ROWS : css::sheet::CellDeleteMode_COLUMNS);
    });
}

void Range::copy(const Range& destination) const
{
    if (destination.d->book != d->book)
        throw OfficeError(OfficeError::kApplicationDefined, QStringLiteral("只能在同一工作簿内复制单元格。"));
    guarded(QStringLiteral("复制 %1").arg(address()), [&] {
        const int rows = rowCount();
        const int columns = columnCount();
        const CellBlock& to = destination.m_block;
        // As in Excel, the source is repeated when the destination is a whole multiple of it: 2
        // rows into 6 give down = 3. Otherwise, as with 2 rows into 5 or into a single cell, it is
        // copied once from the destination's top left cell, whatever the destination's size.
        const int down = to.rowCount() % rows == 0 ? to.rowCount() / rows : 1;
        const int across = to.columnCount() % columns == 0 ? to.columnCount() / columns : 1;
        const Reference<css::sheet::XCellRangeMovement> sheet(destination.d->open(), UNO_QUERY_THROW);
        const css::table::CellRangeAddress target = unoAddress(*destination.d, to);
        const auto copyBlock = [&](const css::table::CellRangeAddress& source, int rowOffset, int columnOffset) {
            sheet->copyRange(unoCellAddress(target, rowOffset, columnOffset), source);
        };
        // The first tile comes from the source; the passes below copy only within the destination.
        copyBlock(unoAddress(*d, m_block), 0, 0);
        // Each pass copies everything filled so far, so n copies take about log2(n) calls.
        for (int done = 1; done < down;) {
            // Never more than is still to be filled. For down = 5, done goes 1, 2, 4, 5: passes of
            // 1, 2 and 1 tiles.
            const int more = std::min(done, down - done);
            copyBlock({target.Sheet, target.StartColumn, target.StartRow, target.StartColumn + columns - 1,
                       target.StartRow + more * rows - 1},
                      done * rows, 0);
            done += more;
        }
        // Runs after the downward passes because it copies the full height of down * rows, which
        // has to be filled by then.
        for (int done = 1; done < across;) {
            const int more = std::min(done, across - done);
            copyBlock({target.Sheet, target.StartColumn, target.StartRow, target.StartColumn + more * columns - 1,
                       target.StartRow + down * rows - 1},
                      0, done * columns);
            done += more;
        }
    });
}

void Range::freezeToValues()
{
    guarded(QStringLiteral("转为数值 %1").arg(address()), [&] {
        const Reference<css::table::XCellRange> cells = unoRange(*d, m_block);
        const Reference<css::sheet::XCellRangeData> data(cells, UNO_QUERY_THROW);
        // Holds results, not formulas, so writing it back replaces each formula with its last
        // value.
        Sequence<Sequence<Any>> values = data->getDataArray();
        // The data array carries no error values: they are put back as their texts.
        const Reference<css::sheet::XSheetCellRanges> errors =
            Reference<css::sheet::XCellRangesQuery>(cells, UNO_QUERY_THROW)->queryFormulaCells(css::sheet::FormulaResult::ERROR);
        const css::table::CellRangeAddress origin = unoAddress(*d, m_block);
        for (const css::table::CellRangeAddress& block : errors->getRangeAddresses())
            for (sal_Int32 r = block.StartRow; r <= block.EndRow; ++r)
                for (sal_Int32 c = block.StartColumn; c <= block.EndColumn; ++c)
                    values.getArray()[r - origin.StartRow].getArray()[c - origin.StartColumn] =
                        Any(toOU(textOf(cells->getCellByPosition(c - origin.StartColumn, r - origin.StartRow))));
        // Has to come last: the error texts above are read from the live cells, and after this
        // write the formulas that produced them are gone.
        data->setDataArray(values);
    });
}

void Range::insertCopy(const Range& source, Shift shift) const
{
    // The comparison is by sheet, stricter than copy()'s by book.
    if (source.d->sheet != d->sheet)
        throw OfficeError(OfficeError::kApplicationDefined, QStringLiteral("只能在同一工作表内插入复制的单元格。"));
    guarded(QStringLiteral("插入复制的 %1").arg(source.address()), [&] {
        const Reference<css::sheet::XCellRangeMovement> sheet(d->open(), UNO_QUERY_THROW);
        const css::table::CellRangeAddress from = unoAddress(*source.d, source.m_block);
        css::table::CellRangeAddress at = unoAddress(*d, m_block);
        // Only this range's top left cell counts; the room made takes the source's size. A source
        // of B2:C4 inserted at A10 opens A10:B12.
        at.EndRow = at.StartRow + (from.EndRow - from.StartRow);
        at.EndColumn = at.StartColumn + (from.EndColumn - from.StartColumn);
        if (shift == Shift::Down) {
            // Moving down inserts whole rows across the sheet's full width, so cells beside the
            // copied columns move along; the other case shifts only the cells to the right within
            // these rows.
            const css::table::CellRangeAddress rows{at.Sheet, 0, at.StartRow, d->book->size.columns - 1, at.EndRow};
            sheet->insertCells(rows, css::sheet::CellInsertMode_ROWS);
        } else {
            sheet->insertCells(at, css::sheet::CellInsertMode_RIGHT);
        }
        sheet->copyRange(css::table::CellAddress{at.Sheet, at.StartColumn, at.StartRow}, from);
    });
}

// Content and look both go; to empty cells but keep their format, use setValue() with a null
// value.
void Range::clear()
{
    guarded(QStringLiteral("清除 %1").arg(address()),
            [&] { Reference<css::sheet::XSheetOperation>(unoRange(*d, m_block), UNO_QUERY_THROW)->clearContents(kEverything); });
}

} // namespace qm::office
