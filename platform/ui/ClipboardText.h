#pragma once

#include <QString>

namespace qm::ui {

// The clipboard as the grids' copy and paste use it: plain text whose cells are separated by tabs
// and whose rows end in a carriage return. Text from other programs may end its rows in CR LF or
// LF; it is read with each row end as one carriage return. Text put on the clipboard ends its
// rows in line feeds, as the programs here expect.
QString clipboardText();
void setClipboardText(const QString& text);
void clearClipboard();

} // namespace qm::ui
