/*
 * Finds sheets by exact name and holds source workbooks open so that several reports can read from
 * them. Each read goes through opened(), which replaces an entry whose file changed; the cached
 * sheet names and formulas live in that entry and go with it. addEarlierPeriods uses this to bring
 * the earlier year's and month's sheets into a report's book.
 */
#include "reports/common/ReportWorkbooks.h"

#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "reports/common/PeriodNames.h"

#include <QFileInfo>

namespace qm::reports {

namespace {

void addEarlier(OpenedBooks& opened, office::Workbook& book, const QString& file, const QString& sheet, const QString& name)
{
    // Looked up anew on each call: the second call finds the sheet the first one put in front, so
    // "上月" lands before "上年".
    const office::Worksheet first = book.worksheet(1);
    if (QFileInfo(file).isFile()) {
        const std::optional<office::Worksheet> found = opened.sheet(file, sheet);
        if (found) {
            // Read by the formulas and removed once the sheet is filled: its page is not printed.
            found->copyBefore(first, office::Worksheet::PageStyle::Left).setName(name);
            return;
        }
    }
    book.addWorksheet(name, first);
}

} // namespace

std::optional<office::Worksheet> sheetNamed(const office::Workbook& book, const QString& name)
{
    return sheetNamed(book, book.worksheetNames(), name);
}

std::optional<office::Worksheet> sheetNamed(const office::Workbook& book, const QStringList& names, const QString& name)
{
    const qsizetype at = names.indexOf(name);
    if (at < 0)
        return std::nullopt;
    // Worksheets count from 1 and the list from 0: the second name, at index 1, is worksheet 2.
    return book.worksheet(int(at) + 1);
}

OpenedBooks::~OpenedBooks()
{
    for (auto& [path, opened] : m_books)
        close(opened.book);
}

void OpenedBooks::close(office::Workbook& book)
{
    // The destructor closes through here, and an exception leaving it would end the program.
    try {
        if (book.isOpen())
            book.close();
    } catch (const office::OfficeError&) {
        // an office that went takes its documents with it
    }
}

OpenedBooks::Stamp OpenedBooks::stampOf(const QString& path)
{
    const QFileInfo file(path);
    return {file.size(), file.lastModified(), file.metadataChangeTime()};
}

OpenedBooks::Opened& OpenedBooks::opened(const QString& path)
{
    // The absolute path lets a relative and a full spelling of one file share an entry.
    const QString key = QFileInfo(path).absoluteFilePath();
    // Taken before the workbook is opened: a change during the opening leaves an older stamp here,
    // and the next call opens the file again.
    const Stamp stamp = stampOf(key);
    auto it = m_books.find(key);
    if (it != m_books.end() && (!it->second.book.isOpen() || !(it->second.stamp == stamp))) {
        close(it->second.book);
        m_books.erase(it);
        it = m_books.end();
    }
    if (it == m_books.end())
        it = m_books.emplace(key, Opened{m_office.openWorkbook(path), stamp, std::nullopt, {}}).first;
    return it->second;
}

office::Workbook OpenedBooks::open(const QString& path)
{
    return opened(path).book;
}

std::optional<office::Worksheet> OpenedBooks::sheet(const QString& path, const QString& name)
{
    Opened& book = opened(path);
    if (!book.names)
        book.names = book.book.worksheetNames();
    return sheetNamed(book.book, *book.names, name);
}

QVector<QStringList> OpenedBooks::usedFormulas(const QString& path, const QString& name)
{
    {
        // The reference must not outlive this block: sheet() calls opened() again, which may erase
        // the entry it points into.
        const Opened& book = opened(path);
        if (const auto it = book.formulas.find(name); it != book.formulas.end())
            return it->second;
    }
    const std::optional<office::Worksheet> found = sheet(path, name);
    QVector<QStringList> formulas = found ? found->usedFormulas() : QVector<QStringList>();
    // A missing sheet is kept as an empty list, so it isn't looked for again during this opening.
    opened(path).formulas.emplace(name, formulas);
    return formulas;
}

void addEarlierPeriods(OpenedBooks& opened, office::Workbook& book, const PeriodNames& names, const QString& yearSheet,
                       const QString& monthSheet)
{
    addEarlier(opened, book, names.earlierYearFile(), yearSheet, QStringLiteral("上年"));
    if (names.hasMonth())
        addEarlier(opened, book, names.earlierMonthFile(), monthSheet, QStringLiteral("上月"));
    else
        book.addWorksheet(QStringLiteral("上月"), book.worksheet(1));
}

void addEarlierPeriods(office::Application& office, office::Workbook& book, const PeriodNames& names, const QString& yearSheet,
                       const QString& monthSheet)
{
    // Closes the earlier books on return; a run over several reports keeps its own OpenedBooks to
    // reuse them.
    OpenedBooks opened(office);
    addEarlierPeriods(opened, book, names, yearSheet, monthSheet);
}

} // namespace qm::reports
