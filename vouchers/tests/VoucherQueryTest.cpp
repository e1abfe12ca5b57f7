// The voucher browser's and the line search's conditions on a year of vouchers, on both engines:
// the typed conditions the dialogs hand over, and what the stores list for them.

#include "vouchers/common/VoucherCursor.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/query/FrmCICerWhere.h"
#include "vouchers/query/Frmpzcx.h"
#include "vouchers/query/LineSearchStore.h"
#include "vouchers/query/VoucherQueryStore.h"
#include "vouchers/tests/VoucherQueryFixture.h"

#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace qm::vouchers {
namespace {

using testing::VoucherQueryTest;

// A selection of a single month. Unless told otherwise it asks for unposted vouchers, so January
// gives 1-2 and leaves out the posted 1-1.
VoucherSelection monthOf(int month, bool posted = false)
{
    VoucherSelection s = VoucherSelection::months({2024, month}, {2024, month});
    s.posted = posted;
    return s;
}

// Takes the selection by value, changes the copy and returns it, so a table row can state a whole
// selection in one expression.
template <class Change>
VoucherSelection with(VoucherSelection s, Change change)
{
    change(s);
    return s;
}

TEST_P(VoucherQueryTest, BrowseSelectionsListTheirVouchersByDateThenNumber)
{
    // Gives the voucher of 03-06 the number 0, which the last case needs: March must then list 1
    // to 5 only.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET CerID = 0 WHERE CerDate >= '2024-03-06'"));
    struct Case {
        const char* name;
        VoucherSelection selection;
        QStringList expected;
    };
    // The expected lists are compared in order, so each case checks the sorting as well as the
    // condition. Cases that don't set posted get unposted vouchers only, which is why the run of
    // two months starts at 1-2.
    const Case cases[] = {
        {"a month's unposted vouchers", monthOf(2), {"2-1", "2-2", "2-3"}},
        {"a month's posted vouchers", monthOf(1, true), {"1-1"}},
        {"no posted voucher in the month", monthOf(2, true), {}},
        {"numbers 2 to 3",
         with(monthOf(2),
              [](auto& s) {
                  // Both ends belong to the range: only 2-1 falls out.
                  s.numbers = std::pair{2, 3};
              }),
         {"2-2", "2-3"}},
        {"one number",
         with(monthOf(3),
              [](auto& s) {
                  s.numbers = std::pair{5, 5};
              }),
         {"3-5"}},
        {"numbers running backwards",
         with(monthOf(3),
              [](auto& s) {
                  // A start above the end finds nothing; the ends aren't exchanged.
                  s.numbers = std::pair{4, 2};
              }),
         {}},
        {"a range of days across months",
         with(VoucherSelection{},
              [](auto& s) {
                  // Both days are included: 01-20 is voucher 1-2 and 02-10 is 2-2, while 01-05 and
                  // 02-28 lie outside.
                  s.from = QDate(2024, 1, 20);
                  s.to = QDate(2024, 2, 10);
              }),
         {"1-2", "2-1", "2-2"}},
        {"one day", with(VoucherSelection{}, [](auto& s) { s.from = s.to = QDate(2024, 3, 2); }), {"3-2"}},
        {"a run of months", VoucherSelection::months({2024, 1}, {2024, 2}), {"1-2", "2-1", "2-2", "2-3"}},
        {"a maker", with(monthOf(2), [](auto& s) { s.maker = QStringLiteral("003[王五]"); }), {"2-3"}},
        {"an auditor", with(monthOf(2), [](auto& s) { s.auditor = QStringLiteral("002[李四]"); }), {"2-2"}},
        {"voucher 0 never listed", monthOf(3), {"3-1", "3-2", "3-3", "3-4", "3-5"}},
    };
    VoucherQueryStore store(db());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keysOf(store.select(c.selection)), c.expected);
    }
}

// The date only tells the month: 02-27 finds voucher 2-2 of 02-10. Unlike the browse selection,
// this lookup does find a voucher numbered 0. January has two vouchers, so number 3 gives an empty
// list.
TEST_P(VoucherQueryTest, OneVoucherOfAMonthWhateverItsNumber)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET CerID = 0 WHERE CerDate = ?"), {QDate(2024, 3, 6)});
    VoucherQueryStore store(db());
    EXPECT_EQ(keysOf(store.voucherOfMonth(QDate(2024, 2, 27), 2)), QStringList{"2-2"});
    EXPECT_EQ(keysOf(store.voucherOfMonth(QDate(2024, 3, 31), 0)), QStringList{"3-0"});
    EXPECT_EQ(keysOf(store.voucherOfMonth(QDate(2024, 1, 1), 3)), QStringList());
}

// 001[张三] made nine of the vouchers and 002[李四] audited two, yet each name comes once.
TEST_P(VoucherQueryTest, ConditionListsHoldEveryStampOnce)
{
    VoucherQueryStore store(db());
    EXPECT_EQ(store.makers(), (QStringList{kZhang, kWang}));
    EXPECT_EQ(store.auditors(), QStringList{kLi});
}

// March is changed so that voucher 5 has spaces around its maker, 2 is audited and 4 belongs to
// 003[王五]. That leaves 1, 3, 5 and 6 in one group, with 5 joined to it by trimming, and 4 in
// another. The numbers are joined by " ,", and voucher 2 drops out by its flag alone, as no
// auditor name is set.
TEST_P(VoucherQueryTest, UnauditedVouchersGroupByTheirTrimmedMaker)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET ZhiDan = ' 001[张三] ' WHERE CerDate = ?"),
                                      {QDate(2024, 3, 5)});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET ShenHeFlag = 1 WHERE CerDate = ?"),
                                      {QDate(2024, 3, 2)});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET ZhiDan = ? WHERE CerDate = ?"),
                                      {kWang, QDate(2024, 3, 4)});
    VoucherCursor list;
    list.setRows(VoucherQueryStore(db()).select(monthOf(3)));
    const QVector<UnauditedMaker> makers = VoucherQueryStore::unauditedMakers(list);
    EXPECT_EQ(makers, (QVector<UnauditedMaker>{{kZhang, 4, QStringLiteral("1 ,3 ,5 ,6")}, {kWang, 1, QStringLiteral("4")}}));

    // Auditing changes no posting flag, so the month still lists its vouchers; only the groups are
    // gone.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET ShenHeFlag = 1"));
    list.setRows(VoucherQueryStore(db()).select(monthOf(3)));
    EXPECT_TRUE(VoucherQueryStore::unauditedMakers(list).isEmpty());
}

// ---- the browse condition dialog -------------------------------------------------------------

TEST_P(VoucherQueryTest, BrowseDialogStartsOnTheBusinessMonthAndHandsOverItsChoice)
{
    // The fixture signs the user in on 2024-03-15, which sets the month and day shown at the
    // start.
    Frmpzcx& d = ui::form<Frmpzcx>();
    EXPECT_EQ(d.CbMonth->count(), 12);
    EXPECT_EQ(d.CbMonth->itemText(0), QStringLiteral("2024-01"));
    EXPECT_EQ(d.CbMonth->currentText(), QStringLiteral("2024-03"));
    EXPECT_EQ(d.DtpSDate->date(), QDate(2024, 3, 15));
    EXPECT_TRUE(d.OptPz[0]->isChecked());
    EXPECT_TRUE(d.OptMonth->isChecked());
    EXPECT_FALSE(d.DtpSDate->isEnabled());
    EXPECT_EQ(d.CbZDY->itemText(0), QString());
    // One blank entry, which sets no condition, and the two makers; the auditor box has a blank
    // and one name.
    EXPECT_EQ(d.CbZDY->count(), 3);
    EXPECT_EQ(d.CbSHR->count(), 2);

    // A start number alone is copied into the end box.
    d.OptPz[1]->setChecked(true);
    d.TxtPzS->setText(QStringLiteral("5"));
    // Confirming fills the end box as well as setting CXSelect, so the selection read afterwards
    // is the range 5 to 5.
    d.Command1[0]->click();
    EXPECT_TRUE(d.CXSelect);
    EXPECT_EQ(d.TxtPzE->text(), QStringLiteral("5"));
    EXPECT_EQ(d.selection(), with(monthOf(3), [](auto& s) { s.numbers = std::pair{5, 5}; }));

    // Numbers typed, then the date mode and back: both boxes are empty.
    d.OptDate->click();
    // Going to date mode only disables the number boxes; their text is cleared on the way back to
    // month mode.
    EXPECT_EQ(d.TxtPzS->text(), QStringLiteral("5"));
    EXPECT_FALSE(d.TxtPzS->isEnabled());
    d.OptMonth->click();
    EXPECT_TRUE(d.TxtPzS->text().isEmpty());
    EXPECT_TRUE(d.TxtPzE->text().isEmpty());

    // Numbers that aren't above 0 give no range; a text without a number counts as 0.
    d.TxtPzS->setText(QStringLiteral("abc"));
    d.TxtPzE->setText(QStringLiteral("4"));
    EXPECT_FALSE(d.selection().numbers);

    // Date mode: the numbers have no effect; an end date before the start is refused.
    d.TxtPzS->setText(QStringLiteral("2"));
    // The boxes now hold 2 and 4, a valid range in month mode, so a selection without numbers
    // shows that date mode leaves them out.
    d.OptDate->click();
    d.DtpSDate->setDate(QDate(2024, 2, 1));
    d.DtpEDate->setDate(QDate(2024, 2, 1));
    // Entry 0 is the blank, so 2 is the second maker, 003[王五], and 1 in the next box is the only
    // auditor.
    d.CbZDY->setCurrentIndex(2);
    d.CbSHR->setCurrentIndex(1);
    d.Command1[0]->click();
    EXPECT_EQ(d.selection(), with(VoucherSelection{}, [](auto& s) {
                  s.from = s.to = QDate(2024, 2, 1);
                  s.maker = QStringLiteral("003[王五]");
                  s.auditor = QStringLiteral("002[李四]");
              }));
    // The accepted choice above left this true. It is reset so that the check after the refused
    // dates shows whether the dialog set it again.
    d.CXSelect = false;
    d.DtpEDate->setDate(QDate(2024, 1, 31));
    d.Command1[0]->click();
    // Stops the test here if no message came, since the next line reads the first one.
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].text, QStringLiteral("结止日期小于起始日期!"));
    EXPECT_FALSE(d.CXSelect);

    // Cancel keeps the settings and reports no choice.
    d.Command1[1]->click();
    EXPECT_FALSE(d.CXSelect);
    EXPECT_TRUE(d.OptDate->isChecked());
}

// ---- the line search ------------------------------------------------------------------------

LineSearchCondition march()
{
    // The base of the search cases: March 2024 and no other condition, so whatever a case adds is
    // the only thing narrowing the result.
    LineSearchCondition c;
    c.year = 2024;
    c.month = 3;
    return c;
}

// Like with, but always starting from march(); a case can still replace the month, as the last one
// does.
template <class Change>
LineSearchCondition searching(Change change)
{
    LineSearchCondition c = march();
    change(c);
    return c;
}

TEST_P(VoucherQueryTest, LineSearchConditionsCombine)
{
    // The same month of another year: not the month searched.
    addSimpleVoucher(100, 3, QDate(2025, 3, 3), 70);
    // A voucher numbered 0 is listed like any other.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET CerID = 0 WHERE CerDate = ?"), {QDate(2024, 3, 6)});
    // Number 5 before April exists only in March, so both lines of the 03-05 voucher get the
    // summary with the backslash. It must be searched as an ordinary character.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE CerDetail SET Summary = ? WHERE AutoNum IN (SELECT AutoNum FROM CerGather "
                       "WHERE CerID = 5 AND CerDate < ?)"),
        {QStringLiteral("备份到C:\\temp目录"), QDate(2024, 4, 1)});
    struct Case {
        const char* name;
        LineSearchCondition condition;
        QStringList expected; // number:debit/credit of each line
    };
    // Lines come by date and then number, so the voucher renumbered to 0 stands last: its date is
    // still 03-06. The 70 of March 2025 must not appear. In the pattern, "_" stands for exactly
    // one character, so only 办公用品运费 fits; the other two summaries have no 运 after 品.
    const Case cases[] = {
        {"the month only",
         march(),
         {"1:100/0", "1:0/100", "2:100/0", "2:0/100", "3:10/0", "3:20/0", "3:0/30", "4:100/0", "4:0/100", "5:100/0", "5:0/100",
          "0:100/0", "0:0/100"}},
        {"a summary in three lines",
         searching([](auto& c) { c.summary = QStringLiteral("办公用品"); }),
         {"3:10/0", "3:20/0", "3:0/30"}},
        {"a summary pattern", searching([](auto& c) { c.summary = QStringLiteral("办公_品运"); }), {"3:20/0"}},
        {"a backslash is a character",
         searching([](auto& c) { c.summary = QStringLiteral("C:\\temp"); }),
         {"5:100/0", "5:0/100"}},
        {"one number",
         searching([](auto& c) {
             c.numbers = std::pair{3, 3};
         }),
         {"3:10/0", "3:20/0", "3:0/30"}},
        {"numbers running backwards",
         searching([](auto& c) {
             // As in the browser, a range running backwards finds nothing.
             c.numbers = std::pair{4, 2};
         }),
         {}},
        {"a debit range",
         searching([](auto& c) {
             // Both ends are included, so the lines of exactly 10 and 20 are found; lines with no
             // debit fall below the range.
             c.debit = std::pair{qm::testing::yuan(10), qm::testing::yuan(20)};
         }),
         {"3:10/0", "3:20/0"}},
        {"debit and credit ranges together",
         searching([](auto& c) {
             // Both ranges must hold for the same line. A debit from 0 to 0 is a real condition
             // that keeps the credit lines, and their credits of 30 and 100 lie right on the ends
             // of the second range.
             c.debit = std::pair{qm::testing::yuan(0), qm::testing::yuan(0)};
             c.credit = std::pair{qm::testing::yuan(30), qm::testing::yuan(100)};
         }),
         {"1:0/100", "2:0/100", "3:0/30", "4:0/100", "5:0/100", "0:0/100"}},
        {"a maker", searching([](auto& c) { c.maker = QStringLiteral("003[王五]"); }), {}},
        {"another month",
         searching([](auto& c) {
             // The year stays 2024. In February this maker has only voucher 3 of 02-28, with the
             // standard pair of lines.
             c.month = 2;
             c.maker = QStringLiteral("003[王五]");
         }),
         {"3:100/0", "3:0/100"}},
    };
    LineSearchStore store(db());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList found;
        for (const FoundLine& l : store.find(c.condition))
            found << QStringLiteral("%1:%2/%3").arg(l.cerID).arg(l.debit.plainText(), l.credit.plainText());
        EXPECT_EQ(found, c.expected);
    }
}

TEST_P(VoucherQueryTest, FoundLinesShowStampsOnlyWhenTheirFlagIsSet)
{
    // Voucher 1 gets names in both stamp columns but keeps its flags unset, so the names must not
    // show. Voucher 2 below gets names and flags together.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE CerGather SET ShenHe = ' 002[李四] ', JiZhang = '009[某]' WHERE CerDate = ?"),
        {QDate(2024, 3, 1)});
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE CerGather SET ShenHeFlag = 1, JiZhangFlag = 1, ShenHe = ?, JiZhang = ? "
                       "WHERE CerDate = ?"),
        {kLi, kLi, QDate(2024, 3, 2)});
    const QVector<FoundLine> lines = LineSearchStore(db()).find(searching([](auto& c) { c.numbers = std::pair{1, 2}; }));
    // Two vouchers of two lines each: entries 0 and 1 belong to voucher 1, entries 2 and 3 to
    // voucher 2. The count is asserted first because the checks below index into the list.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].cerDate, QDate(2024, 3, 1));
    EXPECT_EQ(lines[0].maker, kZhang);
    EXPECT_EQ(lines[0].auditor, QString());
    EXPECT_EQ(lines[0].poster, QString());
    EXPECT_EQ(lines[2].auditor, kLi);
    EXPECT_EQ(lines[2].poster, kLi);
}

// The date box shows a full day, but the condition takes just its year and month. Leaving the
// maker box at entry 0 sets no maker.
TEST_P(VoucherQueryTest, LineSearchDialogCopiesStartBoxesAndHandsOverItsChoice)
{
    FrmCICerWhere& d = ui::form<FrmCICerWhere>();
    EXPECT_EQ(d.dtpYM->date(), QDate(2024, 3, 15));
    EXPECT_EQ(d.cbZDR->count(), 3);
    EXPECT_EQ(d.cbZDR->currentIndex(), 0);

    d.meCerIDS->setText(QStringLiteral("12"));
    d.meDE->setText(QStringLiteral("50")); // an end alone sets no range
    d.meJS->setText(QStringLiteral("1234.5"));
    d.tZaiYou->setText(QStringLiteral("运费"));
    d.cmdOK->click();
    EXPECT_TRUE(d.SelOK);
    EXPECT_EQ(d.meCerIDE->text(), QStringLiteral("12"));
    EXPECT_EQ(d.meJE->text(), QStringLiteral("1234.5"));
    // Compares the whole condition, so it also shows what must stay unset: no credit range from
    // the lone end of 50, and no maker. The single start values became the ranges 12 to 12 and
    // 1234.5 to 1234.5.
    EXPECT_EQ(d.condition(), searching([](auto& c) {
                  c.numbers = std::pair{12, 12};
                  c.summary = QStringLiteral("运费");
                  c.debit = std::pair{qm::testing::yuan(1234.5), qm::testing::yuan(1234.5)};
              }));

    // The amount boxes take "-", ".", "/" and digits only.
    d.meJS->clear();
    // Sent as key presses, because the limit is on what is typed. The "a" is dropped and the keys
    // after it still arrive, which gives "12.-/".
    QTest::keyClicks(d.meJS, QStringLiteral("1a2.-/"));
    EXPECT_EQ(d.meJS->text(), QStringLiteral("12.-/"));

    // SelOK was true from the confirmation above, so cancelling has to take it back.
    d.cmdCancel->click();
    EXPECT_FALSE(d.SelOK);
}

// Runs each TEST_P of this fixture once per database engine; without it they have no parameters to
// run with.
QM_INSTANTIATE_ENGINES(VoucherQueryTest);

} // namespace
} // namespace qm::vouchers
