/*
 * Drives the voucher generation window the way a user does: it clicks the source options and
 * command buttons, then reads the grid, the totals and the dialog texts. The fixture fills the
 * program's global variables before a window opens and clears the connections after the windows
 * are gone. A test stages rows or adds a receipt first, calls open(), and picks a source, since
 * picking is what lists the rows. Where a voucher is generated, a timer queued beforehand closes
 * the voucher entry window that appears.
 */
#include "documents/docvouchers/FrmWBPZ.h"
#include "platform/testing/LockedWrites.h"
#include "documents/docvouchers/tests/DocumentVoucherFixture.h"

#include "core/OutsideSource.h"
#include "core/SignInContext.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/entry/frmCerInput.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using testing::DocumentVoucherTest;

// The window takes its connection, user, work date and outside source from globals, so these must
// be set before open(). A test that needs another outside source changes gWBConnStr first.
class FrmWBPZTest : public DocumentVoucherTest {
protected:
    void SetUp() override
    {
        DocumentVoucherTest::SetUp();
        gConn = site().connect(accountName());
        gUserCode = QStringLiteral("001");
        gUserName = user();
        gWorkDate = QDate(2024, 3, 20);
        gZT = QStringLiteral("示范账套");
        gSJQRsk = true;
        // The window gets the outside source as text and opens its own connection from it; the
        // fixture's outside() stays a separate connection for staging and checking.
        gWBConnStr = core::OutsideSource::textOf(outside(), site().settings());
    }
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        // Objects released with deleteLater() wait for an event loop, and none runs here. Sending
        // the deletions by hand destroys them before gConn is reset, so no widget outlives the
        // connection it may use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gConn.reset();
        gWBConnStr.clear();
        DocumentVoucherTest::TearDown();
    }
    FrmWBPZ& open()
    {
        FrmWBPZ& w = ui::form<FrmWBPZ>();
        ui::show(w);
        return w;
    }
    QStringList titles(const ui::FlexGrid& g)
    {
        QStringList out;
        for (int c = 0; c < g.cols(); ++c)
            out << g.textMatrix(0, c);
        return out;
    }
    // A column of width 0 counts as hidden and is reported by its heading, so a hidden column
    // without a heading shows up as an empty string.
    QStringList hidden(const ui::FlexGrid& g)
    {
        QStringList out;
        for (int c = 0; c < g.cols(); ++c)
            if (g.colWidth(c) == 0)
                out << g.textMatrix(0, c);
        return out;
    }
    int stageLine(db::Connection& on, const char16_t* code, double debit, double credit)
    {
        return stage(on, {{QStringLiteral("科目代码"), QString::fromUtf16(code)},
                          {QStringLiteral("JFJE"), debit},
                          {QStringLiteral("DFJE"), credit}});
    }

    qm::testing::ScriptedDialogs dialogs;
};

// Row counts include the heading: the window opens with a heading and one blank line, hence 2. The
// options are 0 for the outside rows, 1 for receipts and 2 for the rows staged in the account set.
// One receipt makes a debit and a credit line, so its grid has 3 rows and a credit total of
// 300.00.
TEST_P(FrmWBPZTest, EachSourceHasItsLayout)
{
    addReceipt(QStringLiteral("0000001"), {});
    FrmWBPZ& w = open();
    EXPECT_TRUE(w.outsideOpen());
    EXPECT_EQ(w.PzDate->date(), QDate(2024, 3, 20));
    EXPECT_EQ(titles(*w.Grid), (QStringList{"摘    要", "科目代码", "科目名称", "借方金额", "贷方金额"}));
    EXPECT_EQ(w.Grid->rows(), 2);

    w.pzOpt[2]->click();
    EXPECT_EQ(w.Grid->cols(), 17);
    EXPECT_EQ(w.Grid->rows(), 2); // no waiting line: the blank line stays
    EXPECT_EQ(hidden(*w.Grid), (QStringList{"cashrun_ID", "xmhs_ID", "DBck_ID", "BMHS_ID", ""}));
    EXPECT_EQ(w.lblDebitSum->text(), QStringLiteral("0.00"));

    w.pzOpt[1]->click();
    EXPECT_EQ(titles(*w.Grid).mid(0, 8),
              (QStringList{"摘    要", "科目代码", "科目名称", "借方金额", "贷方金额", "现金流量", "现金流量id", "票据号"}));
    EXPECT_EQ(w.Grid->cols(), 9);
    EXPECT_EQ(w.Grid->rows(), 3);
    EXPECT_EQ(w.lblCreditSum->text(), QStringLiteral("300.00"));
}

TEST_P(FrmWBPZTest, WithoutAnOutsideSourceTheSettlementOptionWarns)
{
    const struct {
        const char* name;
        QString source;
        const char* warning; // nullptr: the source is set but does not open
    } cases[] = {
        {"nothing set", QString(), nullptr},
        {"the file form without a file", core::OutsideSource::fileText(QString()), nullptr},
        {"a file that is not there", core::OutsideSource::fileText(QStringLiteral("/nowhere/outside.db")),
         "3044'/nowhere/outside.db' 不是一个有效的路径。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier dialogs are dropped so that the exact comparison below sees one text, the
        // warning of this case.
        dialogs.clearShown();
        gWBConnStr = c.source;
        FrmWBPZ& w = open();
        EXPECT_FALSE(w.outsideOpen());
        // No source set is said in words, with where to set one; no error number glued to an empty path.
        EXPECT_EQ(dialogs.texts(), QStringList{c.warning ? QString::fromUtf8(c.warning) : core::OutsideSource::notSetMessage()});
        w.pzOpt[0]->click();
        EXPECT_EQ(dialogs.texts().back(), QStringLiteral("无外部数据连接!"));
        EXPECT_EQ(w.Grid->cols(), 5);
        // The window is unloaded so that the next case opens with its own source.
        ui::unload<FrmWBPZ>();
    }
    EXPECT_TRUE(core::OutsideSource::notSetMessage().contains(QStringLiteral("外部数据连接设置")));
}

// Account 9999 is not in the chart, so the second line is marked in all its columns. The current
// row is put on 1 before generating, which makes the jump to the marked row 2 visible.
TEST_P(FrmWBPZTest, MarkedLineIsPaintedAndStopsGenerationOnItsRow)
{
    stageLine(db(), u"1001", 10, 0);
    stageLine(db(), u"9999", 0, 10);
    FrmWBPZ& w = open();
    w.pzOpt[2]->click();
    ASSERT_EQ(w.Grid->rows(), 3);
    for (int c = 0; c < w.Grid->cols(); ++c) {
        EXPECT_EQ(w.Grid->cellBackColor(2, c), ProposedVoucher::markColor()) << c;
        EXPECT_NE(w.Grid->cellBackColor(1, c), ProposedVoucher::markColor()) << c;
    }
    w.Grid->setRow(1);
    w.SCCmd[0]->click();
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("数据存在错误,不能生成凭证!"));
    EXPECT_EQ(w.Grid->row(), 2);
}

// While the correction frame is open the main frame is disabled, and confirming without an account
// keeps it open. Once 1405 is taken, the code, the name and the colour of the line change
// together, and no marked line is left to block generation.
TEST_P(FrmWBPZTest, CorrectionFramePutsTheAccountOnTheMarkedLine)
{
    stageLine(db(), u"1001", 10, 0);
    stageLine(db(), u"9999", 0, 10);
    FrmWBPZ& w = open();
    w.pzOpt[2]->click();
    // An unmarked cell sorts by its column; the marked line is then the first.
    w.Grid->setRow(1);
    w.Grid->setCol(1);
    w.CerFLcmd->click();
    EXPECT_FALSE(w.fraKM->isVisible());
    EXPECT_EQ(w.Grid->textMatrix(1, 1), QStringLiteral("1001"));
    w.Grid->setCol(0);
    w.Grid->setRow(2);
    w.Grid->setCol(1);
    w.CerFLcmd->click();
    ASSERT_TRUE(w.fraKM->isVisible());
    EXPECT_FALSE(w.fraDef->isEnabled());
    w.KmCmd[0]->click();
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("请选择科目!"));
    EXPECT_TRUE(w.fraKM->isVisible());
    // What the account picker leaves in the box.
    w.txtKMName->setProperty("Tag", QStringLiteral("1405"));
    w.txtKMName->setText(QStringLiteral("1405 库存商品"));
    w.KmCmd[0]->click();
    EXPECT_FALSE(w.fraKM->isVisible());
    EXPECT_TRUE(w.fraDef->isEnabled());
    EXPECT_EQ(w.Grid->textMatrix(2, 1), QStringLiteral("1405"));
    EXPECT_EQ(w.Grid->textMatrix(2, 2), QStringLiteral("库存商品"));
    EXPECT_NE(w.Grid->cellBackColor(2, 0), ProposedVoucher::markColor());
    EXPECT_FALSE(w.voucher().firstMarked());
}

TEST_P(FrmWBPZTest, GeneratedVoucherOpensInVoucherEntryAndTheWindowCloses)
{
    addReceipt(QStringLiteral("0000001"), {});
    FrmWBPZ& w = open();
    w.pzOpt[1]->click();
    int shownNumber = -1;
    // Queued before the click because the click does not come back until the entry window is
    // closed. The timer fires while that window is open, notes its voucher number and unloads it.
    // If no entry window is loaded, shownNumber stays -1 and the check below fails.
    QTimer::singleShot(0, [&shownNumber] {
        auto* entry = ui::WindowRegistry::instance().loaded<vouchers::frmCerInput>();
        if (!entry)
            return;
        shownNumber = entry->CerList().current().cerID;
        ui::unload(*entry);
    });
    w.SCCmd[0]->click();
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("已转入 3 月份 第 1 号凭证!"));
    EXPECT_EQ(shownNumber, 1);
    // Generation has closed the window, so w must not be used from here on.
    EXPECT_FALSE(ui::isLoaded<FrmWBPZ>());
}

// Without DBInputFinish the mark for W01 cannot be written, yet the voucher in the account set
// stands. The message about the unfinished marks comes just before the one with the voucher
// number.
TEST_P(FrmWBPZTest, OutsideMarksThatFailAreToldAndDoneWhenTheSourceIsListedAgain)
{
    qm::testing::locked(outside()).execute(QStringLiteral("DROP TABLE DBInputFinish"));
    stage(outside(), {{QStringLiteral("科目代码"), QStringLiteral("1001")},
                      {QStringLiteral("JFJE"), 10.0},
                      {QStringLiteral("凭证类别"), QStringLiteral("CoalyYunFeiZF")},
                      {QStringLiteral("分配表号"), QStringLiteral("W01,")}});
    stageLine(outside(), u"1405", 0, 10);
    stageLine(outside(), u"1405", 0, 0);
    FrmWBPZ& w = open();
    w.pzOpt[0]->click();
    ASSERT_EQ(w.Grid->rows(), 4);
    w.Grid->setRow(3);
    w.SCCmd[1]->click();
    QTimer::singleShot(0, [] {
        if (auto* entry = ui::WindowRegistry::instance().loaded<vouchers::frmCerInput>())
            ui::unload(*entry);
    });
    w.SCCmd[0]->click();
    const QStringList shown = dialogs.texts();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.at(shown.size() - 2), QStringLiteral("凭证已生成，外部数据标记未完成，下次打开时自动补做!"));
    EXPECT_EQ(shown.last(), QStringLiteral("已转入 3 月份 第 1 号凭证!"));
    // Two rows in the voucher and the removed one: the failed marking changed none of them.
    EXPECT_EQ(number(outside(), QStringLiteral("SELECT count(*) FROM pz_gdpzk WHERE 工序状态 = 0")), 3);

    qm::testing::locked(outside()).execute(
        QStringLiteral("CREATE TABLE DBInputFinish (完成报告单号 VARCHAR(60), 运杂或劳务费 INTEGER, "
                       "结算凭证 VARCHAR(100), 支付凭证 VARCHAR(100))"));
    FrmWBPZ& again = open();
    again.pzOpt[0]->click();
    // The claimed rows were marked before the list was read; the removed line waits.
    EXPECT_EQ(number(outside(), QStringLiteral("SELECT count(*) FROM pz_gdpzk WHERE 工序状态 = 0")), 1);
    EXPECT_EQ(again.voucher().lines().size(), 1);
}

// Removing a line takes it out of the list and leaves its staged row waiting, so both rows still
// count at the end. With one line left the 17 columns stay; after the last one the opening layout
// of 5 columns returns.
TEST_P(FrmWBPZTest, DeletingLinesLeavesTheEmptyLayoutAtTheLast)
{
    stageLine(db(), u"1001", 10, 0);
    stageLine(db(), u"1405", 0, 10);
    FrmWBPZ& w = open();
    w.pzOpt[2]->click();
    w.SCCmd[1]->click();
    EXPECT_EQ(w.Grid->rows(), 2);
    EXPECT_EQ(w.Grid->cols(), 17);
    w.SCCmd[1]->click();
    EXPECT_EQ(w.Grid->cols(), 5);
    EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM pz_gdpzk WHERE 工序状态 = 0")), 2);
}

QM_INSTANTIATE_WIDGET_SUITE(FrmWBPZTest);

} // namespace
} // namespace qm::documents
