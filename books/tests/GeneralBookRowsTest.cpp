// The cells of the general-ledger books' rows on both engines, from the account's general-ledger
// rows: the opening row without amounts, a row whose summary has no leading digit moving the
// balance but not the sums, the balance rounded halves to even, 平, negative and credit balances
// and a direction without "借"; the carry rows inside a month (numbers) and after a month's
// totals (text), with row L hidden.

#include "books/printing/GeneralBookPrinter.h"
#include "books/printing/GeneralBookRowWriter.h"
#include "books/tests/GeneralBookFixture.h"

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// "|"-joined cells: a number as #n, a text as it stands, an empty cell as nothing; a page ends
// with "--", and "~" when row L is hidden while it is put out.
QString generalCellsText(const QVariantList& cells)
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

class GeneralBookRowsTest : public testing::GeneralBookTest {
protected:
    QStringList rows(const QString& code, int rowsPerPage = 25)
    {
        const QVector<GeneralLedgerEntry> entries = GeneralBookPrinter::bookRows(GeneralLedgerRows::of(db(), code));
        const QString direction = db().scalar(QStringLiteral("SELECT SurDir FROM Category WHERE Code = ?"), {code}).toString();
        GeneralBookRowWriter writer(entries, direction, 2024);
        QStringList out;
        for (const core::BookPage& page : GeneralBookPrinter::layout(entries, rowsPerPage)) {
            for (const core::BookSlot& slot : page.rows)
                if (slot.kind != core::BookSlotKind::Blank)
                    out << generalCellsText(writer.row(slot));
            out << (page.hideLastRow ? QStringLiteral("-- ~") : QStringLiteral("--"));
        }
        return out;
    }
};

TEST_P(GeneralBookRowsTest, OpeningMovementsAndBalances)
{
    opening(QStringLiteral("1002"), 100);
    posting(QDate(2024, 1, 5), QStringLiteral("1002"), 0.125, 0);
    posting(QDate(2024, 1, 6), QStringLiteral("1002"), 10, 0, QStringLiteral(" 备注"));
    posting(QDate(2024, 1, 7), QStringLiteral("1002"), 0, 110.12, QStringLiteral(" 1-3"));
    posting(QDate(2024, 2, 1), QStringLiteral("1002"), 0, 5);
    EXPECT_EQ(rows(QStringLiteral("1002")),
              (QStringList{"#1|#1||期初余额|||借|100.00", "|#5||1-1|#0.125|#0|借|100.12", "|#6||备注|||借|110.12",
                           "|#7||1-3|#0|#110.12|平|0.00", "|#31||本月合计|0.12|110.12|平|0.00",
                           "|#31||本年累计|0.12|110.12|平|0.00", "#2|#1||1-1|#0|#5|借|-5.00", "|#29||本月合计|0.00|5.00|借|-5.00",
                           "|#29||本年累计|0.12|115.12|借|-5.00", "--"}));
}

TEST_P(GeneralBookRowsTest, CreditAndUndirectedAccounts)
{
    opening(QStringLiteral("2202"), 30);
    posting(QDate(2024, 3, 2), QStringLiteral("2202"), 40, 0);
    posting(QDate(2024, 3, 4), QStringLiteral("6601"), 0, 7);
    // The opening row closes January with zero sums.
    EXPECT_EQ(rows(QStringLiteral("2202")),
              (QStringList{"#1|#1||期初余额|||贷|30.00", "|#31||本月合计|0.00|0.00|贷|30.00", "|#31||本年累计|0.00|0.00|贷|30.00",
                           "#3|#2||1-1|#40|#0|贷|-10.00", "|#31||本月合计|40.00|0.00|贷|-10.00",
                           "|#31||本年累计|40.00|0.00|贷|-10.00", "--"}));
    EXPECT_EQ(rows(QStringLiteral("6601")),
              (QStringList{"#3|#4||1-1|#0|#7||7.00", "|#31||本月合计|0.00|7.00||7.00", "|#31||本年累计|0.00|7.00||7.00", "--"}));
}

TEST_P(GeneralBookRowsTest, CarryRowsInsideAMonthAndAfterItsTotals)
{
    postings(QStringLiteral("1001"), 1, 2);
    postings(QStringLiteral("1001"), 3, 5);
    // Five rows a page: January's 本年累计 on L - 1 hides row L; March carries over inside the month.
    EXPECT_EQ(rows(QStringLiteral("1001"), 5),
              (QStringList{"#1|#1||1-1|#1|#0|借|1.00", "|#2||1-2|#1|#0|借|2.00", "|#31||本月合计|2.00|0.00|借|2.00",
                           "|#31||本年累计|2.00|0.00|借|2.00", "-- ~", "|||承前页|2.00|0.00|借|2.00", "#3|#1||3-1|#1|#0|借|3.00",
                           "|#2||3-2|#1|#0|借|4.00", "|#3||3-3|#1|#0|借|5.00", "|||过次页|#3|#0|借|5.00", "--",
                           "|||承前页|#3|#0|借|5.00", "#3|#4||3-4|#1|#0|借|6.00", "|#5||3-5|#1|#0|借|7.00",
                           "|#31||本月合计|5.00|0.00|借|7.00", "|#31||本年累计|7.00|0.00|借|7.00", "--"}));
}

QM_INSTANTIATE_ENGINES(GeneralBookRowsTest);

} // namespace
} // namespace qm::books
