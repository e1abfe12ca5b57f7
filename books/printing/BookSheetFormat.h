#pragma once

// The page formats of the printed books (IDPaperClass: 1 amount style, any other number the
// quantity-amount style): the page sheet, where its page number goes, how many columns a book
// row has, when a book opens with its opening row and what the closing rows of a book without
// lines show in column A.

#include <QString>

namespace qm::books {

struct BookSheetFormat {
    enum class Kind { Amount, QuantityAmount };

    Kind kind = Kind::Amount;
    QString sheet;
    QString pageCell;
    int columns = 8;
    bool quantityOpens = false;            // a quantity alone gives an opening row
    bool emptyYearTotalShowsMonth = false; // 本年累计 of a book without lines

    bool quantities() const { return kind == Kind::QuantityAmount; }

    static constexpr int kAmountPaper = 1;
    static BookSheetFormat amount();         // "金额式明细账页"
    static BookSheetFormat quantityAmount(); // "数量金额式明细账页"
    static BookSheetFormat ofPaper(int paperId);
};

} // namespace qm::books
