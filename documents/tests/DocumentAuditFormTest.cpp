#include "core/SignInContext.h"
#include "common/entry/AuditListStore.h"
#include "documents/AuditWindows.h"
#include "documents/control/DocumentControlBase.h"
#include "documents/dialogs/FrmPJInputJump.h"
#include "documents/settlement/frmyingFKDJShengHe.h"
#include "documents/settlement/frmyingSKDJShengHe.h"
#include "common/tests/AuditMarks.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "platform/testing/EnabledStates.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qm::documents {

using common::AuditRow;

namespace {

// The auditor "demo" (演示) audits the makers "M" and "demo"; sales type 1001, receipt type 3001,
// purchase type 2001.
class DocumentAuditFormTest : public testing::DocumentWindowsTest {
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        gUserName = QStringLiteral("演示");
        gWorkDate = QDate(2024, 3, 15);
        addType(QStringLiteral("1001"), QStringLiteral("销售"));
        addType(QStringLiteral("2001"), QStringLiteral("采购"));
        addType(QStringLiteral("3001"), QStringLiteral("收款"));
        for (const char* type : {"1001", "2001", "3001"})
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX, RYIDlist) VALUES ('demo', ?, 1, 'M,demo,')"),
                {QString::fromLatin1(type)});
    }
    void TearDown() override
    {
        gDJAuditMode = false;
        DocumentWindowsTest::TearDown();
    }

    void auditFormDoc(bool sales, int key, const char* type, const char* number, const char* auditor = nullptr)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO %1 (AutoNum, code, BianHao, danjuDate, LoginUser, ShengHe, ShengHeRen, "
                           "ShengHeDate) VALUES (?, ?, ?, ?, 'M[甲]', ?, ?, ?)")
                .arg(sales ? QStringLiteral("jxcXiaoShouMaster") : QStringLiteral("jxcCaiGouMaster")),
            {key, QString::fromLatin1(type), QString::fromLatin1(number), QDate(2024, 3, key), auditor ? 1 : 0,
             auditor ? QVariant(QString::fromUtf8(auditor)) : QVariant(), auditor ? QVariant(QDate(2024, 1, 5)) : QVariant()});
    }
    // "1|demo[演示]|<date>" of a document.
    QString marks(bool sales, int key)
    {
        return common::testing::auditMarks(db(), sales ? QStringLiteral("jxcXiaoShouMaster") : QStringLiteral("jxcCaiGouMaster"),
                                           key);
    }
    static QString today() { return QDate::currentDate().toString(Qt::ISODate); }
    static QString shownNumber(DocumentAuditForm& f)
    {
        return f.DanJu->findChild<QLineEdit*>(QStringLiteral("LblPiaojuH"))->text();
    }
    // The enabled states of MoveCMD(0) to (4) as "10101".
    static QString moves(DocumentAuditForm& f) { return qm::testing::enabledStates(f.MoveCMD); }
    // The enabled states of "sh", "qx", "bc" and "zd".
    static QString commands(DocumentAuditForm& f)
    {
        return qm::testing::enabledStates({f.button(QStringLiteral("sh")), f.button(QStringLiteral("qx")),
                                           f.button(QStringLiteral("bc")), f.button(QStringLiteral("zd"))});
    }
    static void press(DocumentAuditForm& f, const char* key) { f.button(QString::fromLatin1(key))->trigger(); }
};

TEST_P(DocumentAuditFormTest, StartsOnTheLastListedDocumentOrWithEverythingOff)
{
    {
        SCOPED_TRACE("empty list");
        frmyingSKDJShengHe& f = ui::form<frmyingSKDJShengHe>();
        EXPECT_TRUE(gDJAuditMode);
        EXPECT_EQ(moves(f), QStringLiteral("00000"));
        EXPECT_EQ(commands(f), QStringLiteral("0000"));
        EXPECT_TRUE(f.Option1[0]->isChecked());
        EXPECT_FALSE(f.CHKAuto->isChecked());
        EXPECT_EQ(shownNumber(f), QString());
        f.Toolbar_ButtonClick(QStringLiteral("sh"));
        f.Toolbar_ButtonClick(QStringLiteral("qx"));
        f.CHKAuto->click();
        EXPECT_EQ(commands(f), QStringLiteral("0001"));
        press(f, "zd");
        f.Option1[1]->click();
        press(f, "zd");
        f.MoveCMD_Click(0);
        EXPECT_EQ(dialogs.texts(), (QStringList{"当前无可审核的单据！", "当前无可审核的单据！", "当前无单据可以审核！",
                                                "当前无单据可以取消审核！"}));
        ui::unload(f);
    }
    {
        SCOPED_TRACE("three documents, a receipt among them");
        auditFormDoc(true, 1, "1001", "S1");
        auditFormDoc(true, 2, "1001", "S2");
        auditFormDoc(true, 3, "3001", "R3");
        dialogs.clearShown();
        frmyingSKDJShengHe& f = ui::form<frmyingSKDJShengHe>();
        gMasterTable.clear();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&f, &activate);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("应收款单据审核"));
        EXPECT_EQ(moves(f), QStringLiteral("11001"));
        EXPECT_EQ(commands(f), QStringLiteral("1110"));
        EXPECT_EQ(shownNumber(f), QStringLiteral("R3"));
        EXPECT_EQ(f.DanJu->Mbbh(), QStringLiteral("3001"));
        EXPECT_EQ(gMasterTable, QStringLiteral("jxcXiaoShouMaster"));
        EXPECT_EQ(gChildTable, QStringLiteral("jxcXiaoShouChild"));
        // Audit mode on the control: its title marked, its template and date locked.
        EXPECT_EQ(f.DanJu->findChild<QLabel*>(QStringLiteral("LblpzBT"))->text(), QStringLiteral("收款(审核)"));
        EXPECT_TRUE(f.DanJu->findChild<QToolButton*>(QStringLiteral("UComMB"))->isHidden());
        EXPECT_FALSE(f.DanJu->findChild<QDateEdit*>(QStringLiteral("DTPzdrq"))->isEnabled());
        press(f, "bc");
        press(f, "cx");
        EXPECT_EQ(commands(f), QStringLiteral("1110"));
        EXPECT_TRUE(dialogs.texts().isEmpty());
    }
}

TEST_P(DocumentAuditFormTest, NavigationFollowsTheButtonTable)
{
    auditFormDoc(false, 1, "2001", "P1");
    auditFormDoc(false, 2, "2001", "P2");
    auditFormDoc(false, 3, "2001", "P3");
    frmyingFKDJShengHe& f = ui::form<frmyingFKDJShengHe>();
    struct Step {
        const char* name;
        int button;
        const char* shown;
        const char* buttons;
    };
    const Step steps[] = {
        {"previous from the last", 1, "P2", "11111"},
        {"previous onto the first", 1, "P1", "00111"},
        {"previous on the first stays", 1, "P1", "00111"},
        {"next", 2, "P2", "11111"},
        {"last", 3, "P3", "11001"},
        {"next on the last stays", 2, "P3", "11001"},
        {"first", 0, "P1", "00111"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        f.MoveCMD[s.button]->click();
        EXPECT_EQ(shownNumber(f), QString::fromLatin1(s.shown));
        EXPECT_EQ(f.currentRow()->number, QString::fromLatin1(s.shown));
        EXPECT_EQ(moves(f), QString::fromLatin1(s.buttons));
    }
    f.SetDanJuID(QStringLiteral("P2"), false);
    EXPECT_EQ(shownNumber(f), QStringLiteral("P2"));
    EXPECT_EQ(moves(f), QStringLiteral("11111"));
    f.SetDanJuID(QStringLiteral("P9"), false);
    EXPECT_EQ(shownNumber(f), QStringLiteral("P3"));
    EXPECT_EQ(moves(f), QStringLiteral("11001"));
    f.MoveCMD[0]->click();
    f.SetDanJuID(QStringLiteral("0"), false);
    EXPECT_EQ(shownNumber(f), QStringLiteral("P3"));
}

TEST_P(DocumentAuditFormTest, SingleAuditAndCancelWriteTheShownDocument)
{
    auditFormDoc(true, 1, "1001", "S1");
    auditFormDoc(true, 2, "1001", "S2");
    frmyingSKDJShengHe& f = ui::form<frmyingSKDJShengHe>();
    f.CHKAuto->click();
    ASSERT_TRUE(f.button(QStringLiteral("zd"))->isEnabled());

    press(f, "sh");
    EXPECT_FALSE(f.CHKAuto->isChecked());
    EXPECT_FALSE(f.button(QStringLiteral("zd"))->isEnabled());
    EXPECT_EQ(marks(true, 2), QStringLiteral("1|demo[演示]|") + today());
    EXPECT_EQ(marks(true, 1), QStringLiteral("0|null|null"));
    EXPECT_EQ(f.DanJu->SHR(), QStringLiteral("demo[演示]"));
    press(f, "sh");
    EXPECT_EQ(dialogs.texts(), QStringList{"当前单据已经审核！"});

    dialogs.clearShown();
    dialogs.answer(ui::Answer::No, QStringLiteral("您真的要取消审核吗？"));
    press(f, "qx");
    EXPECT_EQ(marks(true, 2), QStringLiteral("1|demo[演示]|") + today());
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要取消审核吗？"));
    press(f, "qx");
    EXPECT_EQ(marks(true, 2), QStringLiteral("0|null|") + today()) << "the single cancel leaves the date";
    EXPECT_EQ(f.DanJu->SHR(), QString());
    press(f, "qx");
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("当前单据未审核！"));

    // Another workstation audits the shown document: the write is refused and the list keeps its row.
    auto other = db::Connection::open(site().connectionString(accountName()), site().settings());
    qm::testing::locked(*other).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = 1, ShengHeRen = 'N[乙]' WHERE AutoNum = 2"));
    const AuditRow before = *f.currentRow();
    dialogs.clearShown();
    press(f, "sh");
    EXPECT_EQ(dialogs.texts(), QStringList{"该单据已被其他用户修改，请重新打开窗口。"});
    EXPECT_EQ(*f.currentRow(), before);
    EXPECT_EQ(marks(true, 2), QStringLiteral("1|N[乙]|") + today());
}

TEST_P(DocumentAuditFormTest, AJumpToADocumentSavedAfterLoadingStandsOnIt)
{
    auditFormDoc(true, 1, "1001", "S1");
    auditFormDoc(true, 2, "1001", "S2");
    frmyingSKDJShengHe& f = ui::form<frmyingSKDJShengHe>();
    // Saved after the window loaded, dated before the others: the first row once the list is read again.
    auditFormDoc(true, 3, "1001", "S0-new");
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET danjuDate = '2024-02-01 00:00:00' WHERE AutoNum = 3"));
    whenShown<FrmPJInputJump>([](FrmPJInputJump& j) {
        EXPECT_EQ(j.windowTitle(), QStringLiteral("应收单据审核查询跳转"));
        const int index = j.PJ_XZ->findText(QStringLiteral("S0-new"));
        ASSERT_GE(index, 0);
        j.PJ_XZ->setCurrentIndex(index);
        j.PJ_XZ_Click(index);
        j.Command1[0]->click();
    });
    f.MoveCMD[4]->click();
    EXPECT_EQ(shownNumber(f), QStringLiteral("S0-new"));
    EXPECT_EQ(f.rows().size(), 3);
    EXPECT_EQ(f.currentRow()->autoNum, 3);
    EXPECT_EQ(moves(f), QStringLiteral("00111"));
    press(f, "sh");
    EXPECT_EQ(marks(true, 3), QStringLiteral("1|demo[演示]|") + today());
    EXPECT_EQ(marks(true, 2), QStringLiteral("0|null|null"));
}

TEST_P(DocumentAuditFormTest, BatchAuditShowsTheLastDocumentWithItsNewMark)
{
    auditFormDoc(false, 1, "2001", "P1");
    auditFormDoc(false, 2, "2001", "P2", "demo[演示]");
    auditFormDoc(false, 3, "2001", "P3");
    frmyingFKDJShengHe& f = ui::form<frmyingFKDJShengHe>();
    f.MoveCMD[0]->click();
    f.CHKAuto->click();
    press(f, "zd");
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "a finished batch audit says nothing";
    EXPECT_EQ(marks(false, 1), QStringLiteral("1|demo[演示]|") + today());
    EXPECT_EQ(marks(false, 2), QStringLiteral("1|demo[演示]|2024-01-05"));
    EXPECT_EQ(marks(false, 3), QStringLiteral("1|demo[演示]|") + today());
    EXPECT_EQ(shownNumber(f), QStringLiteral("P3"));
    EXPECT_EQ(f.DanJu->SHR(), QStringLiteral("demo[演示]"));
    EXPECT_EQ(moves(f), QStringLiteral("00111")) << "the buttons keep their states";
    EXPECT_TRUE(f.CHKAuto->isChecked());
    press(f, "sh");
    EXPECT_EQ(dialogs.texts(), QStringList{"当前单据已经审核！"});
}

TEST_P(DocumentAuditFormTest, BatchCancelAsksAndReportsAndClearsTheDates)
{
    auditFormDoc(true, 1, "1001", "S1", "demo[演示]");
    auditFormDoc(true, 2, "1001", "S2");
    frmyingSKDJShengHe& f = ui::form<frmyingSKDJShengHe>();
    f.CHKAuto->click();
    f.Option1[1]->click();
    dialogs.answer(ui::Answer::No, QStringLiteral("您真的要批量取消当前所选范围内单据的已审核状态吗？"));
    press(f, "zd");
    EXPECT_EQ(marks(true, 1), QStringLiteral("1|demo[演示]|2024-01-05"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要批量取消当前所选范围内单据的已审核状态吗？"));
    press(f, "zd");
    EXPECT_EQ(marks(true, 1), QStringLiteral("0|null|null"));
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"您真的要批量取消当前所选范围内单据的已审核状态吗？", "所选择范围全部单据未做任何“取消审核”！",
                           "您真的要批量取消当前所选范围内单据的已审核状态吗？", "所选择范围全部单据已完成取消审核状态！"}));
}

// Another user audited or un-audited listed documents after the window read its list: the batch
// skips them and says how many, instead of finishing silently or reporting them all done.
TEST_P(DocumentAuditFormTest, ABatchSaysHowManyDocumentsAnotherUserChangedMeanwhile)
{
    auditFormDoc(false, 1, "2001", "P1");
    auditFormDoc(false, 2, "2001", "P2");
    auditFormDoc(false, 3, "2001", "P3");
    frmyingFKDJShengHe& f = ui::form<frmyingFKDJShengHe>();
    auto other = db::Connection::open(site().connectionString(accountName()), site().settings());
    qm::testing::locked(*other).execute(
        QStringLiteral("UPDATE jxcCaiGouMaster SET ShengHe = 1, ShengHeRen = 'M[甲]', ShengHeDate = ? "
                       "WHERE AutoNum IN (1, 3)"),
        {QDate(2024, 3, 1)});
    f.CHKAuto->click();
    press(f, "zd");
    EXPECT_EQ(dialogs.texts(), QStringList{"所选择范围内有 2 张单据已被其他用户修改，未做处理！"});
    EXPECT_EQ(marks(false, 1), QStringLiteral("1|M[甲]|2024-03-01"));
    EXPECT_EQ(marks(false, 2), QStringLiteral("1|demo[演示]|") + today());

    qm::testing::locked(*other).execute(
        QStringLiteral("UPDATE jxcCaiGouMaster SET ShengHe = 0, ShengHeRen = NULL, ShengHeDate = ? "
                       "WHERE AutoNum = 2"),
        {QDate(2024, 3, 2)});
    dialogs.clearShown();
    f.Option1[1]->click();
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要批量取消当前所选范围内单据的已审核状态吗？"));
    press(f, "zd");
    EXPECT_EQ(dialogs.texts(), (QStringList{"您真的要批量取消当前所选范围内单据的已审核状态吗？",
                                            "所选择范围内有 1 张单据已被其他用户修改，未做处理！"}));
    EXPECT_EQ(marks(false, 2), QStringLiteral("0|null|2024-03-02"));
}

TEST_P(DocumentAuditFormTest, AFailedBatchWritesNothingAndReportsNoCompletion)
{
    auditFormDoc(true, 1, "1001", "S1", "demo[演示]");
    auditFormDoc(true, 2, "1001", "S2", "demo[演示]");
    frmyingSKDJShengHe& f = ui::form<frmyingSKDJShengHe>();
    if (engine() == db::Engine::Sqlite) {
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE TRIGGER refuse_cancel BEFORE UPDATE ON jxcXiaoShouMaster WHEN NEW.AutoNum = 2 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    } else {
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE FUNCTION refuse_cancel() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
                           "END $$ LANGUAGE plpgsql"));
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE TRIGGER refuse_cancel BEFORE UPDATE ON jxcXiaoShouMaster FOR EACH ROW "
                           "WHEN (NEW.AutoNum = 2) EXECUTE FUNCTION refuse_cancel()"));
    }
    f.CHKAuto->click();
    f.Option1[1]->click();
    dialogs.answer(ui::Answer::Yes);
    press(f, "zd");
    ASSERT_EQ(dialogs.texts().size(), 2);
    EXPECT_TRUE(dialogs.texts()[1].startsWith(QStringLiteral("错误: "))) << dialogs.texts()[1].toStdString();
    EXPECT_EQ(marks(true, 1), QStringLiteral("1|demo[演示]|2024-01-05"));
    EXPECT_TRUE(f.rows()[0].audited());
}

// An activation (each one takes the Close command away) left the modal showing at once, the
// window gone before the user saw it.
TEST_P(DocumentAuditFormTest, TheWindowStaysUpThroughItsActivation)
{
    auditFormDoc(true, 1, "1001", "S1");
    bool closedByButton = false;
    whenShown<frmyingSKDJShengHe>([&](frmyingSKDJShengHe& f) {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&f, &activate);
        QTimer::singleShot(20, [&] {
            if (!ui::isLoaded<frmyingSKDJShengHe>() || !ui::form<frmyingSKDJShengHe>().isVisible())
                return;
            closedByButton = true;
            ui::form<frmyingSKDJShengHe>().button(QStringLiteral("gb"))->trigger();
        });
    });
    openSalesDocumentAudit();
    EXPECT_TRUE(closedByButton);
    EXPECT_EQ(gMasterTable, QStringLiteral("jxcXiaoShouMaster"));
}

TEST_P(DocumentAuditFormTest, TheOpenersShowEachSideModallyAndUnloadIt)
{
    auditFormDoc(true, 1, "1001", "S1");
    auditFormDoc(false, 1, "2001", "P1");
    whenShown<frmyingSKDJShengHe>([](frmyingSKDJShengHe& f) {
        EXPECT_EQ(f.side(), core::DocumentSide::Sales);
        EXPECT_EQ(f.currentRow()->number, QStringLiteral("S1"));
        f.button(QStringLiteral("gb"))->trigger();
    });
    openSalesDocumentAudit();
    EXPECT_FALSE(ui::isLoaded<frmyingSKDJShengHe>());
    whenShown<frmyingFKDJShengHe>([](frmyingFKDJShengHe& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("应付款单据审核"));
        EXPECT_EQ(f.currentRow()->number, QStringLiteral("P1"));
        f.button(QStringLiteral("gb"))->trigger();
    });
    openPurchaseDocumentAudit();
    EXPECT_FALSE(ui::isLoaded<frmyingFKDJShengHe>());
}

QM_INSTANTIATE_ENGINES(DocumentAuditFormTest);

} // namespace
} // namespace qm::documents
