/*
 * Converts between reference text such as "B2:D5", "3:4" or "A:C" and blocks of cells with
 * 1-based, inclusive bounds. Parsing reads each side of the colon into a Part, requires both sides
 * to have the same shape, and takes the missing direction from the sheet's size. Formatting goes
 * the other way and shortens blocks that span the sheet to whole rows or columns.
 */
#include "platform/office/CellReference.h"

#include "platform/office/OfficeError.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>

namespace qm::office {

namespace {

// One side of a reference: a column, a row, or both; 0 stands for "not given".
struct Part {
    int row = 0;
    int column = 0;
};

// Letters count in base 26 without a zero: "AB" is 1 * 26 + 2 = 28. No letters give 0, which Part
// reads as not given; a number too large gives -1.
int columnNumber(QStringView letters)
{
    qint64 number = 0;
    for (QChar c : letters) {
        number = number * 26 + (c.toUpper().unicode() - 'A' + 1);
        if (number > std::numeric_limits<int>::max() / 26)
            return -1;
    }
    return static_cast<int>(number);
}

std::optional<Part> readPart(QStringView text)
{
    static const QRegularExpression form(QStringLiteral("^\\$?([A-Za-z]*)\\$?([0-9]*)$"));
    const QString source = text.toString();
    const QRegularExpressionMatch m = form.match(source);
    if (!m.hasMatch() || text.isEmpty() || text == u"$")
        return std::nullopt;
    Part part;
    part.column = columnNumber(m.capturedView(1));
    bool ok = true;
    // Converting empty text would clear ok and refuse a plain column such as "B".
    if (m.capturedLength(2) > 0)
        part.row = m.capturedView(2).toInt(&ok);
    // Row 0 is refused because 0 means not given: "A0" would otherwise pass for the whole column
    // A.
    if (!ok || part.column < 0 || (part.row == 0 && m.capturedLength(2) > 0))
        return std::nullopt;
    return part;
}

OfficeError badReference(QStringView reference)
{
    return OfficeError(OfficeError::kApplicationDefined, QStringLiteral("无效的单元格引用：%1").arg(reference.toString()));
}

} // namespace

// Subtracting 1 at each step makes up for the missing zero: 28 gives 27 % 26 = 1, "B", then 27 /
// 26 = 1, "A", so "AB". Zero or less gives an empty string.
QString columnLetters(int column)
{
    QString letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

CellBlock parseReference(QStringView reference, SheetSize sheet)
{
    const QStringView text = reference.trimmed();
    const qsizetype colon = text.indexOf(u':');
    const std::optional<Part> first = readPart(colon < 0 ? text : text.left(colon));
    // A single reference is its own end. A second colon stays in this half and fails the pattern.
    const std::optional<Part> last = colon < 0 ? first : readPart(text.mid(colon + 1));
    if (!first || !last)
        throw badReference(reference);
    const bool rows = first->column == 0 && last->column == 0;
    const bool columns = first->row == 0 && last->row == 0;
    const bool cells = first->row && first->column && last->row && last->column;
    // Mixed shapes such as "A1:C" or "A:3" end here.
    if (!rows && !columns && !cells)
        throw badReference(reference);

    // Corners may come in either order: "D5:B2" gives rows 2 to 5 and columns 2 to 4.
    CellBlock block;
    block.firstRow = rows || cells ? std::min(first->row, last->row) : 1;
    block.lastRow = rows || cells ? std::max(first->row, last->row) : sheet.rows;
    block.firstColumn = columns || cells ? std::min(first->column, last->column) : 1;
    block.lastColumn = columns || cells ? std::max(first->column, last->column) : sheet.columns;
    if (block.lastRow > sheet.rows || block.lastColumn > sheet.columns)
        throw badReference(reference);
    return block;
}

QString formatReference(const CellBlock& b, SheetSize sheet)
{
    // Full width is tested first, so the entire sheet is written as rows, "1:" and the row count.
    if (b.firstColumn == 1 && b.lastColumn == sheet.columns)
        return b.firstRow == b.lastRow ? QString::number(b.firstRow) : QStringLiteral("%1:%2").arg(b.firstRow).arg(b.lastRow);
    if (b.firstRow == 1 && b.lastRow == sheet.rows)
        return b.firstColumn == b.lastColumn ? columnLetters(b.firstColumn)
                                             : columnLetters(b.firstColumn) + u':' + columnLetters(b.lastColumn);
    QString first = columnLetters(b.firstColumn) + QString::number(b.firstRow);
    if (b.firstRow == b.lastRow && b.firstColumn == b.lastColumn)
        return first;
    return first + u':' + columnLetters(b.lastColumn) + QString::number(b.lastRow);
}

} // namespace qm::office
