// The previous-year detail ledger on a second account set (gConnWN): the engine's variant (the
// worked example, unnumbered lines, months with lines only, a start inside a month, nothing for
// an empty period), and the window: its period from the set dialog or its conditions, the set's
// own book rights, its identifiers and item lists, its toolbar and fixed columns.

#include "books/conditions/frmWNMXZCX.h"
#include "platform/testing/LockedWrites.h"
#include "books/detail/DetailLedgerGrid.h"
#include "books/detail/DetailLedgerStore.h"
#include "books/detail/frmWNMXZMain.h"
#include "books/ledger/AuxItemExpansion.h"
#include "books/ledger/LedgerEngine.h"
#include "books/tests/LedgerFixture.h"

#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// Works with two account sets: the base fixture's, reached by db(), and the previous year's,
// reached by wn(). The tests write to the second through the wn helpers, so a figure read from the
// wrong set shows up as missing or different.
class PreviousYearLedgerTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // wn() follows gConnWN, so nothing may call it before the previous-year set is opened
        // here.
        db::Connection& wn = openPreviousYear();
        gZTWN = QStringLiteral("旧账");
        gYearTextWN = QStringLiteral("2023年");
        gCompanyNameWN = QStringLiteral("旧公司");
        // Cleared first so that a single row remains: books opened in January 2023, month 1.
        qm::testing::locked(wn).execute(QStringLiteral("DELETE FROM JZOption"));
        qm::testing::locked(wn).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (?, 1)"),
                                        {QDate(2023, 1, 1)});
        for (const vouchers::testing::TestAccount& a :
             {vouchers::testing::TestAccount{QStringLiteral("1002"), QStringLiteral("银行存款"), {}, false},
              vouchers::testing::TestAccount{QStringLiteral("1002-01"), QStringLiteral("工商银行"), {QStringLiteral("XMHS_ID")}},
              vouchers::testing::TestAccount{QStringLiteral("10021"), QStringLiteral("看似银行")},
              vouchers::testing::TestAccount{QStringLiteral("2202"), QStringLiteral("应付账款")},
              vouchers::testing::TestAccount{QStringLiteral("9999"), QStringLiteral("对方")}})
            addAccount(wn, a);
        qm::testing::locked(wn).execute(QStringLiteral("UPDATE Category SET SurDir = '贷' WHERE Code = '2202'"));
        // User 001 gets a right on 1002 and none on 1002-01; a test below depends on that refusal.
        qm::testing::locked(wn).execute(
            QStringLiteral("INSERT INTO CateQX (AccountID, Cate, LX, iswl) VALUES ('001', '1002', 1, 0)"));
    }
    db::Connection& wn() { return *gConnWN; }
    void wnLine(const QDate& date, int cerId, const QString& code, double debit, double credit, bool posted = true)
    {
        ++m_autoNum;
        addVoucher(wn(), m_autoNum, cerId, date,
                   {{code, QStringLiteral("行%1").arg(m_autoNum), debit, credit},
                    {QStringLiteral("9999"), QStringLiteral("对方"), credit, debit}},
                   {{QStringLiteral("JiZhangFlag"), posted ? 1 : 0}});
    }
    void wnOpening(const QString& code, double surplus)
    {
        qm::testing::locked(wn()).execute(
            QStringLiteral(
                "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES (?, 1, 'Default', '0', ?)"),
            {code, surplus});
    }
    // The ledger as the window computes it, for `code` over the dates.
    Ledger ledgerOf(const QString& code, const QDate& from, const QDate& to)
    {
        LedgerQuery q;
        q.accountCode = code;
        q.period = LedgerPeriod::dates(from, to);
        q.postedOnly = false;
        q.options = previousYearDetailLedger().options;
        // The business date stays in the current year, one later than the periods asked for, so a
        // month end taken from it would carry the wrong year.
        q.businessDate = gWorkDate;
        return LedgerEngine(wn()).ledger(q);
    }
    // The window opened by the main window with the set's period, its conditions confirmed.
    frmWNMXZMain& opened(const QString& start, const std::function<void(frmWNMXZCX&)>& conditions = {})
    {
        frmWNMXZMain& w = ui::form<frmWNMXZMain>();
        w.NstartDate = start;
        w.NEndDate = QDate(2023, 12, 31);
        // The toolbar click below opens the dialog modally and doesn't return until it closes. The
        // timer is therefore set beforehand: it fires inside the dialog's event loop, finds the
        // dialog as the active modal window, fills it in and presses OK.
        QTimer::singleShot(0, [conditions] {
            auto* dialog = qobject_cast<frmWNMXZCX*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The default argument is an empty std::function, which would throw if it were called.
            if (conditions)
                conditions(*dialog);
            dialog->ZWCMD[0]->click();
        });
        w.ToolBar_ButtonClick(QStringLiteral("chaxun"));
        return w;
    }
    static QStringList column(const ui::FlexGrid& grid, int c)
    {
        QStringList out;
        for (int r = 1; r < grid.rows(); ++r)
            out << grid.textMatrix(r, c);
        return out;
    }
};

TEST_P(PreviousYearLedgerTest, TheWorkedExample)
{
    wnOpening(QStringLiteral("1002"), 1000);
    wnLine(QDate(2023, 2, 3), 1, QStringLiteral("1002-01"), 200, 0);
    wnLine(QDate(2023, 2, 9), 0, QStringLiteral("1002"), 0, 50);
    wnLine(QDate(2023, 3, 7), 1, QStringLiteral("1002-01"), 0, 100);
    wnLine(QDate(2023, 3, 8), 2, QStringLiteral("10021"), 0, 999);
    const Ledger ledger = ledgerOf(QStringLiteral("1002"), QDate(2023, 3, 1), QDate(2023, 12, 31));
    // 1000 + 200 - 50 = 1150: February's unnumbered line moves the opening. What lies before the
    // period enters the year total whole, that line included, so the year's credit is 50 + 100 =
    // 150. The 999 of 10021 stays out.
    EXPECT_EQ(rowsOf(ledger), (QStringList{"O - 0 | - - - - | 1150 0", "L 03-07 1 | 0 - 100 - | 1050 0",
                                           "M 03-31 0 | 0 0 100 0 | 1050 0", "Y 03-31 0 | 200 0 150 0 | 1050 0"}));
    const QStringList total = DetailLedgerGrid::cells(ledger.rows.at(3), ledger.direction, true);
    EXPECT_EQ(total.mid(4, 3), (QStringList{"200.00", "0.00", "150.00"}));
    EXPECT_EQ(DetailLedgerGrid::cells(ledger.rows.at(0), ledger.direction, true).at(9), QStringLiteral("1,150.00"));
}

TEST_P(PreviousYearLedgerTest, UnnumberedLinesMonthsWithLinesAndTheStartInsideAMonth)
{
    wnLine(QDate(2023, 3, 5), 1, QStringLiteral("1002"), 30, 0);
    wnLine(QDate(2023, 3, 12), 0, QStringLiteral("1002"), 10.125, 0);
    wnLine(QDate(2023, 3, 20), 2, QStringLiteral("1002"), 0.125, 0);
    wnLine(QDate(2023, 5, 2), 3, QStringLiteral("1002"), 0, 5);
    // Unposted, but taken in by ledgerOf(), so the first case opens with 1.
    wnLine(QDate(2023, 2, 28), 4, QStringLiteral("1002"), 1, 0, false);
    struct Case {
        const char* name;
        QDate from;
        QStringList rows;
    };
    // In the first case the year total is 1 + 30 + 0.125 = 31.125, without the unnumbered 10.125,
    // while the month total has it: 40.25. Starting on the 10th moves the 30 into the opening. The
    // year total stays the same, as lines before the start still enter it, but the month total
    // shrinks to 10.125 + 0.125 = 10.25. April has no lines and so no totals.
    const Case cases[] = {
        {"March and May, the unnumbered line in the month total only, the balances unrounded",
         QDate(2023, 3, 1),
         {"O - 0 | - - - - | 1 0", "L 03-05 1 | 30 - 0 - | 31 0", "L 03-12 0 | 10.125 - 0 - | 41.125 0",
          "L 03-20 2 | 0.125 - 0 - | 41.25 0", "M 03-31 0 | 40.25 0 0 0 | 41.25 0", "Y 03-31 0 | 31.125 0 0 0 | 41.25 0",
          "L 05-02 3 | 0 - 5 - | 36.25 0", "M 05-31 0 | 0 0 5 0 | 36.25 0", "Y 05-31 0 | 31.125 0 5 0 | 36.25 0"}},
        {"a start inside March carries the lines before it into the opening",
         QDate(2023, 3, 10),
         {"O - 0 | - - - - | 31 0", "L 03-12 0 | 10.125 - 0 - | 41.125 0", "L 03-20 2 | 0.125 - 0 - | 41.25 0",
          "M 03-31 0 | 10.25 0 0 0 | 41.25 0", "Y 03-31 0 | 31.125 0 0 0 | 41.25 0", "L 05-02 3 | 0 - 5 - | 36.25 0",
          "M 05-31 0 | 0 0 5 0 | 36.25 0", "Y 05-31 0 | 31.125 0 5 0 | 36.25 0"}},
        {"a period without lines has no rows but its opening", QDate(2023, 6, 1), {"O - 0 | - - - - | 36.25 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsOf(ledgerOf(QStringLiteral("1002"), c.from, QDate(2023, 12, 31))), c.rows);
    }
    const Ledger ledger = ledgerOf(QStringLiteral("1002"), QDate(2023, 3, 1), QDate(2023, 12, 31));
    // Voucher number 0 shows as an empty cell. The grid turns the tie 10.125 into 10.13, where
    // half-even would give 10.12; the ledger row itself keeps the exact figure.
    EXPECT_EQ(DetailLedgerGrid::cells(ledger.rows.at(2), ledger.direction, true).mid(0, 5),
              (QStringList{"2023年03月12日", "", "行2", "RMB", "10.13"}));
    EXPECT_EQ(DetailLedgerGrid::cells(ledger.rows.at(4), ledger.direction, true).at(0), QStringLiteral("2023年03月31日"))
        << "the month ends in the lines' year, not the business date's";
}

TEST_P(PreviousYearLedgerTest, AnInnerItemStandsForItsLeavesInThePreviousYearSet)
{
    addDimension(wn(), QStringLiteral("dimA"), QStringLiteral("甲"));
    addItem(wn(), QStringLiteral("dimA"), 5, QStringLiteral("根"));
    // PreItem is set by a separate update after the item is added. The tree is 5 with 6 and 7
    // below it, and 8 and 9 below 7; as 7 has children, they take its place and the leaves are 6,
    // 8 and 9.
    for (auto [id, parent] : {std::pair{6, 5}, std::pair{7, 5}, std::pair{8, 7}, std::pair{9, 7}}) {
        addItem(wn(), QStringLiteral("dimA"), id, QStringLiteral("项%1").arg(id));
        qm::testing::locked(wn()).execute(QStringLiteral("UPDATE dimA SET PreItem = ? WHERE ID = ?"), {parent, id});
    }
    EXPECT_EQ(AuxItemExpansion(wn()).ExpandAuxItemIds(QStringLiteral("dimA"), 5), (QVector<int>{6, 8, 9}));
    EXPECT_EQ(AuxItemExpansion(wn()).ExpandAuxItemIds(QStringLiteral("XMHS_ID"), 5), (QVector<int>{5}));
}

TEST_P(PreviousYearLedgerTest, TheWindowReadsThePreviousYearSet)
{
    wnOpening(QStringLiteral("1002"), 1000);
    wnLine(QDate(2023, 4, 3), 1, QStringLiteral("1002-01"), 0, 100, false);
    // One project goes into the current set and another into the previous one, so the list in the
    // window shows which set it was read from.
    addProject(1, QStringLiteral("本年项目"), QStringLiteral("1002-01"));
    addItem(wn(), QStringLiteral("XMHS_ID"), 7, QStringLiteral("往年项目"));
    addDimension(wn(), QStringLiteral("dimA"), QStringLiteral("甲"));
    frmWNMXZMain& w = opened(QStringLiteral("2023-01-01"), [](frmWNMXZCX& d) {
        EXPECT_EQ(d.ZhangtaoName->text(), QStringLiteral("2023年 旧账"));
        EXPECT_TRUE(d.chkJZ->isChecked());
        EXPECT_FALSE(d.StartDate->isEnabled());
        d.TxtZBCate[0]->setText(QStringLiteral("1002"));
    });
    EXPECT_EQ(w.windowTitle(), QStringLiteral("往年明细账查询"));
    // These are 1002, 1002-01 and 10021: the list goes by how a code begins, though the ledger of
    // 1002 leaves 10021 out.
    EXPECT_EQ(w.CateCombo->count(), 3) << "a first-level code lists the codes that begin with it, as the finder does";
    EXPECT_EQ(w.zhangtao->text(), QStringLiteral("旧账(2023.01.01-2023.12.31)"));
    EXPECT_EQ(w.Grid->fixedCols(), 4);
    // Opening, line, month total and year total: 1000, then 900 three times after the unposted
    // credit of 100.
    EXPECT_EQ(column(*w.Grid, 9), (QStringList{"1,000.00", "900.00", "900.00", "900.00"})) << "unposted vouchers count";
    EXPECT_EQ(w.ToolBar->button(QStringLiteral("daochu")), nullptr);
    EXPECT_EQ(w.ToolBar->actions().size(), 11);

    // 1002-01 carries projects: the identifier and the items of the previous-year set.
    dialogs->clearShown();
    // Index 1 is 1002-01, on which the user has no right yet.
    w.CateCombo->setCurrentIndex(1);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("您没有查看此科目的权限!")}) << "the set's own rights decide";
    qm::testing::locked(wn()).execute(
        QStringLiteral("INSERT INTO CateQX (AccountID, Cate, LX, iswl) VALUES ('001', '1002-01', 1, 0)"));
    // The handler is called directly, since choosing index 1 again would change nothing and so
    // send no signal.
    w.CateCombo_Click();
    EXPECT_EQ(w.cbXMID[0]->itemText(0), QStringLiteral("XMHS_ID"));
    EXPECT_EQ(w.cbValue[0]->itemText(0), QStringLiteral("往年项目"));
    EXPECT_EQ(w.cbValue[0]->count(), 1);

    // The dialog's own dates.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmWNMXZCX*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->ChkDate->setChecked(true);
        // The start lies after the one line, of 3 April, so the period is empty and the grid keeps
        // just the opening row.
        d->StartDate->setDate(QDate(2023, 4, 5));
        d->DateEnd->setDate(QDate(2023, 4, 30));
        d->chkJZ->setChecked(false);
        d->ZWCMD[0]->click();
    });
    w.ToolBar_ButtonClick(QStringLiteral("chaxun"));
    EXPECT_EQ(w.zhangtao->text(), QStringLiteral("旧账(2023.04.05-2023.04.30)"));
    EXPECT_EQ(column(*w.Grid, 2), QStringList{QStringLiteral("期初余额")})
        << "the unposted line left out, nothing for the period";
}

TEST_P(PreviousYearLedgerTest, ASetWithoutOpenedBooksSaysSo)
{
    // The start text is a message instead of a date, and the window shows it with an exclamation
    // mark. It goes by this text, although SetUp did write a row in JZOption. No code was entered,
    // so the list has the five accounts of the set.
    frmWNMXZMain& w = opened(QStringLiteral("本帐套未建账"));
    EXPECT_EQ(w.CateCombo->count(), 5);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("本帐套未建账!")});
}

TEST_P(PreviousYearLedgerTest, ThePickerWritesTheParentAndOkTheScope)
{
    frmWNMXZCX& d = ui::form<frmWNMXZCX>();
    struct Case {
        const char* name;
        const char* code;
        int listed;
    };
    // 1002 counts itself, 1002-01 and 10021. 1002-01 has nothing below it and leaves itself out,
    // hence 0.
    const Case cases[] = {{"empty: every account", "", 5},
                          {"a first-level code: the codes that begin with it", "1002", 3},
                          {"a longer code: those below it, not itself", "1002-01", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.TxtZBCate[0]->setText(QString::fromLatin1(c.code));
        // The handler is called without opening the dialog, so no timer is needed; button 0 takes
        // the typed code into the condition.
        d.ZWCMD_Click(0);
        EXPECT_FALSE(d.SCancel);
        EXPECT_EQ(d.condition().scope.code, QString::fromLatin1(c.code));
        EXPECT_EQ(DetailLedgerStore(wn()).accounts(d.condition().scope).size(), c.listed);
    }
    d.TxtZBCate[0]->setText(QStringLiteral("2202"));
    d.ZWCMD_Click(1);
    EXPECT_TRUE(d.SCancel);
    // The scope is the one the last case confirmed, so the case with 1002-01 has to stay last; the
    // typed 2202 isn't taken over.
    EXPECT_EQ(d.condition().scope.code, QStringLiteral("1002-01")) << "Cancel keeps the last scope";
}

QM_INSTANTIATE_ENGINES(PreviousYearLedgerTest);

} // namespace
} // namespace qm::books
