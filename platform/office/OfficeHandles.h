#pragma once

// Internal to the office layer: what the Workbook, Worksheet and Range handles share.

#include "platform/office/CellReference.h"
#include "platform/office/FormulaSyntax.h"
#include "platform/office/Uno.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets2.hpp>

#include <memory>
#include <optional>

namespace qm::office {

class OfficeSession;

namespace detail {

// A document's collection of sheets, by each interface the layer uses it through.
struct Sheets {
    uno::Reference<css::sheet::XSpreadsheets2> sheets;
    uno::Reference<css::container::XIndexAccess> byIndex;
    uno::Reference<css::container::XNameAccess> byName;
};

// One open document. Every handle into it shares this, so closing the workbook makes every
// sheet and range of it refuse further work instead of reaching a dead document.
struct WorkbookData {
    OfficeSession* session = nullptr;
    uno::Reference<css::sheet::XSpreadsheetDocument> document; // empty once closed
    SheetSize size;
    bool shown = false;   // in an office window
    bool watched = false; // the office's Start Center that takes its window's place is closed
    std::unique_ptr<FormulaSyntax> formulas;

    const uno::Reference<css::sheet::XSpreadsheetDocument>& open() const;
    // The document's sheets, asked of the office once: each ask is a round trip, and a sheet
    // operation asks for them once or twice.
    const Sheets& sheets();
    // Its page styles by name, asked of the office once.
    const uno::Reference<css::container::XNameContainer>& pageStyles();
    FormulaSyntax& formulaSyntax();
    // Closes the document unsaved; a document the office has already dropped is forgotten.
    void close();

private:
    std::optional<Sheets> m_sheets;
    uno::Reference<css::container::XNameContainer> m_pageStyles;
};

struct SheetData {
    std::shared_ptr<WorkbookData> book;
    uno::Reference<css::sheet::XSpreadsheet> sheet;

    const uno::Reference<css::sheet::XSpreadsheet>& open() const;
    // The sheet as named and as placed, each asked of the office once.
    const uno::Reference<css::container::XNamed>& named();
    const uno::Reference<css::sheet::XCellRangeAddressable>& addressable();

private:
    uno::Reference<css::container::XNamed> m_named;
    uno::Reference<css::sheet::XCellRangeAddressable> m_addressable;
};

// A sheet of `book`, as the office's collections hand it out.
std::shared_ptr<SheetData> sheetData(const std::shared_ptr<WorkbookData>& book, const uno::Any& sheet);

} // namespace detail
} // namespace qm::office
