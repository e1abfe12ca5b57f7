#pragma once

// Prints the rows of a grid through a sheet of the template workbook Report: the sheet's title
// and footer placeholders are filled, one sheet row is made per grid row below the template row
// 4, whose cells map sheet columns to grid columns (a whole number k takes grid column k,
// counted from 1) or are copied down, the table is lined and shown in the print preview. A grid
// cell prints the value it keeps (a number as a number, a date as yyyy-mm-dd), a cell keeping
// none the text it shows.

#include <QDate>
#include <QString>
#include <QVariant>

class QProgressBar;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::core {

// The print-header values that replace the placeholders ":biaoti", ":riqi", ":caozuoyuan",
// ":danwei", ":danhao" and ":fujia" (letter case ignored); a caller sets them before a print.
// An unset date is printed as empty text.
inline QString gPrnBiaoti;
inline QDate gPrnRiqi;
inline QString gPrnCaozuoyuan;
inline QString gPrnDanwei;
inline QString gPrnDanhao;
inline QString gPrnFujia;
// Where the last print got to: the head of its failure message; emptied when a print completes.
inline QString gPrnErrPos;

// A grid with no row below its fixed ones prints nothing. Any failure is shown to the user with
// the point reached; the workbook is closed either way.
void PrintGridToExcel(const QString& sheetName, const ui::FlexGrid& grid, QProgressBar* progressBar = nullptr);

// What a sheet cell takes for a grid cell's content (FlexGrid::cellContent): a kept number as a
// number, a kept date as its yyyy-mm-dd text, a kept id as it is; a text trimmed.
QVariant printedContent(const QVariant& content);

// The placeholders of one cell's text replaced by the print-header values.
QString fillPlaceholders(const QString& text);

} // namespace qm::core
