/*
 * Measures the report templates and fills the account directory sheet. The static run opens the
 * page sheet and the directory sheet on one application, derives both row counts, has the
 * catalogue laid out at the measured book rows, then feeds the entries to a BookDirectory in
 * order. Such an object needs prepare first, then add for the entries, then finish, since add puts
 * a page out only when a further entry needs the room.
 */
#include "books/printing/BookDirectory.h"

#include "books/printing/BookPageOutput.h"
#include "core/SheetPaginator.h"
#include "core/TemplateWorkbook.h"

namespace qm::books {

int BookDirectory::usedRows(const office::Worksheet& sheet)
{
    const office::Range used = sheet.usedRange();
    // The result is a sheet row number, not a count: a range starting at row 3 with 10 rows ends
    // at 3 + 10 - 1 = 12.
    return used.row() + used.rowCount() - 1;
}

common::StoreValue<std::optional<DirectoryCount>>
BookDirectory::run(bool anyAccount, const QString& pageSheet, const QString& company,
                   const std::function<BookCatalogue(int rowsPerPage)>& catalogue)
{
    using Directory = common::StoreValue<std::optional<DirectoryCount>>;
    // An empty value tells the caller that nothing was found, as distinct from a refusal, and no
    // workbook is opened for it.
    if (!anyAccount)
        return Directory::done(std::nullopt);
    const QString workbook = QStringLiteral("Report");
    core::TemplateWorkbook pages(workbook, pageSheet);
    core::TemplateWorkbook directoryBook(pages.application(), workbook, kSheet);
    DirectoryCount count;
    // A last used row of 32 gives 32 - 8 + 1 = 25 book rows.
    count.bookRows = usedRows(pages.worksheet(pageSheet)) - BookPageOutput::kFirstBookRow + 1;
    office::Worksheet directorySheet = directoryBook.worksheet(kSheet);
    const int directoryRows = usedRows(directorySheet);
    count.entriesPerColumn = directoryRows - kFirstRow + 1;
    // Checked before the catalogue is asked for, so the directory below always has at least one
    // row to write on.
    if (count.bookRows < core::SheetPaginator::kMinimumBookRows || count.entriesPerColumn < 1)
        return Directory::refused(QStringLiteral("账页模板行数不足,请检查模板!"));

    const BookCatalogue books = catalogue(count.bookRows);
    BookDirectory directory(directorySheet, directoryRows, [](office::Worksheet& s) { s.printPreview(); });
    directory.prepare(company);
    for (const DirectoryEntry& e : books.entries)
        directory.add(e.code, e.name, e.page);
    directory.finish();
    count.lastPage = books.lastPage;
    directoryBook.close();
    pages.close();
    return Directory::done(count);
}

BookDirectory::BookDirectory(office::Worksheet sheet, int lastRow, std::function<void(office::Worksheet&)> output)
    : m_sheet(std::move(sheet)), m_lastRow(lastRow), m_output(std::move(output))
{
}

void BookDirectory::prepare(const QString& company)
{
    writeNumbers();
    m_sheet.range(QStringLiteral("C2")).setValue(company);
}

void BookDirectory::writeNumbers()
{
    const int n = entriesPerColumn();
    for (int group = 0; group < 2; ++group) {
        const int column = 1 + 4 * group;
        for (int r = kFirstRow; r <= m_lastRow; ++r)
            m_sheet.cells(r, column).setValue(m_firstNumber + (r - kFirstRow) + n * group);
        // Clears the three entry columns beside the numbers; otherwise a short last page would
        // still show entries of the page before it.
        m_sheet.range(kFirstRow, column + 1, m_lastRow, column + 3).setValue(QVariant());
    }
}

void BookDirectory::add(const QString& code, const QString& name, int page)
{
    // Tested before writing, so an exactly full page waits for the next entry or for finish and no
    // blank page follows it.
    if (m_row > m_lastRow) {
        if (m_group == 1) {
            m_output(m_sheet);
            m_firstNumber += 2 * entriesPerColumn();
            writeNumbers();
            m_group = 0;
        } else {
            m_group = 1;
        }
        m_row = kFirstRow;
    }
    const int column = 2 + 4 * m_group;
    m_sheet.cells(m_row, column).setValue(code);
    m_sheet.cells(m_row, column + 1).setValue(name);
    m_sheet.cells(m_row, column + 2).setValue(page);
    ++m_row;
}

void BookDirectory::finish()
{
    m_output(m_sheet);
}

} // namespace qm::books
