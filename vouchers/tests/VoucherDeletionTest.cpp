// Deleting a voucher on both engines: its links to the fixed assets (later depreciation, the
// depreciation it settled undone on its cards, asset additions and disposals released), receipts
// and audit results released, and everything in one transaction.

#include "vouchers/entry/VoucherDeletion.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/tests/DeskFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm::vouchers {
namespace {

// The rows these tests write: cards in GDZCDJB, depreciation runs in GDZCzhejiu, disposals in
// GDZCjianshao and workloads in GDZCgzl. Cards, runs and disposals point to their voucher by
// number and date (PingZhengHao, PingZhengRQ), not by its AutoNum, and a number can come back in
// another month. That is why so many cases below set up the same number in two months.
class VoucherDeletionTest : public testing::DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        addAccount({QStringLiteral("1602"), QStringLiteral("累计折旧"), {}});
        addAccount({QStringLiteral("5602"), QStringLiteral("管理费用"), {}});
        addAccount({QStringLiteral("5603"), QStringLiteral("制造费用"), {}});
        // A voucher counts as depreciation only if it has a line on an account listed here; the
        // recognition test below has a case for that.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZChskm (BianHao, KeMuDM) VALUES ('A1', '5602'), ('A2', '5603')"));
    }

    void depreciationVoucher(int autoNum, int cerID, const QDate& date, double amount = 100)
    {
        // The amount is split over two expense accounts, 100 giving 50, 50 and a credit of 100.
        // Two matching lines on one voucher make sure that counts are of vouchers and not of
        // lines.
        addVoucher(autoNum, cerID, date,
                   {{QStringLiteral("5602"), QStringLiteral("折旧"), amount / 2, 0},
                    {QStringLiteral("5603"), QStringLiteral("折旧"), amount / 2, 0},
                    {QStringLiteral("1602"), QStringLiteral("折旧"), 0, amount}});
    }
    // The net value is derived, so cost, accumulated and net agree: 1200 with 200 written off is
    // stored as 1000. Method 2 is given to the cards that also have workload rows in GDZCgzl.
    void card(const QString& bianHao, double cost, double accumulated, const QDate& lastDepreciation, int periods,
              const QDate& inUse, int method = 1)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, LeiJiZJ, JingZhi, ZheJiuRQ, RZYiTiZJQJS, "
                           "ZheJiuFF, RZkaishiSYRQ) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {bianHao, bianHao, accumulated, cost - accumulated, lastDepreciation, periods, method, inUse});
    }
    // A depreciation row run on `date`, settled by `voucher` (0: none yet) with the stamp date
    // `stamped` (the run date unless given).
    void history(const QString& bianHao, const QDate& date, double amount, double accumulated, double net, int voucher,
                 const QDate& stamped = {})
    {
        // `accumulated` and `net` are the card's values after the run, which is what an undo can
        // read back. With voucher 0 both stamp columns become NULL, as typed nulls so that the
        // binding still carries a column type, and `stamped` is ignored.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ, PingZhengRQ, "
                           "PingZhengHao) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {bianHao, date, amount, accumulated, net,
             voucher ? QVariant(stamped.isValid() ? stamped : date) : QVariant(QMetaType(QMetaType::QDate)),
             voucher ? QVariant(voucher) : QVariant(QMetaType(QMetaType::Int))});
    }
    // Accumulated, net, periods and last depreciation in one string, so that one comparison
    // catches a field the undo forgot: "100/1100/1/2024-04-30".
    QString cardState(const QString& bianHao)
    {
        const db::RowSet rs = db().query(QStringLiteral("SELECT * FROM GDZCDJB WHERE BianHao = ?"), {bianHao});
        return QStringLiteral("%1/%2/%3/%4")
            .arg(rs.number(QStringLiteral("LeiJiZJ")))
            .arg(rs.number(QStringLiteral("JingZhi")))
            .arg(rs.integer(QStringLiteral("RZYiTiZJQJS")))
            .arg(rs.date(QStringLiteral("ZheJiuRQ")).toString(Qt::ISODate));
    }
    // Reads the voucher as it stands now and hands that picture to the deletion. Changes made
    // after this call are what execute() must notice; a call made after the change starts from the
    // new state. The questions (depreciationLink, assetAdditions) are asked first, and execute()
    // checks again under the write lock.
    VoucherDeletion deletion(int autoNum, int cerID, const QDate& date)
    {
        return VoucherDeletion(db(), {autoNum, cerID, date, VoucherAsRead::of(db(), autoNum)});
    }
};

TEST_P(VoucherDeletionTest, DeletingTheMonthsDepreciationVoucherPutsTheCardsBack)
{
    const QDate april(2024, 4, 30);
    const QDate may(2024, 5, 31);
    depreciationVoucher(1, 3, april);
    depreciationVoucher(2, 2, may);
    // Worked example: in use from March, 100.00 in April and May; May's voucher is deleted.
    card(QStringLiteral("A1"), 1200, 200, may, 2, QDate(2024, 3, 10));
    // The number carries a trailing blank here: the row must still be found as A1's April run,
    // since that is the state the card goes back to.
    history(QStringLiteral("A1 "), april, 100, 100, 1100, 3);
    history(QStringLiteral("A1"), may, 100, 200, 1000, 2);
    // First depreciated this month: back to its start of use.
    card(QStringLiteral("F1"), 500, 10.25, may, 1, QDate(2024, 4, 20));
    // No earlier run and no period left: 10.25 - 10.25 = 0, net 500, and the last date falls back
    // to the day of first use, 20 April.
    history(QStringLiteral("F1"), may, 10.25, 10.25, 489.75, 2);
    // Depreciated for periods before it was entered: only this month's row tells its past.
    card(QStringLiteral("P1"), 1000, 250, may, 5, QDate(2023, 12, 1), 2);
    // Five periods but no April row: the card cannot be copied from an earlier run, so May's 50 is
    // taken off. 250 - 50 = 200, 750 + 50 = 800, 5 - 1 = 4, and the date becomes the end of the
    // month before.
    history(QStringLiteral("P1"), may, 50, 250, 750, 2);
    // Both months are locked; only May's lock may go, which the sum of 1 checks further down.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES "
                                                     "('P1', ?, 8, 1), ('P1', ?, 9, 1)"),
                                      {QDate(2024, 4, 30), QDate(2024, 5, 31)});

    VoucherDeletion d = deletion(2, 2, may);
    EXPECT_EQ(d.depreciationVouchersFrom(), 1); // lines on two expense accounts count once
    EXPECT_TRUE(d.isDepreciationVoucher());
    EXPECT_EQ(d.depreciationLink().later, 0);
    // The tests pass true for a voucher that was recognised as depreciation and false for the
    // rest.
    ASSERT_EQ(d.execute(true), VoucherDeletion::Outcome::Deleted);

    EXPECT_EQ(cardState(QStringLiteral("A1")), QStringLiteral("100/1100/1/2024-04-30"));
    EXPECT_EQ(cardState(QStringLiteral("F1")), QStringLiteral("0/500/0/2024-04-20"));
    EXPECT_EQ(cardState(QStringLiteral("P1")), QStringLiteral("200/800/4/2024-04-30"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM GDZCzhejiu WHERE PingZhengHao = 2")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM GDZCzhejiu WHERE PingZhengHao = 3")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT sum(Lock) FROM GDZCgzl")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CerGather WHERE AutoNum = 2")).toInt(), 0);
}

// One voucher a category: each is deleted on its own and takes back only its own cards, also
// when both carry the same date.
TEST_P(VoucherDeletionTest, TwoDepreciationVouchersOfAMonthAreUndoneApart)
{
    const QDate april(2024, 4, 30);
    const QDate may(2024, 5, 31);
    depreciationVoucher(2, 2, may);
    depreciationVoucher(3, 3, may);
    // The two cards have the same figures and dates, so the number in the May stamp, 2 or 3, is
    // all that tells whose card is whose.
    for (const char* no : {"A1", "B1"}) {
        const QString n = QString::fromLatin1(no);
        card(n, 1200, 200, may, 2, QDate(2024, 3, 10));
        history(n, april, 100, 100, 1100, 1);
    }
    history(QStringLiteral("A1"), may, 100, 200, 1000, 2);
    history(QStringLiteral("B1"), may, 100, 200, 1000, 3);

    // The sibling of the same month is not counted as later, or neither voucher could be deleted
    // first. cerID serves as AutoNum too, as both were given the same value.
    for (int cerID : {2, 3}) {
        const VoucherDeletion::DepreciationLink link = deletion(cerID, cerID, may).depreciationLink();
        EXPECT_TRUE(link.depreciation) << cerID;
        EXPECT_EQ(link.later, 0) << cerID;
    }
    ASSERT_EQ(deletion(2, 2, may).execute(true), VoucherDeletion::Outcome::Deleted);
    EXPECT_EQ(cardState(QStringLiteral("A1")), QStringLiteral("100/1100/1/2024-04-30"));
    EXPECT_EQ(cardState(QStringLiteral("B1")), QStringLiteral("200/1000/2/2024-05-31"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM GDZCzhejiu WHERE PingZhengHao = 3")).toInt(), 1);

    EXPECT_EQ(deletion(3, 3, may).depreciationLink().later, 0);
    ASSERT_EQ(deletion(3, 3, may).execute(true), VoucherDeletion::Outcome::Deleted);
    EXPECT_EQ(cardState(QStringLiteral("B1")), QStringLiteral("100/1100/1/2024-04-30"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM GDZCzhejiu")).toInt(), 2);
}

// The voucher is found by the number and month its rows carry, whatever day the rows were run
// on and whatever day the voucher took.
TEST_P(VoucherDeletionTest, DepreciationVoucherIsRecognisedByTheStampOfItsMonth)
{
    struct Case {
        const char* what;
        QDate voucherDate;
        QDate runDate;
        int stampNumber;
        QDate stampDate;
        bool expenseLine;
        bool recognised;
    };
    const QDate may31(2024, 5, 31);
    // What decides is the stamp's number together with the stamp's month. The third case has the
    // voucher on 10 May and the stamp on 31 May and still matches; the fourth has the right number
    // but April's stamp and does not.
    const Case cases[] = {
        {"run on the 15th, voucher on the 31st", may31, QDate(2024, 5, 15), 2, may31, true, true},
        {"voucher took the date of the gap", QDate(2024, 5, 10), may31, 2, QDate(2024, 5, 10), true, true},
        {"stamped with the business date after a gap", QDate(2024, 5, 10), may31, 2, may31, true, true},
        {"rows of April's voucher 2", may31, QDate(2024, 4, 30), 2, QDate(2024, 4, 30), true, false},
        {"rows of another number", may31, may31, 3, may31, true, false},
        {"no line on an expense account", may31, may31, 2, may31, false, false},
    };
    for (const Case& c : cases) {
        // The cases share one database and use voucher 2 and card A1 again and again, so each has
        // to begin with empty tables.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM GDZCzhejiu"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM GDZCDJB"));
        if (c.expenseLine)
            depreciationVoucher(2, 2, c.voucherDate);
        else
            addSimpleVoucher(2, 2, c.voucherDate);
        card(QStringLiteral("A1"), 1000, 50, c.runDate, 1, QDate(2024, 2, 1));
        history(QStringLiteral("A1"), c.runDate, 50, 50, 950, c.stampNumber, c.stampDate);
        VoucherDeletion d = deletion(2, 2, c.voucherDate);
        EXPECT_EQ(d.isDepreciationVoucher(), c.recognised) << c.what;
        ASSERT_EQ(d.execute(c.recognised), VoucherDeletion::Outcome::Deleted) << c.what;
        // The voucher goes either way. Recognised, it takes its run along, and A1 (1000, 50 in one
        // period) is back at its first day of use; otherwise run and card stay as they were.
        EXPECT_EQ(count(QStringLiteral("GDZCzhejiu")), c.recognised ? 0 : 1) << c.what;
        EXPECT_EQ(cardState(QStringLiteral("A1")), c.recognised ? QStringLiteral("0/1000/0/2024-02-01")
                                                                : QStringLiteral("50/950/1/") + c.runDate.toString(Qt::ISODate))
            << c.what;
    }
}

// Rows of April re-vouchered with May's rows on one voucher: the card returns to before April,
// and the workload of both months is free again.
TEST_P(VoucherDeletionTest, VoucherOfTwoMonthsTakesBackBothRuns)
{
    const QDate april(2024, 4, 30);
    const QDate may(2024, 5, 31);
    depreciationVoucher(2, 2, may);
    card(QStringLiteral("T1"), 1200, 200, may, 2, QDate(2024, 3, 10));
    // April's run carries May's stamp. Both runs go: 200 - 100 - 100 = 0, so T1 ends at its first
    // day of use and not at April's state.
    history(QStringLiteral("T1"), april, 100, 100, 1100, 2, may);
    history(QStringLiteral("T1"), may, 100, 200, 1000, 2);
    // A workload card depreciated since February, with March left standing.
    card(QStringLiteral("W1"), 900, 90.3, may, 3, QDate(2024, 1, 15), 2);
    // March belongs to voucher 1 and is where W1 must land: 90.3 - 60.2 = 30.1, 809.7 + 60.2 =
    // 869.9, one period.
    history(QStringLiteral("W1"), QDate(2024, 3, 31), 30.1, 30.1, 869.9, 1);
    history(QStringLiteral("W1"), april, 30.1, 60.2, 839.8, 2, may);
    history(QStringLiteral("W1"), may, 30.1, 90.3, 809.7, 2);
    // The workloads are dated the 20th and the runs month end, so the locks have to be released by
    // month; March, not undone, stays locked.
    for (int month : {3, 4, 5})
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES ('W1', ?, 7, 1)"),
            {QDate(2024, month, 20)});

    ASSERT_EQ(deletion(2, 2, may).execute(true), VoucherDeletion::Outcome::Deleted);
    EXPECT_EQ(cardState(QStringLiteral("T1")), QStringLiteral("0/1200/0/2024-03-10"));
    EXPECT_EQ(cardState(QStringLiteral("W1")), QStringLiteral("30.1/869.9/1/2024-03-31"));
    EXPECT_EQ(value(QStringLiteral("SELECT RiQi FROM GDZCgzl WHERE Lock = 1")).toDate(), QDate(2024, 3, 20));
    EXPECT_EQ(count(QStringLiteral("GDZCzhejiu")), 1);
}

// A run after the voucher's rows on one of its cards stands on what the undo would take back: the
// delete waits for it, counting its run dates; a run on another card does not count.
TEST_P(VoucherDeletionTest, LaterRunOnTheVouchersCardsRefusesTheDelete)
{
    const QDate may(2024, 5, 31);
    const QDate june(2024, 6, 30);
    depreciationVoucher(2, 2, may);
    for (const char* no : {"A1", "B1", "C1"})
        card(QString::fromLatin1(no), 1000, 100, june, 2, QDate(2024, 3, 1));
    history(QStringLiteral("A1"), may, 50, 50, 950, 2);
    history(QStringLiteral("B1"), may, 50, 50, 950, 2);
    // Two June rows, one without a voucher and with a blank behind the number, one already
    // vouchered: both count, but as one run date, hence 1 and not 2. C1's July run is no obstacle,
    // as C1 is not on this voucher.
    history(QStringLiteral("A1 "), june, 50, 100, 900, 0);
    history(QStringLiteral("B1"), june, 50, 100, 900, 1, june);
    history(QStringLiteral("C1"), QDate(2024, 7, 31), 50, 100, 900, 0);

    const VoucherDeletion::DepreciationLink link = deletion(2, 2, may).depreciationLink();
    EXPECT_TRUE(link.depreciation);
    EXPECT_EQ(link.later, 1);
    VoucherDeletion d = deletion(2, 2, may);
    EXPECT_EQ(d.execute(true), VoucherDeletion::Outcome::LaterDepreciation);
    EXPECT_EQ(d.laterFound(), 1);
    // The refusal must leave nothing half done: voucher, five runs and card are as before.
    EXPECT_EQ(count(QStringLiteral("CerGather")), 1);
    EXPECT_EQ(count(QStringLiteral("GDZCzhejiu")), 5);
    EXPECT_EQ(cardState(QStringLiteral("A1")), QStringLiteral("100/900/2/2024-06-30"));

    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM GDZCzhejiu WHERE ZheJiuRQ = ?"), {june});
    EXPECT_EQ(deletion(2, 2, may).depreciationLink().later, 0);
}

// Another workstation runs June after the clerk was asked: the delete sees it under its lock and
// changes nothing.
TEST_P(VoucherDeletionTest, RunWrittenElsewhereSinceTheQuestionStopsTheDelete)
{
    const QDate may(2024, 5, 31);
    depreciationVoucher(2, 2, may);
    card(QStringLiteral("A1"), 1000, 50, may, 1, QDate(2024, 3, 1));
    history(QStringLiteral("A1"), may, 50, 50, 950, 2);
    VoucherDeletion d = deletion(2, 2, may);
    // By the time execute() runs, this 0 is out of date; it has to count afresh instead of relying
    // on it.
    ASSERT_EQ(d.depreciationLink().later, 0);

    auto other = db::Connection::open(site().connectionString(accountName()), site().settings());
    qm::testing::locked(*other).execute(QStringLiteral("INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ) "
                                                       "VALUES ('A1', ?, 50, 100, 900)"),
                                        {QDate(2024, 6, 30)});
    qm::testing::locked(*other).execute(
        QStringLiteral("UPDATE GDZCDJB SET LeiJiZJ = 100, JingZhi = 900, RZYiTiZJQJS = 2, ZheJiuRQ = ?"), {QDate(2024, 6, 30)});

    EXPECT_EQ(d.execute(true), VoucherDeletion::Outcome::LaterDepreciation);
    EXPECT_EQ(d.laterFound(), 1);
    EXPECT_EQ(count(QStringLiteral("CerGather")), 1);
    EXPECT_EQ(count(QStringLiteral("GDZCzhejiu")), 2);
    EXPECT_EQ(cardState(QStringLiteral("A1")), QStringLiteral("100/900/2/2024-06-30"));
}

// A card disposed of since the run would be set back where the run, which leaves disposed cards
// alone, can never reach it again: the delete is refused, naming it, also when the disposal is
// recorded at another workstation after the question.
TEST_P(VoucherDeletionTest, ACardDisposedOfSinceTheRunRefusesTheDelete)
{
    const QDate may(2024, 5, 31);
    depreciationVoucher(2, 2, may);
    card(QStringLiteral("A1"), 1200, 100, may, 1, QDate(2024, 3, 10));
    history(QStringLiteral("A1"), may, 100, 100, 1100, 2);
    // Voucher 2 covers A1 as well, which is not disposed of; one disposed card is enough to refuse
    // the whole delete.
    card(QStringLiteral("D1"), 300, 60, may, 3, QDate(2024, 1, 5));
    history(QStringLiteral("D1"), may, 20, 60, 240, 2);
    VoucherDeletion d = deletion(2, 2, may);
    const VoucherDeletion::DepreciationLink link = d.depreciationLink();
    ASSERT_TRUE(link.depreciation);
    EXPECT_TRUE(link.disposed.isEmpty());

    const auto other = otherWorkstation();
    // The disposal is dated 20 May, before the run of the 31st, and still blocks: its presence
    // counts, not its date. The blank behind D1 must not prevent the match, and the number is
    // reported without it.
    qm::testing::locked(*other).execute(QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ) VALUES ('D1 ', ?)"),
                                        {QDate(2024, 5, 20)});
    EXPECT_EQ(d.execute(true), VoucherDeletion::Outcome::DisposedCards);
    EXPECT_EQ(d.disposedFound(), QStringList{QStringLiteral("D1")});
    EXPECT_EQ(VoucherDeletion::disposedMessage(d.disposedFound()),
              QStringLiteral("本凭证的折旧涉及已减少的固定资产 [D1]，不能删除！\n     请先取消其减少，再删除凭证。"));
    EXPECT_EQ(count(QStringLiteral("CerGather")), 1);
    EXPECT_EQ(count(QStringLiteral("GDZCzhejiu")), 2);
    EXPECT_EQ(cardState(QStringLiteral("D1")), QStringLiteral("60/240/3/2024-05-31"));
    EXPECT_EQ(deletion(2, 2, may).depreciationLink().disposed, QStringList{QStringLiteral("D1")});

    // Once the disposal is withdrawn the same voucher can be deleted, with a new object that reads
    // the state afresh.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM GDZCjianshao"));
    EXPECT_EQ(deletion(2, 2, may).execute(true), VoucherDeletion::Outcome::Deleted);
}

// The additions are counted again under the lock: a card depreciated at another workstation since
// the clerk agreed to release it would keep the stamp of a deleted voucher.
TEST_P(VoucherDeletionTest, AdditionsChangedSinceTheQuestionStopTheDelete)
{
    // Each change lowers the number of releasable cards after the clerk agreed to it. From 1 to 0
    // the reason is named, DepreciatedAdditions; from 2 to 1 the answer is AdditionsMoved, whether
    // the card was depreciated or released.
    const struct {
        const char* what;
        const char* change;
        VoucherDeletion::Outcome outcome;
    } cases[] = {
        {"the only card depreciated", "INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ) VALUES ('B1', ?, 1, 1, 99)",
         VoucherDeletion::Outcome::DepreciatedAdditions},
        {"one of two cards depreciated",
         "INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ) VALUES ('C1', ?, 1, 1, 99)",
         VoucherDeletion::Outcome::AdditionsMoved},
        {"a card released elsewhere", "UPDATE GDZCDJB SET PingZhengHao = NULL, PingZhengRQ = NULL WHERE BianHao = 'C1'",
         VoucherDeletion::Outcome::AdditionsMoved},
    };
    const auto other = otherWorkstation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qm::testing::locked(db()).executeScript(
            QStringLiteral("DELETE FROM CerDetail; DELETE FROM CerGather; DELETE FROM GDZCzhejiu; "
                           "DELETE FROM GDZCDJB;"));
        addSimpleVoucher(5, 3, QDate(2024, 5, 8));
        const bool single = c.outcome == VoucherDeletion::Outcome::DepreciatedAdditions;
        // C1 is left out of the first case, so that B1 is the only card there.
        for (const char* no : {"B1", "C1"})
            if (!single || no[0] == 'B')
                card(QString::fromLatin1(no), 100, 0, QDate(), 0, QDate(2024, 5, 8));
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCDJB SET PingZhengHao = 3, PingZhengRQ = ?"),
                                          {QDate(2024, 5, 8)});
        VoucherDeletion d = deletion(5, 3, QDate(2024, 5, 8));
        // What the clerk agreed to; handed back to execute(), which compares it with a new count.
        const VoucherDeletion::AssetAdditions asked = d.assetAdditions();
        ASSERT_EQ(asked.releasable, single ? 1 : 2);
        const QString change = QString::fromUtf8(c.change);
        // The two inserts have a placeholder for the date, the update has none, and the values
        // bound must match the placeholders.
        qm::testing::locked(*other).execute(change, change.contains(u'?') ? QVariantList{QDate(2024, 5, 31)} : QVariantList());
        // Counted after the other workstation's change, which in the last case has taken one stamp
        // off already; from here on the refused delete may not alter it.
        const int stamped = value(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE PingZhengHao = 3")).toInt();
        EXPECT_EQ(d.execute(false, asked), c.outcome);
        EXPECT_EQ(count(QStringLiteral("CerGather")), 1);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE PingZhengHao = 3")).toInt(), stamped);
    }
}

// The disposals a voucher booked lose its stamp and their assets return to the register; a
// disposal of another voucher keeps its own.
TEST_P(VoucherDeletionTest, DisposalVoucherReleasesItsDisposals)
{
    const QDate may(2024, 5, 12);
    addSimpleVoucher(4, 4, may);
    // All four start with the stamp 4 / 12 May and are then moved apart: X2 to another day of May,
    // X3 to number 5, X4 to April. Number and month decide, so X1 and X2 are released and X3 and
    // X4 keep their stamp.
    for (const char* no : {"X1", "X2", "X3", "X4"}) {
        card(QString::fromLatin1(no), 500, 100, QDate(2024, 4, 30), 2, QDate(2024, 2, 1));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, PingZhengHao, PingZhengRQ, "
                           "JiZhangYuan) VALUES (?, ?, ?, ?, '张三')"),
            {QString::fromLatin1(no), QDate(2024, 5, 3), 4, may});
    }
    // GDZCSUB 1 marks the card as taken out of the register; a released disposal must set it back
    // to 0.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCDJB SET GDZCSUB = 1"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCjianshao SET PingZhengRQ = ? WHERE BianHao = 'X2'"),
                                      {QDate(2024, 5, 31)});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCjianshao SET PingZhengHao = 5 WHERE BianHao = 'X3'"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCjianshao SET PingZhengRQ = ? WHERE BianHao = 'X4'"),
                                      {QDate(2024, 4, 12)});

    VoucherDeletion d = deletion(4, 4, may);
    EXPECT_FALSE(d.depreciationLink().depreciation);
    ASSERT_EQ(d.execute(false), VoucherDeletion::Outcome::Deleted);
    const db::RowSet rs = db().query(QStringLiteral("SELECT j.BianHao, j.PingZhengHao, j.PingZhengRQ, j.JiZhangYuan, "
                                                    "c.GDZCSUB FROM GDZCjianshao j JOIN GDZCDJB c ON c.BianHao = j.BianHao "
                                                    "ORDER BY j.BianHao"));
    QStringList state;
    for (db::RowSet r = rs; !r.eof(); r.moveNext())
        state << QStringLiteral("%1:%2/%3/%4/%5")
                     .arg(r.text(QStringLiteral("BianHao")), r.text(QStringLiteral("PingZhengHao")),
                          r.date(QStringLiteral("PingZhengRQ")).toString(Qt::ISODate), r.text(QStringLiteral("JiZhangYuan")))
                     .arg(r.integer(QStringLiteral("GDZCSUB")));
    EXPECT_EQ(state, (QStringList{QStringLiteral("X1:///0"), QStringLiteral("X2:///0"), QStringLiteral("X3:5/2024-05-12/张三/1"),
                                  QStringLiteral("X4:4/2024-04-12/张三/1")}));
    // Releasing takes away the stamp, not the disposal: all four rows are still there.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM GDZCjianshao WHERE JianShaoRQ IS NOT NULL")).toInt(), 4);
}

TEST_P(VoucherDeletionTest, LaterDepreciationIsCountedByVoucherNumberAndMonth)
{
    const QDate may(2024, 5, 31);
    addSimpleVoucher(1, 1, QDate(2024, 5, 2));
    depreciationVoucher(2, 2, may);
    depreciationVoucher(3, 1, QDate(2024, 6, 30));
    history(QStringLiteral("A1"), may, 100, 200, 1000, 2);
    history(QStringLiteral("A1"), QDate(2024, 6, 30), 100, 300, 900, 1);
    history(QStringLiteral("A1"), QDate(2024, 7, 31), 100, 400, 800, 1); // July's voucher 1 was deleted
    // Two depreciation vouchers lie on or after 2 May, but only June's is in a later month, so
    // `later` is 1. June's has the number 1 as well; matched by number alone it would be taken for
    // the voucher being deleted.
    EXPECT_EQ(deletion(1, 1, QDate(2024, 5, 2)).depreciationVouchersFrom(), 2);
    EXPECT_FALSE(deletion(1, 1, QDate(2024, 5, 2)).isDepreciationVoucher());
    EXPECT_EQ(deletion(1, 1, QDate(2024, 5, 2)).depreciationLink().later, 1);
    EXPECT_EQ(deletion(1, 1, QDate(2024, 5, 2)).execute(false), VoucherDeletion::Outcome::LaterDepreciation);
    EXPECT_EQ(deletion(3, 1, QDate(2024, 6, 30)).depreciationVouchersFrom(), 1);
}

// A month's depreciation vouchered by category counts as one month: an ordinary voucher before
// them waits only for the vouchers of later months, and names those.
TEST_P(VoucherDeletionTest, OrdinaryVoucherCountsTheMonthsCategoryVouchersOnce)
{
    const QDate may(2024, 5, 31);
    addSimpleVoucher(1, 1, QDate(2024, 5, 2));
    depreciationVoucher(2, 2, may);
    depreciationVoucher(3, 3, may);
    history(QStringLiteral("A1"), may, 100, 200, 1000, 2);
    history(QStringLiteral("A2"), may, 100, 200, 1000, 3);
    // depreciationVouchersFrom() counts May's two vouchers, since both follow 2 May; `later`
    // leaves them out, as they are of the same month. June's two then make it 2: for an ordinary
    // voucher it counts vouchers, not months.
    EXPECT_EQ(deletion(1, 1, QDate(2024, 5, 2)).depreciationVouchersFrom(), 2);
    EXPECT_EQ(deletion(1, 1, QDate(2024, 5, 2)).depreciationLink().later, 0);

    const QDate june(2024, 6, 30);
    depreciationVoucher(4, 1, june);
    depreciationVoucher(5, 2, june);
    history(QStringLiteral("A1"), june, 100, 300, 900, 1);
    history(QStringLiteral("A2"), june, 100, 300, 900, 2);
    EXPECT_EQ(deletion(1, 1, QDate(2024, 5, 2)).depreciationLink().later, 2);
    ASSERT_EQ(deletion(1, 1, QDate(2024, 5, 2)).execute(false), VoucherDeletion::Outcome::LaterDepreciation);
    EXPECT_EQ(count(QStringLiteral("CerGather")), 5);
}

TEST_P(VoucherDeletionTest, AssetAdditionsOfTheVoucherAreReleasedUnlessDepreciated)
{
    addSimpleVoucher(5, 3, QDate(2024, 5, 8));
    for (const char* no : {"B1", "C1", "E1"})
        card(QString::fromLatin1(no), 100, 0, QDate(), 0, QDate(2024, 5, 8));
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE GDZCDJB SET PingZhengHao = 3, PingZhengRQ = ?, JiZhangYuan = '001[张三]'"), {QDate(2024, 5, 8)});
    // E1 gets number 3 of April, another voucher, so it is neither released nor counted.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCDJB SET PingZhengRQ = ? WHERE BianHao = 'E1'"),
                                      {QDate(2024, 4, 8)});
    // C1 has been depreciated, whichever voucher booked that run, and so keeps its stamp. Unlike
    // in the test of changed additions this was known when the question was asked, so the delete
    // goes ahead and releases B1 alone.
    history(QStringLiteral("C1"), QDate(2024, 5, 31), 1, 1, 99, 9);
    VoucherDeletion d = deletion(5, 3, QDate(2024, 5, 8));
    const VoucherDeletion::AssetAdditions a = d.assetAdditions();
    EXPECT_EQ(a.releasable, 1);
    EXPECT_EQ(a.depreciated, 1);
    ASSERT_EQ(d.execute(false, a), VoucherDeletion::Outcome::Deleted);
    EXPECT_TRUE(value(QStringLiteral("SELECT PingZhengHao FROM GDZCDJB WHERE BianHao = 'B1'")).isNull());
    EXPECT_TRUE(value(QStringLiteral("SELECT JiZhangYuan FROM GDZCDJB WHERE BianHao = 'B1'")).isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT PingZhengHao FROM GDZCDJB WHERE BianHao = 'C1'")).toInt(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT PingZhengHao FROM GDZCDJB WHERE BianHao = 'E1'")).toInt(), 3);
}

TEST_P(VoucherDeletionTest, ReceiptsAndAuditResultsOfTheVoucherAreReleased)
{
    addSimpleVoucher(7, 12, QDate(2024, 5, 9));
    // A receipt names its voucher as year and month, a dash and the number. R2 is the same number
    // in April; R3, 202405-1, is the beginning of 202405-12 and would be caught by a comparison of
    // prefixes.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO Receipt (PJHM, Flag, CerHM) VALUES ('R1', 1, '202405-12'), "
                                                     "('R2', 1, '202404-12'), ('R3', 1, '202405-1')"));
    addCheckRow(12, false, true, QStringLiteral("2024.5"));
    // The month in CerCheck is written without a leading zero, 2024.5, unlike in Receipt; April's
    // row has to survive.
    addCheckRow(12, false, true, QStringLiteral("2024.4"));
    ASSERT_EQ(deletion(7, 12, QDate(2024, 5, 9)).execute(false), VoucherDeletion::Outcome::Deleted);
    const db::RowSet r = db().query(QStringLiteral("SELECT PJHM, Flag, CerHM FROM Receipt ORDER BY PJHM"));
    // R1 is the first row by the ordering; the sum of 2 after it stands for R2 and R3, still
    // claimed.
    EXPECT_EQ(r.integer(QStringLiteral("Flag")), 0);
    EXPECT_EQ(r.text(QStringLiteral("CerHM")), QString());
    EXPECT_EQ(value(QStringLiteral("SELECT sum(Flag) FROM Receipt")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT CerMonth FROM CerCheck")).toString(), QStringLiteral("2024.4"));
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 0);
}

TEST_P(VoucherDeletionTest, VoucherAuditedOrDeletedMeanwhileIsLeftAlone)
{
    addSimpleVoucher(7, 12, QDate(2024, 5, 9), 10, {{QStringLiteral("ShenHeFlag"), 1}});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO Receipt (PJHM, Flag, CerHM) VALUES ('R1', 1, '202405-12')"));
    EXPECT_EQ(deletion(7, 12, QDate(2024, 5, 9)).execute(false), VoucherDeletion::Outcome::Audited);
    // Voucher 8 was never written, so the deletion is built on nothing and has to answer Gone.
    EXPECT_EQ(deletion(8, 13, QDate(2024, 5, 9)).execute(false), VoucherDeletion::Outcome::Gone);
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT Flag FROM Receipt")).toInt(), 1);
}

// A shows voucher 4 and asks to delete it; B's change lands on its own connection before A's
// delete: a voucher that is no longer the one shown stays as B left it, its receipt still claimed.
TEST_P(VoucherDeletionTest, VoucherChangedSinceItWasShownIsNotDeleted)
{
    struct Case {
        const char* name;
        std::vector<const char*> other; // B's change
        VoucherDeletion::Outcome outcome;
    };
    // The added line carries zeros, so totals alone would not give it away. Audited and posted
    // vouchers also differ from what was shown, but Audited is expected for them in place of
    // Moved. In the last case but one key 4 exists again with a different voucher, so the key by
    // itself proves nothing. The last case is the control: without a change the delete succeeds.
    const std::vector<Case> cases = {
        {"an amount",
         {"UPDATE CerDetail SET Debit_fs = 150 WHERE AutoNum = 4 AND RowsCount = 1",
          "UPDATE CerDetail SET Credit_fs = 150 WHERE AutoNum = 4 AND RowsCount = 2"},
         VoucherDeletion::Outcome::Moved},
        {"a summary",
         {"UPDATE CerDetail SET Summary = '乙改' WHERE AutoNum = 4 AND RowsCount = 2"},
         VoucherDeletion::Outcome::Moved},
        {"a line added",
         {"INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) "
          "VALUES (4, 3, '1002', '乙加', 0, 0)"},
         VoucherDeletion::Outcome::Moved},
        {"the attachments", {"UPDATE CerGather SET Enclosure = 5 WHERE AutoNum = 4"}, VoucherDeletion::Outcome::Moved},
        {"audited",
         {"UPDATE CerGather SET ShenHeFlag = 1, ShenHe = '002[李四]' WHERE AutoNum = 4"},
         VoucherDeletion::Outcome::Audited},
        {"posted", {"UPDATE CerGather SET ShenHeFlag = 1, JiZhangFlag = 1 WHERE AutoNum = 4"}, VoucherDeletion::Outcome::Audited},
        {"deleted",
         {"DELETE FROM CerDetail WHERE AutoNum = 4", "DELETE FROM CerGather WHERE AutoNum = 4"},
         VoucherDeletion::Outcome::Gone},
        {"deleted, another voucher taking its key",
         {"DELETE FROM CerDetail WHERE AutoNum = 4", "DELETE FROM CerGather WHERE AutoNum = 4",
          "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) VALUES (4, 5, '2024-03-06', 0, 0)",
          "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) "
          "VALUES (4, 1, '1001', '乙的', 70, 0), (4, 2, '5001', '乙的', 0, 70)"},
         VoucherDeletion::Outcome::Moved},
        {"nothing", {}, VoucherDeletion::Outcome::Deleted},
    };
    // A stamp over the full content of the three tables, so that a single comparison covers any
    // row the delete might have touched.
    const auto whole = [this] {
        return db::ReadStamp::of(db(), {{QStringLiteral("SELECT * FROM CerGather"), {}},
                                        {QStringLiteral("SELECT * FROM CerDetail"), {}},
                                        {QStringLiteral("SELECT * FROM Receipt"), {}}});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"Receipt", "CerDetail", "CerGather"})
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        addSimpleVoucher(4, 4, QDate(2024, 5, 4));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO Receipt (PJHM, Flag, CerHM) VALUES ('R1', 1, '202405-4')"));

        VoucherDeletion d = deletion(4, 4, QDate(2024, 5, 4));
        {
            // B's connection is closed at the end of this block, so its changes are complete
            // before A tries to delete.
            const auto other = otherWorkstation();
            for (const char* sql : c.other)
                qm::testing::locked(*other).execute(QString::fromUtf8(sql));
        }
        // Taken after B and before A, so a difference can only come from A's refused delete.
        const db::ReadStamp afterB = whole();
        EXPECT_EQ(d.execute(false), c.outcome);
        // The write lock must be released on a refusal as well as on success, or other
        // workstations would stay shut out.
        EXPECT_FALSE(db().writeLocked());
        if (c.outcome == VoucherDeletion::Outcome::Deleted) {
            EXPECT_EQ(count(QStringLiteral("CerDetail")), 0);
            EXPECT_EQ(value(QStringLiteral("SELECT Flag FROM Receipt")).toInt(), 0);
        } else {
            EXPECT_TRUE(whole() == afterB) << "the refused delete changed something";
        }
    }
}

QM_INSTANTIATE_ENGINES(VoucherDeletionTest);

} // namespace
} // namespace qm::vouchers
