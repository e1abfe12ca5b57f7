// The books of the printed detail ledgers on both engines: which accounts split and by which of
// the chosen dimensions, the combinations found in the build month's opening rows and the posted
// lines, their order by item name, and each book's opening and earlier months from the engine.

#include "books/printing/BookLedger.h"
#include "books/printing/BookSplit.h"
#include "books/tests/LedgerFixture.h"

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// Sets up accounts that keep projects, warehouses, both or neither, and checks which books a
// detail ledger splits into and with what opening each book starts. The fixture finds a
// BookAccount for the chosen dimensions through accounts() and hands it to books(); the resulting
// AccountBook, with its conditions, is what BookLedger::read takes to pick its rows, and an empty
// one stands for the unsplit account. Opening rows and vouchers are written first, since the books
// are found from the rows already stored.
const ChosenDimension kSplitProjects{QStringLiteral("项目核算"), QStringLiteral("XMHS_ID")};
const ChosenDimension kSplitWarehouses{QStringLiteral("仓库核算"), QStringLiteral("DBCK_ID")};

class BookSplitTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // An account keeps warehouses under the mark CKGL, while voucher lines and opening rows
        // name the warehouse as DBck_ID; 1405 carries CKGL alone and still has to split by
        // DBCK_ID. 1407 keeps neither dimension.
        addAccount({QStringLiteral("1403"), QStringLiteral("原材料"), {QStringLiteral("XMHS_ID"), QStringLiteral("CKGL")}});
        addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {QStringLiteral("CKGL")}});
        addAccount({QStringLiteral("1406"), QStringLiteral("工程物资"), {QStringLiteral("XMHS_ID")}});
        addAccount({QStringLiteral("1407"), QStringLiteral("在途物资")});
        addItem(QStringLiteral("XMHS_ID"), 1, QStringLiteral("乙项目"));
        addItem(QStringLiteral("XMHS_ID"), 2, QStringLiteral("甲项目"));
        addItem(QStringLiteral("DBck_ID"), 1, QStringLiteral("东库"));
        addItem(QStringLiteral("DBck_ID"), 2, QStringLiteral("西库"));
    }
    QVariantMap items(QVariant project, QVariant warehouse)
    {
        return {{QStringLiteral("xmhs_ID"), project}, {QStringLiteral("DBck_ID"), warehouse}};
    }
    BookAccount account(const QString& code, const QVector<ChosenDimension>& chosen)
    {
        // accounts() works on a range of codes and can return more than the one wanted, so the
        // exact code is picked out. A missing account is reported as a failure and an empty
        // BookAccount returned, which lets the test run on.
        for (const BookAccount& a : BookSplit(db()).accounts(code, code, chosen))
            if (a.code == code)
                return a;
        ADD_FAILURE() << "no account " << code.toStdString();
        return {};
    }
    // Each book as "suffix: field=id ...".
    QStringList books(const QString& code, const QVector<ChosenDimension>& chosen, int first = 3, int last = 3)
    {
        QStringList out;
        for (const AccountBook& b : BookSplit(db()).books(account(code, chosen), chosen, first, last, QDate(2024, 3, 15), 1)) {
            QStringList filters;
            for (const DimensionCondition& c : b.conditions)
                filters << QStringLiteral("%1=%2").arg(c.field).arg(c.itemIds.value(0));
            out << (b.suffix + u':' + filters.join(u' ')).trimmed();
        }
        return out;
    }
};

TEST_P(BookSplitTest, AccountsSplitByTheChosenDimensionsTheyKeep)
{
    // 1403 has the posted pairs 甲 with 东, 乙 with 西 and 乙 with 东, so three books out of four
    // possible ones. The line without a warehouse makes no pair, and 甲 with 西 stands on an
    // unposted line. The line on 1407 carries items that the account does not keep, and these must
    // not split it.
    line(QDate(2024, 3, 2), 1, QStringLiteral("1403"), 10, 0, items(2, 1));
    line(QDate(2024, 3, 3), 2, QStringLiteral("1403"), 10, 0, items(1, 2));
    line(QDate(2024, 3, 4), 3, QStringLiteral("1403"), 10, 0, items(1, 1));
    line(QDate(2024, 3, 5), 4, QStringLiteral("1403"), 10, 0, items(1, QVariant())); // lacks a warehouse
    line(QDate(2024, 3, 6), 5, QStringLiteral("1403"), 10, 0, items(2, 2), false);   // not posted
    line(QDate(2024, 3, 2), 6, QStringLiteral("1406"), 10, 0, items(2, QVariant()));
    line(QDate(2024, 3, 3), 7, QStringLiteral("1406"), 10, 0, items(1, QVariant()));
    line(QDate(2024, 3, 3), 8, QStringLiteral("1405"), 10, 0, items(QVariant(), 2));
    line(QDate(2024, 3, 3), 9, QStringLiteral("1407"), 10, 0, items(1, 1));

    const QVector<ChosenDimension> both{kSplitProjects, kSplitWarehouses};
    struct Case {
        const char* name;
        const char* code;
        QVector<ChosenDimension> chosen;
        QStringList books;
    };
    // The order of the chosen dimensions rules both the suffix and the sort: with warehouses
    // first, both 东库 books come before the 西库 one. 乙项目 goes before 甲项目 as in code point order;
    // pinyin order would turn them round.
    const Case cases[] = {
        {"none chosen: one book", "1403", {}, {":"}},
        {"an account keeping none of them: one book", "1407", both, {":"}},
        {"a project account splits by projects alone", "1406", both, {"\\乙项目:XMHS_ID=1", "\\甲项目:XMHS_ID=2"}},
        {"a warehouse account splits by warehouses alone", "1405", both, {"\\西库:DBCK_ID=2"}},
        {"two dimensions: pairs that occur, by item name then ID",
         "1403",
         both,
         {"\\乙项目\\东库:XMHS_ID=1 DBCK_ID=1", "\\乙项目\\西库:XMHS_ID=1 DBCK_ID=2", "\\甲项目\\东库:XMHS_ID=2 DBCK_ID=1"}},
        {"the window's order of the dimensions",
         "1403",
         {kSplitWarehouses, kSplitProjects},
         {"\\东库\\乙项目:DBCK_ID=1 XMHS_ID=1", "\\东库\\甲项目:DBCK_ID=1 XMHS_ID=2", "\\西库\\乙项目:DBCK_ID=2 XMHS_ID=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(books(QString::fromLatin1(c.code), c.chosen), c.books);
    }
}

TEST_P(BookSplitTest, CombinationsOfOpeningRowsAndEarlierMonths)
{
    const QVector<ChosenDimension> both{kSplitProjects, kSplitWarehouses};
    opening(QStringLiteral("1403"), 100, 0, QStringLiteral("XMHS_ID"), QStringLiteral("1")); // lacks the warehouse
    // The field names of an opening row are stored as text, DBck_ID here against DBCK_ID in the
    // chosen dimension, so the match has to ignore case for this pair to be found.
    opening(QStringLiteral("1403"), 100, 0, QStringLiteral("XMHS_ID,DBck_ID"), QStringLiteral("2,2"));
    opening(QStringLiteral("1403"), 100, 0, QStringLiteral("XMHS_ID,DBck_ID"), QStringLiteral("1,1"), 2); // not the build month
    // Posted two months before the window's March, this line still brings the pair 1,2 into the
    // list; March itself has no lines here.
    line(QDate(2024, 1, 9), 1, QStringLiteral("1403"), 10, 0, items(1, 2));
    EXPECT_EQ(books(QStringLiteral("1403"), both),
              (QStringList{"\\乙项目\\西库:XMHS_ID=1 DBCK_ID=2", "\\甲项目\\西库:XMHS_ID=2 DBCK_ID=2"}));
    // Earlier months count only for a direction of exactly 借 or 贷.
    setDirection(QStringLiteral("1403"), QStringLiteral("平"));
    // With 平 the January line drops out and the pair 2,2 is left, because a combination from an
    // opening row does not depend on the direction.
    EXPECT_EQ(books(QStringLiteral("1403"), both), QStringList{"\\甲项目\\西库:XMHS_ID=2 DBCK_ID=2"});
    // An account that splits but has no combination has no book.
    EXPECT_TRUE(books(QStringLiteral("1405"), both).isEmpty());
}

TEST_P(BookSplitTest, TheRangeTakesTheLastCodesSubAccounts)
{
    addAccount({QStringLiteral("1403-01"), QStringLiteral("钢材")});
    addAccount({QStringLiteral("1408"), QStringLiteral("其他"), {}, false});
    QStringList codes;
    for (const BookAccount& a : BookSplit(db()).accounts(QStringLiteral("1403"), QStringLiteral("1405"), {}))
        codes << a.code + u' ' + a.pathName;
    EXPECT_EQ(codes, (QStringList{"1403 原材料", "1403-01 原材料\\钢材", "1405 库存商品"}));
    EXPECT_EQ(BookSplit(db()).accounts(QString(), QString(), {}).size(),
              db().scalar(QStringLiteral("SELECT count(*) FROM Category WHERE Detail = 1 AND Code <= '9'")).toInt());
}

// The books' opening: the build month's stored opening and the posted lines before the first
// month, by the direction rule; unposted lines count nowhere.
TEST_P(BookSplitTest, OpeningOfABook)
{
    struct Case {
        const char* name;
        const char* direction;
        int firstMonth;
        const char* balance;
        const char* quantity;
    };
    // Debit: 1000 + 500 − 200 = 1300 and 10 + 5 − 2 = 13. Credit turns the same lines round: 1000
    // − 500 + 200 = 700 and 10 − 5 + 2 = 7. With January first no month lies before it, so the
    // stored 1000 and 10 stand. The unposted 999 enters none of them.
    const Case cases[] = {
        {"debit account", "借", 3, "1300", "13"},
        {"credit account", "贷", 3, "700", "7"},
        {"January: the stored opening alone", "借", 1, "1000", "10"},
    };
    opening(QStringLiteral("1407"), 1000, 10);
    line(QDate(2024, 1, 5), 1, QStringLiteral("1407"), 500, 0, {{QStringLiteral("DQuantity"), 5}});
    line(QDate(2024, 2, 5), 2, QStringLiteral("1407"), 0, 200, {{QStringLiteral("CQuantity"), 2}});
    line(QDate(2024, 2, 6), 3, QStringLiteral("1407"), 999, 0, {{QStringLiteral("DQuantity"), 9}}, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setDirection(QStringLiteral("1407"), QString::fromUtf8(c.direction));
        const BookLedger book =
            BookLedger::read(db(), QStringLiteral("1407"), {}, {c.firstMonth, 3, QDate(2024, 3, 15), 1}, true);
        EXPECT_EQ(book.ledger.opening.plainText().toStdString(), c.balance);
        EXPECT_EQ(book.ledger.openingQuantity.plainText().toStdString(), c.quantity);
        EXPECT_TRUE(book.openingRow);
    }
}

TEST_P(BookSplitTest, OpeningOfASplitBookSumsItsCombinationsRows)
{
    // The first two rows name the same pair with the fields in opposite order, so they add up to
    // 300 + 200 = 500. The row of 7 names no dimension: it makes no split book, and it is all that
    // the unsplit book opens with, which does not add up the four rows to 557.
    opening(QStringLiteral("1403"), 300, 3, QStringLiteral("XMHS_ID,DBck_ID"), QStringLiteral("1,1"));
    opening(QStringLiteral("1403"), 200, 2, QStringLiteral("DBck_ID,XMHS_ID"), QStringLiteral("1,1"));
    opening(QStringLiteral("1403"), 50, 0, QStringLiteral("XMHS_ID,DBck_ID"), QStringLiteral("1,2"));
    opening(QStringLiteral("1403"), 7, 0);
    const QVector<ChosenDimension> both{kSplitProjects, kSplitWarehouses};
    const QVector<AccountBook> split =
        BookSplit(db()).books(account(QStringLiteral("1403"), both), both, 3, 3, QDate(2024, 3, 15), 1);
    ASSERT_EQ(split.size(), 2);
    const BookMonths months{3, 3, QDate(2024, 3, 15), 1};
    EXPECT_EQ(BookLedger::read(db(), QStringLiteral("1403"), split.at(0), months, false).ledger.opening.plainText(), "500");
    EXPECT_EQ(BookLedger::read(db(), QStringLiteral("1403"), split.at(1), months, false).ledger.opening.plainText(), "50");
    EXPECT_EQ(BookLedger::read(db(), QStringLiteral("1403"), {}, months, false).ledger.opening.plainText(), "7");
}

QM_INSTANTIATE_ENGINES(BookSplitTest);

} // namespace
} // namespace qm::books
