#pragma once

#include <QString>
#include <QStringView>

namespace qm::office {

// A rectangle of cells by row and column numbers counted from 1, as the sheet itself counts them.
struct CellBlock {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    int rowCount() const { return lastRow - firstRow + 1; }
    int columnCount() const { return lastColumn - firstColumn + 1; }
    bool operator==(const CellBlock&) const = default;
};

// The size of a sheet, in rows and columns.
struct SheetSize {
    int rows = 0;
    int columns = 0;
};

// Column letters of a column number: 1 gives A, 27 gives AA.
QString columnLetters(int column);

// Reads an A1 reference: a cell ("B3"), a block ("A4:H20"), whole rows ("5", "5:9") or whole
// columns ("C", "C:E"); "$" marks and letter case are ignored. Whole rows span every column of
// the sheet and whole columns every row. Anything else, or a reference outside the sheet, throws
// OfficeError.
CellBlock parseReference(QStringView reference, SheetSize sheet);

// The A1 text of a block, in the shortest of the forms above.
QString formatReference(const CellBlock& block, SheetSize sheet);

} // namespace qm::office
