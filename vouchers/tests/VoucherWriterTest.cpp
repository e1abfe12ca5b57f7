// The shared voucher writer on both engines: numbering and gap filling, the period and date
// checks with their messages, the columns a line writes, edits that keep number and
// reconciliation marks and take the editor as maker, refusals, and whole rollback on a failure.

#include "vouchers/common/VoucherWriter.h"
#include "vouchers/common/DraftAsRead.h"
#include "vouchers/common/VoucherAsRead.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/tests/DeskFixture.h"

#include "core/StoredAmount.h"
#include "core/tests/DriftingSums.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qm::vouchers {
namespace {

using testing::TestLine;

// Amounts are given as doubles and a line carries them on one side only, the other being 0. The
// default summary serves tests that do not look at it; tests that match lines against stored ones
// pass their own.
VoucherLineDraft line(const QString& code, double debit, double credit, const QString& summary = QStringLiteral("摘要"))
{
    return testing::draftLine(code, debit, credit, summary);
}

// Builds the smallest voucher that balances: `amount` debited on 1001 and credited on 5001. A test
// that changes one side must change the other or it gets the imbalance message. The enclosure
// count 2 and the maker 001[张三] are read back by tests, so changing them here breaks those checks.
VoucherDraft draft(const QDate& date, double amount = 50)
{
    VoucherDraft d;
    d.CerDate = date;
    d.Enclosure = 2;
    d.ZhiDan = QStringLiteral("001[张三]");
    d.lines = {line(QStringLiteral("1001"), amount, 0), line(QStringLiteral("5001"), 0, amount)};
    return d;
}

// Each helper makes a fresh VoucherWriter on the fixture's connection, so nothing a writer holds
// can pass from one save to the next; what a second save sees comes from the database.
class VoucherWriterTest : public testing::DeskTest {
protected:
    WriteResult add(const VoucherDraft& d) { return VoucherWriter(db()).add(d); }
    // An edit of the voucher as it stands now, read as the entry window reads it.
    WriteResult edit(int autoNum, const VoucherDraft& d)
    {
        // The stamp is taken right before the edit, so this helper cannot show a voucher that
        // changed after it was read. A test of stale reads has to take its stamp earlier and call
        // the writer itself.
        return VoucherWriter(db()).edit(autoNum, d, VoucherAsRead::of(db(), autoNum));
    }
    // The register row of draft `serial` as a line reads it when the number is typed.
    db::ReadStamp draftAsRead(const QString& serial) { return db::ReadStamp::of(db(), DraftAsRead::queries(serial.toInt())); }
    // Uses EXPECT, not ASSERT, because gtest's fatal checks can only be used in functions
    // returning void. If the voucher is written after all, the failure is recorded and the message
    // is still returned for the caller's comparison.
    QString refusalOf(const VoucherDraft& d)
    {
        const WriteResult r = add(d);
        EXPECT_FALSE(r.written());
        return r.result.message;
    }
    // Looks up by CerID, the number that starts again each month, not by the key AutoNum. It is
    // clear only while one month holds that number, as in the tests that call it.
    QDate dateOf(int cerId) { return value(QStringLiteral("SELECT CerDate FROM CerGather WHERE CerID = ?"), {cerId}).toDate(); }
};

TEST_P(VoucherWriterTest, EmptyMonthGivesNumberOneAndKeyOneKeepingTheDate)
{
    const WriteResult r = add(draft(QDate(2024, 3, 12)));
    ASSERT_TRUE(r.written());
    EXPECT_EQ(r.autoNum, 1);
    EXPECT_EQ(r.cerID, 1);
    EXPECT_EQ(r.cerDate, QDate(2024, 3, 12));
    const db::RowSet h = db().query(QStringLiteral("SELECT * FROM CerGather"));
    EXPECT_EQ(h.integer(QStringLiteral("Enclosure")), 2);
    EXPECT_EQ(h.text(QStringLiteral("ZhiDan")), QStringLiteral("001[张三]"));
    // One sum checks the three flags together: a new voucher is neither audited, posted nor
    // carried forward, so any flag set to 1 makes it differ from 0.
    EXPECT_EQ(h.integer(QStringLiteral("ShenHeFlag")) + h.integer(QStringLiteral("JiZhangFlag"))
                  + h.integer(QStringLiteral("JiZZFlag")),
              0);
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 2);
}

// The entry window proposes number 2 after voucher 1; another workstation's voucher lands before
// the save. The new voucher takes its number and key under the lock, and the other one stands.
TEST_P(VoucherWriterTest, AddTakesTheNumberAndKeyFreeUnderTheLock)
{
    // `meanwhile` holds the other workstation's statements, run in order between the proposal and
    // the save; `autoNum` and `cerID` are what the save must then give.
    struct Case {
        const char* name;
        std::vector<const char*> meanwhile;
        int autoNum;
        int cerID;
    };
    // In the first case keys and numbers 1 and 2 are taken by the time of the save, so it gets 3
    // and 3 although 2 was proposed. In the second, voucher 1 is a different voucher with the same
    // key and number, so the save gets 2 and 2 and must leave the newcomer alone.
    const Case cases[] = {
        {"voucher 1 redated and a voucher 2 added meanwhile",
         {"UPDATE CerGather SET CerDate = '2024-03-04' WHERE AutoNum = 1",
          "INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan) VALUES (2, 2, '2024-03-05', 0, '002[李四]')"},
         3,
         3},
        {"voucher 1 deleted and its number and key taken by a new voucher meanwhile",
         {"DELETE FROM CerDetail", "DELETE FROM CerGather",
          "INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan) VALUES (1, 1, '2024-03-08', 0, '002[李四]')"},
         2,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied for each case, since vouchers left by the case before would
        // raise the next key and number.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        addSimpleVoucher(1, 1, QDate(2024, 3, 3));
        // Confirms the starting point: with voucher 1 alone the free number is 2. The proposal is
        // not handed to the save, as the draft has no field set for it here.
        ASSERT_EQ(VoucherWriter(db()).freeNumberOfMonth({2024, 3}).cerID, 2) << "the window proposes";
        const auto other = otherWorkstation();
        for (const char* sql : c.meanwhile)
            qm::testing::locked(*other).execute(QString::fromUtf8(sql));
        // 12 March is later than the dates the other workstation uses (4, 5 and 8 March), so the
        // check for later vouchers does not refuse the save and only the numbering is tested.
        const WriteResult r = add(draft(QDate(2024, 3, 12)));
        ASSERT_TRUE(r.written()) << r.result.message.toStdString();
        EXPECT_EQ(r.autoNum, c.autoNum);
        EXPECT_EQ(r.cerID, c.cerID);
        // The makers tell the vouchers apart: the other workstation writes 002[李四], the draft
        // 001[张三]. A count of 0 would mean the save had overwritten the other voucher.
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CerGather WHERE ZhiDan = '002[李四]'")).toInt(), 1)
            << "the other workstation's voucher stands";
    }
}

// Numbers 1, 2 and 4 are taken, so 3 is the first gap. The draft asks for 20 March but gets 9
// March, the date of number 4, which keeps dates rising with numbers. The key does not fill gaps:
// the highest is 7, so the new one is 8.
TEST_P(VoucherWriterTest, GapIsFilledWithTheDateOfTheVoucherAfterIt)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 3));
    addSimpleVoucher(2, 2, QDate(2024, 3, 5));
    addSimpleVoucher(7, 4, QDate(2024, 3, 9));
    const WriteResult gap = add(draft(QDate(2024, 3, 20)));
    EXPECT_EQ(gap.cerID, 3);
    EXPECT_EQ(gap.cerDate, QDate(2024, 3, 9));
    EXPECT_EQ(gap.autoNum, 8);
    EXPECT_EQ(dateOf(3), QDate(2024, 3, 9));

    // With 1 to 4 now filled, the same draft is appended as 5. No voucher follows it, so it keeps
    // its own date.
    const WriteResult next = add(draft(QDate(2024, 3, 20)));
    EXPECT_EQ(next.cerID, 5);
    EXPECT_EQ(next.cerDate, QDate(2024, 3, 20));
}

// March holds only the numbers 0 and -1, and February's 1 and 2 belong to another month, so the
// first March number is still 1. The draft has the date of the latest March voucher, which the
// date check allows.
TEST_P(VoucherWriterTest, NumbersOfOtherMonthsAndBelowOneAreNotCounted)
{
    addSimpleVoucher(1, 1, QDate(2024, 2, 3));
    addSimpleVoucher(2, 2, QDate(2024, 2, 5));
    addSimpleVoucher(3, 0, QDate(2024, 3, 1));
    addSimpleVoucher(4, -1, QDate(2024, 3, 2));
    const WriteResult r = add(draft(QDate(2024, 3, 2)));
    EXPECT_EQ(r.cerID, 1);
    EXPECT_EQ(r.autoNum, 5); // the key counts every voucher of every month
}

// The latest March voucher has number 0 and is posted, and still it refuses the draft. The message
// names the latest date of the month, 25 March, not the 22nd, which is also later than the draft's
// 20th.
TEST_P(VoucherWriterTest, LaterDatedVoucherOfTheMonthRefusesWhateverItsNumber)
{
    addSimpleVoucher(1, 0, QDate(2024, 3, 25), 10, {{QStringLiteral("JiZhangFlag"), 1}});
    addSimpleVoucher(2, 1, QDate(2024, 3, 22));
    addSimpleVoucher(3, 1, QDate(2024, 4, 1)); // the next month's refuses nothing
    EXPECT_EQ(refusalOf(draft(QDate(2024, 3, 20))), QStringLiteral("存在比此日期大的凭证日期 [2024-03-25]， 请重新选择日期!"));
    EXPECT_TRUE(add(draft(QDate(2024, 3, 25))).written()); // the same day passes
    // Three vouchers were set up and only the second save was written, which makes four; the
    // refused one left no header.
    EXPECT_EQ(count(QStringLiteral("CerGather")), 4);
}

// One row of the period control and the voucher date tried against it. An empty `opened` stands
// for books not opened, an empty `lastClosed` for no month closed yet.
struct PeriodCase {
    const char* name;
    std::optional<QDate> opened;
    // Not the lower limit by itself: in MonthAfterClosed this is 5 and an April voucher is still
    // written, because the books were opened on 1 January.
    int openingMonth;
    std::optional<int> lastClosed;
    QDate date;
    const char16_t* refusal; // nullptr: written
};

// A class of its own gives the period cases their own suite name; it needs its own instantiation
// at the end of the file, as the base's does not cover it.
class VoucherWriterPeriodTest : public VoucherWriterTest {};

TEST_P(VoucherWriterPeriodTest, PeriodControlDecidesWithTheVoucherMessages)
{
    // A month is refused when it is not after the last closed one: 3 against 3 is refused, 4
    // against 3 is written. A last closed month of 13 closes the whole year, so 12 is refused too.
    const PeriodCase cases[] = {
        {"BooksNotOpened", std::nullopt, 1, std::nullopt, QDate(2024, 3, 1), u"建帐参数不正确,请确认是否已经正确建账!"},
        {"BeforeOpeningMonth", QDate(2024, 4, 1), 4, std::nullopt, QDate(2024, 3, 1), u"凭证日期不能小于建账月份!"},
        {"OpeningMonthItself", QDate(2024, 4, 1), 4, std::nullopt, QDate(2024, 4, 1), nullptr},
        {"ClosedMonth", QDate(2024, 1, 1), 5, 3, QDate(2024, 3, 1), u"3 月份已经结帐!"},
        {"MonthAfterClosed", QDate(2024, 1, 1), 5, 3, QDate(2024, 4, 1), nullptr},
        {"PreviousYearCopy", QDate(2024, 1, 1), 1, 13, QDate(2024, 12, 1), u"12 月份已经结帐!"},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        setPeriod(c.opened, c.openingMonth, c.lastClosed);
        const WriteResult r = add(draft(c.date));
        if (c.refusal)
            EXPECT_EQ(r.result.message, QString::fromUtf16(c.refusal));
        else
            EXPECT_TRUE(r.written());
        // The count works as 0 or 1 only because both tables were emptied at the start of the
        // case.
        EXPECT_EQ(count(QStringLiteral("CerGather")), c.refusal ? 0 : 1);
    }
    // No period row at all must give the same message as a row without an opening date, not an
    // error.
    removePeriod();
    EXPECT_EQ(refusalOf(draft(QDate(2024, 3, 1))), QStringLiteral("建帐参数不正确,请确认是否已经正确建账!"));
}

TEST_P(VoucherWriterTest, UnequalDebitsAndCreditsOrNoLinesAreRefused)
{
    VoucherDraft d = draft(QDate(2024, 3, 2));
    // 50.00 against 49.99: one fen of difference is enough to refuse.
    d.lines[1].Credit = qm::testing::yuan(49.99);
    EXPECT_EQ(refusalOf(d), QStringLiteral("借贷不平!"));
    // Without lines both sides are 0 and would balance, so the missing lines need a check and a
    // message of their own.
    d.lines.clear();
    EXPECT_EQ(refusalOf(d), QStringLiteral("无凭证分录明细，不能保存！"));
    // Two debits and two credits of 0.1 and 0.2 make 0.30 on each side. The count below is 1
    // because the two refusals before it wrote nothing.
    d = draft(QDate(2024, 3, 2), 0.1);
    d.lines.push_back(line(QStringLiteral("1001"), 0.2, 0));
    d.lines.push_back(line(QStringLiteral("5001"), 0, 0.2));
    EXPECT_TRUE(add(d).written()); // sums compare to the cent
    EXPECT_EQ(count(QStringLiteral("CerGather")), 1);
}

// What no amount holds never becomes one, so no writer can be handed it; a voucher whose total
// no amount holds is refused with its message and nothing is written.
TEST_P(VoucherWriterTest, AmountsAndTotalsBeyondMoneyAreRefused)
{
    for (const char* text : {"1e308", "1E400", "12345678901234567.89"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(core::Money::fromText(QString::fromLatin1(text)), core::MoneyError);
    }
    // A NaN compares false with everything, so a plain range test could let it through; it is
    // tried next to infinity and a finite value far too large.
    for (double value : {std::nan(""), std::numeric_limits<double>::infinity(), 1e308}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(core::Money::fromDouble(value), core::MoneyError);
    }
    // Each line's 9e12 is a valid amount and the two sides balance. Only the total of a side,
    // 18e12, goes out of range, so the refusal must come from adding up, and its message shows
    // that total.
    VoucherDraft d = draft(QDate(2024, 3, 2), 9e12);
    d.lines.push_back(line(QStringLiteral("1001"), 9e12, 0));
    d.lines.push_back(line(QStringLiteral("5001"), 0, 9e12));
    EXPECT_EQ(refusalOf(d), QStringLiteral("金额超出范围：18,000,000,000,000.00"));
    EXPECT_EQ(count(QStringLiteral("CerGather")), 0);
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 0);
}

// Sums that drift in double balance exactly; the lines are stored as whole fen and their SQL
// sums read back to the fen.
TEST_P(VoucherWriterTest, SumsThatDriftInDoubleBalanceAndStoreWholeFen)
{
    // Raised before use, so the first voucher is dated 10 March and each later one a day after.
    // Falling dates would be refused by the later-date check. There is room for 22 cases before
    // the month runs out.
    int day = 9;
    for (const qm::testing::DriftingSum& c : qm::testing::kDriftingSums) {
        SCOPED_TRACE(c.name);
        VoucherDraft d = draft(QDate(2024, 3, ++day));
        d.lines.clear();
        core::Money total;
        for (int fen : c.fen) {
            VoucherLineDraft l = line(QStringLiteral("1001"), 0, 0);
            l.Debit = core::Money::fromUnits(fen);
            total += l.Debit;
            d.lines.push_back(l);
        }
        VoucherLineDraft credit = line(QStringLiteral("5001"), 0, 0);
        credit.Credit = total;
        d.lines.push_back(credit);
        const WriteResult r = add(d);
        ASSERT_TRUE(r.written());
        // The database does the adding here, so its sum may drift; storedAmount must bring it back
        // to exactly the total that was added up in Money.
        const db::RowSet sums = db().query(
            QStringLiteral("SELECT sum(Debit_fs) AS D, sum(Credit_fs) AS C FROM CerDetail WHERE AutoNum = ?"), {r.autoNum});
        EXPECT_EQ(core::storedAmount(sums, QStringLiteral("D")), total);
        EXPECT_EQ(core::storedAmount(sums, QStringLiteral("C")), total);
        for (db::RowSet rs = db().query(QStringLiteral("SELECT Debit_fs FROM CerDetail WHERE AutoNum = ?"), {r.autoNum});
             !rs.eof(); rs.moveNext()) {
            // A stored value must survive the trip through Money unchanged. Something like
            // 0.30000000000000004 would come back as 0.3 and fail.
            const double stored = rs.number(QStringLiteral("Debit_fs"));
            EXPECT_EQ(core::Money::fromDouble(stored).toDouble(), stored);
        }
    }
}

TEST_P(VoucherWriterTest, LinesWriteQuantitiesBillNumbersItemsAndDimensionsOnlyWhereTheyApply)
{
    addStockChart();
    VoucherDraft d = draft(QDate(2024, 3, 2));
    // This reference and `sales` below point into d.lines, so no line may be added to the draft
    // while they are in use.
    VoucherLineDraft& stock = d.lines[0];
    stock.CateCode = QStringLiteral("1405");
    stock.Quantity = qm::testing::quantity(4);
    stock.DJ = qm::testing::yuan(12.5);
    // This flag lets the bill number be written. The sales line leaves it unset, so its bill
    // number is dropped and the column stays null.
    stock.YHRJZ = true;
    stock.YHPiaoJvHao = QStringLiteral("PJ-001");
    stock.Item = 6;
    stock.CKID = 4;
    stock.CashRunOff = 5;
    // dimB is left out on purpose: a dimension not given must be stored as null, not as 0.
    stock.dimensions = {{QStringLiteral("dimA"), 1}, {QStringLiteral("dimC"), 3}};
    stock.HPGL = true;
    stock.HPHM = QStringLiteral("HP-9");
    VoucherLineDraft& sales = d.lines[1];
    sales.Quantity = qm::testing::quantity(7);
    sales.YHPiaoJvHao = QStringLiteral("not written");
    // -1 means no item and must reach the column as null, not as a number.
    sales.Item = -1;
    ASSERT_TRUE(add(d).written());

    db::RowSet rs = db().query(QStringLiteral("SELECT * FROM CerDetail ORDER BY RowsCount"));
    EXPECT_EQ(rs.integer(QStringLiteral("RowsCount")), 1);
    EXPECT_EQ(rs.number(QStringLiteral("DQuantity")), 4);
    EXPECT_TRUE(rs.isNull(QStringLiteral("CQuantity")));
    EXPECT_EQ(rs.number(QStringLiteral("DJ")), 12.5);
    EXPECT_EQ(rs.text(QStringLiteral("YHPiaoJvHao")), QStringLiteral("PJ-001"));
    EXPECT_EQ(rs.text(QStringLiteral("HuiPiaoHM")), QStringLiteral("HP-9")); // a draft line names its draft
    EXPECT_EQ(rs.integer(QStringLiteral("xmhs_ID")), 6);
    EXPECT_EQ(rs.integer(QStringLiteral("DBck_ID")), 4);
    EXPECT_EQ(rs.integer(QStringLiteral("CashRun_ID")), 5);
    EXPECT_EQ(rs.integer(QStringLiteral("dimA")), 1);
    EXPECT_TRUE(rs.isNull(QStringLiteral("dimB")));
    EXPECT_EQ(rs.integer(QStringLiteral("dimC")), 3);
    rs.moveNext();
    EXPECT_EQ(rs.number(QStringLiteral("CQuantity")), 7); // debit 0 keeps the quantity on the credit side
    EXPECT_TRUE(rs.isNull(QStringLiteral("DQuantity")));
    EXPECT_TRUE(rs.isNull(QStringLiteral("YHPiaoJvHao")));
    EXPECT_TRUE(rs.isNull(QStringLiteral("HuiPiaoHM")));
    EXPECT_TRUE(rs.isNull(QStringLiteral("xmhs_ID")));
}

TEST_P(VoucherWriterTest, FailureWhileWritingLinesLeavesNeitherHeaderNorLines)
{
    VoucherDraft d = draft(QDate(2024, 3, 2));
    // The unknown column sits on the second line, so the voucher's header and first line have
    // nothing wrong with them and must still be gone after the failure.
    d.lines[1].dimensions = {{QStringLiteral("nosuch"), 1}};
    EXPECT_THROW(add(d), db::DbError);
    EXPECT_EQ(count(QStringLiteral("CerGather")), 0);
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 0);
    // Saving again on the same connection shows that the failed save left no open transaction
    // behind and used up no key.
    EXPECT_EQ(add(draft(QDate(2024, 3, 2))).autoNum, 1);
}

TEST_P(VoucherWriterTest, MonthAndNumberAreUniqueInTheDatabase)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 3));
    // The key 2 is free, so what the database refuses is number 1 a second time in March. The
    // number is allowed in April, and 0 may repeat within a month, even on one date.
    EXPECT_THROW(addSimpleVoucher(2, 1, QDate(2024, 3, 30)), db::DbError);
    EXPECT_NO_THROW(addSimpleVoucher(3, 1, QDate(2024, 4, 1)));
    EXPECT_NO_THROW(addSimpleVoucher(4, 0, QDate(2024, 3, 4)));
    EXPECT_NO_THROW(addSimpleVoucher(5, 0, QDate(2024, 3, 4)));
}

// ---- edits ---------------------------------------------------------------------------------------

TEST_P(VoucherWriterTest, EditKeepsNumberAndKeyAndRewritesDateEnclosureMakerAndLines)
{
    // Voucher 10 follows with number 5 on 10 March. The edit moves number 4 to 28 March, past it,
    // which the edit must accept without giving a new number.
    addSimpleVoucher(9, 4, QDate(2024, 3, 9), 100, {{QStringLiteral("ZhiDan"), QStringLiteral("002[李四]")}});
    addSimpleVoucher(10, 5, QDate(2024, 3, 10));
    VoucherDraft d = draft(QDate(2024, 3, 28), 30);
    d.ZhiDan = QStringLiteral("001[张三]");
    d.lines.push_back(line(QStringLiteral("1001"), 5, 0));
    d.lines.push_back(line(QStringLiteral("5001"), 0, 5));
    const WriteResult r = edit(9, d);
    ASSERT_TRUE(r.written());
    EXPECT_EQ(r.cerID, 4);
    const db::RowSet h = db().query(QStringLiteral("SELECT * FROM CerGather WHERE AutoNum = 9"));
    EXPECT_EQ(h.integer(QStringLiteral("CerID")), 4);
    EXPECT_EQ(h.date(QStringLiteral("CerDate")), QDate(2024, 3, 28)); // no date check on an edit
    EXPECT_EQ(h.integer(QStringLiteral("Enclosure")), 2);
    EXPECT_EQ(h.text(QStringLiteral("ZhiDan")), QStringLiteral("001[张三]")); // the editor
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CerDetail WHERE AutoNum = 9")).toInt(), 4);
    // 30 + 5 = 35. Had the old lines stayed, their debit of 100 would be in the sum and the line
    // count would be 6, not 4.
    EXPECT_EQ(value(QStringLiteral("SELECT sum(Debit_fs) FROM CerDetail WHERE AutoNum = 9")).toDouble(), 35);
}

TEST_P(VoucherWriterTest, EditKeepsTheReconciliationMarkOfUnchangedLinesOnly)
{
    addVoucher(3, 1, QDate(2024, 3, 3),
               {TestLine(QStringLiteral("1002-01"), QStringLiteral("存款"), 80, 0,
                         {{QStringLiteral("YHDP"), 2}, {QStringLiteral("YHPiaoJvHao"), QStringLiteral("Z1")}}),
                TestLine(QStringLiteral("1002-01"), QStringLiteral("存款"), 20, 0, {{QStringLiteral("YHDP"), 1}}),
                TestLine(QStringLiteral("5001"), QStringLiteral("存款"), 0, 100)});
    VoucherDraft d = draft(QDate(2024, 3, 3));
    // Repeats the stored line's account, summary, amount and bill number, so it counts as
    // unchanged. The `changed` line differs from its stored one in the amount, 25 for 20.
    VoucherLineDraft kept = line(QStringLiteral("1002-01"), 80, 0, QStringLiteral("存款"));
    kept.YHRJZ = true;
    kept.YHPiaoJvHao = QStringLiteral("Z1");
    VoucherLineDraft changed = line(QStringLiteral("1002-01"), 25, 0, QStringLiteral("存款"));
    changed.YHRJZ = true;
    // The order is turned round so that a match by position would fail. The credit is 105 to
    // balance 25 + 80.
    d.lines = {line(QStringLiteral("5001"), 0, 105, QStringLiteral("存款")), changed, kept};
    ASSERT_TRUE(edit(3, d).written());
    db::RowSet rs = db().query(QStringLiteral("SELECT Debit_fs, YHDP FROM CerDetail WHERE AutoNum = 3 ORDER BY RowsCount"));
    QVector<int> marks;
    for (; !rs.eof(); rs.moveNext())
        marks << rs.integer(QStringLiteral("YHDP"));
    // In the new order: the 5001 line had no mark, the changed line loses its 1, and the kept
    // line, now third, has its 2 carried over as it was.
    EXPECT_EQ(marks, (QVector<int>{0, 0, 2}));
}

TEST_P(VoucherWriterTest, EditIsRefusedForVouchersAuditedPostedOrDeletedMeanwhile)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 3), 100, {{QStringLiteral("ShenHeFlag"), 1}});
    addSimpleVoucher(2, 2, QDate(2024, 3, 4), 100, {{QStringLiteral("ShenHeFlag"), 1}, {QStringLiteral("JiZhangFlag"), 1}});
    const VoucherDraft d = draft(QDate(2024, 3, 20), 7);
    // The flags were set before the helper reads its stamp, so the refusals come from the
    // voucher's state and not from a stale read. Voucher 2 is both audited and posted and gets the
    // posted message, so that one goes first.
    EXPECT_EQ(edit(1, d).result.message, QStringLiteral("该凭证已审核，不能编辑！"));
    EXPECT_EQ(edit(2, d).result.message, QStringLiteral("该凭证已记账，不能编辑！"));
    EXPECT_EQ(edit(3, d).result.message, QStringLiteral("凭证找不到!"));
    // The two vouchers' debits of 100 each are untouched; the draft's 7 must appear nowhere.
    EXPECT_EQ(value(QStringLiteral("SELECT sum(Debit_fs) FROM CerDetail")).toDouble(), 200);
    EXPECT_EQ(dateOf(1), QDate(2024, 3, 3));
}

TEST_P(VoucherWriterTest, EditRecordsTheInquiryOnTheDraftOfADraftLine)
{
    addAccount({QStringLiteral("1121"), QStringLiteral("应收票据"), {QStringLiteral("HPGL")}});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO HuiPiao (HuiPiaoHM, cState) VALUES ('HP-1', '已到期')"));
    const int xh = value(QStringLiteral("SELECT XH FROM HuiPiao")).toInt();
    addSimpleVoucher(1, 1, QDate(2024, 3, 3));
    VoucherDraft d = draft(QDate(2024, 3, 3));
    d.lines[0].CateCode = QStringLiteral("1121");
    d.lines[0].HPGL = true;
    d.lines[0].HPXH = QString::number(xh);
    d.lines[0].HPHM = QStringLiteral("HP-1");
    d.lines[0].HP_SLYH = QStringLiteral("工行");
    d.lines[0].HP_SLRQ = QDate(2024, 3, 4);
    d.lines[0].HP_HDRQ = QDate(2024, 3, 6);
    // Has to be read after the register row exists and before the edit, which compares it with the
    // row as it then stands.
    d.lines[0].HPStamp = draftAsRead(QString::number(xh));
    d.lines[1].HPGL = true; // no serial: the number is stored, no draft is touched
    d.lines[1].HPHM = QStringLiteral("HP-X");
    ASSERT_TRUE(edit(1, d).written());
    const db::RowSet hp = db().query(QStringLiteral("SELECT * FROM HuiPiao"));
    EXPECT_EQ(hp.text(QStringLiteral("ShouLiYH")), QStringLiteral("工行"));
    EXPECT_EQ(hp.date(QStringLiteral("ShouLiRQ")), QDate(2024, 3, 4));
    EXPECT_EQ(hp.date(QStringLiteral("HuiDianRQ")), QDate(2024, 3, 6));
    // Recording the inquiry also sets the state back: the row was inserted as 已到期.
    EXPECT_EQ(hp.text(QStringLiteral("cState")), QStringLiteral("未到期"));
    db::RowSet lines = db().query(QStringLiteral("SELECT HuiPiaoHM FROM CerDetail ORDER BY RowsCount"));
    EXPECT_EQ(lines.text(QStringLiteral("HuiPiaoHM")), QStringLiteral("HP-1"));
    lines.moveNext();
    EXPECT_EQ(lines.text(QStringLiteral("HuiPiaoHM")), QStringLiteral("HP-X"));
}

// An edit leaves alone the register row of a draft the voucher already named, also when its line
// moved; a draft that is new on the voucher gets the inquiry and its state back.
TEST_P(VoucherWriterTest, EditTouchesOnlyDraftsNewToTheVoucher)
{
    addAccount({QStringLiteral("1121"), QStringLiteral("应收票据"), {QStringLiteral("HPGL")}});
    for (const char* number : {"HP-1", "HP-2"})
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO HuiPiao (HuiPiaoHM, ShouLiYH, cState) VALUES (?, '建行', '已贴现')"),
            {QString::fromLatin1(number)});
    const QString first = value(QStringLiteral("SELECT XH FROM HuiPiao WHERE HuiPiaoHM = 'HP-1'")).toString();
    const QString second = value(QStringLiteral("SELECT XH FROM HuiPiao WHERE HuiPiaoHM = 'HP-2'")).toString();
    addVoucher(
        1, 1, QDate(2024, 3, 3),
        {TestLine(QStringLiteral("1121"), QStringLiteral("收票"), 50, 0, {{QStringLiteral("HuiPiaoHM"), QStringLiteral("HP-1")}}),
         TestLine(QStringLiteral("5001"), QStringLiteral("收票"), 0, 50)});
    // Each line carries the inquiry bank 工行 while both register rows start with 建行, so a row that
    // was written shows it. The stamp is read at each call and is therefore current for the edit
    // that follows.
    auto onDraft = [this](const QString& serial, const QString& number) {
        VoucherLineDraft l = line(QStringLiteral("1121"), 50, 0);
        l.HPStamp = draftAsRead(serial);
        l.HPGL = true;
        l.HPXH = serial;
        l.HPHM = number;
        l.HP_SLYH = QStringLiteral("工行");
        return l;
    };
    auto state = [this](const char* number) {
        return value(QStringLiteral("SELECT cState FROM HuiPiao WHERE HuiPiaoHM = ?"), {QString::fromLatin1(number)}).toString();
    };
    VoucherDraft d = draft(QDate(2024, 3, 3));
    // HP-1 was on the voucher's first line and is now on its second, so the writer has to
    // recognise a draft already named by its number, not its place.
    d.lines = {line(QStringLiteral("5001"), 0, 50), onDraft(first, QStringLiteral("HP-1"))};
    ASSERT_TRUE(edit(1, d).written());
    EXPECT_EQ(state("HP-1"), QStringLiteral("已贴现"));
    EXPECT_EQ(value(QStringLiteral("SELECT ShouLiYH FROM HuiPiao WHERE HuiPiaoHM = 'HP-1'")).toString(), QStringLiteral("建行"));

    // HP-2 takes the place of HP-1. Only HP-2 is new and gets written; HP-1 leaves the voucher and
    // its register row still stays as it was.
    d.lines[1] = onDraft(second, QStringLiteral("HP-2"));
    ASSERT_TRUE(edit(1, d).written());
    EXPECT_EQ(state("HP-1"), QStringLiteral("已贴现"));
    EXPECT_EQ(state("HP-2"), QStringLiteral("未到期"));
    EXPECT_EQ(value(QStringLiteral("SELECT ShouLiYH FROM HuiPiao WHERE HuiPiaoHM = 'HP-2'")).toString(), QStringLiteral("工行"));
}

// A types a draft's number on a voucher line, reading the draft's register row; B changes that row
// on its own connection before A saves: its inquiry, or its state with the columns that go with it
// (汇票管理's 贴现, 解付 or 转让). A's save would set the register back to what A read and the state
// to "未到期": it is refused, the voucher and the register as B left them.
struct DraftMovedCase {
    const char* name;
    const char* change; // B's columns, set on the draft
};

// Several cases change a single column, so a column left out of the draft's stamp makes the case
// named after it fail.
const DraftMovedCase kDraftMovedCases[] = {
    {"inquiry", "ShouLiYH = '乙银行', ShouLiRQ = '2024-03-06'"},
    {"paid out", "cState = '已解付', TianXianJE = 50, ChengBanR = '李四', ChengBanRQ = '2024-03-06'"},
    {"state alone", "cState = '已贴现'"},
    {"handled by", "ChengBanR = '李四'"},
    {"handled on", "ChengBanRQ = '2024-03-06'"},
    {"settled amount", "TianXianJE = 48.5"},
    {"transferred to", "ZuanZhangDW = 3"},
};

TEST_P(VoucherWriterTest, EditRefusesADraftWhoseRegisterRowChangedSinceTheLineReadIt)
{
    addAccount({QStringLiteral("1121"), QStringLiteral("应收票据"), {QStringLiteral("HPGL")}});
    addSimpleVoucher(1, 1, QDate(2024, 3, 3));
    for (const DraftMovedCase& c : kDraftMovedCases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM HuiPiao"));
        qm::testing::locked(db()).execute(QStringLiteral(
            "INSERT INTO HuiPiao (HuiPiaoHM, ShouLiYH, ShouLiRQ, cState) VALUES ('HP-1', '甲银行', '2024-03-03', '已到期')"));
        const QString xh = value(QStringLiteral("SELECT XH FROM HuiPiao")).toString();
        // Taken before B's change and used twice: as what A read when saving, and at the end to
        // show that the refused edit left the voucher alone.
        const db::ReadStamp shown = VoucherAsRead::of(db(), 1);
        VoucherDraft d = draft(QDate(2024, 3, 3));
        d.lines[0].CateCode = QStringLiteral("1121");
        d.lines[0].HPGL = true;
        d.lines[0].HPXH = xh;
        d.lines[0].HPHM = QStringLiteral("HP-1");
        d.lines[0].HP_SLYH = QStringLiteral("甲银行");
        d.lines[0].HP_SLRQ = QDate(2024, 3, 3);
        d.lines[0].HPStamp = draftAsRead(xh);
        // The second connection is a temporary that lives until the end of this statement, long
        // enough for the update to finish before the register is read again.
        qm::testing::locked(*otherWorkstation())
            .execute(QStringLiteral("UPDATE HuiPiao SET %1 WHERE HuiPiaoHM = 'HP-1'").arg(QString::fromUtf8(c.change)));
        // Reads all columns, not just those the draft's stamp watches, so a write to any column of
        // the row is noticed.
        const QList<db::StampQuery> wholeRow = {{QStringLiteral("SELECT * FROM HuiPiao WHERE XH = ?"), {xh.toInt()}}};
        const db::ReadStamp leftByB = db::ReadStamp::of(db(), wholeRow);

        const WriteResult saved = VoucherWriter(db()).edit(1, d, shown);
        EXPECT_EQ(saved.result.message, QStringLiteral("汇票 [HP-1] 的登记信息已被其他用户修改，请重新输入汇票号。"));
        // A refusal must give up the write lock as a finished save does, or other workstations
        // would be kept waiting.
        EXPECT_FALSE(db().writeLocked());
        EXPECT_TRUE(db::ReadStamp::of(db(), wholeRow) == leftByB) << "the refused edit changed the register";
        EXPECT_TRUE(VoucherAsRead::of(db(), 1) == shown) << "the refused edit changed the voucher";
    }
}

// Value-parameterized tests run only for classes instantiated here, so each of the two suites is
// named.
QM_INSTANTIATE_ENGINES(VoucherWriterTest);
QM_INSTANTIATE_ENGINES(VoucherWriterPeriodTest);

} // namespace
} // namespace qm::vouchers
