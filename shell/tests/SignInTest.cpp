// Sign-in, the account-set dialogs, the switch, the password change and the whole start-up,
// against a site made by the site tool, its credential service and Brenvio on the test's bus.

#include "ModalSteps.h"
#include "platform/testing/LockedWrites.h"
#include "ShellFixture.h"

#include "brenvio/testing/Workstation.h"
#include "core/BrenvioLink.h"
#include "platform/settings/UserSettings.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListBar.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/FrmBack.h"
#include "shell/FrmChangeMM.h"
#include "shell/MDIMain.h"
#include "shell/ShellSettings.h"
#include "shell/StartUp.h"
#include "shell/frmLogin.h"
#include "shell/frmOptions.h"
#include "shell/frmSelZhangtao.h"
#include "shell/frmSelZhangtao_QH.h"
#include "shell/frmSelZhangtao_WN.h"
#include "shell/frmTip.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <map>

using namespace qm;
using namespace qm::shell;
using qm::brenvio::test::Workstation;
using qm::testing::ScriptedDialogs;

namespace {

// The names the sets are registered under. The dialogs list them and gZT holds one of them, while
// gConn's databaseName is compared with the separate database names kept in SignInSite::first and
// second.
const QString kFirst = QStringLiteral("甲公司");
const QString kSecond = QStringLiteral("乙公司");

// The site every test of the suite signs in to, one per engine, with Brenvio attached.
class SignInSite {
public:
    // Sets are created before they are registered, and users before they are granted rights,
    // because each later call refers to what the earlier ones stored. The site is built once per
    // engine and shared by the tests, so a test that changes it has to put back what another test
    // relies on.
    explicit SignInSite(db::Engine engine) : ws(engine)
    {
        first = ws.createSet(QStringLiteral("first"));
        second = ws.createSet(QStringLiteral("second"));
        tools::SiteBuilder b = ws.builder();
        b.addUser(QStringLiteral("wang"), QStringLiteral("王会计"), QStringLiteral("pw1"));
        b.addUser(QStringLiteral("li"), QStringLiteral("李出纳"), QStringLiteral("pw2"));
        b.addUser(QStringLiteral("chen"), QStringLiteral("陈会计"), QStringLiteral("old"));
        b.addUser(QStringLiteral("off"), QStringLiteral("停用"), QStringLiteral("pw"));
        b.addUser(QStringLiteral("zhao"), QStringLiteral("赵主管"), QStringLiteral("pw3"));
        b.registerSet(kFirst, first, QStringLiteral("zhao"));
        b.registerSet(kSecond, second, QStringLiteral("zhao"));
        // The order matters: after this set is checked, gQX is expected to be these two rights
        // followed by an empty string. The empty list for the second set still makes that set
        // selectable for wang, and opening it is expected to give a gQX that contains 会计科目.
        b.grant(QStringLiteral("wang"), kFirst, {QStringLiteral("凭证录入"), QStringLiteral("选项")});
        b.grant(QStringLiteral("wang"), kSecond, {});
        b.grant(QStringLiteral("off"), kFirst, {QStringLiteral("凭证录入")});
        // The user off has a right password and a right on the first set, so this flag is the one
        // thing that makes the sign-in be refused.
        auto central = ws.site.connect(ws.central);
        qm::testing::locked(*central).execute(QStringLiteral("UPDATE ACCOUNT SET qx = 0 WHERE AccountID = 'off'"));
        // The blanks round the name are deliberate: gCompanyName is expected without them. The
        // rate 0.13 comes back in gVatRate.
        auto a = ws.site.connect(first);
        qm::testing::locked(*a).execute(
            QStringLiteral("UPDATE DWXX SET Name = ' 甲有限公司 ', ShortName = '甲', ZZShuiLv = 0.13"));
        // Opening on 2024-03-15 fixes the accepted login dates: 2024-03-14 is refused as before
        // the opening, 2024-12-31 is accepted and 2025-01-01 is refused as another year. The
        // second set gets no such date and shows 本帐套未建账.
        qm::testing::locked(*a).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 3"),
                                        {QDate(2024, 3, 15)});
        // With no company row the second set has no name to read, which is how the tests reach the
        // text 无用户信息!.
        qm::testing::locked(*ws.site.connect(second)).execute(QStringLiteral("DELETE FROM DWXX"));
        link = std::make_unique<core::BrenvioLink>();
    }
    // With a site per engine in the map, another site may be the one activated last, so this one
    // is made current again before its link is released. The link goes before the workstation it
    // was made on.
    ~SignInSite()
    {
        ws.activate();
        link.reset();
    }

    Workstation ws;
    QString first;
    QString second;
    std::unique_ptr<core::BrenvioLink> link;
};

// Holds the sites between tests. SetUp fills an engine's entry on first use, and TearDownTestSuite
// empties the map so that the sites are not left to static destruction after main has ended.
std::map<db::Engine, std::unique_ptr<SignInSite>>& sites()
{
    static std::map<db::Engine, std::unique_ptr<SignInSite>> all;
    return all;
}

class SignInTest : public ::testing::TestWithParam<db::Engine> {
protected:
    static void TearDownTestSuite() { sites().clear(); }

    // The map's index operator inserts an empty pointer for an engine not met before, and that is
    // the sign to build the site. gLink is set last, after the sign-in context is cleared, so the
    // clearing cannot undo it. It only borrows the link, which the site owns.
    void SetUp() override
    {
        auto& s = sites()[GetParam()];
        if (!s)
            s = std::make_unique<SignInSite>(GetParam());
        site = s.get();
        site->ws.activate();
        m_current = std::make_unique<test::CurrentSite>(site->ws.site.settings());
        test::clearSignInContext();
        test::clearShellSettings();
        gLink = site->link.get();
    }

    // The main window goes first, then the remaining registered windows are unloaded and the
    // unloaded ones deleted. Only then are the globals and settings cleared, and the current site
    // is let go last, so no window outlives the state it was opened on.
    void TearDown() override
    {
        main.reset();
        qm::testing::unloadEveryWindow();
        test::deleteUnloaded();
        test::clearSignInContext();
        test::clearShellSettings();
        m_current.reset();
    }

    // Signs in through the sign-in window.
    bool signIn(const QString& user, const QString& password)
    {
        // The window is not shown; its OK handler is called directly. The window is gone when this
        // returns, so what lasts of a sign-in is in the globals, such as gCentralConnStr, which
        // the callers hand to the set dialog.
        frmLogin login;
        login.txtUserName->setText(user);
        login.txtPassword->setText(password);
        login.cmdOK_Click();
        return !login.retConnStr.isEmpty();
    }

    // Signs in and opens `set` on `date` through the account-set dialog.
    void openSet(const QString& set, const QDate& date)
    {
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(signIn(QStringLiteral("wang"), QStringLiteral("pw1")));
        frmSelZhangtao sets;
        sets.connStr = gCentralConnStr;
        sets.Form_Load();
        selectSet(sets, set);
        sets.DtpLogin->setDate(date);
        sets.btnSure_Click();
        ASSERT_TRUE(sets.OK);
    }

    // Row 0 of the grid is its heading, so the sets begin at row 1; column 0 holds the name.
    static QStringList listed(const SelZhangtaoBase& dialog)
    {
        QStringList sets;
        for (int r = 1; r < dialog.GridZt->rows(); ++r)
            sets << dialog.GridZt->textMatrix(r, 0);
        return sets;
    }

    // An absent set gives index -1 and so row 0, the heading, which the assertion catches before
    // the grid is touched. With 乙公司 and 甲公司 listed, 甲公司 has index 1 and stands in row 2. The click
    // handler is called after the row is set, as it works on the current row.
    static void selectSet(SelZhangtaoBase& dialog, const QString& set)
    {
        const int row = static_cast<int>(listed(dialog).indexOf(set)) + 1;
        ASSERT_GT(row, 0) << set.toStdString();
        dialog.GridZt->setRow(row);
        dialog.GridZt_Click();
    }

    // The window is kept in the fixture so that TearDown can destroy it ahead of the others, even
    // when an assertion ends the test early.
    MDIMain& loadMain()
    {
        main = std::make_unique<MDIMain>();
        main->MDIForm_Load();
        return *main;
    }

    SignInSite* site = nullptr;
    std::unique_ptr<MDIMain> main;

private:
    std::unique_ptr<test::CurrentSite> m_current;
};

} // namespace

TEST_P(SignInTest, SignInRefusesWhatBrenvioRefuses)
{
    ScriptedDialogs dialogs;
    frmLogin login;
    login.Form_Load();
    EXPECT_TRUE(login.txtUserName->text().isEmpty());
    EXPECT_EQ(login.txtZhangtao->text(), QStringLiteral("业务系统"));

    // PW1 against pw1 shows that letter case counts in a password. A wrong password, an unknown
    // code and a disabled user share one message, so the text does not tell which of them it was.
    const struct {
        const char* name;
        QString user;
        QString password;
        QString message;
    } refusals[] = {
        {"blank code", QStringLiteral("   "), QStringLiteral("pw1"), QStringLiteral("您未填写登录用户编码！")},
        {"wrong password", QStringLiteral("wang"), QStringLiteral("PW1"), QStringLiteral("用户或密码不正确")},
        {"unknown user", QStringLiteral("nobody"), QStringLiteral("pw1"), QStringLiteral("用户或密码不正确")},
        {"disabled user", QStringLiteral("off"), QStringLiteral("pw"), QStringLiteral("用户或密码不正确")},
    };
    for (const auto& r : refusals) {
        // Without this the texts of earlier rows would pile up and the comparison with a single
        // message would fail from the second row on.
        dialogs.clearShown();
        login.txtUserName->setText(r.user);
        login.txtPassword->setText(r.password);
        login.cmdOK_Click();
        EXPECT_EQ(dialogs.texts(), QStringList{r.message}) << r.name;
        EXPECT_TRUE(login.retConnStr.isEmpty()) << r.name;
        EXPECT_FALSE(gConn) << r.name;
    }
    // Only the last refusal is left in the script here, that of the disabled user. Its password pw
    // stays in the box, selected, so the next typing replaces it.
    EXPECT_EQ(dialogs.messages().front().icon, ui::Icon::Question);
    EXPECT_EQ(login.txtPassword->selectedText(), QStringLiteral("pw"));

    // Brenvio out of reach.
    gLink = nullptr;
    dialogs.clearShown();
    login.txtUserName->setText(QStringLiteral("wang"));
    login.txtPassword->setText(QStringLiteral("pw1"));
    login.cmdOK_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("数据连接，遇到未知错误！")});
    // The link is put back because the accepted sign-in below needs it; the password pw1 typed
    // above is still in its box.
    gLink = site->link.get();

    // Trailing blanks and letter case of the code do not count; the code is kept as the user
    // table spells it, so that every later comparison of codes finds the user's rows.
    dialogs.clearShown();
    login.txtUserName->setText(QStringLiteral("WANG "));
    login.cmdOK_Click();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(login.retConnStr.startsWith(QStringLiteral("driver=")));
    EXPECT_EQ(gCentralConnStr, login.retConnStr);
    EXPECT_EQ(gUserCode, QStringLiteral("wang"));
    EXPECT_EQ(gPassword, QStringLiteral("pw1"));
    ASSERT_TRUE(gConn);
    EXPECT_EQ(gConn->databaseName(), site->ws.central);
    // Name and rights stay empty after the sign-in proper; they are filled when a set is checked
    // in the set dialog.
    EXPECT_TRUE(gUserName.isEmpty());
    EXPECT_TRUE(gQX.isEmpty());
}

TEST_P(SignInTest, TheSetDialogOffersTheUsersSetsWithinTheirBookYear)
{
    // A user whose rights name no set: told, and the dialog ends without a set.
    {
        ScriptedDialogs dialogs;
        ASSERT_TRUE(signIn(QStringLiteral("li"), QStringLiteral("pw2")));
        frmSelZhangtao sets;
        sets.connStr = gCentralConnStr;
        // No modal step is registered here, so the dialog has to end by itself when it finds no
        // set to list.
        EXPECT_EQ(sets.showModal(), QDialog::Rejected);
        EXPECT_FALSE(sets.OK);
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("当前操作人员没有账套操作权限")});
    }

    ScriptedDialogs dialogs;
    ASSERT_TRUE(signIn(QStringLiteral("wang"), QStringLiteral("pw1")));
    frmSelZhangtao sets;
    sets.connStr = gCentralConnStr;
    sets.Form_Load();
    // The list does not follow the order of registration: the first set was registered first but
    // is listed second.
    EXPECT_EQ(listed(sets), (QStringList{kSecond, kFirst}));
    // The first set is checked at once: not opened, so the first of this month.
    EXPECT_EQ(sets.seledZt, kSecond);
    EXPECT_EQ(sets.GridQX->textMatrix(1, 0), QStringLiteral("本帐套未建账"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(sets.DtpLogin->date(), QDate(today.year(), today.month(), 1));
    // Checking a set already moves gConn to its database, before the user confirms; gZT stays
    // empty until then.
    EXPECT_EQ(gConn->databaseName(), site->second);

    selectSet(sets, kFirst);
    EXPECT_EQ(sets.GridQX->textMatrix(1, 0), QStringLiteral("2024-03-15"));
    EXPECT_EQ(sets.currentLabel->text(), QStringLiteral("当前帐套:甲公司"));
    EXPECT_EQ(sets.DtpLogin->date().year(), 2024);
    EXPECT_EQ(gUserName, QStringLiteral("王会计"));
    EXPECT_EQ(gQX, (QStringList{QStringLiteral("凭证录入"), QStringLiteral("选项"), QString()}));
    EXPECT_EQ(gKJZG, QStringLiteral("赵主管"));

    const struct {
        const char* name;
        QDate date;
        const char* refusal;
    } dates[] = {{"before the opening", QDate(2024, 3, 14), "帐套日期不相符"},
                 {"next year", QDate(2025, 1, 1), "帐套年度不相符"}};
    for (const auto& d : dates) {
        dialogs.clearShown();
        sets.DtpLogin->setDate(d.date);
        sets.btnSure_Click();
        ASSERT_EQ(dialogs.texts().size(), 1) << d.name;
        EXPECT_TRUE(dialogs.texts().first().contains(QString::fromUtf8(d.refusal))) << d.name;
        EXPECT_EQ(dialogs.messages().front().icon, ui::Icon::Exclamation) << d.name;
        EXPECT_FALSE(sets.OK) << d.name;
        EXPECT_TRUE(gZT.isEmpty()) << d.name;
    }

    dialogs.clearShown();
    sets.DtpLogin->setDate(QDate(2024, 12, 31));
    sets.btnSure_Click();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(sets.OK);
    EXPECT_EQ(gZT, kFirst);
    EXPECT_EQ(gConn->databaseName(), site->first);
    EXPECT_EQ(gCompanyName, QStringLiteral("甲有限公司"));
    EXPECT_EQ(gCompanyShortName, QStringLiteral("甲"));
    EXPECT_DOUBLE_EQ(gVatRate, 0.13);
    EXPECT_EQ(gWorkDate, QDate(2024, 12, 31));
    EXPECT_EQ(gYearText, QStringLiteral("2024年"));
    EXPECT_TRUE(gZTConnStr.startsWith(QStringLiteral("driver=")));
    // The confirmed set is also kept in the settings, where it outlives this dialog.
    EXPECT_EQ(appSetting(kSettingSection, QStringLiteral("defaultZhangTao")), kFirst);

    // The next start offers the code of this one, selected, so that typing the code replaces it.
    frmLogin next;
    next.Form_Load();
    EXPECT_EQ(next.txtUserName->text(), QStringLiteral("wang"));
    next.show();
    // Focus is given only in an active window and after the events have run, so both calls are
    // needed before focusWidget can be relied on.
    QApplication::setActiveWindow(&next);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), next.txtUserName);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("wang"));
    EXPECT_EQ(next.txtUserName->text(), QStringLiteral("wang")) << "not wangwang";
}

TEST_P(SignInTest, TheSwitchKeepsOnlyTheMainWindowAndThePanel)
{
    saveAppSetting(kMainSection, QStringLiteral("DefXT"), QStringLiteral("CW")); // no first start
    openSet(kFirst, QDate(2024, 5, 6));
    MDIMain& m = loadMain();
    // The options and tip windows and the two disabled controls below give the switch something to
    // undo: the windows must be gone afterwards, and the menu entry and the cate button enabled
    // again.
    ui::show(ui::form<frmOptions>());
    ui::form<frmTip>().hide();
    m.mnuOption->setEnabled(false);
    m.ToolbarCW_ButtonClick(QStringLiteral("cate"));
    ASSERT_FALSE(m.toolButton(QStringLiteral("CW"), QStringLiteral("cate"))->isEnabled());

    // Cancelled: every working window is gone, the set stays.
    test::onModal<frmSelZhangtao_QH>([](frmSelZhangtao_QH& d) { d.btnCancel_Click(); });
    // This call does not return until the modal dialog has closed, so the step that answers the
    // dialog has to be registered before it.
    m.mnuFReset_Click();
    EXPECT_EQ(ui::WindowRegistry::instance().loadedWindows(), QList<QWidget*>{ui::WindowRegistry::instance().loaded<FrmBack>()});
    EXPECT_EQ(gZT, kFirst);

    // Confirmed: the other set, its rights, the area of the last exit, and only one panel.
    QStringList offered;
    // The list is read while the dialog exists; only the copied names are used after it has
    // closed.
    test::onModal<frmSelZhangtao_QH>([&offered](frmSelZhangtao_QH& d) {
        offered = listed(d);
        d.DtpLogin->setDate(QDate(2025, 2, 3));
        d.btnSure_Click();
    });
    ui::show(ui::form<frmOptions>());
    m.mnuFReset_Click();
    test::deleteUnloaded();
    EXPECT_EQ(offered, QStringList{kSecond});
    EXPECT_EQ(ui::WindowRegistry::instance().loadedWindows().size(), 1);
    EXPECT_TRUE(ui::isLoaded<FrmBack>());
    EXPECT_EQ(gZT, kSecond);
    EXPECT_EQ(gConn->databaseName(), site->second);
    EXPECT_EQ(gCompanyName, QStringLiteral("无用户信息!"));
    EXPECT_EQ(gWorkDate, QDate(2025, 2, 3));
    EXPECT_EQ(gYearText, QStringLiteral("2025年"));
    EXPECT_TRUE(gQX.contains(QStringLiteral("会计科目")));
    EXPECT_TRUE(m.windowTitle().endsWith(QStringLiteral("帐套单位：无用户信息!")));
    EXPECT_EQ(m.statusPanel(1), QStringLiteral("帐套：乙公司"));
    EXPECT_EQ(gDefXT, QStringLiteral("CW"));
    EXPECT_FALSE(m.ctListBarCW->isHidden());
    EXPECT_FALSE(m.ToolbarCW->isHidden());
    // The bar and the list are shown although both menu ticks are off, so a tick cannot be read as
    // the visibility.
    EXPECT_FALSE(m.mnuVMenu->isChecked() || m.mnuVTool->isChecked()) << "shown, though unticked since the start";
    EXPECT_TRUE(m.toolButton(QStringLiteral("CW"), QStringLiteral("cate"))->isEnabled());
    EXPECT_TRUE(m.mnuOption->isEnabled());
    // Equal cache keys mean the very same picture data, which is stricter than two pictures that
    // look alike.
    EXPECT_EQ(m.ctListBarCW->itemPicture(1, 1).cacheKey(), m.MenuImageList(1).cacheKey());
    EXPECT_EQ(gZJFF.size(), 5);
    EXPECT_EQ(gSYZT.size(), 4);

    // Brenvio refuses the set at the last moment: the program stays wholly on the set it has.
    ScriptedDialogs dialogs;
    const QString second = site->second;
    // The right is deleted after the dialog has accepted the set, so the refusal comes from the
    // check that follows the dialog. The assertions below then require name, connection, date,
    // company and rights to be still those of the second set.
    test::onModal<frmSelZhangtao_QH>([this](frmSelZhangtao_QH& d) {
        d.DtpLogin->setDate(QDate(2024, 6, 1));
        d.btnSure_Click();
        qm::testing::locked(*site->ws.site.connect(site->ws.central))
            .execute(QStringLiteral("DELETE FROM popedom WHERE ZT = ?"), {kFirst});
    });
    m.mnuFReset_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("用户对当前帐套无操作权限!")});
    EXPECT_EQ(gZT, kSecond);
    EXPECT_EQ(gConn->databaseName(), second);
    EXPECT_EQ(gWorkDate, QDate(2025, 2, 3));
    EXPECT_EQ(gCompanyName, QStringLiteral("无用户信息!"));
    EXPECT_TRUE(gQX.contains(QStringLiteral("会计科目")));
    // The site is shared with the other tests, so wang's rights on the first set are granted again
    // with the same list and in the same order.
    site->ws.builder().grant(QStringLiteral("wang"), kFirst, {QStringLiteral("凭证录入"), QStringLiteral("选项")});
}

TEST_P(SignInTest, ThePreviousYearDialogOpensASecondSetOnly)
{
    openSet(kFirst, QDate(2024, 5, 6));
    // A copy for the last comparison, as the dialog must leave gQX alone. What it opens goes into
    // gZTWN, gCompanyNameWN and gConnWN beside the current set's globals.
    const QStringList rights = gQX;
    frmSelZhangtao_WN dialog;
    dialog.connStr = gCentralConnStr;
    dialog.Form_Load();
    EXPECT_EQ(listed(dialog), QStringList{kSecond});
    EXPECT_EQ(dialog.dateLabel->text(), QStringLiteral("结止日期:"));
    dialog.btnSure_Click();
    EXPECT_TRUE(dialog.OK);
    EXPECT_EQ(gZTWN, kSecond);
    EXPECT_EQ(gCompanyNameWN, QStringLiteral("无用户信息!"));
    ASSERT_TRUE(gConnWN);
    EXPECT_EQ(gConnWN->databaseName(), site->second);
    // The current set and its rights stay.
    EXPECT_EQ(gZT, kFirst);
    EXPECT_EQ(gConn->databaseName(), site->first);
    EXPECT_EQ(gQX, rights);
}

TEST_P(SignInTest, APasswordChangesOnlyWhenTypedTwiceAlike)
{
    // The dialog changes the password of gUserCode, so setting the code is enough and no sign-in
    // window is needed.
    gUserCode = QStringLiteral("chen");
    // Asks the service itself, without a window. An answer of more than one entry counts as a
    // sign-in; the other arguments only receive values that are not looked at.
    const auto signsInWith = [](const QString& password) {
        QString name;
        QStringList qx;
        QString kjzg;
        return gLink->CheckUser(QStringLiteral("chen"), name, password, QStringLiteral("业务系统"), qx, kjzg).size() > 1;
    };
    ScriptedDialogs dialogs;
    {
        FrmChangeMM dialog;
        EXPECT_EQ(dialog.TxtCM[1]->maxLength(), 15);
        dialog.TxtCM[0]->setText(QStringLiteral("old"));
        dialog.TxtCM[1]->setText(QStringLiteral("new"));
        dialog.TxtCM[2]->setText(QStringLiteral("nwe"));
        dialog.CMDcm_Click(0);
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("新口令与确认口令不一致!")});
        EXPECT_TRUE(signsInWith(QStringLiteral("old")));

        dialog.TxtCM[2]->setText(QStringLiteral("new"));
        dialogs.clearShown();
        dialog.CMDcm_Click(0);
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("口令更改成功!")});
        // The password stays changed in the shared site, which disturbs nothing else because chen
        // is used by this test alone.
        EXPECT_TRUE(signsInWith(QStringLiteral("new")));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    FrmChangeMM again;
    // The stored password is new by now, so old is the wrong one. The two boxes for the new
    // password stay empty, and the old password's refusal is the one shown.
    again.TxtCM[0]->setText(QStringLiteral("old"));
    dialogs.clearShown();
    again.CMDcm_Click(0);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("旧口令错误!")});
    // A disabled user is reported as not found, not as having typed a wrong password.
    gUserCode = QStringLiteral("off");
    FrmChangeMM disabled;
    dialogs.clearShown();
    disabled.CMDcm_Click(0);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("未查找到要更改的用户!")});
}

TEST_P(SignInTest, TheStartLeadsFromSignInToTheMainWindow)
{
    // An empty file of this name has to stand in the start folder before Main runs; the setup then
    // passes that folder with an empty address.
    QTemporaryDir folder;
    QFile updater(folder.filePath(QStringLiteral("renovix")));
    ASSERT_TRUE(updater.open(QIODevice::WriteOnly));
    updater.close();
    StartUpSetup setup{folder.path(), QUrl()};

    // Cancelling the sign-in ends the start.
    test::onModal<frmLogin>([](frmLogin& d) { d.cmdCancel_Click(); });
    // Main returns no window after a cancelled sign-in and leaves gLink empty, although SetUp had
    // pointed it at the site's link.
    EXPECT_EQ(Main(setup), nullptr);
    EXPECT_EQ(gLink, nullptr);

    // Each step is registered just before the click that opens its dialog: the set dialog's before
    // cmdOK_Click, the tip's before btnSure_Click. Those clicks block until the inner dialog
    // closes, so a step registered after them would come too late.
    test::onModal<frmLogin>([](frmLogin& d) {
        d.txtUserName->setText(QStringLiteral("wang"));
        d.txtPassword->setText(QStringLiteral("pw1"));
        test::onModal<frmSelZhangtao>([](frmSelZhangtao& s) {
            selectSet(s, kFirst);
            s.DtpLogin->setDate(QDate(2024, 4, 1));
            test::onModal<frmTip>([](frmTip& t) { t.cmdOK_Click(); });
            s.btnSure_Click();
        });
        d.cmdOK_Click();
    });
    main.reset(Main(setup));
    ASSERT_NE(main, nullptr);
    // The fixture's pointer owns the window. If closing deleted it as well, TearDown would delete
    // it a second time.
    main->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_NE(gLink, nullptr);
    EXPECT_EQ(gZT, kFirst);
    EXPECT_EQ(gAppPath, folder.path());
    EXPECT_EQ(gZJFF, (QStringList{QStringLiteral("不计提折旧"), QStringLiteral("平均年限法"), QStringLiteral("工作量法"),
                                  QStringLiteral("双倍余额递减法"), QStringLiteral("年数总和法")}));
    EXPECT_EQ(gSYZT.size(), 4);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->ctListBarCW->groupCount(), 10);
    EXPECT_EQ(main->ctListBarYW->groupCount(), 4);
    EXPECT_EQ(main->ctListBarTZ->groupCount(), 4);
    EXPECT_TRUE(ui::isLoaded<FrmBack>());
    EXPECT_FALSE(ui::isLoaded<frmTip>());
    // Closing the main window ends the session: the link and the connection are both released.
    main->close();
    EXPECT_EQ(gLink, nullptr);
    EXPECT_FALSE(gConn);
}

QM_INSTANTIATE_ENGINES(SignInTest);
