/*
 * Drives the asset card editor through its real widgets, for each database engine, and checks
 * focus, shown texts, messages and stored rows. Most tests open the window with editor(), and
 * those that save first complete it with fill(). Messages get their answers from the scripted
 * dialogs, and pick-lists are handled by steps that must be registered before the key press that
 * opens them. Saved cards are checked by loading them again or by querying the tables.
 */
#include "assets/register/AllocationFrames.h"
#include "platform/testing/DateKeys.h"
#include "platform/testing/LockedWrites.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/CodePickers.h"
#include "assets/register/FrmGDZCbmfpb.h"
#include "assets/register/FrmGDZCbmfpbc.h"
#include "assets/register/FrmGDZCkmfpb.h"
#include "assets/register/FrmGDZCbzdjAdd.h"
#include "assets/register/frmDMSelect.h"
#include "assets/tests/AssetsFixture.h"
#include "core/SignInContext.h"
#include "platform/testing/ModalSteps.h"
#include "platform/testing/ModalWatchdog.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace qm::assets {
namespace {

using ui::Answer;

// The card editor shown on a set with a category, an increase method, a project and two
// departments; every message scripted.
class AssetCardFormTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        addCardCodes();
    }
    // The order matters: pending steps go first so that none acts on a closing window, then the
    // windows, and the base fixture last. Deferred deletions are delivered by hand because no
    // event loop is running here to do it, and a window must not outlive what the fixture tears
    // down.
    void TearDown() override
    {
        m_steps.clear();
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }

    // Opens the editor for a new card. The window is shown and made active because many tests
    // check where the keyboard focus goes.
    FrmGDZCbzdjAdd& editor()
    {
        FrmGDZCbzdjAdd& w = ui::form<FrmGDZCbzdjAdd>();
        w.openForAdd();
        w.show();
        QApplication::setActiveWindow(&w);
        return w;
    }
    // Acts on the code pick-list as soon as the code under test shows it.
    void whenPickListShown(std::function<void(frmDMSelect&)> act) { m_steps.whenShown<frmDMSelect>(std::move(act)); }
    // A card that passes every check, with two departments in the list.
    static void fill(FrmGDZCbzdjAdd& w)
    {
        // Codes go in through CodePickers, which takes the code and its name together, as these
        // boxes are picked and not typed.
        CodePickers::setCode(*w.Text1[0], QStringLiteral("1"), QStringLiteral("机器设备"));
        w.Text1[2]->setText(QStringLiteral("车床"));
        CodePickers::setCode(*w.Text1[13], QStringLiteral("21"), QStringLiteral("一车间"));
        CodePickers::setCode(*w.Text1[11], QStringLiteral("11"), QStringLiteral("购入"));
        w.Text1[9]->setText(QStringLiteral("1601"));
        w.Text1[10]->setText(QStringLiteral("1602"));
        w.Text1[5]->setText(QStringLiteral("2"));
        w.SYCombo->setCurrentIndex(0);
        AllocationFrames& a = *w.Allocation;
        a.Optsybm[1]->setChecked(true);
        // The shares are entered as text through the entry window, once per department. The second
        // one, 40abc, is read as 40, so the two add up to 100, which the tests check in Lblsum and
        // again in the stored card.
        for (const auto& [id, name, share] : {std::tuple(3, "销售部", "60"), std::tuple(4, "生产部", "40abc")}) {
            FrmGDZCbmfpbc one(a.departmentShares(), -1, &a);
            CodePickers::setCode(*one.Text1[0], QString::number(id), QString::fromUtf8(name));
            one.Text1[1]->setText(QString::fromUtf8(share));
            one.Command1_Click(0);
        }
        a.departmentDialog().Command1_Click(0); // 关闭 computes the total
        CodePickers::setCode(*a.Text2_2, QString(), QStringLiteral("6602"));
        // The cost, method and number of periods come last. Tests that need another method or
        // residual value overwrite these after calling fill.
        w.Text2[4]->setText(QStringLiteral("12000"));
        w.ZJCombo->setCurrentIndex(1);
        w.Text2[10]->setText(QStringLiteral("60"));
    }

    qm::testing::ScriptedDialogs dialogs;
    qm::testing::ModalWatchdog watchdog;
    qm::testing::ModalSteps m_steps;
};

TEST_P(AssetCardFormTest, TheEnterChainAndItsPickers)
{
    FrmGDZCbzdjAdd& w = editor();
    w.Text1[6]->setFocus();
    QTest::keyClick(w.Text1[6], Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.DTPgjrq) << "用途 → purchase date";
    // The proposed number is kept here, before the row inserted next takes it. Entering the
    // purchase date then makes the blank card propose again, and it moves from 00000001 to
    // 00000002.
    const QString proposed = w.Text1[1]->text();
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name) VALUES ('00000001', '别处加的')"));
    w.DTPgjrq->setDate(QDate(2024, 1, 2));
    QTest::keyClick(w.DTPgjrq, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.Text1[7]) << "purchase date → 存放地点";
    EXPECT_EQ(proposed, QStringLiteral("00000001"));
    EXPECT_EQ(w.Text1[1]->text(), QStringLiteral("00000002")) << "a blank card proposes the number again";

    // 名称 → 项目 opens the project pick-list while 项目 is empty.
    int shown = 0;
    // Registered before the key press, since the list opens while that key is being handled. The
    // counter shows whether a later Enter opens it again.
    whenPickListShown([&shown](frmDMSelect& list) {
        ++shown;
        list.ToolBar_ButtonClick(QStringLiteral("qx"));
    });
    w.Text1[2]->setFocus();
    QTest::keyClick(w.Text1[2], Qt::Key_Return);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w.focusWidget(), w.Text1[13]);
    // The list was left without a choice, so the project is set here to test the other branch:
    // with a project present, Enter opens nothing and the count stays at 1.
    CodePickers::setCode(*w.Text1[13], QStringLiteral("21"), QStringLiteral("一车间"));
    w.Text1[2]->setFocus();
    QTest::keyClick(w.Text1[2], Qt::Key_Return);
    EXPECT_EQ(shown, 1) << "a chosen project only moves the focus";
    EXPECT_EQ(w.focusWidget(), w.Text1[13]);
    QTest::keyClick(w.Text1[10], Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.DTPdjrq);
    QTest::keyClick(w.DTPdjrq, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.Text1[11]) << "registration date → 增加方式";
}

// 购建日期 showed 2026-02-31 when 2026-02-28 was typed over the business date 2026-12-31 and then
// refused it: the date typed over the business date is the card's, however the clerk reached the
// box, and its reaction moves on to 存放地点; a day the month lacks is refused and mended there.
TEST_P(AssetCardFormTest, APurchaseDateTypedOverTheBusinessDateIsTheDateTyped)
{
    // Set before the editor opens, because a new card starts with this date. The 31st matters:
    // typing February over it passes through 2024-02-31, a day that does not exist, before the day
    // itself is typed.
    gWorkDate = QDate(2024, 12, 31);
    const auto byEnter = [](FrmGDZCbzdjAdd& w) {
        w.Text1[6]->setFocus();
        QTest::keyClick(w.Text1[6], Qt::Key_Return);
    };
    const struct {
        const char* name;
        std::function<void(FrmGDZCbzdjAdd&)> reach;
        const char16_t* keys;
        QDate typed;
        QStringList refused;
    } cases[] = {
        {"by Enter from 用途",
         byEnter,
         u"202402"
         u"28⏎",
         QDate(2024, 2, 28),
         {}},
        {"by Tab", [](FrmGDZCbzdjAdd& w) { w.DTPgjrq->setFocus(Qt::TabFocusReason); }, u"2023-2-28⏎", QDate(2023, 2, 28), {}},
        {"by a click on the year",
         [](FrmGDZCbzdjAdd& w) {
             // Walks across the box pixel by pixel until the text position is at least 1, so the
             // click lands inside the year whatever the font or style. The width bounds the loop
             // if no such position is found.
             QLineEdit* text = w.DTPgjrq->findChild<QLineEdit*>();
             int x = 0;
             while (x < text->width() && text->cursorPositionAt(QPoint(x, text->height() / 2)) < 1)
                 ++x;
             QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, text->height() / 2));
         },
         u"20240229⏎",
         QDate(2024, 2, 29),
         {}},
        {"a day February lacks, stepped down",
         byEnter,
         u"20230230⏎↓↓⏎",
         QDate(2023, 2, 28),
         {QStringLiteral("日期 2023-02-30 不存在，请重新输入。")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clearShown();
        // Unloading alone leaves the old window waiting for deletion, so the deletion is delivered
        // as well. Otherwise a date or focus from the previous case could leak into the next one.
        qm::testing::unloadEveryWindow(); // each case on a card opened anew
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FrmGDZCbzdjAdd& w = editor();
        // Confirms the starting point, since the cases prove nothing unless the business date is
        // what gets typed over.
        ASSERT_EQ(w.DTPgjrq->date(), gWorkDate);
        c.reach(w);
        ASSERT_EQ(w.focusWidget(), w.DTPgjrq);
        // The keys include Enter and arrows. In the last case Enter on 2023-02-30 is refused, two
        // steps down take the day from 30 to 28, and the second Enter accepts it.
        qm::testing::typeDateKeys(*w.DTPgjrq, QString::fromUtf16(c.keys));
        EXPECT_EQ(w.DTPgjrq->date(), c.typed);
        EXPECT_EQ(w.focusWidget(), w.Text1[7]) << "the date's reaction moves on to 存放地点";
        // Compares the whole list of messages, so a case that expects no refusal also fails on an
        // unexpected one.
        EXPECT_EQ(dialogs.texts(), c.refused);
    }
}

// 类别 and 增加方式 have no picker on Enter: Tab reaches their "…" buttons, and Space there picks.
TEST_P(AssetCardFormTest, TabReachesThePickersThatEnterDoesNotOpen)
{
    FrmGDZCbzdjAdd& w = editor();
    for (int picker : {0, 1}) {
        // The buttons are numbered apart from the boxes: button 0 belongs to box 0, button 1 to
        // box 11.
        QLineEdit* box = w.Text1[picker == 0 ? 0 : 11];
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(w.focusWidget(), w.UCCommand1[picker]);
        int shown = 0;
        // Must be in place before Space is pressed, as the list opens during that key press. A
        // count of 1 proves that the button opened the list once.
        whenPickListShown([&shown](frmDMSelect& list) {
            ++shown;
            list.ToolBar_ButtonClick(QStringLiteral("qx"));
        });
        QTest::keyClick(w.UCCommand1[picker], Qt::Key_Space);
        EXPECT_EQ(shown, 1);
    }
}

// Switches through the methods and checks which boxes show and what the estimate says. The order
// of the cases is part of the test: methods 2, 0 and 1 leave the caption as it was, so their
// expected text comes from what was computed before them.
TEST_P(AssetCardFormTest, TheMethodShowsItsOwnBoxesAndEstimate)
{
    FrmGDZCbzdjAdd& w = editor();
    w.Text2[4]->setText(QStringLiteral("12000"));
    w.Text2[8]->setText(QStringLiteral("600"));
    w.Text2[10]->setText(QStringLiteral("60"));
    // The amounts behind the captions: (12000 - 600) / 60 = 190.00, then 11400 × 5/15 / 12 =
    // 316.67 for method 4, and 9000 × 2/60 = 300.00 for method 3. Method 1 still shows the 316.67
    // of method 4.
    const struct {
        int method;
        bool workload;
        bool basis;
        const char* perPeriod;
    } cases[] = {
        {2, true, false, "预计每期折旧：190.00"},  {0, false, false, "预计每期折旧：190.00"}, // kept
        {4, false, false, "预计每期折旧：316.67"}, {1, false, true, "预计每期折旧：316.67"},  // the options compute it
        {3, false, false, "预计每期折旧：300.00"},
    };
    // Typed straight into the net box, so that an estimate based on the net value differs from one
    // based on the cost of 12000.
    w.Text2[6]->setText(QStringLiteral("9000"));
    for (const auto& c : cases) {
        w.ZJCombo->setCurrentIndex(c.method);
        EXPECT_EQ(!w.Text2[11]->isHidden(), c.workload) << c.method;
        EXPECT_EQ(!w.Label2_12->isHidden(), c.workload) << c.method;
        EXPECT_EQ(!w.Optzjxx[0]->isHidden(), c.basis) << c.method;
        EXPECT_EQ(!w.Label2_17->isHidden(), c.basis) << c.method;
        // The last-period box stays hidden in the editor for every method, unlike in a viewer.
        EXPECT_TRUE(w.Chkpjnxf->isHidden());
        EXPECT_EQ(w.Label2_9->text(), QString::fromUtf8(c.perPeriod)) << c.method;
    }
    w.Text2[10]->setText(QStringLiteral("0"));
    // Switching to the second option and back makes sure a change happens whichever was chosen
    // before, so the estimate is computed again with a life of 0.
    w.Optzjxx[1]->setChecked(true);
    w.Optzjxx[0]->setChecked(true);
    EXPECT_EQ(w.Label2_9->text(), QStringLiteral("预计每期折旧：")) << "no life: the bare captions";

    // A valid amount is rewritten with two decimals, while text that is no amount stays as it is.
    w.Text2[4]->setText(QStringLiteral("1234.5"));
    EXPECT_EQ(w.Text2[4]->text(), QStringLiteral("1234.50"));
    w.Text2[4]->setText(QStringLiteral("abc"));
    EXPECT_EQ(w.Text2[4]->text(), QStringLiteral("abc")) << "no amount is kept as typed, for the save to refuse";
    w.Text2[4]->setText(QStringLiteral("12000"));
    // The net value follows at once: 12000 - 3000 = 9000.
    w.Text2[5]->setText(QStringLiteral("3000"));
    EXPECT_EQ(w.Text2[6]->text(), QStringLiteral("9000"));
}

// The net value is the cost less the depreciation, or none while either is no amount, and the
// residual at the category's rate none while the cost is no amount: never the value of amounts
// no longer typed.
TEST_P(AssetCardFormTest, TheNetValueFollowsBothAmounts)
{
    FrmGDZCbzdjAdd& w = editor();
    w.Text2[4]->setText(QStringLiteral("12000"));
    w.Text2[5]->setText(QStringLiteral("3000"));
    ASSERT_EQ(w.Text2[6]->text(), QStringLiteral("9000"));
    // The cases build on each other in one window. Each invalid entry follows a valid state, so an
    // old net value left standing would show, and the valid ones after them prove that the figures
    // come back.
    const struct {
        const char* name;
        const char* cost;
        const char* accumulated;
        const char* net;
        bool residualShown;
    } cases[] = {
        {"cost no amount", "12000abc", "3000", "", false},
        {"cost typed again", "12000", "3000", "9000", true},
        {"depreciation no amount", "12000", "3x", "", true},
        {"cost too long", "12345678901234567", "3000", "", false},
        {"depreciation typed again", "12000", "2000", "10000", true},
    };
    for (const auto& c : cases) {
        // Both boxes are set in every case, so the expected net depends on this pair alone. The
        // residual depends on the cost only, which is why 3x as depreciation empties the net but
        // leaves the residual.
        w.Text2[4]->setText(QString::fromUtf8(c.cost));
        w.Text2[5]->setText(QString::fromUtf8(c.accumulated));
        EXPECT_EQ(w.Text2[6]->text(), QString::fromUtf8(c.net)) << c.name;
        EXPECT_EQ(!w.Text2[8]->text().isEmpty(), c.residualShown) << c.name;
    }
}

// Follows one card through its whole life in the editor: added with two departments, checked in
// the store, chosen from the list, changed and saved over itself. After each save the form must be
// free of the card just saved.
TEST_P(AssetCardFormTest, AddThenEditWithSeveralDepartments)
{
    FrmGDZCbzdjAdd& w = editor();
    fill(w);
    EXPECT_EQ(w.Allocation->Lblsum->text(), QStringLiteral("100"));
    EXPECT_EQ(w.Allocation->BMList->model()->rowCount(), 2);
    dialogs.answer(Answer::Yes, QStringLiteral("您真的要新增加一条固定资产记录吗？"));
    w.Command1_Click(1);
    // The question is the only message, so a filled card passes every check silently.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("您真的要新增加一条固定资产记录吗？")});

    // The blank card after the save.
    EXPECT_FALSE(w.cardLoaded());
    // The saved card took 00000001, so the blank card proposes the next number.
    EXPECT_EQ(w.Text1[1]->text(), QStringLiteral("00000002"));
    EXPECT_TRUE(w.Text1[2]->text().isEmpty());
    EXPECT_EQ(w.Allocation->BMList->model()->rowCount(), 0);
    EXPECT_TRUE(w.Allocation->Optsybm[0]->isChecked());
    EXPECT_EQ(w.SSTab->currentIndex(), 0);
    EXPECT_FALSE(w.Command1[2]->isEnabled());
    ASSERT_EQ(w.GDZCCombo->count(), 1);
    EXPECT_EQ(w.GDZCCombo->currentIndex(), -1) << "adding lists the number without choosing it";

    // Read through a store of its own and not from the form, so that it shows what reached the
    // database. An absent card would make this dereference invalid.
    const LoadedAssetCard stored = *AssetCardStore(db()).load(QStringLiteral("00000001"));
    EXPECT_EQ(stored.card.registrar, QStringLiteral("演示"));
    EXPECT_EQ(stored.card.methodParameter, std::optional(1.0)) << "the hidden last-period box is ticked";
    ASSERT_EQ(stored.card.departments.size(), 2);
    EXPECT_EQ(stored.card.departments[1].share.plainText(), QStringLiteral("40")) << "60abc-like text stores its number";

    // Choose it, change the location and one share, save it over itself.
    w.GDZCCombo->setCurrentIndex(0);
    // The handler is called directly, as a user's choice in the list would do. It loads the card
    // into the form, which the checks below rely on.
    w.GDZCCombo_Click();
    ASSERT_TRUE(w.cardLoaded());
    EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("车床"));
    EXPECT_TRUE(w.Allocation->Optsybm[1]->isChecked());
    EXPECT_EQ(w.Allocation->Lblsum->text(), QStringLiteral("100"));
    EXPECT_EQ(w.ZJCombo->currentIndex(), 1);
    EXPECT_TRUE(w.Command1[2]->isEnabled());
    w.Text1[7]->setText(QStringLiteral("二号库"));
    // Moves the cost allocation to several accounts, whose shares of 30 and 70 must total 100 just
    // as the departments do. The dialog's button computes that total for lblsum1.
    w.Allocation->Optzjfy[1]->setChecked(true);
    w.Allocation->accountShares().add({QStringLiteral("6601"), {}, {}, {}, {}}, QStringLiteral("30"));
    w.Allocation->accountShares().add({QStringLiteral("6602"), {}, {}, {}, {}}, QStringLiteral("70"));
    w.Allocation->accountDialog().Command1_Click(0);
    EXPECT_EQ(w.Allocation->lblsum1->text(), QStringLiteral("100"));
    dialogs.answer(Answer::Yes, QStringLiteral("您真的要更新编号为 [00000001] 的固定资产记录吗？"));
    // Button 2 saves over the loaded card, where button 1 adds a new one. The question names the
    // card's number.
    w.Command1_Click(2);
    EXPECT_FALSE(w.cardLoaded());
    // The short number 1 finds the card stored as 00000001.
    const LoadedAssetCard saved = *AssetCardStore(db()).load(QStringLiteral("1"));
    EXPECT_EQ(saved.card.location, QStringLiteral("二号库"));
    ASSERT_EQ(saved.card.accounts.size(), 2);
    EXPECT_EQ(saved.card.accounts[1].share.plainText(), QStringLiteral("70"));
}

// One click must report seven failures, not just the first, and leave the form on the third tab.
// The row count proves that nothing was written.
TEST_P(AssetCardFormTest, ABlankCardFailsItsChecksAndStaysUnsaved)
{
    FrmGDZCbzdjAdd& w = editor();
    w.Command1_Click(1);
    EXPECT_EQ(dialogs.texts().size(), 7);
    EXPECT_EQ(w.SSTab->currentIndex(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB")), 0);
}

TEST_P(AssetCardFormTest, AFailedSaveKeepsTheForm)
{
    FrmGDZCbzdjAdd& w = editor();
    fill(w);
    // Dropping a table the save needs makes it fail inside the database, after the form's own
    // checks have passed and the question has been answered.
    qm::testing::locked(db()).execute(QStringLiteral("DROP TABLE GDZChskm"));
    dialogs.answer(Answer::Yes);
    w.Command1_Click(1);
    // The first message is the question, the second the error.
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages().back().icon, ui::Icon::Critical);
    EXPECT_TRUE(dialogs.texts().last().startsWith(QStringLiteral("错误"))) << dialogs.texts().last().toStdString();
    EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("车床")) << "the form keeps what was entered";
    EXPECT_EQ(w.Allocation->departmentShares().rowCount(), 2);
    // Both tables must be empty: a failed save leaves neither a card nor its department rows
    // behind.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCsybm")), 0);
}

// A workload card filed under a straight-line category keeps its own method when it is opened
// and saved again.
TEST_P(AssetCardFormTest, ALoadedCardShowsItsOwnMethod)
{
    FrmGDZCbzdjAdd& w = editor();
    fill(w);
    // Set after fill, because choosing the category there brings its own method and the cost
    // brings its own residual value. These entries are meant to differ from both.
    w.ZJCombo->setCurrentIndex(2);
    w.Text2[11]->setText(QStringLiteral("8000"));
    w.Text2[8]->setText(QStringLiteral("123.45"));
    dialogs.answer(Answer::Yes);
    w.Command1_Click(1);
    w.hide();
    // Loads the card into the same window, so w stays valid. Loading sets the category and the
    // cost again, and neither may replace the card's own method or residual value.
    w.openForEdit(QStringLiteral("00000001"));
    EXPECT_EQ(w.ZJCombo->currentIndex(), 2);
    EXPECT_EQ(w.Text2[11]->text(), QStringLiteral("8000"));
    EXPECT_EQ(w.Text2[8]->text(), QStringLiteral("123.45")) << "the card's residual value, not the category's";
    // A loaded card can only be saved over itself, so adding is switched off.
    EXPECT_FALSE(w.Command1[1]->isEnabled());
    dialogs.answer(Answer::Yes);
    w.Command1_Click(2);
    // Checked in the database after the second save, since a value lost on loading would be
    // written back here. The queries need no condition, as the test stores a single card.
    EXPECT_EQ(value(QStringLiteral("SELECT ZheJiuFF FROM GDZCDJB")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT ZheJiuFFXG FROM GDZCDJB")).toDouble(), 8000);
    EXPECT_EQ(value(QStringLiteral("SELECT YuJiJCZ FROM GDZCDJB")).toDouble(), 123.45);
}

// Supplies the engines as parameters. The tests above are parameterised and have nothing to run
// with until they are instantiated.
QM_INSTANTIATE_ENGINES(AssetCardFormTest);

} // namespace
} // namespace qm::assets
