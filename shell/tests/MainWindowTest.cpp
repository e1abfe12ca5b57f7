#include "ModalSteps.h"
#include "platform/testing/LockedWrites.h"
#include "ShellFixture.h"

#include "accounts/chart/FrmCategory.h"
#include "common/pickers/FrmSupportDJ.h"
#include "common/pickers/FrmSupportYSF.h"
#include "accounts/opening/FrmSurplus.h"
#include "accounts/partners/frmWLDW.h"
#include "closing/rights/FrmCateQX.h"
#include "documents/control/DocumentControlBase.h"
#include "documents/drafts/frmHpErr.h"
#include "documents/settlement/SettlementEntryForm.h"
#include "platform/db/DatabaseAdmin.h"
#include "platform/db/RecordWrite.h"
#include "platform/settings/UserSettings.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListBar.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/FrmBack.h"
#include "shell/MDIMain.h"
#include "shell/ShellSettings.h"
#include "shell/frmOptions.h"
#include "vouchers/posting/Frmjizhang.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QRegularExpression>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::shell;
using qm::testing::ScriptedDialogs;

namespace {

class MainWindowTest : public test::SignedInTest {
protected:
    void TearDown() override
    {
        main.reset();
        test::SignedInTest::TearDown();
    }

    MDIMain& load()
    {
        main = std::make_unique<MDIMain>();
        main->MDIForm_Load();
        return *main;
    }

    bool granted(ui::ListBar* bar, int group, int item) const
    {
        return bar->itemPicture(group, item).cacheKey() == main->MenuImageList(1).cacheKey();
    }
    bool refused(ui::ListBar* bar, int group, int item) const
    {
        return bar->itemPicture(group, item).cacheKey() == main->MenuImageList(2).cacheKey();
    }

    std::unique_ptr<MDIMain> main;
};

} // namespace

TEST_P(MainWindowTest, ItStartsInTheStatisticalAreaWithOnlyTheBackgroundPanel)
{
    saveAppSetting(kMainSection, QStringLiteral("DefXT"), QStringLiteral("CW"));
    signIn({QStringLiteral("台账表式"), QStringLiteral("凭证录入"), QStringLiteral("部门核算")});
    MDIMain& m = load();

    EXPECT_EQ(gDefXT, QStringLiteral("TZ"));
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Tessaloon     Ver:") + ProgramVersion::current().text()
                                   + QStringLiteral("       帐套单位：甲有限公司"));
    EXPECT_TRUE(m.mnuSLdg->isChecked());
    EXPECT_FALSE(m.mnuJCCW->isChecked());
    EXPECT_FALSE(m.mnuYWJS->isChecked());
    for (const QString& area : {QStringLiteral("CW"), QStringLiteral("YW"), QStringLiteral("TZ")}) {
        EXPECT_TRUE(m.listBar(area)->isHidden()) << area.toStdString();
        EXPECT_TRUE(m.toolbar(area)->isHidden()) << area.toStdString();
    }
    EXPECT_TRUE(m.statusBar()->isHidden());
    EXPECT_FALSE(m.mnuVMenu->isChecked() || m.mnuVTool->isChecked() || m.mnuVStatus->isChecked());
    EXPECT_EQ(ui::WindowRegistry::instance().loadedWindows(), QList<QWidget*>{ui::WindowRegistry::instance().loaded<FrmBack>()});

    // F12 brings back the starting area's list bar, 工具栏 its toolbar.
    m.mnuVMenu->trigger();
    EXPECT_TRUE(m.mnuVMenu->isChecked());
    EXPECT_FALSE(m.ctListBarTZ->isHidden());
    EXPECT_TRUE(m.ctListBarCW->isHidden());
    m.mnuVTool_Click();
    EXPECT_FALSE(m.ToolbarTZ->isHidden());
    m.mnuVTool_Click();
    EXPECT_TRUE(m.ToolbarTZ->isHidden());
    m.mnuVStatus_Click();
    EXPECT_FALSE(m.statusBar()->isHidden());
    EXPECT_EQ(m.statusPanel(1), QStringLiteral("帐套：甲公司"));
    EXPECT_EQ(m.statusPanel(2), QStringLiteral("2024年"));
    EXPECT_EQ(m.statusPanel(3), QStringLiteral("操作员:王会计"));
    EXPECT_TRUE(m.statusPanel(4).startsWith(QStringLiteral("工作日期:")));

    // Without the toolbar's mark a change of area shows no toolbar; the mark then shows the new one.
    m.mnuJCCW_Click();
    EXPECT_EQ(gDefXT, QStringLiteral("CW"));
    EXPECT_FALSE(m.ctListBarCW->isHidden());
    EXPECT_TRUE(m.ctListBarTZ->isHidden());
    EXPECT_TRUE(m.ToolbarCW->isHidden());
    m.mnuVTool_Click();
    EXPECT_FALSE(m.ToolbarCW->isHidden());
    EXPECT_TRUE(m.ToolbarTZ->isHidden());
    m.mnuVMenu_Click();
    EXPECT_TRUE(m.ctListBarCW->isHidden());
}

// A first start, with no area saved yet, is no different.
TEST_P(MainWindowTest, AFirstStartToo)
{
    signIn({QStringLiteral("凭证录入")});
    MDIMain& m = load();
    EXPECT_EQ(gDefXT, QStringLiteral("TZ"));
    EXPECT_TRUE(m.mnuSLdg->isChecked());
    for (const QString& area : {QStringLiteral("CW"), QStringLiteral("YW"), QStringLiteral("TZ")})
        EXPECT_TRUE(m.listBar(area)->isHidden()) << area.toStdString();
    EXPECT_FALSE(m.mnuVMenu->isChecked());
}

TEST_P(MainWindowTest, ListBarPicturesFollowTheRightsAndTheDimensionsJoinGroupTwo)
{
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES (' 部门核算 ', 'FZ_Dept')"));
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES ('客户等级', 'FZ_Grade')"));
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO FZBZ (Name, Field) VALUES ('产品分组', 'FZ_Product')"));
    signIn({QStringLiteral("台账表式"), QStringLiteral("凭证录入"), QStringLiteral("部门核算"), QStringLiteral("仓库管理"),
            QStringLiteral("产品分组")});
    MDIMain& m = load();

    EXPECT_EQ(m.ctListBarCW->groupCount(), 10);
    EXPECT_EQ(m.ctListBarCW->caption(), QStringLiteral("基础设置"));
    EXPECT_TRUE(granted(m.ctListBarCW, 3, 2));
    EXPECT_TRUE(refused(m.ctListBarCW, 3, 3));
    EXPECT_TRUE(granted(m.ctListBarTZ, 1, 1));
    EXPECT_TRUE(refused(m.ctListBarTZ, 1, 2));
    EXPECT_TRUE(refused(m.ctListBarYW, 1, 1));

    ASSERT_EQ(m.ctListBarCW->itemCount(2), 5);
    EXPECT_EQ(m.ctListBarCW->itemCaption(2, 4), QStringLiteral("部门核算"));
    EXPECT_TRUE(granted(m.ctListBarCW, 2, 4));
    EXPECT_TRUE(refused(m.ctListBarCW, 2, 5));
    ASSERT_EQ(m.mnuFZHS().size(), 5);
    EXPECT_EQ(m.mnuFZHS().at(3)->text(), QStringLiteral("部门核算"));
    EXPECT_EQ(m.mnuFZHS().at(3)->data().toString(), QStringLiteral("FZ_Dept"));
    const QList<bool> enabled{m.mnuFZHS().at(0)->isEnabled(), m.mnuFZHS().at(1)->isEnabled(), m.mnuFZHS().at(2)->isEnabled(),
                              m.mnuFZHS().at(3)->isEnabled(), m.mnuFZHS().at(4)->isEnabled()};
    EXPECT_EQ(enabled, (QList<bool>{false, false, true, true, false}));

    ASSERT_EQ(m.ctListBarTZ->itemCount(2), 2);
    EXPECT_EQ(m.ctListBarTZ->itemCaption(2, 2), QStringLiteral("产品分组"));
    ASSERT_EQ(m.mnuFZBZ().size(), 2);
    EXPECT_FALSE(m.mnuFZBZ().at(0)->isEnabled());
    EXPECT_TRUE(m.mnuFZBZ().at(1)->isEnabled());
    // The last (empty) rights code grants nothing, not even an empty caption.
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES ('', 'FZ_Empty')"));
    m.InitialiseForSet(QStringLiteral("CW"));
    EXPECT_EQ(m.mnuFZHS().size(), 6);
    EXPECT_FALSE(m.mnuFZHS().at(5)->isEnabled());
}

TEST_P(MainWindowTest, AKeyOpensItsWindowOnlyWithTheRight)
{
    signIn({QStringLiteral("选项"), QStringLiteral("科目汇总表"), QStringLiteral("应收单录入")});
    MDIMain& m = load();

    m.ctListBarCW_ItemClick(10, 1);
    EXPECT_TRUE(gMenuKey.isEmpty());
    EXPECT_FALSE(ui::isLoaded<frmOptions>());
    m.ctListBarCW_ItemClick(10, 2);
    EXPECT_EQ(gMenuKey, QStringLiteral("mnuOption"));
    EXPECT_EQ(gMenuCaption, QStringLiteral("选项"));
    ASSERT_TRUE(ui::isLoaded<frmOptions>());
    ui::unload<frmOptions>();

    // The menus act through the same items; without the right they grey out.
    m.mnuOption_Click();
    EXPECT_TRUE(m.mnuOption->isEnabled());
    EXPECT_TRUE(ui::isLoaded<frmOptions>());
    m.mnuKMQXGL_Click();
    EXPECT_FALSE(m.mnuKMQXGL->isEnabled());
    // So do the toolbar buttons; the list-bar item stays clickable.
    m.ToolbarCW_ButtonClick(QStringLiteral("inputpz"));
    EXPECT_FALSE(m.toolButton(QStringLiteral("CW"), QStringLiteral("inputpz"))->isEnabled());
    EXPECT_TRUE(m.toolButton(QStringLiteral("CW"), QStringLiteral("cate"))->isEnabled());

    // Checks before opening and the entry keys tell why nothing opens.
    {
        ScriptedDialogs dialogs;
        m.ctListBarCW_ItemClick(5, 4);
        m.ctListBarYW_ItemClick(2, 1);
        EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("建帐参数不正确,请确认是否已经正确建账!"),
                                                QStringLiteral("您当前还没有应收类单据可录入！")}));
        EXPECT_EQ(dialogs.messages().front().icon, ui::Icon::Exclamation);
    }

    // A key is compared exactly: another letter case, or a key no entry knows, opens nothing.
    ui::unload<frmOptions>();
    test::deleteUnloaded();
    qm::testing::locked(central()).execute(
        QStringLiteral("UPDATE DBM_I_List SET pl = 'mnuoption' WHERE MenuGroupID = 10 AND MenuItemID = 2"));
    m.ctListBarCW_ItemClick(10, 2);
    EXPECT_EQ(gMenuKey, QStringLiteral("mnuoption"));
    EXPECT_FALSE(ui::isLoaded<frmOptions>());

    // "mnuErrHpch" is a key of the bar, and it opens nothing.
    qm::testing::locked(central()).execute(
        QStringLiteral("UPDATE DBM_I_List SET pl = 'mnuErrHpch' WHERE MenuGroupID = 10 AND MenuItemID = 2"));
    {
        ScriptedDialogs dialogs;
        m.ctListBarCW_ItemClick(10, 2);
        EXPECT_EQ(gMenuKey, QStringLiteral("mnuErrHpch"));
        EXPECT_TRUE(dialogs.texts().isEmpty());
        EXPECT_FALSE(ui::isLoaded<documents::frmHpErr>());
    }

    // A right withdrawn after the bars were filled: the picture stays, the click finds no key.
    qm::testing::locked(central()).execute(QStringLiteral("DELETE FROM popedom"));
    m.ctListBarCW_ItemClick(10, 2);
    EXPECT_TRUE(gMenuKey.isEmpty());
    EXPECT_EQ(m.ctListBarCW->itemPicture(10, 2).cacheKey(), m.MenuImageList(1).cacheKey());
}

// The data-rights window: modeless, one instance, brought to the front by the key and the menu.
TEST_P(MainWindowTest, TheDataRightsKeyShowsOneDataRightsWindow)
{
    signIn({QStringLiteral("数据权限")});
    closing::FrmCateQX::setUserQuery([this](const QString& sql) { return central().query(sql); });
    MDIMain& m = load();
    m.ctListBarCW_ItemClick(10, 1);
    EXPECT_EQ(gMenuKey, QStringLiteral("mnuKMQXGLch"));
    ASSERT_TRUE(ui::isLoaded<closing::FrmCateQX>());
    closing::FrmCateQX& w = ui::form<closing::FrmCateQX>();
    EXPECT_FALSE(w.isHidden());
    EXPECT_FALSE(w.isModal());
    w.EditTab->setCurrentIndex(closing::FrmCateQX::Dimensions);
    ui::show(ui::form<frmOptions>());
    m.mnuKMQXGL_Click();
    EXPECT_TRUE(m.mnuKMQXGL->isEnabled());
    EXPECT_EQ(&ui::form<closing::FrmCateQX>(), &w);
    EXPECT_EQ(w.EditTab->currentIndex(), closing::FrmCateQX::Dimensions);
    EXPECT_EQ(m.mdiArea->activeSubWindow()->widget(), &w);
    ui::unload<frmOptions>();
    ui::unload<closing::FrmCateQX>();
    closing::FrmCateQX::setUserQuery({});
}

TEST_P(MainWindowTest, LeavingSavesTheAreaAndAsksClosingDoesNot)
{
    saveAppSetting(kMainSection, QStringLiteral("DefXT"), QStringLiteral("YW")); // no first start
    signIn({QStringLiteral("台账表式")});
    MDIMain& m = load();
    QSignalSpy ended(&m, &MDIMain::programEnded);
    m.ctListBarTZ->setOpenGroup(3);
    {
        ScriptedDialogs dialogs;
        dialogs.answer(ui::Answer::No, QStringLiteral("您真的要退出  Tessaloon  吗?"));
        m.mnuFClose_Click();
        EXPECT_EQ(dialogs.messages().front().defaultAnswer, ui::Answer::No);
    }
    EXPECT_EQ(appSetting(kMainSection, QStringLiteral("DefXT")), QStringLiteral("TZ"));
    EXPECT_EQ(appSetting(kMainSection, QStringLiteral("ActList")), QStringLiteral("3"));
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(gConn);

    // The close box unloads at once: no question, every window and the connection gone.
    ui::show(ui::form<frmOptions>());
    m.close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(gConn);
    EXPECT_TRUE(ui::WindowRegistry::instance().loadedWindows().isEmpty());
}

TEST_P(MainWindowTest, TheBackgroundPanelAsksForTheListBarsRights)
{
    signIn({QStringLiteral("业务报表生成")});
    MDIMain& m = load();
    EXPECT_TRUE(FrmBack::permitted(kBusinessItems, QStringLiteral("mnuYWBBSCch")));
    EXPECT_FALSE(FrmBack::permitted(kStatisticsItems, QStringLiteral("mnuTZSCch")));
    EXPECT_FALSE(FrmBack::permitted(kBusinessItems, QStringLiteral("mnuYSDch")));
    Q_UNUSED(m);

    FrmBack& panel = ui::form<FrmBack>();
    const QRect before = panel.Image1->geometry();
    panel.resize(150, 400);
    panel.Form_Resize();
    EXPECT_EQ(panel.Image1->geometry(), before);
    panel.resize(800, 500);
    panel.Form_Resize();
    EXPECT_EQ(panel.Image1->geometry(), QRect(0, 0, 800, 500));
}

TEST_P(MainWindowTest, OptionsStoreTheSetsSettingsAndProveTheOutsideSource)
{
    signIn({QStringLiteral("选项")});
    gWBObjString = QStringLiteral("Ferrowick.clsCostmer");
    gSJHMLen = 7;
    gSJQRsk = true;
    qm::testing::locked(account()).execute(QStringLiteral("UPDATE DWXX SET Name = ' 甲有限公司 ', ZZShuiLv = 0.13"));
    MDIMain& m = load();
    Q_UNUSED(m);
    frmOptions& o = ui::form<frmOptions>();
    o.Form_Activate();
    EXPECT_EQ(o.Text2[0]->text(), QStringLiteral("甲有限公司"));
    EXPECT_EQ(o.Text2[0]->maxLength(), 200) << "the company boxes take no more than their columns";
    EXPECT_EQ(o.Text2[4]->maxLength(), 20);
    EXPECT_EQ(o.meZZSL->text(), QStringLiteral("0.13"));
    EXPECT_EQ(o.txtSJWS->text(), QStringLiteral("7"));
    EXPECT_TRUE(o.WBOpt[0]->isChecked());
    EXPECT_EQ(o.Label6->text(), QStringLiteral("文件路径:*"));

    ScriptedDialogs dialogs;
    o.Text1[0]->clear();
    o.cmdApply_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("外部往来单位数据源对象不存在！")});
    EXPECT_EQ(appSetting(kSet, QStringLiteral("WBObjString")), QString());

    o.Text1[0]->setText(QStringLiteral("Ferrowick.clsCostmer"));
    o.Text1[1]->setText(QStringLiteral("/nowhere/outside.db"));
    o.txtSJWS->setText(QStringLiteral("letters"));
    dialogs.clearShown();
    o.cmdApply_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("收据号码长度 不能为零！")});

    // A failing source: the settings are stored, the switches and the company are not.
    o.txtSJWS->setText(QStringLiteral("9.8"));
    o.Text2[0]->setText(QStringLiteral("新名称"));
    dialogs.clearShown();
    o.cmdApply_Click();
    EXPECT_EQ(o.txtSJWS->text(), QStringLiteral("9"));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith(QStringLiteral("错误: 3044 - "))) << dialogs.texts().first().toStdString();
    EXPECT_EQ(appSetting(kSet, QStringLiteral("def_SJHM_Len")), QStringLiteral("9"));
    EXPECT_EQ(gSJHMLen, 7);
    EXPECT_EQ(gWBConnStr,
              QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/nowhere/outside.db;Persist Security Info=False"));
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT Name FROM DWXX")).toString(), QStringLiteral(" 甲有限公司 "));

    // A source that opens: everything is in force, the company row written.
    QTemporaryDir folder;
    db::SiteSettings outsideSite;
    outsideSite.engine = db::Engine::Sqlite;
    outsideSite.dataFolder = folder.path();
    db::DatabaseAdmin(site().serverConnectionString(), outsideSite).create(QStringLiteral("outside"));
    o.Text1[1]->setText(folder.filePath(QStringLiteral("outside.db")));
    o.SJQR->setChecked(false);
    dialogs.clearShown();
    o.cmdApply_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("外部凭证数据源正常连接！")});
    EXPECT_EQ(gSJHMLen, 9);
    EXPECT_FALSE(gSJQRsk);
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT Name FROM DWXX")).toString(), QStringLiteral("新名称"));

    // A server source with the default credential stores no user or password.
    o.WBOpt[1]->setChecked(true);
    o.WBOpt_Click(1);
    o.tUserName->setText(QStringLiteral("u"));
    o.Check1->setChecked(true);
    o.Check1_Click();
    EXPECT_TRUE(o.tUserName->text().isEmpty());
    o.Text1[0]->setText(QStringLiteral("Other.Component"));
    dialogs.clearShown();
    o.cmdApply_Click();
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().front().startsWith(QStringLiteral("错误: 429 - 外部单位数据组件 <Other.Component>")))
        << dialogs.texts().front().toStdString();
    EXPECT_EQ(appSetting(kSet, QStringLiteral("DataType")), QStringLiteral("1"));
    EXPECT_EQ(appSetting(kSet, QStringLiteral("DataUser")), QString());
    EXPECT_EQ(gWBConnStr, QStringLiteral("driver={sql server};database=;uid=") + gUidPwd + QStringLiteral(";server=")
                              + folder.filePath(QStringLiteral("outside.db")));
}

namespace {

// Message boxes and the file dialog as real modal windows: each takes the activation from the
// window that opened it, which has it back once the box is dismissed, as under a window manager.
// The file dialog chooses `file`.
class RealBoxes final : public ui::MessageHandler {
public:
    explicit RealBoxes(QString file) : m_file(std::move(file)), m_previous(ui::setMessageHandler(this)) {}
    ~RealBoxes() override { ui::setMessageHandler(m_previous); }
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    ui::Answer show(const ui::MessageRequest& request, QWidget* parent) override
    {
        shown << request.text;
        dismissOnceActive(parent);
        return ui::Answer::Ok;
    }
    QStringList chooseFiles(const ui::FileRequest&, QWidget* parent) override
    {
        dismissOnceActive(parent);
        return {m_file};
    }

    QStringList shown;

private:
    static void dismissOnceActive(QWidget* parent)
    {
        QWidget* opener = parent ? parent->window() : QApplication::activeWindow();
        QDialog box(parent); // as the program's own boxes take their parent, often none
        box.setModal(true);
        // Dismissed once the activation has moved to it, as a user can do no sooner.
        QTimer::singleShot(0, &box, [&box] {
            EXPECT_TRUE(QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }));
            box.accept();
        });
        box.exec();
        // The window manager hands the activation back to the opener before its command goes on.
        if (opener) {
            opener->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([opener] { return QApplication::activeWindow() == opener; }));
        }
    }

    QString m_file;
    ui::MessageHandler* m_previous;
};

} // namespace

// The options window fills its boxes afresh, with a new stamp of the company row, each time the
// user comes back to it from another window: an 应用 refused because another workstation changed
// the company row goes through once the user has been away and back. Its own message boxes and
// file dialog are no such return: what was typed and browsed stays, also after a box that names
// no window, brought up by a click on the window's 应用.
TEST_P(MainWindowTest, OptionsFillAfreshWhenTheUserComesBackFromAnotherWindow)
{
    signIn({QStringLiteral("选项")});
    gWBObjString = QStringLiteral("Ferrowick.clsCostmer");
    QTemporaryDir folder;
    db::SiteSettings outsideSite;
    outsideSite.engine = db::Engine::Sqlite;
    outsideSite.dataFolder = folder.path();
    db::DatabaseAdmin(site().serverConnectionString(), outsideSite).create(QStringLiteral("outside"));
    const QString outside = folder.filePath(QStringLiteral("outside.db"));
    saveAppSetting(kSet, QStringLiteral("DataType"), QStringLiteral("0"));
    saveAppSetting(kSet, QStringLiteral("DataPath/Server"), outside);
    saveAppSetting(kSet, QStringLiteral("def_SJHM_Len"), QStringLiteral("7"));
    qm::testing::locked(account()).execute(QStringLiteral("UPDATE DWXX SET ShortName = '甲', Address = ''"));
    MDIMain& m = load();
    m.show();
    frmOptions& o = ui::form<frmOptions>();
    ui::show(o);
    ASSERT_TRUE(QTest::qWaitFor([&o] { return QApplication::activeWindow() == &o; }));
    EXPECT_EQ(o.Text2[1]->text(), QStringLiteral("甲"));

    RealBoxes boxes(folder.filePath(QStringLiteral("chosen.mdb")));
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("UPDATE DWXX SET ShortName = '乙'"));
    o.Text2[2]->setText(QStringLiteral("天津路1号"));
    QTest::mouseClick(o.cmdApply, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QStringList{db::StaleRecord::defaultMessage()});
    EXPECT_EQ(o.Text2[2]->text(), QStringLiteral("天津路1号")) << "the refusal's box is no return";
    o.UCCommand1_Click();
    EXPECT_EQ(o.Text1[1]->text(), folder.filePath(QStringLiteral("chosen.mdb"))) << "nor is the file dialog";
    EXPECT_EQ(o.Text2[2]->text(), QStringLiteral("天津路1号"));

    // Away to another window and back: the boxes show what is stored, and the next 应用 holds.
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&m] { return QApplication::activeWindow() == &m; }));
    o.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&o] { return QApplication::activeWindow() == &o; }));
    EXPECT_EQ(o.Text2[1]->text(), QStringLiteral("乙"));
    EXPECT_EQ(o.Text2[2]->text(), QString());
    EXPECT_EQ(o.Text1[1]->text(), outside);
    o.Text2[2]->setText(QStringLiteral("天津路2号"));
    boxes.shown.clear();
    o.cmdApply_Click();
    EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("外部凭证数据源正常连接！")});
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT ShortName || Address FROM DWXX")).toString(),
              QStringLiteral("乙天津路2号"));
    ui::unload<frmOptions>();
}

// Both numbers are read back as 16-bit whole numbers; a larger one used to be stored and come back
// as garbage (1e20 as the smallest 64-bit number, 1e10 days as the smallest 32-bit one).
TEST_P(MainWindowTest, OptionsRefuseNumbersBeyondTheirRange)
{
    struct Case {
        const char* name;
        const char* length;
        const char* days;
        const char* refusal; // nullptr: accepted
    };
    const Case cases[] = {
        {"huge length", "1e20", "0", "收据号码长度 应在 -32767 到 32767 之间！"},
        {"length below the range", "-40000", "0", "收据号码长度 应在 -32767 到 32767 之间！"},
        {"huge reminder days", "7", "1e10", "汇票提醒天数 应在 -32767 到 32767 之间！"},
        {"reminder days below the range", "7", "-32767.6", "汇票提醒天数 应在 -32767 到 32767 之间！"},
        {"largest of both", "32767.9", "32767", nullptr},
    };
    signIn({QStringLiteral("选项")});
    gSJHMLen = 7;
    MDIMain& m = load();
    Q_UNUSED(m);
    frmOptions& o = ui::form<frmOptions>();
    o.Form_Activate();
    o.Text1[0]->setText(QStringLiteral("Ferrowick.clsCostmer"));
    o.Text1[1]->setText(QStringLiteral("/nowhere/outside.db"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveAppSetting(kSet, QStringLiteral("def_SJHM_Len"), QStringLiteral("7"));
        saveAppSetting(kSet, QStringLiteral("hp_DaoQiJG"), QStringLiteral("0"));
        o.txtSJWS->setText(QString::fromLatin1(c.length));
        o.tHPTS->setText(QString::fromLatin1(c.days));
        ScriptedDialogs dialogs;
        o.cmdApply_Click();
        ASSERT_FALSE(dialogs.texts().isEmpty());
        if (c.refusal) {
            EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.refusal)});
            EXPECT_EQ(appSetting(kSet, QStringLiteral("def_SJHM_Len")), QStringLiteral("7"));
            EXPECT_EQ(appSetting(kSet, QStringLiteral("hp_DaoQiJG")), QStringLiteral("0"));
        } else {
            // Stored; the outside source of this test does not open.
            EXPECT_TRUE(dialogs.texts().first().startsWith(QStringLiteral("错误: 3044 - ")));
            EXPECT_EQ(appSetting(kSet, QStringLiteral("def_SJHM_Len")), QStringLiteral("32767"));
            EXPECT_EQ(appSetting(kSet, QStringLiteral("hp_DaoQiJG")), QStringLiteral("32767"));
        }
        EXPECT_EQ(gSJHMLen, 7);
    }
}

namespace {

// The window's own size as its window gave it, read before it is framed.
template <class W>
QSize openAndMeasure()
{
    W& w = ui::form<W>();
    // Its own size, or more where its contents need more.
    const QSize own = w.size().expandedTo(w.sizeHint()).expandedTo(w.minimumSizeHint());
    ui::show(w);
    return own;
}

QStringList overlaps(const QWidget& window, const QWidget* background)
{
    QList<const QWidget*> shown;
    for (const QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != background && w->isVisible())
            shown << w;
    QStringList found;
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                found << shown[i]->objectName() + u'/' + shown[j]->objectName();
    return found;
}

} // namespace

// Working windows used to open at their layout's hint (small) and where Qt placed them before
// their size was known (half outside the work area).
TEST_P(MainWindowTest, WorkingWindowsOpenAtTheirOwnSizeInsideTheWorkArea)
{
    signIn({QStringLiteral("会计科目")});
    MDIMain& m = load();
    m.resize(1100, 800);
    m.show();
    QCoreApplication::processEvents();
    const QRect area = m.mdiArea->viewport()->rect();
    const std::pair<const char*, QSize> windows[] = {
        {"FrmCategory", openAndMeasure<accounts::FrmCategory>()},
        {"FrmSurplus", openAndMeasure<accounts::FrmSurplus>()},
        {"frmWLDW", openAndMeasure<accounts::frmWLDW>()},
        {"Frmjizhang", openAndMeasure<vouchers::Frmjizhang>()},
    };
    QCoreApplication::processEvents();
    for (const auto& [name, own] : windows) {
        SCOPED_TRACE(name);
        QMdiSubWindow* frame = nullptr;
        for (QMdiSubWindow* f : m.mdiArea->subWindowList())
            if (f->widget()->objectName() == QString::fromLatin1(name))
                frame = f;
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(area.contains(frame->geometry()))
            << frame->geometry().x() << "," << frame->geometry().y() << " " << frame->width() << "x" << frame->height();
        const QSize room = area.size() - (frame->size() - frame->widget()->size());
        EXPECT_EQ(frame->widget()->size(), own.boundedTo(room));
    }
}

// The panel's subtitle was painted into its stretched picture while its buttons kept their places:
// maximised (as it is after a maximised window closes) the subtitle ran under the buttons.
TEST_P(MainWindowTest, TheBackgroundPanelsTextsAndButtonsNeverOverlap)
{
    signIn({QStringLiteral("会计科目")});
    MDIMain& m = load();
    m.resize(1400, 1000);
    m.show();
    FrmBack& panel = ui::form<FrmBack>();
    QLabel* subtitle = nullptr;
    for (QLabel* l : panel.findChildren<QLabel*>())
        if (l->text() == QStringLiteral("财务 · 业务结算 · 统计台账"))
            subtitle = l;
    ASSERT_NE(subtitle, nullptr) << "the subtitle is a control of its own";

    auto* chart = &ui::form<accounts::FrmCategory>();
    ui::show(*chart);
    qobject_cast<QMdiSubWindow*>(chart->parentWidget())->showMaximized();
    ui::unload(*chart);
    test::deleteUnloaded();
    QCoreApplication::processEvents();
    for (const QSize& size : {QSize(), QSize(720, 460), QSize(300, 200), QSize(1300, 900)}) {
        if (size.isValid())
            qobject_cast<QMdiSubWindow*>(panel.parentWidget())->resize(size);
        QCoreApplication::processEvents();
        SCOPED_TRACE(panel.size().width());
        EXPECT_EQ(overlaps(panel, panel.Image1), QStringList());
    }
}

namespace {

// The windows that are not part of the program yet, as the program names them when asked for one.
class PendingWindows {
public:
    PendingWindows() { m_previous = qInstallMessageHandler(&PendingWindows::record); }
    ~PendingWindows()
    {
        qInstallMessageHandler(m_previous);
        named().clear();
    }
    static QStringList& named()
    {
        static QStringList windows;
        return windows;
    }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        static const QRegularExpression pending(QStringLiteral("Quillmark: (.*) is not part of this program yet"));
        if (const QRegularExpressionMatch m = pending.match(text); m.hasMatch())
            named() << m.captured(1);
    }
    QtMessageHandler m_previous;
};

void chooseFirstType(common::FrmSupportDJ& chooser)
{
    chooser.button(QStringLiteral("xz"))->trigger();
}

} // namespace

// 单据录入 on the business toolbar and the background panel's first button ended in a stub although
// the chooser exists. The type chosen there reaches the entry of its class: "其他" the payment
// entry, with the type as its preset (without it, a user with no default type would be asked
// again in the bill-type picker).
TEST_P(MainWindowTest, TheDocumentEntryChooserHandsItsTypeToTheEntryOfItsClass)
{
    signIn({QStringLiteral("付款单录入")});
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Detail, Type, typeName) "
                       "VALUES ('5001', '5001', '费用', '费用', 1, 5, '其他')"));
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX, isWL) VALUES (?, '5001', 0, 0)"), {kUser});
    MDIMain& m = load();
    PendingWindows pending;

    QStringList opened;
    const auto closeEntry = [&opened](documents::frmshiFKinput& f) {
        opened << f.control().Mbbh();
        f.ToolBar_ButtonClick(QStringLiteral("clo"));
    };
    test::onModal<common::FrmSupportDJ>(chooseFirstType);
    test::onModal<documents::frmshiFKinput>(closeEntry);
    m.ToolbarYW_ButtonClick(QStringLiteral("inputDJ"));
    EXPECT_EQ(gMenuKey, QStringLiteral("mnuFKDch"));
    EXPECT_TRUE(m.SelMbbh().isEmpty());
    EXPECT_FALSE(ui::isLoaded<common::FrmSupportDJ>());
    EXPECT_EQ(opened, QStringList{QStringLiteral("5001")});
    EXPECT_FALSE(ui::isLoaded<documents::frmshiFKinput>());

    opened.clear();
    test::onModal<common::FrmSupportDJ>(chooseFirstType);
    test::onModal<documents::frmshiFKinput>(closeEntry);
    ui::form<FrmBack>().Command1_Click(0);
    EXPECT_EQ(opened, QStringList{QStringLiteral("5001")});
    EXPECT_TRUE(PendingWindows::named().isEmpty());

    // Closed without a choice, the chooser leads nowhere.
    PendingWindows::named().clear();
    gMenuKey.clear();
    test::onModal<common::FrmSupportDJ>([](common::FrmSupportDJ& p) { p.button(QStringLiteral("clo"))->trigger(); });
    m.ToolbarYW_ButtonClick(QStringLiteral("inputDJ"));
    EXPECT_TRUE(gMenuKey.isEmpty());
    EXPECT_TRUE(PendingWindows::named().isEmpty());
}

// The business bar's 收款单录入 opens the receipt entry form on the user's default receipt type;
// without a default the bill-type picker comes first, and closing it leaves the form unshown.
TEST_P(MainWindowTest, TheBusinessBarOpensTheReceiptEntryOnItsType)
{
    signIn({QStringLiteral("收款单录入")});
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Detail, Type, typeName) "
                       "VALUES ('3001', '3001', '收款', '收款', 1, 3, '收款')"));
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX, isWL) VALUES (?, '3001', 0, 1)"), {kUser});
    MDIMain& m = load();
    QString opened;
    test::onModal<documents::frmshiSKinput>([&opened](documents::frmshiSKinput& f) {
        opened = f.control().Mbbh();
        f.ToolBar_ButtonClick(QStringLiteral("clo"));
    });
    m.ctListBarYW_ItemClick(2, 2);
    EXPECT_EQ(opened, QStringLiteral("3001"));
    EXPECT_FALSE(ui::isLoaded<documents::frmshiSKinput>());

    qm::testing::locked(account()).execute(QStringLiteral("UPDATE PJlxQX SET isWL = 0"));
    bool picked = false;
    test::onModal<common::FrmSupportYSF>([&picked](common::FrmSupportYSF& p) {
        picked = true;
        p.button(QStringLiteral("clo"))->trigger();
    });
    m.ctListBarYW_ItemClick(2, 2);
    EXPECT_TRUE(picked);
    EXPECT_TRUE(ui::isLoaded<documents::frmshiSKinput>());
    EXPECT_FALSE(ui::form<documents::frmshiSKinput>().isVisible());
}

QM_INSTANTIATE_ENGINES(MainWindowTest);
