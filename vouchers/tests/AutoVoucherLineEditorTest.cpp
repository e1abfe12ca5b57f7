// The line editor offscreen, opened from the definitions window: an account's side, quantity
// boxes and dimension rows; a formula taken from the wizard; a line added and changed.

#include "vouchers/autovouchers/AutoVoucherStore.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/autovouchers/FrmCerAuto.h"
#include "vouchers/autovouchers/FrmCerAutoRow.h"
#include "common/pickers/FrmSummary.h"
#include "vouchers/tests/DeskFixture.h"
#include "vouchers/wizard/FrmCerAutoWizard.h"

#include "core/UCCommand.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

// Works the line editor through its real widgets on a seeded database and reads the stored lines
// back. SetUp leaves one account, one project and one period-end definition numbered 1. An opening
// call such as mnuAddRowch_Click returns only when its window closes, so each test first queues a
// zero-delay timer whose lambda fills in and closes the window from inside. What the editor saved
// is then checked through a new AutoVoucherStore and through the definitions grid.
class AutoVoucherLineEditorTest : public testing::DeskWindowTest {
protected:
    void SetUp() override
    {
        DeskWindowTest::SetUp();
        // Both are globals that outlive a test, so they are set again here. The kind has to match
        // the store used below, or the window would look among other definitions.
        gAutoCerKind = AutoVoucherKind::PeriodEnd;
        gAutoCerID.clear();
        addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
        // The fields listed here decide what the editor offers: XMHS_ID and dimA become the two
        // rows of FZGrid, and Quantity opens Text1[4].
        addAccount({QStringLiteral("1405"),
                    QStringLiteral("库存商品"),
                    {QStringLiteral("XMHS_ID"), QStringLiteral("dimA"), QStringLiteral("Quantity"), QStringLiteral("dffs")}});
        addProject(12, QStringLiteral("甲项目"), QStringLiteral("1405"));
        AutoVoucherStore(db(), AutoVoucherKind::PeriodEnd)
            .add({QStringLiteral("1"), QStringLiteral("结转"), QStringLiteral("张三")});
    }
};

TEST_P(AutoVoucherLineEditorTest, AddingAndChangingALine)
{
    FrmCerAuto& w = ui::form<FrmCerAuto>();
    // Queued before mnuAddRowch_Click, since nothing after that call runs until the editor has
    // closed.
    QTimer::singleShot(0, [] {
        FrmCerAutoRow& e = ui::form<FrmCerAutoRow>();
        EXPECT_EQ(e.Text1[0]->text(), QStringLiteral("0"));
        // The summary and the formulas take their columns' widths.
        EXPECT_EQ(
            (QList<int>{e.Text1[1]->maxLength(), e.Text1[3]->maxLength(), e.Text1[4]->maxLength(), e.Text1[5]->maxLength()}),
            (QList<int>{200, 4000, 4000, 4000}));
        EXPECT_TRUE(e.chToMXList->isEnabled());
        e.setAccount(QStringLiteral("1405"));
        EXPECT_TRUE(e.OptDir[1]->isChecked()) << "credit entries only";
        EXPECT_FALSE(e.OptDir[0]->isEnabled());
        EXPECT_TRUE(e.Text1[4]->isEnabled());
        EXPECT_EQ(e.FZGrid->rows(), 2);
        e.Text1[1]->setText(QStringLiteral("结转成本"));
        e.Text1[4]->setText(QStringLiteral("2"));
        // The amount from the wizard, opened on the account tab with the account preset.
        QTimer::singleShot(0, [] {
            // Nested in the same way: this runs while UCCommand1_Click(0) holds the wizard open,
            // so the formula is already in Text1[3] when that call returns.
            FrmCerAutoWizard& z = ui::form<FrmCerAutoWizard>();
            EXPECT_EQ(z.forTab->currentIndex(), 0);
            EXPECT_EQ(z.TxtZSCS[0]->text(), QStringLiteral("1405"));
            z.Cmdformula[0]->click(); // QC, the first row
            z.Cmdformula[2]->click();
        });
        e.UCCommand1_Click(0);
        EXPECT_EQ(e.Text1[3]->text(), QStringLiteral("QC(\"1405\", \"月\", \"借\", \"金额\")"));
        // FZGrid has no header row, so row 0 is the first dimension, the project. Column 2 holds
        // the name shown and column 3 the key that is saved.
        e.FZGrid->setTextMatrix(0, 2, QStringLiteral("甲项目"));
        e.FZGrid->setCell(0, 3, QStringLiteral("12"), 12); // as the picker leaves it
        e.Command1[0]->click();
    });
    w.mnuAddRowch_Click();
    const QVector<AutoVoucherLine> lines = AutoVoucherStore(db(), AutoVoucherKind::PeriodEnd).lines(QStringLiteral("1"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].side, QStringLiteral("贷"));
    EXPECT_TRUE(lines[0].isQuantity);
    // Three outcomes to keep apart: the chosen project gives its key 12, dimA belongs to the
    // account but was left blank and gives 0, and DBck_ID is not one of the account's dimensions
    // and gives -1.
    EXPECT_EQ(lines[0].items.value(QStringLiteral("XMHS_ID")).toInt(), 12);
    EXPECT_EQ(lines[0].items.value(QStringLiteral("dimA")).toInt(), 0);
    EXPECT_EQ(lines[0].items.value(QStringLiteral("DBck_ID")).toInt(), -1);
    EXPECT_EQ(w.lineRows(), 1);
    EXPECT_EQ(w.Grid->textMatrix(1, FrmCerAuto::ColProjectName), QStringLiteral("甲项目"));

    // The edit command works on the current grid row. Row 0 is the header, so row 1 is the first
    // line.
    w.Grid->setRow(1);
    QTimer::singleShot(0, [] {
        FrmCerAutoRow& e = ui::form<FrmCerAutoRow>();
        EXPECT_FALSE(e.chToMXList->isEnabled());
        EXPECT_EQ(e.Text1[2]->text(), QStringLiteral("1405"));
        EXPECT_EQ(e.FZGrid->rows(), 2) << "the project and 甲, the warehouse is not carried";
        // Ticking this box is what turns the saved code 1405 into 1405*.
        e.chFZList->setChecked(true);
        e.Command1[0]->click();
    });
    w.mnuEditRowch_Click();
    EXPECT_EQ(w.Grid->textMatrix(1, FrmCerAuto::ColCode), QStringLiteral("1405*"));
    EXPECT_EQ(w.Grid->textMatrix(1, FrmCerAuto::ColSummary), QStringLiteral("结转成本"));
}

// The summary button picks from the standard summaries: the chosen name, trimmed as listed, fills
// the summary box; Esc leaves the box as it was. The list is unloaded after each pick.
TEST_P(AutoVoucherLineEditorTest, SummaryPickedFromTheStandardSummaries)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO IDSummary (IDSum, ZJM, Summary) VALUES (1, 'jz', ' 结转成本 '), (2, 'ft', '分摊费用')"));
    FrmCerAutoRow& e = ui::form<FrmCerAutoRow>();
    e.Text1[1]->setText(QStringLiteral("手写"));
    const auto answer = [](Qt::Key key) {
        // The key is captured by value because the lambda runs after answer has returned. A failed
        // ASSERT leaves only this lambda, not the test.
        QTimer::singleShot(0, [key] {
            auto* list = qobject_cast<common::FrmSummary*>(QApplication::activeModalWidget());
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(list->button(QStringLiteral("xz"))->isEnabled());
            EXPECT_FALSE(list->button(QStringLiteral("clo"))->isEnabled());
            // A header and the two summaries inserted above, so row 2 is 分摊费用.
            ASSERT_EQ(list->Grid->rows(), 3);
            list->Grid->setRow(2);
            QTest::keyClick(list->Grid, key);
        });
    };
    answer(Qt::Key_Escape);
    e.UCCommand1[4]->Click();
    EXPECT_EQ(e.Text1[1]->text(), QStringLiteral("手写"));
    EXPECT_FALSE(ui::isLoaded<common::FrmSummary>());

    answer(Qt::Key_Return);
    e.UCCommand1[4]->Click();
    EXPECT_EQ(e.Text1[1]->text(), QStringLiteral("分摊费用"));
    EXPECT_FALSE(ui::isLoaded<common::FrmSummary>());
    // The editor was loaded directly, without a call that closes it, so the test unloads it
    // itself.
    ui::unload(e);
}

QM_INSTANTIATE_ENGINES(AutoVoucherLineEditorTest);

} // namespace
} // namespace qm::vouchers
