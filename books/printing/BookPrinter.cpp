#include "books/printing/BookPrinter.h"

#include "books/printing/BookCover.h"
#include "books/printing/BookDirectory.h"
#include "books/printing/BookOutlines.h"
#include "books/printing/BookRowWriter.h"
#include "core/PrintDestination.h"
#include "core/TemplateWorkbook.h"
#include "platform/error/Refusal.h"
#include "platform/ui/Messages.h"

namespace qm::books {

namespace {

const QString kBookWorkbook = QStringLiteral("Report");

} // namespace

QString BookPrintRequest::monthText(int month) const
{
    return QStringLiteral("%1-%2").arg(months.businessDate.year(), 4, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0'));
}

BookPrinter::BookPrinter(db::Connection& connection, BookPrintRequest request)
    : m_connection(connection),
      m_request(std::move(request)),
      m_format(BookSheetFormat::ofPaper(m_request.paperId)),
      m_split(connection)
{
}

QVector<BookAccount> BookPrinter::accounts()
{
    return m_split.accounts(m_request.firstCode, m_request.lastCode, m_request.dimensions);
}

QVector<AccountBook> BookPrinter::booksOf(const BookAccount& account)
{
    const BookMonths& m = m_request.months;
    return m_split.books(account, m_request.dimensions, m.first, m.last, m.businessDate, m.openingMonth);
}

BookCatalogue BookPrinter::catalogue(int rowsPerPage)
{
    BookCatalogue out;
    const BookOutlines outlines =
        BookOutlines::read(m_connection, m_request.firstCode, m_request.lastCode, m_request.dimensions, m_request.months);
    int page = 1;
    for (const BookAccount& account : accounts())
        for (const AccountBook& book : booksOf(account)) {
            const BookOutline o = outlines.of(account, book);
            const bool openingRow = BookLedger::opens(o.opening, o.openingQuantity, m_format.quantityOpens);
            const auto bookPages =
                static_cast<int>(layout(m_format, openingRow, o.lineMonths, rowsPerPage, m_request.months.last).size());
            if (bookPages == 0)
                continue;
            out.entries.push_back({account.code, account.pathName + book.suffix, page});
            page += bookPages;
        }
    out.lastPage = page - 1;
    return out;
}

int BookPrinter::usedRows(const office::Worksheet& sheet)
{
    const office::Range used = sheet.usedRange();
    return used.row() + used.rowCount() - 1;
}

QVector<core::BookPage> BookPrinter::layout(const BookSheetFormat& format, const BookLedger& book, int rowsPerPage, int endMonth)
{
    return layout(format, book.openingRow, book.lineMonths(), rowsPerPage, endMonth);
}

QVector<core::BookPage> BookPrinter::layout(const BookSheetFormat& format, bool openingRow, const QVector<int>& lineMonths,
                                            int rowsPerPage, int endMonth)
{
    core::BookLayoutInput in;
    in.rowsPerPage = rowsPerPage;
    in.openingRow = openingRow;
    in.lineMonths = lineMonths;
    in.endMonth = endMonth;
    in.emptyYearTotalShowsMonth = format.emptyYearTotalShowsMonth;
    return core::SheetPaginator::bookPages(in);
}

void BookPrinter::putOut(office::Worksheet& sheet)
{
    if (m_request.preview)
        sheet.printPreview();
    else if (m_destination)
        m_destination->put(sheet);
    else
        sheet.printOut(ui::currentPrinter());
}

void BookPrinter::writeCover(office::Worksheet& cover)
{
    const BookCover text{m_request.company, QStringLiteral("明 细 分 类 账"), m_request.monthText(m_request.months.first),
                         m_request.monthText(m_request.months.last), m_request.userName};
    text.write(cover);
    putOut(cover);
}

bool BookPrinter::printBooks(core::PrintDestination* destination)
{
    m_destination = destination;
    const QVector<BookAccount> accounts = this->accounts();
    if (accounts.isEmpty())
        return false;
    if (m_request.rowsPerPage < core::SheetPaginator::kMinimumBookRows)
        throw error::Refusal(QStringLiteral("账页模板行数不足,请检查模板!"));

    core::TemplateWorkbook pages(kBookWorkbook, m_format.sheet);
    if (m_request.cover) {
        core::TemplateWorkbook coverBook(pages.application(), kBookWorkbook, BookCover::kSheet);
        office::Worksheet cover = coverBook.worksheet(BookCover::kSheet);
        writeCover(cover);
    }
    office::Worksheet sheet = pages.worksheet(m_format.sheet);
    const int lastRow = kFirstBookRow + m_request.rowsPerPage - 1;
    sheet.cells(lastRow + 1, 1).setValue(QVariant());
    sheet.range(QStringLiteral("A6")).setValue(m_request.yearText);

    int page = 1;
    for (const BookAccount& account : accounts) {
        for (const AccountBook& book : booksOf(account)) {
            const BookLedger figures = BookLedger::read(m_connection, account.code, book, m_request.months, m_format.quantityOpens);
            writeBook(sheet, account, book, figures, page);
        }
        if (m_request.printTo < page)
            break;
    }
    pages.close();
    return true;
}

void BookPrinter::writeBook(office::Worksheet& sheet, const BookAccount& account, const AccountBook& book,
                            const BookLedger& figures, int& page)
{
    const QVector<core::BookPage> pages = layout(m_format, figures, m_request.rowsPerPage, m_request.months.last);
    if (pages.isEmpty())
        return;
    if (m_progress)
        m_progress(page);
    sheet.range(QStringLiteral("D3")).setValue(account.code);
    sheet.range(QStringLiteral("D4")).setValue(account.pathName + book.suffix);
    sheet.range(QStringLiteral("D5")).setValue(m_request.company);
    const int lastRow = kFirstBookRow + m_request.rowsPerPage - 1;
    BookRowWriter rows(m_format, figures, m_request.months);
    for (const core::BookPage& p : pages) {
        // Pages after the range are neither put out nor read by a later page.
        if (m_request.printTo < page)
            return;
        for (int r = 0; r < p.rows.size(); ++r) {
            const QVariantList cells = rows.row(p.rows.at(r));
            for (int c = 0; c < cells.size(); ++c)
                sheet.cells(kFirstBookRow + r, c + 1).setValue(cells.at(c));
        }
        sheet.range(m_format.pageCell).setValue(page + m_request.firstPageNumber - 1);
        if (m_request.printFrom <= page && page <= m_request.printTo)
            putOut(sheet);
        if (p.revealLastRow)
            sheet.rows(lastRow).setHidden(false);
        ++page;
    }
}

std::optional<DirectoryCount> BookPrinter::printDirectory()
{
    if (accounts().isEmpty())
        return std::nullopt;

    core::TemplateWorkbook pages(kBookWorkbook, m_format.sheet);
    core::TemplateWorkbook directoryBook(pages.application(), kBookWorkbook, BookDirectory::kSheet);
    DirectoryCount count;
    count.bookRows = usedRows(pages.worksheet(m_format.sheet)) - kFirstBookRow + 1;
    office::Worksheet directorySheet = directoryBook.worksheet(BookDirectory::kSheet);
    const int directoryRows = usedRows(directorySheet);
    count.entriesPerColumn = directoryRows - BookDirectory::kFirstRow + 1;
    if (count.bookRows < core::SheetPaginator::kMinimumBookRows || count.entriesPerColumn < 1)
        throw error::Refusal(QStringLiteral("账页模板行数不足,请检查模板!"));

    const BookCatalogue books = catalogue(count.bookRows);
    BookDirectory directory(directorySheet, directoryRows, [](office::Worksheet& s) { s.printPreview(); });
    directory.prepare(m_request.company);
    for (const DirectoryEntry& e : books.entries)
        directory.add(e.code, e.name, e.page);
    directory.finish();
    count.lastPage = books.lastPage;
    directoryBook.close();
    pages.close();
    return count;
}

} // namespace qm::books
