#pragma once

// The grid export of the windows: a grid's rows, as its cells show them or from the values they
// keep, written into a new workbook of the user's.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace qm::office {
class Application;
} // namespace qm::office
namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::common {

// Rows of cells as a grid shows them, the header row first.
using GridRows = QVector<QStringList>;

GridRows gridRows(const ui::FlexGrid& grid, const QVector<int>& columns);

// The words of a value a cell of grid column `col` keeps, for a sheet whose cells carry no number
// format.
using KeptText = std::function<QString(int col, const QVariant& kept)>;
// Rows of the values the cells keep, each in the words of `text`; a cell keeping none (the header
// row, a name) gives its text.
GridRows valueRows(const ui::FlexGrid& grid, const QVector<int>& columns, const KeptText& text);

// Writes the rows into the first sheet "Sheet1" of a new workbook saved at `path` (its format by
// its extension).
void writeRowsToWorkbook(office::Application& application, const GridRows& rows, const QString& path);

// The save dialog proposes `defaultName` (extension ".xls"), the grid's rows (the header included)
// and its columns 0 to `lastColumn` are written into a new workbook. False on a cancelled dialog
// or any failure; the caller tells the user.
bool ExportGridToWorkbook(const ui::FlexGrid& grid, const QString& defaultName, int lastColumn);
bool ExportGridToWorkbook(const GridRows& rows, const QString& defaultName);

} // namespace qm::common
