#include "books/printing/BookCover.h"

namespace qm::books {

void BookCover::write(office::Worksheet& sheet) const
{
    sheet.range(QStringLiteral("A1")).setValue(company);
    sheet.range(QStringLiteral("A2")).setValue(title);
    sheet.range(QStringLiteral("A4")).setValue(QStringLiteral("使用月份范围:%1  至  %2").arg(firstMonth, lastMonth));
    sheet.range(QStringLiteral("A5")).setValue(QStringLiteral("制单人:") + maker);
}

} // namespace qm::books
