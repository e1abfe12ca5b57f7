// Dimension conditions of the ledger engine on both engines: the items a condition stands for
// (leaf descendants of data-defined items and warehouses, a loop in PreItem walked once), And
// before Or, the opening combinations of the account itself, and the grouped figures.

#include "books/ledger/AuxItemExpansion.h"
#include "platform/testing/LockedWrites.h"
#include "books/ledger/LedgerEngine.h"
#include "books/tests/LedgerFixture.h"

#include "platform/db/DbError.h"
#include "schema/DimensionRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm::books {
namespace {

// Sets up two item trees and wraps the engine in short helpers. They chain: on() turns a field and
// an id into a condition through expand(), ledgerOf() runs the engine with such conditions, and
// voucherNumbers() reduces the rows to voucher numbers that can be compared.
class LedgerConditionsTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
        // 甲: 5 → {7, 8 → {9, 10}}; a loop 20 → 21 → 20.
        for (auto [id, pre] :
             std::initializer_list<std::pair<int, int>>{{5, 0}, {7, 5}, {8, 5}, {9, 8}, {10, 8}, {20, 21}, {21, 20}})
            item(QStringLiteral("dimA"), id, pre);
        // Warehouses three levels deep: 30 → {31 → {32, 33}, 34}.
        for (auto [id, pre] : std::initializer_list<std::pair<int, int>>{{30, 0}, {31, 30}, {32, 31}, {33, 31}, {34, 30}})
            item(QStringLiteral("DBck_ID"), id, pre);
    }
    // A pre of 0 means no parent and is stored as a typed null, so a root has no PreItem. The
    // table name goes into the text itself because a placeholder can stand for a value but not for
    // a table.
    void item(const QString& table, int id, int pre)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO %1 (ID, PreItem, Name) VALUES (?, ?, ?)").arg(table),
            {id, pre ? QVariant(pre) : QVariant(QMetaType(QMetaType::Int)), QStringLiteral("项%1").arg(id)});
    }
    // The voucher number doubles as the day of March, so it must lie between 1 and 31.
    void itemLine(int cerId, int dimA, int warehouse, double debit)
    {
        line(QDate(2024, 3, cerId), cerId, QStringLiteral("6601"), debit, 0,
             {{QStringLiteral("dimA"), dimA}, {QStringLiteral("DBck_ID"), warehouse}});
    }
    QVector<int> expand(const char* field, int id)
    {
        return AuxItemExpansion(db()).ExpandAuxItemIds(QString::fromLatin1(field), id);
    }
    // The id is expanded here, while the condition is built, so the items must be in the tables
    // before a test calls this. The join ties a condition to the one before it in the list.
    DimensionCondition on(const char* field, int id, ConditionJoin join = ConditionJoin::And)
    {
        return {QString::fromLatin1(field), expand(field, id), join};
    }
    Ledger ledgerOf(const QVector<DimensionCondition>& conditions)
    {
        LedgerQuery q;
        q.accountCode = QStringLiteral("6601");
        q.period = LedgerPeriod::months(3, 3);
        q.businessDate = QDate(2024, 3, 15);
        q.conditions = conditions;
        return LedgerEngine(db()).ledger(q);
    }
    QList<int> voucherNumbers(const Ledger& ledger)
    {
        QList<int> out;
        for (const LedgerRow& r : ledger.rows)
            if (r.kind == LedgerRowKind::Line)
                out << r.cerId;
        return out;
    }
};

TEST_P(LedgerConditionsTest, ItemsAConditionStandsFor)
{
    struct Case {
        const char* name;
        const char* field;
        int id;
        QVector<int> items;
    };
    // The lists are compared in order, so the ids must come out rising. Item 5 has the children 7
    // and 8; 8 has children itself, so 9 and 10 take its place and the result is 7, 9, 10. From 20
    // the walk goes to 21 and back to 20: the loop has no leaf, and the item asked for stands for
    // itself.
    const Case cases[] = {
        {"inner item: its leaves at every depth", "dimA", 5, {7, 9, 10}},
        {"inner item one level up", "dimA", 8, {9, 10}},
        {"leaf: itself", "dimA", 7, {7}},
        {"unknown item: itself", "dimA", 99, {99}},
        {"a loop is walked once", "dimA", 20, {20}},
        {"warehouse: leaves three levels down", "DBck_ID", 30, {32, 33, 34}},
        {"warehouse letter case ignored", "dbck_id", 31, {32, 33}},
        {"project: itself", "xmhs_ID", 12, {12}},
        {"cash flow: itself", "CASHRUN_ID", 5, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expand(c.field, c.id), c.items);
    }
    // Category does exist in the books, but it holds accounts, not items. Naming it has to end in
    // an error and not, as for the unknown item 99, in the id itself.
    EXPECT_THROW(expand("Category", 1), db::DbError); // no table but an item table is named
}

TEST_P(LedgerConditionsTest, LinesOfTheLeavesAndAndBeforeOr)
{
    itemLine(1, 7, 32, 1);
    itemLine(2, 9, 34, 2);
    itemLine(3, 10, 32, 4);
    // This voucher tells the two readings of the mixed condition below apart. 7 Or (8 And 32)
    // takes it through item 7 whatever its warehouse, while (7 Or 8) And 32 would drop it for
    // warehouse 34 and leave 1 and 3.
    itemLine(4, 7, 34, 8);
    itemLine(5, 8, 33, 16); // booked to the inner item itself
    // Item 8 stands for 9 and 10, so vouchers 2 and 3 match. Voucher 5 doesn't: an inner item
    // isn't among its own leaves.
    EXPECT_EQ(voucherNumbers(ledgerOf({on("dimA", 8)})), (QList<int>{2, 3}));
    EXPECT_EQ(voucherNumbers(ledgerOf({on("DBck_ID", 31)})), (QList<int>{1, 3, 5}));
    // 7 或者 8 并且 warehouse 32: 7 Or (8 And 32).
    EXPECT_EQ(voucherNumbers(ledgerOf({on("dimA", 7), on("dimA", 8, ConditionJoin::Or), on("DBck_ID", 32)})),
              (QList<int>{1, 3, 4}));
    EXPECT_EQ(voucherNumbers(ledgerOf({on("dimA", 7), on("DBck_ID", 34)})), (QList<int>{4}));
}

TEST_P(LedgerConditionsTest, OpeningTakesTheAccountsOwnCombinations)
{
    opening(QStringLiteral("6601"), 1000);
    // Fields and ids are two comma lists paired by position, here item 7 in warehouse 32. The next
    // row has the same fields the other way round, so a match can't rely on where dimA stands.
    opening(QStringLiteral("6601"), 100, 0, QStringLiteral("dimA,DBck_ID"), QStringLiteral("7,32"));
    opening(QStringLiteral("6601"), 20, 0, QStringLiteral("DBck_ID,dimA"), QStringLiteral("34,9"));
    opening(QStringLiteral("6601"), 3, 0, QStringLiteral("dimAB"), QStringLiteral("7")); // another field
    opening(QStringLiteral("2202"), 5000, 0, QStringLiteral("dimA"), QStringLiteral("7"));
    // Without conditions the opening is the Default row alone; with the combinations added it
    // would be 1123.
    EXPECT_EQ(ledgerOf({}).opening.plainText(), QStringLiteral("1000"));
    // Taking dimAB for dimA would give 103, and ignoring the account would bring in the 5000 of
    // 2202.
    EXPECT_EQ(ledgerOf({on("dimA", 7)}).opening.plainText(), QStringLiteral("100"));
    EXPECT_EQ(ledgerOf({on("dimA", 7), on("dimA", 9, ConditionJoin::Or)}).opening.plainText(), QStringLiteral("120"));
    EXPECT_EQ(ledgerOf({on("dimA", 5), on("DBck_ID", 34)}).opening.plainText(), QStringLiteral("20"));
    EXPECT_EQ(ledgerOf({on("xmhs_ID", 1)}).opening.plainText(), QStringLiteral("0"));
}

TEST_P(LedgerConditionsTest, GroupedFiguresPerAccountAndItem)
{
    opening(QStringLiteral("6601"), 100, 0, QStringLiteral("dimA"), QStringLiteral("7"));
    line(QDate(2024, 2, 1), 1, QStringLiteral("6601"), 0, 10, {{QStringLiteral("dimA"), 7}});
    itemLine(1, 7, 32, 4);
    itemLine(2, 9, 32, 6);
    opening(QStringLiteral("2202"), 50);
    line(QDate(2024, 3, 20), 20, QStringLiteral("2202"), 0, 5);

    GroupedQuery q;
    q.period = LedgerPeriod::months(3, 3);
    q.businessDate = QDate(2024, 3, 15);
    q.accountCode = QStringLiteral("6601");
    q.groupFields = {QStringLiteral("dimA")};
    QStringList got;
    for (const GroupedFigures& g : LedgerEngine(db()).grouped(q))
        got << QStringLiteral("%1/%2 %3 +%4 -%5 = %6")
                   .arg(g.accountCode)
                   .arg(g.items.value(0))
                   .arg(g.opening.plainText(), g.movement.debit.plainText(), g.movement.credit.plainText(),
                        g.closing.plainText());
    // 6601 has no direction: credit minus debit.
    EXPECT_EQ(got, (QStringList{"6601/7 110 +4 -0 = 106", "6601/9 0 +6 -0 = -6"}));

    // Without group fields the Default openings apply instead of the combinations. 6601 has none,
    // so it closes at 0 + 10 - 4 - 6 = 0, without the 100 of item 7; 2202 closes at 50 + 5 = 55.
    q.accountCode.clear();
    q.groupFields.clear();
    got.clear();
    for (const GroupedFigures& g : LedgerEngine(db()).grouped(q))
        if (g.accountCode == u"2202" || g.accountCode == u"6601")
            got << g.accountCode + u' ' + g.closing.plainText();
    EXPECT_EQ(got, (QStringList{"2202 55", "6601 0"}));
}

// A pass over the lines of some accounts gives those accounts' groups exactly as the pass over
// every line does: their sub-accounts included, a code that merely begins alike (10021) not.
TEST_P(LedgerConditionsTest, APassOverSomeAccountsGivesTheirGroupsAsTheWholePass)
{
    opening(QStringLiteral("6601"), 100, 0, QStringLiteral("dimA"), QStringLiteral("7"));
    opening(QStringLiteral("1002-02"), 30, 2, QStringLiteral("dimA"), QStringLiteral("9"));
    opening(QStringLiteral("10021"), 40, 0, QStringLiteral("dimA"), QStringLiteral("9"));
    itemLine(1, 7, 32, 4);
    itemLine(2, 9, 32, 6);
    line(QDate(2024, 2, 1), 1, QStringLiteral("6601"), 0, 10, {{QStringLiteral("dimA"), 7}});
    line(QDate(2024, 3, 3), 3, QStringLiteral("1002-01"), 12.5, 0, {{QStringLiteral("dimA"), 9}});
    line(QDate(2024, 3, 4), 0, QStringLiteral("1002-02"), 0, 2.25, {{QStringLiteral("dimA"), 9}});
    line(QDate(2024, 3, 5), 5, QStringLiteral("1002"), 1, 0, {{QStringLiteral("dimA"), 7}}, false);
    line(QDate(2024, 3, 6), 6, QStringLiteral("10021"), 3, 0, {{QStringLiteral("dimA"), 9}});
    line(QDate(2024, 3, 7), 7, QStringLiteral("2202"), 0, 5, {{QStringLiteral("dimA"), 7}});

    auto figures = [this](const GroupedQuery& q, const QStringList& within) {
        QStringList out;
        for (const GroupedFigures& g : LedgerEngine(db()).grouped(q))
            if (within.isEmpty() || std::any_of(within.begin(), within.end(), [&g](const QString& code) {
                    // The dash limits the match to true sub-accounts: 1002 takes 1002-01 but not
                    // 10021.
                    return g.accountCode == code || g.accountCode.startsWith(code + u'-');
                }))
                out << QStringLiteral("%1/%2 %3 %4 +%5 -%6 #%7 = %8 %9")
                           .arg(g.accountCode)
                           .arg(g.items.value(0))
                           .arg(g.opening.plainText(), g.openingQuantity.plainText(), g.movement.debit.plainText(),
                                g.movement.credit.plainText(), g.numbered.debit.plainText(), g.closing.plainText(),
                                g.closingQuantity.plainText());
        return out;
    };
    for (const bool postedOnly : {true, false}) {
        GroupedQuery q;
        q.period = LedgerPeriod::months(3, 3);
        q.businessDate = QDate(2024, 3, 31);
        q.groupFields = {QStringLiteral("dimA")};
        q.postedOnly = postedOnly;
        const QStringList within{QStringLiteral("1002"), QStringLiteral("6601")};
        // The whole pass is filtered here in the test. The second pass leaves the choice to the
        // engine through onlyAccounts and is compared unfiltered, so a group too many would show.
        const QStringList whole = figures(q, within);
        q.onlyAccounts = within;
        EXPECT_EQ(figures(q, {}), whole) << "posted only: " << postedOnly;
        // Two empty lists would be equal too, so the count is checked: 6601 with items 7 and 9,
        // 1002-01 and 1002-02 with item 9, and 1002 with item 7 once unposted vouchers are taken
        // in.
        EXPECT_EQ(whole.size(), postedOnly ? 4 : 5) << whole.join(u'\n').toStdString();
    }
}

// The server knows how many combinations of account and items the lines hold: a dimension the
// registry creates joins the built-in item columns in its statistics, and a grouped pass by
// account and items is hashed, not every line sorted, though the columns' distinct values
// multiplied would make a group of each line.
TEST_P(LedgerConditionsTest, TheServerHashesAGroupedPassByAccountAndItems)
{
    if (engine() != db::Engine::Postgresql)
        GTEST_SKIP() << "SQLite plans no such grouping";
    schema::DimensionRegistry(db()).createDimension(QStringLiteral("地区"), QStringLiteral("FZ_Region"));
    QStringList columns;
    // Reads which columns the statistics object cerdetail_items covers; stxkeys holds their column
    // numbers. Sorting by number gives table order, which puts the dimension columns added later
    // at the end. The names are lower case because PostgreSQL folds unquoted identifiers.
    for (db::RowSet rs = db().query(QStringLiteral("SELECT a.attname FROM pg_statistic_ext s JOIN pg_attribute a "
                                                   "ON a.attrelid = s.stxrelid AND a.attnum = ANY (s.stxkeys) "
                                                   "WHERE s.stxname = 'cerdetail_items' ORDER BY a.attnum"));
         !rs.eof(); rs.moveNext())
        columns << rs.text(QStringLiteral("attname"));
    EXPECT_EQ(columns, (QStringList{"classcate", "xmhs_id", "dbck_id", "cashrun_id", "dima", "fz_region"}));

    // 40,000 lines of 400 accounts, each account with one project and one warehouse of its own.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) "
                       "SELECT n, n, timestamp '2024-03-01' + (n % 28) * interval '1 day', 1 FROM generate_series(1, 10000) n"));
    // With k = (a * 4 + r) % 400 the account, the project k % 50 and the warehouse k % 40 follow
    // from k, so there are 400 groups of 100 lines. Taken as independent, the columns would
    // suggest 400 * 50 * 40 = 800,000 groups, more than the 40,000 lines.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs, xmhs_ID, DBck_ID) "
                       "SELECT a, r, '6601-' || ((a * 4 + r) % 400), 1.25, 0, (a * 4 + r) % 400 % 50, (a * 4 + r) % 400 % 40 "
                       "FROM generate_series(1, 10000) a, generate_series(1, 4) r"));
    // ANALYZE fills the planner's statistics, those on column groups included, so it has to run
    // after the inserts and before the plan is asked for.
    qm::testing::locked(db()).execute(QStringLiteral("ANALYZE CerGather"));
    qm::testing::locked(db()).execute(QStringLiteral("ANALYZE CerDetail"));
    GroupedQuery q;
    q.period = LedgerPeriod::months(1, 12);
    q.businessDate = QDate(2024, 12, 31);
    q.groupFields = {QStringLiteral("xmhs_ID"), QStringLiteral("DBck_ID")};
    const QString plan = LedgerEngine(db()).planOfGrouped(q);
    EXPECT_TRUE(plan.contains(QStringLiteral("HashAggregate"))) << plan.toStdString();
    // The word may not occur anywhere in the plan, so a sort of the finished groups alone would
    // fail this as well.
    EXPECT_FALSE(plan.contains(QStringLiteral("Sort"))) << plan.toStdString();
}

QM_INSTANTIATE_ENGINES(LedgerConditionsTest);

} // namespace
} // namespace qm::books
