// The small dialogs of the voucher desk offscreen: the audit selection's typed condition, the
// jump dialog's number box, the print-range dialog's page count, and the number boxes of the
// selections refusing what they cannot hold.

#include "vouchers/audit/FrmCerShengHeQuery.h"
#include "vouchers/common/FrmCerInputJump.h"
#include "vouchers/common/FrmCerInputPrint.h"
#include "vouchers/print/FrmPrintPZ.h"
#include "vouchers/query/FrmCICerWhere.h"
#include "vouchers/query/Frmpzcx.h"
#include "vouchers/tests/DeskFixture.h"

#include "core/SignInContext.h"
#include "platform/ui/WindowRegistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace qm::vouchers {
namespace {

class DeskDialogsTest : public testing::DeskWindowTest {};

// Drives the audit selection through two confirmed choices, by month and by date range, and then a
// cancelled one, checking the condition in TJ after each.
TEST_P(DeskDialogsTest, SelectionHandsOverATypedCondition)
{
    // Set before the window is shown, since the month entries are built from the year text
    // ("2015年" gives "2015年.03") and the work date picks the current month and the default end
    // date.
    gYearText = QStringLiteral("2015年");
    gWorkDate = QDate(2015, 3, 9);
    addSimpleVoucher(
        1, 1, QDate(2015, 3, 2), 10,
        {{QStringLiteral("ZhiDan"), QStringLiteral(" 002[李四] ")}, {QStringLiteral("ShenHe"), QStringLiteral("003[王五]")}});
    FrmCerShengHeQuery& q = ui::form<FrmCerShengHeQuery>();
    q.show();
    EXPECT_EQ(q.YFCombo->count(), 12);
    EXPECT_EQ(q.YFCombo->currentText(), QStringLiteral("2015年.03"));
    EXPECT_EQ(q.SHCombo->count(), 4);
    EXPECT_EQ(q.SHCombo->itemText(3), QStringLiteral("003[王五]"));
    // The header stores the maker with blanks around it; the list, and the condition taken from
    // it, hold the trimmed text.
    EXPECT_EQ(q.ZDCombo->itemText(1), QStringLiteral("002[李四]"));
    EXPECT_FALSE(q.DtpStart->isEnabled());

    q.YFCombo->setCurrentIndex(11);
    q.TxtCerStart->setText(QStringLiteral("5"));
    q.ZDCombo->setCurrentIndex(1);
    q.SHCombo->setCurrentIndex(2);
    q.Command1[0]->click();
    EXPECT_TRUE(q.Enterflag);
    EXPECT_FALSE(q.isVisible());
    EXPECT_EQ(q.CerYear, 2015);
    EXPECT_EQ(q.CerMonth, 12);
    AuditCondition want;
    want.year = 2015;
    want.month = 12;
    // Only the first box was filled, with 5, so the range is that one voucher.
    want.numbers = std::pair{5, 5};
    want.maker = QStringLiteral("002[李四]");
    want.state = AuditCondition::State::Audited;
    // Fields not set above keep their defaults, so the comparison also covers what the window has
    // to leave alone.
    EXPECT_EQ(q.TJ, want);

    q.show(); // every showing resets the choices but not the mode
    EXPECT_EQ(q.TxtCerStart->text(), QString());
    EXPECT_EQ(q.ZDCombo->currentIndex(), -1);
    q.OptSH[1]->click();
    EXPECT_TRUE(q.DtpStart->isEnabled());
    EXPECT_FALSE(q.YFCombo->isEnabled());
    q.DtpStart->setDate(QDate(2015, 2, 1));
    // A last number without a first gives no range: numbers stays unset below.
    q.TxtCerend->setText(QStringLiteral("9"));
    q.SHCombo->setCurrentIndex(3);
    q.Command1[0]->click();
    EXPECT_EQ(q.TJ.mode, AuditCondition::Mode::DateRange);
    EXPECT_EQ(q.TJ.from, QDate(2015, 2, 1));
    EXPECT_EQ(q.TJ.to, QDate(2015, 3, 9));
    // The range runs from February into March, and CerMonth is 3, not the start's month 2.
    EXPECT_EQ(q.CerMonth, 3);
    EXPECT_FALSE(q.TJ.numbers);
    EXPECT_EQ(q.TJ.state, AuditCondition::State::ByAuditor);
    EXPECT_EQ(q.TJ.auditor, QStringLiteral("003[王五]"));

    // Cancelling leaves the earlier condition in TJ, so a caller has to look at Enterflag to know
    // whether TJ is a new choice.
    const AuditCondition kept = q.TJ;
    q.show();
    q.Command1[1]->click();
    EXPECT_FALSE(q.Enterflag);
    EXPECT_EQ(q.TJ, kept);
}

// The number boxes are read by their leading digits ("1e10" is voucher 1); a number that CerID
// cannot hold is refused, naming the box, where it used to be held at the largest int.
TEST_P(DeskDialogsTest, SelectionNumbersAreLeadingDigitsWithinWhatCerIDHolds)
{
    gYearText = QStringLiteral("2015年");
    gWorkDate = QDate(2015, 3, 9);
    FrmCerShengHeQuery& q = ui::form<FrmCerShengHeQuery>();
    q.show();
    q.TxtCerStart->setText(QStringLiteral("1e10"));
    q.Command1[0]->click();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(q.TJ.numbers, (std::pair{1, 1}));

    q.show();
    q.YFCombo->setCurrentIndex(5);
    q.TxtCerStart->setText(QStringLiteral("3"));
    q.TxtCerend->setText(QStringLiteral("99999999999"));
    q.Command1[0]->click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("凭证号必须是 -2147483648 到 2147483647 之间的整数。")});
    EXPECT_TRUE(q.isVisible());
    // Index 5 is June, yet CerMonth is still 3 and the numbers are still those of the earlier
    // confirmation: one refused box keeps the whole selection from being handed over.
    EXPECT_EQ(q.CerMonth, 3);
    EXPECT_EQ(q.TJ.numbers, (std::pair{1, 1}));
    q.Command1[1]->click();
}

// The other selections' number boxes, read by their numbers (exponent included), take what CerID
// or the 16-bit page counter holds; a number beyond it is refused on confirming, naming the box,
// the window staying with the box's text selected, where it used to be held at the end.
TEST_P(DeskDialogsTest, NumberBoxesOfTheSelectionsRefuseWhatTheyCannotHold)
{
    // Lets one loop drive four different windows: each helper below shows its window, fills the
    // boxes and returns what the loop needs to confirm and check.
    struct Typed {
        QWidget* window;
        QLineEdit* judged; // the box refused, or the last one typed
        QAbstractButton* confirm;
    };
    const auto browse = [](const QString& first, const QString& last, bool firstJudged = false) {
        Frmpzcx& d = ui::form<Frmpzcx>();
        d.show();
        d.TxtPzS->setText(first);
        d.TxtPzE->setText(last);
        return Typed{&d, firstJudged ? d.TxtPzS : d.TxtPzE, d.Command1[0]};
    };
    const auto lines = [](const QString& first) {
        FrmCICerWhere& d = ui::form<FrmCICerWhere>();
        d.show();
        d.meCerIDS->setText(first);
        d.meCerIDE->clear();
        return Typed{&d, d.meCerIDS, d.cmdOK};
    };
    const auto batch = [](const QString& first, const QString& last) {
        FrmPrintPZ& w = ui::form<FrmPrintPZ>();
        w.show();
        w.OptPz[1]->click();
        w.TxtSPz->setText(first);
        w.TxtEPz->setText(last);
        return Typed{&w, w.TxtEPz, w.Command1[1]};
    };
    addSimpleVoucher(4, 1, QDate(2024, 3, 2));
    const auto pages = [](const QString& first, const QString& last) {
        FrmCerInputPrint& p = ui::form<FrmCerInputPrint>();
        // Has to be set before show(), which proposes the page count of this voucher; the typed
        // pages then overwrite the proposal.
        p.CerAutoNum = 4;
        p.show();
        p.tStart->setText(first);
        p.tEnd->setText(last);
        return Typed{&p, p.tEnd, p.cmdYes};
    };
    // Here 1e10 is read as 10,000,000,000, above 2147483647 and so refused, while the audit
    // selection reads the same text as 1.
    const QString beyondCerID = QStringLiteral("凭证号必须是 -2147483648 到 2147483647 之间的整数。");
    const QString beyondPages = QStringLiteral("页数必须是 0 到 32767 之间的整数。");
    // For each window checked after the loop the accepted case at the limit comes last, because
    // those checks read what the window handed over last. A new case for such a window belongs
    // before it.
    const struct {
        const char* name;
        std::function<Typed()> type;
        QString refusal; // empty: taken
    } cases[] = {
        {"browse: no first number judges no range", [&] { return browse("", "1e10"); }, {}},
        {"browse: an exponent beyond", [&] { return browse("1", "1e10"); }, beyondCerID},
        {"browse: the first box first", [&] { return browse("2147483648", "1e10", true); }, beyondCerID},
        {"browse: the largest number", [&] { return browse("1", "2147483647"); }, {}},
        {"line search: more digits than an int", [&] { return lines("99999999999"); }, beyondCerID},
        {"line search: a negative beyond", [&] { return lines("-3e9"); }, beyondCerID},
        {"line search: the largest number", [&] { return lines("2147483647"); }, {}},
        {"batch print: more digits than an int", [&] { return batch("1", "99999999999"); }, beyondCerID},
        {"print range: beyond the page counter", [&] { return pages("1", "32768"); }, beyondPages},
        {"print range: the largest page", [&] { return pages("1", "32767"); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the messages of an earlier refusal would still be in texts().
        dialogs->clearShown();
        const Typed typed = c.type();
        typed.confirm->click();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(dialogs->texts().isEmpty());
            EXPECT_FALSE(typed.window->isVisible());
            continue;
        }
        // One message is expected even where both boxes are out of range, as with 2147483648 and
        // 1e10: the check stops at the first.
        EXPECT_EQ(dialogs->texts(), QStringList{c.refusal});
        EXPECT_TRUE(typed.window->isVisible());
        ASSERT_TRUE(typed.judged);
        EXPECT_EQ(typed.judged->selectedText(), typed.judged->text());
        // A refused window stays open, so it is hidden here for the next case to show it afresh.
        typed.window->hide();
    }
    // Taken, the numbers are handed over as typed.
    EXPECT_EQ(ui::form<Frmpzcx>().selection().numbers, (std::pair{1, 2147483647}));
    // meCerIDE was left empty, so the first number serves as both ends.
    EXPECT_EQ(ui::form<FrmCICerWhere>().condition().numbers, (std::pair{2147483647, 2147483647}));
    EXPECT_EQ(ui::form<FrmCerInputPrint>().lastPage(), 32767);
}

TEST_P(DeskDialogsTest, JumpBoxTakesDigitsOnly)
{
    FrmCerInputJump& j = ui::form<FrmCerInputJump>();
    j.show();
    EXPECT_EQ(j.Text1->text(), QStringLiteral("1"));
    EXPECT_FALSE(j.SelFlag);
    j.Text1->clear();
    // The letter, the minus and the blank are dropped as they are typed, leaving 123; Backspace
    // still works and gives 12.
    QTest::keyClicks(j.Text1, QStringLiteral("1a-2 3"));
    EXPECT_EQ(j.Text1->text(), QStringLiteral("123"));
    QTest::keyClick(j.Text1, Qt::Key_Backspace);
    EXPECT_EQ(j.number(), 12);
    // A number beyond what the callers hold is refused, naming the box, and the dialog stays.
    j.Text1->setText(QStringLiteral("99999"));
    j.Command1[0]->click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("凭证号必须是 0 到 32767 之间的整数。")});
    EXPECT_FALSE(j.SelFlag);
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(j.Text1->selectedText(), QStringLiteral("99999"));
    j.Text1->clear();
    // An empty box counts as 0, which lies in the accepted range, so confirming goes through.
    EXPECT_EQ(j.number(), 0);
    j.Command1[0]->click();
    EXPECT_TRUE(j.SelFlag);
    EXPECT_FALSE(j.isVisible());
}

// Thirteen lines need three pages at five or six lines to a page; at four they would need four
// pages, at seven two.
TEST_P(DeskDialogsTest, PrintRangeProposesTheVouchersPageCount)
{
    QVector<testing::TestLine> lines;
    for (int i = 0; i < 13; ++i)
        lines.push_back({QStringLiteral("1001"), QStringLiteral("行"), 1, 0});
    addVoucher(4, 1, QDate(2024, 3, 2), lines);
    FrmCerInputPrint& p = ui::form<FrmCerInputPrint>();
    p.CerAutoNum = 4;
    p.show();
    EXPECT_EQ(p.tStart->text(), QStringLiteral("1"));
    EXPECT_EQ(p.tEnd->text(), QStringLiteral("3"));
    EXPECT_TRUE(p.Option1->isChecked());
    // The box still holds the proposed 1. The x is dropped and the 2 goes behind it, which gives
    // 12.
    QTest::keyClicks(p.tStart, QStringLiteral("x2"));
    EXPECT_EQ(p.firstPage(), 12);
    p.cmdNo->click();
    EXPECT_FALSE(p.SelOK);
    p.CerAutoNum = 99; // a voucher without lines gives no pages and no failure
    p.show();
    EXPECT_EQ(p.tEnd->text(), QStringLiteral("0"));
    // With all pages chosen, a proposed last page of 0 does not keep the dialog from being
    // confirmed.
    p.OptQB->setChecked(true);
    p.cmdYes->click();
    EXPECT_TRUE(p.SelOK);
    EXPECT_TRUE(p.allPages());
}

// Without an instantiation GoogleTest runs none of the TEST_P bodies above.
QM_INSTANTIATE_ENGINES(DeskDialogsTest);

} // namespace
} // namespace qm::vouchers
