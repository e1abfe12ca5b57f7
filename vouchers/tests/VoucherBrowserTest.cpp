// The voucher browser and its previous-year twin offscreen: opened at a voucher, opened on the
// conditions, the navigation keys, a new query, and what the twin never offers.

#include "vouchers/VoucherDesk.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/common/FrmCerInputPrint.h"
#include "vouchers/query/FrmPzCXMain.h"
#include "vouchers/query/Frmpzcx.h"
#include "vouchers/sheet/PingZheng.h"
#include "vouchers/tests/VoucherQueryFixture.h"

#include "core/SignInContext.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

using qm::testing::PrintCapture;

namespace qm::vouchers {
namespace {

class VoucherBrowserTest : public testing::VoucherQueryTest {
protected:
    // The number is read from the label inside the embedded voucher sheet; findChild goes by
    // object name and gives null when no label is called LblPZH.
    static QString shown(FrmPzCXMain& w) { return w.BrowseCer->findChild<QLabel*>(QStringLiteral("LblPZH"))->text(); }
    // The enabled states of 首张, 上张, 下张 and 末张.
    static QString keys(FrmPzCXMain& w)
    {
        // One digit a key, 1 for enabled: "0011" is the first voucher, with nothing before it, and
        // "1100" the last. Whole strings are compared, so a key left on by mistake shows as well.
        QString states;
        for (const char* key : {"first", "previous", "next", "last"})
            states += w.button(QLatin1String(key))->isEnabled() ? u'1' : u'0';
        return states;
    }
    static Frmpzcx& unpostedMarch()
    {
        // The browser picks its conditions up from this same registered form, which is why callers
        // may drop the returned reference. Only the option is set here; the month stays as the
        // form comes up, 2024-03 in these tests.
        Frmpzcx& c = ui::form<Frmpzcx>();
        c.OptPz[1]->setChecked(true);
        return c;
    }
};

TEST_P(VoucherBrowserTest, ToolbarButtonsInTheirOrder)
{
    FrmPzCXMain& w = ui::form<FrmPzCXMain>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("凭证查询"));
    QStringList captions;
    for (const QAction* a : w.ToolBar->actions())
        captions << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(captions.join(u' '), QStringLiteral("设置 打印 | 查询 | 明细 | 首张 上张 下张 末张 | 关闭"));
    // isVisibleTo asks whether the grid would show if the window did; isVisible is false for a
    // child of a hidden window, whatever its own state.
    EXPECT_FALSE(w.Grid->isVisibleTo(&w));
    EXPECT_EQ(w.Grid->textMatrix(0, 2), QStringLiteral("凭证号"));
}

TEST_P(VoucherBrowserTest, DisplayRecordShowsTheOneVoucherOfItsMonth)
{
    FrmPzCXMain& w = ui::form<FrmPzCXMain>();
    // The day only names the month: asked for number 2 on the 27th, the browser finds the voucher
    // of the 10th.
    w.DisplayRecord(QDate(2024, 2, 27), 2);
    EXPECT_EQ(w.list().rows().size(), 1);
    EXPECT_EQ(w.list().current().cerDate, QDate(2024, 2, 10));
    EXPECT_EQ(shown(w), QStringLiteral("2"));
    // With a single voucher 下张 is still on: the end is only noticed when a step fails to move,
    // which then turns the keys from "0011" to "1100".
    EXPECT_EQ(keys(w), QStringLiteral("0011"));
    EXPECT_TRUE(ui::isLoaded<Frmpzcx>());

    // "下张" on the only voucher keeps it on screen.
    w.ToolBar_ButtonClick(QStringLiteral("next"));
    EXPECT_EQ(shown(w), QStringLiteral("2"));
    EXPECT_EQ(keys(w), QStringLiteral("1100"));

    // A voucher numbered 0 is shown when asked for.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET CerID = 0 WHERE CerDate = ?"), {QDate(2024, 3, 6)});
    // The number 0 must be taken as a real number and not as "none given"; the key is compared
    // too, because a 0 in the label alone does not prove which voucher was found.
    w.DisplayRecord(QDate(2024, 3, 1), 0);
    EXPECT_EQ(w.list().current().autoNum, keyOfVoucher(QDate(2024, 3, 1), 0));
    EXPECT_EQ(shown(w), QStringLiteral("0"));
}

TEST_P(VoucherBrowserTest, ADeletedVoucherOpensAnEmptyBrowser)
{
    FrmPzCXMain& w = ui::form<FrmPzCXMain>();
    w.DisplayRecord(QDate(2024, 1, 1), 9);
    EXPECT_TRUE(w.list().isEmpty());
    EXPECT_EQ(keys(w), QStringLiteral("0000"));
    EXPECT_NE(shown(w), QStringLiteral("9"));
    EXPECT_TRUE(dialogs->messages().empty());
    w.ToolBar_ButtonClick(QStringLiteral("print")); // nothing to print: no dialog
    // Unlike the step keys, print stays enabled on an empty list, so its handler has to cope with
    // having no voucher.
    EXPECT_TRUE(w.button(QStringLiteral("print"))->isEnabled());
}

TEST_P(VoucherBrowserTest, RefRecordListsTheConditionsAndTheKeysStepThroughThem)
{
    unpostedMarch();
    FrmPzCXMain& w = ui::form<FrmPzCXMain>();
    w.RefRecord();
    // The steps below count on six vouchers: 1, next to 2, last to 6, back to 5, then first to 1.
    // At 2 and 5 there are neighbours on both sides, hence "1111".
    ASSERT_EQ(w.list().rows().size(), 6);
    EXPECT_EQ(shown(w), QStringLiteral("1"));
    EXPECT_EQ(keys(w), QStringLiteral("0011"));
    w.ToolBar_ButtonClick(QStringLiteral("next"));
    EXPECT_EQ(shown(w), QStringLiteral("2"));
    EXPECT_EQ(keys(w), QStringLiteral("1111"));
    w.ToolBar_ButtonClick(QStringLiteral("last"));
    EXPECT_EQ(shown(w), QStringLiteral("6"));
    EXPECT_EQ(keys(w), QStringLiteral("1100"));
    w.ToolBar_ButtonClick(QStringLiteral("previous"));
    EXPECT_EQ(shown(w), QStringLiteral("5"));
    EXPECT_EQ(keys(w), QStringLiteral("1111"));
    w.ToolBar_ButtonClick(QStringLiteral("first"));
    w.ToolBar_ButtonClick(QStringLiteral("previous"));
    EXPECT_EQ(shown(w), QStringLiteral("1"));
    EXPECT_EQ(keys(w), QStringLiteral("0011"));

    // A new query without a result leaves the voucher on screen and the keys off.
    QTimer::singleShot(0, [] {
        // The query key opens the conditions modally and does not return until they close, so this
        // runs inside that dialog's event loop and must be queued before the key is clicked.
        auto* c = qobject_cast<Frmpzcx*>(QApplication::activeModalWidget());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->CbMonth->currentText(), QStringLiteral("2024-03")); // as it was last set
        // The twelfth entry stands for a month in which this query finds nothing; Command1[0]
        // accepts the conditions, Command1[1] cancels them.
        c->CbMonth->setCurrentIndex(11);
        c->Command1[0]->click();
    });
    w.ToolBar_ButtonClick(QStringLiteral("query"));
    EXPECT_TRUE(w.list().isEmpty());
    // List and sheet are separate state: the list is emptied while voucher 1 stays drawn, so the
    // keys are what tells the user there is nothing to step through.
    EXPECT_EQ(shown(w), QStringLiteral("1"));
    EXPECT_EQ(keys(w), QStringLiteral("0000"));

    // Cancelled, a query changes nothing.
    QTimer::singleShot(0, [] { qobject_cast<Frmpzcx*>(QApplication::activeModalWidget())->Command1[1]->click(); });
    w.ToolBar_ButtonClick(QStringLiteral("query"));
    EXPECT_TRUE(w.list().isEmpty());

    // Closing the browser unloads the conditions.
    w.ToolBar_ButtonClick(QStringLiteral("close"));
    EXPECT_FALSE(ui::isLoaded<FrmPzCXMain>());
    EXPECT_FALSE(ui::isLoaded<Frmpzcx>());
}

// "明细": the makers of the list's unaudited vouchers through the sheet "未审核凭证"; the voucher
// on screen stays, and a second press prints the same list.
TEST_P(VoucherBrowserTest, UnauditedVouchersPrintByMaker)
{
    qm::office::OfficeSession::shared().ensureStarted();
    // Of the six vouchers two become audited and one goes to kWang, which leaves 6 - 2 - 1 = 3 for
    // kZhang: 2, 3 and 6.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET ShenHeFlag = 1, ShenHe = ? WHERE CerDate IN (?, ?)"),
                                      {kLi, QDate(2024, 3, 1), QDate(2024, 3, 4)});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET ZhiDan = ? WHERE CerDate = ?"),
                                      {kWang, QDate(2024, 3, 5)});
    unpostedMarch();
    FrmPzCXMain& w = ui::form<FrmPzCXMain>();
    w.RefRecord();
    w.ToolBar_ButtonClick(QStringLiteral("next"));
    PrintCapture capture;
    w.ToolBar_ButtonClick(QStringLiteral("unaudited"));
    ASSERT_EQ(w.Grid->rows(), 3);
    EXPECT_EQ(w.Grid->textMatrix(1, 0), kZhang);
    EXPECT_EQ(w.Grid->textMatrix(1, 1), QStringLiteral("3"));
    EXPECT_EQ(w.Grid->cellAs<int>(1, 1), 3);
    EXPECT_EQ(w.Grid->textMatrix(1, 2), QStringLiteral("2 ,3 ,6"));
    EXPECT_EQ(w.Grid->textMatrix(2, 0), kWang);
    EXPECT_EQ(w.Grid->row(), 1);
    EXPECT_EQ(shown(w), QStringLiteral("2"));
    w.ToolBar_ButtonClick(QStringLiteral("unaudited"));
    const QStringList previews = capture.previewed();
    ASSERT_EQ(previews.size(), 2);
    EXPECT_TRUE(previews[0].contains(QStringLiteral("未审核凭证")));
    EXPECT_TRUE(previews[0].contains(QStringLiteral("2 ,3 ,6"))) << previews[0].toStdString();
    EXPECT_TRUE(previews[0].contains(QStringLiteral("003[王五]")));
    // The second press has to refill the grid; rows appended to the first list would make the
    // previews differ.
    EXPECT_EQ(previews[0], previews[1]);
    EXPECT_TRUE(dialogs->messages().empty());
}

// "打印" takes the voucher where "设置" said: here "Print to File (PDF)" with a file named, which
// works on a machine without a printer; the user is told where the pages went.
TEST_P(VoucherBrowserTest, PrintGoesToTheFileChosenInTheSetup)
{
    qm::office::OfficeSession::shared().ensureStarted();
    unpostedMarch();
    FrmPzCXMain& w = ui::form<FrmPzCXMain>();
    w.RefRecord();
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("一号凭证.pdf"));
    // The answer is laid ready before the setup key is clicked, as that click is what asks for the
    // file.
    dialogs->choosePdfFile(file);
    w.ToolBar_ButtonClick(QStringLiteral("setup"));
    QTimer::singleShot(0, [] { qobject_cast<FrmCerInputPrint*>(QApplication::activeModalWidget())->cmdYes->click(); });
    w.ToolBar_ButtonClick(QStringLiteral("print"));
    const QString text = PrintCapture::pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("记账凭证"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("第 1/1 页")));
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("已打印到 PDF 文件：") + QDir::toNativeSeparators(file)});
}

TEST_P(VoucherBrowserTest, TheListBarKeyOpensNothingWhenTheConditionsAreCancelled)
{
    // The browser key first puts up the conditions modally; cancelling them must also unload them,
    // not just hide them.
    QTimer::singleShot(0, [] { qobject_cast<Frmpzcx*>(QApplication::activeModalWidget())->Command1[1]->click(); });
    openVoucherBrowser();
    EXPECT_FALSE(ui::isLoaded<Frmpzcx>());
    EXPECT_FALSE(ui::isLoaded<FrmPzCXMain>());
}

TEST_P(VoucherBrowserTest, ThePreviousYearTwinOnlyLooksAndSteps)
{
    db::Connection& previous = openPreviousYear();
    // The voucher goes into the previous year's database only, so finding key 7 proves that the
    // twin reads from there.
    addVoucher(previous, 7, 4, QDate(2023, 11, 8), {{QStringLiteral("1001"), QStringLiteral("上年"), 5, 0}});
    FrmPzCXMain_WN& w = ui::form<FrmPzCXMain_WN>();
    w.DisplayRecord(QDate(2023, 11, 30), 4);
    ASSERT_EQ(w.list().rows().size(), 1);
    EXPECT_EQ(w.list().current().autoNum, 7);
    EXPECT_EQ(shown(w), QStringLiteral("4"));
    for (const char* key : {"print", "query", "unaudited"})
        EXPECT_FALSE(w.button(QLatin1String(key))->isEnabled()) << key;
    EXPECT_TRUE(w.button(QStringLiteral("setup"))->isEnabled());
    EXPECT_EQ(keys(w), QStringLiteral("0011"));
    EXPECT_FALSE(ui::isLoaded<Frmpzcx>());

    // Nothing found: no query, no list, no steps either.
    FrmPzCXMain_WN& empty = ui::form<FrmPzCXMain_WN>();
    // `empty` is the same registered window as `w`, so this call must also clear away voucher 4;
    // that closing it leaves no twin loaded bears this out.
    empty.DisplayRecord(QDate(2023, 11, 30), 5);
    EXPECT_FALSE(empty.button(QStringLiteral("query"))->isEnabled());
    EXPECT_FALSE(empty.button(QStringLiteral("unaudited"))->isEnabled());
    EXPECT_EQ(keys(empty), QStringLiteral("0000"));
    empty.ToolBar_ButtonClick(QStringLiteral("close"));
    EXPECT_FALSE(ui::isLoaded<FrmPzCXMain_WN>());
}

// TEST_P only describes a test; without this line none of the above would run.
QM_INSTANTIATE_ENGINES(VoucherBrowserTest);

} // namespace
} // namespace qm::vouchers
