#pragma once

// Internal to the office layer: the page styles that say how a sheet goes onto paper (size,
// scale, header and footer).

#include "platform/office/Uno.h"

#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

namespace qm::office::detail {

struct WorkbookData;

// A sheet copied from another document keeps the page style it had there: the office takes the
// sheet's cells but leaves its page style behind, so that the copy would print on the new
// document's default page (English header and footer, no scale).
// A sheet on the default page of its document takes the new document's default.
void carryPageStyle(WorkbookData& from, const uno::Reference<css::sheet::XSpreadsheet>& source, WorkbookData& to,
                    const uno::Reference<css::sheet::XSpreadsheet>& copy);

// The document's page styles by name.
uno::Reference<css::container::XNameContainer> pageStylesOf(const uno::Reference<css::sheet::XSpreadsheetDocument>& document);

// A new document's page styles print no header and no footer: the office's own ("Sheet1",
// "Page 1") are English and say nothing a report needs.
void clearHeadersAndFooters(const uno::Reference<css::sheet::XSpreadsheetDocument>& document);

} // namespace qm::office::detail
