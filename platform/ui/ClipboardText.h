#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::ui {

// The clipboard as the grids' copy and paste use it: plain text whose cells are separated by tabs
// and whose rows end in a carriage return. Text from other programs may end its rows in CR LF or
// LF; it is read with each row end as one carriage return. Text put on the clipboard ends its
// rows in line feeds, as the programs here expect.
QString clipboardText();

// The size of a block of clipboard text: its rows (each row end, CR, CR LF or LF, ends one, and a
// last row without an end counts too) and the cells of its widest row.
struct ClipSize {
    int rows = 0;
    int cols = 0;
};
ClipSize clipSize(const QString& text);
// The rows of a block of clipboard text, each split into its cells.
QVector<QStringList> clipRows(const QString& text);

void setClipboardText(const QString& text);
void clearClipboard();

} // namespace qm::ui
