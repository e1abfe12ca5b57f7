/*
 * Checks how the period row in JZOption moves through opening, closing, un-posting and the new
 * year, and what the month-end checks report. Tests set the row directly, call a store, then read
 * the outcome back from the database as well as from the returned result. JieZhangM holds the last
 * closed month: NULL when there is none, 12 for a closed year, 13 for a copy of the previous year.
 * A refusal comes back as a result with a message, while a failing statement throws DbError.
 */
#include "closing/period/MonthEndChecks.h"
#include "closing/period/MonthUnposting.h"
#include "closing/period/PeriodControl.h"
#include "closing/tests/PeriodFixture.h"
#include "core/PeriodGuard.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/testing/LockedWrites.h"

#include <functional>

namespace qm::closing::testing {

namespace {

class PeriodStoresTest : public PeriodTest {
protected:
    // Reads through a new guard on each call, so an assertion sees the stored row and not one read
    // before a write.
    core::PeriodRow row() { return core::PeriodGuard(db()).read(); }
    // A trigger that refuses every update of `table`.
    void refuseUpdates(const QString& table)
    {
        // A SQLite trigger can raise the error in its own body, while PostgreSQL needs a trigger
        // function. Both triggers fire per row, so an update that matches no row still passes.
        if (engine() == db::Engine::Sqlite) {
            qm::testing::locked(db()).execute(
                QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(table));
            return;
        }
        // The function's name is fixed and the statement has no OR REPLACE, so on PostgreSQL this
        // helper can be called once per database.
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE FUNCTION refuse_update() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
                           "END $$ LANGUAGE plpgsql"));
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION refuse_update()")
                .arg(table));
    }
};

TEST_P(PeriodStoresTest, RowStatesAndOpenMonths)
{
    // A month is open from the opening month on and after the last closed one: opening month 4
    // with month 5 closed leaves 6 to 12 open. Without an opening date no month is open, whatever
    // the opening month says, and the same holds once JieZhangM reaches 12 or 13.
    const struct {
        const char* name;
        std::optional<QDate> opened;
        int openingMonth;
        std::optional<int> lastClosed;
        core::PeriodState state;
        QString openMonths; // 1 to 12, "x" open
    } cases[] = {
        {"chosen", std::nullopt, 5, std::nullopt, core::PeriodState::MonthChosen, QStringLiteral("............")},
        {"opened", QDate(2024, 4, 1), 4, std::nullopt, core::PeriodState::Opened, QStringLiteral("...xxxxxxxxx")},
        {"closed", QDate(2024, 4, 1), 4, 5, core::PeriodState::ClosedUpTo, QStringLiteral(".....xxxxxxx")},
        {"year", QDate(2024, 1, 1), 1, 12, core::PeriodState::YearClosed, QStringLiteral("............")},
        {"copy", QDate(2024, 1, 1), 1, 13, core::PeriodState::PreviousYearCopy, QStringLiteral("............")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setPeriod(c.opened, c.openingMonth, c.lastClosed);
        const core::PeriodRow r = row();
        EXPECT_EQ(r.state(), c.state);
        // The twelve answers become one string, so a failure shows at once which months differ.
        QString open;
        for (int m = 1; m <= 12; ++m)
            open += r.monthOpen(m) ? u'x' : u'.';
        EXPECT_EQ(open, c.openMonths);
    }
    removePeriod();
    EXPECT_EQ(row().state(), core::PeriodState::NoRow);
    EXPECT_FALSE(row().monthOpen(1));
}

TEST_P(PeriodStoresTest, OpeningKeepsTheChosenMonthOrInsertsTheTypedOne)
{
    // The row already carries month 4 but no date. Opening fills in the date and keeps 4; the
    // typed 9 is ignored.
    setPeriod(std::nullopt, 4, std::nullopt);
    EXPECT_TRUE(PeriodControl(db()).openBooks(QDate(2024, 4, 1), QStringLiteral("9")));
    EXPECT_EQ(row().JianZhang, QDate(2024, 4, 1));
    EXPECT_EQ(row().JianZhangM, 4);
    EXPECT_EQ(row().state(), core::PeriodState::Opened);

    // With no row to keep, the typed month is inserted. The date is stored as typed, the 15th, not
    // moved to the first of the month.
    removePeriod();
    PeriodControl(db()).openBooks(QDate(2024, 6, 15), QStringLiteral("6"));
    EXPECT_EQ(row().JianZhang, QDate(2024, 6, 15));
    EXPECT_EQ(row().JianZhangM, 6);
    EXPECT_EQ(count(QStringLiteral("JZOption")), 1);
}

TEST_P(PeriodStoresTest, AnOpeningMonthOutsideTheYearIsRefusedBeforeAnyWrite)
{
    // 0 and 13 lie just outside the range; the other two are not numbers. The row is removed for
    // each value, so a count of 0 shows that the refusal came without an insert.
    for (const QString& typed : {QStringLiteral("0"), QStringLiteral("13"), QStringLiteral("abc"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        removePeriod();
        const common::StoreResult opened = PeriodControl(db()).openBooks(QDate(2024, 1, 1), typed);
        EXPECT_FALSE(opened) << "no refusal";
        EXPECT_EQ(opened.message, QStringLiteral("建账月份应为1至12!"));
        EXPECT_EQ(count(QStringLiteral("JZOption")), 0);
    }
}

TEST_P(PeriodStoresTest, ClosingStepsOneMonthAndOnlyTheMonthToClose)
{
    // Opened in April with nothing closed, the month to close is 4. So 5 is refused at first and
    // accepted only after 4, which leaves 6 as the next.
    setPeriod(QDate(2024, 4, 1), 4, std::nullopt);
    EXPECT_EQ(PeriodControl(db()).closeMonth(5).message, PeriodControl::kWrongMonth);
    EXPECT_TRUE(jieZhangM().isNull());
    EXPECT_TRUE(PeriodControl(db()).closeMonth(4));
    EXPECT_EQ(jieZhangM().toInt(), 4);
    EXPECT_TRUE(PeriodControl(db()).closeMonth(5));
    EXPECT_EQ(row().monthToClose(), 6);
    // After December there is no further month to close. The refusal of 13 matters because that
    // value in JieZhangM marks a copy of the previous year, which a close must not produce.
    setPeriod(QDate(2024, 1, 1), 1, 12);
    EXPECT_FALSE(PeriodControl(db()).closeMonth(13));
    EXPECT_EQ(jieZhangM().toInt(), 12);
}

// The window of one workstation read month 1 as the month to close; another closed it meanwhile.
TEST_P(PeriodStoresTest, OfTwoWorkstationsClosingTheSameMonthOneWins)
{
    // A second connection to the same account set stands for the other workstation. Both closes
    // get the month read before either wrote, so the second one carries a stale month and must not
    // advance the row to 2.
    const std::unique_ptr<db::Connection> other = site().connect(accountName());
    const int shown = *row().monthToClose();
    EXPECT_TRUE(PeriodControl(*other).closeMonth(shown));
    EXPECT_EQ(PeriodControl(db()).closeMonth(shown).message, PeriodControl::kWrongMonth);
    EXPECT_EQ(jieZhangM().toInt(), 1);
}

TEST_P(PeriodStoresTest, NewYearAndPreviousYearCopy)
{
    setPeriod(QDate(2024, 1, 1), 1, 12);
    PeriodControl(db()).markPreviousYearCopy();
    EXPECT_EQ(row().state(), core::PeriodState::PreviousYearCopy);
    // Starting the year leaves exactly one row, back at month 1 with no opening date, which is why
    // the state is MonthChosen and not Opened.
    PeriodControl(db()).startNewYear();
    EXPECT_EQ(count(QStringLiteral("JZOption")), 1);
    EXPECT_EQ(row().state(), core::PeriodState::MonthChosen);
    EXPECT_EQ(row().JianZhangM, 1);
}

TEST_P(PeriodStoresTest, UnpostingClearsTheMonthAndStepsThePeriodBack)
{
    // The month passed is the one to close, the last closed plus one, and the period goes back by
    // one: with 5 closed, un-posting 6 leaves 4. Going back from the opening month leaves NULL,
    // not 0. With the year closed, month 13 is passed and 12 becomes 11.
    const struct {
        const char* name;
        int openingMonth;
        std::optional<int> lastClosed;
        int month;
        QVariant after;
    } cases[] = {
        {"nothing closed", 1, std::nullopt, 1, QVariant()},
        {"opening month closed", 1, 1, 2, QVariant()},
        {"five closed", 1, 5, 6, QVariant(4)},
        {"year closed", 1, 12, 13, QVariant(11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearVouchers();
        setPeriod(QDate(2024, c.openingMonth, 1), c.openingMonth, c.lastClosed);
        // Month 13 has no dates of its own, so its vouchers go into December. The second voucher
        // lies in a neighbouring month, the next one or November beside December, to show that
        // un-posting leaves other months alone.
        const int month = std::min(c.month, 12);
        voucher(QDate(2024, month, 10), 1, QStringLiteral("1001"), QStringLiteral("3001"), 10);
        voucher(QDate(2024, month == 12 ? 11 : month + 1, 10), 1, QStringLiteral("1001"), QStringLiteral("3001"), 10);
        markPosted(2024, month);
        markPosted(2024, month == 12 ? 11 : month + 1);
        EXPECT_TRUE(MonthUnposting(db()).run({2024, c.month}));
        // Two months are posted. A real month loses its ledger row, posting marks and audit
        // result, leaving one of each; month 13 only moves the period, so both stay.
        const int cleared = c.month <= 12 ? 1 : 0;
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZhongZhang")).toInt(), 2 - cleared);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CerGather WHERE JiZhangFlag = 1 AND JiZZFlag = 1")).toInt(),
                  2 - cleared);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CerCheck WHERE JiZhang = 1")).toInt(), 2 - cleared);
        // Null is compared first because a NULL read with toInt gives 0 and would pass for a
        // number.
        EXPECT_EQ(jieZhangM().isNull(), c.after.isNull());
        if (!c.after.isNull()) {
            EXPECT_EQ(jieZhangM().toInt(), c.after.toInt());
        }
    }
}

// The window showed month 3 as the month to close; another workstation closed it meanwhile.
TEST_P(PeriodStoresTest, UnpostingAMonthNoLongerToCloseIsRefusedAndChangesNothing)
{
    // With 3 closed the month to close is 4, so a request for 3 is stale.
    setPeriod(QDate(2024, 1, 1), 1, 3);
    voucher(QDate(2024, 3, 10), 1, QStringLiteral("1001"), QStringLiteral("3001"), 10);
    markPosted(2024, 3);
    const common::StoreResult unposted = MonthUnposting(db()).run({2024, 3});
    EXPECT_FALSE(unposted);
    EXPECT_EQ(unposted.message, PeriodControl::kWrongMonth);
    EXPECT_EQ(count(QStringLiteral("ZhongZhang")), 1);
    EXPECT_EQ(jieZhangM().toInt(), 3);
}

// Each write of the period row with another workstation's change landing after the window read
// the row: changed in place, or deleted and put back as another row (as a new year's start does).
// A close and an un-posting require the month the window showed and refuse a row that moved; the
// opening date typed is written whatever the row holds, and the rest of the row stands.
TEST_P(PeriodStoresTest, EachPeriodWriteOverAnotherWorkstationsChange)
{
    // The new row holds 5, a value that neither the starting 2 nor a close of 3 would give, so
    // reading 5 afterwards proves the new row was left untouched.
    const char* const replaced = "DELETE FROM JZOption; INSERT INTO JZOption (JianZhang, JianZhangM, JieZhangM) "
                                 "VALUES ('2024-01-01', 1, 5)";
    // Each case changes the row with the script in meanwhile, then runs write. An empty refusal
    // means the write must succeed. The query in stands picks the value that would differ if the
    // write had overwritten the other change.
    const struct {
        const char* name;
        std::optional<int> lastClosed;
        const char* meanwhile;
        std::function<common::StoreResult(db::Connection&)> write;
        QString refusal;
        const char* stands;
        QVariant expected;
    } cases[] = {
        {"a close of a month closed meanwhile", 2, "UPDATE JZOption SET JieZhangM = 3",
         [](db::Connection& c) { return PeriodControl(c).closeMonth(3); }, PeriodControl::kWrongMonth,
         "SELECT JieZhangM FROM JZOption", 3},
        {"a close over a row put in the row's place", 2, replaced,
         [](db::Connection& c) { return PeriodControl(c).closeMonth(3); }, PeriodControl::kWrongMonth,
         "SELECT JieZhangM FROM JZOption", 5},
        {"an un-posting of a month closed meanwhile", 2, "UPDATE JZOption SET JieZhangM = 3",
         [](db::Connection& c) {
             // Month 3 was right while 2 was the last closed. The change makes 4 the month to
             // close, so the ledger row that markPosted added for March must remain.
             return MonthUnposting(c).run({2024, 3});
         },
         PeriodControl::kWrongMonth, "SELECT count(*) FROM ZhongZhang", 1},
        {"an un-posting over a row put in the row's place", 2, replaced,
         [](db::Connection& c) {
             return MonthUnposting(c).run({2024, 3});
         },
         PeriodControl::kWrongMonth, "SELECT count(*) FROM ZhongZhang", 1},
        {"the opening date typed beside a month closed meanwhile", std::nullopt, "UPDATE JZOption SET JieZhangM = 1",
         [](db::Connection& c) { return PeriodControl(c).openBooks(QDate(2024, 1, 5), QStringLiteral("1")); }, QString(),
         "SELECT count(*) FROM JZOption WHERE JieZhangM = 1 AND JianZhang IS NOT NULL", 1},
        {"the opening date typed onto a row put in the row's place", std::nullopt,
         "DELETE FROM JZOption; INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (NULL, 3)",
         [](db::Connection& c) { return PeriodControl(c).openBooks(QDate(2024, 3, 5), QStringLiteral("1")); }, QString(),
         "SELECT JianZhangM FROM JZOption", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearVouchers();
        setPeriod(QDate(2024, 1, 1), 1, c.lastClosed);
        voucher(QDate(2024, 3, 10), 1, QStringLiteral("1001"), QStringLiteral("3001"), 10);
        markPosted(2024, 3);
        row(); // as the window reads it
        // Run as a script because some changes hold two statements. It must come after the period
        // is set and before the write, or there would be no conflict to test.
        qm::testing::locked(*otherWorkstation()).executeScript(QString::fromUtf8(c.meanwhile));
        const common::StoreResult written = c.write(db());
        EXPECT_EQ(written.message, c.refusal);
        EXPECT_EQ(value(QString::fromUtf8(c.stands)).toInt(), c.expected.toInt());
        // A refused write must give up the write lock as well, or the connection would carry it
        // into the next case.
        EXPECT_FALSE(db().writeLocked());
    }
}

TEST_P(PeriodStoresTest, AFailingUnpostingStatementChangesNothing)
{
    setPeriod(QDate(2024, 1, 1), 1, 2);
    voucher(QDate(2024, 3, 10), 1, QStringLiteral("1001"), QStringLiteral("3001"), 10);
    markPosted(2024, 3);
    // Set only after markPosted, which itself updates CerGather and would be refused too.
    refuseUpdates(QStringLiteral("CerGather"));
    EXPECT_THROW(MonthUnposting(db()).run({2024, 3}), db::DbError);
    // The ledger row, the audit mark and the closed month all stand, so whatever the run wrote
    // before the refused update has been rolled back.
    EXPECT_EQ(count(QStringLiteral("ZhongZhang")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT JiZhang FROM CerCheck")).toInt(), 1);
    EXPECT_EQ(jieZhangM().toInt(), 2);
}

TEST_P(PeriodStoresTest, EquationOfTheMonthEnd)
{
    MonthEndChecks checks(db());
    // An empty set balances: all three totals are zero, and zero equals zero.
    const EquationTotals none = checks.equation(3);
    EXPECT_FALSE(none.property || none.liabilities || none.rights);
    EXPECT_TRUE(none.isEqu);

    opening(QStringLiteral("1001"), 1000);
    opening(QStringLiteral("1602"), 100);
    opening(QStringLiteral("2001"), 400);
    opening(QStringLiteral("3001"), 500);
    voucher(QDate(2024, 2, 5), 1, QStringLiteral("1001"), QStringLiteral("2001"), 50);
    voucher(QDate(2024, 3, 5), 1, QStringLiteral("1001"), QStringLiteral("3001"), 25.5);
    voucher(QDate(2024, 4, 5), 1, QStringLiteral("1001"), QStringLiteral("3001"), 7); // after the month
    // Assets are 1000 - 100 + 50 + 25.5 = 975.50, with the credit account 1602 taken off.
    // Liabilities are 400 + 50 = 450 and equity 500 + 25.5 = 525.50, which together give 975.50.
    // The April voucher of 7 is left out.
    const EquationTotals equal = checks.equation(3);
    EXPECT_TRUE(equal.isEqu);
    EXPECT_EQ(equal.property, core::Money::fromText(QStringLiteral("975.50")));
    EXPECT_EQ(equal.liabilities, core::Money::fromText(QStringLiteral("450")));
    EXPECT_EQ(equal.rights, core::Money::fromText(QStringLiteral("525.50")));

    // Revenue on 5101 belongs to none of the three totals, so assets rise by 3 to 978.50 with
    // nothing against them. That is how profit not yet carried over shows up.
    voucher(QDate(2024, 3, 6), 2, QStringLiteral("1001"), QStringLiteral("5101"), 3);
    const EquationTotals unequal = checks.equation(3);
    EXPECT_FALSE(unequal.isEqu);
    EXPECT_EQ(unequal.property, core::Money::fromText(QStringLiteral("978.50")));
}

TEST_P(PeriodStoresTest, MovementsLeftOnCostAndProfitAccounts)
{
    addProject(7, QStringLiteral("甲项目"), QStringLiteral("5101"));
    addProject(8, QStringLiteral("乙项目"), QStringLiteral("5101"));
    // An amount below half a cent yields no line in the message, so 4101 is missing from the
    // expected text.
    voucher(QDate(2024, 3, 5), 1, QStringLiteral("4101"), QStringLiteral("1001"), 0.004);
    // The two equal amounts differ only in project. They must give two lines of 12.5, not one of
    // 25, because balances are kept per account and project.
    voucher(QDate(2024, 3, 6), 2, QStringLiteral("5101"), QStringLiteral("1001"), 12.5, {{QStringLiteral("xmhs_ID"), 7}});
    voucher(QDate(2024, 3, 7), 3, QStringLiteral("5101"), QStringLiteral("1001"), 12.5, {{QStringLiteral("xmhs_ID"), 8}});
    voucher(QDate(2024, 4, 7), 1, QStringLiteral("5101"), QStringLiteral("1001"), 99); // another month
    const QVector<UnbalancedMovement> rows = MonthEndChecks(db()).unbalancedMovements(2024, 3);
    EXPECT_EQ(MonthEndChecks::movementMessage(rows),
              QStringLiteral("信息：成本、损益类科目(辅助核算)存在余额。\n5101余额:12.5\n5101余额:12.5"));
    EXPECT_TRUE(MonthEndChecks(db()).unbalancedMovements(2024, 2).isEmpty());
}

} // namespace

// Parameterised tests run only through an instantiation; without it none of the tests above would
// run on any engine.
QM_INSTANTIATE_ENGINES(PeriodStoresTest);

} // namespace qm::closing::testing
