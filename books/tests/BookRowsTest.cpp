// The cells of the printed books' rows on both engines, read from the same figures the pages
// use: the quantity-amount rows' unit prices and balance cells, the amount rows' kinds, and an
// unnumbered line that moves the balance but shows no figures.

#include "books/printing/BookPrinter.h"
#include "books/printing/BookRowWriter.h"
#include "books/tests/LedgerFixture.h"

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// "|"-joined cells: a number as #n, a text as it stands, an empty cell as nothing.
QString bookCellsText(const QVariantList& cells)
{
    QStringList out;
    for (const QVariant& v : cells) {
        if (v.isNull())
            out << QString();
        else if (v.typeId() == QMetaType::QString)
            out << v.toString();
        else
            out << u'#' + QString::number(v.toDouble(), 'g', 12);
    }
    return out.join(u'|');
}

class BookRowsTest : public testing::LedgerTest {
protected:
    QStringList rows(const BookSheetFormat& format, int rowsPerPage = 25)
    {
        const BookMonths months{3, 3, QDate(2024, 3, 15), 1};
        const BookLedger book = BookLedger::read(db(), QStringLiteral("1002"), {}, months, format.quantityOpens);
        BookRowWriter writer(format, book, months);
        QStringList out;
        for (const core::BookPage& page : BookPrinter::layout(format, book, rowsPerPage, months.last)) {
            for (const core::BookSlot& slot : page.rows)
                if (slot.kind != core::BookSlotKind::Blank)
                    out << bookCellsText(writer.row(slot));
            out << QStringLiteral("--");
        }
        return out;
    }
    void lines()
    {
        opening(QStringLiteral("1002"), 100, 3);
        const auto q = [](const char* column, double v) { return QVariantMap{{QString::fromLatin1(column), v}}; };
        line(QDate(2024, 3, 2), 1, QStringLiteral("1002"), 150, 0, q("DQuantity", 4));
        line(QDate(2024, 3, 3), 2, QStringLiteral("1002"), 10, 0, q("DQuantity", 0));
        line(QDate(2024, 3, 4), 3, QStringLiteral("1002"), 0, 260, q("CQuantity", 4));
        line(QDate(2024, 3, 5), 0, QStringLiteral("1002"), 12.5, 0, q("CQuantity", 3));
    }
};

TEST_P(BookRowsTest, QuantityAmountRows)
{
    lines();
    // A stored 0 is a figure (0 in G or J); only a Null leaves the cell empty. Figures are
    // numbers, rounded to the fen where the page shows two places.
    EXPECT_EQ(rows(BookSheetFormat::quantityAmount()),
              (QStringList{"#3|1||期初余额|||||||借 |#3|#33.33|#100", "#3|#2|1|摘要1|#4|#37.5|#150|||#0|借 |#7|#35.71|#250",
                           "|#3|2|摘要2|#0|#0|#10|||#0|借 |#7|#37.14|#260", "|#4|3|摘要3|||#0|#4|#65|#260|平|#3|#0|#0",
                           "|#5||摘要4|||||#0||借 |#0||#12.5", "|#31||本月合计|#4||#160|#4||#260|借 |#0||#12.5",
                           "|#31||本年累计|#4||#160|#4||#260|借 |#0||#12.5", "--"}));
}

TEST_P(BookRowsTest, AmountRowsAndCarryRows)
{
    lines();
    for (int day = 10; day < 14; ++day)
        line(QDate(2024, 3, day), day, QStringLiteral("1002"), 1, 0);
    EXPECT_EQ(rows(BookSheetFormat::amount(), 5),
              (QStringList{"#3|1||期初余额|||借|#100", "#3|#2|1|摘要1|#150|#0|借|#250", "|#3|2|摘要2|#10|#0|借|#260",
                           "|#4|3|摘要3|#0|#260|平|#0", "|||过次页|#160|#260|平|#0", "--", "|||承前页|#160|#260|平|#0",
                           "#3|#5||摘要4|||借|#12.5", "|#10|10|摘要5|#1|#0|借|#13.5", "|#11|11|摘要6|#1|#0|借|#14.5",
                           "|||过次页|#162|#260|借|#14.5", "--", "|||承前页|#162|#260|借|#14.5", "#3|#12|12|摘要7|#1|#0|借|#15.5",
                           "|#13|13|摘要8|#1|#0|借|#16.5", "|#31||本月合计|#164|#260|借|#16.5",
                           "|#31||本年累计|#164|#260|借|#16.5", "--"}));
}

QM_INSTANTIATE_ENGINES(BookRowsTest);

} // namespace
} // namespace qm::books
