/*
 * Fills the cover sheet of a printed book and sends it through the same BookPageOutput as the
 * pages.
 */
#include "books/printing/BookCover.h"

#include "books/printing/BookPageOutput.h"
#include "core/TemplateWorkbook.h"

namespace qm::books {

void BookCover::write(office::Worksheet& sheet) const
{
    sheet.range(QStringLiteral("A1")).setValue(company);
    sheet.range(QStringLiteral("A2")).setValue(title);
    sheet.range(QStringLiteral("A4")).setValue(usage);
    sheet.range(QStringLiteral("A5")).setValue(QStringLiteral("制单人:") + maker);
}

void BookCover::putOut(office::Application& application, BookPageOutput& output) const
{
    // The order matters: the cells are filled before the sheet is put out, and the workbook is
    // closed only after that.
    core::TemplateWorkbook book(application, QStringLiteral("Report"), kSheet);
    office::Worksheet sheet = book.worksheet(kSheet);
    write(sheet);
    output.putOut(sheet);
    book.close();
}

QString BookCover::usedMonths(const QString& firstMonth, const QString& lastMonth)
{
    // Both months go in with one arg() call, so neither text is searched for placeholders.
    return QStringLiteral("使用月份范围:%1  至  %2").arg(firstMonth, lastMonth);
}

QString BookCover::usedYear(const QString& yearText)
{
    return QStringLiteral("使用年度:") + yearText;
}

} // namespace qm::books
