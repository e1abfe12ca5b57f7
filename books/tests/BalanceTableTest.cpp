// The balance table: its rows cross-checked against the detail ledger of the same account and
// span, the accounts a selection lists, dimension rows, a field that is not registered, the
// window's zero and range filters, its period label and grid, and its conditions' dimensions.

#include "books/BookDesk.h"
#include "platform/testing/LockedWrites.h"
#include "books/BookProcedures.h"
#include "books/balance/BalanceRowFilter.h"
#include "books/balance/BalanceTableRows.h"
#include "books/balance/FrmYebMain.h"
#include "books/conditions/FrmYebCX.h"
#include "books/ledger/LedgerEngine.h"
#include "books/tests/LedgerFixture.h"

#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// Runs the balance table from its query to its window over one small set of books, which SetUp
// writes before each test. Tests of the figures send a BalanceTableQuery through tableOf and
// compare the text rows by position; n, the number of dimension fields, shifts every column after
// the name. The filter tests feed hand-made rows to BalanceRowFilter, first as table text and then
// as grid cells. The last tests drive the real windows, where the conditions dialog supplies the
// query and the grid shows the rows that the filter kept.
class BalanceTableTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        registerBookProcedures();
        // The window's period label starts with this global text, so the labels expected below
        // depend on it.
        gYearText = QStringLiteral("2024年");
        // The opening of 1002 is entered as the sum of its sub-accounts, 500 + 300 = 800. A change
        // to one of the three needs a change to the others, or the parent no longer agrees with
        // its children.
        opening(QStringLiteral("1002"), 800);
        opening(QStringLiteral("1002-01"), 500);
        opening(QStringLiteral("1002-02"), 300);
        opening(QStringLiteral("2202"), 1000);
        line(QDate(2024, 1, 5), 1, QStringLiteral("1002-01"), 100, 0);
        line(QDate(2024, 2, 6), 1, QStringLiteral("1002-02"), 0, 40);
        line(QDate(2024, 2, 7), 2, QStringLiteral("2202"), 70, 0);
        line(QDate(2024, 3, 2), 1, QStringLiteral("1002-01"), 0, 25.5);
        // Posted directly to the parent and left unposted, so it counts only where a query
        // includes unposted vouchers.
        line(QDate(2024, 3, 3), 2, QStringLiteral("1002"), 11, 0, {}, false);
        line(QDate(2024, 3, 4), 0, QStringLiteral("1002-02"), 7, 0);
        line(QDate(2024, 3, 5), 3, QStringLiteral("2202"), 0, 300);
        // Lies after the March end of the spans tested; if it leaked into one, the closing of
        // 1002-01 would be 999 too high.
        line(QDate(2024, 4, 1), 1, QStringLiteral("1002-01"), 999, 0);
    }
    // The query is taken by value, so setting the business date leaves the caller's copy as it was
    // and a test can go on changing and reusing it.
    QVector<QStringList> tableOf(BalanceTableQuery q)
    {
        q.businessDate = gWorkDate;
        return BalanceTableRows::of(db(), q);
    }
    // Picks opening, debit, credit and closing, skipping the quantity that follows each of them.
    // With n = 0 these are columns 3, 5, 7 and 9; each dimension field puts one more item column
    // before them.
    static QStringList figuresOf(const QStringList& row, int n = 0)
    {
        return {row.value(n + 3), row.value(n + 5), row.value(n + 7), row.value(n + 9)};
    }
    // The same figures from the detail ledger: its opening row, its month totals summed, its
    // balance after the last month.
    QStringList fromDetailLedger(const QString& code, int first, int last, bool unposted)
    {
        LedgerQuery q;
        q.accountCode = code;
        q.period = LedgerPeriod::months(first, last);
        // The two queries state the same choice in opposite senses: the ledger asks for posted
        // only, the table for unposted included.
        q.postedOnly = !unposted;
        q.businessDate = gWorkDate;
        const Ledger ledger = LedgerEngine(db()).ledger(q);
        Totals moved;
        // Starts at the opening, so a span without any movement closes at the balance it opened
        // with.
        Figure closing = ledger.opening;
        for (const LedgerRow& r : ledger.rows) {
            if (r.kind == LedgerRowKind::MonthTotal)
                moved.add(r.movement);
            // Rows run in order, so the last one that is not the opening row leaves its balance
            // here. Lines outside the month totals still count in that balance, which is how an
            // unnumbered line reaches the closing but not the debit.
            if (r.kind != LedgerRowKind::Opening)
                closing = r.balance;
        }
        return {ledger.opening.to<2>().text(), moved.debit.to<2>().text(), moved.credit.to<2>().text(), closing.to<2>().text()};
    }
    static QStringList codes(const QVector<QStringList>& rows)
    {
        QStringList out;
        for (const QStringList& r : rows)
            out << r.first();
        return out;
    }
};

TEST_P(BalanceTableTest, EveryRowReadsAsTheDetailLedgerOfItsAccountAndSpan)
{
    struct Case {
        const char* name;
        const char* code;
        int first;
        int last;
        bool unposted;
    };
    // For example, 1002-01 over months 1 to 3 opens at 500, takes debit 100 and credit 25.50 and
    // closes at 574.50. Account 2202 from month 2 moves the other way: 1000 - 70 + 300 = 1230.
    // With unposted vouchers counted, 1002 from month 2 opens at 900 and closes at 900 + 11 -
    // 65.50 + 7 = 852.50.
    const Case cases[] = {
        {"a leaf from month 1", "1002-01", 1, 3, false},
        {"a parent from its rolled-up opening and its sub-accounts' lines", "1002", 1, 3, false},
        {"a credit account from a later month", "2202", 2, 3, false},
        {"unposted vouchers counted", "1002", 2, 3, true},
        {"an unnumbered line moves the balance, not the totals", "1002-02", 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BalanceTableQuery q;
        q.includeUnposted = c.unposted;
        q.firstMonth = c.first;
        q.lastMonth = c.last;
        const QVector<QStringList> rows = tableOf(q);
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&c](const QStringList& r) { return r.first() == QLatin1String(c.code); });
        // Stops the test before a missing row is dereferenced below.
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(figuresOf(*row), fromDetailLedger(QString::fromLatin1(c.code), c.first, c.last, c.unposted));
    }
    // Fixed figures beside the cross-check, since table and ledger could agree on the same wrong
    // number. March opens at 800 + 100 - 40 = 860 and closes at 860 - 25.50 + 7 = 841.50.
    BalanceTableQuery march;
    march.firstMonth = march.lastMonth = 3;
    const QVector<QStringList> rows = tableOf(march);
    const QStringList parent = *std::find_if(rows.begin(), rows.end(), [](const QStringList& r) { return r.first() == u"1002"; });
    EXPECT_EQ(parent,
              (QStringList{"1002", "银行存款", "借", "860.00", "0.00", "0.00", "0.00", "25.50", "0.00", "841.50", "0.00", "1"}))
        << "the unnumbered line of 1002-02 moves the closing, not the credit";
}

// A legacy half fen shows by the one rule of the table: the debit as the closing, to the even fen.
TEST_P(BalanceTableTest, EveryColumnRoundsHalvesToEven)
{
    // The two amounts are chosen as a pair. To the even fen 0.005 goes down to 0.00 and 0.015 goes
    // up to 0.02; rounding halves up would fail the first, and cutting them off would fail the
    // second.
    line(QDate(2024, 5, 2), 1, QStringLiteral("2202"), 0.005, 0);
    line(QDate(2024, 5, 3), 2, QStringLiteral("1002-02"), 0, 0.015);
    BalanceTableQuery may;
    may.firstMonth = may.lastMonth = 5;
    const QVector<QStringList> rows = tableOf(may);
    const auto rowOf = [&rows](const char* code) {
        return *std::find_if(rows.begin(), rows.end(), [code](const QStringList& r) { return r.first() == QLatin1String(code); });
    };
    EXPECT_EQ(rowOf("2202").value(5), QStringLiteral("0.00"));
    EXPECT_EQ(rowOf("1002-02").value(7), QStringLiteral("0.02"));
}

TEST_P(BalanceTableTest, TheSelectionByCodeLevelLeafAndClass)
{
    addAccount({QStringLiteral("1002-01-01"), QStringLiteral("支行"), {}});
    struct Case {
        const char* name;
        const char* code;
        int firstLevel;
        int lastLevel;
        int accountClass;
        QStringList codes;
    };
    // Account class 0 sets no limit, and an empty code selects by level and class alone. A first
    // level of 0 is no level at all but asks for leaves, whatever their depth.
    const Case cases[] = {
        {"a code and those below it, never a look-alike", "1002", 1, 10, 0, {"1002", "1002-01", "1002-01-01", "1002-02"}},
        {"levels 2 to 2", "1002", 2, 2, 0, {"1002-01", "1002-02"}},
        {"leaves of any level", "1002", 0, 10, 0, {"1002-01-01", "1002-02"}},
        {"the liabilities class", "", 1, 1, 2, {"2202"}},
    };
    // The new account 1002-01-01 makes 1002-01 a parent, and the leaves case relies on its Detail
    // flag saying so. The flag is cleared before the first case runs, so all cases see the same
    // tree.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET Detail = 0 WHERE Code = '1002-01'"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BalanceTableQuery q;
        q.code = QString::fromLatin1(c.code);
        q.firstLevel = c.firstLevel;
        q.lastLevel = c.lastLevel;
        q.accountClass = c.accountClass;
        EXPECT_EQ(codes(tableOf(q)), c.codes);
    }
}

// A partner's sub-account keeps the partner's number as its name: "1122-2" showed "1".
TEST_P(BalanceTableTest, PartnerSubAccountsShowThePartnersName)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (7, '北方钢材公司', 'BFGCGS')"));
    addAccount({QStringLiteral("2202-01"), QStringLiteral("7"), {}});
    // No partner 8 is entered, so this name has nothing to resolve to.
    addAccount({QStringLiteral("2202-02"), QStringLiteral("8"), {}});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET wldw = 1 WHERE Code LIKE '2202%'"));
    BalanceTableQuery q;
    q.code = QStringLiteral("2202");
    // Levels 2 to 2 leave out 2202 itself, whose name is an ordinary one and no partner's number.
    q.firstLevel = 2;
    q.lastLevel = 2;
    QStringList names;
    for (const QStringList& row : tableOf(q))
        names << row.value(1);
    EXPECT_EQ(names, (QStringList{QStringLiteral("北方钢材公司"), QStringLiteral("8")})) << "a partner gone keeps the number";
}

TEST_P(BalanceTableTest, DimensionRowsPerItemCombinationAndUnknownFieldsRefused)
{
    // An account carries a dimension through its own flag in Category: XMHS_ID for the field of
    // that name, CKGL for DBCK_ID.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET XMHS_ID = 1, CKGL = 1 WHERE Code = '6601'"));
    addProject(1, QStringLiteral("一号"), QStringLiteral("6601"));
    addProject(2, QStringLiteral("二号"), QStringLiteral("6601"));
    addItem(QStringLiteral("DBck_ID"), 3, QStringLiteral("东库"));
    // This line and the third share both items and must merge into one row, 10 + 5 = 15. The
    // second has a project but no warehouse, so it forms a row of its own with an empty item.
    line(QDate(2024, 3, 6), 4, QStringLiteral("6601"), 10, 0, {{QStringLiteral("xmhs_ID"), 2}, {QStringLiteral("DBck_ID"), 3}});
    line(QDate(2024, 3, 7), 5, QStringLiteral("6601"), 20, 0, {{QStringLiteral("xmhs_ID"), 1}});
    line(QDate(2024, 3, 8), 6, QStringLiteral("6601"), 5, 0, {{QStringLiteral("xmhs_ID"), 2}, {QStringLiteral("DBck_ID"), 3}});
    BalanceTableQuery q;
    q.code = QStringLiteral("6601");
    q.firstMonth = q.lastMonth = 3;
    // The list ends in a comma, which must not yield a third, empty field: that would move the
    // figures one column to the right.
    q.fields = BalanceTableRows::fieldsOf(QStringLiteral("XMHS_ID,DBCK_ID,"));
    QStringList rows;
    // With two fields, columns 0 to 3 are code, name and both items, and column 7 is the debit (n
    // + 5).
    for (const QStringList& r : tableOf(q))
        rows << r.mid(0, 4).join(u'|') + u' ' + r.value(7);
    // 6601 has no direction: the balance moves as a credit account's.
    EXPECT_EQ(rows, (QStringList{"6601|销售费用|一号| 20.00", "6601|销售费用|二号|东库 15.00"}));

    // An unknown field must fail loudly. Field names are refused with an error instead of giving
    // an empty table, which would look like an account without movements.
    q.fields = {QStringLiteral("dimNone")};
    EXPECT_THROW(tableOf(q), db::DbError);
    q.fields = {QStringLiteral("Summary")};
    EXPECT_THROW(tableOf(q), db::DbError);
}

// The lines of the accounts that carry the fields are read alone; a sub-account that does not
// carry them still adds its lines to a parent that does, and a code that merely begins like a
// carrying account's (10021 beside 1002) is an account of its own.
TEST_P(BalanceTableTest, DimensionRowsRollUpFromSubAccountsThatCarryNoField)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE Category SET XMHS_ID = 1 WHERE Code IN ('1002', '1002-01', '10021')"));
    addProject(1, QStringLiteral("一号"), QStringLiteral("1002"));
    // Account 1002-02 has no flag and so gets no row, yet its 30 must reach the project row of
    // 1002: 30 + 5 from 1002-01 = 35.
    line(QDate(2024, 3, 9), 7, QStringLiteral("1002-02"), 30, 0, {{QStringLiteral("xmhs_ID"), 1}});
    line(QDate(2024, 3, 10), 8, QStringLiteral("1002-01"), 5, 0, {{QStringLiteral("xmhs_ID"), 1}});
    line(QDate(2024, 3, 11), 9, QStringLiteral("10021"), 8, 0, {{QStringLiteral("xmhs_ID"), 1}});
    // Neither 2202 nor an account above it carries the field, so this line must not appear
    // anywhere although it names a project.
    line(QDate(2024, 3, 12), 10, QStringLiteral("2202"), 0, 4, {{QStringLiteral("xmhs_ID"), 1}});
    BalanceTableQuery q;
    q.firstLevel = 1;
    q.lastLevel = 2;
    q.firstMonth = q.lastMonth = 3;
    q.fields = {QStringLiteral("XMHS_ID")};
    QStringList rows;
    // With one field the opening, debit and credit stand in columns 4, 6 and 8. The 60.00 of 1002
    // without a project is 100 - 40 from January and February.
    for (const QStringList& r : tableOf(q))
        rows << QStringList{r.value(0), r.value(2), r.value(4), r.value(6), r.value(8)}.join(u'|');
    // Code, item, opening, debit, credit: the opening rows name no project, so only the lines
    // before March open the balance; the unposted 11.00 of 1002 stays out, and the unnumbered
    // 7.00 of 1002-02 is no debit of the period (as the detail ledger's month totals count).
    EXPECT_EQ(rows, (QStringList{"1002||60.00|0.00|25.50", "1002|一号|0.00|35.00|0.00", "1002-01||100.00|0.00|25.50",
                                 "1002-01|一号|0.00|5.00|0.00", "10021|一号|0.00|8.00|0.00"}));
}

TEST_P(BalanceTableTest, ZeroAndRangeFilters)
{
    // n = 0 rows: code, name, direction, opening, its quantity, debit, ., credit, ., closing.
    auto row = [](const char* opening, const char* debit, const char* credit, const char* closing) {
        return QStringList{"1", "名", "借", opening, "0.00", debit, "0.00", credit, "0.00", closing, "0.00", "1"};
    };
    // jeMax is the first bound and jeMin the second, whichever is larger. Bounds come as text, and
    // an empty one sets no limit.
    auto keeps = [](const QString& oper, const QString& max, const QString& min, bool omitZero, const QStringList& r) {
        BalanceCondition c;
        c.jeOper = oper;
        c.jeMax = max;
        c.jeMin = min;
        c.omitZero = omitZero;
        return BalanceRowFilter(c, 0).keeps(r);
    };
    // An empty closing counts as no figure, so this row has nothing but zeros and is dropped even
    // without omitZero.
    EXPECT_FALSE(keeps({}, {}, {}, false, row("0.00", "0.00", "0.00", "")));
    EXPECT_TRUE(keeps({}, {}, {}, false, row("0.00", "5.00", "5.00", "0.00"))) << "movements keep a row";
    EXPECT_FALSE(keeps({}, {}, {}, true, row("0.00", "5.00", "5.00", "0.00"))) << "不含余额为零的科目: the closing decides";
    struct Case {
        const char* name;
        const char* oper;
        const char* max;
        const char* min;
        const char* closing;
        bool kept;
    };
    // The operator stands on both sides of the closing: first, operator, closing, operator,
    // second. So > with 1000 and 100 means 1000 > closing > 100, and <= with 100 and 1000 means
    // 100 <= closing <= 1000. With one bound left empty, only the other half is tested. Equality
    // looks at the first bound alone.
    const Case cases[] = {
        {"> with the first bound: below it", ">", "1000", "", "999.99", true},
        {"> with the first bound: not at it", ">", "1000", "", "1,000.00", false},
        {"> with both: strictly between", ">", "1000", "100", "500.00", true},
        {"> with both: not at the second", ">", "1000", "100", "100.00", false},
        {"< with the second bound only", "<", "", "100", "50.00", true},
        {"<= with both", "<=", "100", "1000", "100.00", true},
        {"= takes the first bound", "=", "1,234.5", "7", "1,234.50", true},
        {"= ignores the second bound", "=", "5", "1,234.5", "1,234.50", false},
        {"no operator: bounds filter nothing", "", "5", "6", "1,234.50", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bounds lose their commas here while the closing keeps its own, so 1234.5 has to
        // match 1,234.50 as a number. The opening of 1.00 keeps the row from being dropped as all
        // zero, which leaves the decision to the bounds.
        EXPECT_EQ(keeps(QString::fromLatin1(c.oper), QString::fromLatin1(c.max).remove(u','),
                        QString::fromLatin1(c.min).remove(u','), false, row("1.00", "0.00", "0.00", c.closing)),
                  c.kept);
    }
}

TEST_P(BalanceTableTest, TheFiltersReadTheValuesTheGridRowKeeps)
{
    // n = 1: code, name, item, direction, opening, ., debit, ., credit, ., direction, closing, ., level.
    const core::GridCells row = BalanceRowFilter::gridRow(
        {"1", "名", "一号", "借", "1,000.00", "0.00", "", "0.00", "0.00", "0.00", "-1,234.50", "0.00", "1"}, 1);
    // The row goes in with 13 texts and comes out with 14 cells, because the direction is repeated
    // before the closing. The closing thus moves from column 10 to 11. The size is asserted first
    // since the checks below index into the row.
    ASSERT_EQ(row.size(), 14);
    EXPECT_EQ(core::cellTexts(row).mid(10, 3), (QStringList{"借", "-1,234.50", "0.00"}))
        << "the direction again before the closing";
    EXPECT_EQ(core::cellNumber<2>(row.at(4).value), core::Money::fromText(QStringLiteral("1000")));
    EXPECT_FALSE(row.at(6).value.isValid()) << "an empty figure keeps none";
    EXPECT_EQ(core::cellNumber<2>(row.at(11).value), core::Money::fromText(QStringLiteral("-1234.5")));

    // Builds a grid row without dimensions, so the repeated direction is column 9 and the closing
    // column 10.
    auto cells = [](const QString& opening, const QString& closing) {
        core::GridCells r{QStringLiteral("1"), QStringLiteral("名"), QStringLiteral("借")};
        // The text shown is a dash while the value holds the figure. A filter that parsed the text
        // would fail the cases below; an empty argument gives a cell without a value.
        const auto figure = [](const QString& text) {
            return text.isEmpty() ? core::GridCell()
                                  : core::GridCell(QStringLiteral("—"), QVariant::fromValue(Figure::fromText(text)));
        };
        r << figure(opening) << core::GridCell() << core::GridCell() << core::GridCell() << core::GridCell() << core::GridCell();
        r << QStringLiteral("借") << figure(closing) << core::GridCell() << QStringLiteral("1");
        return r;
    };
    struct Case {
        const char* name;
        const char* oper;
        const char* max;
        bool omitZero;
        const char* opening;
        const char* closing;
        bool kept;
    };
    const Case cases[] = {
        {"an opening alone keeps a row", "", "", false, "5", "", true},
        {"no figure at all", "", "", false, "", "", false},
        {"不含余额为零的科目 reads the closing's value", "", "", true, "5", "0", false},
        {"a closing below the bound", ">", "1000", false, "", "999.99", true},
        {"a closing at the bound", ">", "1000", false, "", "1000", false},
        {"= compares the value, not the text shown", "=", "1234.5", false, "", "1234.5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BalanceCondition condition;
        condition.jeOper = QString::fromLatin1(c.oper);
        condition.jeMax = QString::fromLatin1(c.max);
        condition.omitZero = c.omitZero;
        EXPECT_EQ(BalanceRowFilter(condition, 0).keeps(cells(QString::fromLatin1(c.opening), QString::fromLatin1(c.closing))),
                  c.kept);
    }
}

TEST_P(BalanceTableTest, TheWindowShowsTheFilteredRowsUnderItsPeriod)
{
    // The first month is text with its zero, the last a plain number. They are compared as months,
    // so 03 and 3 collapse into one month.
    EXPECT_EQ(FrmYebMain::periodLabel(QStringLiteral("2024年"), QStringLiteral("01"), 3), QStringLiteral("2024年 01月 - 3月 "));
    EXPECT_EQ(FrmYebMain::periodLabel(QStringLiteral("2024年"), QStringLiteral("03"), 3), QStringLiteral("2024年 03月 "));

    FrmYebMain& w = ui::form<FrmYebMain>();
    BalanceCondition c;
    c.ledger.code = QStringLiteral("1002");
    // The query reads the month numbers and the label reads firstMonthText, so a condition built
    // by hand must set both alike.
    c.ledger.firstMonth = c.ledger.lastMonth = 3;
    c.firstMonthText = QStringLiteral("03");
    w.RefCateList(c);
    EXPECT_EQ(w.lblQJ->text(), QStringLiteral("2024年 03月 "));
    // The table's 12 columns and the repeated direction make 13; code and name stay fixed. Each
    // dimension adds one column to both counts, which gives the 15 and 4 further down.
    EXPECT_EQ(w.Grid->cols(), 13);
    EXPECT_EQ(w.Grid->fixedCols(), 2);
    EXPECT_EQ(w.Grid->rows(), 1 + 3);
    EXPECT_EQ(w.Grid->textMatrix(1, 9), QStringLiteral("借"));
    EXPECT_EQ(w.Grid->textMatrix(1, 10), QStringLiteral("841.50"));
    EXPECT_EQ(w.Grid->textMatrix(1, 12), QStringLiteral("1"));
    EXPECT_EQ(w.Grid->colWidth(4), 0) << "quantities hidden";

    // This asks for 100 > closing. The three accounts close at 841.50, 574.50 and 267.00, so none
    // is kept.
    c.jeOper = QStringLiteral(">");
    c.jeMax = QStringLiteral("100");
    w.RefCateList(c);
    EXPECT_EQ(w.Grid->rows(), 2);
    EXPECT_TRUE(w.Grid->textMatrix(1, 0).isEmpty()) << "every row filtered out: the header and a blank row";

    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET XMHS_ID = 1, CKGL = 1 WHERE Code = '1002-01'"));
    // Starts from a fresh condition, so that neither the bound nor the March span carries over.
    c = {};
    c.ledger.code = QStringLiteral("1002-01");
    c.firstMonthText = QStringLiteral("01");
    c.ledger.lastMonth = 3;
    c.dimensionNames = QStringList{QStringLiteral("项目核算"), QStringLiteral("仓库核算")};
    c.dimensionFields = QStringList{QStringLiteral("XMHS_ID"), QStringLiteral("DBCK_ID")};
    w.RefCateList(c);
    EXPECT_EQ(w.Grid->cols(), 15);
    EXPECT_EQ(w.Grid->fixedCols(), 4);
    EXPECT_EQ(w.Grid->textMatrix(0, 2), QStringLiteral("项目核算"));
    // The closing is the movement alone, 100 - 25.50 = 74.50, without the 500 entered as opening.
    EXPECT_EQ(w.Grid->textMatrix(1, 12), QStringLiteral("74.50")) << "no opening row holds both dimensions";
    EXPECT_TRUE(w.Grid->textMatrix(1, 2).isEmpty()) << "lines without items";
    ui::unload(w);
}

TEST_P(BalanceTableTest, ConditionsOfferTheDimensionsOfADetailAccountOnly)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET XMHS_ID = 1, CKGL = 1 WHERE Code = '6601'"));
    // A registered dimension that 6601 does not carry; the count of 2 below shows that it is not
    // offered.
    addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    FrmYebCX& d = ui::form<FrmYebCX>();
    EXPECT_FALSE(d.FZName->isEnabled());
    d.TxtZBCate[0]->setText(QStringLiteral("6601"));
    // Setting the text does not stand for a pick here; the test calls the handler itself to fill
    // the dimension list from the code.
    d.codePicked();
    EXPECT_TRUE(d.FZName->isEnabled());
    ASSERT_EQ(d.FZName->count(), 2);
    // The names and the fields are two lists matched by index: ticking name 1 selects field 1.
    EXPECT_EQ(d.FZField->item(1)->text(), QStringLiteral("DBCK_ID"));
    d.FZName->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(d.condition().dimensionFields, QStringList{QStringLiteral("DBCK_ID")});

    // A parent account: nothing of the earlier pick stays offered.
    d.TxtZBCate[0]->setText(QStringLiteral("1002"));
    d.codePicked();
    EXPECT_EQ(d.FZName->count(), 0);
    EXPECT_FALSE(d.FZName->isEnabled());
    EXPECT_TRUE(d.condition().dimensionFields.isEmpty());
    EXPECT_EQ(d.tJC1->text(), QStringLiteral("1"));
}

TEST_P(BalanceTableTest, TheListBarKeyOpensTheTableAndQuantitiesRerunTheLastConditions)
{
    // The dialog is modal and holds openBalanceTable until it is closed, so its handling is queued
    // beforehand and runs inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<FrmYebCX*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->cbKMLX->itemText(0), QStringLiteral("全部"));
        dialog->TxtZBCate[0]->setText(QStringLiteral("2202"));
        // Index 0 is January; the last month is left as the dialog proposes it, which gives the
        // label 01月 - 3月 below.
        dialog->startDate->setCurrentIndex(0);
        dialog->ZWCMD[0]->click();
    });
    openBalanceTable();
    FrmYebMain* w = ui::WindowRegistry::instance().loaded<FrmYebMain>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Grid->textMatrix(1, 0), QStringLiteral("2202"));
    EXPECT_EQ(w->lblQJ->text(), QStringLiteral("2024年 01月 - 3月 "));

    w->ToolBar->button(QStringLiteral("suliang"))->trigger();
    EXPECT_EQ(w->Grid->colWidth(4), ui::twips(1500)) << "数量 re-runs with the quantities shown";
    // 查询 cancelled: the table stays; 数量 then only changes its state.
    QTimer::singleShot(0, [] { qobject_cast<FrmYebCX*>(QApplication::activeModalWidget())->ZWCMD[1]->click(); });
    // The timer set before this call clicks the cancel button, ZWCMD[1]. After that the 数量 button
    // has no conditions to run again, so the column keeps its width although the button changes
    // state.
    w->ToolBar_ButtonClick(QStringLiteral("caxun"));
    w->ToolBar->button(QStringLiteral("suliang"))->trigger();
    EXPECT_EQ(w->Grid->colWidth(4), ui::twips(1500));
    EXPECT_EQ(w->Grid->textMatrix(1, 0), QStringLiteral("2202"));

    w->ToolBar_ButtonClick(QStringLiteral("guanbi"));
    EXPECT_FALSE(ui::isLoaded<FrmYebCX>()) << "the conditions go with the table";
}

// A TEST_P body runs only for the parameters it is instantiated with, so the tests above depend on
// this line.
QM_INSTANTIATE_ENGINES(BalanceTableTest);

} // namespace
} // namespace qm::books
