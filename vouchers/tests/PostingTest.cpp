// Posting and un-posting on both engines: the opening checks, the listing and its gap scan, the
// range rules (audited vouchers only), the two writes, un-posting runs that stop at a voucher in
// the general ledger, and the posting window driven offscreen.

#include "vouchers/posting/Frmjizhang.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/audit/FrmCerShengHe.h"
#include "vouchers/audit/FrmCerShengHeQuery.h"
#include "vouchers/posting/PostingStore.h"
#include "vouchers/tests/DeskFixture.h"

#include "core/SignInContext.h"
#include "platform/testing/ClosedBoxes.h"
#include "platform/testing/OtherProgram.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

// Posting must keep two tables in step: CerGather has the voucher's header with its flags,
// CerCheck its check row for the month. The helpers fill both and read both back.
class PostingTest : public testing::DeskWindowTest {
protected:
    // A new store on every call takes gWorkDate as it is then, so a test that changes the work
    // date must do so before asking for the store.
    PostingStore store() { return PostingStore(db(), gWorkDate); }
    // Audited and checked vouchers 1..n of March; the first `posted` of them posted.
    void auditedVouchers(int n, int posted = 0)
    {
        // Key, number and day of the month are all i, so n can be at most 31. A posted voucher
        // gets its flag and poster in the header and the matching flag in its check row; the
        // others are audited but unposted.
        for (int i = 1; i <= n; ++i) {
            QVariantMap h = {{QStringLiteral("ShenHeFlag"), 1}, {QStringLiteral("ShenHe"), QStringLiteral("002[李四]")}};
            if (i <= posted) {
                h.insert(QStringLiteral("JiZhangFlag"), 1);
                h.insert(QStringLiteral("JiZhang"), QStringLiteral("003[王五]"));
            }
            addSimpleVoucher(i, i, QDate(2024, 3, i), 10, h);
            addCheckRow(i, i <= posted);
        }
    }
    QString postedFlags()
    {
        // Two digits per voucher in number order, the header's flag and then the check row's: 11
        // is posted in both tables, 10 only in CerGather, 01 only in CerCheck. The padding turns 0
        // into 00.
        QString s;
        // The LEFT JOIN keeps a voucher whose check row was deleted; its missing flag counts as 0.
        // Only March check rows join, and vouchers from April on are left out.
        for (db::RowSet rs = db().query(QStringLiteral("SELECT g.JiZhangFlag, c.JiZhang FROM CerGather g LEFT JOIN "
                                                       "CerCheck c ON c.CerID = g.CerID AND c.CerMonth = '2024.3' "
                                                       "WHERE g.CerDate < ? ORDER BY g.CerID"),
                                        {QDate(2024, 4, 1)});
             !rs.eof(); rs.moveNext())
            s += QString::number(rs.integer(QStringLiteral("JiZhangFlag")) * 10 + rs.integer(QStringLiteral("JiZhang")))
                     .rightJustified(2, u'0')
                 + u' ';
        return s.trimmed();
    }
};

TEST_P(PostingTest, OpeningChecksOfferPostingOnlyInTheMonthToClose)
{
    struct Case {
        const char* name;
        std::optional<QDate> opened;
        int openingMonth;
        std::optional<int> lastClosed;
        bool allowed;
        QStringList lines;
    };
    // The work month is March. With nothing closed it must be the opening month itself; otherwise
    // it must follow the last closed month: 2 allows posting, 3 means March is closed already, 1
    // means February is still open.
    const QVector<Case> cases = {
        {"OpeningMonthNothingClosed", QDate(2024, 3, 1), 3, std::nullopt, true, {}},
        {"NothingClosedOtherMonth", QDate(2024, 1, 1), 1, std::nullopt, false, {QStringLiteral("1 月份未结账!")}},
        {"MonthAfterLastClosed", QDate(2024, 1, 1), 1, 2, true, {}},
        {"ThisMonthClosed", QDate(2024, 1, 1), 1, 3, false, {QStringLiteral("本月已结账,不能记账!")}},
        {"PreviousMonthOpen", QDate(2024, 1, 1), 1, 1, false, {QStringLiteral("上月未结账,本月不能记账!")}},
        {"BooksNotOpened", std::nullopt, 3, std::nullopt, false, {QStringLiteral("本帐套未建账!")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPeriod(c.opened, c.openingMonth, c.lastClosed);
        const PostingOpening o = store().openingChecks();
        EXPECT_EQ(o.allowed, c.allowed);
        EXPECT_EQ(o.lines, c.lines);
    }
    removePeriod();
    EXPECT_EQ(store().openingChecks().lines, QStringList{QStringLiteral("本帐套未正确建账!")});

    // This period passes the checks, as MonthAfterLastClosed did, so the unposted February voucher
    // is the only reason left to refuse.
    setPeriod(QDate(2024, 1, 1), 1, 2);
    addSimpleVoucher(1, 1, QDate(2024, 2, 20));
    addVoucher(2, 2, QDate(2024, 2, 21), {}); // a header without lines does not count
    EXPECT_EQ(store().openingChecks().lines, QStringList{QStringLiteral("上月有未记账凭证!")});
}

TEST_P(PostingTest, ListingScansForMissingNumbers)
{
    auditedVouchers(4, 1);
    // Without a check row voucher 3 drops out of the listing, though its header stays. The scan
    // over 1, 2, 4 then reports 3. Voucher 1 is posted, so the first unposted is 2, and rows(true)
    // leaves 2 and 4.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerCheck WHERE CerID = 3"));
    const PostingListing l = store().listing();
    EXPECT_EQ(l.missing, QVector<int>{3});
    QVector<int> listed;
    for (const PostingRow& r : l.rows)
        listed << r.CerID;
    EXPECT_EQ(listed, (QVector<int>{1, 2, 4}));
    EXPECT_EQ(l.firstUnposted, 2);
    EXPECT_EQ(store().rows(true).size(), 2);
}

TEST_P(PostingTest, RangeRulesReadTheListedRows)
{
    auditedVouchers(8, 4);
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerCheck SET JianDaiph = 0 WHERE CerID = 6"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET ShenHeFlag = 0 WHERE CerID = 8"));
    // The rows are read after both updates, because refusal judges the rows it is handed. Vouchers
    // 1 to 4 are posted, 6 fails on its check row and 8 is not audited.
    const QVector<PostingRow> rows = store().rows(false);
    // A result that converts to true means the range is accepted; a refusal carries its message.
    EXPECT_TRUE(PostingStore::refusal(rows, 5, 5));
    EXPECT_EQ(PostingStore::refusal(rows, 5, 7).message, QStringLiteral("第 6 号凭证未通过审核规则!"));
    // Voucher 4 is already posted, so a range that starts there is refused although 4 and 5 are
    // neighbours.
    EXPECT_EQ(PostingStore::refusal(rows, 4, 5).message, QStringLiteral("当前凭证号不连续，不符合记账规则！"));
    EXPECT_EQ(PostingStore::refusal(rows, 7, 8).message, QStringLiteral("第 8 号凭证未通过审核规则!"));
    QVector<PostingRow> gap = rows;
    // Index 5 is voucher 6, the failing one. Without it the range 5 to 7 has two rows for three
    // numbers, so the refusal is about the incomplete run and no longer about voucher 6.
    gap.removeAt(5);
    EXPECT_EQ(PostingStore::refusal(gap, 5, 7).message, QStringLiteral("当前凭证，不符合记账规则！"));
}

TEST_P(PostingTest, PostingMarksTheRunInBothTablesWithThePoster)
{
    auditedVouchers(8, 4);
    // Number 5 again, but in April: the same number can occur in two months, so posting has to
    // limit itself to the work month as well as to the numbers. AutoNum is the key that tells the
    // two apart.
    addSimpleVoucher(20, 5, QDate(2024, 4, 1), 10, {{QStringLiteral("ShenHeFlag"), 1}});
    EXPECT_TRUE(store().post(5, 7, QStringLiteral("001[张三]")));
    EXPECT_EQ(postedFlags(), QStringLiteral("11 11 11 11 11 11 11 00"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CerGather WHERE JiZhang = '001[张三]'")).toInt(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT JiZhangFlag FROM CerGather WHERE AutoNum = 20")).toInt(), 0);

    // A voucher un-audited since the listing was read leaves the run incomplete: nothing is posted.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET ShenHeFlag = 0 WHERE CerID = 8 AND AutoNum = 8"));
    EXPECT_EQ(store().post(8, 8, QStringLiteral("x")).message, QStringLiteral("当前凭证，不符合记账规则！"));
    EXPECT_EQ(postedFlags(), QStringLiteral("11 11 11 11 11 11 11 00"));
}

TEST_P(PostingTest, UnpostingWorksBackwardsAndStopsAtTheGeneralLedger)
{
    auditedVouchers(10, 10);
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET JiZZFlag = 1 WHERE CerID = 8"));
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerCheck WHERE CerID = 9"));
    EXPECT_EQ(store().unpost(10), PostingStore::Unposted::Done);
    // The missing check row is reported, yet the header's flag is cleared all the same: voucher 9
    // reads 00 in the string below, while voucher 8, in the general ledger, stays 11.
    EXPECT_EQ(store().unpost(9), PostingStore::Unposted::NoAuditRow);
    EXPECT_EQ(store().unpost(8), PostingStore::Unposted::InLedger);
    EXPECT_EQ(store().unpost(11), PostingStore::Unposted::NotFound);
    EXPECT_EQ(value(QStringLiteral("SELECT JiZhang FROM CerGather WHERE CerID = 10")).toString(), QString());
    EXPECT_EQ(postedFlags(), QStringLiteral("11 11 11 11 11 11 11 11 00 00"));
}

TEST_P(PostingTest, DecemberDateWindowEndsWithTheYear)
{
    gWorkDate = QDate(2024, 12, 15);
    setPeriod(QDate(2024, 1, 1), 1, 11);
    // Both vouchers have number 1, one on the last day of December and one on the day after. The
    // end of the window must roll over into 2025 and leave out 1 January; a sum of 1 shows that
    // just one was posted.
    addSimpleVoucher(1, 1, QDate(2024, 12, 31), 10, {{QStringLiteral("ShenHeFlag"), 1}});
    addSimpleVoucher(2, 1, QDate(2025, 1, 1), 10, {{QStringLiteral("ShenHeFlag"), 1}});
    addCheckRow(1, false, true, QStringLiteral("2024.12"));
    EXPECT_TRUE(store().post(1, 1, QStringLiteral("x")));
    EXPECT_EQ(value(QStringLiteral("SELECT sum(JiZhangFlag) FROM CerGather")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT JiZhangFlag FROM CerGather WHERE AutoNum = 1")).toInt(), 1);
}

TEST_P(PostingTest, WindowPostsTheClickedRangeAndUnpostsADoubleClickedRun)
{
    setPeriod(QDate(2024, 1, 1), 1, 2);
    auditedVouchers(8, 4);
    Frmjizhang& w = ui::form<Frmjizhang>();
    EXPECT_TRUE(w.JZCMD[0]->isEnabled());
    // The window has not been shown, so the test calls the activation handler itself; it loads the
    // listing and puts the first unposted number, 5, in the start box.
    w.Form_Activate();
    EXPECT_EQ(w.TxtCerStart->text(), QStringLiteral("5"));
    EXPECT_EQ(w.JZGrid->rows(), 9);
    EXPECT_EQ(w.JZGrid->textMatrix(3, 3), QStringLiteral("已记账"));
    EXPECT_EQ(w.JZGrid->textMatrix(5, 4), QStringLiteral("正确"));
    EXPECT_EQ(w.TxtCerEnd->text(), QString()) << "only a click picks the end";
    w.JZCMD[0]->click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("您未选定记账范围！")});
    w.JZGrid->setRow(3);
    w.JZGrid_Click();
    EXPECT_EQ(w.TxtCerEnd->text(), QString()) << "a posted voucher below the start";
    w.JZGrid->setRow(7);
    w.JZGrid_Click();
    EXPECT_EQ(w.TxtCerEnd->text(), QStringLiteral("7"));
    dialogs->clearShown();
    w.JZCMD[0]->click();
    EXPECT_EQ(postedFlags(), QStringLiteral("11 11 11 11 11 11 11 00"));
    EXPECT_EQ(w.JZGrid->textMatrix(7, 3), QStringLiteral("已记账"));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << "no message follows a successful run";
    EXPECT_EQ(w.TxtCerStart->text(), QStringLiteral("8"));
    EXPECT_EQ(w.TxtCerEnd->text(), QString());
    // A range of one voucher, 8 to 8. It was the last unposted one, so both boxes end up empty and
    // the next click is refused for lack of a range.
    w.JZGrid->setRow(8);
    w.JZGrid_Click();
    w.JZCMD[0]->click();
    EXPECT_EQ(postedFlags(), QStringLiteral("11 11 11 11 11 11 11 11"));
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(w.TxtCerStart->text(), QString());
    EXPECT_EQ(w.TxtCerEnd->text(), QString());
    w.JZCMD[0]->click();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("您未选定记账范围！"));

    // Double-clicking row 4 asks for 4 to 8 and works down from 8: 8, 7 and 6 are un-posted, 5 is
    // in the general ledger and stops the run, and 4 is never reached. The next start is therefore
    // 6.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET JiZZFlag = 1 WHERE CerID = 5"));
    w.JZGrid->setRow(4);
    // The answer has to be set before the double-click, since the question comes up inside that
    // call.
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要进行反记账 [ 4 ] - [ 8 ] 号凭证吗?"));
    w.JZGrid_DblClick();
    EXPECT_EQ(postedFlags(), QStringLiteral("11 11 11 11 11 00 00 00"));
    EXPECT_TRUE(dialogs->texts().contains(QStringLiteral("该凭证已记总账,在此不能进行反记账,请到月结中进行反记账!")));
    EXPECT_EQ(w.TxtCerStart->text(), QStringLiteral("6"));

    // Ticking the box limits the listing to the unposted vouchers 6 to 8, so row 1 is now voucher
    // 6.
    w.Check1->click();
    EXPECT_EQ(w.listed().size(), 3);
    w.JZGrid->setRow(1);
    w.JZGrid_DblClick(); // an unposted row: nothing happens
}

TEST_P(PostingTest, WindowReportsMissingNumbersAndAnEmptyMonth)
{
    setPeriod(QDate(2024, 1, 1), 1, 2);
    Frmjizhang& w = ui::form<Frmjizhang>();
    w.Form_Activate();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("本月已无可记账凭证！")});
    // An empty listing still has a row under the heading, so the row count alone does not tell
    // whether vouchers are listed.
    EXPECT_EQ(w.JZGrid->rows(), 2);
    w.Form_Activate();
    EXPECT_EQ(dialogs->texts().size(), 2) << "told at every activation";
    // These vouchers are added while the window is open, and the next activation picks them up.
    // Number 3 is missing, so the posting button is disabled as a whole, even though 1, 2 and 4
    // are listed.
    auditedVouchers(4);
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerCheck WHERE CerID = 3"));
    w.Form_Activate();
    EXPECT_FALSE(w.JZCMD[0]->isEnabled());
    EXPECT_FALSE(w.Check1->isEnabled());
    EXPECT_TRUE(w.Lblmsg->text().endsWith(QStringLiteral("\n\r本月无 3 号凭证!")));
    EXPECT_EQ(w.listed().size(), 3);
}

TEST_P(PostingTest, ActivationInsideTheMainWindowRebuildsTheListing)
{
    setPeriod(QDate(2024, 1, 1), 1, 2);
    auditedVouchers(2);
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.show();
    ui::WindowRegistry::instance().setMainWindow(&main, area);
    Frmjizhang& w = ui::form<Frmjizhang>();
    ui::show(w);
    EXPECT_EQ(w.TxtCerStart->text(), QStringLiteral("1"));
    EXPECT_EQ(w.listed().size(), 2);
    qm::testing::unloadEveryWindow();
    ui::WindowRegistry::instance().setMainWindow(nullptr, nullptr);
}

using qm::testing::ClosedBoxes;

// The program's main window with its MDI area, shown and asked to be active, the posting window's
// home while it lives; every window is unloaded with it.
struct ActiveMainWindow {
    ActiveMainWindow()
    {
        main.setCentralWidget(area = new QMdiArea(&main));
        main.resize(1000, 700);
        main.show();
        main.activateWindow();
        ui::WindowRegistry::instance().setMainWindow(&main, area);
    }
    ~ActiveMainWindow()
    {
        // A destructor's body runs before the members are destroyed, so the main window is still
        // alive while the other windows unload. Clearing the registry keeps it from pointing at a
        // window that is gone.
        qm::testing::unloadEveryWindow();
        ui::WindowRegistry::instance().setMainWindow(nullptr, nullptr);
    }
    ActiveMainWindow(const ActiveMainWindow&) = delete;
    ActiveMainWindow& operator=(const ActiveMainWindow&) = delete;

    QMainWindow main;
    QMdiArea* area = nullptr;
};

// Shows the posting window and waits until its first message has come and gone.
void showUntilTold(Frmjizhang& w, const ClosedBoxes& boxes)
{
    ui::show(w);
    // A failed ASSERT in a helper leaves only the helper, so callers compare the texts again
    // themselves. The wait after it gives a repeated message time to arrive and be recorded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }));
    QTest::qWait(150);
}

// Every voucher posted: the listing's message comes at each activation and after an un-posting,
// not again when closing its box gives the window back the activation. The first comes over the
// drawn window.
TEST_P(PostingTest, NothingToPostIsToldAtEachActivationOverTheDrawnWindow)
{
    setPeriod(QDate(2024, 1, 1), 1, 2);
    auditedVouchers(2, 2);
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET JiZZFlag = 1 WHERE CerID = 2"));
    ActiveMainWindow desk;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&desk.main));
    QMdiArea* area = desk.area;
    auto* other = area->addSubWindow(new QWidget);
    other->show();
    Frmjizhang& w = ui::form<Frmjizhang>();
    ClosedBoxes boxes(w);
    const QString nothing = QStringLiteral("本月已无可记账凭证！");
    ui::show(w);
    EXPECT_TRUE(boxes.texts.isEmpty()) << "not before the window is drawn";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }));
    QTest::qWait(150);
    EXPECT_EQ(boxes.texts, QStringList{nothing}) << "closing the box is no activation";
    EXPECT_EQ(boxes.drawnFirst, QList<bool>{true});

    area->setActiveSubWindow(other);
    QTest::qWait(20);
    // Inside the MDI area the form is wrapped in a QMdiSubWindow, so its parent is what has to be
    // activated.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w.parentWidget()));
    QTest::qWait(150);
    EXPECT_EQ(boxes.texts, (QStringList{nothing, nothing})) << "coming back from another window";

    w.JZGrid->setRow(2);
    w.JZGrid_DblClick();
    QTest::qWait(150);
    // The first two texts belong to the activations above. Voucher 2 is in the general ledger, so
    // the un-posting changes nothing, yet the listing still reports once that nothing is left to
    // post.
    EXPECT_EQ(boxes.texts.mid(2),
              (QStringList{QStringLiteral("您真的要进行反记账 [ 2 ] - [ 2 ] 号凭证吗?"),
                           QStringLiteral("该凭证已记总账,在此不能进行反记账,请到月结中进行反记账!"), nothing}))
        << "after the un-posting, once";
    EXPECT_EQ(postedFlags(), QStringLiteral("11 11"));
}

// Every voucher posted and the message answered: the office's window (another program's, which
// leaves the program without an active window) comes and goes, over the main window and over a
// modal window of another, 报表模板(分组), and coming back to either is no activation of the
// posting window; the message came back at each return and at each dismissal of itself. Once
// 报表模板(分组) closes the posting window is the active one again and tells it once more.
TEST_P(PostingTest, NothingToPostIsNotToldAgainOnAReturnFromTheOffice)
{
    setPeriod(QDate(2024, 1, 1), 1, 2);
    auditedVouchers(2, 2);
    ActiveMainWindow desk;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&desk.main));
    QMainWindow& main = desk.main;
    Frmjizhang& w = ui::form<Frmjizhang>();
    ClosedBoxes boxes(w);
    const QStringList once{QStringLiteral("本月已无可记账凭证！")};
    showUntilTold(w, boxes);
    ASSERT_EQ(boxes.texts, once);

    const auto office = [] {
        qm::testing::otherProgramTakesKeyboard();
        QTest::qWait(50);
    };
    QApplication::setActiveWindow(&main); // the keyboard in the window again after its message
    QTest::qWait(50);
    office();
    qm::testing::backFromOtherProgram(main);
    QTest::qWait(150);
    EXPECT_EQ(boxes.texts, once) << "back from the office";

    QDialog report(&main); // opened from the list bar, over the main window
    report.setWindowTitle(QStringLiteral("报表模板(分组)"));
    report.setModal(true);
    report.show();
    QApplication::setActiveWindow(&report);
    QTest::qWait(50);
    office();
    qm::testing::backFromOtherProgram(report);
    QTest::qWait(150);
    EXPECT_EQ(boxes.texts, once) << "back from the office to 报表模板(分组)";
    report.hide();
    QApplication::setActiveWindow(&main);
    QTest::qWait(150);
    EXPECT_EQ(boxes.texts, once + once) << "报表模板(分组) closed";
}

// Everything posted, the message answered, and 凭证审核 opened over the posting window from the
// menu: the voucher audited there is listed when 凭证审核 closes and starts the range, with no
// message. The posting window stayed as it was, its start box empty. Minimised and restored, the
// program lists nothing again and says nothing.
TEST_P(PostingTest, AVoucherAuditedInTheAuditWindowIsListedWhenItCloses)
{
    setPeriod(QDate(2024, 1, 1), 1, 2);
    auditedVouchers(2, 2);
    // Voucher 3 is stored without being audited or checked, so the first listing has only two
    // rows.
    addSimpleVoucher(3, 3, QDate(2024, 3, 3));
    ActiveMainWindow desk;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&desk.main));
    QMainWindow& main = desk.main;
    Frmjizhang& w = ui::form<Frmjizhang>();
    ClosedBoxes boxes(w);
    const QStringList once{QStringLiteral("本月已无可记账凭证！")};
    showUntilTold(w, boxes);
    ASSERT_EQ(boxes.texts, once);
    ASSERT_EQ(w.listed().size(), 2);

    AuditCondition march;
    march.year = 2024;
    march.month = 3;
    ui::form<FrmCerShengHeQuery>().TJ = march;
    FrmCerShengHe& audit = ui::form<FrmCerShengHe>();
    // ui::showModal returns only when the window closes, so the audit steps are queued first and
    // run inside its event loop: voucher 3 is chosen, sh audits it, and gb closes the window,
    // which lets the test go on.
    QTimer::singleShot(50, &audit, [&] {
        audit.SetCerID(3);
        audit.button(QStringLiteral("sh"))->trigger();
        audit.button(QStringLiteral("gb"))->trigger();
    });
    ui::showModal(audit);
    ui::unload<FrmCerShengHeQuery>();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.listed().size() == 3; })) << "listed again";
    QTest::qWait(150);
    EXPECT_EQ(w.TxtCerStart->text(), QStringLiteral("3"));
    EXPECT_EQ(boxes.texts, once);

    // Listing again would clear this box, as happens after a posting run, so a 3 that survives
    // minimising and restoring shows that the listing was not rebuilt.
    w.TxtCerEnd->setText(QStringLiteral("3"));
    main.showMinimized();
    qm::testing::otherProgramTakesKeyboard();
    QTest::qWait(50);
    main.showNormal();
    qm::testing::backFromOtherProgram(main);
    QTest::qWait(150);
    EXPECT_EQ(boxes.texts, once);
    EXPECT_EQ(w.TxtCerEnd->text(), QStringLiteral("3")) << "the range picked stays";
}

QM_INSTANTIATE_ENGINES(PostingTest);

} // namespace
} // namespace qm::vouchers
