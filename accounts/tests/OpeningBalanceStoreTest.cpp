/*
 * Checks how opening balances are stored, totalled and removed in CateQCSurplus. An account has an
 * own row for a month and, where it is split by dimensions, further rows for the dimension values;
 * each row has a money half and a quantity half. The procedures SurplusToSum and SurplusToSum1
 * answer totals, update_CateSurplus writes them, and OpeningRollUp carries them up to the parents.
 * OpeningBalanceStore handles single typed cells, account lists, direction changes and the build
 * month. Fixture helpers such as put(), row() and surplus() write and read rows around these
 * calls.
 */
#include "accounts/opening/OpeningBalanceProcedures.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/opening/OpeningBalanceStore.h"
#include "accounts/opening/OpeningRollUp.h"
#include "accounts/tests/OpeningBalancesFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/ProcedureRegistry.h"
#include "core/tests/MoneyTesting.h"

#include <cmath>
#include <limits>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::collect;
using qm::accounts::testing::money;
using qm::accounts::testing::OpeningBalancesTest;
using qm::accounts::testing::values;

namespace {

class OpeningBalanceStoreTest : public OpeningBalancesTest {
protected:
    // The arguments go in without names, so their order must be the order in which the procedure
    // takes its parameters.
    db::RowSet call(const QString& name, const QVariantList& args)
    {
        db::ProcParams params;
        for (const QVariant& a : args)
            params.push_back({QString(), a});
        return db().call(name, params);
    }
    // Three levels of parents over detail accounts of both directions, and a second branch.
    void threeLevels()
    {
        account(QStringLiteral("1002"), QStringLiteral("银行存款"), false);
        account(QStringLiteral("1002-1"), QStringLiteral("工商银行"), true);
        account(QStringLiteral("1002-2"), QStringLiteral("建设银行"), false);
        account(QStringLiteral("1002-2-1"), QStringLiteral("基本户"), false);
        account(QStringLiteral("1002-2-1-1"), QStringLiteral("人民币"), true);
        // The one credit account of the branch: its balance counts against its debit parents.
        account(QStringLiteral("1002-2-1-2"), QStringLiteral("透支"), true, QStringLiteral("贷"));
    }
};

TEST_P(OpeningBalanceStoreTest, AddedRowTakesTheDefaultsAndMixedKindsCompareAsText)
{
    // Only three columns are named, so the others show what the table itself fills in.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1001', 1, 10)"));
    put(QStringLiteral("1405"), 1, money(5), QStringLiteral("XMHS_ID,BMHS_ID"), QStringLiteral("3,12"));
    // The column now holds both '0' and "3,12". The comparison has to be one of text, since "3,12"
    // is no number, and it finds just the row without dimensions.
    const db::RowSet rs = db().query(QStringLiteral("SELECT * FROM CateQCSurplus WHERE IDNumber = '0'"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("fztype")), QStringLiteral("Default"));
    for (const char* c : {"DebitSum", "CreditSum", "QuantityDebit", "QuantityCredit", "QuantitySurplus"})
        EXPECT_EQ(rs.number(QString::fromLatin1(c)), 0.0) << c;
    // BMHS_ID is the second name in "XMHS_ID,BMHS_ID", so the second value of "3,12" is picked,
    // which is 12.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GetIndexValue(IDNumber, GetFZIndex('BMHS_ID', fztype)) FROM CateQCSurplus "
                                         "WHERE Code = '1405'"))
                  .toInt(),
              12);
}

TEST_P(OpeningBalanceStoreTest, SurplusToSumTotalsTheDimensionRowsOnly)
{
    // money() takes the surplus first, then debit and credit: this row has surplus 100, debit 40
    // and credit 10.
    put(QStringLiteral("1405"), 3, money(100, 40, 10), QStringLiteral("XMHS_ID"), QStringLiteral("3"));
    put(QStringLiteral("1405"), 3, money(50, 5, 0), QStringLiteral("XMHS_ID"), QStringLiteral("4"));
    // The account's own row. Were it counted, the surplus total would be 1149 and a later run
    // would add the last total to itself.
    put(QStringLiteral("1405"), 3, money(999));
    put(QStringLiteral("1403"), 3, money(7));

    const db::RowSet rmb = call(QStringLiteral("SurplusToSum"), {QStringLiteral("1405"), QStringLiteral("RMB"), 3});
    ASSERT_EQ(rmb.recordCount(), 1);
    // The answer's columns are debit, credit and surplus: 40 + 5 = 45, 10 + 0 = 10 and 100 + 50 =
    // 150.
    EXPECT_EQ(rmb.valueAt(0, 0).toDouble(), 45.0);
    EXPECT_EQ(rmb.valueAt(0, 1).toDouble(), 10.0);
    EXPECT_EQ(rmb.valueAt(0, 2).toDouble(), 150.0);
    // Rows of zero quantity still answer, so the money written before them survives.
    const db::RowSet amount = call(QStringLiteral("SurplusToSum"), {QStringLiteral("1405"), QString(), 3});
    ASSERT_EQ(amount.recordCount(), 1);
    EXPECT_EQ(amount.valueAt(0, 2).toDouble(), 0.0);
    // 1403 has only an own row, so the answer has no record at all. An account without dimension
    // rows can thus be told from one whose rows total zero.
    EXPECT_EQ(call(QStringLiteral("SurplusToSum"), {QStringLiteral("1403"), QStringLiteral("RMB"), 3}).recordCount(), 0);
    EXPECT_EQ(call(QStringLiteral("SurplusToSum"), {QStringLiteral("1405"), QStringLiteral("RMB"), 1}).recordCount(), 0);
}

TEST_P(OpeningBalanceStoreTest, SurplusToSum1TurnsBalancesIntoTheParentsDirection)
{
    account(QStringLiteral("1122"), QStringLiteral("应收账款"), false);
    account(QStringLiteral("1122-1"), QStringLiteral("甲"), true);
    account(QStringLiteral("1122-2"), QStringLiteral("乙"), true, QStringLiteral("贷"));
    account(QStringLiteral("1123"), QStringLiteral("预付账款"), false);
    put(QStringLiteral("1122-1"), 1, money(500, 20, 0));
    put(QStringLiteral("1122-2"), 1, money(200, 0, 5));
    // The parent's own row must stay out of the total; the pattern "1122-%" doesn't match the code
    // 1122 itself.
    put(QStringLiteral("1122"), 1, money(12345));

    const db::RowSet rs =
        call(QStringLiteral("SurplusToSum1"), {QStringLiteral("1122-%"), QStringLiteral("RMB"), QStringLiteral("借"), 1});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.valueAt(0, 0).toDouble(), 20.0);
    EXPECT_EQ(rs.valueAt(0, 1).toDouble(), 5.0);
    // 甲 is a debit account with 500 and 乙 a credit account with 200, so the debit parent gets 500
    // - 200 = 300. The debit and credit sums above aren't turned: they stay 20 and 5.
    EXPECT_EQ(rs.valueAt(0, 2).toDouble(), 300.0);
    EXPECT_EQ(call(QStringLiteral("SurplusToSum1"), {QStringLiteral("1123-%"), QStringLiteral("RMB"), QStringLiteral("借"), 1})
                  .recordCount(),
              0);
}

TEST_P(OpeningBalanceStoreTest, UpdateCateSurplusWritesOneHalfOfTheOwnRow)
{
    // Unit RMB selects the money half. The local name hides the money() helper for the rest of
    // this test.
    db::ProcParams money = {{QStringLiteral("CateCode"), QStringLiteral("1405")},
                            {QStringLiteral("Unit"), QStringLiteral("RMB")},
                            {QStringLiteral("JZMonth"), 2},
                            {QStringLiteral("Debit"), 1.5},
                            {QStringLiteral("Credit"), 2.5},
                            {QStringLiteral("Surplus"), 3.5}};
    db().call(QStringLiteral("update_CateSurplus"), money);
    // An empty unit selects the quantity half. The parameter names differ from those of the first
    // call while the order is the same, so the procedure has to go by position.
    db::ProcParams amount = {{QStringLiteral("Code_1"), QStringLiteral("1405")},
                             {QStringLiteral("Unit_2"), QString()},
                             {QStringLiteral("JZMonth_3"), 2},
                             {QStringLiteral("DebitSum_4"), 4.0},
                             {QStringLiteral("Creditsum_5"), 5.0},
                             {QStringLiteral("Surplus_6"), 6.0}};
    db().call(QStringLiteral("update_CateSurplus"), amount);
    const auto r = row(QStringLiteral("1405"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->debit.toDouble(), 1.5);
    EXPECT_EQ(r->surplus.toDouble(), 3.5);
    EXPECT_EQ(r->quantityCredit.toDouble(), 5.0);
    EXPECT_EQ(r->quantitySurplus.toDouble(), 6.0);
    // The second call found the row that the first one had added and filled its other half.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 1);
}

TEST_P(OpeningBalanceStoreTest, RollUpTotalsThreeLevelsAndDimensionAccounts)
{
    threeLevels();
    addDimension(QStringLiteral("BMHS_ID"), QStringLiteral("部门"));
    account(QStringLiteral("1405"), QStringLiteral("库存商品"), true, QStringLiteral("借"), {QStringLiteral("XMHS_ID")});
    account(QStringLiteral("1403"), QStringLiteral("原材料"), true, QStringLiteral("借"), {QStringLiteral("BMHS_ID")});
    account(QStringLiteral("1411"), QStringLiteral("周转材料"), true, QStringLiteral("借"), {QStringLiteral("CKGL")});
    account(QStringLiteral("2202"), QStringLiteral("应付账款"), false, QStringLiteral("贷"));
    account(QStringLiteral("2202-1"), QStringLiteral("甲"), true, QStringLiteral("贷"));
    // The figures add up from the bottom: 1002-2-1 gets 500 - 200 = 300, 1002-2 takes over that
    // 300, and 1002 gets 100 + 300 = 400.
    put(QStringLiteral("1002-1"), 3, money(100, 10, 0));
    put(QStringLiteral("1002-2-1-1"), 3, money(500, 0, 20));
    put(QStringLiteral("1002-2-1-2"), 3, money(200));
    put(QStringLiteral("1405"), 3, money(70), QStringLiteral("XMHS_ID"), QStringLiteral("3"));
    put(QStringLiteral("1405"), 3, money(30), QStringLiteral("XMHS_ID"), QStringLiteral("4"));
    put(QStringLiteral("1403"), 3, money(8), QStringLiteral("BMHS_ID"), QStringLiteral("12"));
    put(QStringLiteral("1411"), 3, money(66)); // stale: no warehouse rows
    put(QStringLiteral("2202"), 3, money(50)); // stale: no sub-account rows
    put(QStringLiteral("1001"), 7, money(0));  // all zero, another month

    OpeningRollUp(db()).run(3);

    EXPECT_EQ(surplus(QStringLiteral("1002-2-1")), 300.0);
    EXPECT_EQ(surplus(QStringLiteral("1002-2")), 300.0);
    EXPECT_EQ(surplus(QStringLiteral("1002")), 400.0);
    // Debit and credit are carried up three levels without regard to direction: 10 from 1002-1 and
    // 20 from 1002-2-1-1.
    EXPECT_EQ(row(QStringLiteral("1002"))->debit.toDouble(), 10.0);
    EXPECT_EQ(row(QStringLiteral("1002"))->credit.toDouble(), 20.0);
    // An account with dimensions gets its own row from its dimension rows, here 70 + 30.
    EXPECT_EQ(surplus(QStringLiteral("1405")), 100.0);
    EXPECT_EQ(surplus(QStringLiteral("1403")), 8.0);
    // An own row with nothing below it to total is removed and not left at its old figure.
    EXPECT_FALSE(has(QStringLiteral("1411")));
    EXPECT_FALSE(has(QStringLiteral("2202")));
    // The cleanup isn't bound to the month of the run: the zero row put in month 7 is gone after
    // run(3).
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE DebitSum = 0 AND CreditSum = 0 AND Surplus = 0 "
                                   "AND QuantityDebit = 0 AND QuantityCredit = 0 AND QuantitySurplus = 0")),
              0);
}

// Amounts and quantities of children that net to zero in double (0.1 + 0.2 - 0.3) total an
// exact zero: the parents' rows go with the all-zero cleanup.
TEST_P(OpeningBalanceStoreTest, RollUpOfChildrenNettingToZeroIsExact)
{
    threeLevels();
    put(QStringLiteral("1002-1"), 1, values(0, 0, 0.1, 0, 0, 0.1));
    put(QStringLiteral("1002-2-1-1"), 1, values(0, 0, 0.2, 0, 0, 0.2));
    put(QStringLiteral("1002-2-1-2"), 1, values(0, 0, 0.3, 0, 0, 0.3)); // a credit account
    // 1002-2-1 and 1002-2 get 0.2 - 0.3 = -0.1, and 1002 gets 0.1 - 0.1 = 0. Plain double sums
    // would leave a tiny remainder there, and the row would escape the cleanup.
    OpeningRollUp(db()).run(1);
    EXPECT_FALSE(has(QStringLiteral("1002")));
    EXPECT_EQ(surplus(QStringLiteral("1002-2")), -0.1);
    // Compared as Quantity and not as double, so the decimal value must match exactly.
    EXPECT_EQ(row(QStringLiteral("1002-2"))->quantitySurplus, qm::core::Quantity::fromText(QStringLiteral("-0.1")));

    // Sums handed to the writer of rolled-up rows are written exact.
    db::ProcParams noisy = {{QStringLiteral("CateCode"), QStringLiteral("1002")},
                            {QStringLiteral("Unit"), QStringLiteral("RMB")},
                            {QStringLiteral("JZMonth"), 1},
                            {QStringLiteral("Debit"), 0.1 + 0.2},
                            {QStringLiteral("Credit"), 0.1 + 0.2 - 0.3},
                            {QStringLiteral("Surplus"), 100.004}};
    db().call(QStringLiteral("update_CateSurplus"), noisy);
    // The column is read directly, so the check sees the stored number: 0.1 + 0.2 is slightly
    // above 0.3 in double and must arrive as 0.3. In the same way the tiny credit becomes 0 and
    // 100.004 becomes 100.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DebitSum FROM CateQCSurplus WHERE Code = '1002'")).toDouble(), 0.3);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CreditSum FROM CateQCSurplus WHERE Code = '1002'")).toDouble(), 0.0);
    EXPECT_EQ(surplus(QStringLiteral("1002")), 100.0);
    // What no amount holds is refused, in any of the three values, and nothing is written.
    const double beyond[] = {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             1e308, 12345678901234567.89};
    // Positions 3, 4 and 5 are Debit, Credit and Surplus in the parameter list.
    for (int position : {3, 4, 5}) {
        for (double value : beyond) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(value).arg(position).toStdString());
            db::ProcParams refused = noisy;
            refused[position].value = value;
            // Code 1001 has no row in this test, so anything written before the refusal would show
            // up in has() below.
            refused[0].value = QStringLiteral("1001");
            EXPECT_THROW(db().call(QStringLiteral("update_CateSurplus"), refused), qm::core::MoneyError);
        }
    }
    EXPECT_FALSE(has(QStringLiteral("1001")));
    EXPECT_EQ(surplus(QStringLiteral("1002")), 100.0);
}

TEST_P(OpeningBalanceStoreTest, RollUpThatFailsHalfWayChangesNothing)
{
    threeLevels();
    account(QStringLiteral("1405"), QStringLiteral("库存商品"), true, QStringLiteral("借"), {QStringLiteral("XMHS_ID")});
    put(QStringLiteral("1405"), 1, money(70), QStringLiteral("XMHS_ID"), QStringLiteral("3"));
    put(QStringLiteral("1002-2-1-1"), 1, money(500));
    put(QStringLiteral("1002"), 1, money(1));
    int calls = 0;
    // Replaces the procedure with one that answers two calls with fixed sums and fails on the
    // third, when the roll-up is already part of the way through its parents.
    db::ProcedureRegistry::add(QStringLiteral("SurplusToSum1"), [&calls](db::Connection&, db::ProcParams&) -> db::RowSet {
        if (++calls > 2)
            throw db::DbError(-1, QStringLiteral("connection lost"));
        return db::RowSet({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, {{1.0, 2.0, 3.0}});
    });
    EXPECT_THROW(OpeningRollUp(db()).run(1), db::DbError);
    // The registry outlives this test. Without registering the real procedures again, later tests
    // would call the lambda, whose reference to `calls` is dead by then.
    registerOpeningBalanceProcedures();

    // has() looks at the own row only, so the dimension row put for 1405 doesn't count. A total
    // written before the failure must be gone again.
    EXPECT_FALSE(has(QStringLiteral("1405")));
    EXPECT_FALSE(has(QStringLiteral("1002-2-1")));
    EXPECT_EQ(surplus(QStringLiteral("1002")), 1.0);
    // Exactly the three rows put above are left, and 1002 keeps its old surplus of 1.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 3);
}

// One typed cell of an own row and what it leaves stored.
struct CellCase {
    const char* name;
    int month;
    // Chooses the half that is typed into: quantity when true, money when false.
    bool quantity;
    BalanceColumn column;
    double value;
    // Tells whether the typed half still counts as nonzero after the entry; the other half doesn't
    // matter, as in the last case, where money 500 stays and the flag is false. In month 1 the
    // surplus alone decides: the flag is false there even with debit 5 and credit 5 stored.
    bool rowNonZero;
    BalanceValues before; // all zero with `exists` false: no row
    bool exists;
    // What storeCell() must report: a row written, a row deleted, or nothing done.
    OpeningBalanceStore::Stored stored;
    std::optional<double> editedAfter; // none: the row is gone
};

// Adds nothing to the fixture; it gives the cell tests a suite of their own that shares the
// helpers.
class OwnCellStoreTest : public OpeningBalanceStoreTest {};

TEST_P(OwnCellStoreTest, TypedValuesAddUpdateAndDeleteTheOwnRow)
{
    using S = OpeningBalanceStore::Stored;
    // A zero deletes the row only when the other half is empty too. money(500) has no quantities,
    // so its row goes, while values(0, 0, 500, 1, 0, 0) has a debit quantity of 1 and its row
    // stays with surplus 0.
    const CellCase cases[] = {
        {"first value adds the row", 1, false, BalanceColumn::Surplus, 1234.5, true, {}, false, S::Written, 1234.5},
        {"zero without a row writes nothing", 1, false, BalanceColumn::Surplus, 0, false, {}, false, S::Nothing, std::nullopt},
        {"month 1 zero money deletes", 1, false, BalanceColumn::Surplus, 0, false, money(80, 5, 5), true, S::Deleted,
         std::nullopt},
        {"month 1 zero money keeps the quantity", 1, false, BalanceColumn::Surplus, 0, false, values(0, 0, 80, 0, 0, 200), true,
         S::Written, 0.0},
        {"month 1 zero quantity keeps the money", 1, true, BalanceColumn::Surplus, 0, false, values(0, 0, 80, 0, 0, 200), true,
         S::Written, 0.0},
        {"later zero debit with credit left", 3, false, BalanceColumn::Debit, 0, true, money(500, 100, 30), true, S::Written,
         0.0},
        {"later all zero deletes", 3, false, BalanceColumn::Surplus, 0, false, money(500), true, S::Deleted, std::nullopt},
        {"later all zero keeps the quantity", 3, false, BalanceColumn::Surplus, 0, false, values(0, 0, 500, 1, 0, 0), true,
         S::Written, 0.0},
        {"later zero quantity with money left", 3, true, BalanceColumn::Credit, 0, false, values(0, 0, 500, 0, 4, 0), true,
         S::Written, 0.0},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the table so that no case sees a row left by the one before.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CateQCSurplus"));
        if (c.exists)
            put(QStringLiteral("1002-2-1-1"), c.month, c.before);
        OpeningBalanceStore store(db());
        BalanceCell cell;
        cell.code = QStringLiteral("1002-2-1-1");
        cell.month = c.month;
        cell.quantity = c.quantity;
        cell.column = c.column;
        // The typed number is set both as an amount and as a quantity; the quantity flag decides
        // which of the two has to be stored.
        cell.amount = core::Money::fromDouble(c.value);
        cell.quantityValue = core::Quantity::fromDouble(c.value);
        cell.rowNonZero = c.rowNonZero;
        EXPECT_EQ(store.storeCell(cell), c.stored);
        const auto after = row(QStringLiteral("1002-2-1-1"));
        // Has to be an ASSERT, since the expected value is dereferenced below whenever a row was
        // found.
        ASSERT_EQ(after.has_value(), c.editedAfter.has_value());
        if (!after)
            continue;
        const BalanceValues& v = *after;
        // The first index is the half, with money at 0 and quantity at 1. The second follows
        // BalanceColumn, so the inner order must stay debit, credit, surplus as in the enum.
        const double stored[2][3] = {{v.debit.toDouble(), v.credit.toDouble(), v.surplus.toDouble()},
                                     {v.quantityDebit.toDouble(), v.quantityCredit.toDouble(), v.quantitySurplus.toDouble()}};
        EXPECT_EQ(stored[c.quantity ? 1 : 0][static_cast<int>(c.column)], *c.editedAfter);
    }
}

TEST_P(OwnCellStoreTest, DeletionTakesTheNearestAncestorsOwnRow)
{
    threeLevels();
    put(QStringLiteral("1002-2-1-1"), 1, money(500));
    put(QStringLiteral("1002-2"), 1, money(500));
    put(QStringLiteral("1002"), 1, money(600));
    OpeningBalanceStore store(db());
    // A surplus of zero in month 1 with no quantity stored, so the row is deleted and the search
    // for an ancestor's row starts.
    EXPECT_EQ(store.storeCell({QStringLiteral("1002-2-1-1"), 1, false, BalanceColumn::Surplus, {}, {}, false}),
              OpeningBalanceStore::Stored::Deleted);
    EXPECT_FALSE(has(QStringLiteral("1002-2-1-1")));
    EXPECT_FALSE(has(QStringLiteral("1002-2"))); // the parent 1002-2-1 had none
    // The search stops at the first ancestor that has an own row: 1002-2 loses its row, and 1002
    // above it keeps its 600.
    EXPECT_TRUE(has(QStringLiteral("1002")));
}

TEST_P(OpeningBalanceStoreTest, ListsAccountsWithTheKindOfEntry)
{
    // The dimension has to exist before an account below can be given BMHS_ID.
    addDimension(QStringLiteral("BMHS_ID"), QStringLiteral("部门"));
    threeLevels();
    account(QStringLiteral("1122"), QStringLiteral("应收账款"), false, QStringLiteral("借"), {QStringLiteral("wldw")});
    addAccount({QStringLiteral("1122-1"), QStringLiteral("7"), true, 0, true});
    account(QStringLiteral("1403"), QStringLiteral("原材料"), true, QStringLiteral("借"),
            {QStringLiteral("XMHS_ID"), QStringLiteral("BMHS_ID"), QStringLiteral("Quantity")});
    account(QStringLiteral("1405"), QStringLiteral("库存商品"), false, QStringLiteral("借"),
            {QStringLiteral("XMHS_ID"), QStringLiteral("wldw")});
    account(QStringLiteral("1411"), QStringLiteral("周转材料"), true, QStringLiteral("借"), {QStringLiteral("CKGL")});
    OpeningBalanceStore store(db());

    QStringList seen;
    // An empty selection lists the whole chart. Each account becomes "code:kind", with a "q"
    // behind it if it keeps quantities.
    for (const SurplusAccount& a : store.accounts({}))
        seen << a.code + u':' + QString::number(static_cast<int>(a.kind)) + (a.quantity ? QStringLiteral("q") : QString());
    using K = SurplusRowKind;
    auto k = [](const char* code, K kind, const char* q = "") {
        return QString::fromLatin1(code) + u':' + QString::number(static_cast<int>(kind)) + QString::fromLatin1(q);
    };
    // The partner's sub-account 1122-1 isn't listed; its parent stands for it with kind Partner.
    // 1403 has XMHS_ID together with BMHS_ID and counts as Dimension, while 1405 with XMHS_ID and
    // wldw counts as Project although it isn't a detail account.
    EXPECT_EQ(seen,
              (QStringList{k("1002", K::NotDetail), k("1002-1", K::Detail), k("1002-2", K::NotDetail),
                           k("1002-2-1", K::NotDetail), k("1002-2-1-1", K::Detail), k("1002-2-1-2", K::Detail),
                           k("1122", K::Partner), k("1403", K::Dimension, "q"), k("1405", K::Project), k("1411", K::Dimension)}));

    // Only the direct children are wanted: 1002-2 is in the answer, and 1002-2-1 below it isn't.
    SurplusSelection nextLevel{SurplusSelection::BelowAccount, 0, QStringLiteral("1002"), 1, true};
    EXPECT_EQ(collect(store.accounts(nextLevel), &SurplusAccount::code),
              (QStringList{QStringLiteral("1002-1"), QStringLiteral("1002-2")}));
    SurplusSelection root{SurplusSelection::Root, 0, {}, 0, true};
    // The five accounts without a parent are 1002, 1122, 1403, 1405 and 1411.
    EXPECT_EQ(store.accounts(root).size(), 5);
    SurplusSelection alone{SurplusSelection::AccountAlone, 0, QStringLiteral("1122"), 0, false};
    EXPECT_EQ(store.accounts(alone).size(), 1);
}

TEST_P(OpeningBalanceStoreTest, ClearAndDirectionChange)
{
    threeLevels();
    account(QStringLiteral("1003"), QStringLiteral("其他"), true);
    put(QStringLiteral("1002-1"), 1, money(100));
    OpeningBalanceStore store(db());
    EXPECT_TRUE(store.changeDirection(QStringLiteral("1002"), QStringLiteral("银行存款"), QStringLiteral("贷")));
    // The change covers the account and its whole branch: 1002 and the five accounts below it,
    // among them 1002-2-1-2, which was 贷 before.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category WHERE SurDir = '贷'")), 6);
    // 1003 lies outside the branch and keeps its direction.
    EXPECT_EQ(text(QStringLiteral("SELECT SurDir FROM Category WHERE Code = '1003'")), QStringLiteral("借"));
    EXPECT_EQ(surplus(QStringLiteral("1002-1")), 100.0); // balances are left as stored

    EXPECT_TRUE(store.hasAnyBalance());
    store.clearAll();
    EXPECT_FALSE(store.hasAnyBalance());
}

TEST_P(OpeningBalanceStoreTest, BuildMonthRow)
{
    OpeningBalanceStore store(db());
    // The fixture's book starts with build month 1.
    EXPECT_EQ(store.bookOpening().buildMonth, 1);
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
    // Without a JZOption row the month is absent, which differs from a month of 0.
    EXPECT_FALSE(store.bookOpening().buildMonth);
    // Must work with the table empty, so it has to add the row and not just update one.
    store.setBuildMonth(4);
    EXPECT_EQ(store.bookOpening().buildMonth, 4);
    EXPECT_FALSE(store.bookOpening().booksOpened);
    // Month 13 lies outside the calendar and is reported as no month, while the date in JianZhang
    // still marks the books as opened. The two answers are independent of each other.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhangM = 13, JianZhang = ?"),
                                      {QDateTime(QDate(2024, 1, 1), QTime())});
    EXPECT_FALSE(store.bookOpening().buildMonth);
    EXPECT_TRUE(store.bookOpening().booksOpened);
}

QM_INSTANTIATE_ENGINES(OpeningBalanceStoreTest);
// GoogleTest doesn't carry a TEST_P suite's instantiation over to a derived fixture, so the
// derived suite needs its own line.
QM_INSTANTIATE_ENGINES(OwnCellStoreTest);

} // namespace
