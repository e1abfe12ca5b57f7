/*
 * Checks the receipt-book store directly on each database engine: planning a number range into
 * books of 25, issuing, returning and deleting them, and listing books and their numbers. Planning
 * touches no rows; the planned ranges are handed to issue, which writes them to ShouJvGL under the
 * year of the issue day. Return and delete take a book as the list showed it, its key together
 * with its first and last number.
 */
#include "documents/receipts/ReceiptBookStore.h"
#include "platform/testing/LockedWrites.h"
#include "documents/tests/AcceptanceFixture.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using testing::AcceptanceTest;

class ReceiptBookStoreTest : public AcceptanceTest {
protected:
    // Numbers are padded with zeros to this width, so "1" becomes 0000001.
    static constexpr int kLength = 7;
    const QDate kIssueDay{2024, 3, 20};

    // Passes on the planned books without looking at the plan's own result, so a refused range
    // would not show up here as a refusal. Call it with ranges that plan accepts.
    common::StoreResult issue(const char* first, const char* last, const QDate& day)
    {
        return ReceiptBookStore(db()).issue(
            ReceiptBookStore::plan(QString::fromLatin1(first), QString::fromLatin1(last), kLength).value,
            QStringLiteral("出纳甲"), day);
    }
    // The book as the list shows it.
    ShownBook shownBook(int id)
    {
        const db::RowSet rs = db().query(QStringLiteral("SELECT KaiShiHM, JieZhiHM FROM ShouJvGL WHERE ID = ?"), {id});
        return {id, {rs.text(QStringLiteral("KaiShiHM")), rs.text(QStringLiteral("JieZhiHM"))}};
    }
    // The year is needed because the same numbers may be issued again in another year.
    int bookEnding(const char* last, int year)
    {
        return number(QStringLiteral("SELECT ID FROM ShouJvGL WHERE JieZhiHM = ? AND NianDu = ?"),
                      {QString::fromLatin1(last), year});
    }
};

struct PlanCase {
    const char* name;
    const char* first;
    const char* last;
    QStringList books; // "first-last"
    // Empty when the range is accepted.
    const char* refusal;
};

// A book starts one above a multiple of 25 and ends on a multiple of 25. So 26 to 100 gives (100 -
// 25) / 25 = 3 books, while a start at 2 or an end at 30 is refused. 51 to 25 has a valid start
// and a valid end, so it is accepted but yields no book.
const PlanCase kPlanCases[] = {
    {"OneBook", "1", "25", {"0000001-0000025"}, ""},
    {"ThreeBooks", "26", "100", {"0000026-0000050", "0000051-0000075", "0000076-0000100"}, ""},
    {"StartNotABooksFirst", "2", "25", {}, "开始号码格式不符，请重新输入！"},
    {"EndNotABooksLast", "1", "30", {}, "截止号码不符，请重新输入！"},
    {"BackwardRangeMakesNone", "51", "25", {}, ""},
    {"EmptyFirst", "", "25", {}, "请输入起始号码！"},
    {"EmptyLast", "1", "", {}, "请输入截止号码！"},
};

TEST_P(ReceiptBookStoreTest, RangesMakeWholeBooksOfTwentyFive)
{
    for (const PlanCase& c : kPlanCases) {
        SCOPED_TRACE(c.name);
        const common::StoreValue<QVector<ReceiptBookRange>> planned =
            ReceiptBookStore::plan(QString::fromLatin1(c.first), QString::fromLatin1(c.last), kLength);
        QStringList books;
        for (const ReceiptBookRange& b : planned.value)
            books << b.first + u'-' + b.last;
        EXPECT_EQ(books, c.books);
        EXPECT_EQ(planned.result.ok, *c.refusal == '\0');
        EXPECT_EQ(planned.result.message, QString::fromUtf8(c.refusal));
    }
}

// A range one of whose books the year holds already issues none of them; another year may.
TEST_P(ReceiptBookStoreTest, IssueIsAllOrNoneWithinAYear)
{
    ASSERT_TRUE(issue("51", "75", kIssueDay));
    // Only the middle one of the three planned books, 51 to 75, is already there. The count
    // staying at 1 shows that 26 to 50 and 76 to 100 were not kept either.
    const common::StoreResult twice = issue("26", "100", kIssueDay);
    EXPECT_FALSE(twice) << "a book was issued twice in a year";
    EXPECT_EQ(twice.message, QStringLiteral("票号有重复的"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ShouJvGL")), 1);
    EXPECT_TRUE(issue("26", "100", QDate(2025, 1, 2)));
    // A fresh book's next number equals its first number.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ShouJvGL WHERE NianDu = 2025 AND NextHM = KaiShiHM")), 3);
}

// The return marks the book by its key: a book of another year with the same numbers stays.
TEST_P(ReceiptBookStoreTest, ReturnAndDeleteAddressOneBook)
{
    issue("1", "25", kIssueDay);
    issue("1", "25", QDate(2025, 1, 2));
    const int thisYear = bookEnding("0000025", 2024);
    EXPECT_TRUE(ReceiptBookStore(db()).markReturned(shownBook(thisYear), QStringLiteral("出纳乙"), kIssueDay));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ShouJvGL WHERE HuiSouflag = 1")), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT HuiSouflag FROM ShouJvGL WHERE ID = ?"), {thisYear}), 1);

    const int nextYear = bookEnding("0000025", 2025);
    // Moving the next number past the first makes the book one in use, which a delete must leave
    // alone.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE ShouJvGL SET NextHM = '0000002' WHERE ID = ?"), {thisYear});
    const common::StoreResult inUse = ReceiptBookStore(db()).remove(shownBook(thisYear));
    EXPECT_FALSE(inUse) << "a book in use stays";
    EXPECT_EQ(inUse.message, QString()) << "and nothing is said";
    EXPECT_TRUE(ReceiptBookStore(db()).remove(shownBook(nextYear)));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ShouJvGL")), 1);
}

// A used-up book lists its 25 numbers: 28 never issued, 29 voided, the others with their receipt.
TEST_P(ReceiptBookStoreTest, UsedUpBookListsEveryNumber)
{
    issue("26", "50", kIssueDay);
    addPartner(1, QStringLiteral("华东公司"));
    // Each receipt's amount equals its number, so the line for 26 must read 26.00. No receipt is
    // added for 28, and 29 is added as void.
    for (int n = 26; n <= 50; ++n)
        if (n != 28)
            addReceipt(QStringLiteral("%1").arg(n, kLength, 10, QChar(u'0')), 1, n, n == 29);
    const QVector<BookNumberLine> lines = ReceiptBookStore(db()).numbers(bookEnding("0000050", 2024), kLength);
    ASSERT_EQ(lines.size(), 25);
    // A line's index is its number less 26: 28 is at 2, 29 at 3 and 50 at 24.
    EXPECT_EQ(lines.at(2).at(0), QStringLiteral("0000028"));
    EXPECT_EQ(lines.at(2).at(5), QStringLiteral("未开作废"));
    EXPECT_EQ(lines.at(3).at(5), QStringLiteral("开出作废"));
    EXPECT_EQ(lines.at(0).mid(0, 6), (QStringList{"0000026", "华东公司", "", "26.00", "2024-03-01", "正常"}));
    EXPECT_EQ(lines.at(24).at(0), QStringLiteral("0000050"));
}

// The books list by state: those still offering numbers, or those used up and not returned
// (a return mark of 0 is none), by year and first number; the picker takes the year's open books
// by ID.
TEST_P(ReceiptBookStoreTest, BooksListByStateYearAndNumber)
{
    // A book is used up once its next number lies past its last, as with 0000101 after 0000100.
    // The book starting at 0000126 is used up and marked 1 as returned, so it belongs in neither
    // list.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM, HuiSouflag) VALUES "
                       "(2025, '0000001', '0000025', '0000003', NULL), (2024, '0000051', '0000075', '0000051', NULL), "
                       "(2024, '0000026', '0000050', '0000040', 0), (2024, '0000076', '0000100', '0000101', NULL), "
                       "(2023, '0000101', '0000125', '0000126', 0), (2024, '0000126', '0000150', '0000151', 1)"));
    // Builds "year/first number" from columns 4 and 1, which ties the expectations to the column
    // order of books().
    const auto firsts = [](const db::RowSet& rs) {
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r)
            out << QStringLiteral("%1/%2").arg(db::RowSet::toText(rs.valueAt(r, 4)), db::RowSet::toText(rs.valueAt(r, 1)));
        return out;
    };
    ReceiptBookStore store(db());
    EXPECT_EQ(firsts(store.books(false)), (QStringList{"2024/0000026", "2024/0000051", "2025/0000001"}));
    EXPECT_EQ(firsts(store.books(true)), (QStringList{"2023/0000101", "2024/0000076"}));
    const db::RowSet open = store.openBooks(2024);
    QStringList openFirsts;
    for (int r = 0; r < open.recordCount(); ++r)
        openFirsts << db::RowSet::toText(open.valueAt(r, 1));
    // 51 was inserted before 26, so this order can only come from the ID and not from the first
    // number.
    EXPECT_EQ(openFirsts, (QStringList{"0000051", "0000026"})) << "by ID, as inserted";
}

QM_INSTANTIATE_ENGINES(ReceiptBookStoreTest);

} // namespace
} // namespace qm::documents
