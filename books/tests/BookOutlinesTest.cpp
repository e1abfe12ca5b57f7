// The directory's grouped read of every book on both engines: each book's opening and line
// months as its own ledger gives them, whatever the split, the months, the direction or the
// rounding of the opening rows; accounts without lines or without an opening included.

#include "books/printing/BookLedger.h"
#include "books/printing/BookOutlines.h"
#include "books/printing/BookSplit.h"
#include "books/tests/LedgerFixture.h"

#include <gtest/gtest.h>

namespace qm::books {
namespace {

const ChosenDimension kOutlineProjects{QStringLiteral("项目核算"), QStringLiteral("XMHS_ID")};
const ChosenDimension kOutlineWarehouses{QStringLiteral("仓库核算"), QStringLiteral("DBCK_ID")};

class BookOutlinesTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addAccount({QStringLiteral("1403"), QStringLiteral("原材料"), {QStringLiteral("XMHS_ID"), QStringLiteral("CKGL")}});
        addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {QStringLiteral("CKGL")}});
        addAccount({QStringLiteral("1406"), QStringLiteral("工程物资"), {QStringLiteral("XMHS_ID")}});
        addAccount({QStringLiteral("1407"), QStringLiteral("在途物资")});
        addItem(QStringLiteral("XMHS_ID"), 1, QStringLiteral("乙项目"));
        addItem(QStringLiteral("XMHS_ID"), 2, QStringLiteral("甲项目"));
        addItem(QStringLiteral("DBck_ID"), 1, QStringLiteral("东库"));
        addItem(QStringLiteral("DBck_ID"), 2, QStringLiteral("西库"));
    }
    static QVariantMap on(QVariant project, QVariant warehouse, double quantity = 0)
    {
        return {{QStringLiteral("xmhs_ID"), project},
                {QStringLiteral("DBck_ID"), warehouse},
                {QStringLiteral("DQuantity"), quantity}};
    }
};

TEST_P(BookOutlinesTest, EachBookAsItsLedgerGivesIt)
{
    // 1403: a whole-account row, combination rows (fields in either order, one lacking the
    // warehouse, two of a combination each rounding away), lines of every combination, a line
    // without a warehouse, an unposted line.
    opening(QStringLiteral("1403"), 7, 0);
    opening(QStringLiteral("1403"), 300, 3, QStringLiteral("XMHS_ID,DBck_ID"), QStringLiteral("1,1"));
    opening(QStringLiteral("1403"), 200, 2, QStringLiteral("DBck_ID,XMHS_ID"), QStringLiteral("1,1"));
    opening(QStringLiteral("1403"), 40, 0, QStringLiteral("XMHS_ID"), QStringLiteral("2"));
    opening(QStringLiteral("1403"), 0.004, 0, QStringLiteral("XMHS_ID,DBck_ID"), QStringLiteral("2,2"));
    opening(QStringLiteral("1403"), 0.004, 0, QStringLiteral("DBck_ID,XMHS_ID"), QStringLiteral("2,2"));
    line(QDate(2024, 1, 5), 1, QStringLiteral("1403"), 10, 0, on(2, 1, 1));
    line(QDate(2024, 2, 5), 2, QStringLiteral("1403"), 0, 500, on(1, 1));
    line(QDate(2024, 3, 5), 3, QStringLiteral("1403"), 10.005, 0, on(1, 2));
    line(QDate(2024, 3, 6), 4, QStringLiteral("1403"), 3, 0, on(2, QVariant()));
    line(QDate(2024, 3, 7), 5, QStringLiteral("1403"), 99, 0, on(1, 1), false);
    // 1405, a credit account: a quantity alone before the months, lines in two months.
    setDirection(QStringLiteral("1405"), QStringLiteral("贷"));
    line(QDate(2024, 1, 9), 6, QStringLiteral("1405"), 0, 0, on(QVariant(), 1, 4));
    line(QDate(2024, 2, 9), 7, QStringLiteral("1405"), 0, 20, on(QVariant(), 2));
    line(QDate(2024, 3, 9), 8, QStringLiteral("1405"), 5, 0, on(QVariant(), 2));
    // 1406: its opening taken out by a line before the months; 1407: nothing at all.
    opening(QStringLiteral("1406"), 100, 0);
    line(QDate(2024, 1, 9), 9, QStringLiteral("1406"), 0, 100, on(1, QVariant()));

    struct Case {
        const char* name;
        QVector<ChosenDimension> chosen;
        int first;
        int last;
    };
    const Case cases[] = {
        {"unsplit, the last month", {}, 3, 3},
        {"unsplit, the year", {}, 1, 12},
        {"by project, months 2-3", {kOutlineProjects}, 2, 3},
        {"by project and warehouse, month 3", {kOutlineProjects, kOutlineWarehouses}, 3, 3},
        {"by warehouse, the year", {kOutlineWarehouses}, 1, 12},
        {"empty months", {kOutlineProjects}, 3, 2},
    };
    // A connection made after the desk registered the dimension functions, as the program's are.
    const auto conn = site().connect(accountName());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BookMonths months{c.first, c.last, QDate(2024, 3, 15), 1};
        const QString first = QStringLiteral("1403");
        const QString last = QStringLiteral("1407");
        const BookOutlines outlines = BookOutlines::read(*conn, first, last, c.chosen, months);
        BookSplit split(*conn);
        int books = 0;
        for (const BookAccount& account : split.accounts(first, last, c.chosen))
            for (const AccountBook& book : split.books(account, c.chosen, c.first, c.last, months.businessDate, 1)) {
                SCOPED_TRACE((account.code + book.suffix).toStdString());
                const BookOutline outline = outlines.of(account, book);
                const BookLedger ledger = BookLedger::read(*conn, account.code, book, months, true);
                EXPECT_EQ(outline.opening.plainText(), ledger.ledger.opening.plainText());
                EXPECT_EQ(outline.openingQuantity.plainText(), ledger.ledger.openingQuantity.plainText());
                EXPECT_EQ(outline.lineMonths, ledger.lineMonths());
                ++books;
            }
        EXPECT_GE(books, 4);
    }
}

QM_INSTANTIATE_ENGINES(BookOutlinesTest);

} // namespace
} // namespace qm::books
