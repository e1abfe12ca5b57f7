/*
 * Finds the cells whose displayed text is wider than the room their columns give it. The office
 * does the measuring: each text is put with its cell's font into a scratch column right of the
 * used range, the column is set to its optimal width, and that width is compared with the cell's
 * own. The sheet is therefore written to while it is measured; the scratch cell is cleared after
 * each text, and the column gets its first width back when the measuring object is destroyed.
 */
#include "platform/office/TextFit.h"

#include "platform/office/OfficeHandles.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include <iterator>

namespace qm::office {

using namespace uno;

namespace {

// What decides a text's width beside the text itself.
Sequence<rtl::OUString> fontProperties()
{
    // Calc keeps separate font settings for Western and Asian text, so a cell that mixes both
    // scripts needs both sets to come out at its true width.
    static const char* const names[] = {"CharFontName",      "CharHeight",      "CharWeight",      "CharPosture",
                                        "CharFontNameAsian", "CharHeightAsian", "CharWeightAsian", "CharPostureAsian"};
    Sequence<rtl::OUString> sequence(static_cast<sal_Int32>(std::size(names)));
    for (sal_Int32 i = 0; i < sequence.getLength(); ++i)
        sequence.getArray()[i] = rtl::OUString::createFromAscii(names[i]);
    return sequence;
}

sal_Int32 widthOf(const Reference<css::container::XIndexAccess>& columns, sal_Int32 column)
{
    sal_Int32 width = 0;
    Reference<css::beans::XPropertySet>(columns->getByIndex(column), UNO_QUERY_THROW)
        ->getPropertyValue(rtl::OUString("Width")) >>= width;
    return width;
}

// The cells of one sheet measured through one scratch column.
class Measure {
public:
    Measure(const Reference<css::sheet::XSpreadsheet>& sheet, sal_Int32 scratchColumn, TextFit::Shrinking shrinking)
        : m_sheet(sheet),
          m_shrinking(shrinking),
          m_columns(Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getColumns(), UNO_QUERY_THROW),
          m_scratchColumn(scratchColumn),
          m_scratch(m_columns->getByIndex(scratchColumn), UNO_QUERY_THROW),
          m_scratchWidth(widthOf(m_columns, scratchColumn))
    {
    }
    ~Measure()
    {
        // This also runs while an exception unwinds the stack, and a second one leaving a
        // destructor would end the program.
        try {
            m_scratch->setPropertyValue(rtl::OUString("Width"), Any(m_scratchWidth));
        } catch (const css::uno::Exception&) {
            // The office went away: there is no sheet left to give the width back to.
        }
    }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    bool cut(sal_Int32 column, sal_Int32 row) const
    {
        const Reference<css::table::XCell> cell = m_sheet->getCellByPosition(column, row);
        if (cell->getType() == css::table::CellContentType_EMPTY)
            return false;
        const rtl::OUString text = Reference<css::text::XTextRange>(cell, UNO_QUERY_THROW)->getString();
        const Reference<css::beans::XPropertySet> properties(cell, UNO_QUERY_THROW);
        bool shrinks = false;
        // With any other setting `shrinks` stays false, and a cell that shrinks its text is judged
        // by the full-size width.
        if (m_shrinking == TextFit::Shrinking::Fits)
            properties->getPropertyValue(rtl::OUString("ShrinkToFit")) >>= shrinks;
        // The measurement comes last because it writes to the sheet and takes several office
        // calls. Equal widths count as fitting.
        return !text.isEmpty() && !shrinks && needed(text, properties) > available(cell);
    }

private:
    sal_Int32 available(const Reference<css::table::XCell>& cell) const
    {
        const Reference<css::sheet::XSheetCellCursor> area =
            m_sheet->createCursorByRange(Reference<css::sheet::XSheetCellRange>(cell, UNO_QUERY_THROW));
        // Grows the cursor to the merged area around the cell; an unmerged cell stays alone.
        // Merged columns of 2000 and 1500 give 3500.
        area->collapseToMergedArea();
        const css::table::CellRangeAddress a =
            Reference<css::sheet::XCellRangeAddressable>(area, UNO_QUERY_THROW)->getRangeAddress();
        sal_Int32 width = 0;
        for (sal_Int32 c = a.StartColumn; c <= a.EndColumn; ++c)
            width += widthOf(m_columns, c);
        return width;
    }

    sal_Int32 needed(const rtl::OUString& text, const Reference<css::beans::XPropertySet>& properties) const
    {
        const Reference<css::table::XCell> scratch = m_sheet->getCellByPosition(m_scratchColumn, 0);
        // setString stores plain text, so a displayed "=A1" or "007" is not read as a formula or a
        // number.
        Reference<css::text::XTextRange>(scratch, UNO_QUERY_THROW)->setString(text);
        const Sequence<rtl::OUString> names = fontProperties();
        Reference<css::beans::XMultiPropertySet>(scratch, UNO_QUERY_THROW)
            ->setPropertyValues(names,
                                Reference<css::beans::XMultiPropertySet>(properties, UNO_QUERY_THROW)->getPropertyValues(names));
        m_scratch->setPropertyValue(rtl::OUString("OptimalWidth"), Any(true));
        const sal_Int32 width = widthOf(m_columns, m_scratchColumn);
        namespace CellFlags = css::sheet::CellFlags;
        // Without this the last text measured would stay in the sheet.
        Reference<css::sheet::XSheetOperation>(scratch, UNO_QUERY_THROW)
            ->clearContents(CellFlags::STRING | CellFlags::HARDATTR | CellFlags::EDITATTR);
        return width;
    }

    Reference<css::sheet::XSpreadsheet> m_sheet;
    TextFit::Shrinking m_shrinking;
    // Declared before m_scratch and m_scratchWidth, whose initializers read it: members are
    // initialized in the order of declaration.
    Reference<css::container::XIndexAccess> m_columns;
    sal_Int32 m_scratchColumn;
    Reference<css::beans::XPropertySet> m_scratch;
    sal_Int32 m_scratchWidth;
};

} // namespace

QVector<CellBlock> TextFit::cutCells(const Range& block, Shrinking shrinking)
{
    const Worksheet sheet = block.worksheet();
    // Read before anything is written, so the scratch text cannot widen the used range. If the
    // last used column is 5 (E), index 6 counted from 0 is G, and F stays empty.
    const int scratch = sheet.usedRange().block().lastColumn + 1; // from 0: one empty column between
    return guarded(QStringLiteral("测量单元格 %1").arg(block.address()), [&] {
        // One object serves the whole block, so the scratch width is saved and restored once.
        // Block cells count from 1 and UNO positions from 0, hence the subtraction below.
        const Measure measure(sheet.data()->open(), scratch, shrinking);
        QVector<CellBlock> cut;
        const CellBlock& b = block.block();
        for (int r = b.firstRow; r <= b.lastRow; ++r)
            for (int c = b.firstColumn; c <= b.lastColumn; ++c)
                if (measure.cut(c - 1, r - 1))
                    cut << CellBlock{r, c, r, c};
        return cut;
    });
}

} // namespace qm::office
