#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "common/tests/AuditMarks.h"
#include "platform/testing/EnabledStates.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/SheetAuditWindow.h"
#include "statistics/audit/frmjichuBBShengHe.h"
#include "statistics/entry/FrmBBInputJump.h"
#include "statistics/entry/FrmSupportBB.h"
#include "statistics/sheet/hhJCTJB.h"
#include "statistics/tests/SheetControlFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qm::statistics {
namespace {

using common::AuditRow;

// The auditor "demo" (演示); mixed types T1 and T2.
class SheetAuditFormTest : public testing::SheetControlTest {
protected:
    void SetUp() override
    {
        SheetControlTest::SetUp();
        addType(QStringLiteral("T1"), 3);
        addType(QStringLiteral("T2"), 3);
        frmjichuBBShengHe::iBaoBiaoBianhao = QStringLiteral("T1");
    }

    // A sheet made by "M[甲]" on 2024-03-<key>, audited on 2024-01-05 when it has an auditor.
    void sheet(int key, const char* type, const char* number, const char* auditor = nullptr)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, BaobiaoDate, LoginUser, "
                           "ShengHe, ShengHeRen, ShengHeDate) VALUES (?, ?, ?, ?, 'M[甲]', ?, ?, ?)"),
            {key, QString::fromLatin1(type), QString::fromLatin1(number), QDate(2024, 3, key), auditor ? 1 : 0,
             auditor ? QVariant(QString::fromUtf8(auditor)) : QVariant(), auditor ? QVariant(QDate(2024, 1, 5)) : QVariant()});
    }
    // "1|demo[演示]|<date>" of a sheet.
    QString marks(int key) { return common::testing::auditMarks(db(), QStringLiteral("sldgjichubiaoMaster"), key); }
    static QString today() { return QDate::currentDate().toString(Qt::ISODate); }
    static frmjichuBBShengHe& open() { return ui::form<frmjichuBBShengHe>(); }
    static QString shown(frmjichuBBShengHe& f) { return box(*f.hhJCTJB1, "LblPiaojuH"); }
    // The enabled states of MoveCMD(0) to (4) as "10101".
    static QString moves(frmjichuBBShengHe& f) { return qm::testing::enabledStates(f.MoveCMD); }
    // The enabled states of "sh", "qx", "bc" and "zd".
    static QString commands(frmjichuBBShengHe& f)
    {
        return qm::testing::enabledStates({f.button(QStringLiteral("sh")), f.button(QStringLiteral("qx")),
                                           f.button(QStringLiteral("bc")), f.button(QStringLiteral("zd"))});
    }
    static void press(frmjichuBBShengHe& f, const char* key) { f.Toolbar_ButtonClick(QString::fromLatin1(key)); }
    // Picks `number` in the jump dialog once it shows, and confirms.
    static void jumpTo(const QString& number)
    {
        QTimer::singleShot(0, [number] {
            FrmBBInputJump& j = ui::form<FrmBBInputJump>();
            EXPECT_EQ(j.windowTitle(), QStringLiteral("报表审核查询跳转"));
            const int index = j.PJ_XZ->findText(number);
            ASSERT_GE(index, 0) << number.toStdString();
            j.PJ_XZ->setCurrentIndex(index);
            j.PJ_XZ_Click(index);
            j.Command1[0]->click();
        });
    }
};

TEST_P(SheetAuditFormTest, StartsOnTheLastListedSheetOrWithEverythingOff)
{
    {
        SCOPED_TRACE("empty list");
        frmjichuBBShengHe& f = open();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("基础报表审核"));
        EXPECT_EQ(moves(f), QStringLiteral("00000"));
        EXPECT_EQ(commands(f), QStringLiteral("0000"));
        EXPECT_TRUE(f.Option1[0]->isChecked());
        EXPECT_FALSE(f.CHKAuto->isChecked());
        EXPECT_EQ(shown(f), QString());
        press(f, "sh");
        press(f, "qx");
        f.CHKAuto->click();
        EXPECT_EQ(commands(f), QStringLiteral("0001"));
        press(f, "zd");
        f.Option1[1]->click();
        press(f, "zd");
        f.MoveCMD_Click(0);
        EXPECT_EQ(dialogs.texts(), (QStringList{"当前无可审核的报表！", "当前无可审核的报表！", "当前无报表可以审核！",
                                                "当前无报表可以取消审核！"}));
        ui::unload(f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        SCOPED_TRACE("three sheets, one of another type");
        sheet(1, "T1", "S1");
        sheet(2, "T1", "S2");
        sheet(3, "T2", "X3");
        dialogs.clearShown();
        gMasterTable.clear();
        frmjichuBBShengHe& f = open();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&f, &activate);
        EXPECT_EQ(moves(f), QStringLiteral("11001"));
        EXPECT_EQ(commands(f), QStringLiteral("1110"));
        EXPECT_EQ(shown(f), QStringLiteral("S2"));
        EXPECT_EQ(f.rows().size(), 2);
        EXPECT_EQ(f.hhJCTJB1->Mbbh(), QStringLiteral("T1"));
        EXPECT_EQ(gMasterTable, QStringLiteral("sldgjichubiaoMaster"));
        EXPECT_EQ(gChildTable, QStringLiteral("sldgjichubiaoChild"));
        // The control in audit mode: the title marked, the template hidden, the date locked.
        EXPECT_EQ(label(*f.hhJCTJB1, "LblpzBT"), QStringLiteral("工业表T1(审核)"));
        EXPECT_TRUE(part<QToolButton>(*f.hhJCTJB1, QStringLiteral("UComMB")).isHidden());
        EXPECT_FALSE(part<QDateEdit>(*f.hhJCTJB1, QStringLiteral("DTPzdrq")).isEnabled());
        const QStringList tips{f.button(QStringLiteral("sh"))->toolTip(), f.button(QStringLiteral("zd"))->toolTip(),
                               f.CHKAuto->toolTip()};
        EXPECT_EQ(tips, (QStringList{"审核当前单据", "自动批量审核(取消)", "自动审核(取消)当前所选范围之内的所有凭证"}));
        press(f, "bc");
        press(f, "cx");
        EXPECT_EQ(commands(f), QStringLiteral("1110"));
        EXPECT_TRUE(dialogs.texts().isEmpty());
    }
}

TEST_P(SheetAuditFormTest, NavigationFollowsTheButtonTable)
{
    sheet(1, "T1", "S1");
    sheet(2, "T1", "S2");
    sheet(3, "T1", "S3");
    frmjichuBBShengHe& f = open();
    struct Step {
        const char* name;
        int button;
        const char* shown;
        const char* buttons;
    };
    const Step steps[] = {
        {"previous from the last", 1, "S2", "11111"},
        {"previous onto the first", 1, "S1", "00111"},
        {"previous on the first stays", 1, "S1", "00111"},
        {"next", 2, "S2", "11111"},
        {"last", 3, "S3", "11001"},
        {"next on the last stays", 2, "S3", "11001"},
        {"first", 0, "S1", "00111"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        f.MoveCMD[s.button]->click();
        EXPECT_EQ(shown(f), QString::fromLatin1(s.shown));
        EXPECT_EQ(f.currentRow()->number, QString::fromLatin1(s.shown));
        EXPECT_EQ(moves(f), QString::fromLatin1(s.buttons));
    }
    // SetBaoBiaoID looks for the key at the start of its text; 0 or none stands on the last sheet.
    struct Wanted {
        const char* id;
        const char* shown;
        const char* buttons;
    };
    const Wanted wanted[] = {
        {"2", "S2", "11111"}, {"1 号", "S1", "11111"}, {"9", "S3", "11001"}, {"S1", "S3", "11001"}, {"0", "S3", "11001"}};
    for (const Wanted& w : wanted) {
        SCOPED_TRACE(w.id);
        f.MoveCMD[0]->click();
        f.SetBaoBiaoID(QString::fromUtf8(w.id), false);
        EXPECT_EQ(shown(f), QString::fromLatin1(w.shown));
        EXPECT_EQ(moves(f), QString::fromLatin1(w.buttons));
    }
}

TEST_P(SheetAuditFormTest, AOneSheetListKeepsItsSheetOnEveryMove)
{
    sheet(1, "T1", "S1");
    frmjichuBBShengHe& f = open();
    EXPECT_EQ(moves(f), QStringLiteral("11001"));
    f.MoveCMD[1]->click();
    EXPECT_EQ(shown(f), QStringLiteral("S1"));
    EXPECT_EQ(moves(f), QStringLiteral("00111"));
    f.MoveCMD[2]->click();
    EXPECT_EQ(shown(f), QStringLiteral("S1"));
    EXPECT_EQ(moves(f), QStringLiteral("11001"));
}

TEST_P(SheetAuditFormTest, SingleAuditAndCancelWriteTheShownSheet)
{
    sheet(1, "T1", "S1");
    sheet(2, "T1", "S2");
    frmjichuBBShengHe& f = open();
    f.CHKAuto->click();
    ASSERT_TRUE(f.button(QStringLiteral("zd"))->isEnabled());

    press(f, "sh");
    EXPECT_FALSE(f.CHKAuto->isChecked());
    EXPECT_FALSE(f.button(QStringLiteral("zd"))->isEnabled());
    EXPECT_EQ(marks(2), QStringLiteral("1|demo[演示]|") + today());
    EXPECT_EQ(marks(1), QStringLiteral("0|null|null"));
    EXPECT_EQ(f.hhJCTJB1->SHR(), QStringLiteral("demo[演示]"));
    press(f, "sh");
    EXPECT_EQ(dialogs.texts(), QStringList{"当前报表已经审核！"});

    dialogs.clearShown();
    dialogs.answer(ui::Answer::No, QStringLiteral("您真的要取消审核吗？"));
    press(f, "qx");
    EXPECT_EQ(marks(2), QStringLiteral("1|demo[演示]|") + today());
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要取消审核吗？"));
    press(f, "qx");
    EXPECT_EQ(marks(2), QStringLiteral("0|null|") + today()) << "the single cancel leaves the date";
    EXPECT_EQ(f.hhJCTJB1->SHR(), QString());
    press(f, "qx");
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("当前报表未审核！"));

    // Another workstation saves the shown sheet (its maker becomes its auditor): the audit is
    // refused with its text, the list keeps its row and the sheet its mark.
    auto other = db::Connection::open(site().connectionString(accountName()), site().settings());
    qm::testing::locked(*other).execute(
        QStringLiteral("UPDATE sldgjichubiaoMaster SET ShengHe = 1, ShengHeRen = 'M[甲]' WHERE AutoNum = 2"));
    const AuditRow before = *f.currentRow();
    dialogs.clearShown();
    press(f, "sh");
    EXPECT_EQ(dialogs.texts(), QStringList{"该报表已被其他用户修改，请重新打开窗口。"});
    EXPECT_EQ(*f.currentRow(), before);
    EXPECT_EQ(marks(2), QStringLiteral("1|M[甲]|") + today());
}

// The jump offers every type's sheets: the one chosen is shown and becomes the row the commands
// act on, its type's sheets listed.
TEST_P(SheetAuditFormTest, AJumpToAnotherTypesSheetListsThatTypeAndAuditsTheSheetShown)
{
    sheet(1, "T1", "S1");
    sheet(2, "T1", "S2");
    sheet(3, "T2", "X3");
    sheet(4, "T2", "X4");
    frmjichuBBShengHe& f = open();
    jumpTo(QStringLiteral("X3"));
    f.MoveCMD[4]->click();
    EXPECT_FALSE(ui::isLoaded<FrmBBInputJump>());
    EXPECT_EQ(f.listedType(), QStringLiteral("T2"));
    EXPECT_EQ(f.hhJCTJB1->Mbbh(), QStringLiteral("T2"));
    EXPECT_EQ(label(*f.hhJCTJB1, "LblpzBT"), QStringLiteral("工业表T2(审核)"));
    EXPECT_EQ(shown(f), QStringLiteral("X3"));
    EXPECT_EQ(f.currentRow()->autoNum, 3);
    EXPECT_EQ(moves(f), QStringLiteral("00111"));
    press(f, "sh");
    EXPECT_EQ(marks(3), QStringLiteral("1|demo[演示]|") + today());
    EXPECT_EQ(marks(2), QStringLiteral("0|null|null"));
    f.MoveCMD[3]->click();
    EXPECT_EQ(shown(f), QStringLiteral("X4"));

    // Back to a listed sheet of the first type, and a jump given up.
    jumpTo(QStringLiteral("S1"));
    f.MoveCMD[4]->click();
    EXPECT_EQ(f.listedType(), QStringLiteral("T1"));
    EXPECT_EQ(shown(f), QStringLiteral("S1"));
    QTimer::singleShot(0, [] { ui::form<FrmBBInputJump>().Command1[1]->click(); });
    f.MoveCMD[4]->click();
    EXPECT_EQ(shown(f), QStringLiteral("S1"));
    EXPECT_EQ(f.currentRow()->autoNum, 1);
}

TEST_P(SheetAuditFormTest, TheBatchAuditShowsTheLastSheetWithItsNewMark)
{
    sheet(1, "T1", "S1");
    sheet(2, "T1", "S2", "demo[演示]");
    sheet(3, "T1", "S3");
    frmjichuBBShengHe& f = open();
    f.MoveCMD[0]->click();
    press(f, "zd");
    EXPECT_EQ(dialogs.texts(), QStringList{"审核中，有未审核通过的报表，请查看信息表!"});
    EXPECT_EQ(marks(1), QStringLiteral("0|null|null")) << "unticked, nothing is written";

    dialogs.clearShown();
    f.CHKAuto->click();
    press(f, "zd");
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_EQ(marks(1), QStringLiteral("1|demo[演示]|") + today());
    EXPECT_EQ(marks(2), QStringLiteral("1|demo[演示]|2024-01-05"));
    EXPECT_EQ(marks(3), QStringLiteral("1|demo[演示]|") + today());
    EXPECT_EQ(shown(f), QStringLiteral("S3"));
    EXPECT_EQ(f.hhJCTJB1->SHR(), QStringLiteral("demo[演示]"));
    EXPECT_EQ(moves(f), QStringLiteral("00111")) << "the buttons keep their states";
    EXPECT_TRUE(f.CHKAuto->isChecked());
}

TEST_P(SheetAuditFormTest, TheBatchCancelAsksAndReportsAndClearsTheDates)
{
    sheet(1, "T1", "S1", "demo[演示]");
    sheet(2, "T1", "S2");
    sheet(3, "T1", "S3", "demo[演示]");
    frmjichuBBShengHe& f = open();
    f.CHKAuto->click();
    f.Option1[1]->click();
    const QString question = QStringLiteral("您真的要批量取消当前所选范围内报表的已审核状态吗？");
    dialogs.answer(ui::Answer::No, question);
    press(f, "zd");
    EXPECT_EQ(dialogs.texts(), (QStringList{question, "所选择范围全部报表未做任何“取消审核”！"}));
    EXPECT_EQ(marks(1), QStringLiteral("1|demo[演示]|2024-01-05"));

    dialogs.clearShown();
    dialogs.answer(ui::Answer::Yes, question);
    press(f, "zd");
    EXPECT_EQ(dialogs.texts(), (QStringList{question, "所选择范围全部报表已完成取消审核状态！"}));
    EXPECT_EQ(marks(1), QStringLiteral("0|null|null"));
    EXPECT_EQ(marks(3), QStringLiteral("0|null|null"));
    EXPECT_EQ(shown(f), QStringLiteral("S3"));
    EXPECT_EQ(f.hhJCTJB1->SHR(), QString());
}

// A pass that fails part-way writes nothing, shows the failure and claims no completion.
TEST_P(SheetAuditFormTest, AFailedBatchWritesNothingAndReportsNoCompletion)
{
    sheet(1, "T1", "S1", "demo[演示]");
    sheet(2, "T1", "S2", "demo[演示]");
    frmjichuBBShengHe& f = open();
    if (engine() == db::Engine::Sqlite) {
        qm::testing::locked(db()).execute(QStringLiteral("CREATE TRIGGER refuse_cancel BEFORE UPDATE ON sldgjichubiaoMaster "
                                                         "WHEN NEW.AutoNum = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    } else {
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE FUNCTION refuse_cancel() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
                           "END $$ LANGUAGE plpgsql"));
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE TRIGGER refuse_cancel BEFORE UPDATE ON sldgjichubiaoMaster FOR EACH ROW "
                           "WHEN (NEW.AutoNum = 2) EXECUTE FUNCTION refuse_cancel()"));
    }
    f.CHKAuto->click();
    f.Option1[1]->click();
    dialogs.answer(ui::Answer::Yes);
    press(f, "zd");
    ASSERT_EQ(dialogs.texts().size(), 2);
    // "错误" + number + ":" + description, no blank between them.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^错误-?\\d+:(?=\\S).*refused")).match(dialogs.texts()[1]).hasMatch())
        << dialogs.texts()[1].toStdString();
    EXPECT_EQ(marks(1), QStringLiteral("1|demo[演示]|2024-01-05"));
    EXPECT_TRUE(f.rows()[0].audited());
}

// Whatever the layout of its type, a sheet is shown on the mixed control in its type's own layout.
TEST_P(SheetAuditFormTest, FixedAndFreeSheetsShowInTheirOwnLayout)
{
    addType(QStringLiteral("F1"), 1);
    addType(QStringLiteral("Z2"), 2);
    sheet(1, "F1", "F-1");
    addLine(1, 1, 1, QStringLiteral("煤"), 15, {3, 4, 5, 6});
    addLine(1, 1, 2, QStringLiteral("电"), 15, {1, 2, 3, 4});
    sheet(2, "Z2", "Z-2");
    addLine(2, 0, 1, QStringLiteral("水"), 15, {7, 8, 9, 10});
    struct Case {
        const char* type;
        const char* number;
        const char* visibleGrid;
        const char* hiddenGrid;
        QStringList names;
    };
    const Case cases[] = {{"F1", "F-1", "GdMxGrid", "ZYMxGrid", {"煤", "电"}}, {"Z2", "Z-2", "ZYMxGrid", "GdMxGrid", {"水"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        frmjichuBBShengHe::iBaoBiaoBianhao = QString::fromLatin1(c.type);
        frmjichuBBShengHe& f = open();
        ui::show(f);
        EXPECT_EQ(shown(f), QString::fromLatin1(c.number));
        EXPECT_FALSE(grid(*f.hhJCTJB1, c.visibleGrid).isHidden());
        EXPECT_TRUE(grid(*f.hhJCTJB1, c.hiddenGrid).isHidden());
        EXPECT_EQ(column(grid(*f.hhJCTJB1, c.visibleGrid), 0), c.names);
        EXPECT_EQ(label(*f.hhJCTJB1, "LblpzBT"), QStringLiteral("工业表%1(审核)").arg(QString::fromLatin1(c.type)));
        ui::unload(f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The list-bar key: the type picker, then the form of the chosen type, modal and unloaded after;
// the picker stays loaded. Without a choice no form opens.
TEST_P(SheetAuditFormTest, TheOpenerShowsThePickerThenTheChosenTypesSheets)
{
    sheet(1, "T2", "X1");
    frmjichuBBShengHe::iBaoBiaoBianhao = QStringLiteral("T1");
    QTimer::singleShot(0, [] { ui::form<FrmSupportBB>().ToolBar_ButtonClick(QStringLiteral("clo")); });
    openSheetAudit();
    EXPECT_FALSE(ui::isLoaded<frmjichuBBShengHe>());

    QString listed;
    QString number;
    QTimer::singleShot(0, [&] {
        FrmSupportBB& p = ui::form<FrmSupportBB>();
        p.Grid->setRow(2);
        ASSERT_EQ(p.chosenCode(), QStringLiteral("T2"));
        p.ToolBar_ButtonClick(QStringLiteral("xz"));
        QTimer::singleShot(0, [&] {
            frmjichuBBShengHe& f = ui::form<frmjichuBBShengHe>();
            listed = f.listedType();
            number = shown(f);
            EXPECT_TRUE(f.isModal());
            press(f, "gb");
        });
    });
    openSheetAudit();
    EXPECT_EQ(listed, QStringLiteral("T2"));
    EXPECT_EQ(number, QStringLiteral("X1"));
    EXPECT_FALSE(ui::isLoaded<frmjichuBBShengHe>());
    EXPECT_TRUE(ui::isLoaded<FrmSupportBB>());
}

QM_INSTANTIATE_ENGINES(SheetAuditFormTest);

} // namespace
} // namespace qm::statistics
