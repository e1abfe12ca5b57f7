#pragma once

// The grid of a book window: one caption row 500 twips high above one empty data row, each
// column's caption, width in twips and alignment given by the book, the captions centred; and the
// widening of the columns whose texts the grid would cut.

#include <Qt>

#include <initializer_list>
#include <span>

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::books {

struct BookColumn {
    const char16_t* caption;
    int width; // twips; 0 hides the column
    Qt::Alignment alignment;
};

class BookGrid {
public:
    static void build(ui::FlexGrid& grid, std::span<const BookColumn> columns, int fixedColumns);
    // Widens every shown column but those holding the users' own texts (summaries, names) to its
    // widest text: what the system writes is never cut.
    static void fit(ui::FlexGrid& grid, std::initializer_list<int> usersTexts);
};

} // namespace qm::books
