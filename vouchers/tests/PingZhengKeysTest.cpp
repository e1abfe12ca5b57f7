// The voucher sheet driven offscreen as a user drives it: the cell editor's keys, the balancing
// proposal, the exchange of sides, the command keys, the cell button and the panel, and the
// faults where typed text used to be lost.

#include "vouchers/tests/SheetFixture.h"

#include "core/SignInContext.h"
#include "platform/ui/AltCommandKeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace qm::vouchers {
namespace {

class PingZhengKeysTest : public testing::SheetTest<> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        addAccount({QStringLiteral("1405"),
                    QStringLiteral("库存商品"),
                    {QStringLiteral("Quantity"), QStringLiteral("XMHS_ID")},
                    true,
                    QStringLiteral("件")});
        addProject(6, QStringLiteral("一号工程"), QStringLiteral("1405"));
        addProject(8, QStringLiteral("二号工程"), QStringLiteral("1405"));
        for (const char* code : {"1001", "5001", "1405", "1002-01"})
            grant(QString::fromLatin1(code));
        QObject::connect(sheet, &PingZheng::CommandRequest, sheet, [this](QString& key) {
            commands << key;
            key = QStringLiteral("changed by the host");
        });
    }

    // A new voucher with the cell editor on line 1's summary, as Enter in the attachments box
    // leaves it.
    void startVoucher()
    {
        sheet->AddNewCer(QDate(2024, 3, 10));
        QTest::keyClick(&control(QStringLiteral("TxtFJS")), Qt::Key_Return);
    }
    void openCell(int r, int c)
    {
        grid().setRow(r);
        grid().setCol(c);
        sheet->PZgrid_Click();
    }
    QString label(const QString& name) { return control<QLabel>(name).text(); }
    bool editorShown() { return !editor().isHidden(); }

    QStringList commands;
};

TEST_P(PingZhengKeysTest, NewVoucherStartsWithTwoEmptyLinesStampedWithTheUser)
{
    sheet->AddNewCer(QDate(2024, 3, 10));
    sheet->AddNewCer(QDate(2024, 3, 11)); // a second start discards the first
    EXPECT_EQ(sheet->CerDate(), QDate(2024, 3, 11));
    EXPECT_EQ(label(QStringLiteral("LblPZH")), QStringLiteral("?"));
    EXPECT_EQ(boxText(QStringLiteral("TxtFJS")), QStringLiteral("0"));
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("0.00"));
    EXPECT_EQ(sheet->ZhiDanRen(), QStringLiteral("001[张三]"));
    EXPECT_EQ(grid().rows(), 3);
    ASSERT_EQ(sheet->DetailCount(), 2);
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(sheet->Item(n), -1);
        EXPECT_EQ(sheet->CKID(n), -1);
        EXPECT_EQ(sheet->CashRunOff(n), -1);
        EXPECT_FALSE(sheet->YHRJZ(n) || sheet->HPGL(n));
        EXPECT_EQ(sheet->FZHSLX(n, 1), QString());
    }
    EXPECT_TRUE(control(QStringLiteral("TxtFJS")).isEnabled());
    EXPECT_FALSE(editorShown()); // the caption row is current: the user starts in the attachments box
    EXPECT_EQ(sheet->FuJieShu(), 0);
}

// Ctrl shortcuts in an amount cell are the box's own (select all, then type over), and a code that
// names no account keeps the cursor on the code.
TEST_P(PingZhengKeysTest, ShortcutsAreNotTypingAndAnUnknownCodeKeepsTheCell)
{
    startVoucher();
    enter(QStringLiteral("收货款"));
    enter(QStringLiteral("9999"));
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("此科目代码 [ 9999 ] 不存在!"));
    EXPECT_EQ(grid().col(), 1);
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(editor().text(), QStringLiteral("9999"));
    enter(QStringLiteral("1001"));
    ASSERT_EQ(grid().col(), 2);
    type(QStringLiteral("1400"));
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("100"));
    key(Qt::Key_Return);
    EXPECT_EQ(sheet->Debit(1), qm::testing::yuan(100));
    EXPECT_EQ(grid().textMatrix(1, 2), QStringLiteral("100.00"));
}

TEST_P(PingZhengKeysTest, EnteringAVoucherByKeyboard)
{
    startVoucher();
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(grid().row(), 1);
    EXPECT_EQ(grid().col(), 0);
    enter(QStringLiteral("收货款"));
    enter(QStringLiteral("1001"));
    EXPECT_EQ(grid().col(), 2);
    type(QStringLiteral("100"));
    key(Qt::Key_Return);
    // On the next line's summary, carrying the summary above.
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().col(), 0);
    EXPECT_EQ(editor().text(), QStringLiteral("收货款"));
    key(Qt::Key_Return);
    enter(QStringLiteral("5001"));
    // The credits are behind: the difference is proposed in the credit cell.
    EXPECT_EQ(grid().col(), 3);
    EXPECT_EQ(editor().text(), QStringLiteral("100"));
    key(Qt::Key_Return);
    // The last line had text: a line is appended and takes the summary.
    EXPECT_EQ(sheet->DetailCount(), 3);
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(editor().text(), QStringLiteral("收货款"));
    EXPECT_EQ(label(QStringLiteral("lblYH")), QStringLiteral("3/3"));

    EXPECT_EQ(row(1), (QStringList{QStringLiteral("收货款"), QStringLiteral("库存现金"), QStringLiteral("100.00"), QString()}));
    EXPECT_EQ(row(2),
              (QStringList{QStringLiteral("收货款"), QStringLiteral("主营业务收入"), QString(), QStringLiteral("100.00")}));
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("100.00"));
    EXPECT_EQ(boxText(QStringLiteral("TxtHjdf")), QStringLiteral("100.00"));

    // The carried summary reaches line 3 when the checks commit the cell; its empty account meets
    // the rights test first.
    EXPECT_FALSE(sheet->CheckCer());
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("当前用户没有[ ] 的操作权限")});
    EXPECT_EQ(sheet->Summary(3), QStringLiteral("收货款"));
    sheet->DelFL(false);
    EXPECT_TRUE(sheet->CheckCer());
    EXPECT_EQ(sheet->Debit(1), qm::testing::yuan(100));
    EXPECT_EQ(sheet->Credit(2), qm::testing::yuan(100));
}

TEST_P(PingZhengKeysTest, EnterOnZeroDebitGoesToCreditAndDebitsAheadProposeCredit)
{
    startVoucher();
    enter(QStringLiteral("a"));
    enter(QStringLiteral("1001"));
    type(QStringLiteral("-5"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid().col(), 3); // not positive: on to the credit cell of the same line
    EXPECT_EQ(grid().row(), 1);
    key(Qt::Key_Return); // an empty credit on line 1 of 2: next line
    EXPECT_EQ(grid().row(), 2);
    key(Qt::Key_Return);
    enter(QStringLiteral("5001"));
    EXPECT_EQ(grid().col(), 2); // credits 0 > debits -5: proposed on the debit side
    EXPECT_EQ(editor().text(), QStringLiteral("5"));
    EXPECT_EQ(grid().cellAs<qm::core::Money>(2, 2), qm::testing::yuan(5));
}

TEST_P(PingZhengKeysTest, ArrowKeysMoveBetweenCellsAndLines)
{
    startVoucher();
    editor().setText(QStringLiteral("abc"));
    key(Qt::Key_Right); // caret at the end: next cell
    EXPECT_EQ(grid().col(), 1);
    EXPECT_EQ(sheet->Summary(1), QStringLiteral("abc"));
    key(Qt::Key_Left);
    EXPECT_EQ(grid().col(), 0);
    editor().setCursorPosition(0);
    key(Qt::Key_Right); // caret inside the text: only the caret moves
    EXPECT_EQ(grid().col(), 0);
    EXPECT_EQ(editor().cursorPosition(), 1);
    key(Qt::Key_Left);
    EXPECT_EQ(grid().col(), 0);

    key(Qt::Key_Down);
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(editor().text(), QString()); // Down carries no summary
    key(Qt::Key_Down);                     // an empty last line: nothing
    EXPECT_EQ(sheet->DetailCount(), 2);
    type(QStringLiteral("x"));
    key(Qt::Key_Down); // what is typed counts: a line is appended
    EXPECT_EQ(sheet->DetailCount(), 3);
    EXPECT_EQ(sheet->Summary(2), QStringLiteral("x"));
    EXPECT_EQ(grid().row(), 3);
    key(Qt::Key_Up); // the empty last line goes without a question
    EXPECT_EQ(sheet->DetailCount(), 2);
    EXPECT_EQ(grid().row(), 2);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    key(Qt::Key_Up);
    EXPECT_EQ(grid().row(), 1);
    key(Qt::Key_Up);
    EXPECT_EQ(grid().row(), 1);

    openCell(1, 3);
    key(Qt::Key_Right); // from the credit cell: the next line's summary
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().col(), 0);
    EXPECT_EQ(editor().text(), QStringLiteral("x"));
    openCell(2, 3);
    key(Qt::Key_Right); // on the last line: its own summary, no new line
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(sheet->DetailCount(), 2);
}

// Tab took the focus to the "…" button and what was typed in the cell was lost.
TEST_P(PingZhengKeysTest, TabAndShiftTabMoveBetweenCellsKeepingWhatWasTyped)
{
    startVoucher();
    editor().insert(QStringLiteral("收货款"));
    key(Qt::Key_Tab);
    EXPECT_EQ(grid().col(), 1);
    EXPECT_EQ(sheet->Summary(1), QStringLiteral("收货款"));
    EXPECT_TRUE(editor().hasFocus());
    editor().setText(QStringLiteral("1001"));
    key(Qt::Key_Tab);
    EXPECT_EQ(grid().col(), 2) << "as Enter: from the account to the debit";
    type(QStringLiteral("100"));
    key(Qt::Key_Tab);
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().col(), 0);
    EXPECT_EQ(grid().cellAs<qm::core::Money>(1, 2), qm::testing::yuan(100));
    // Shift+Tab comes as a key of its own, typing nothing.
    const auto backTab = [this] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&editor(), &press);
    };
    backTab();
    EXPECT_EQ(grid().row(), 1) << "Shift+Tab on a summary: the line above's credit";
    EXPECT_EQ(grid().col(), 3);
    backTab();
    EXPECT_EQ(grid().col(), 2);
    EXPECT_EQ(editor().text(), QStringLiteral("100.00"));
    EXPECT_TRUE(editor().hasFocus());
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_P(PingZhengKeysTest, UpOnTheEmptySecondLineIsRefused)
{
    startVoucher();
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    EXPECT_EQ(sheet->DetailCount(), 2);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("最后两条分录不允许删除!")});
    EXPECT_FALSE(editorShown());
}

TEST_P(PingZhengKeysTest, SpaceMovesTheAmountJustTypedToTheOtherSide)
{
    startVoucher();
    openCell(1, 2);
    type(QStringLiteral("60"));
    key(Qt::Key_Space);
    EXPECT_EQ(sheet->Debit(1), qm::testing::yuan(0));
    EXPECT_EQ(sheet->Credit(1), qm::testing::yuan(60));
    EXPECT_EQ(row(1).mid(2), (QStringList{QString(), QStringLiteral("60.00")}));
    // The amount's value changes sides with its text.
    EXPECT_FALSE(grid().cellValue(1, 2).isValid());
    EXPECT_EQ(grid().cellAs<qm::core::Money>(1, 3), qm::testing::yuan(60));
    EXPECT_EQ(grid().col(), 3);
    EXPECT_EQ(editor().text(), QStringLiteral("60.00"));
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("0.00"));
    EXPECT_EQ(boxText(QStringLiteral("TxtHjdf")), QStringLiteral("60.00"));
    key(Qt::Key_Space);
    EXPECT_EQ(sheet->Debit(1), qm::testing::yuan(60));
    EXPECT_EQ(sheet->Credit(1), qm::testing::yuan(0));
    EXPECT_EQ(grid().col(), 2);

    openCell(1, 0);
    editor().setText(QStringLiteral("a"));
    key(Qt::Key_Space);
    EXPECT_EQ(editor().text(), QStringLiteral("a ")); // a summary takes the space
}

TEST_P(PingZhengKeysTest, AmountCellsAndTheAttachmentsBoxTakeOnlyTheirCharacters)
{
    startVoucher();
    openCell(1, 2);
    type(QStringLiteral("1a,2.5-")); // a blank would exchange the sides
    EXPECT_EQ(editor().text(), QStringLiteral("12.5-"));
    key(Qt::Key_Left);
    EXPECT_EQ(sheet->Debit(1), qm::testing::yuan(12.5));
    EXPECT_EQ(row(1)[2], QStringLiteral("12.50"));

    auto& attachments = control(QStringLiteral("TxtFJS"));
    attachments.clear();
    QTest::keyClicks(&attachments, QStringLiteral("1a-.2"));
    EXPECT_EQ(attachments.text(), QStringLiteral("12"));
    EXPECT_EQ(sheet->FuJieShu(), 12);
    attachments.setText(QStringLiteral("40000"));
    EXPECT_THROW(sheet->FuJieShu(), std::overflow_error);
}

// The summary's width is read from the database's catalog, which each engine keeps its own way.
class PingZhengColumnTest : public PingZhengKeysTest {};

// A summary is stored as typed, so it takes no more than its column; the other cells are not limited.
TEST_P(PingZhengColumnTest, TheSummaryCellTakesNoMoreThanItsColumn)
{
    startVoucher();
    openCell(1, 0);
    type(QString(205, u'a'));
    EXPECT_EQ(editor().text().size(), 200);
    openCell(1, 1);
    EXPECT_GT(editor().maxLength(), 200);
}

TEST_P(PingZhengKeysTest, AltLettersRaiseTheHostsCommands)
{
    startVoucher();
    const struct {
        Qt::Key key;
        const char* command;
    } table[] = {{Qt::Key_A, "add"}, {Qt::Key_C, "can"},     {Qt::Key_D, "del"}, {Qt::Key_E, "edi"},
                 {Qt::Key_I, "adh"}, {Qt::Key_M, "mb"},      {Qt::Key_P, "pri"}, {Qt::Key_Q, "Query"},
                 {Qt::Key_R, "deh"}, {Qt::Key_S, "add_sav"}, {Qt::Key_X, "clo"}};
    QStringList expected;
    for (const auto& row : table) {
        key(row.key, Qt::AltModifier);
        expected << QString::fromLatin1(row.command);
    }
    EXPECT_EQ(commands, expected);
    commands.clear();
    key(Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    key(Qt::Key_S, Qt::AltModifier | Qt::ControlModifier);
    key(Qt::Key_B, Qt::AltModifier);
    key(Qt::Key_S);
    EXPECT_TRUE(commands.isEmpty());

    // A stored voucher saves with "edi_sav"; the grid and the key button raise commands too,
    // while browsing as well.
    addVoucher(5, 4, QDate(2024, 3, 2), {{QStringLiteral("1001"), QStringLiteral("a"), 1, 0}});
    sheet->CancelEdit();
    sheet->SetDisplayCer(5);
    QTest::keyClick(&grid(), Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(&control<QPushButton>(QStringLiteral("FunctionCMD")), Qt::Key_E, Qt::AltModifier);
    sheet->EditCer(true);
    key(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(commands, (QStringList{QStringLiteral("edi_sav"), QStringLiteral("edi"), QStringLiteral("edi_sav")}));

    // The boxes below the lines raise no command, and an Alt key types nothing there, as in any
    // box of the program (the draft number's box took Alt+S for an s); other keys type.
    const ui::AltCommandKeys altKeys;
    commands.clear();
    for (QLineEdit* box : sheet->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^TxtFZHS")))) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setReadOnly(false); // as the draft number's box stands on a draft's line
        box->clear();
        QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_7, Qt::AltModifier);
        EXPECT_EQ(box->text(), QString());
        QTest::keyClicks(box, QStringLiteral("s7"));
        EXPECT_EQ(box->text(), QStringLiteral("s7"));
    }
    EXPECT_TRUE(commands.isEmpty()) << commands.join(u',').toStdString();
}

TEST_P(PingZhengKeysTest, CellButtonPicksSummariesAndAccounts)
{
    startVoucher();
    editor().setText(QStringLiteral("typed"));
    pickers.summary(QStringLiteral("期初调整")).noSummary();
    key(Qt::Key_F1);
    EXPECT_EQ(editor().text(), QStringLiteral("期初调整"));
    EXPECT_EQ(sheet->Summary(1), QStringLiteral("期初调整"));
    EXPECT_EQ(grid().textMatrix(1, 0), QString()); // the cell follows when it is left
    editor().setText(QStringLiteral("typed"));
    control<QToolButton>(QStringLiteral("ButtonCMD")).click();
    EXPECT_EQ(editor().text(), QStringLiteral("期初调整")); // a cancelled list puts the line's summary back
    EXPECT_TRUE(editor().isEnabled());

    key(Qt::Key_Return);
    EXPECT_EQ(grid().textMatrix(1, 0), QStringLiteral("期初调整"));
    pickers.account(QStringLiteral("1405")).quantity(QStringLiteral("2"), QStringLiteral("3")).item(QStringLiteral("8"));
    key(Qt::Key_F1);
    EXPECT_EQ(pickers.asked().mid(2), (QStringList{QStringLiteral("account "), QStringLiteral("quantity 0|0|0"),
                                                   QStringLiteral("pick xmhs_id|1405|项目核算")}));
    EXPECT_EQ(editor().text(), QStringLiteral("1405"));
    EXPECT_EQ(grid().textMatrix(1, 1), QStringLiteral("库存商品"));
    EXPECT_EQ(sheet->Item(1), 8);
    key(Qt::Key_Return); // leaving the cell asks nothing again
    EXPECT_EQ(grid().col(), 2);
    EXPECT_EQ(pickers.asked().size(), 5);

    key(Qt::Key_F1); // nothing on an amount cell
    EXPECT_EQ(pickers.asked().size(), 5);
    EXPECT_TRUE(editorShown());
}

TEST_P(PingZhengKeysTest, UnitPriceFollowsAmountAndQuantityWhileEditing)
{
    startVoucher();
    key(Qt::Key_Right);
    pickers.quantity(QStringLiteral("4"), QStringLiteral("9")).noItem();
    enter(QStringLiteral("1405"));
    // The price typed into the dialog lasts until a cell of the line is entered: no amount yet.
    EXPECT_EQ(sheet->DJ(1), qm::testing::yuan(0));
    type(QStringLiteral("10"));
    key(Qt::Key_Left);
    EXPECT_EQ(sheet->DJ(1), qm::testing::yuan(2.5));
    EXPECT_EQ(boxText(QStringLiteral("TxtFZHS(0)")), QStringLiteral("4"));
    EXPECT_EQ(boxText(QStringLiteral("TxtFZHS(1)")), QStringLiteral("2.5"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("unit")).text(), QStringLiteral("件"));
}

// A typed amount is kept to the fen, halves to even; one that no amount holds is refused with
// its message and the line, its cell and the totals keep what they had.
TEST_P(PingZhengKeysTest, TypedAmountsAreRoundedOrRefused)
{
    startVoucher();
    const struct {
        const char* typed;
        const char* stored;
        const char* cell;
    } cases[] = {
        {"100.005", "100", "100.00"},
        {"100.015", "100.02", "100.02"},
        {"0.125", "0.12", "0.12"},
        {"1234567.891", "1234567.89", "1,234,567.89"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openCell(1, 2);
        editor().setText(QString::fromLatin1(c.typed));
        openCell(1, 0);
        EXPECT_EQ(sheet->Debit(1).plainText(), QString::fromLatin1(c.stored));
        EXPECT_EQ(row(1)[2], QString::fromLatin1(c.cell));
        EXPECT_EQ(grid().cellAs<qm::core::Money>(1, 2), sheet->Debit(1));
    }
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("1234567.89"));
    EXPECT_TRUE(dialogs->texts().isEmpty());

    for (const char* typed : {"12345678901234567.89", "10000000000000", "99999999999999999999"}) {
        SCOPED_TRACE(typed);
        dialogs->clearShown();
        openCell(1, 2);
        editor().setText(QString::fromLatin1(typed));
        openCell(1, 0);
        EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("金额不是有效数值或超出范围：") + QString::fromLatin1(typed)});
        EXPECT_EQ(sheet->Debit(1), qm::testing::yuan(1234567.89));
        EXPECT_EQ(row(1)[2], QStringLiteral("1,234,567.89"));
        EXPECT_EQ(grid().cellAs<qm::core::Money>(1, 2), qm::testing::yuan(1234567.89));
        EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("1234567.89"));
    }

    // Two lines that an amount holds each, whose total it does not, are refused the same way.
    dialogs->clearShown();
    openCell(1, 2);
    editor().setText(QStringLiteral("9000000000000"));
    openCell(2, 2);
    editor().setText(QStringLiteral("9000000000000"));
    openCell(2, 0);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith(QStringLiteral("金额超出范围："))) << dialogs->texts()[0].toStdString();
    EXPECT_TRUE(sheet->Debit(2).isZero());
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("9000000000000.00"));
}

// An amount that no amount holds stays in its cell, selected, whatever key or click would have
// left it: the key moves nothing and appends nothing, so the next keys land in that cell. The
// editor used to move on with the cell emptied, and what came next was typed into other cells.
TEST_P(PingZhengKeysTest, ARefusedAmountKeepsTheEditorInItsCell)
{
    const QString tooLarge = QStringLiteral("12345678901234567");
    const QString refusal = QStringLiteral("金额不是有效数值或超出范围：") + tooLarge;
    startVoucher();
    editor().setText(QStringLiteral("收货款"));
    key(Qt::Key_Tab);
    type(QStringLiteral("1001"));
    key(Qt::Key_Tab);
    type(tooLarge);
    key(Qt::Key_Tab);
    EXPECT_EQ(dialogs->texts(), QStringList{refusal});
    EXPECT_EQ(grid().row(), 1);
    EXPECT_EQ(grid().col(), 2);
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(editor().selectedText(), tooLarge);
    EXPECT_TRUE(sheet->Debit(1).isZero());
    EXPECT_EQ(row(1)[2], QString());
    type(QStringLiteral("100"));
    key(Qt::Key_Tab);
    EXPECT_EQ(sheet->Debit(1), qm::testing::yuan(100));
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().col(), 0);

    const struct {
        const char* name;
        std::function<void()> leave;
    } moves[] = {
        {"Enter", [this] { key(Qt::Key_Return); }},
        {"Down on the last line", [this] { key(Qt::Key_Down); }},
        {"Up", [this] { key(Qt::Key_Up); }},
        {"Left", [this] { key(Qt::Key_Left); }},
        {"Shift+Tab", [this] { key(Qt::Key_Tab, Qt::ShiftModifier); }},
        {"Space", [this] { key(Qt::Key_Space); }},
        {"a click on another cell", [this] { openCell(1, 0); }},
        {"adding a line", [this] { sheet->AddFL(false); }},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        dialogs->clearShown();
        openCell(2, 3);
        editor().setText(tooLarge);
        m.leave();
        EXPECT_EQ(dialogs->texts(), QStringList{refusal});
        EXPECT_EQ(grid().row(), 2);
        EXPECT_EQ(grid().col(), 3);
        EXPECT_TRUE(editorShown());
        EXPECT_EQ(editor().selectedText(), tooLarge);
        EXPECT_EQ(sheet->DetailCount(), 2);
        EXPECT_TRUE(sheet->Credit(2).isZero());
        EXPECT_EQ(row(2)[3], QString());
    }

    // Nor does a save get past it: the checks stop with the editor still there.
    dialogs->clearShown();
    EXPECT_FALSE(sheet->CheckCer());
    EXPECT_EQ(dialogs->texts(), QStringList{refusal});
    EXPECT_EQ(editor().selectedText(), tooLarge);
}

TEST_P(PingZhengKeysTest, TotalsAgreeWithTheStoredLines)
{
    // Three debits typed with three decimals store 33.33 each; the credit of 99.99 balances them.
    startVoucher();
    sheet->AddFL(false);
    sheet->AddFL(false);
    for (int r = 1; r <= 3; ++r) {
        openCell(r, 2);
        type(QStringLiteral("33.333"));
    }
    openCell(4, 3);
    type(QStringLiteral("99.99"));
    openCell(4, 0);
    EXPECT_EQ(sheet->Debit(1), qm::testing::yuan(33.33));
    EXPECT_EQ(row(1)[2], QStringLiteral("33.33"));
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("99.99"));
    EXPECT_EQ(boxText(QStringLiteral("TxtHjdf")), QStringLiteral("99.99"));
    // Clearing a cell stores 0, leaves the cell empty and takes the amount out of the total.
    openCell(3, 2);
    editor().clear();
    openCell(3, 0);
    EXPECT_EQ(row(3)[2], QString());
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("66.66"));
}

TEST_P(PingZhengKeysTest, TypedTextSurvivesAScroll)
{
    startVoucher();
    for (int i = 0; i < 12; ++i)
        sheet->AddFL(false);
    openCell(1, 0);
    editor().setText(QStringLiteral("kept"));
    grid().setTopRow(10);
    EXPECT_FALSE(editorShown()); // the cell is out of view
    grid().setTopRow(1);
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(editor().text(), QStringLiteral("kept"));
    grid().setTopRow(10);
    sheet->PZgrid_Click(); // a click brings it back with what was typed
    EXPECT_EQ(editor().text(), QStringLiteral("kept"));
    grid().setTopRow(10);
    grid().setRow(12); // leaving the cell commits it
    EXPECT_EQ(sheet->Summary(1), QStringLiteral("kept"));
}

TEST_P(PingZhengKeysTest, MovesCarryWholeLinesAndWhatWasTyped)
{
    startVoucher();
    sheet->AddFL(false);
    for (int r = 1; r <= 3; ++r) {
        openCell(r, 0);
        editor().setText(QString(QChar(u'A' + r - 1)));
    }
    openCell(3, 2);
    type(QStringLiteral("5")); // not committed when the button is clicked
    auto& up = control<QToolButton>(QStringLiteral("FLMove(0)"));
    auto& down = control<QToolButton>(QStringLiteral("FLMove(1)"));
    up.click();
    EXPECT_EQ(sheet->Summary(2), QStringLiteral("C"));
    EXPECT_EQ(sheet->Debit(2), qm::testing::yuan(5));
    EXPECT_EQ(row(2), (QStringList{QStringLiteral("C"), QString(), QStringLiteral("5.00"), QString()}));
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(label(QStringLiteral("lblYH")), QStringLiteral("2/3"));
    EXPECT_FALSE(editorShown());
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("5.00"));
    up.click();
    EXPECT_EQ((QStringList{sheet->Summary(1), sheet->Summary(2), sheet->Summary(3)}),
              (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(up.isEnabled());
    up.click(); // on line 1: nothing moves, up goes off, down comes on
    EXPECT_EQ(sheet->Summary(1), QStringLiteral("C"));
    EXPECT_FALSE(up.isEnabled());
    EXPECT_TRUE(down.isEnabled());
    down.click();
    EXPECT_EQ(sheet->Summary(2), QStringLiteral("C"));
    EXPECT_TRUE(up.isEnabled());
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("5.00"));
}

TEST_P(PingZhengKeysTest, AddedLineLandsBelowTheCurrentOneWithItsSummary)
{
    startVoucher();
    for (int i = 0; i < 10; ++i)
        sheet->AddFL(false);
    for (int r = 1; r <= 12; ++r) {
        openCell(r, 0);
        editor().setText(QString::number(r));
    }
    openCell(2, 0);
    sheet->AddFL();
    ASSERT_EQ(sheet->DetailCount(), 13);
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(grid().topRow(), 3);
    EXPECT_EQ(sheet->Summary(3), QStringLiteral("2"));
    EXPECT_EQ((QStringList{sheet->Summary(4), sheet->Summary(5), sheet->Summary(13)}),
              (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("12")}));
    EXPECT_EQ(sheet->Item(3), -1);
    EXPECT_TRUE(editorShown());
}

TEST_P(PingZhengKeysTest, DeletingALineAsksAndKeepsTwo)
{
    startVoucher();
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 第<1>行 分录吗？"));
    sheet->DelFL();
    EXPECT_EQ(dialogs->messages()[0].icon, ui::Icon::Question);
    EXPECT_EQ(dialogs->messages()[0].defaultAnswer, ui::Answer::No);
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("最后两条分录不允许删除!"));

    sheet->AddFL(false);
    openCell(3, 2);
    type(QStringLiteral("1234.5"));
    dialogs->answer(ui::Answer::No).answer(ui::Answer::Yes);
    sheet->DelFL();
    EXPECT_EQ(sheet->DetailCount(), 3);
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("1234.50"));
    sheet->DelFL();
    EXPECT_EQ(sheet->DetailCount(), 2);
    EXPECT_EQ(grid().rows(), 3);
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("0.00"));
    EXPECT_EQ(label(QStringLiteral("lblYH")), QStringLiteral("2/2"));
}

TEST_P(PingZhengKeysTest, BrowsingSheetRefusesLineOperationsAndOpensNothing)
{
    addVoucher(
        5, 4, QDate(2024, 3, 2),
        {{QStringLiteral("1405"), QStringLiteral("a"), 10, 0, {{QStringLiteral("DQuantity"), 4}, {QStringLiteral("DJ"), 7}}},
         {QStringLiteral("5001"), QStringLiteral("b"), 0, 10}});
    sheet->SetDisplayCer(5);
    sheet->AddFL();
    sheet->DelFL();
    EXPECT_EQ(dialogs->texts(), (QStringList{QStringLiteral("当前记录处于浏览状态!"), QStringLiteral("当前记录处于浏览状态!")}));
    sheet->PZgrid_Click();
    sheet->TxtFZHS_DblClick(0);
    sheet->TxtFZHS_DblClick(2);
    EXPECT_FALSE(editorShown());
    EXPECT_EQ(sheet->DJ(1), qm::testing::yuan(7)); // browsing shows the stored unit price
    QTest::keyClick(&grid(), Qt::Key_Down);
    EXPECT_EQ(label(QStringLiteral("lblYH")), QStringLiteral("2/2"));
    EXPECT_FALSE(editorShown());
}

TEST_P(PingZhengKeysTest, LeavingEditCommitsTheOpenCellAndCancelDropsIt)
{
    startVoucher();
    key(Qt::Key_Right);
    editor().setText(QStringLiteral("1405"));
    pickers.quantity(QStringLiteral("1"), QStringLiteral("1")).noItem();
    sheet->EditCer(false);
    EXPECT_EQ(sheet->CateCode(1), QStringLiteral("1405"));
    EXPECT_FALSE(editorShown());
    EXPECT_FALSE(control(QStringLiteral("TxtFJS")).isEnabled());
    sheet->EditCer(false); // browsing: nothing changes

    sheet->EditCer(true);
    openCell(2, 0);
    editor().setText(QStringLiteral("dropped"));
    sheet->CancelEdit();
    EXPECT_EQ(grid().rows(), 1);
    EXPECT_EQ(sheet->DetailCount(), 0);
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("0"));
    EXPECT_EQ(label(QStringLiteral("LblPZH")), QString());
    EXPECT_EQ(sheet->ZhiDanRen(), QString());
    EXPECT_EQ(sheet->CerDate(), gWorkDate);
    EXPECT_FALSE(editorShown());
    EXPECT_FALSE(sheet->CheckCer());
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("无凭证分录明细，不能保存！"));
}

TEST_P(PingZhengKeysTest, PanelDoubleClicksChangeTheLinesItems)
{
    startVoucher();
    key(Qt::Key_Right);
    pickers.quantity(QStringLiteral("1"), QStringLiteral("2")).noItem();
    enter(QStringLiteral("1405"));
    openCell(1, 0);
    EXPECT_EQ(sheet->Item(1), 0);

    pickers.item(QStringLiteral("6"));
    QTest::mouseDClick(&control(QStringLiteral("TxtFZHS(2)")), Qt::LeftButton);
    EXPECT_EQ(sheet->Item(1), 6);
    EXPECT_EQ(boxText(QStringLiteral("TxtFZHS(2)")), QStringLiteral("一号工程"));
    pickers.noItem();
    sheet->TxtFZHS_DblClick(2); // a cancelled pick keeps the item
    EXPECT_EQ(sheet->Item(1), 6);

    pickers.quantity(QStringLiteral("3"), QStringLiteral("x"));
    sheet->TxtFZHS_DblClick(1);
    EXPECT_EQ(pickers.asked().last(), QStringLiteral("quantity 0|1|0")); // no amount: the price was worked out as 0
    EXPECT_EQ(sheet->Quantity(1), qm::testing::quantity(3));
    EXPECT_EQ(sheet->DJ(1), qm::testing::yuan(0));

    const int asked = pickers.asked().size();
    sheet->TxtFZHS_DblClick(3); // no cash flow on this account
    sheet->TxtFZHS_DblClick(4); // no bank journal
    sheet->TxtFZHS_DblClick(5); // the draft number is never edited here
    sheet->TxtFZHS_DblClick(6);
    sheet->FZHSGrid_DblClick(); // no dimensions
    EXPECT_EQ(pickers.asked().size(), asked);

    openCell(2, 1);
    pickers.bankNumber(QStringLiteral("B-1"));
    enter(QStringLiteral("1002-01"));
    openCell(2, 0);
    pickers.bankNumber(QString());
    sheet->TxtFZHS_DblClick(4);
    EXPECT_EQ(pickers.asked().last(), QStringLiteral("bank B-1"));
    EXPECT_EQ(sheet->YHPiaoJvHao(2), QString());
}

TEST_P(PingZhengKeysTest, MouseClickOnACellOpensTheEditor)
{
    startVoucher();
    editor().setText(QStringLiteral("first"));
    QWidget* cells = grid().viewport();
    const QRect cell = grid().cellRect(2, 1);
    QTest::mouseClick(cells, Qt::LeftButton, {}, cells->mapFrom(&grid(), cell.center()));
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().col(), 1);
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(sheet->Summary(1), QStringLiteral("first"));
    EXPECT_EQ(editor().geometry().topLeft(), grid().pos() + cell.topLeft());
}

TEST_P(PingZhengKeysTest, LinesCopiedToATextFileAndTheErrorMarkAndFontKept)
{
    startVoucher();
    enter(QStringLiteral("收货款"));
    enter(QStringLiteral("1001"));
    type(QStringLiteral("12.5"));
    sheet->EditCer(false);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lines.txt"));
    sheet->Save_Grid_To_Text(file);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), QStringLiteral("收货款\t1001\t12.5\t0\n\t\t0\t0\n"));
    EXPECT_THROW(sheet->Save_Grid_To_Text(folder.filePath(QStringLiteral("no/such/folder.txt"))), std::runtime_error);

    auto& mark = control<QLabel>(QStringLiteral("Lblbc"));
    EXPECT_TRUE(mark.isHidden());
    sheet->pzbc(true);
    EXPECT_FALSE(mark.isHidden());
    EXPECT_EQ(mark.text(), QStringLiteral("有错"));
    sheet->pzbc(false);
    EXPECT_TRUE(mark.isHidden());

    QVariantMap stored;
    QFont big = sheet->font();
    big.setPointSize(14);
    sheet->readProperties({{QStringLiteral("Font"), big.toString()}});
    EXPECT_EQ(sheet->font().pointSize(), 14);
    EXPECT_EQ(label(QStringLiteral("LblPZH")).isEmpty(), false);
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label1")).font().pointSize(), 9); // the controls keep theirs
    sheet->writeProperties(stored);
    EXPECT_EQ(stored.value(QStringLiteral("Font")).toString(), big.toString());
}

// Keys and cells of the sheet: its reads are covered on both engines by PingZhengShowTest.
QM_INSTANTIATE_WIDGET_SUITE(PingZhengKeysTest);
QM_INSTANTIATE_ENGINES(PingZhengColumnTest);

} // namespace
} // namespace qm::vouchers
