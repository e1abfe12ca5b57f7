// The voucher data access class on both engines: reading, stepping, appending and numbering.

#include "vouchers/entry/ClsPZTJ.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/tests/DeskFixture.h"

#include "core/SignInContext.h"

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

class ClsPZTJTest : public testing::DeskTest {};

// JSPZH leaves the number in PZH and may overwrite the date passed to it. A gap is filled first
// and takes the date of the voucher after it; without a gap the number is the highest plus one and
// the date stays. With 1, 2 and 4 taken, 3 is free, so 15 March becomes 20 March, the date of
// voucher 4.
TEST_P(ClsPZTJTest, FirstFreeNumberOfAMonth)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, QDate>> vouchers;
        int expected;
        QDate date;
    };
    const Case cases[] = {
        {"a gap takes the date after it",
         {{1, QDate(2024, 3, 2)}, {2, QDate(2024, 3, 5)}, {4, QDate(2024, 3, 20)}},
         3,
         QDate(2024, 3, 20)},
        {"no gap", {{1, QDate(2024, 3, 2)}, {2, QDate(2024, 3, 5)}, {3, QDate(2024, 3, 9)}}, 4, QDate(2024, 3, 15)},
        {"a gap at the first number", {{2, QDate(2024, 3, 9)}, {3, QDate(2024, 3, 12)}}, 1, QDate(2024, 3, 9)},
        {"the first of two gaps", {{1, QDate(2024, 3, 2)}, {3, QDate(2024, 3, 5)}, {5, QDate(2024, 3, 9)}}, 2, QDate(2024, 3, 5)},
        {"an empty month", {}, 1, QDate(2024, 3, 15)},
        {"voucher 0 is no number", {{0, QDate(2024, 3, 2)}}, 1, QDate(2024, 3, 15)},
        {"another month's numbers don't count", {{1, QDate(2024, 2, 2)}, {1, QDate(2025, 3, 2)}}, 1, QDate(2024, 3, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses the keys from 1 up, and a header left by the previous case could count
        // as a taken number.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        int key = 0;
        for (const auto& [cerID, date] : c.vouchers)
            qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate) VALUES (?, ?, ?)"),
                                              {++key, cerID, date});
        ClsPZTJ data(db());
        QDate date(2024, 3, 15);
        data.JSPZH(date);
        EXPECT_EQ(data.PZH, c.expected);
        EXPECT_EQ(date, c.date);
    }
}

// Both calls leave the next key in AutoNum as text: 1 while there are no vouchers, 58 once voucher
// 57 exists. Asking reserves nothing, so the second AuTonext gives 58 again.
TEST_P(ClsPZTJTest, NextKeys)
{
    ClsPZTJ data(db());
    data.AuTonext();
    EXPECT_EQ(data.AutoNum, QStringLiteral("1"));
    addSimpleVoucher(57, 1, QDate(2024, 3, 1));
    data.PZHnext();
    EXPECT_EQ(data.AutoNum, QStringLiteral("58"));
    data.AuTonext();
    EXPECT_EQ(data.AutoNum, QStringLiteral("58"));
}

// Before anything is read the object stands at both ends of an empty set, and both appends report
// false. MoveNext has no expectation: it is enough that it returns.
TEST_P(ClsPZTJTest, AFreshObjectHasNoSet)
{
    ClsPZTJ data(db());
    EXPECT_TRUE(data.Bof());
    EXPECT_TRUE(data.Eof());
    EXPECT_FALSE(data.AddNew());
    EXPECT_FALSE(data.AddNewZ());
    data.MoveNext();
}

TEST_P(ClsPZTJTest, LinesAreReadSteppedAndAppended)
{
    addVoucher(3, 1, QDate(2024, 3, 1),
               {{QStringLiteral("1001"), QStringLiteral("一"), 10, 0}, {QStringLiteral("5001"), QStringLiteral("二"), 0, 10}});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerDetail SET RowsCount = 5 WHERE RowsCount = 2"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary) VALUES (3, 2, '1001', '三')"));

    ClsPZTJ data(db());
    ASSERT_TRUE(data.GetAtIt(3));
    EXPECT_EQ(data.ZY, QStringLiteral("一"));
    EXPECT_EQ(data.JF, QStringLiteral("10"));
    data.MoveLast();
    EXPECT_EQ(data.iXH, 5);
    data.MoveNext();
    EXPECT_TRUE(data.Eof());
    EXPECT_EQ(data.iXH, 5); // the variables stay as they were
    EXPECT_EQ(data.ZY, QStringLiteral("二"));

    // A new line is numbered after the voucher's last; a cash-flow item of 0 is stored as none.
    data.AutoNum = QStringLiteral("3");
    data.ZY = QStringLiteral("四");
    data.KMDM = QStringLiteral("1001");
    data.JF = QStringLiteral("7.5");
    data.DF = QString();
    data.XJLL = 0;
    ASSERT_TRUE(data.AddNew());
    // The new number is the highest RowsCount plus one, 5 + 1, and not the count of lines plus
    // one, which would give 4.
    EXPECT_EQ(data.iXH, 6);
    EXPECT_EQ(data.ZY, QStringLiteral("四"));
    EXPECT_TRUE(value(QStringLiteral("SELECT CashRun_ID FROM CerDetail WHERE RowsCount = 6")).isNull());
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Debit_fs FROM CerDetail WHERE RowsCount = 6")).toDouble(), 7.5);
    addCashFlow(7, QStringLiteral("其他收款"));
    data.XJLL = 7;
    data.JF = QStringLiteral("100.005"); // to the fen, halves to even, as vouchers keep amounts
    data.DJ = QStringLiteral("2.675");
    ASSERT_TRUE(data.AddNew());
    EXPECT_EQ(value(QStringLiteral("SELECT CashRun_ID FROM CerDetail WHERE RowsCount = 7")).toInt(), 7);
    EXPECT_EQ(value(QStringLiteral("SELECT Debit_fs FROM CerDetail WHERE RowsCount = 7")).toDouble(), 100.0);
    // 2.675 as a double lies slightly below the midpoint and would round to 2.67. The expected
    // 2.68 means the tie is judged on the decimal digits, where 8 is the even one.
    EXPECT_EQ(value(QStringLiteral("SELECT DJ FROM CerDetail WHERE RowsCount = 7")).toDouble(), 2.68);
    data.DJ.clear();

    // An amount that is not a number or that no amount holds, or a department item of a set
    // without departments, stores nothing.
    for (const char* amount : {"七", "NaN", "inf", "-inf", "1e308", "1E400", "12345678901234567.89"}) {
        SCOPED_TRACE(amount);
        // The bad amount sits in JF while DJ is empty, then in DJ while JF holds a valid 1, so
        // each refusal comes from that one field.
        data.JF = QString::fromUtf8(amount);
        EXPECT_FALSE(data.AddNew());
        data.JF = QStringLiteral("1");
        data.DJ = QString::fromUtf8(amount);
        EXPECT_FALSE(data.AddNew());
        data.DJ.clear();
    }
    data.JF = QStringLiteral("1");
    data.BMHS = 2;
    EXPECT_FALSE(data.AddNew());
    data.BMHS = 0;
    // Nor does a line naming an account or a cash-flow name that is not there (another
    // workstation deleted the name after these variables were filled).
    data.KMDM = QStringLiteral("1009");
    EXPECT_FALSE(data.AddNew());
    data.KMDM = QStringLiteral("1001");
    // XJLL still holds 7 and the account is valid again, so the refusal comes from looking the
    // name up at the time of storing.
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("DELETE FROM cashrunoffName WHERE cashRunoffID = 7"));
    EXPECT_FALSE(data.AddNew());
    // Two lines from addVoucher, one inserted directly and two appended; the refused calls added
    // none.
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 5);

    // A key without lines: the line variables are emptied, the key and number kept.
    EXPECT_FALSE(data.GetAtIt(99));
    EXPECT_TRUE(data.ZY.isEmpty());
    EXPECT_TRUE(data.JF.isEmpty());
    EXPECT_EQ(data.AutoNum, QStringLiteral("3"));
    // 7 is the number of the last line stored, so neither the refused appends nor the failed read
    // changed it.
    EXPECT_EQ(data.iXH, 7);
}

TEST_P(ClsPZTJTest, HeadersAreAppendedOnTheirOwnDate)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 1));
    ClsPZTJ data(db());
    EXPECT_FALSE(data.GetAtIt_Z(42));
    EXPECT_EQ(data.AutoNum, QStringLiteral("0"));
    EXPECT_EQ(data.PZH, 0);
    EXPECT_TRUE(data.LoginUser.isEmpty());

    ASSERT_TRUE(data.GetAtIt_Z(1));
    EXPECT_EQ(data.LoginUser, QStringLiteral("001[张三]"));
    // Replaces the loaded key 1 with 2. With key 1 AddNewZ would meet an existing header, the case
    // refused at the end.
    data.PZHnext();
    data.PzDate = QDate(2024, 3, 28);
    // JSPZH gets a copy so that it cannot alter PzDate. March holds number 1 alone, so PZH becomes
    // 2.
    QDate date = data.PzDate;
    data.JSPZH(date);
    data.LoginUser = gUserName;
    ASSERT_TRUE(data.AddNewZ());
    const db::RowSet header =
        db().query(QStringLiteral("SELECT CerID, CerDate, ZhiDan, Enclosure FROM CerGather WHERE AutoNum = 2"));
    EXPECT_EQ(header.integer(QStringLiteral("CerID")), 2);
    EXPECT_EQ(header.date(QStringLiteral("CerDate")), QDate(2024, 3, 28)); // not the business date
    EXPECT_EQ(header.text(QStringLiteral("ZhiDan")), QStringLiteral("001[张三]"));
    EXPECT_EQ(data.LoginUser, QStringLiteral("001[张三]"));
    // The same key again is refused.
    EXPECT_FALSE(data.AddNewZ());
}

// The two added accounts carry the partner's key 7 as their Name; GetAtIt_WLDW(7) stands on the
// first and MoveNextKM steps to the second. GetAtIt_KM takes a pattern: 1002% also fits 1002-01,
// and the first match is 1002. A pattern without a match empties KM.
TEST_P(ClsPZTJTest, AccountsByPatternAndPartner)
{
    addPartner(7, QStringLiteral("华东公司"));
    for (const char* code : {"1122-01", "2202-01"})
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName) VALUES (?, ?, '7', ?)"),
            {QString::fromLatin1(code), QString::fromLatin1(code), QStringLiteral("%1\\华东公司").arg(QLatin1String(code))});
    ClsPZTJ data(db());
    ASSERT_TRUE(data.GetAtIt_WLDW(7));
    EXPECT_EQ(data.KM, QStringLiteral("1122-01"));
    data.MoveNextKM();
    EXPECT_EQ(data.KM, QStringLiteral("2202-01"));
    ASSERT_TRUE(data.GetAtIt_KM(QStringLiteral("1002%")));
    EXPECT_EQ(data.KM, QStringLiteral("1002"));
    EXPECT_FALSE(data.GetAtIt_KM(QStringLiteral("9%")));
    EXPECT_TRUE(data.KM.isEmpty());
}

QM_INSTANTIATE_ENGINES(ClsPZTJTest);

} // namespace
} // namespace qm::vouchers
