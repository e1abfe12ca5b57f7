/*
 * Drives a book run from the choice of destination to the last page. run opens the page sheet and
 * hands it, with one BookPageOutput, to the cover and the books; that shared object keeps the page
 * count going from book to book.
 */
#include "books/printing/BookPageOutput.h"

#include "core/TemplateWorkbook.h"

namespace qm::books {

// The request is kept by reference and the destination by bare pointer, so both must outlive this
// object.
BookPageOutput::BookPageOutput(office::Worksheet sheet, const BookPrintRequest& request, QString pageCell,
                               core::PrintDestination* destination)
    : m_sheet(std::move(sheet)), m_request(request), m_pageCell(std::move(pageCell)), m_destination(destination)
{
}

bool BookPageOutput::run(const BookPrintRequest& request, const QString& sheetName, const QString& pageCell,
                         const QString& pdfName, const std::optional<BookCover>& cover,
                         const std::function<void(office::Worksheet&, BookPageOutput&)>& books)
{
    std::optional<core::PrintDestination> destination;
    if (!request.preview) {
        // Asked before the workbook opens, so a cancel leaves nothing to close.
        destination = core::PrintDestination::choose(pdfName);
        if (!destination)
            return false;
    }
    core::TemplateWorkbook pages(QStringLiteral("Report"), sheetName);
    office::Worksheet sheet = pages.worksheet(sheetName);
    BookPageOutput output(sheet, request, pageCell, destination ? &*destination : nullptr);
    if (cover)
        cover->putOut(pages.application(), output);
    sheet.cells(output.lastRow() + 1, 1).setValue(QVariant());
    sheet.range(QStringLiteral("A6")).setValue(request.yearText);
    books(sheet, output);
    pages.close();
    // Finished only after the cover and all books have been put.
    if (destination)
        destination->finish();
    return true;
}

void BookPageOutput::putOut(const office::Worksheet& sheet)
{
    if (m_request.preview || !m_destination)
        sheet.printPreview();
    else
        m_destination->put(sheet);
}

void BookPageOutput::write(const QVector<core::BookPage>& pages, const std::function<void()>& heading,
                           const std::function<QVariantList(const core::BookSlot&)>& cells)
{
    bool headed = false;
    for (const core::BookPage& p : pages) {
        // The count stays past the range, so the write of any later book returns here at once.
        if (pastRange())
            return;
        if (m_onPage)
            m_onPage(m_page);
        // Every slot is laid out, since later rows carry what earlier ones add up; only the
        // pages of the range reach the sheet.
        const bool inRange = m_request.printFrom <= m_page;
        for (int r = 0; r < p.rows.size(); ++r) {
            const QVariantList values = cells(p.rows.at(r));
            if (inRange && !values.isEmpty())
                m_sheet.range(kFirstBookRow + r, 1, kFirstBookRow + r, int(values.size())).setValues({values});
        }
        if (inRange) {
            // Written once for each write call, at its first page in range: from page 3 on, a book
            // on pages 1 to 4 gets its heading before page 3.
            if (!headed && heading)
                heading();
            headed = true;
            // Page 3 of a run numbered from 10 shows 3 + 10 - 1 = 12.
            m_sheet.range(m_pageCell).setValue(m_page + m_request.firstPageNumber - 1);
            // Hiding and revealing are separate flags, so a row hidden for one page stays hidden
            // until a page asks for it back.
            if (p.hideLastRow)
                m_sheet.rows(lastRow()).setHidden(true);
            putOut(m_sheet);
            if (p.revealLastRow)
                m_sheet.rows(lastRow()).setHidden(false);
        }
        ++m_page;
    }
}

} // namespace qm::books
