// The account summary's posting into the general ledger (marks, stamp, the date check, a run
// left with nothing to carry, a failing insert, two workstations), the general-ledger rows of
// ZhongZClass, and the general ledger computed from them.

#include "books/BookProcedures.h"
#include "platform/testing/LockedWrites.h"
#include "books/general/GeneralLedgerGrid.h"
#include "books/ledger/GeneralLedgerRows.h"
#include "books/ledger/LedgerEngine.h"
#include "books/summary/AccountSummary.h"
#include "books/tests/LedgerFixture.h"

#include "core/SignInContext.h"
#include "core/StoredAmount.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcedureRegistry.h"
#include "vouchers/posting/PostingStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <map>
#include <tuple>

namespace qm::books {
namespace {

// Posts runs of vouchers from CerGather and CerDetail into ZhongZhang through AccountSummary, then
// reads that table back as procedure rows, as a computed ledger and as grid cells. The helpers
// write vouchers and ledger rows straight into the tables and flatten what comes back into short
// strings, so one comparison covers rows, order and amounts. AccountSummary::post takes its totals
// from a procedure looked up by name, which two tests replace to step in between the summing and
// the marking or to force a failure. The registry outlives a test, so the real procedures are
// registered before and after each one.
class GeneralLedgerTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        registerBookProcedures();
    }
    // The procedures go back before the base class tears down. One replacement holds references to
    // locals of its test, which are gone once the test body has ended, so it must not stay
    // registered for a later caller.
    void TearDown() override
    {
        registerBookProcedures(); // a test may have put a failing procedure in its place
        LedgerTest::TearDown();
    }
    // The March vouchers: three waiting, one unposted, one without a number, one of February.
    void marchVouchers()
    {
        // line also books the opposite side to 9999. Vouchers 1 to 3 therefore give 9999 a debit
        // of 30.5 + 40 = 70.5 and a credit of 100, while 1002-01 and 1002-02 fold into 1002 as
        // 100/40.
        line(QDate(2024, 3, 2), 1, QStringLiteral("1002-01"), 100, 0);
        line(QDate(2024, 3, 5), 2, QStringLiteral("2202"), 0, 30.5);
        line(QDate(2024, 3, 9), 3, QStringLiteral("1002-02"), 0, 40);
        // The vouchers to be left out have amounts of their own, 999, 7 and 5, so a wrong total
        // shows which one slipped in. The February voucher repeats number 1, so only its date
        // keeps it out of a March run.
        line(QDate(2024, 3, 10), 4, QStringLiteral("1002"), 999, 0, {}, false);
        line(QDate(2024, 3, 11), 0, QStringLiteral("1002"), 7, 0);
        line(QDate(2024, 2, 11), 1, QStringLiteral("1002"), 5, 0);
    }
    // Writes a ledger row directly, without AccountSummary: no voucher is marked, and no check on
    // later postings is made.
    void posting(const QDate& date, const QString& code, double debit, double credit,
                 const QString& summary = QStringLiteral("1-1"))
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO ZhongZhang (JiZhangRQ, Summary, ClassCate, Debit, Credit) VALUES (?, ?, ?, ?, ?)"),
            {date, summary, code, debit, credit});
    }
    // Rows come in the order of their insertion, as "date summary account debit/credit" with
    // amounts in their shortest form, such as 30.5.
    QStringList postings()
    {
        QStringList out;
        for (db::RowSet rs =
                 db().query(QStringLiteral("SELECT JiZhangRQ, Summary, ClassCate, Debit, Credit FROM ZhongZhang ORDER BY ID"));
             !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1 %2 %3 %4/%5")
                       .arg(rs.date(QStringLiteral("JiZhangRQ")).toString(Qt::ISODate), rs.text(QStringLiteral("Summary")),
                            rs.text(QStringLiteral("ClassCate")), core::storedAmount(rs, QStringLiteral("Debit")).plainText(),
                            core::storedAmount(rs, QStringLiteral("Credit")).plainText());
        return out;
    }
    // One entry per voucher in order of entry, as "month/number flag stamp". The month tells 3/1
    // from 2/1, and a voucher not yet carried ends in a blank because its stamp is empty. The
    // stamp is filled in last, so a percent sign in it cannot be taken for a placeholder.
    QStringList marks()
    {
        QStringList out;
        for (db::RowSet rs = db().query(QStringLiteral("SELECT CerID, CerDate, JiZZFlag, JiZZ FROM CerGather ORDER BY AutoNum"));
             !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1/%2 %3 %4")
                       .arg(rs.date(QStringLiteral("CerDate")).month())
                       .arg(rs.integer(QStringLiteral("CerID")))
                       .arg(rs.integer(QStringLiteral("JiZZFlag")))
                       .arg(rs.text(QStringLiteral("JiZZ")));
        return out;
    }
    static QStringList totalsText(const QVector<FirstLevelTotal>& totals)
    {
        QStringList out;
        for (const FirstLevelTotal& t : totals)
            out << QStringLiteral("%1 %2 %3/%4").arg(t.code, t.name, t.debit.plainText(), t.credit.plainText());
        return out;
    }
    Ledger generalLedger(const QString& code, int first, int last)
    {
        LedgerQuery q;
        q.source = LedgerSource::GeneralLedger;
        q.accountCode = code;
        q.period = LedgerPeriod::months(first, last);
        // Month and year totals are shown only for months whose totals are not both 0; the April
        // case further down depends on this.
        q.options.totalRows = LedgerOptions::TotalRows::MonthsNotZero;
        q.businessDate = gWorkDate;
        return LedgerEngine(db()).ledger(q);
    }
    // Work date, then first and last voucher number. The work date does two jobs: its month limits
    // which vouchers are read, here 1 to 31 March, and it becomes the date of the ledger rows.
    const SummaryRun m_run{QDate(2024, 3, 15), 1, 3};
};

TEST_P(GeneralLedgerTest, TheRunIsTotalledByFirstLevelAccountAndCarriedOnce)
{
    marchVouchers();
    AccountSummary summary(db());
    // Number 4 is unposted, one March voucher has number 0 and one voucher is of February, which
    // leaves 1, 2 and 3 waiting.
    EXPECT_EQ(summary.waitingVouchers(gWorkDate), (QVector<int>{1, 2, 3}));
    const QStringList expected{"1002 银行存款 100/40", "2202 应付账款 0/30.5", "9999 对方 70.5/100"};
    EXPECT_EQ(totalsText(summary.totals(m_run)), expected);

    // The procedure reads the same totals, without names.
    db::ProcParams params{{QStringLiteral("CerStartDate"), QStringLiteral("2024-03-01")},
                          {QStringLiteral("CerEndDate"), QStringLiteral("2024-03-31")},
                          {QStringLiteral("CerIDStart"), 1},
                          {QStringLiteral("CerIDEnd"), 3},
                          {QStringLiteral("FirstCateLen"), 4}};
    QStringList called;
    // The account column is spelled FirtCate. The replacement procedures in later tests return the
    // same three column names, so a renaming has to reach them too.
    for (db::RowSet rs = db().call(AccountSummary::kProcedure, params); !rs.eof(); rs.moveNext())
        called << QStringLiteral("%1 %2/%3")
                      .arg(rs.text(QStringLiteral("FirtCate")), core::storedAmount(rs, QStringLiteral("Debit")).plainText(),
                           core::storedAmount(rs, QStringLiteral("Credit")).plainText());
    EXPECT_EQ(called, (QStringList{"1002 100/40", "2202 0/30.5", "9999 70.5/100"}));

    const PostingOutcome posted = summary.post(m_run, QStringLiteral("001[张三]"));
    EXPECT_EQ(posted.kind, PostingOutcome::Kind::Posted);
    EXPECT_EQ(posted.rows, 3);
    // The rows take the work date, not the voucher dates, and the summary is the run's first and
    // last number.
    EXPECT_EQ(postings(),
              (QStringList{"2024-03-15 1-3 1002 100/40", "2024-03-15 1-3 2202 0/30.5", "2024-03-15 1-3 9999 70.5/100"}));
    // Only the run's own vouchers get flag and stamp. 2/1 shares its number with 3/1 and stays at
    // 0, so the marking is bound to the month as the totals are.
    EXPECT_EQ(marks(), (QStringList{"3/1 1 001[张三]", "3/2 1 001[张三]", "3/3 1 001[张三]", "3/4 0 ", "3/0 0 ", "2/1 0 "}));
    EXPECT_TRUE(summary.waitingVouchers(gWorkDate).isEmpty());

    // A second run over the same vouchers finds nothing to carry and writes nothing.
    EXPECT_EQ(summary.post(m_run, QStringLiteral("002[李四]")).kind, PostingOutcome::Kind::NothingLeft);
    EXPECT_EQ(postings().size(), 3);
    // The refused second run has not written its own stamp over the first one.
    EXPECT_EQ(marks().first(), QStringLiteral("3/1 1 001[张三]"));
}

// Vouchers of the run entered apart, with other months' and other runs' vouchers between and
// around them: every line of the run counts, and no other.
TEST_P(GeneralLedgerTest, TheRunsVouchersCountWhereverTheyStandAmongTheOthers)
{
    line(QDate(2024, 2, 11), 1, QStringLiteral("1002"), 5, 0);
    // The run's vouchers are entered as 3, 1, 2. Between them stand April's number 1 (11), March's
    // number 9 (13) and February's number 2 (17), with 5 before and 19 after. Reading every key
    // from the run's first to its last would add 11, 13 and 17 to 1002, so date and number must
    // still be tested inside that span.
    line(QDate(2024, 3, 9), 3, QStringLiteral("1002-02"), 0, 40);
    line(QDate(2024, 4, 1), 1, QStringLiteral("1002"), 11, 0);
    line(QDate(2024, 3, 20), 9, QStringLiteral("1002"), 13, 0);
    line(QDate(2024, 3, 2), 1, QStringLiteral("1002-01"), 100, 0);
    line(QDate(2024, 2, 12), 2, QStringLiteral("1002"), 17, 0);
    line(QDate(2024, 3, 5), 2, QStringLiteral("2202"), 0, 30.5);
    line(QDate(2024, 4, 2), 2, QStringLiteral("1002"), 19, 0);
    const QStringList expected{"1002 银行存款 100/40", "2202 应付账款 0/30.5", "9999 对方 70.5/100"};
    EXPECT_EQ(totalsText(AccountSummary(db()).totals(m_run)), expected);
}

// The totals read within the run's key span are the totals of a plain grouping of the run's
// lines: a year of vouchers in mixed order, some unposted, some carried, some unnumbered, with
// other runs' numbers of the same month among them.
TEST_P(GeneralLedgerTest, TheTotalsWithinTheKeySpanAreThoseOfAPlainGrouping)
{
    const QStringList codes{QStringLiteral("1002"), QStringLiteral("1002-01"), QStringLiteral("2202"), QStringLiteral("6602-03")};
    // Ten vouchers a month, the tenth without a number, entered in a shuffled order.
    for (int j = 0; j < 120; ++j) {
        // 37 and 120 have no common factor, so k takes each value from 0 to 119 once, in mixed
        // order. Then k % 12 gives the month and k / 12 the serial, which makes one voucher of
        // each serial per month. For example j = 4 gives k = 148 % 120 = 28: month 5, serial 3.
        const int k = j * 37 % 120;
        const int serial = 1 + k / 12;
        // Amounts run from 0.01 to 10.00 and are never 0, so each voucher that is wrongly added or
        // missed changes a total. For k = 28 it is 1036 % 1000 = 36, so 0.36 + 0.01 = 0.37.
        const double amount = (k * 37 % 1000) / 100.0 + 0.01;
        // The day stays within 1 to 28 and so exists in each month. Serial 10 is stored as number
        // 0, odd k goes to the debit and even k to the credit, and each k divisible by 13 stays
        // unposted.
        line(QDate(2024, 1 + k % 12, 1 + k * 5 % 28), serial == 10 ? 0 : serial, codes.at(k % codes.size()), k % 2 ? amount : 0,
             k % 2 ? 0 : amount, {}, k % 13 != 0);
    }
    // Sets the carried flag directly on every seventeenth key, so carried vouchers are scattered
    // among the waiting ones without a run having been posted.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET JiZZFlag = 1 WHERE AutoNum % 17 = 0"));
    // The comparison reads by the conditions alone, without a key span, and adds up in code. The
    // upper bound is the day after `to`, exclusive, so a time of day on the last date would still
    // count. The map keeps the first-level codes sorted, which is the order expected of
    // firstLevelTotals.
    const auto plain = [&](const QDate& from, const QDate& to, int first, int last) {
        std::map<QString, std::pair<core::Money, core::Money>> sums;
        for (db::RowSet rs = db().query(QStringLiteral("SELECT d.ClassCate, d.Debit_fs, d.Credit_fs FROM CerGather g "
                                                       "JOIN CerDetail d ON d.AutoNum = g.AutoNum WHERE g.CerID > 0 "
                                                       "AND g.JiZhangFlag = 1 AND g.JiZZFlag = 0 AND g.CerDate >= ? "
                                                       "AND g.CerDate < ? AND g.CerID >= ? AND g.CerID <= ?"),
                                        {from, to.addDays(1), first, last});
             !rs.eof(); rs.moveNext()) {
            // Bound by reference, so the additions reach the map's entry; a code met for the first
            // time gets a fresh pair.
            auto& [debit, credit] = sums[rs.text(QStringLiteral("ClassCate")).left(4)];
            debit += core::storedAmount(rs, QStringLiteral("Debit_fs"));
            credit += core::storedAmount(rs, QStringLiteral("Credit_fs"));
        }
        QStringList out;
        for (const auto& [code, s] : sums)
            out << QStringLiteral("%1 %2/%3").arg(code, s.first.plainText(), s.second.plainText());
        return out;
    };
    // The ranges cover all numbers of a month, a part of them and a single number, and December,
    // where the next month lies in another year.
    for (const auto& [month, first, last] :
         {std::tuple{3, 1, 9}, std::tuple{3, 2, 4}, std::tuple{7, 5, 5}, std::tuple{12, 1, 9}}) {
        const QDate from(2024, month, 1);
        const QDate to = from.addMonths(1).addDays(-1);
        QStringList read;
        for (const FirstLevelTotal& t : AccountSummary::firstLevelTotals(db(), from, to, first, last, 4))
            read << QStringLiteral("%1 %2/%3").arg(t.code, t.debit.plainText(), t.credit.plainText());
        const QStringList expected = plain(from, to, first, last);
        // Two empty lists would compare equal, so each range must be shown to hold something.
        EXPECT_FALSE(expected.isEmpty()) << month;
        EXPECT_EQ(read, expected) << month << ' ' << first << '-' << last;
    }
    // Stored numbers end at 9, since each tenth voucher has 0; a range from 10 to 20 therefore
    // finds no rows.
    EXPECT_TRUE(AccountSummary::firstLevelTotals(db(), QDate(2024, 3, 1), QDate(2024, 3, 31), 10, 20, 4).isEmpty());
}

TEST_P(GeneralLedgerTest, AttachmentsCountEveryVoucherOfTheRange)
{
    addVoucher(1, 1, QDate(2024, 3, 2), {{QStringLiteral("1002"), QStringLiteral("甲"), 1, 0}},
               {{QStringLiteral("Enclosure"), 2}});
    // This voucher is already carried and still counts: 2 + 3 = 5. Attachments follow the range
    // and not the waiting state, unlike the totals.
    addVoucher(2, 2, QDate(2024, 3, 3), {{QStringLiteral("1002"), QStringLiteral("乙"), 1, 0}},
               {{QStringLiteral("Enclosure"), 3}, {QStringLiteral("JiZZFlag"), 1}});
    // Its 9 attachments would turn the expected 5 into 14.
    addVoucher(3, 2, QDate(2024, 2, 3), {{QStringLiteral("1002"), QStringLiteral("丙"), 1, 0}},
               {{QStringLiteral("Enclosure"), 9}});
    AccountSummary summary(db());
    EXPECT_EQ(summary.attachments({gWorkDate, 1, 2}), 5);
    // A range without vouchers gives 0.
    EXPECT_EQ(summary.attachments({gWorkDate, 5, 9}), 0);
}

TEST_P(GeneralLedgerTest, ALaterPostingRefusesTheRunAndNamesTheLatestDate)
{
    marchVouchers();
    // The latest date is entered in the middle, so neither the first nor the last row found would
    // give the right answer.
    posting(QDate(2024, 3, 18), QStringLiteral("1002"), 1, 0);
    posting(QDate(2024, 3, 20), QStringLiteral("1002"), 1, 0);
    posting(QDate(2024, 3, 19), QStringLiteral("1002"), 1, 0);
    const PostingOutcome refused = AccountSummary(db()).post(m_run, QStringLiteral("001[张三]"));
    EXPECT_EQ(refused.kind, PostingOutcome::Kind::LaterPosting);
    EXPECT_EQ(refused.latest, QDate(2024, 3, 20));
    // The three rows are those entered above: the refusal comes before anything is written or
    // marked.
    EXPECT_EQ(postings().size(), 3);
    EXPECT_EQ(marks().first(), QStringLiteral("3/1 0 "));

    // A posting of the business date itself refuses nothing.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM ZhongZhang"));
    posting(QDate(2024, 3, 15), QStringLiteral("1002"), 1, 0);
    EXPECT_EQ(AccountSummary(db()).post({gWorkDate, 1, 1}, QStringLiteral("001[张三]")).kind, PostingOutcome::Kind::Posted);
}

TEST_P(GeneralLedgerTest, DecemberRunsEndOnTheThirtyFirst)
{
    // The two vouchers lie on either side of the month end, which is also the year end, and both
    // numbers are within the run. Only the date can keep the 99 out.
    line(QDate(2024, 12, 31), 1, QStringLiteral("1002"), 12, 0);
    line(QDate(2025, 1, 1), 2, QStringLiteral("1002"), 99, 0);
    const PostingOutcome posted = AccountSummary(db()).post({QDate(2024, 12, 20), 1, 2}, QStringLiteral("001[张三]"));
    EXPECT_EQ(posted.kind, PostingOutcome::Kind::Posted);
    // The summary names the run as asked for, 1-2, although only voucher 1 was found.
    EXPECT_EQ(postings(), (QStringList{"2024-12-20 1-2 1002 12/0", "2024-12-20 1-2 9999 0/12"}));
}

TEST_P(GeneralLedgerTest, OverlappingRunsOfTwoWorkstationsCarryEachVoucherOnce)
{
    marchVouchers();
    // A second connection to the same account set stands for the other workstation, so what it
    // sees has to come from the database and not from the first AccountSummary.
    const std::unique_ptr<db::Connection> other = site().connect(accountName());
    EXPECT_EQ(AccountSummary(db()).post({gWorkDate, 1, 2}, QStringLiteral("001[张三]")).kind, PostingOutcome::Kind::Posted);
    // The other workstation listed 1 to 3 before the first run was carried.
    EXPECT_EQ(AccountSummary(*other).post({gWorkDate, 1, 3}, QStringLiteral("002[李四]")).kind, PostingOutcome::Kind::Posted);
    // The second run asks for 1 to 3 but finds only voucher 3 uncarried, so it adds 40 and its
    // opposite side alone. Its summary still reads 1-3, so a summary does not prove which vouchers
    // are in the row.
    EXPECT_EQ(postings(), (QStringList{"2024-03-15 1-2 1002 100/0", "2024-03-15 1-2 2202 0/30.5", "2024-03-15 1-2 9999 30.5/100",
                                       "2024-03-15 1-3 1002 0/40", "2024-03-15 1-3 9999 40/0"}));
    EXPECT_EQ(marks().mid(0, 3), (QStringList{"3/1 1 001[张三]", "3/2 1 001[张三]", "3/3 1 002[李四]"}));
}

// Another workstation un-posts voucher 2 while the run is summed, between the sums and the
// marks: the un-posting waits for the run's lock and finds the voucher carried, so the ledger
// never holds the amounts of a voucher that ends unposted and unmarked.
TEST_P(GeneralLedgerTest, AVoucherUnpostedWhileTheRunIsSummedEndsCarried)
{
    marchVouchers();
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    const SummaryRun run = m_run;
    // Declared after the connection string, settings and run that the thread reads by reference. A
    // future from std::async waits for its thread when destroyed, so even if the test leaves early
    // the thread ends before those locals go.
    std::future<vouchers::PostingStore::Unposted> unposted;
    // Called from within post on the run's own connection. It computes the true totals first and
    // only then starts the other workstation, which places the un-posting exactly between sums and
    // marks.
    db::ProcedureRegistry::add(AccountSummary::kProcedure, [&](db::Connection& connection, db::ProcParams&) {
        QVector<QVector<QVariant>> rows;
        for (const FirstLevelTotal& t : AccountSummary::firstLevelTotals(connection, QDate(2024, 3, 1), QDate(2024, 3, 31),
                                                                         run.firstCerId, run.lastCerId, 4))
            rows.push_back({t.code, t.debit.toDouble(), t.credit.toDouble()});
        // The un-posting needs its own thread and connection. The run commits only after this
        // procedure has returned, so waiting here without a limit for a locked un-posting would
        // never end.
        unposted = std::async(std::launch::async, [&] {
            const auto other = db::Connection::open(connStr, settings);
            return vouchers::PostingStore(*other, run.workDate).unpost(2);
        });
        // Unlocked, the un-posting would be done well within this; locked, it waits for the commit.
        unposted.wait_for(std::chrono::milliseconds(500));
        return db::RowSet({QStringLiteral("FirtCate"), QStringLiteral("Debit"), QStringLiteral("Credit")}, rows);
    });
    EXPECT_EQ(AccountSummary(db()).post(run, QStringLiteral("001[张三]")).kind, PostingOutcome::Kind::Posted);
    // Shows that post did call the replacement; get on a future without a thread behind it would
    // be undefined.
    ASSERT_TRUE(unposted.valid());
    EXPECT_EQ(unposted.get(), vouchers::PostingStore::Unposted::InLedger);
    // The marks do not show JiZhangFlag, so it is read separately: voucher 2 must still be posted,
    // matching its 30.5 in the ledger.
    EXPECT_EQ(
        value(QStringLiteral("SELECT JiZhangFlag FROM CerGather WHERE CerID = 2 AND CerDate >= ?"), {QDate(2024, 3, 1)}).toInt(),
        1);
    EXPECT_EQ(marks().mid(0, 3), (QStringList{"3/1 1 001[张三]", "3/2 1 001[张三]", "3/3 1 001[张三]"}));
    EXPECT_TRUE(postings().contains(QStringLiteral("2024-03-15 1-3 2202 0/30.5")));
}

TEST_P(GeneralLedgerTest, AFailingInsertLeavesNoRowAndNoMark)
{
    marchVouchers();
    db::ProcedureRegistry::add(AccountSummary::kProcedure, [](db::Connection&, db::ProcParams&) {
        // The first row is good and the second has a null account code, which makes post throw. An
        // empty ledger afterwards proves that the good row is not kept on its own.
        return db::RowSet({QStringLiteral("FirtCate"), QStringLiteral("Debit"), QStringLiteral("Credit")},
                          {{QStringLiteral("1002"), 100.0, 40.0}, {QVariant(), 1.0, 0.0}});
    });
    EXPECT_THROW(AccountSummary(db()).post(m_run, QStringLiteral("001[张三]")), db::DbError);
    EXPECT_TRUE(postings().isEmpty());
    EXPECT_EQ(marks().first(), QStringLiteral("3/1 0 "));
    // With the real procedure back, the same run must go through, so the failure has left neither
    // marks nor an open transaction in its way.
    registerBookProcedures();
    EXPECT_EQ(AccountSummary(db()).post(m_run, QStringLiteral("001[张三]")).kind, PostingOutcome::Kind::Posted)
        << "the run can be posted again";
}

TEST_P(GeneralLedgerTest, ZhongZClassReturnsTheOpeningThenThePostings)
{
    opening(QStringLiteral("1002"), 500);
    opening(QStringLiteral("2202"), 300);
    opening(QStringLiteral("1002-01"), 77); // not a first-level account's own row
    // Entered out of date order: the rows must come back by date, with 31 January first and 1-2
    // before 3-4 on 15 March.
    posting(QDate(2024, 3, 15), QStringLiteral("1002"), 10, 0, QStringLiteral("1-2"));
    posting(QDate(2024, 1, 31), QStringLiteral("1002"), 0, 4, QStringLiteral("1-9"));
    posting(QDate(2024, 3, 15), QStringLiteral("1002"), 3, 0, QStringLiteral("3-4"));
    posting(QDate(2024, 3, 15), QStringLiteral("2202"), 0, 8, QStringLiteral("1-2"));
    // A null debit prints as "-", so a missing figure is not mistaken for 0.
    auto rowsOfCall = [this](const QString& code) {
        db::ProcParams params{{QStringLiteral("ClassCate"), code}};
        QStringList out;
        for (db::RowSet rs = db().call(GeneralLedgerRows::kProcedure, params); !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1 %2 %3/%4")
                       .arg(rs.date(QStringLiteral("JiZhangRQ")).toString(Qt::ISODate), rs.text(QStringLiteral("Summary")),
                            rs.isNull(QStringLiteral("Debit")) ? QStringLiteral("-")
                                                               : core::storedAmount(rs, QStringLiteral("Debit")).plainText(),
                            core::storedAmount(rs, QStringLiteral("Credit")).plainText());
        return out;
    };
    // The code is passed with a trailing blank and must still find the rows of 1002.
    EXPECT_EQ(rowsOfCall(QStringLiteral("1002 ")),
              (QStringList{"2024-01-01 期初余额 500/0", "2024-01-31 1-9 0/4", "2024-03-15 1-2 10/0", "2024-03-15 3-4 3/0"}));
    // The opening of 2202 comes out on the credit side, 0/300, and that of 1002 on the debit side,
    // though both were entered the same way.
    EXPECT_EQ(rowsOfCall(QStringLiteral("2202")), (QStringList{"2024-01-01 期初余额 0/300", "2024-03-15 1-2 0/8"}));
    EXPECT_TRUE(rowsOfCall(QStringLiteral("6601")).isEmpty());
}

// The opening is the account's own Default row of the opening month, once the books are opened.
TEST_P(GeneralLedgerTest, TheOpeningIsTheOpeningMonthsDefaultRowOnceTheBooksAreOpened)
{
    opening(QStringLiteral("1002"), 500);
    // Rows of 1002 that must not be mixed with the 500: one belongs to month 2, the other to an
    // XMHS_ID item in the same month. Adding the item's row would give 570.
    opening(QStringLiteral("1002"), 900, 0, QStringLiteral("Default"), QStringLiteral("0"), 2);
    opening(QStringLiteral("1002"), 70, 0, QStringLiteral("XMHS_ID"), QStringLiteral("3"));
    opening(QStringLiteral("2202"), 0);
    // Tells a missing opening ("none") from one that exists; a side without a figure counts as 0.
    const auto openingOf = [this](const char* code) {
        const std::optional<GeneralLedgerEntry> e = GeneralLedgerRows::of(db(), QString::fromLatin1(code)).opening;
        if (!e)
            return QStringLiteral("none");
        return QStringLiteral("%1 %2/%3")
            .arg(e->date.toString(Qt::ISODate), e->debit.value_or(Figure{}).plainText(),
                 e->credit.value_or(Figure{}).plainText());
    };
    const struct {
        const char* name;
        std::optional<QDate> opened;
        int month;
        const char* code;
        const char* expected;
    } cases[] = {
        {"the opening month's row", QDate(2024, 1, 1), 1, "1002", "2024-01-01 500/0"},
        {"another opening month takes its own row", QDate(2024, 1, 1), 2, "1002", "2024-02-01 900/0"},
        {"a zero opening shows no row", QDate(2024, 1, 1), 1, "2202", "none"},
        {"an account without a row", QDate(2024, 1, 1), 1, "6601", "none"},
        {"books not opened", std::nullopt, 1, "1002", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored period is changed before each reading. In the second case the opened date
        // stays 1 January while the opening month is 2, and the row is dated 1 February: the month
        // decides, not the opened date.
        setPeriod(c.opened, c.month, std::nullopt);
        EXPECT_EQ(openingOf(c.code), QString::fromLatin1(c.expected));
    }
}

TEST_P(GeneralLedgerTest, GeneralLedgerCarriesEarlierMonthsAndTotalsMonthsWithMovements)
{
    opening(QStringLiteral("1002"), 500);
    // January is never listed but counts twice: it moves the opening to 500 + 100 - 20 = 580, and
    // it enters the year totals, 100 + 210.005 = 310.005 and 20 + 50 = 70.
    posting(QDate(2024, 1, 15), QStringLiteral("1002"), 100, 20);
    posting(QDate(2024, 3, 15), QStringLiteral("1002"), 200, 50);
    // The third decimal stays in the movement and the totals, while the balance after 730 + 10.005
    // is expected as 740.
    posting(QDate(2024, 3, 20), QStringLiteral("1002"), 10.005, 0);
    // A posting of 0/0 gives April a row but no movement, the case in which the total rows must
    // stay away.
    posting(QDate(2024, 4, 2), QStringLiteral("1002"), 0, 0);
    struct Case {
        const char* name;
        int first;
        int last;
        QStringList rows;
    };
    const Case cases[] = {
        {"the months before the start move the opening; February has no rows",
         2,
         3,
         {"O - 0 | - - - - | 580 0", "L 03-15 0 | 200 - 50 - | 730 0", "L 03-20 0 | 10.005 - 0 - | 740 0",
          "M 03-31 0 | 210.005 - 50 - | 740 0", "Y 03-31 0 | 310.005 - 70 - | 740 0"}},
        {"a month whose totals are both 0 shows its rows without totals",
         4,
         4,
         {"O - 0 | - - - - | 740 0", "L 04-02 0 | 0 - 0 - | 740 0"}},
        {"a start after the end shows the opening alone", 4, 3, {"O - 0 | - - - - | 740 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsOf(generalLedger(QStringLiteral("1002"), c.first, c.last)), c.rows);
    }
    // The rows are opening, two postings, month total and year total, so index 1 is the first
    // posting and index 3 the month total, which is dated on the last day of the month.
    const Ledger march = generalLedger(QStringLiteral("1002"), 3, 3);
    EXPECT_EQ(GeneralLedgerGrid::cells(march.rows.at(1), march.direction),
              (QStringList{"2024年3月15日", "1-1", "RMB", "200.00", "50.00", "借", "730.00"}));
    EXPECT_EQ(GeneralLedgerGrid::cells(march.rows.at(3), march.direction).first(), QStringLiteral("2024年3月31日"));
}

TEST_P(GeneralLedgerTest, CreditAccountsRunNegativeAndAccountsWithoutOpeningStartAtTheirPostings)
{
    opening(QStringLiteral("2202"), 100);
    // The debit exceeds the opening: 100 - 150 = -50. The side shown remains 贷 and the balance
    // takes a minus sign; it does not turn into a debit of 50.
    posting(QDate(2024, 3, 1), QStringLiteral("2202"), 150, 0);
    const Ledger credit = generalLedger(QStringLiteral("2202"), 1, 3);
    EXPECT_EQ(rowsOf(credit), (QStringList{"O - 0 | - - - - | 100 0", "L 03-01 0 | 150 - 0 - | -50 0",
                                           "M 03-31 0 | 150 - 0 - | -50 0", "Y 03-31 0 | 150 - 0 - | -50 0"}));
    EXPECT_EQ(GeneralLedgerGrid::cells(credit.rows.at(1), credit.direction).mid(5), (QStringList{"贷", "-50.00"}));

    posting(QDate(2024, 3, 1), QStringLiteral("6601"), 5, 0);
    // The list starts with the posting: an account without an opening gets no opening row, and its
    // balance runs from 0 to -5.
    EXPECT_EQ(rowsOf(generalLedger(QStringLiteral("6601"), 1, 3)).first(), QStringLiteral("L 03-01 0 | 5 - 0 - | -5 0"))
        << "6601 has no direction: it moves as a credit account";
    EXPECT_FALSE(generalLedger(QStringLiteral("7777"), 1, 3).known);

    // Without the period row there is no opening; the account and its postings read as before.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
    // Without the opening of 100 the same posting leads to 0 - 150 = -150; the direction is
    // unchanged because it does not depend on the period row.
    const Ledger noPeriod = generalLedger(QStringLiteral("2202"), 1, 3);
    EXPECT_TRUE(noPeriod.known);
    EXPECT_EQ(noPeriod.direction, credit.direction);
    EXPECT_EQ(rowsOf(noPeriod), (QStringList{"L 03-01 0 | 150 - 0 - | -150 0", "M 03-31 0 | 150 - 0 - | -150 0",
                                             "Y 03-31 0 | 150 - 0 - | -150 0"}));
}

QM_INSTANTIATE_ENGINES(GeneralLedgerTest);

} // namespace
} // namespace qm::books
