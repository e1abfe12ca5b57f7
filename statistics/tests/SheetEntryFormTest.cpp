#include "core/SignInContext.h"
#include "common/tests/EntryFormStates.h"
#include "platform/testing/LockedWrites.h"
#include "platform/testing/ModalSteps.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "statistics/StatisticsWindows.h"
#include "statistics/entry/FrmBBInputJump.h"
#include "statistics/entry/SheetEntryForm.h"
#include "statistics/sheet/SheetControlBase.h"
#include "statistics/tests/SheetControlFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qm::statistics {
namespace {

using Nav = common::DocumentListNavigator;
using Part = SheetPart::Kind;

// One layout's form with its type: T1 mixed and T3 fixed with one template row, T2 free.
struct LayoutCase {
    const char* name;
    QString code;
    std::function<SheetEntryForm&()> load;
};

// The entry forms of "demo[演示]" in March 2024, the books opened in January: the types T1
// (mixed), T2 (free) and T3 (fixed), numbered TJ + year and month + "-" + four digits, and the
// indicator 原煤产量 (YMCL).
class SheetEntryFormTest : public testing::SheetControlTest {
protected:
    void SetUp() override
    {
        SheetControlTest::SetUp();
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (?, 1)"),
                                          {QDate(2024, 1, 1)});
        const QString numbering = QStringLiteral("BHSign1 = 'tj', BHSign2 = 'yyyymm', BHSign3 = '-', BHSign4 = '0000'");
        addType(QStringLiteral("T1"), 3, numbering);
        addType(QStringLiteral("T2"), 2, numbering);
        addType(QStringLiteral("T3"), 1, numbering);
        for (const char* code : {"T1", "T3"})
            addTemplateRow(QString::fromLatin1(code), 1, QStringLiteral("产值"), true, true, 12, {2, 2, 0, 0}, 0);
        addItem(QStringLiteral("A0001"), QStringLiteral("原煤产量"), 0, true, false, QStringLiteral("YMCL"));
    }

    void TearDown() override
    {
        ui::unload<frmsldgHHBinput>();
        ui::unload<frmsldgZYBinput>();
        ui::unload<frmsldgGDBinput>();
        SheetControlTest::TearDown();
    }

    static std::vector<LayoutCase> layouts()
    {
        return {{"mixed", QStringLiteral("T1"), []() -> SheetEntryForm& { return ui::form<frmsldgHHBinput>(); }},
                {"free", QStringLiteral("T2"), []() -> SheetEntryForm& { return ui::form<frmsldgZYBinput>(); }},
                {"fixed", QStringLiteral("T3"), []() -> SheetEntryForm& { return ui::form<frmsldgGDBinput>(); }}};
    }

    SheetEntryForm& open(const LayoutCase& c)
    {
        SheetEntryForm& f = c.load();
        f.control().setConnection(db());
        f.control().setPickers(pickers);
        f.control().setMbbianhao(c.code);
        ui::show(f);
        return f;
    }

    // A stored sheet of `code` dated 2024-03-10 with one free and one template line.
    void stored(int key, const QString& code, const QString& number, const QString& maker = QStringLiteral("demo[演示]"),
                const QVariant& auditor = QStringLiteral("demo[演示]"))
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, BianHao, code, BaobiaoDate, LoginUser, "
                           "ShengHe, ShengHeRen) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {key, number, code, QDate(2024, 3, 10), maker, auditor.isNull() ? 0 : 1, auditor});
        addLine(key, 0, 1, QStringLiteral("原煤产量"), 8, {5, 0, 0, 0});
        addLine(key, 1, 1, QStringLiteral("产值"), 12, {1, 2, 0, 0});
    }

    // Whatever the layout needs to pass the check: a named free row with a quantity on a free
    // sheet; a mixed or fixed sheet passes with its template row.
    static void fill(SheetEntryForm& f)
    {
        if (!f.control().sheet().hasPart(Part::Fixed))
            nameFreeRow(f);
    }

    // 原煤产量 with the quantity 12.5 typed into the first free row.
    static void nameFreeRow(SheetEntryForm& f)
    {
        SheetControlBase& c = f.control();
        auto& grid = *c.findChild<ui::FlexGrid*>(QStringLiteral("ZYMxGrid"));
        auto& editor = *c.findChild<QLineEdit*>(QStringLiteral("Text2"));
        for (const auto& [col, text] : {std::pair{0, "ymcl"}, {3, "12.5"}}) {
            grid.setRow(1);
            grid.setCol(col);
            c.Grid_Click(Part::Free);
            editor.setText(QString::fromLatin1(text));
            QTest::keyClick(&editor, Qt::Key_Return);
        }
    }

    static std::string states(const SheetEntryForm& f) { return common::testing::entryFormStates(f); }

    static int shownKey(const SheetEntryForm& f) { return f.shown() ? f.shown()->key : 0; }

    std::unique_ptr<db::Connection> otherConnection()
    {
        return db::Connection::open(site().connectionString(accountName()), site().settings());
    }

    testing::ScriptedSheetPickers pickers;
    qm::testing::ModalSteps steps;
};

// Browse after opening on an empty list, adding, browse after the save, editing, browse after a
// cancel; the fixed form never shows its row commands.
TEST_P(SheetEntryFormTest, ButtonStatesFollowTheStateInEachLayout)
{
    for (const LayoutCase& c : layouts()) {
        SCOPED_TRACE(c.name);
        SheetEntryForm& f = open(c);
        const bool rows = f.setting().rowCommands;
        const std::string row = rows ? "adh:VE deh:VE " : "adh:-- deh:-- ";
        EXPECT_EQ(rows, std::string(c.name) != "fixed");
        EXPECT_EQ(states(f), "pri:VE add:VE del:V- edi:V- sav:-- can:-- mb:V- adh:-- deh:-- Query:VE clo:VE 00000");
        f.ToolBar_ButtonClick(QStringLiteral("add"));
        EXPECT_EQ(states(f), "pri:-- add:-- del:-- edi:-- add_sav:VE can:VE mb:V- " + row + "Query:V- clo:V- 00000");
        fill(f);
        f.ToolBar_ButtonClick(QStringLiteral("add_sav"));
        EXPECT_EQ(dialogs.texts(), QStringList{});
        EXPECT_EQ(states(f), "pri:VE add:VE del:VE edi:VE sav:-- can:-- mb:V- adh:-- deh:-- Query:VE clo:VE 11111");
        EXPECT_EQ(f.lastBianHao(), QStringLiteral("TJ202403-0001"));
        ASSERT_EQ(f.listed().size(), 1);
        // A mixed sheet's blank free row is not stored.
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoChild WHERE gdorzy = 0 AND AutoNum = ?"),
                         {f.listed().first().key}),
                  std::string(c.name) == "free" ? 1 : 0);
        EXPECT_EQ(shownKey(f), f.listed().first().key);
        f.ToolBar_ButtonClick(QStringLiteral("edi"));
        EXPECT_EQ(states(f), "pri:-- add:-- del:-- edi:-- edi_sav:VE can:VE mb:V- " + row + "Query:V- clo:V- 00000");
        f.ToolBar_ButtonClick(QStringLiteral("can"));
        EXPECT_EQ(states(f), "pri:VE add:VE del:VE edi:VE sav:-- can:-- mb:V- adh:-- deh:-- Query:VE clo:VE 11001");
        f.ToolBar_ButtonClick(QStringLiteral("clo"));
        EXPECT_FALSE(f.isVisible());
        dialogs.clearShown();
    }
}

// Alt keys reach a command only while its button is visible and enabled: the row commands never
// on the fixed form, the save only while entering, close only while browsing.
TEST_P(SheetEntryFormTest, AltKeysPressOnlyVisibleEnabledButtons)
{
    for (const LayoutCase& c : layouts()) {
        SCOPED_TRACE(c.name);
        SheetEntryForm& f = open(c);
        QString key = QStringLiteral("add_sav");
        emit f.control().CommandRequest(key); // browsing: the save is hidden
        key = QStringLiteral("nothing");
        emit f.control().CommandRequest(key);
        EXPECT_EQ(f.ToolBar->button(QStringLiteral("add_sav")), nullptr);
        key = QStringLiteral("add");
        emit f.control().CommandRequest(key);
        ASSERT_TRUE(f.control().editing());
        const auto rowCount = [&] { return f.setting().rowCommands ? f.control().sheet().part(Part::Free).lastRow() : 0; };
        const int before = rowCount();
        key = QStringLiteral("adh");
        emit f.control().CommandRequest(key);
        f.ToolBar_ButtonClick(QStringLiteral("adh")); // inert on the fixed form even when asked directly
        EXPECT_EQ(rowCount(), f.setting().rowCommands ? before + 2 : 0);
        key = QStringLiteral("clo");
        emit f.control().CommandRequest(key); // disabled while entering
        EXPECT_TRUE(f.isVisible());
        key = QStringLiteral("can");
        emit f.control().CommandRequest(key);
        EXPECT_FALSE(f.control().editing());
        key = QStringLiteral("clo");
        emit f.control().CommandRequest(key);
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(dialogs.texts(), QStringList{});

    // The keys themselves in the fixed form's grid: Alt+I and Alt+R press nothing, Alt+C cancels
    // and Alt+X then closes.
    SheetEntryForm& fixed = open(layouts().back());
    fixed.ToolBar_ButtonClick(QStringLiteral("add"));
    auto& grid = *fixed.control().findChild<ui::FlexGrid*>(QStringLiteral("MxGrid"));
    QTest::keyClick(&grid, Qt::Key_I, Qt::AltModifier);
    QTest::keyClick(&grid, Qt::Key_R, Qt::AltModifier);
    QTest::keyClick(&grid, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(fixed.control().editing());
    EXPECT_EQ(fixed.control().D_DetailCount(), 1);
    EXPECT_TRUE(fixed.isVisible());
    QTest::keyClick(&grid, Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(fixed.control().editing());
    QTest::keyClick(&grid, Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(fixed.isVisible());
    EXPECT_EQ(dialogs.texts(), QStringList{});
}

// Without a table type every command but 关闭 is refused, 打印, 模板 and 查询 included.
TEST_P(SheetEntryFormTest, AnEmptyTypeCodeRefusesEveryCommandButClose)
{
    SheetEntryForm& f = open(layouts().front());
    f.control().setMbbianhao(QString());
    const QStringList keys{"pri", "add", "del", "edi", "add_sav", "edi_sav", "can", "mb", "adh", "deh", "Query", "sav"};
    for (const QString& key : keys)
        f.ToolBar_ButtonClick(key);
    EXPECT_EQ(dialogs.texts(), QStringList(keys.size(), QStringLiteral("请选择有效的报表模板！")));
    EXPECT_FALSE(f.control().editing());
    f.ToolBar_ButtonClick(QStringLiteral("clo"));
    EXPECT_FALSE(ui::isLoaded<frmsldgHHBinput>());
}

// The moves over three sheets, the ends and a one-row list: the sheet shown and the buttons.
TEST_P(SheetEntryFormTest, TheMovesShowTheRowReachedAndSetTheButtons)
{
    stored(1, QStringLiteral("T1"), QStringLiteral("TJ202403-0002"));
    stored(2, QStringLiteral("T1"), QStringLiteral("TJ202403-0001"));
    stored(3, QStringLiteral("T1"), QStringLiteral("TJ202403-0003"));
    stored(4, QStringLiteral("T3"), QStringLiteral("TJ202403-0001"));
    SheetEntryForm& f = open(layouts().front());
    struct Step {
        int button;
        int key;
        std::string buttons;
    };
    const Step moves[] = {
        {-1, 3, "11001"}, // the last row in number order
        {Nav::First, 2, "00111"},
        {Nav::Previous, 2, "00111"}, // on the first row: nothing new
        {Nav::Next, 1, "11111"},
        {Nav::Next, 3, "11001"},
        {Nav::Next, 3, "11001"}, // on the last row: nothing new
        {Nav::Previous, 1, "11111"},
        {Nav::Last, 3, "11001"},
    };
    for (const Step& s : moves) {
        if (s.button >= 0)
            f.MoveCMD[s.button]->click();
        SCOPED_TRACE(s.button);
        EXPECT_EQ(shownKey(f), s.key);
        EXPECT_EQ(f.control().sheet().header.key, s.key);
        EXPECT_EQ(states(f).substr(states(f).size() - 5), s.buttons);
    }
    SheetEntryForm& fixed = open(layouts().back()); // one row: both ends at once
    EXPECT_EQ(shownKey(fixed), 4);
    fixed.MoveCMD[Nav::First]->click();
    EXPECT_EQ(states(fixed).substr(states(fixed).size() - 5), "00111");
    fixed.MoveCMD[Nav::Next]->click();
    EXPECT_EQ(states(fixed).substr(states(fixed).size() - 5), "11001");
    EXPECT_EQ(shownKey(fixed), 4);
}

// SetBaoBaoID by the sheet's key: 0 or a key not listed stands on the last row; with the switch set
// it starts a new sheet.
TEST_P(SheetEntryFormTest, SetBaoBaoIDFindsTheSheetByItsKey)
{
    stored(5, QStringLiteral("T1"), QStringLiteral("TJ202403-0001"));
    stored(7, QStringLiteral("T1"), QStringLiteral("TJ202403-0002"));
    stored(9, QStringLiteral("T1"), QStringLiteral("TJ202403-0003"));
    SheetEntryForm& f = open(layouts().front());
    struct Case {
        QString key;
        int shown;
        std::string buttons;
    };
    // clang-format off
    const Case cases[] = {
        {QStringLiteral("5"), 5, "11111"},  {QStringLiteral("0"), 9, "11001"},  {QStringLiteral("7abc"), 7, "11111"},
        {QStringLiteral("8"), 9, "11001"},  {QStringLiteral("x"), 9, "11001"},
    };
    // clang-format on
    for (const Case& c : cases) {
        f.MoveCMD[Nav::First]->click();
        f.SetBaoBaoID(c.key, false);
        EXPECT_EQ(shownKey(f), c.shown) << c.key.toStdString();
        EXPECT_EQ(states(f).substr(states(f).size() - 5), c.buttons) << c.key.toStdString();
    }
    f.SetBaoBaoID(QStringLiteral("5"), true);
    EXPECT_TRUE(f.control().editing());
    EXPECT_NE(f.ToolBar->button(QStringLiteral("add_sav")), nullptr);
}

// 取消 ends on the last sheet, a save stands on the sheet saved, a delete on the sheet saved last
// when it is still listed, else on the last row; deleting the only sheet empties the list.
TEST_P(SheetEntryFormTest, PositionsAfterCancelSaveAndDelete)
{
    stored(1, QStringLiteral("T2"), QStringLiteral("TJ202403-0001"));
    stored(2, QStringLiteral("T2"), QStringLiteral("TJ202403-0002"));
    SheetEntryForm& f = open(layouts()[1]);
    f.MoveCMD[Nav::First]->click();
    f.ToolBar_ButtonClick(QStringLiteral("edi"));
    f.ToolBar_ButtonClick(QStringLiteral("can"));
    EXPECT_EQ(shownKey(f), 2);

    f.MoveCMD[Nav::First]->click();
    f.ToolBar_ButtonClick(QStringLiteral("edi"));
    f.ToolBar_ButtonClick(QStringLiteral("edi_sav"));
    EXPECT_EQ(shownKey(f), 1);
    EXPECT_EQ(f.lastBianHao(), QStringLiteral("TJ202403-0001"));

    f.ToolBar_ButtonClick(QStringLiteral("add"));
    fill(f);
    f.ToolBar_ButtonClick(QStringLiteral("add_sav"));
    EXPECT_EQ(f.lastBianHao(), QStringLiteral("TJ202403-0003"));
    EXPECT_EQ(shownKey(f), 3);
    f.MoveCMD[Nav::First]->click();

    // The sheet saved last is deleted: the rebuilt list stands on its last row.
    f.MoveCMD[Nav::Last]->click();
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除 TJ202403-0003 报表吗?"));
    f.ToolBar_ButtonClick(QStringLiteral("del"));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("删除报表成功！"));
    EXPECT_EQ(f.listed().size(), 2);
    EXPECT_EQ(shownKey(f), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoChild WHERE AutoNum = 3")), 0);

    // With the saved sheet listed again the rebuild stands on it.
    f.MoveCMD[Nav::First]->click();
    f.ToolBar_ButtonClick(QStringLiteral("edi"));
    f.ToolBar_ButtonClick(QStringLiteral("edi_sav"));
    f.MoveCMD[Nav::Last]->click();
    dialogs.answer(ui::Answer::Yes);
    f.ToolBar_ButtonClick(QStringLiteral("del"));
    EXPECT_EQ(shownKey(f), 1);
    EXPECT_EQ(states(f).substr(states(f).size() - 5), "11111");

    dialogs.answer(ui::Answer::No); // No keeps the sheet
    f.ToolBar_ButtonClick(QStringLiteral("del"));
    EXPECT_EQ(f.listed().size(), 1);
    dialogs.answer(ui::Answer::Yes);
    f.ToolBar_ButtonClick(QStringLiteral("del"));
    EXPECT_TRUE(f.listed().isEmpty());
    EXPECT_FALSE(f.shown());
    EXPECT_EQ(states(f), "pri:VE add:VE del:V- edi:V- sav:-- can:-- mb:V- adh:-- deh:-- Query:VE clo:VE 00000");
    dialogs.clearShown();
    f.ToolBar_ButtonClick(QStringLiteral("del"));
    f.ToolBar_ButtonClick(QStringLiteral("edi"));
    EXPECT_EQ(dialogs.texts(), (QStringList{"当前已无报表可以删除!", "当前已无报表可编辑!"}));
}

// In each layout: a new sheet dated by the picker, values pasted from a spreadsheet's block, saved
// and shown again hold the date picked and every pasted number.
TEST_P(SheetEntryFormTest, ANewSheetKeepsItsPickedDateAndPastedNumbers)
{
    for (const LayoutCase& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        SheetEntryForm& f = open(layout);
        f.ToolBar_ButtonClick(QStringLiteral("add"));
        SheetControlBase& c = f.control();
        c.findChild<QDateEdit*>(QStringLiteral("DTPzdrq"))->setDate(QDate(2024, 3, 3));
        const bool free = c.sheet().hasPart(Part::Free);
        auto& grid = *c.findChild<ui::FlexGrid*>(free ? QStringLiteral("ZYMxGrid") : QStringLiteral("MxGrid"));
        grid.setRow(1);
        grid.setCol(free ? 0 : 3);
        ui::setClipboardText(free ? QStringLiteral("自编行\t\t\t5\t6\r\n原煤产量\t\t\t7\t8\r\n") : QStringLiteral("5\t6\r\n"));
        c.paste_Click(free ? Part::Free : Part::Fixed);
        f.ToolBar_ButtonClick(QStringLiteral("add_sav"));
        ASSERT_TRUE(f.shown()) << dialogs.texts().join(u'|').toStdString();
        const int key = f.shown()->key;
        EXPECT_EQ(f.shown()->date, QDate(2024, 3, 3));
        ui::unload(f);

        SheetEntryForm& again = open(layout);
        again.SetBaoBaoID(QString::number(key), false);
        SheetControlBase& shown = again.control();
        EXPECT_EQ(shown.BaoBiaoDate(), QDate(2024, 3, 3));
        if (free) {
            ASSERT_EQ(shown.C_DetailCount(), 2);
            EXPECT_EQ(shown.C_Zhibiao(1), QStringLiteral("自编行"));
            EXPECT_EQ(shown.C_BQ_ShuLiang(1).plainText(), QStringLiteral("5"));
            EXPECT_EQ(shown.C_BQ_jiner(1).plainText(), QStringLiteral("6"));
            EXPECT_EQ(shown.C_BQ_jiner(2).plainText(), QStringLiteral("8"));
        } else {
            EXPECT_EQ(shown.D_BQ_ShuLiang(1).plainText(), QStringLiteral("5"));
            EXPECT_EQ(shown.D_BQ_jiner(1).plainText(), QStringLiteral("6"));
        }
        ui::unload(again);
    }
}

// A sheet saved elsewhere after the list was read: the jump rebuilds the list and stands on it,
// and an edit then writes that sheet, not the row the list stood on before.
TEST_P(SheetEntryFormTest, AJumpToAnUnlistedSheetIsTheOneEdited)
{
    stored(1, QStringLiteral("T1"), QStringLiteral("TJ202403-0001"));
    stored(2, QStringLiteral("T1"), QStringLiteral("TJ202403-0002"));
    SheetEntryForm& f = open(layouts().front());
    stored(3, QStringLiteral("T1"), QStringLiteral("TJ202403-0000"), QStringLiteral("demo[旧名]"));
    steps.whenShown<FrmBBInputJump>([](FrmBBInputJump& j) {
        const int index = j.PJ_XZ->findText(QStringLiteral("TJ202403-0000"));
        j.PJ_XZ->setCurrentIndex(index);
        j.PJ_XZ_Click(index);
        j.Command1[0]->click();
    });
    f.MoveCMD[Nav::Jump]->click();
    EXPECT_FALSE(ui::isLoaded<FrmBBInputJump>());
    ASSERT_EQ(f.listed().size(), 3);
    EXPECT_EQ(shownKey(f), 3);
    EXPECT_EQ(f.listed().first().key, 3);
    EXPECT_EQ(states(f).substr(states(f).size() - 5), "00111");
    f.ToolBar_ButtonClick(QStringLiteral("edi"));
    f.ToolBar_ButtonClick(QStringLiteral("edi_sav"));
    EXPECT_EQ(dialogs.texts(), QStringList{});
    EXPECT_EQ(text(QStringLiteral("SELECT LoginUser FROM sldgjichubiaoMaster WHERE AutoNum = 3")), QStringLiteral("demo[演示]"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMaster WHERE LoginUser = 'demo[演示]'")), 3);
    EXPECT_EQ(f.lastBianHao(), QStringLiteral("TJ202403-0000"));
}

// The guards read the stored header: an audit by another refuses both commands, also one made
// after the list was read; a maker audited under a new name of his own code is not refused; a
// closed month refuses the delete; a sheet deleted elsewhere counts as deleted.
TEST_P(SheetEntryFormTest, EditAndDeleteGuardsReadTheStoredSheet)
{
    struct Case {
        const char* name;
        QString maker;
        QVariant auditor;
        QString meanwhile; // run on another connection once the list is read
        QString edit;      // the edit's message; "" when editing starts
        QString remove;    // the delete's last message
    };
    const QString edited = QString();
    const Case cases[] = {
        {"audited by another",
         QStringLiteral("001[张三]"),
         QStringLiteral("002[李四]"),
         {},
         QStringLiteral("该报表已审核，不能编辑！"),
         QStringLiteral("该报表已审核，不能删除！")},
        {"audited by its maker renamed",
         QStringLiteral("001[张三]"),
         QStringLiteral(" 001[张三丰]"),
         {},
         edited,
         QStringLiteral("删除报表成功！")},
        {"not audited", QStringLiteral("001[张三]"), QVariant(), {}, edited, QStringLiteral("删除报表成功！")},
        {"audited meanwhile", QStringLiteral("001[张三]"), QVariant(),
         QStringLiteral("UPDATE sldgjichubiaoMaster SET ShengHe = 1, ShengHeRen = '002[李四]'"),
         QStringLiteral("该报表已审核，不能编辑！"), QStringLiteral("该报表已审核，不能删除！")},
        {"month closed meanwhile", QStringLiteral("001[张三]"), QVariant(), QStringLiteral("UPDATE JZOption SET JieZhangM = 3"),
         edited, QStringLiteral("3 月份已经结帐!")},
        {"deleted meanwhile", QStringLiteral("001[张三]"), QVariant(), QStringLiteral("DELETE FROM sldgjichubiaoMaster"),
         QStringLiteral("错误3021:BOF 或 EOF 中有一个是“真”，或者当前的记录已被删除，所要求的操作要求一个当前的记录。"),
         QStringLiteral("删除报表成功！")},
    };
    for (const bool edit : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (edit ? " edit" : " delete"));
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoChild"));
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster"));
            qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JieZhangM = NULL"));
            stored(1, QStringLiteral("T3"), QStringLiteral("TJ202403-0001"), c.maker, c.auditor);
            SheetEntryForm& f = open(layouts().back());
            ASSERT_EQ(shownKey(f), 1);
            if (!c.meanwhile.isEmpty())
                qm::testing::locked(*otherConnection()).execute(c.meanwhile);
            const int sheets = number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMaster"));
            dialogs.clearShown();
            if (edit) {
                f.ToolBar_ButtonClick(QStringLiteral("edi"));
                EXPECT_EQ(dialogs.texts(), c.edit.isEmpty() ? QStringList{} : QStringList{c.edit});
                EXPECT_EQ(f.control().editing(), c.edit.isEmpty());
            } else {
                const bool asks = !c.remove.startsWith(QStringLiteral("该报表"));
                if (asks)
                    dialogs.answer(ui::Answer::Yes);
                f.ToolBar_ButtonClick(QStringLiteral("del"));
                ASSERT_FALSE(dialogs.texts().isEmpty());
                EXPECT_EQ(dialogs.texts().last(), c.remove);
                const bool gone = c.remove == u"删除报表成功！";
                EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMaster")), gone ? 0 : sheets);
            }
            ui::unload<frmsldgGDBinput>();
        }
    }
}

// A fixed type without template rows: 增加 shows the control's warning and the form stays
// browsing over the sheet it showed.
TEST_P(SheetEntryFormTest, AFixedTypeWithoutTemplateRowsStaysBrowsing)
{
    addType(QStringLiteral("T4"), 1, QStringLiteral("BHSign1 = 'tj', BHSign4 = '0000'"));
    stored(1, QStringLiteral("T4"), QStringLiteral("TJ1"));
    SheetEntryForm& f = open({"fixed", QStringLiteral("T4"), []() -> SheetEntryForm& { return ui::form<frmsldgGDBinput>(); }});
    const std::string before = states(f);
    f.ToolBar_ButtonClick(QStringLiteral("add"));
    EXPECT_EQ(dialogs.texts(), QStringList{"固定表模板行不能为零！"});
    EXPECT_EQ(states(f), before);
    EXPECT_FALSE(f.control().editing());
    EXPECT_EQ(f.control().sheet().header.key, 1);
    EXPECT_EQ(f.control().D_DetailCount(), 2); // every stored row, whichever part stored it
}

// A save that fails after the header was written (a row grouping's column gone) writes nothing
// and keeps the typing, the entry state and the form's last number.
TEST_P(SheetEntryFormTest, ASaveFailingPartWayKeepsTheTypingAndTheState)
{
    for (const LayoutCase& c : {layouts()[0], layouts()[1]}) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgJiChuBiaoLX SET XXM_FZ = 1, XXM_FZ_dir = 0 WHERE code = ?"),
                                          {c.code});
        SheetEntryForm& f = open(c);
        pickers.items.assign(2, {QStringLiteral("4"), QStringLiteral("一号项目"), {}});
        f.ToolBar_ButtonClick(QStringLiteral("add"));
        nameFreeRow(f);
        ASSERT_EQ(f.control().C_Zhibiao(1), QStringLiteral("原煤产量"));
        const std::string entering = states(f);
        qm::testing::locked(*otherConnection()).execute(QStringLiteral("ALTER TABLE sldgjichubiaoChild DROP COLUMN XXM_FZ"));
        dialogs.clearShown();
        f.ToolBar_ButtonClick(QStringLiteral("add_sav"));
        ASSERT_EQ(dialogs.texts().size(), 1);
        EXPECT_TRUE(dialogs.texts().first().startsWith(QStringLiteral("错误"))) << dialogs.texts().first().toStdString();
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMaster")), 0);
        EXPECT_EQ(states(f), entering);
        EXPECT_TRUE(f.control().editing());
        EXPECT_EQ(f.control().C_Zhibiao(1), QStringLiteral("原煤产量"));
        EXPECT_EQ(f.control().C_BQ_ShuLiang(1).plainText(), QStringLiteral("12.5"));
        EXPECT_EQ(f.lastBianHao(), QString());
        f.ToolBar_ButtonClick(QStringLiteral("can"));
        ui::unload(f);
        qm::testing::locked(*otherConnection())
            .execute(QStringLiteral("ALTER TABLE sldgjichubiaoChild ADD COLUMN XXM_FZ INTEGER"));
    }
}

// Each layout's opener: the form loaded out of audit mode, its control on the type, shown
// modally over the type's sheets.
TEST_P(SheetEntryFormTest, EachLayoutOpensItsOwnForm)
{
    stored(1, QStringLiteral("T1"), QStringLiteral("A"));
    stored(2, QStringLiteral("T2"), QStringLiteral("B"));
    stored(3, QStringLiteral("T3"), QStringLiteral("C"));
    struct Case {
        SheetLayout::Kind kind;
        QString code;
        QString seen;
    };
    const Case cases[] = {
        {SheetLayout::Kind::Mixed, QStringLiteral("T1"), QStringLiteral("frmsldgHHBinput|混合表式录入|T1|1|1")},
        {SheetLayout::Kind::Free, QStringLiteral("T2"), QStringLiteral("frmsldgZYBinput|自由表式录入|T2|2|0")},
        {SheetLayout::Kind::Fixed, QStringLiteral("T3"), QStringLiteral("frmsldgGDBinput|固定表式录入|T3|3|1")},
    };
    for (const Case& c : cases) {
        QString seen;
        gMasterTable.clear();
        const auto look = [&](SheetEntryForm& f) {
            seen = f.objectName() + u'|' + f.windowTitle() + u'|' + f.control().Mbbh() + u'|' + QString::number(shownKey(f))
                   + u'|' + QString::number(f.control().sheet().hasPart(Part::Fixed));
            EXPECT_TRUE(f.isModal());
            EXPECT_FALSE(f.control().auditMode());
            EXPECT_EQ(gMasterTable, QStringLiteral("sldgjichubiaoMaster"));
            EXPECT_EQ(gChildTable, QStringLiteral("sldgjichubiaoChild"));
            f.ToolBar_ButtonClick(QStringLiteral("clo"));
        };
        steps.whenShown<frmsldgHHBinput>(look);
        steps.whenShown<frmsldgZYBinput>(look);
        steps.whenShown<frmsldgGDBinput>(look);
        openSheetEntry(c.kind, c.code);
        EXPECT_EQ(seen, c.seen);
        EXPECT_FALSE(ui::isLoaded<frmsldgHHBinput>() || ui::isLoaded<frmsldgZYBinput>() || ui::isLoaded<frmsldgGDBinput>());
        steps = {};
    }
}

QM_INSTANTIATE_ENGINES(SheetEntryFormTest);

} // namespace
} // namespace qm::statistics
