/*
 * Keeps the state that handles to one document share and turns use after closing into an
 * OfficeError. A sheet checks its book before itself, so a closed book is reported ahead of a
 * deleted sheet. Interfaces are fetched on first use, and closing a book drops the ones cached for
 * it.
 */
#include "platform/office/OfficeHandles.h"

#include "platform/office/PageStyles.h"

#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/util/CloseVetoException.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>

namespace qm::office::detail {

using namespace uno;

const Reference<css::sheet::XSpreadsheetDocument>& WorkbookData::open() const
{
    if (!document.is())
        throw OfficeError(OfficeError::kApplicationDefined, QStringLiteral("工作簿已关闭。"));
    return document;
}

const Sheets& WorkbookData::sheets()
{
    // Only the first call checks that the book is open; later ones rely on close() having emptied
    // the cache. A failed query leaves it empty, so the next call asks again.
    if (!m_sheets) {
        const Reference<css::sheet::XSpreadsheets2> all(open()->getSheets(), UNO_QUERY_THROW);
        m_sheets = Sheets{all, Reference<css::container::XIndexAccess>(all, UNO_QUERY_THROW),
                          Reference<css::container::XNameAccess>(all, UNO_QUERY_THROW)};
    }
    return *m_sheets;
}

const Reference<css::container::XNameContainer>& WorkbookData::pageStyles()
{
    if (!m_pageStyles.is())
        m_pageStyles = pageStylesOf(open());
    return m_pageStyles;
}

// The reference is good until close(), which destroys the object.
FormulaSyntax& WorkbookData::formulaSyntax()
{
    if (!formulas) {
        formulas = guarded(QStringLiteral("准备公式转换"), [this] {
            return std::make_unique<FormulaSyntax>(Reference<css::lang::XMultiServiceFactory>(open(), UNO_QUERY_THROW));
        });
    }
    return *formulas;
}

void WorkbookData::close()
{
    // Emptied before anything can fail, so the book counts as closed whatever happens below, and a
    // second close() returns early.
    const Reference<css::sheet::XSpreadsheetDocument> closing = std::exchange(document, {});
    formulas.reset();
    m_sheets.reset();
    m_pageStyles.clear();
    if (!closing.is())
        return;
    try {
        const Reference<css::util::XCloseable> closeable(closing, UNO_QUERY_THROW);
        // Dropped unsaved: a document closed while it still counts as changed can bring the
        // office down later, at another document's sheet copy.
        if (const Reference<css::util::XModifiable> changed{closing, UNO_QUERY}; changed.is())
            changed->setModified(false);
        try {
            // true hands ownership to whoever vetoes the close; the handler then disposes of the
            // document by force instead of waiting for them.
            closeable->close(true);
        } catch (const css::util::CloseVetoException&) {
            Reference<css::lang::XComponent>(closing, UNO_QUERY_THROW)->dispose();
        }
    } catch (const css::uno::Exception&) {
        // The office has dropped it already (it ended or was restarted).
    }
}

const Reference<css::sheet::XSpreadsheet>& SheetData::open() const
{
    book->open();
    if (!sheet.is())
        throw OfficeError(OfficeError::kSubscriptOutOfRange, QStringLiteral("工作表已删除。"));
    return sheet;
}

const Reference<css::container::XNamed>& SheetData::named()
{
    // Comes before the cache test so that a closed book or deleted sheet throws even when the
    // interface is already cached.
    const Reference<css::sheet::XSpreadsheet>& openSheet = open();
    if (!m_named.is())
        m_named.set(openSheet, UNO_QUERY_THROW);
    return m_named;
}

const Reference<css::sheet::XCellRangeAddressable>& SheetData::addressable()
{
    const Reference<css::sheet::XSpreadsheet>& openSheet = open();
    if (!m_addressable.is())
        m_addressable.set(openSheet, UNO_QUERY_THROW);
    return m_addressable;
}

std::shared_ptr<SheetData> sheetData(const std::shared_ptr<WorkbookData>& book, const Any& sheet)
{
    auto data = std::make_shared<SheetData>();
    data->book = book;
    // Throws when the value holds no spreadsheet, so the data returned always starts with a sheet.
    data->sheet.set(sheet, UNO_QUERY_THROW);
    return data;
}

} // namespace qm::office::detail
