// The standard summaries on both engines: adding with the mnemonic procedure, the exact name
// test, editing and deleting down to the blank row, numbering, type-ahead and the buttons of the
// maintenance mode.

#include "common/pickers/FrmSummary.h"
#include "platform/testing/LockedWrites.h"
#include "common/pickers/SummaryList.h"
#include "vouchers/tests/DeskFixture.h"

#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

// Operates the summary window through its own widgets and checks the results in both the grid and
// the IDSummary table. The global gMenuKey selects the mode and is set before the form is
// requested; it is cleared at tear-down so that no later test inherits it. Most tests chain
// toolbar actions, saves through the edit frame and dialog answers scripted ahead of the action
// that asks. Steps within a test build on each other, so an expected row, number or count depends
// on what the earlier steps left.
class SummaryTest : public testing::DeskWindowTest {
protected:
    void TearDown() override
    {
        gMenuKey.clear();
        DeskWindowTest::TearDown();
    }
    common::FrmSummary& open(bool maintenance)
    {
        gMenuKey = maintenance ? QStringLiteral("mnuZyxxglch") : QStringLiteral("mnuLrpzch");
        common::FrmSummary& w = ui::form<common::FrmSummary>();
        w.show();
        return w;
    }
    void addSummaries()
    {
        // Grid rows and numbers differ on purpose: number 12 sits in row 4, and the next free
        // number is 13. The mnemonics are stored in lower case while the window is expected to
        // work in upper case, and xaby holds AB in its middle, so a search by prefix alone would
        // miss it.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO IDSummary (IDSum, ZJM, Summary) VALUES (1, 'abc', '甲'), (2, 'xaby', '乙'), "
                           "(3, 'q', '丙'), (12, 'r', '丁')"));
    }
    // Joins number, mnemonic and name, so a blank row reads as "||".
    QString rowText(common::FrmSummary& w, int r)
    {
        return QStringList{w.Grid->textMatrix(r, 0), w.Grid->textMatrix(r, 1), w.Grid->textMatrix(r, 2)}.join(u'|');
    }
    void press(common::FrmSummary& w, Qt::Key key) { QTest::keyClick(w.Grid, key); }
    // Return in the name box is optional because it affects what is stored. With it, a name with
    // blanks around it is expected back trimmed and with a mnemonic; without it, a trailing blank
    // is expected to survive. The frame must already be open, and Command1[0] is the button that
    // saves.
    void save(common::FrmSummary& w, const QString& name, const QString& code = {}, bool enterOnName = true)
    {
        w.Text1[1]->setText(name);
        w.Text1[2]->setText(code);
        if (enterOnName)
            QTest::keyClick(w.Text1[1], Qt::Key_Return);
        w.Command1[0]->click();
    }
};

TEST_P(SummaryTest, TypeAheadFindsTheLastMatchingMnemonicOrTheNumber)
{
    addSummaries();
    common::FrmSummary& w = open(false);
    press(w, Qt::Key_A);
    press(w, Qt::Key_B);
    EXPECT_EQ(w.Grid->row(), 2); // XABY comes after ABC and wins
    EXPECT_EQ(w.Text2->text(), QStringLiteral("AB"));
    press(w, Qt::Key_Right); // any other key empties the buffer
    press(w, Qt::Key_1);
    press(w, Qt::Key_2);
    EXPECT_EQ(w.Grid->row(), 4);
    // This Q clears the digits 12 and is not kept itself, so the row stays at 4. The next Q starts
    // a new buffer and finds the mnemonic q in row 3.
    press(w, Qt::Key_Q); // a letter after digits only empties the buffer
    EXPECT_EQ(w.Grid->row(), 4);
    press(w, Qt::Key_Q);
    EXPECT_EQ(w.Grid->row(), 3);
    // Choosing hides the window but does not destroy it, so Selected can still be read afterwards.
    press(w, Qt::Key_Return);
    EXPECT_TRUE(w.Selected);
    EXPECT_FALSE(w.isVisible());
}

TEST_P(SummaryTest, AddingTakesTheMnemonicAndRefusesAnExactlyEqualName)
{
    addSummaries();
    common::FrmSummary& w = open(false);
    EXPECT_TRUE(w.button(QStringLiteral("add"))->isEnabled());
    w.button(QStringLiteral("add"))->trigger();
    EXPECT_TRUE(w.Frame->isVisible());
    EXPECT_EQ(w.Frame->title(), QStringLiteral("增加"));
    // The proposed number is the highest one plus one, 12 + 1 = 13, and not the row count plus
    // one, which would be 5.
    EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("13"));
    // The toolbar is locked while the frame is open, so the user cannot start a second command
    // over an unfinished entry.
    EXPECT_FALSE(w.ToolBar->isEnabled());
    save(w, QStringLiteral("  提取现金 "));
    EXPECT_FALSE(w.Frame->isVisible());
    // The mnemonic takes the first pinyin letter of each character: ti, qu, xian, jin give TQXJ.
    EXPECT_EQ(rowText(w, 5), QStringLiteral("13|TQXJ|提取现金"));
    EXPECT_EQ(value(QStringLiteral("SELECT ZJM FROM IDSummary WHERE IDSum = 13")).toString(), QStringLiteral("TQXJ"));

    // Names compare exactly: wildcards are plain characters, blanks count.
    w.button(QStringLiteral("add"))->trigger();
    save(w, QStringLiteral("提取%"), QStringLiteral("x"));
    w.button(QStringLiteral("add"))->trigger();
    save(w, QStringLiteral("提取现金 "), QStringLiteral("y"), false);
    // Four seeded summaries plus three added make 7. Read as a LIKE pattern, 提取% would match 提取现金
    // and be refused, and a comparison that ignores trailing blanks would refuse the third name.
    EXPECT_EQ(count(QStringLiteral("IDSummary")), 7);
    w.button(QStringLiteral("add"))->trigger();
    save(w, QStringLiteral("提取%"), QStringLiteral("z"));
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("名称已经存在!"));
    EXPECT_EQ(dialogs->messages().back().caption, QStringLiteral("提示"));
    EXPECT_EQ(count(QStringLiteral("IDSummary")), 7);

    w.button(QStringLiteral("add"))->trigger();
    save(w, QStringLiteral("   "));
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("名称不能为空!"));
    // The frame stays open after the refusal so the name can be corrected; Command1[1] abandons
    // the entry and gives the grid back.
    EXPECT_TRUE(w.Frame->isVisible());
    w.Command1[1]->click();
    EXPECT_TRUE(w.Grid->isEnabled());
}

TEST_P(SummaryTest, MaintenanceEditsAndDeletesDownToTheBlankRow)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO IDSummary (IDSum, ZJM, Summary) VALUES (1, 'sk', '收款'), (2, 'fk', '付款')"));
    common::FrmSummary& w = open(true);
    EXPECT_FALSE(w.button(QStringLiteral("add"))->isEnabled());
    EXPECT_FALSE(w.button(QStringLiteral("edi"))->isEnabled());
    // In maintenance mode the buttons start disabled, and the grid's click handler has to run
    // before they are expected to be usable.
    w.Grid->setRow(2);
    w.Grid_Click();
    EXPECT_TRUE(w.button(QStringLiteral("add"))->isEnabled());
    EXPECT_TRUE(w.button(QStringLiteral("edi"))->isEnabled());

    w.button(QStringLiteral("edi"))->trigger();
    EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("FK"));
    save(w, QStringLiteral("收款"), QStringLiteral("FK2")); // editing accepts a name another summary has
    EXPECT_EQ(rowText(w, 2), QStringLiteral("2|FK2|收款"));
    EXPECT_EQ(value(QStringLiteral("SELECT Summary FROM IDSummary WHERE IDSum = 2")).toString(), QStringLiteral("收款"));

    // Removes the row behind the window's back. The grid still shows summary 1, so both editing
    // and deleting have to find out from the database that it is gone.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM IDSummary WHERE IDSum = 1"));
    w.Grid->setRow(1);
    w.button(QStringLiteral("edi"))->trigger();
    save(w, QStringLiteral("新"));
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("当前编辑的记录,已不存在! 请退出本模块重入!"));
    // The answer is scripted before the trigger because the question opens inside it.
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 [收款 ] 吗?"));
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("当前记录,已不存在!"));
    // The heading and both summaries remain: a delete that finds no record leaves the grid alone.
    EXPECT_EQ(w.Grid->rows(), 3);

    // Puts summary 1 back so that the two deletes below both find their record and empty the
    // table.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDSummary (IDSum, ZJM, Summary) VALUES (1, 'sk', '收款')"));
    w.Grid->setRow(2);
    dialogs->answer(ui::Answer::Yes);
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(w.Grid->rows(), 2);
    w.Grid->setRow(1);
    dialogs->answer(ui::Answer::Yes);
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(count(QStringLiteral("IDSummary")), 0);
    // Deleting the last summary leaves the heading and one blank row, so the count stays at 2
    // instead of falling to 1.
    EXPECT_EQ(w.Grid->rows(), 2);
    EXPECT_EQ(rowText(w, 1), QStringLiteral("||"));
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("无记录!"));

    // The highest number is free again; gaps below it are not filled.
    EXPECT_EQ(common::SummaryList(db()).add(QStringLiteral("a"), QStringLiteral("甲")), 1);
    // With 1 and 5 stored the next number is 5 + 1 = 6, while 2 to 4 stay unused.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDSummary (IDSum, Summary) VALUES (5, '戊')"));
    EXPECT_EQ(common::SummaryList(db()).add(QString(), QStringLiteral("己")), 6);
}

// A database failure under a button is shown as an unexpected error; it never crosses Qt's
// signal-slot code into the caller.
TEST_P(SummaryTest, AFailingDeleteIsShownAndTheWindowStays)
{
    addSummaries();
    common::FrmSummary& w = open(true);
    w.Grid->setRow(1);
    w.Grid_Click();
    // The window has already loaded its rows, so the missing table is met only when the confirmed
    // delete reaches the database.
    qm::testing::locked(db()).execute(QStringLiteral("DROP VIEW QIDSumMax"));
    qm::testing::locked(db()).execute(QStringLiteral("DROP TABLE IDSummary"));
    dialogs->answer(ui::Answer::Yes);
    EXPECT_NO_THROW(w.button(QStringLiteral("del"))->trigger());
    // Stops the test here if nothing was shown, since last() and back() must not be called on an
    // empty list.
    ASSERT_FALSE(dialogs->messages().empty());
    EXPECT_TRUE(dialogs->texts().last().startsWith(QStringLiteral("错误: "))) << dialogs->texts().last().toStdString();
    EXPECT_EQ(dialogs->messages().back().icon, ui::Icon::Critical);
    EXPECT_TRUE(w.isVisible());
}

TEST_P(SummaryTest, BoxesTakeNoMoreThanTheirColumns)
{
    common::FrmSummary& w = open(true);
    // QLineEdit applies its limit to setText as well as to typing, so longer text is cut in both
    // cases.
    EXPECT_EQ(w.Text1[1]->maxLength(), 200);
    EXPECT_EQ(w.Text1[2]->maxLength(), 60);
}

TEST_P(SummaryTest, EmptyListChoosesNothing)
{
    common::FrmSummary& w = open(false);
    // A list that opens empty has its heading only, unlike one emptied by deleting, which keeps a
    // blank row. With nothing to choose, neither a double-click nor the toolbar's choose command
    // may close the window or set Selected.
    EXPECT_EQ(w.Grid->rows(), 1);
    w.Grid_DblClick();
    EXPECT_TRUE(w.isVisible());
    w.ToolBar_ButtonClick(QStringLiteral("xz"));
    EXPECT_FALSE(w.Selected);
}

// The empty list showed its heading as a fixed row: it is one only over summaries, and over the
// first summary added.
TEST_P(SummaryTest, TheHeadingIsAFixedRowOnlyOverSummaries)
{
    const struct {
        const char* name;
        bool summaries;
        int fixedRows;
    } cases[] = {{"an empty list", false, 0}, {"a list of summaries", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.summaries)
            addSummaries();
        common::FrmSummary& w = open(true);
        EXPECT_EQ(w.Grid->fixedRows(), c.fixedRows);
        EXPECT_EQ(w.Grid->textMatrix(0, 2), QStringLiteral("名  称"));
        // The mask drops the vertical bits, so only the horizontal alignment is compared.
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(w.Grid->effectiveAlignment(0, col) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << col;
        ui::unload(w);
        // Deferred deletions normally wait for the event loop. Running them here lets the old
        // window go before the next pass opens one, which must load the summaries added meanwhile.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The loop leaves four summaries behind. Clearing them makes the add below the first one over
    // an empty list, where the fixed rows must go from 0 to 1.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM IDSummary"));
    common::FrmSummary& w = open(true);
    w.Grid_Click();
    w.ToolBar_ButtonClick(QStringLiteral("add"));
    save(w, QStringLiteral("提现"), QStringLiteral("TX"));
    EXPECT_EQ(w.Grid->rows(), 2);
    EXPECT_EQ(w.Grid->fixedRows(), 1);
}

QM_INSTANTIATE_ENGINES(SummaryTest);

} // namespace
} // namespace qm::vouchers
