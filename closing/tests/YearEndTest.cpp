/*
 * Runs the year-end on a closed 2024 set and checks the set, its copy and the central registration
 * after success, refusal and failure. The fixture signs the program in through global connections,
 * codes and a lock, which the window works on; some tests call the run directly instead. A run
 * computes the balances, copies the database and marks the copy, then clears the set and registers
 * the copy before the set's commit, and step hooks let a test break in on the way. Results are
 * read through set() and centralDb(), because on PostgreSQL the fixture's own connection is closed
 * for the copy.
 */
#include "closing/yearend/YearEnd.h"
#include "closing/period/FrmJianZhangWizard.h"
#include "closing/period/OpeningChecks.h"
#include "closing/period/PeriodControl.h"
#include "closing/tests/PeriodFixture.h"
#include "closing/yearend/CarryForward.h"
#include "closing/yearend/frmYearEnd.h"
#include "core/DataConnection.h"
#include "core/PeriodGuard.h"
#include "core/ProgramEnd.h"
#include "core/SignInContext.h"
#include "core/SignInHold.h"
#include "platform/db/DatabaseAdmin.h"
#include "platform/db/DbError.h"
#include "platform/db/SignInLock.h"
#include "platform/testing/CurrentSite.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/WindowRegistry.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace qm::closing::testing {

namespace {

using books::Figure;

Figure yearEndFigure(double value)
{
    return Figure::fromDouble(value);
}

// The set 甲 closed through December 2024, signed in on 2024-12-20, with rights of two users in the
// central database (one right twice) and an old previous-year row of the same name.
class YearEndTest : public PeriodTest {
protected:
    void SetUp() override
    {
        PeriodTest::SetUp();
        // The shared connection again, now that the set's SQL functions are registered (the
        // carry-forward's grouped figures use them on SQLite).
        gConn = site().connect(accountName());
        m_site = std::make_unique<qm::testing::CurrentSite>(site().settings());
        // The end of the program is only counted here. The handler returned is put back in
        // TearDown, since this one captures the fixture and must not outlive it.
        m_previousEnd = core::setProgramEndHandler([this] { ++m_ends; });
        // Opened on 1 January 2024 with 1 as the first month and 12 as the last month closed:
        // together with a work date in December this is the state in which the year-end is
        // offered.
        setPeriod(QDate(2024, 1, 1), 1, 12);
        gWorkDate = QDate(2024, 12, 20);
        gZT = QStringLiteral("甲");
        gZTConnStr = site().connectionString(accountName());
        gCentralConnStr = site().connectionString(centralName());
        m_central = site().connect(centralName());
        qm::testing::locked(centralDb())
            .execute(QStringLiteral("INSERT INTO ZT (ZTName, ZTDataBase, KJZG) VALUES (?, ?, '009')"), {gZT, accountName()});
        qm::testing::locked(centralDb())
            .execute(QStringLiteral("INSERT INTO ZT (ZTName, ZTDataBase, KJZG) VALUES (?, 'gone', '009')"), {previousSet()});
        // The right listed twice is expected to reach the copy twice; a transfer that merged equal
        // rows would show in the comparison.
        for (const char* r : {"001:mnuNzjzch", "001:mnuNzjzch", "002:mnuYMJZch"}) {
            const QStringList parts = QString::fromLatin1(r).split(u':');
            qm::testing::locked(centralDb())
                .execute(QStringLiteral("INSERT INTO popedom (AccountID, ZT, QX) VALUES (?, ?, ?)"), {parts[0], gZT, parts[1]});
        }
        qm::testing::locked(centralDb())
            .execute(QStringLiteral("INSERT INTO popedom (AccountID, ZT, QX) VALUES ('003', ?, 'old')"), {previousSet()});
        // Held in shared mode, as by a signed-in program. The run from the window needs the set to
        // itself, and after a failure the program has to hold this lock again.
        gSignInLock = db::SignInLock::tryTake(gZTConnStr, gCentralConnStr, db::SignInLock::Mode::Shared);
    }
    void TearDown() override
    {
        m_central.reset();
        gSignInLock.reset();
        core::setProgramEndHandler(m_previousEnd);
        // A copy left over would stop the next run that uses the same name, because the year-end
        // refuses an existing database, so whatever copy the test kept is dropped here.
        if (m_admin().exists(copyName())) {
            gConn.reset();
            m_admin().drop(copyName());
        }
        m_site.reset();
        PeriodTest::TearDown();
    }

    // A function in spite of its name: each call builds a new administrator on the server
    // connection.
    db::DatabaseAdmin m_admin() { return db::DatabaseAdmin(site().serverConnectionString(), site().settings()); }
    // The name the run gives the copy: the set's database with the year appended. Checks for a
    // dropped or a kept copy look it up here, so the two have to agree.
    QString copyName() { return accountName() + QStringLiteral("2024"); }
    QString previousSet() { return QStringLiteral("甲[2024]"); }
    // The set's connection after a run: on PostgreSQL the fixture's own one is closed for the copy.
    db::Connection& set() { return *gConn; }
    // The central database, on a connection of the test's own (the fixture's goes with the set's).
    db::Connection& centralDb() { return *m_central; }

    // A year's worth of everything the year-end clears or keeps.
    void yearData()
    {
        // voucher() debits the first account and credits the second. The year therefore closes
        // with 1000 + 300 - 500 = 800 on 1001, 1000 + 300 = 1300 on 2001 and -500 on 3001.
        opening(QStringLiteral("1001"), 1000);
        opening(QStringLiteral("2001"), 1000);
        voucher(QDate(2024, 3, 5), 1, QStringLiteral("1001"), QStringLiteral("2001"), 300);
        voucher(QDate(2024, 7, 5), 2, QStringLiteral("3001"), QStringLiteral("1001"), 500);
        voucher(QDate(2024, 8, 5), 3, QStringLiteral("4101"), QStringLiteral("5101"), 80);
        markPosted(2024, 3);
        // One receipt for each reason to go or to stay; R4 is both settled and void and stays by
        // its year alone.
        const struct {
            const char* number;
            QDate date;
            int confirmed;
            const char* voucher;
            int voided;
        } receipts[] = {{"R1", QDate(2024, 2, 1), 1, "记-1", 0}, // settled: goes
                        {"R2", QDate(2024, 2, 1), 1, "", 0},     // confirmed, no voucher: stays
                        {"R3", QDate(2024, 5, 1), 0, "", 1},     // void: goes
                        {"R4", QDate(2023, 5, 1), 1, "记-9", 1}, // another year: stays
                        {"R5", QDate(2024, 6, 1), 0, "", 0}};    // open: stays
        for (const auto& r : receipts)
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO Receipt (PJHM, SDRQ, IsPrint, CerHM, ZF) VALUES (?, ?, ?, ?, ?)"),
                {QString::fromLatin1(r.number), r.date, r.confirmed, QString::fromUtf8(r.voucher), r.voided});
        for (int ticked : {1, 0})
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO DBBankAccount (CateCode, RQ, Debit, YHDP) VALUES ('1002-01', ?, 10, ?)"),
                {QDate(2024, 4, 1), ticked});
    }

    // The year-end from its window: asked, answered Yes.
    frmYearEnd& runWindow()
    {
        frmYearEnd& w = ui::form<frmYearEnd>();
        EXPECT_TRUE(w.OKButton->isEnabled());
        // The answer has to be waiting before the click, because the click asks the question and
        // carries out the run before it returns.
        dialogs->answer(ui::Answer::Yes, QStringLiteral("你真的要进行年度结转吗?"));
        if (engine() == db::Engine::Postgresql)
            closeConnections(); // the server copies only a set nobody is connected to
        w.OKButton->click();
        return w;
    }

    // Gives one string per row with the cells joined by |, a NULL cell being empty, so that a
    // whole table can be compared at once. The order is that of the query, hence the ORDER BY
    // wherever several rows are expected.
    QStringList rows(db::Connection& c, const QString& sql)
    {
        QStringList out;
        for (db::RowSet rs = c.query(sql); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.fieldCount(); ++i)
                cells << rs.valueAt(rs.position(), i).toString();
            out << cells.join(u'|');
        }
        return out;
    }
    int countIn(db::Connection& c, const QString& table)
    {
        return c.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
    }
    // The set's period row refuses every update; the copy takes the refusal with it, so marking the
    // copy fails once the copy exists.
    void refuseCopyMark()
    {
        // SQLite aborts the update from a trigger. PostgreSQL gets a rule that replaces the update
        // by a division by zero, which fails as well and needs no trigger function.
        qm::testing::locked(set()).execute(
            engine() == db::Engine::Sqlite
                ? QStringLiteral(
                    "CREATE TRIGGER qm_refuse_mark BEFORE UPDATE ON JZOption BEGIN SELECT RAISE(ABORT, 'refused'); END")
                : QStringLiteral("CREATE RULE qm_refuse_mark AS ON UPDATE TO JZOption DO INSTEAD SELECT 1/0"));
    }
    void allowCopyMark()
    {
        // The refusal sits on the set itself and each new copy would inherit it, so it has to go
        // before a run can succeed. PostgreSQL wants the table named in DROP RULE; SQLite needs
        // only the trigger's name.
        qm::testing::locked(set()).execute(engine() == db::Engine::Sqlite
                                               ? QStringLiteral("DROP TRIGGER qm_refuse_mark")
                                               : QStringLiteral("DROP RULE qm_refuse_mark ON JZOption"));
    }
    YearEnd yearEnd() { return YearEnd(*gConn, {gZT, gUserCode, gZTConnStr, gCentralConnStr, site().settings()}); }

    std::unique_ptr<qm::testing::CurrentSite> m_site;
    std::unique_ptr<db::Connection> m_central;
    // Requests to end the program: 1 after a completed run from the window, 0 after a refused or
    // failed one.
    int m_ends = 0;
    core::ProgramEndHandler m_previousEnd;
};

TEST_P(YearEndTest, OfferedOnlyWhenDecemberIsClosedAndTheDateIsInDecember)
{
    // A closed December and a work date in December are both needed, so two of the rows miss one
    // of them each. Without a period row the window shows 2005 and says nothing; a row without an
    // opening date leaves the year empty and brings up the message.
    const struct {
        const char* name;
        std::optional<QDate> opened;
        std::optional<int> lastClosed;
        bool row;
        QDate workDate;
        bool offered;
        QString year;
        QStringList messages;
    } cases[] = {
        {"ready", QDate(2024, 1, 1), 12, true, QDate(2024, 12, 20), true, QStringLiteral("2024"), {}},
        {"december closed in november", QDate(2024, 1, 1), 12, true, QDate(2024, 11, 20), false, QStringLiteral("2024"), {}},
        {"november closed in december", QDate(2024, 1, 1), 11, true, QDate(2024, 12, 20), false, QStringLiteral("2024"), {}},
        {"no row", std::nullopt, std::nullopt, false, QDate(2024, 12, 20), false, QStringLiteral("2005"), {}},
        {"not opened",
         std::nullopt,
         std::nullopt,
         true,
         QDate(2024, 12, 20),
         false,
         QString(),
         {QStringLiteral("未建账,不能进行年度结转!")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.row)
            setPeriod(c.opened, 1, c.lastClosed);
        else
            removePeriod();
        gWorkDate = c.workDate;
        dialogs->clearShown();
        frmYearEnd& w = ui::form<frmYearEnd>();
        EXPECT_EQ(w.OKButton->isEnabled(), c.offered);
        EXPECT_EQ(w.txtND->text(), c.year);
        EXPECT_EQ(dialogs->texts(), c.messages);
        ui::unload(w);
    }
}

TEST_P(YearEndTest, CopiesTheYearClearsTheSetAndRegistersTheCopy)
{
    yearData();
    const int vouchers = count(QStringLiteral("CerGather"));
    frmYearEnd& w = runWindow();

    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("结转完毕!请重新进入调节相关信息后进行期初建账 . . .  "));
    // A completed run asks for the program's end exactly once and leaves its button disabled, so
    // the same window cannot start it a second time.
    EXPECT_EQ(m_ends, 1);
    EXPECT_FALSE(w.OKButton->isEnabled());

    // The copy holds the closed year, every month closed.
    auto copy = site().connect(copyName());
    EXPECT_EQ(countIn(*copy, QStringLiteral("CerGather")), vouchers);
    EXPECT_EQ(countIn(*copy, QStringLiteral("Receipt")), 5);
    const core::PeriodRow copied = core::PeriodGuard(*copy).read();
    // Marking raises the 12 of the set to 13 in the copy, and the loop below checks that no month
    // from 1 to 12 is open with it.
    EXPECT_EQ(copied.JieZhangM, 13);
    EXPECT_EQ(copied.JianZhang, QDate(2024, 1, 1));
    for (int month = 1; month <= 12; ++month)
        EXPECT_FALSE(copied.monthOpen(month)) << month;

    // The set starts the new year.
    for (const char* emptied : {"CerGather", "CerDetail", "CerCheck", "ZhongZhang"})
        EXPECT_EQ(countIn(set(), QString::fromLatin1(emptied)), 0) << emptied;
    EXPECT_EQ(rows(set(), QStringLiteral("SELECT PJHM FROM Receipt ORDER BY PJHM")),
              (QStringList{QStringLiteral("R2"), QStringLiteral("R4"), QStringLiteral("R5")}));
    EXPECT_EQ(rows(set(), QStringLiteral("SELECT YHDP FROM DBBankAccount")), QStringList{QStringLiteral("0")});
    const core::PeriodRow period = core::PeriodGuard(set()).read();
    EXPECT_TRUE(period.exists);
    // The row stays but has neither an opening date nor a last closed month, so the set counts as
    // not opened, with January as its first month.
    EXPECT_FALSE(period.JianZhang.isValid());
    EXPECT_EQ(period.JianZhangM, 1);
    EXPECT_FALSE(period.JieZhangM);
    // The debit balance of 800 equals 1300 - 500 on the credit side, so the new year's openings
    // agree. The -500 is a credit account left with a debit balance. 4101 and 5101, moved by 80
    // each, get no opening row.
    EXPECT_EQ(rows(set(), QStringLiteral("SELECT Code, JZMonth, fztype, IDNumber, Surplus FROM CateQCSurplus ORDER BY Code")),
              (QStringList{QStringLiteral("1001|1|Default|0|800"), QStringLiteral("2001|1|Default|0|1300"),
                           QStringLiteral("3001|1|Default|0|-500")}));

    // The copy is registered under the runner, with the set's rights; the old row is replaced.
    EXPECT_EQ(rows(centralDb(), QStringLiteral("SELECT ZTName, ZTDataBase, KJZG FROM ZT ORDER BY ZTName")),
              (QStringList{QStringLiteral("甲|%1|009").arg(accountName()), QStringLiteral("甲[2024]|%1|001").arg(copyName())}));
    EXPECT_EQ(rows(centralDb(), QStringLiteral("SELECT AccountID, QX FROM popedom WHERE ZT = '甲[2024]' ORDER BY AccountID, QX")),
              (QStringList{QStringLiteral("001|mnuNzjzch"), QStringLiteral("001|mnuNzjzch"), QStringLiteral("002|mnuYMJZch")}));
}

// After the window opened, another workstation corrects a voucher's amounts in place, deletes
// another voucher and writes a new one under its number, and signs out: the run carries the books
// as they stand when it runs.
TEST_P(YearEndTest, CarriesTheBooksAsTheyStandWhenItRuns)
{
    yearData();
    ui::form<frmYearEnd>();
    // AutoNum 101 and 102 are vouchers 1 and 2 of yearData. Both lines of a voucher share its
    // AutoNum, so the condition on the old amount is what picks the debit or the credit line.
    qm::testing::locked(*otherWorkstation())
        .executeScript(
            QStringLiteral("UPDATE CerDetail SET Debit_fs = 350 WHERE AutoNum = 101 AND Debit_fs = 300; "
                           "UPDATE CerDetail SET Credit_fs = 350 WHERE AutoNum = 101 AND Credit_fs = 300; "
                           "DELETE FROM CerDetail WHERE AutoNum = 102; DELETE FROM CerGather WHERE AutoNum = 102; "
                           "INSERT INTO CerGather (AutoNum, CerID, CerDate, ZhiDan) VALUES (102, 2, '2024-07-06', '002[李四]'); "
                           "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) "
                           "VALUES (102, 1, '3001', '借方', 200, 0), (102, 2, '1001', '贷方', 0, 200)"));
    runWindow();
    // 1001 now closes with 1000 + 350 - 200 = 1150, 2001 with 1000 + 350 = 1350 and 3001 with
    // -200. Figures taken when the window opened would give 800, 1300 and -500.
    EXPECT_EQ(rows(set(), QStringLiteral("SELECT Code, JZMonth, fztype, IDNumber, Surplus FROM CateQCSurplus ORDER BY Code")),
              (QStringList{QStringLiteral("1001|1|Default|0|1150"), QStringLiteral("2001|1|Default|0|1350"),
                           QStringLiteral("3001|1|Default|0|-200")}));
}

TEST_P(YearEndTest, WithoutAnOlderRegistrationTheCopyIsRegisteredAnew)
{
    yearData();
    qm::testing::locked(centralDb()).execute(QStringLiteral("DELETE FROM ZT WHERE ZTName = ?"), {previousSet()});
    qm::testing::locked(centralDb()).execute(QStringLiteral("DELETE FROM popedom WHERE ZT = ?"), {previousSet()});
    runWindow();

    EXPECT_EQ(rows(centralDb(), QStringLiteral("SELECT ZTName, ZTDataBase, KJZG FROM ZT ORDER BY ZTName")),
              (QStringList{QStringLiteral("甲|%1|009").arg(accountName()), QStringLiteral("甲[2024]|%1|001").arg(copyName())}));
    EXPECT_EQ(rows(centralDb(), QStringLiteral("SELECT AccountID, QX FROM popedom WHERE ZT = '甲[2024]' ORDER BY AccountID, QX")),
              (QStringList{QStringLiteral("001|mnuNzjzch"), QStringLiteral("001|mnuNzjzch"), QStringLiteral("002|mnuYMJZch")}));
}

TEST_P(YearEndTest, CarriesEachAccountsClosingPerItemCombination)
{
    addAccount({QStringLiteral("1122"), QStringLiteral("应收账款"), {QStringLiteral("XMHS_ID")}});
    addAccount({QStringLiteral("1403"), QStringLiteral("原材料"), {QStringLiteral("Quantity")}});
    addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {QStringLiteral("XMHS_ID"), QStringLiteral("CKGL")}});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET SurDir = '借' WHERE Code IN ('1122', '1403', '1405')"));
    // 1602 is left without a balance direction and is expected to count as a credit account: the
    // opening 100 less a debit of 30 gives 70.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET SurDir = '' WHERE Code = '1602'"));
    addProject(3, QStringLiteral("甲项目"), QStringLiteral("1405")); // project 7 is linked to no account
    opening(QStringLiteral("1001"), 1000);
    opening(QStringLiteral("2001"), 1000);
    opening(QStringLiteral("1602"), 100);
    opening(QStringLiteral("1122"), 100, 1, QStringLiteral("XMHS_ID"), QStringLiteral("7"));
    opening(QStringLiteral("1122"), 100); // its roll-up: not again
    opening(QStringLiteral("1405"), 40, 1, QStringLiteral("XMHS_ID,DBCK_ID"), QStringLiteral("3,2"));
    opening(QStringLiteral("1405"), 2, 1, QStringLiteral("DBCK_ID,XMHS_ID"), QStringLiteral("2,3")); // matches too: summed
    opening(QStringLiteral("1001"), 55, 3);                                                          // not the opening month
    voucher(QDate(2024, 3, 5), 1, QStringLiteral("1001"), QStringLiteral("2001"), 300);
    voucher(QDate(2024, 7, 5), 2, QStringLiteral("3001"), QStringLiteral("1001"), 500);
    voucher(QDate(2024, 7, 6), 3, QStringLiteral("1602"), QStringLiteral("3001"), 30);
    // The voucher names the dimension xmhs_ID and the opening row XMHS_ID. Both must land in one
    // balance, 100 + 200 = 300 for project 7.
    voucher(QDate(2024, 8, 1), 4, QStringLiteral("1122"), QStringLiteral("5101"), 200, {{QStringLiteral("xmhs_ID"), 7}});
    voucher(QDate(2024, 8, 2), 5, QStringLiteral("1403"), QStringLiteral("2001"), 50, {{QStringLiteral("DQuantity"), 5}});
    // Project 3 with DBck_ID 2 collects both opening rows and this line: 40 + 2 + 0.125 = 42.125.
    // Each dimension is matched with its own id, so the reversed spelling above names the same
    // combination.
    voucher(QDate(2024, 8, 3), 6, QStringLiteral("1405"), QStringLiteral("2001"), 0.125,
            {{QStringLiteral("xmhs_ID"), 3}, {QStringLiteral("DBck_ID"), 2}});
    // A voucher numbered 0 still counts: 2001 closes with 1000 + 300 + 50 + 0.125 + 9 = 1359.125.
    voucher(QDate(2024, 9, 1), 0, QStringLiteral("4101"), QStringLiteral("2001"), 9); // unnumbered, cost class
    // A line that nets to nothing in amount but not in quantity, on an account without quantities.
    voucher(QDate(2024, 9, 2), 7, QStringLiteral("1002-01"), QStringLiteral("1002-01"), 1, {{QStringLiteral("DQuantity"), 2}});

    const CarryForward::Carried computed = CarryForward(set()).compute();
    ASSERT_TRUE(computed) << computed.result.message.toStdString();
    const QVector<CarriedBalance>& carried = computed.value;
    // Account, dimensions, their ids, amount and quantity, sorted by account. 1002-01 stays in the
    // list although its amount nets to zero, and its quantity is left empty because the account is
    // not kept by quantity. 3001 has -500 + 30 = -470.
    const QVector<CarriedBalance> expected{
        {QStringLiteral("1001"), QStringLiteral("Default"), QStringLiteral("0"), yearEndFigure(800), {}},
        {QStringLiteral("1002-01"), QStringLiteral("Default"), QStringLiteral("0"), {}, {}},
        {QStringLiteral("1122"), QStringLiteral("XMHS_ID"), QStringLiteral("7"), yearEndFigure(300), {}},
        {QStringLiteral("1403"), QStringLiteral("Default"), QStringLiteral("0"), yearEndFigure(50), yearEndFigure(5)},
        {QStringLiteral("1405"), QStringLiteral("XMHS_ID,DBCK_ID"), QStringLiteral("3,2"), yearEndFigure(42.125), {}},
        {QStringLiteral("1602"), QStringLiteral("Default"), QStringLiteral("0"), yearEndFigure(70), {}},
        {QStringLiteral("2001"), QStringLiteral("Default"), QStringLiteral("0"), yearEndFigure(1359.125), {}},
        {QStringLiteral("3001"), QStringLiteral("Default"), QStringLiteral("0"), yearEndFigure(-470), {}},
    };
    EXPECT_EQ(carried, expected);
}

// 1122 is kept by project. Its Default opening row is the roll-up of its item rows: when it holds
// more or less than they do, the difference belongs to no project and cannot be carried.
TEST_P(YearEndTest, ADefaultOpeningRowBeyondItsItemsIsRefused)
{
    addAccount({QStringLiteral("1122"), QStringLiteral("应收账款"), {QStringLiteral("XMHS_ID")}});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET SurDir = '借' WHERE Code = '1122'"));
    // The refusal gives the Default row less the item rows: 150 - 100 = 50 and 80 - 100 = -20. In
    // the last case the opening 100 and the credited 100 cancel, so nothing is left without a
    // project and 1122 is not carried.
    const struct {
        const char* name;
        double defaultRow;
        std::optional<double> itemRow;      // project 7
        std::optional<double> itemlessLine; // a voucher line crediting 1122 without its project
        QString refusal;                    // empty: carried as `carried` on project 7
        std::optional<double> carried;
    } cases[] = {
        {"only the Default row", 100, std::nullopt, std::nullopt, QStringLiteral("1122  100.00"), std::nullopt},
        {"Default row beyond its items", 150, 100, std::nullopt, QStringLiteral("1122  50.00"), std::nullopt},
        {"Default row below its items", 80, 100, std::nullopt, QStringLiteral("1122  -20.00"), std::nullopt},
        {"Default row equal to its items", 100, 100, std::nullopt, QString(), 100},
        {"offset by a line without its project", 100, std::nullopt, 100, QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CateQCSurplus"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        opening(QStringLiteral("1122"), c.defaultRow);
        if (c.itemRow)
            opening(QStringLiteral("1122"), *c.itemRow, 1, QStringLiteral("XMHS_ID"), QStringLiteral("7"));
        if (c.itemlessLine)
            voucher(QDate(2024, 8, 1), 1, QStringLiteral("1001"), QStringLiteral("1122"), *c.itemlessLine);
        const CarryForward::Carried computed = CarryForward(set()).compute();
        // A refused case is settled by its message: account, two spaces and the difference with
        // two decimals. A case that should have been carried fails here as well, because its
        // refusal is empty and cannot equal a message that names an account.
        if (!computed) {
            EXPECT_EQ(computed.result.message, CarryForward::kUnattributed + u'\n' + c.refusal);
            continue;
        }
        EXPECT_TRUE(c.refusal.isEmpty()) << "carried without a refusal";
        QVector<CarriedBalance> ofProjects;
        for (const CarriedBalance& b : computed.value)
            if (b.code == QStringLiteral("1122"))
                ofProjects << b;
        QVector<CarriedBalance> expected;
        if (c.carried)
            expected << CarriedBalance{
                QStringLiteral("1122"), QStringLiteral("XMHS_ID"), QStringLiteral("7"), yearEndFigure(*c.carried), {}};
        EXPECT_EQ(ofProjects, expected);
    }
}

TEST_P(YearEndTest, ABalanceWithoutItsItemsIsRefusedBeforeAnythingChanges)
{
    addAccount({QStringLiteral("1122"), QStringLiteral("应收账款"), {QStringLiteral("XMHS_ID")}});
    voucher(QDate(2024, 8, 1), 1, QStringLiteral("1122"), QStringLiteral("2001"), 200);
    const int vouchers = count(QStringLiteral("CerGather"));
    runWindow();

    EXPECT_EQ(dialogs->texts().last(), CarryForward::kUnattributed + QStringLiteral("\n1122  200.00"));
    EXPECT_EQ(m_ends, 0);
    EXPECT_FALSE(m_admin().exists(copyName()));
    EXPECT_EQ(countIn(set(), QStringLiteral("CerGather")), vouchers);
}

// A central database that cannot be reached, or reached but not read, stops the run before the
// set is copied.
TEST_P(YearEndTest, AnUnreachableCentralDatabaseStopsTheRunBeforeTheCopy)
{
    yearData();
    const int vouchers = count(QStringLiteral("CerGather"));
    // The first pass uses a database name that does not exist, the second the real database with
    // its rights table renamed away.
    for (const bool reachable : {false, true}) {
        SCOPED_TRACE(reachable ? "rights table missing" : "no database");
        if (reachable)
            qm::testing::locked(centralDb()).execute(QStringLiteral("ALTER TABLE popedom RENAME TO popedom_gone"));
        const QString central = reachable ? gCentralConnStr : site().connectionString(QStringLiteral("qmt_no_central_here"));
        // Records through the hook whether copying began. Asking the server afterwards would not
        // be enough, since a copy made and dropped again leaves nothing to find.
        bool copyStarted = false;
        const YearEndOutcome outcome =
            YearEnd(*gConn, {gZT, gUserCode, gZTConnStr, central, site().settings()}).run(2024, [&](YearEnd::Step s) {
                copyStarted = copyStarted || s == YearEnd::Step::Copy;
            });
        EXPECT_FALSE(outcome.result) << "the run went through";
        EXPECT_TRUE(outcome.result.message.startsWith(YearEnd::kFailed + QStringLiteral("\r\n原因：计算结转余额")))
            << outcome.result.message.toStdString();
        if (reachable)
            qm::testing::locked(centralDb()).execute(QStringLiteral("ALTER TABLE popedom_gone RENAME TO popedom"));
        EXPECT_FALSE(copyStarted);
        EXPECT_FALSE(m_admin().exists(copyName()));
        EXPECT_EQ(countIn(set(), QStringLiteral("CerGather")), vouchers);
        EXPECT_EQ(core::PeriodGuard(set()).read().JieZhangM, 12);
    }
}

TEST_P(YearEndTest, AFailureLeavesEverythingAsItWas)
{
    yearData();
    const int vouchers = count(QStringLiteral("CerGather"));
    const int openings = count(QStringLiteral("CateQCSurplus"));
    const QStringList registered = rows(centralDb(), QStringLiteral("SELECT ZTName, ZTDataBase, KJZG FROM ZT ORDER BY ZTName"));
    if (engine() == db::Engine::Postgresql)
        closeConnections();
    // Each case breaks one step and expects that step's description as the cause. All run on the
    // same set, so a failure that left something behind would also upset the next case.
    const struct {
        const char* name;
        YearEnd::Step step;
        QString cause;
    } cases[] = {
        {"marking the copy", YearEnd::Step::Copy, QStringLiteral("创建往年帐套数据库")},
        {"clearing", YearEnd::Step::Clearing, QStringLiteral("清除本年数据及结转余额")},
        {"registration", YearEnd::Step::Registration, QStringLiteral("创建帐套信息")},
        {"commit", YearEnd::Step::Commit, QStringLiteral("保存本年数据")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.step == YearEnd::Step::Clearing) // the bank statement's delete fails after the emptied tables
            qm::testing::locked(set()).execute(
                engine() == db::Engine::Sqlite
                    ? QStringLiteral("CREATE TRIGGER qm_refuse_delete BEFORE DELETE ON DBBankAccount BEGIN SELECT RAISE(ABORT, "
                                     "'refused'); END")
                    : QStringLiteral("CREATE RULE qm_refuse_delete AS ON DELETE TO DBBankAccount DO INSTEAD SELECT 1/0"));
        if (c.step == YearEnd::Step::Copy) // the copy exists, its period row refuses the mark
            refuseCopyMark();
        // Copy and Clearing fail by a refusal placed in the database beforehand. The other two
        // fail from this hook when their step is announced: the commit by an exception, the
        // registration by a table that has lost its name.
        const YearEnd::StepHook failAtCommit = [&](YearEnd::Step s) {
            if (c.step == YearEnd::Step::Commit && s == YearEnd::Step::Commit)
                throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("refused"));
            // Gone after the run has read it before the copy.
            if (c.step == YearEnd::Step::Registration && s == YearEnd::Step::Registration)
                qm::testing::locked(centralDb()).execute(QStringLiteral("ALTER TABLE popedom RENAME TO popedom_gone"));
        };
        const YearEndOutcome outcome =
            YearEnd(*gConn, {gZT, gUserCode, gZTConnStr, gCentralConnStr, site().settings()}).run(2024, failAtCommit);
        EXPECT_FALSE(outcome.result) << "the run went through";
        EXPECT_EQ(outcome.unconfirmed, YearEndOutcome::Unconfirmed::No);
        EXPECT_TRUE(outcome.result.message.startsWith(YearEnd::kFailed + QStringLiteral("\r\n原因：") + c.cause))
            << outcome.result.message.toStdString();
        EXPECT_FALSE(m_admin().exists(copyName()));
        EXPECT_EQ(countIn(set(), QStringLiteral("CerGather")), vouchers);
        EXPECT_EQ(countIn(set(), QStringLiteral("CateQCSurplus")), openings);
        EXPECT_EQ(countIn(set(), QStringLiteral("Receipt")), 5);
        EXPECT_EQ(core::PeriodGuard(set()).read().JieZhangM, 12);
        // The table needs its name back before popedom is read at the end of this pass. The
        // refusals on the set are lifted for a similar reason: left in place, they would make
        // later cases fail at the wrong step.
        if (c.step == YearEnd::Step::Registration)
            qm::testing::locked(centralDb()).execute(QStringLiteral("ALTER TABLE popedom_gone RENAME TO popedom"));
        if (c.step == YearEnd::Step::Clearing)
            qm::testing::locked(set()).execute(engine() == db::Engine::Sqlite
                                                   ? QStringLiteral("DROP TRIGGER qm_refuse_delete")
                                                   : QStringLiteral("DROP RULE qm_refuse_delete ON DBBankAccount"));
        if (c.step == YearEnd::Step::Copy)
            allowCopyMark();
        // The older registration of the same name is back, rights included.
        EXPECT_EQ(rows(centralDb(), QStringLiteral("SELECT ZTName, ZTDataBase, KJZG FROM ZT ORDER BY ZTName")), registered);
        EXPECT_EQ(rows(centralDb(), QStringLiteral("SELECT AccountID, QX FROM popedom WHERE ZT = '甲[2024]'")),
                  QStringList{QStringLiteral("003|old")});
    }
    EXPECT_EQ(m_ends, 0);
}

// The copy exists and marking it fails: the window says nothing changed, which holds because the
// copy is dropped; the program holds its set again, and the next run goes through.
TEST_P(YearEndTest, AFailureAfterTheCopyDropsItSoThatARetryWorks)
{
    yearData();
    if (engine() == db::Engine::Postgresql)
        closeConnections();
    refuseCopyMark();
    frmYearEnd& w = runWindow();
    // Only the beginning is compared, since the database's own error text follows the colon and
    // differs between SQLite and PostgreSQL.
    EXPECT_TRUE(dialogs->texts().last().startsWith(YearEnd::kFailed + QStringLiteral("\r\n原因：创建往年帐套数据库: ")))
        << dialogs->texts().last().toStdString();
    EXPECT_FALSE(m_admin().exists(copyName()));
    EXPECT_EQ(m_ends, 0);
    EXPECT_TRUE(gSignInLock) << "the program holds its set again";
    EXPECT_EQ(core::PeriodGuard(set()).read().JieZhangM, 12);

    // Dropping the copy does not lift the refusal on the set, so that is done here. The window is
    // unloaded too, because runWindow expects one whose button is enabled.
    allowCopyMark();
    ui::unload(w);
    runWindow();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("结转完毕!请重新进入调节相关信息后进行期初建账 . . .  "));
    EXPECT_EQ(m_ends, 1);
    // The connection is a temporary that ends with this statement, so it no longer holds the copy
    // open when TearDown drops it.
    EXPECT_EQ(core::PeriodGuard(*site().connect(copyName())).read().JieZhangM, 13);
}

// The set's commit is made on the server but its answer is lost, and the set shows the new year or
// cannot be told: the copy and its registration stay, the user is told which, nothing is undone.
TEST_P(YearEndTest, ACommitWhoseAnswerIsLostNeverDropsTheCopy)
{
    const struct {
        const char* name;
        bool setReadable; // false: the period row is gone when the set is looked at again
        bool done;
    } cases[] = {
        {"the set shows the new year", true, true},
        {"the set cannot be told", false, false},
    };
    yearData();
    if (engine() == db::Engine::Postgresql)
        closeConnections();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Committed is announced once the set's commit is made, so throwing here imitates a lost
        // answer and not a failed commit. The other steps pass untouched.
        const YearEnd::StepHook answerLost = [&](YearEnd::Step s) {
            if (s != YearEnd::Step::Committed)
                return;
            // Without its period row the set can no longer show which year it is in. The row is
            // deleted over a separate connection, apart from the one the run works on.
            if (!c.setReadable)
                qm::testing::locked(*site().connect(accountName())).execute(QStringLiteral("DELETE FROM JZOption"));
            throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("connection lost"));
        };
        const YearEndOutcome outcome = yearEnd().run(2024, answerLost);
        EXPECT_FALSE(outcome.result) << "the run reported success";
        // Neither case is reported as a success. The second value tells them apart: Done when the
        // set already shows the new year, Unknown when its period row cannot be found.
        EXPECT_EQ(outcome.unconfirmed, c.done ? YearEndOutcome::Unconfirmed::Done : YearEndOutcome::Unconfirmed::Unknown);
        const QString told = c.done ? YearEnd::kDoneDespiteFailure : YearEnd::kOutcomeUnknown.arg(copyName());
        EXPECT_EQ(outcome.result.message, told + QStringLiteral("\r\n原因：保存本年数据: connection lost"));
        // Dropping the copy at this point would lose the closed year, because the set's own
        // vouchers are already cleared, as the count of 0 below shows.
        EXPECT_TRUE(m_admin().exists(copyName()));
        EXPECT_EQ(core::PeriodGuard(*site().connect(copyName())).read().JieZhangM, 13);
        EXPECT_EQ(rows(centralDb(), QStringLiteral("SELECT ZTDataBase, KJZG FROM ZT WHERE ZTName = '甲[2024]'")),
                  QStringList{QStringLiteral("%1|001").arg(copyName())});
        EXPECT_EQ(countIn(set(), QStringLiteral("CerGather")), 0);

        // Back to the closed year for the next row.
        m_admin().drop(copyName());
        // Only the period row goes back to 2024 with December closed; the vouchers stay cleared
        // and the copy stays registered. Where the row was deleted, this UPDATE finds nothing and
        // the INSERT below brings it back.
        qm::testing::locked(set()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JieZhangM = 12"),
                                           {QDate(2024, 1, 1)});
        if (!c.setReadable)
            qm::testing::locked(set()).execute(
                QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM, JieZhangM) VALUES (?, 1, 12)"), {QDate(2024, 1, 1)});
    }
}

TEST_P(YearEndTest, AnExistingCopyStopsTheRunAndIsKept)
{
    yearData();
    // An empty database under the copy's name. The run did not make it, so it must not drop it,
    // unlike a copy of its own after a failure.
    m_admin().create(copyName());
    frmYearEnd& w = runWindow();

    EXPECT_EQ(dialogs->texts().last(), YearEnd::kFailed + QStringLiteral("\r\n原因：创建往年帐套数据库: 数据库已经存在!"));
    EXPECT_FALSE(w.OKButton->isEnabled());
    EXPECT_EQ(m_ends, 0);
    EXPECT_TRUE(m_admin().exists(copyName()));
    EXPECT_GT(countIn(set(), QStringLiteral("CerGather")), 0);
    EXPECT_TRUE(gSignInLock) << "the program holds its set again";
}

TEST_P(YearEndTest, RunsOnlyWhileNobodyElseIsSignedIn)
{
    yearData();
    // Stands for a second workstation. Shared locks go together, here with the fixture's own, but
    // they keep out the exclusive one that the year-end needs.
    auto other = db::SignInLock::tryTake(gZTConnStr, gCentralConnStr, db::SignInLock::Mode::Shared);
    ASSERT_TRUE(other);
    frmYearEnd& w = ui::form<frmYearEnd>();
    dialogs->answer(ui::Answer::Yes, QStringLiteral("你真的要进行年度结转吗?"));
    w.OKButton->click();
    EXPECT_EQ(dialogs->texts().last(), frmYearEnd::kOthersSignedIn);
    EXPECT_FALSE(m_admin().exists(copyName()));
    EXPECT_TRUE(gSignInLock);
    other.reset();

    // While a year-end runs nobody signs in.
    gSignInLock.reset();
    auto yearEnd = db::SignInLock::tryTake(gZTConnStr, gCentralConnStr, db::SignInLock::Mode::Exclusive);
    ASSERT_TRUE(yearEnd);
    dialogs->clearShown();
    // Signing in is refused with a message as long as the exclusive lock lives; once that is
    // released, the same call succeeds.
    EXPECT_FALSE(core::HoldSignIn(gZTConnStr));
    EXPECT_EQ(dialogs->texts(), QStringList{core::kYearEndRunning});
    yearEnd.reset();
    EXPECT_TRUE(core::HoldSignIn(gZTConnStr));
}

TEST_P(YearEndTest, TheNewYearOpensThroughTheWizardButTheClosedYearDoesNot)
{
    // The openings agree, 1000 = 400 + 600, and so do the carried balances after the voucher: 1300
    // = 700 + 600.
    opening(QStringLiteral("1001"), 1000);
    opening(QStringLiteral("2001"), 400);
    opening(QStringLiteral("3001"), 600);
    voucher(QDate(2024, 3, 5), 1, QStringLiteral("1001"), QStringLiteral("2001"), 300);
    runWindow();
    ASSERT_EQ(m_ends, 1);

    // Signed in again in December of the year just closed: that year stays closed.
    EXPECT_EQ(OpeningChecks(set()).run(1).passed(), true);
    const common::StoreResult reopened = PeriodControl(set()).openBooks(QDate(2024, 1, 1), QStringLiteral("1"));
    EXPECT_FALSE(reopened) << "the closed year was opened again";
    EXPECT_EQ(reopened.message, QStringLiteral("2024年度已经进行年终结转,不能再次建账!"));
    EXPECT_FALSE(core::PeriodGuard(set()).read().opened());

    // With the work date in January 2025 the wizard proposes the first day of the new year, and
    // openBooks accepts it on the same set that has just refused 2024.
    gWorkDate = QDate(2025, 1, 6);
    FrmJianZhangWizard& wizard = ui::form<FrmJianZhangWizard>();
    EXPECT_EQ(wizard.DtpJzrq->date(), QDate(2025, 1, 1));
    EXPECT_TRUE(PeriodControl(set()).openBooks(wizard.DtpJzrq->date(), QStringLiteral("1")));
    const core::PeriodRow opened = core::PeriodGuard(set()).read();
    EXPECT_EQ(opened.JianZhang, QDate(2025, 1, 1));
    EXPECT_EQ(opened.JianZhangM, 1);
}

// A TEST_P body runs only with the parameters an instantiation supplies, here the engines. The
// tests ask engine() where the two differ: for connections closed ahead of a copy and for refusals
// written as a trigger or as a rule.
QM_INSTANTIATE_ENGINES(YearEndTest);

} // namespace

} // namespace qm::closing::testing
