#pragma once

// A header grid of the table type editor: three rows by four columns. Row 0 holds the caption of
// each pair of value columns in both cells of the pair (drawn merged), row 1 the captions of the
// four value columns, row 2 numbers them 1 to 4. Typing edits the current cell; a pair's caption
// is typed into either of its cells.

#include "platform/ui/FlexGrid.h"

#include <array>

namespace qm::statistics {

class TableCaptionGrid : public ui::FlexGrid {
    Q_OBJECT
public:
    // The six captions: the two pairs, then the four columns.
    using Captions = std::array<QString, 6>;
    static const Captions& defaults();

    TableCaptionGrid(QWidget* parent, const QString& name);

    Captions captions() const;
    void setCaptions(const Captions& captions);

    // A typed character: Backspace takes the last character away, a printable one is appended;
    // Enter and other control characters are not captions.
    void typed(int character);
};

} // namespace qm::statistics
