/*
 * Prints the general-ledger books of a code range and works out their directory. Both runs take
 * the accounts from accounts() and pass each one's rows through bookRows and layout; printing then
 * writes the slots through a GeneralBookRowWriter, while catalogue only counts pages. An account
 * order or layout changed for one run alone would make the directory's page numbers disagree with
 * the printed books.
 */
#include "books/printing/GeneralBookPrinter.h"

#include "books/printing/BookCover.h"
#include "books/printing/BookPageOutput.h"
#include "books/printing/GeneralBookRowWriter.h"
#include "platform/db/Connection.h"

namespace qm::books {

GeneralBookPrinter::GeneralBookPrinter(db::Connection& connection, BookPrintRequest request)
    : m_connection(connection), m_request(std::move(request))
{
}

QVector<GeneralBookAccount> GeneralBookPrinter::accounts()
{
    QVector<GeneralBookAccount> out;
    // Layering = 1 keeps the first level only, yet the bounds are compared with whole codes: a
    // range starting at 100201 leaves out account 1002, which sorts before it, while one ending at
    // 100201 takes it in.
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code, Name, SurDir FROM Category WHERE Layering = 1 "
                                                           "AND Code >= ? AND Code <= ? ORDER BY CodeXH, Code"),
                                            {m_request.firstCode, m_request.lastCode});
         !rs.eof(); rs.moveNext())
        out.push_back({rs.text(QStringLiteral("Code")).trimmed(), rs.text(QStringLiteral("Name")).trimmed(),
                       rs.text(QStringLiteral("SurDir"))});
    return out;
}

QVector<GeneralLedgerEntry> GeneralBookPrinter::bookRows(const GeneralLedgerRows& rows)
{
    QVector<GeneralLedgerEntry> out;
    out.reserve(rows.postings.size() + 1);
    if (rows.opening)
        out.push_back(*rows.opening);
    out += rows.postings;
    return out;
}

QVector<core::BookPage> GeneralBookPrinter::layout(const QVector<GeneralLedgerEntry>& rows, int rowsPerPage)
{
    core::BookLayoutInput in;
    in.rowsPerPage = rowsPerPage;
    in.lineMonths.reserve(rows.size());
    // The paginator is given only the months of the rows; its slots point back to the rows by
    // index, so the rows must keep this order until they are written.
    for (const GeneralLedgerEntry& r : rows)
        in.lineMonths << r.date.month();
    in.yearCarryRow = false;
    return core::SheetPaginator::bookPages(in);
}

BookCatalogue GeneralBookPrinter::catalogue(int rowsPerPage)
{
    BookCatalogue out;
    int page = 1;
    for (const GeneralBookAccount& account : accounts()) {
        const auto pages =
            static_cast<int>(layout(bookRows(GeneralLedgerRows::of(m_connection, account.code)), rowsPerPage).size());
        // A book without pages is not listed and uses up no page number; writeBook skips it as
        // well.
        if (pages == 0)
            continue;
        out.entries.push_back({account.code, account.name, page});
        // Books of 3 and 2 pages are listed on pages 1 and 4, and lastPage becomes 5; with no
        // pages at all it is 0.
        page += pages;
    }
    out.lastPage = page - 1;
    return out;
}

common::StoreValue<bool> GeneralBookPrinter::printBooks()
{
    const QVector<GeneralBookAccount> accounts = this->accounts();
    if (accounts.isEmpty())
        return common::StoreValue<bool>::done(false);
    if (m_request.rowsPerPage < core::SheetPaginator::kMinimumBookRows)
        return common::StoreValue<bool>::refused(QStringLiteral("账页模板行数不足,请检查模板!"));
    std::optional<BookCover> cover;
    if (m_request.cover)
        cover = BookCover{m_request.company, QStringLiteral("总  分  类  账"), BookCover::usedYear(m_request.yearText),
                          m_request.userName};
    return common::StoreValue<bool>::done(BookPageOutput::run(
        m_request, kSheet, QStringLiteral("H3"), QStringLiteral("总账.pdf"), cover,
        [&](office::Worksheet& sheet, BookPageOutput& output) {
            output.onPage(m_progress);
            for (const GeneralBookAccount& account : accounts) {
                if (output.pastRange())
                    break;
                writeBook(sheet, output, account, bookRows(GeneralLedgerRows::of(m_connection, account.code)));
            }
        }));
}

void GeneralBookPrinter::writeBook(office::Worksheet& sheet, BookPageOutput& output, const GeneralBookAccount& account,
                                   const QVector<GeneralLedgerEntry>& rows)
{
    const QVector<core::BookPage> pages = layout(rows, m_request.rowsPerPage);
    if (pages.isEmpty())
        return;
    // One writer a book, so the balance and sums begin at zero. It refers to `rows` and the
    // callback refers to it, so the callback must not be used after this function returns.
    GeneralBookRowWriter writer(rows, account.direction, m_request.months.businessDate.year());
    output.write(
        pages,
        [&] {
            sheet.range(QStringLiteral("D3")).setValue(account.code);
            sheet.range(QStringLiteral("D4")).setValue(account.name);
            sheet.range(QStringLiteral("D5")).setValue(m_request.company);
        },
        [&writer](const core::BookSlot& slot) { return writer.row(slot); });
}

common::StoreValue<std::optional<DirectoryCount>> GeneralBookPrinter::printDirectory()
{
    // catalogue gets the row count handed to the callback, not the request's own rowsPerPage.
    return BookDirectory::run(!accounts().isEmpty(), kSheet, m_request.company,
                              [this](int rowsPerPage) { return catalogue(rowsPerPage); });
}

} // namespace qm::books
