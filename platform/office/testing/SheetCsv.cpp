/*
 * Reads a sheet's shown texts from A1 to the end of its used range, trims the empty ends and joins
 * the quoted rest.
 */
#include "platform/office/testing/SheetCsv.h"

#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

#include <QStringList>

namespace qm::testing {

namespace {

QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    // Quotes inside the text are doubled: a"b,c becomes "a""b,c".
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

QString sheetCsv(const office::Worksheet& sheet)
{
    const office::Range used = sheet.usedRange();
    // The used range may start below A1: one from row 2 with 3 rows ends at row 2 + 3 - 1 = 4.
    const int lastRow = used.row() + used.rowCount() - 1;
    const int lastColumn = used.column() + used.columnCount() - 1;
    QStringList lines;
    for (QStringList cells : sheet.range(1, 1, lastRow, lastColumn).texts()) {
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        for (QString& cell : cells)
            cell = csvField(cell);
        lines << cells.join(u',');
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // A sheet without text gives a lone line break.
    return lines.join(u'\n') + u'\n';
}

} // namespace qm::testing
