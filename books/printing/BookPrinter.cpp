/*
 * Turns a print request into book pages or an account directory. Accounts come from the request's
 * code range, BookSplit divides each into books, and layout breaks a book into pages of row slots.
 * The directory run needs only page counts, so catalogue works from outlines; the print run reads
 * each ledger and hands its slots to BookRowWriter through BookPageOutput. Both paths go through
 * the same layout overload and skip books without pages, and a change to one path alone would make
 * the directory's page numbers disagree with the printed books.
 */
#include "books/printing/BookPrinter.h"

#include "books/printing/BookCover.h"
#include "books/printing/BookOutlines.h"
#include "books/printing/BookPageOutput.h"
#include "books/printing/BookRowWriter.h"

namespace qm::books {

// The year is that of the business date, so a request stays within one year; March of 2024 gives
// "2024-03".
QString BookPrintRequest::monthText(int month) const
{
    return QStringLiteral("%1-%2").arg(months.businessDate.year(), 4, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0'));
}

// m_format is chosen from m_request, not from the moved-from parameter, which relies on m_request
// being declared before m_format in the class.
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

// Numbers the books one after another from page 1. Books of 3 and 2 pages get entries at pages 1
// and 4, and lastPage is 5. With no book to print, lastPage is 0.
BookCatalogue BookPrinter::catalogue(int rowsPerPage)
{
    BookCatalogue out;
    const BookOutlines outlines =
        BookOutlines::read(m_connection, m_request.firstCode, m_request.lastCode, m_request.dimensions, m_request.months);
    int page = 1;
    for (const BookAccount& account : accounts())
        for (const AccountBook& book : booksOf(account)) {
            const BookOutline o = outlines.of(account, book);
            // The same quantityOpens flag is passed to BookLedger::read when printing; a different
            // one here could add or drop an opening row and shift the page numbers that follow.
            const bool openingRow = BookLedger::opens(o.opening, o.openingQuantity, m_format.quantityOpens);
            const auto bookPages =
                static_cast<int>(layout(m_format, openingRow, o.lineMonths, rowsPerPage, m_request.months.last).size());
            // A book without pages gets no entry and uses no number, just as writeBook leaves it
            // out.
            if (bookPages == 0)
                continue;
            out.entries.push_back({account.code, account.pathName + book.suffix, page});
            page += bookPages;
        }
    out.lastPage = page - 1;
    return out;
}

QVector<core::BookPage> BookPrinter::layout(const BookSheetFormat& format, const BookLedger& book, int rowsPerPage, int endMonth)
{
    return layout(format, book.openingRow, book.lineMonths(), rowsPerPage, endMonth);
}

// Both the outlines and the full ledgers end up here. The opening row, the months of the lines,
// the page height and the end month decide the pages; amounts play no part.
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

common::StoreValue<bool> BookPrinter::printBooks()
{
    const QVector<BookAccount> accounts = this->accounts();
    if (accounts.isEmpty())
        return common::StoreValue<bool>::done(false);
    // Checked before the output starts, so a template with too few rows is refused with nothing
    // printed.
    if (m_request.rowsPerPage < core::SheetPaginator::kMinimumBookRows)
        return common::StoreValue<bool>::refused(QStringLiteral("账页模板行数不足,请检查模板!"));
    std::optional<BookCover> cover;
    if (m_request.cover)
        cover = BookCover{
            m_request.company, QStringLiteral("明 细 分 类 账"),
            BookCover::usedMonths(m_request.monthText(m_request.months.first), m_request.monthText(m_request.months.last)),
            m_request.userName};
    return common::StoreValue<bool>::done(BookPageOutput::run(
        m_request, m_format.sheet, m_format.pageCell, QStringLiteral("明细账.pdf"), cover,
        [&](office::Worksheet& sheet, BookPageOutput& output) {
            for (const BookAccount& account : accounts)
                for (const AccountBook& book : booksOf(account)) {
                    // Asked before the ledger is read, so books beyond the requested pages cost no
                    // query. The return leaves the whole callback, ending both loops.
                    if (output.pastRange())
                        return;
                    // The ledger is a temporary that lives until writeBook returns, long enough
                    // for the row writer, which keeps only a reference to it.
                    writeBook(sheet, output, account, book,
                              BookLedger::read(m_connection, account.code, book, m_request.months, m_format.quantityOpens));
                }
        }));
}

void BookPrinter::writeBook(office::Worksheet& sheet, BookPageOutput& output, const BookAccount& account, const AccountBook& book,
                            const BookLedger& figures)
{
    const QVector<core::BookPage> pages = layout(m_format, figures, m_request.rowsPerPage, m_request.months.last);
    if (pages.isEmpty())
        return;
    if (m_progress)
        m_progress(output.page());
    // One writer serves the whole book, because its running balance and totals must carry over
    // from page to page.
    BookRowWriter rows(m_format, figures, m_request.months);
    output.write(
        pages,
        [&] {
            sheet.range(QStringLiteral("D3")).setValue(account.code);
            sheet.range(QStringLiteral("D4")).setValue(account.pathName + book.suffix);
            sheet.range(QStringLiteral("D5")).setValue(m_request.company);
        },
        [&rows](const core::BookSlot& slot) { return rows.row(slot); });
}

common::StoreValue<std::optional<DirectoryCount>> BookPrinter::printDirectory()
{
    // The row count arrives through the callback rather than from the request, so the catalogue is
    // laid out for the height that the directory run supplies.
    return BookDirectory::run(!accounts().isEmpty(), m_format.sheet, m_request.company,
                              [this](int rowsPerPage) { return catalogue(rowsPerPage); });
}

} // namespace qm::books
