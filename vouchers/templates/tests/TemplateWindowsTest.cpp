// The template windows offscreen: typing into the fill-in grid, the states of the generate and
// calculate buttons through a run, appending a second run, the formula pad's keys and the
// maintenance window's line commands.

#include "vouchers/templates/FrmCerGetTemp.h"
#include "vouchers/templates/FrmCerTempName.h"
#include "vouchers/templates/FrmCerTempformula.h"
#include "vouchers/templates/FrmCerTempRow.h"
#include "vouchers/templates/FrmCerTemplate.h"
#include "vouchers/templates/TemplateStore.h"

#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "vouchers/entry/frmCerInput.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/tests/DeskFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/db/RecordWrite.h"
#include "platform/testing/LockedWrites.h"

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

TemplateLine templateLine(int row, const QString& code, const QString& dir, const QString& money,
                          const QString& quantity = QString())
{
    TemplateLine l;
    l.RowID = row;
    l.Summary = QStringLiteral("销售");
    l.ClassCode = code;
    l.Dir = dir;
    l.Money = money;
    l.IsQuantity = !quantity.isNull();
    l.Quantity = quantity;
    if (l.IsQuantity)
        l.DJ = core::UnitPrice::fromText(QStringLiteral("3"));
    return l;
}

class TemplateWindowsTest : public testing::DeskWindowTest {
protected:
    void SetUp() override
    {
        DeskWindowTest::SetUp();
        TemplateStore store(db());
        ASSERT_TRUE(store.createTemplate(QStringLiteral("T1"), QStringLiteral("销售收入")));
        // 0 typed, 1 its counterpart, 2 a quantity line, 3 typed too.
        for (const TemplateLine& l :
             {templateLine(0, QStringLiteral("1001"), QStringLiteral("借"), QString()),
              templateLine(1, QStringLiteral("5001"), QStringLiteral("贷"), QStringLiteral("JRow0+JRow3")),
              templateLine(2, QStringLiteral("1001"), QStringLiteral("借"), QString(), QStringLiteral("2")),
              templateLine(3, QStringLiteral("1001"), QStringLiteral("借"), QString())})
            ASSERT_TRUE(store.insertLine(QStringLiteral("T1"), l));
    }

    FrmCerGetTemp& fillIn()
    {
        FrmCerGetTemp& w = ui::form<FrmCerGetTemp>();
        ui::show(w);
        return w;
    }
    static void typeInto(FrmCerGetTemp& w, int row, int col, const QString& keys)
    {
        w.Grid->setRow(row);
        w.Grid->setCol(col);
        QTest::keyClicks(w.Grid, keys);
    }
    static QString cell(FrmCerGetTemp& w, int row, int col) { return w.Grid->textMatrix(row, col); }
    static QString buttons(FrmCerGetTemp& w)
    {
        return QStringLiteral("generate %1, calculate %2")
            .arg(w.cmdTC[0]->isEnabled() ? "on" : "off", w.cmdTC[1]->isEnabled() ? "on" : "off");
    }
};

TEST_P(TemplateWindowsTest, TypingStartsAfreshInEveryCell)
{
    FrmCerGetTemp& w = fillIn();
    typeInto(w, 1, 5, QStringLiteral("100"));
    EXPECT_EQ(cell(w, 1, 5), QStringLiteral("100"));
    // Another cell: its first digit replaces its text, it does not extend it ("1005").
    typeInto(w, 4, 5, QStringLiteral("100"));
    typeInto(w, 1, 5, QStringLiteral("5"));
    EXPECT_EQ(cell(w, 1, 5), QStringLiteral("5"));

    typeInto(w, 4, 5, QStringLiteral("-5"));
    EXPECT_EQ(cell(w, 4, 5), QStringLiteral("-5"));
    QTest::keyClick(w.Grid, Qt::Key_Backspace); // "-" is 0: the cell empties
    EXPECT_EQ(cell(w, 4, 5), QString());

    typeInto(w, 1, 5, QStringLiteral("1..5"));
    EXPECT_EQ(cell(w, 1, 5), QStringLiteral("1.5"));
    QTest::keyClicks(w.Grid, QStringLiteral("x")); // any other key: the number as it reads
    EXPECT_EQ(cell(w, 1, 5), QStringLiteral("1.5"));

    typeInto(w, 2, 5, QStringLiteral("7")); // a formula is not typed over
    EXPECT_EQ(cell(w, 2, 5), QStringLiteral("JRow0+JRow3"));
    typeInto(w, 1, 7, QStringLiteral("7")); // no quantity on this line
    EXPECT_EQ(cell(w, 1, 7), QString());
    typeInto(w, 3, 7, QStringLiteral("4"));
    EXPECT_EQ(cell(w, 3, 7), QStringLiteral("4"));
    typeInto(w, 3, 8, QStringLiteral("2.5")); // a typed price keeps its value
    EXPECT_EQ(w.Grid->cellAs<core::UnitPrice>(3, 8), core::UnitPrice::fromUnits(25000000));

    w.Grid->setRow(1);
    w.Grid->setCol(5);
    QTest::keyClick(w.Grid, Qt::Key_Return);
    EXPECT_EQ(w.Grid->row(), 2);
    w.Grid->setRow(4);
    QTest::keyClick(w.Grid, Qt::Key_Return); // the last row: the cell stays
    EXPECT_EQ(w.Grid->row(), 4);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// Alt+C was both 关闭 and 清除, and cleared the typed amounts.
TEST_P(TemplateWindowsTest, EachButtonHasAKeyOfItsOwn)
{
    FrmCerGetTemp& w = fillIn();
    QStringList keys;
    for (QPushButton* b : w.cmdTC)
        keys << QKeySequence::mnemonic(b->text()).toString();
    EXPECT_EQ(keys,
              (QStringList{QStringLiteral("Alt+O"), QStringLiteral("Alt+S"), QStringLiteral("Alt+C"), QStringLiteral("Alt+Q")}));
}

TEST_P(TemplateWindowsTest, TheButtonsFollowTheRun)
{
    FrmCerGetTemp& w = fillIn();
    EXPECT_EQ(buttons(w), QStringLiteral("generate off, calculate on"));
    EXPECT_FALSE(w.ChkHBPZ->isEnabled());

    // Nothing typed: line 1's later reference reads an empty cell, and no amount is left.
    w.cmdTC_Click(1);
    EXPECT_EQ(dialogs->texts(), QStringList({QStringLiteral("解析公式错误!"), QStringLiteral("所有明细项目无数值!")}));
    EXPECT_EQ(buttons(w), QStringLiteral("generate off, calculate on"));
    EXPECT_EQ(cell(w, 2, 5), QStringLiteral("JRow0+JRow3")); // reloaded

    dialogs->clearShown();
    w.Grid->setTextMatrix(1, 5, QStringLiteral("1+"));
    w.cmdTC_Click(1);
    EXPECT_EQ(buttons(w), QStringLiteral("generate off, calculate on"));

    dialogs->clearShown();
    w.cmdTC_Click(3); // clear
    typeInto(w, 1, 5, QStringLiteral("100"));
    typeInto(w, 4, 5, QStringLiteral("20"));
    w.cmdTC_Click(1);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(buttons(w), QStringLiteral("generate on, calculate off"));
    EXPECT_EQ(cell(w, 2, 5), QStringLiteral("120.00"));
    EXPECT_EQ(w.lblDebitSum->text(), QStringLiteral("120.00"));
    EXPECT_EQ(w.lblCreditSum->text(), QStringLiteral("120.00"));
    typeInto(w, 1, 5, QStringLiteral("9")); // locked once computed
    EXPECT_EQ(cell(w, 1, 5), QStringLiteral("100.00"));

    dialogs->answer(ui::Answer::No, QStringLiteral("您确认要生成凭证吗?"));
    w.cmdTC_Click(0);
    EXPECT_EQ(buttons(w), QStringLiteral("generate on, calculate off"));
    EXPECT_EQ(count(QStringLiteral("CerGather")), 0);

    dialogs->answer(ui::Answer::Yes, QStringLiteral("您确认要生成凭证吗?"));
    w.cmdTC_Click(0);
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("成功生成 < 1 > 号凭证!"));
    EXPECT_EQ(buttons(w), QStringLiteral("generate off, calculate on"));
    EXPECT_TRUE(w.ChkHBPZ->isEnabled());
    EXPECT_FALSE(w.ChkHBPZ->isChecked());
    EXPECT_EQ(w.ChkHBPZ->text(), QStringLiteral("后续凭证合并到 <1> 号凭证"));
    EXPECT_FALSE(w.ChkHZPZ->isEnabled());

    w.ChkHBPZ->setChecked(true);
    EXPECT_TRUE(w.ChkHZPZ->isEnabled());
    w.ChkHZPZ->setChecked(true);
    typeInto(w, 1, 5, QStringLiteral("5"));
    typeInto(w, 4, 5, QStringLiteral("0"));
    w.cmdTC_Click(1);
    ASSERT_EQ(buttons(w), QStringLiteral("generate on, calculate off"));
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您确认要转入 < 1 > 凭证吗?"));
    w.cmdTC_Click(0);
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("成功转入 < 1 > 号凭证!"));
    EXPECT_EQ(value(QStringLiteral("SELECT sum(Debit_fs) FROM CerDetail")).toDouble(), 125);
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 3); // merged into the two lines of the first run
    EXPECT_EQ(count(QStringLiteral("CerGather")), 1);

    w.ChkHBPZ->setChecked(false);
    EXPECT_FALSE(w.ChkHZPZ->isEnabled());
    EXPECT_FALSE(w.ChkHZPZ->isChecked());
}

// A second run merged into the first that nets every line to nothing is refused ("无分录明细，
// 不能生成凭证！") before its cash line's 现金流量 is asked for: the pickers hold no answer for it.
TEST_P(TemplateWindowsTest, AMergeThatWillBeRefusedIsRefusedBeforeItsItemsAreAsked)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET cashrun_ID = 1 WHERE Code = '1001'"));
    addCashFlow(5, QStringLiteral("销售商品收到的现金"));
    testing::ScriptedPickers pickers;
    setTemplatePickers(&pickers);
    const auto restore = qScopeGuard([] { setTemplatePickers(nullptr); });
    FrmCerGetTemp& w = fillIn();
    typeInto(w, 1, 5, QStringLiteral("100"));
    typeInto(w, 4, 5, QStringLiteral("0"));
    w.cmdTC_Click(1);
    pickers.item(QStringLiteral("5"));
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您确认要生成凭证吗?"));
    w.cmdTC_Click(0);
    ASSERT_EQ(dialogs->texts().last(), QStringLiteral("成功生成 < 1 > 号凭证!"));

    w.ChkHBPZ->setChecked(true);
    w.ChkHZPZ->setChecked(true);
    typeInto(w, 1, 5, QStringLiteral("-100"));
    typeInto(w, 4, 5, QStringLiteral("0"));
    w.cmdTC_Click(1);
    ASSERT_EQ(buttons(w), QStringLiteral("generate on, calculate off"));
    pickers.clearAsked();
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您确认要转入 < 1 > 凭证吗?"));
    w.cmdTC_Click(0);
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("无分录明细，不能生成凭证！"));
    EXPECT_TRUE(pickers.asked().isEmpty()) << pickers.asked().join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 2);
}

// The attachments are a whole number: "1e10" was taken as the largest int and written.
TEST_P(TemplateWindowsTest, AttachmentsThatAreNoWholeNumberAreRefusedBeforeTheRun)
{
    FrmCerGetTemp& w = fillIn();
    typeInto(w, 1, 5, QStringLiteral("5"));
    typeInto(w, 4, 5, QStringLiteral("5"));
    w.cmdTC_Click(1);
    ASSERT_EQ(buttons(w), QStringLiteral("generate on, calculate off"));
    for (const char* text : {"1e10", "40000", "2.5", "-1"}) {
        dialogs->clearShown();
        w.TxtFJS->setText(QString::fromLatin1(text));
        w.cmdTC_Click(0);
        EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("附件数必须是 0 到 32767 之间的整数。")}) << text;
    }
    EXPECT_EQ(count(QStringLiteral("CerGather")), 0);
}

// Amounts that all come to 0 are no amounts: the run warns, and the grid shows the formulas again.
TEST_P(TemplateWindowsTest, AmountsThatAllComeToZeroAreNoAmounts)
{
    FrmCerGetTemp& w = fillIn();
    typeInto(w, 1, 5, QStringLiteral("0"));
    typeInto(w, 4, 5, QStringLiteral("0"));
    w.cmdTC_Click(1);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("所有明细项目无数值!")});
    EXPECT_EQ(buttons(w), QStringLiteral("generate off, calculate on"));
    EXPECT_EQ(cell(w, 2, 5), QStringLiteral("JRow0+JRow3"));
}

TEST_P(TemplateWindowsTest, NoTemplateLeavesBothButtonsOff)
{
    TemplateStore store(db());
    ASSERT_TRUE(store.deleteTemplate(store.findTemplate(QStringLiteral("T1")).value(), store.lines(QStringLiteral("T1"))));
    addSimpleVoucher(1, 1, QDate(2024, 3, 7));
    FrmCerGetTemp& w = fillIn();
    EXPECT_EQ(buttons(w), QStringLiteral("generate off, calculate off"));
    EXPECT_EQ(w.DTPCerDate->date(), QDate(2024, 3, 7));
}

TEST_P(TemplateWindowsTest, ThePadsKeys)
{
    FrmCerTempformula& pad = ui::form<FrmCerTempformula>();
    pad.TempID = QStringLiteral("T1");
    pad.cmdFormula_Click(0); // no kind chosen: nothing listed
    EXPECT_EQ(dialogs->texts(), QStringList({QStringLiteral("请选择行号!")}));
    EXPECT_EQ(pad.Text1->text(), QString());

    pad.Option1[1]->click(); // 金额: the lines without an amount formula
    EXPECT_EQ(pad.Grid->rows(), 4);
    pad.Grid->setRow(2);
    pad.cmdFormula_Click(0);
    EXPECT_EQ(pad.Text1->text(), QStringLiteral("JRow2"));
    pad.Option1[0]->click(); // 数量
    pad.Grid->setRow(1);
    pad.cmdFormula_Click(18);
    pad.cmdFormula_Click(0);
    EXPECT_EQ(pad.Text1->text(), QStringLiteral("JRow2+SRow0"));

    pad.Text1->setText(QStringLiteral("12+34"));
    pad.Text1->setSelection(3, 2);
    pad.cmdFormula_Click(24); // sqrt over the selection
    EXPECT_EQ(pad.Text1->text(), QStringLiteral("12+Sqrt()"));
    EXPECT_EQ(pad.Text1->cursorPosition(), 8);
    pad.cmdFormula_Click(13);
    pad.cmdFormula_Click(22); // "=" inserts nothing
    pad.cmdFormula_Click(21);
    pad.cmdFormula_Click(25);
    EXPECT_EQ(pad.Text1->text(), QStringLiteral("12+Sqrt(001/^2)"));
    pad.cmdFormula_Click(1);
    EXPECT_EQ(pad.Text1->text(), QString());
}

TEST_P(TemplateWindowsTest, TheMaintenanceWindowsLineCommands)
{
    FrmCerTemplate& w = ui::form<FrmCerTemplate>();
    EXPECT_EQ(w.CbTempXH->currentText(), QStringLiteral("T1"));
    EXPECT_EQ(w.Grid->rows(), 5);
    EXPECT_TRUE(w.cmdMove[0]->isEnabled());

    w.Grid->setRow(1); // line 0: line 1's formula names it
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 行 <0> 吗?"));
    w.deleteLine();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("第 1 行公式引用此行，不能删除!"));
    EXPECT_EQ(w.Grid->rows(), 5);

    w.Grid->setRow(3); // line 2 down: lines 2 and 3 exchange, the formula follows line 3
    w.cmdMove_Click(1);
    EXPECT_EQ(w.Grid->row(), 4);
    EXPECT_EQ(w.Grid->textMatrix(2, 5), QStringLiteral("JRow0+JRow2"));
    EXPECT_EQ(w.Grid->textMatrix(4, 7), QStringLiteral("2"));
    w.cmdMove_Click(1); // from the last row: nothing
    EXPECT_EQ(w.Grid->row(), 4);

    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 T1 模板吗?"));
    w.deleteTemplate();
    EXPECT_EQ(w.CbTempXH->count(), 0);
    EXPECT_TRUE(TemplateStore(db()).lines(QStringLiteral("T1")).isEmpty());
    w.deleteTemplate();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("请选择模板后、再删除！"));
}

// Another workstation changes a line the maintenance window shows, then deletes one: the line
// editor's save and the move are refused with their messages, and neither writes anything.
TEST_P(TemplateWindowsTest, ALineChangedOrGoneElsewhereIsNeitherWrittenOverNorMoved)
{
    FrmCerTemplate& w = ui::form<FrmCerTemplate>();
    const auto other = otherWorkstation();
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE CerTempChild SET ClassCode = '5001' WHERE RowID = 3"));
    w.Grid->setRow(4);
    QTimer::singleShot(0, [] {
        FrmCerTempRow& editor = ui::form<FrmCerTempRow>();
        editor.Text1[1]->setText(QStringLiteral("甲改"));
        editor.Command1_Click(0);
    });
    w.editLine();
    EXPECT_EQ(dialogs->texts().last(), db::StaleRecord::defaultMessage());
    EXPECT_EQ(w.Grid->textMatrix(4, tcol::Summary), QStringLiteral("销售")) << "the grid row stays as it was";
    EXPECT_EQ(TemplateStore(db()).findLine(QStringLiteral("T1"), 3)->ClassCode, QStringLiteral("5001"));

    qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM CerTempChild WHERE RowID = 3"));
    w.Grid->setRow(3);
    w.cmdMove_Click(1);
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("T1 模板明细已不存在!"));
    EXPECT_EQ(w.Grid->rows(), 4) << "the lines as they stand";
    EXPECT_EQ(TemplateStore(db()).findLine(QStringLiteral("T1"), 2)->Quantity, QStringLiteral("2"));
}

// Another workstation deletes line 1 while A's grid shows lines 0 to 3; A deletes what it shows as
// line 2, which is now another line under that number. The delete is refused, and the grid shows
// the three lines as they stand, as after a refused move.
TEST_P(TemplateWindowsTest, ARefusedLineDeleteShowsTheLinesAsTheyStand)
{
    FrmCerTemplate& w = ui::form<FrmCerTemplate>();
    ASSERT_EQ(w.Grid->rows(), 5);
    const auto other = otherWorkstation();
    TemplateStore theirs(*other);
    ASSERT_TRUE(theirs.deleteLine(QStringLiteral("T1"), theirs.findLine(QStringLiteral("T1"), 1).value()));
    w.Grid->setRow(3);
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 行 <2> 吗?"));
    w.deleteLine();
    EXPECT_EQ(dialogs->texts().last(), db::StaleRecord::defaultMessage());
    EXPECT_EQ(TemplateStore(db()).lines(QStringLiteral("T1")).size(), 3) << "nothing deleted";
    EXPECT_EQ(w.Grid->rows(), 4) << "the lines as they stand";
    EXPECT_EQ(w.Grid->textMatrix(2, tcol::Quantity), QStringLiteral("2")) << "the quantity line, now line 1";
}

// Another workstation adds a line to T1, or changes one, while A's grid shows its four lines; A's
// delete of T1 is refused, and the grid went on showing the four lines it had: it shows T1 as it
// stands.
TEST_P(TemplateWindowsTest, ARefusedTemplateDeleteShowsTheLinesAsTheyStand)
{
    const struct {
        const char* name;
        const char* change;
        int rows;
        const char* lastSummary;
    } cases[] = {
        {"a line added",
         "INSERT INTO CerTempChild (TempID, RowID, Summary, ClassCode, Dir, Money) "
         "VALUES ('T1', 4, '新增', '5001', '贷', 'JRow3')",
         6, "新增"},
        {"a line changed", "UPDATE CerTempChild SET Summary = '改过' WHERE RowID = 3", 5, "改过"},
    };
    const auto other = otherWorkstation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrmCerTemplate& w = ui::form<FrmCerTemplate>();
        ASSERT_EQ(w.Grid->rows(), 5);
        qm::testing::locked(*other).execute(QString::fromUtf8(c.change));
        dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 T1 模板吗?"));
        w.deleteTemplate();
        EXPECT_EQ(dialogs->texts().last(), db::StaleRecord::defaultMessage());
        EXPECT_EQ(TemplateStore(db()).lines(QStringLiteral("T1")).size(), c.rows - 1) << "nothing deleted";
        EXPECT_EQ(w.CbTempXH->currentText(), QStringLiteral("T1"));
        ASSERT_EQ(w.Grid->rows(), c.rows) << "the lines as they stand";
        EXPECT_EQ(w.Grid->textMatrix(c.rows - 1, tcol::Summary), QString::fromUtf8(c.lastSummary));
        ui::unload(w);
        qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM CerTempChild WHERE RowID = 4"));
        qm::testing::locked(*other).execute(QStringLiteral("UPDATE CerTempChild SET Summary = '销售'"));
    }
}

// A first template stayed unselected after it was made, and 增行 then silently did nothing.
TEST_P(TemplateWindowsTest, ANewTemplateIsSelectedAndTakesItsFirstLine)
{
    FrmCerTemplate& w = ui::form<FrmCerTemplate>();
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 T1 模板吗?"));
    w.deleteTemplate();
    ASSERT_EQ(w.CbTempXH->count(), 0);

    QTimer::singleShot(0, [] {
        auto* name = qobject_cast<FrmCerTempName*>(QApplication::activeModalWidget());
        ASSERT_TRUE(name);
        name->Text1[0]->setText(QStringLiteral("T2"));
        name->Text1[1]->setText(QStringLiteral("报销"));
        name->Command1_Click(0);
    });
    w.addTemplate();
    EXPECT_EQ(w.CbTempXH->currentText(), QStringLiteral("T2"));
    EXPECT_EQ(w.CbTempAsk->currentText(), QStringLiteral("报销"));

    QString number;
    QTimer::singleShot(0, [&number] {
        auto* editor = qobject_cast<FrmCerTempRow*>(QApplication::activeModalWidget());
        ASSERT_TRUE(editor);
        number = editor->Text1[0]->text();
        editor->Text1[1]->setText(QStringLiteral("报销"));
        editor->Text1[2]->setText(QStringLiteral("1001"));
        editor->Command1_Click(0);
    });
    w.ToolBar_ButtonClick(QStringLiteral("adh"));
    EXPECT_EQ(number, QStringLiteral("0")) << "the first line of a template is line 0";
    ASSERT_EQ(TemplateStore(db()).lines(QStringLiteral("T2")).size(), 1);
    EXPECT_EQ(w.Grid->textMatrix(1, 1), QStringLiteral("报销"));
}

// 编辑模板 fills the name dialog from the lists, empty when no template is chosen, and saves only
// while the stored template is still what the lists show.
TEST_P(TemplateWindowsTest, EditTemplateFillsTheDialogFromTheListsAndSavesOverWhatTheyShow)
{
    FrmCerTemplate& w = ui::form<FrmCerTemplate>();
    QStringList filled;
    const auto edit = [&w, &filled](const QString& number, const QString& description) {
        QTimer::singleShot(0, [&filled, number, description] {
            auto* name = qobject_cast<FrmCerTempName*>(QApplication::activeModalWidget());
            ASSERT_TRUE(name);
            filled = {name->Text1[0]->text(), name->Text1[1]->text()};
            name->Text1[0]->setText(number);
            name->Text1[1]->setText(description);
            name->Command1_Click(0);
        });
        w.editTemplate();
    };
    const auto stored = [this] {
        QStringList out;
        for (const TemplateHeader& t : TemplateStore(db()).templates())
            out << t.TempID + u'|' + t.TempAsk;
        return out;
    };
    const auto other = otherWorkstation();

    edit(QStringLiteral(" T2 "), QStringLiteral("销售 "));
    EXPECT_EQ(filled, (QStringList{"T1", "销售收入"}));
    EXPECT_EQ(stored(), QStringList{"T2|销售"});
    EXPECT_EQ(w.CbTempXH->currentText(), QStringLiteral("T2"));
    EXPECT_EQ(TemplateStore(db()).lines(QStringLiteral("T2")).size(), 4);

    // Another workstation re-describes T2 after the window listed it: the dialog shows the lists'
    // description and the save is refused.
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE CerTempFather SET TempAsk = '销售退回'"));
    edit(QStringLiteral("T2"), QStringLiteral("销售二"));
    EXPECT_EQ(filled, (QStringList{"T2", "销售 "}));
    EXPECT_EQ(dialogs->texts().last(), db::StaleRecord::defaultMessage());
    EXPECT_EQ(stored(), QStringList{"T2|销售退回"});
    EXPECT_EQ(w.CbTempAsk->currentText(), QStringLiteral("销售 "));

    // The delete compares what the lists show as well; once the description is back, it goes.
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 T2 模板吗?"));
    w.deleteTemplate();
    EXPECT_EQ(dialogs->texts().last(), db::StaleRecord::defaultMessage());
    EXPECT_EQ(stored(), QStringList{"T2|销售退回"});
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE CerTempFather SET TempAsk = '销售'"));

    // With no template chosen the dialog opens empty; saving names the empty number or the number
    // taken, and writes nothing.
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 T2 模板吗?"));
    w.deleteTemplate();
    ASSERT_EQ(w.CbTempXH->currentIndex(), -1);
    qm::testing::locked(*other).execute(QStringLiteral("INSERT INTO CerTempFather (TempID, TempAsk) VALUES ('T5', '五')"));
    const struct {
        const char* number;
        const char* says;
    } cases[] = {{"T6", "序号 <  > 不存在!"}, {"T5", "凭证模板序号 < T5 > 已经存在!"}, {" ", "序号 <  > 不存在!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        filled.clear();
        edit(QString::fromUtf8(c.number), QStringLiteral("说明"));
        EXPECT_EQ(filled, (QStringList{QString(), QString()}));
        EXPECT_EQ(dialogs->texts().last(), QString::fromUtf8(c.says));
        EXPECT_EQ(stored(), QStringList{"T5|五"});
        EXPECT_EQ(w.CbTempXH->count(), 0);
    }
}

TEST_P(TemplateWindowsTest, VoucherEntryOpensTheFillInWindowAndShowsWhatItWrote)
{
    gMenuKey = QStringLiteral("mnuLrpzch");
    frmCerInput& entry = ui::form<frmCerInput>();
    entry.show();
    bool shown = false;
    QTimer::singleShot(0, [this, &shown] {
        auto* w = qobject_cast<FrmCerGetTemp*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        shown = true;
        typeInto(*w, 1, 5, QStringLiteral("30"));
        typeInto(*w, 4, 5, QStringLiteral("0"));
        w->cmdTC_Click(1);
        dialogs->answer(ui::Answer::Yes, QStringLiteral("您确认要生成凭证吗?"));
        w->cmdTC_Click(0);
        w->cmdTC_Click(2);
    });
    entry.ToolBar_ButtonClick(QStringLiteral("mb"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("成功生成 < 1 > 号凭证!"));
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 2);
}

TEST_P(TemplateWindowsTest, TheLineEditorFollowsTheAccountAndStoresTheLine)
{
    addAccount({QStringLiteral("2001"), QStringLiteral("只借"), {QStringLiteral("jffs")}});
    addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {QStringLiteral("Quantity")}});
    testing::ScriptedPickers pickers;
    setTemplatePickers(&pickers);
    FrmCerTempRow& editor = ui::form<FrmCerTempRow>();
    editor.TempID = QStringLiteral("T1");
    editor.AddFalg = true;
    editor.DialBy = true;
    editor.Text1[0]->setText(QStringLiteral("4"));
    // The summary and the formulas take their columns' widths.
    EXPECT_EQ((QList<int>{editor.Text1[1]->maxLength(), editor.Text1[3]->maxLength(), editor.Text1[4]->maxLength()}),
              (QList<int>{200, 2000, 2000}));

    pickers.account(QStringLiteral("2001")).account(QStringLiteral("1405")).account(QStringLiteral("5001"));
    editor.UCCommand1_Click(3);
    EXPECT_FALSE(editor.OptDir[0]->isEnabled());
    EXPECT_TRUE(editor.OptDir[0]->isChecked());
    editor.UCCommand1_Click(3); // a quantity account: the formulas typed so far stay
    editor.Text1[4]->setText(QStringLiteral("SRow2"));
    editor.Text1[5]->setText(QStringLiteral("12.5元"));
    EXPECT_TRUE(editor.OptDir[1]->isEnabled());
    EXPECT_TRUE(editor.OptDir[0]->isChecked());
    editor.UCCommand1_Click(3); // no quantities: the quantity fields empty and go off
    EXPECT_FALSE(editor.Text1[4]->isEnabled());
    EXPECT_EQ(editor.Text1[4]->text(), QString());
    editor.UCCommand1_Click(1); // the quantity formula's pad stays shut

    // A row number with an exponent or beyond its column raised an overflow error.
    for (const char* number : {"1e999", "40000", "4.0"}) {
        editor.Text1[0]->setText(QString::fromLatin1(number));
        editor.Command1_Click(0);
        EXPECT_EQ(dialogs->texts().last(), QStringLiteral("序号必须是 -32768 到 32767 之间的整数。")) << number;
    }
    dialogs->clearShown();
    editor.Text1[0]->setText(QStringLiteral("4"));
    editor.Command1_Click(0);
    EXPECT_EQ(dialogs->texts(), QStringList({QStringLiteral("摘要不能为空!")}));
    editor.Text1[1]->setText(QStringLiteral("  ")); // counted, not trimmed, then stored trimmed
    editor.Command1_Click(0);
    EXPECT_TRUE(editor.SaveFalg);
    const std::optional<TemplateLine> stored = TemplateStore(db()).findLine(QStringLiteral("T1"), 4);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Summary, QString());
    EXPECT_EQ(stored->ClassCode, QStringLiteral("5001"));
    EXPECT_FALSE(stored->DirLock);
    EXPECT_FALSE(stored->IsQuantity);
    EXPECT_TRUE(stored->DJ.isZero());

    editor.Form_Load();
    editor.TempID = QStringLiteral("T1");
    editor.Text1[0]->setText(QStringLiteral("4"));
    editor.Text1[1]->setText(QStringLiteral("又一行"));
    editor.Text1[2]->setText(QStringLiteral("1001"));
    editor.Command1_Click(0); // another user took line 4 meanwhile
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("T1 模板已经存在 4 行!"));
    EXPECT_FALSE(editor.SaveFalg);
    setTemplatePickers(nullptr);
}

QM_INSTANTIATE_ENGINES(TemplateWindowsTest);

} // namespace
} // namespace qm::vouchers
