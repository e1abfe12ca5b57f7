// The detail ledger window offscreen: opened from its list-bar key through its conditions, the
// book rights by code level, the dimension rows (with "无" ending the chain), 数量, the voucher
// behind a line, the export, and the condition dialog's level boxes.

#include "books/BookDesk.h"
#include "platform/testing/LockedWrites.h"
#include "books/conditions/FrmMingXiCX.h"
#include "books/detail/DetailLedgerStore.h"
#include "books/detail/FrmMingXiMain.h"
#include "books/tests/LedgerFixture.h"

#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/office/testing/PrintCapture.h"
#include "vouchers/query/FrmPzCXMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// The opening stands on the parent 1002 and the lines on its two children, so the parent's ledger
// is right only if it gathers them: 500 + 100 - 40 = 560. 1002 and 6601 get book rights, because
// an account without one is refused.
class DetailLedgerWindowTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        bookRight(QStringLiteral("1002"));
        bookRight(QStringLiteral("6601"));
        opening(QStringLiteral("1002"), 500);
        line(QDate(2024, 3, 2), 1, QStringLiteral("1002-01"), 100, 0);
        line(QDate(2024, 3, 9), 2, QStringLiteral("1002-02"), 0, 40);
    }
    // LX 1 marks a book right, LX 0 a voucher right. isWL 1 makes it a partner right, which
    // reaches down to the sub-accounts. The rights count for one user, by default 001.
    void bookRight(const QString& cate, int isWL = 0, const QString& user = QStringLiteral("001"))
    {
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateQX (AccountID, Cate, LX, iswl) VALUES (?, ?, 1, ?)"),
                                          {user, cate, isWL});
    }
    // Hands the conditions straight to RefCateList, so these tests do not depend on the dialog; 1
    // to 10 is the level range the dialog itself gives by default.
    FrmMingXiMain& ledgerOf(const QString& code)
    {
        FrmMingXiMain& w = ui::form<FrmMingXiMain>();
        w.RefCateList(LedgerCondition{false, code, 1, 12, 1, 10});
        return w;
    }
    static QStringList column(const ui::FlexGrid& grid, int c)
    {
        QStringList out;
        for (int r = 1; r < grid.rows(); ++r)
            out << grid.textMatrix(r, c);
        return out;
    }
    // Gives 6601 two dimensions and two lines that differ in both: voucher 3 has 甲一 and the
    // warehouse 东库, voucher 4 has 甲二 and no warehouse. addDimension comes first, since the update
    // and the items refer to dimA. The vouchers are 3 and 4 because SetUp has already entered two.
    void dimensionChart()
    {
        addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET dimA = 1, CKGL = 1 WHERE Code = '6601'"));
        addItem(QStringLiteral("dimA"), 1, QStringLiteral("甲一"));
        addItem(QStringLiteral("dimA"), 2, QStringLiteral("甲二"));
        addItem(QStringLiteral("DBck_ID"), 3, QStringLiteral("东库"));
        line(QDate(2024, 3, 3), 3, QStringLiteral("6601"), 0, 10, {{QStringLiteral("dimA"), 1}, {QStringLiteral("DBck_ID"), 3}});
        line(QDate(2024, 3, 4), 4, QStringLiteral("6601"), 0, 20, {{QStringLiteral("dimA"), 2}});
    }
};

TEST_P(DetailLedgerWindowTest, BookRightsCompareByCodeLevel)
{
    struct Case {
        const char* name;
        const char* right;
        int isWL;
        const char* account;
        bool sees;
    };
    // One code lies below another when it continues with a hyphen: 1002-01 is below 1002, while
    // 10021 merely shares its digits. An ordinary right opens its own account and the parent above
    // it, but no child. A partner right works the other way: its own account and those below,
    // neither the parent nor a sibling.
    const Case cases[] = {
        {"a right on the account", "1001", 0, "1001", true},
        {"a right below opens the parent", "1002-01", 0, "1002", true},
        {"a look-alike opens nothing", "10021", 0, "1002", false},
        {"a right on the parent does not open the child", "2202", 0, "2202-01", false},
        {"a partner right opens its sub-accounts", "1122", 1, "1122-03", true},
        {"a partner right opens the account itself", "1122", 1, "1122", true},
        {"a partner right opens no sibling", "2241-01", 1, "2241-02", false},
        {"a partner right is no right below", "1122-03", 1, "1122", false},
    };
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CateQX"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CateQX"));
        bookRight(QString::fromLatin1(c.right), c.isWL);
        // This row and the next must not count, though both name the very account asked for. They
        // make the refused cases fail if the user or LX were ignored.
        bookRight(QString::fromLatin1(c.account), 0, QStringLiteral("002")); // another user's
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CateQX (AccountID, Cate, LX, iswl) VALUES ('001', ?, 0, 0)"),
            {QString::fromLatin1(c.account)}); // a voucher right only
        EXPECT_EQ(DetailLedgerStore(db()).maySee(QStringLiteral("001"), QString::fromLatin1(c.account)), c.sees);
    }
}

TEST_P(DetailLedgerWindowTest, TheListBarKeyShowsTheConditionsThenTheLedger)
{
    bool shown = false;
    // Each step is queued before the modal window it works on opens, because the call that shows
    // the window returns after it has closed.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<FrmMingXiCX*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->startDate->currentText(), QStringLiteral("2024-03"));
        dialog->TxtZBCate[0]->setText(QStringLiteral("1002"));
        dialog->startDate->setCurrentIndex(0);
        QTimer::singleShot(0, [&shown] {
            auto* w = qobject_cast<FrmMingXiMain*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            shown = true;
            EXPECT_EQ(w->CateCombo->itemText(0), QStringLiteral("1002 银行存款"));
            EXPECT_EQ(w->CateCombo->count(), 3); // 1002, 1002-01, 1002-02; never 10021
            // The period starts in January, but January and February have no lines and so no total
            // rows. The balance ends at 500 + 100 - 40 = 560.00.
            EXPECT_EQ(column(*w->Grid, 2), (QStringList{"期初余额", "摘要1", "摘要2", "本月合计", "本年累计"}));
            EXPECT_EQ(column(*w->Grid, 9).last(), QStringLiteral("560.00"));
            EXPECT_EQ(w->Grid->textMatrix(4, 0), QStringLiteral("2024年03月31日"));
            w->ToolBar_ButtonClick(QStringLiteral("guanbi"));
        });
        dialog->ZWCMD[0]->click();
    });
    openDetailLedger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(ui::isLoaded<FrmMingXiMain>());
    EXPECT_FALSE(ui::isLoaded<FrmMingXiCX>()) << "the conditions go with the ledger";

    QTimer::singleShot(0, [] { qobject_cast<FrmMingXiCX*>(QApplication::activeModalWidget())->ZWCMD[1]->click(); });
    openDetailLedger();
    EXPECT_FALSE(ui::isLoaded<FrmMingXiCX>());
    EXPECT_FALSE(ui::isLoaded<FrmMingXiMain>());
}

TEST_P(DetailLedgerWindowTest, RefusedAccountsAndUnopenedBooksSaySo)
{
    FrmMingXiMain& w = ledgerOf(QStringLiteral("2202"));
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("您没有查看此科目的权限!")});
    EXPECT_EQ(w.CateCombo->currentText(), QStringLiteral("2202 应付账款")) << "the refused account stays selected";
    ui::unload(w);

    // 1002 does have a right, so the message now comes from the missing period. Clearing the
    // recorded texts keeps the first refusal out of the comparison.
    removePeriod();
    dialogs->clearShown();
    ledgerOf(QStringLiteral("1002"));
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("本帐套未建账!")});
}

TEST_P(DetailLedgerWindowTest, DimensionRowsNarrowAndNoneEndsTheChain)
{
    dimensionChart();
    FrmMingXiMain& w = ledgerOf(QStringLiteral("6601"));
    // The first row starts on the warehouses with no value chosen, and a row without a value does
    // not filter, so both vouchers are listed. 6601 has no opening row: the empty numbers belong
    // to the month's and the year's totals.
    ASSERT_EQ(w.cbXM[0]->count(), 2);
    EXPECT_EQ(w.cbXM[0]->itemText(0), QStringLiteral("仓库核算"));
    EXPECT_EQ(w.cbXM[0]->itemText(1), QStringLiteral("甲"));
    EXPECT_EQ(w.cbValue[0]->count(), 1) << "the warehouses";
    EXPECT_EQ(w.cbValue[0]->currentIndex(), -1);
    EXPECT_FALSE(w.cbXM[1]->isEnabled());
    EXPECT_EQ(column(*w.Grid, 1), (QStringList{"3", "4", "", ""}));

    // The dimension is chosen before its value, because the value box is filled from it; index 0
    // is then 甲一, which voucher 3 alone carries.
    w.cbXM[0]->setCurrentIndex(1);
    w.cbValue[0]->setCurrentIndex(0);
    EXPECT_EQ(column(*w.Grid, 1), (QStringList{"3", "", ""}));

    w.cbLinkOper[0]->setCurrentIndex(1); // 或者
    EXPECT_TRUE(w.cbXM[1]->isEnabled());
    w.cbXM[1]->setCurrentIndex(1);
    w.cbValue[1]->setCurrentIndex(1);
    EXPECT_EQ(column(*w.Grid, 1), (QStringList{"3", "4", "", ""}));
    w.cbLinkOper[1]->setCurrentIndex(2); // 并且
    // cbXM[2] was left on its first entry, the warehouses, so no dimension needs choosing for this
    // row.
    w.cbValue[2]->setCurrentIndex(0);    // 东库
    EXPECT_EQ(w.activeConditions().size(), 3);
    EXPECT_EQ(LedgerPageWriter::filterText(w.conditionTexts()), QStringLiteral("甲 = 甲一 或 甲 = 甲二 并且 仓库核算 = 东库"));

    w.cbLinkOper[0]->setCurrentIndex(0); // 无: rows 1 and 2 stop counting
    EXPECT_FALSE(w.cbXM[2]->isEnabled());
    EXPECT_FALSE(w.cbLinkOper[1]->isEnabled());
    EXPECT_EQ(w.activeConditions().size(), 1);

    // 数量 shows the quantity columns and drops the choices.
    EXPECT_EQ(w.Grid->colWidth(5), 0);
    // With the chosen values dropped the filter is gone as well, and voucher 4 is listed again.
    w.ToolBar->button(QStringLiteral("shuliang"))->trigger();
    EXPECT_GT(w.Grid->colWidth(5), 0);
    EXPECT_EQ(w.cbValue[0]->currentIndex(), -1);
    EXPECT_EQ(column(*w.Grid, 1), (QStringList{"3", "4", "", ""}));
}

TEST_P(DetailLedgerWindowTest, ALineOpensItsVoucherAndTotalsOpenNothing)
{
    FrmMingXiMain& w = ledgerOf(QStringLiteral("1002"));
    w.Grid->setRow(4); // 本月合计
    w.Grid_DblClick();
    EXPECT_FALSE(ui::isLoaded<vouchers::FrmPzCXMain>());
    // Below the heading stand the opening, two lines and two totals, so row 3 is the second line
    // entered and its voucher has autoNum 2.
    w.Grid->setRow(3);
    int shownVoucher = 0;
    QTimer::singleShot(0, [&shownVoucher] {
        auto* browser = qobject_cast<vouchers::FrmPzCXMain*>(QApplication::activeModalWidget());
        ASSERT_NE(browser, nullptr);
        shownVoucher = browser->list().current().autoNum;
        browser->ToolBar_ButtonClick(QStringLiteral("close"));
    });
    w.Grid_DblClick();
    EXPECT_EQ(shownVoucher, 2);
}

TEST_P(DetailLedgerWindowTest, ExportWritesTheGridOrSaysItFailed)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("明细表.xls"));
    FrmMingXiMain& w = ledgerOf(QStringLiteral("1002"));
    // A cancelled file dialog is reported as a failed export, then the second click finds a path
    // and succeeds. The cancelled request is counted too, which makes two.
    dialogs->cancelFile();
    w.ToolBar_ButtonClick(QStringLiteral("daochu"));
    dialogs->chooseFile(path);
    w.ToolBar_ButtonClick(QStringLiteral("daochu"));
    EXPECT_EQ(dialogs->texts(), (QStringList{"导出失败!", "导出成功!"}));
    EXPECT_TRUE(QFileInfo::exists(path));
    ASSERT_EQ(dialogs->fileRequests().size(), 2u);
}

TEST_P(DetailLedgerWindowTest, ACancelledPrinterDialogPrintsNothing)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("明细账.pdf"));
    qm::testing::PrintCapture capture;
    FrmMingXiMain& w = ledgerOf(QStringLiteral("1002"));
    dialogs->cancelPrinter();
    w.ToolBar_ButtonClick(QStringLiteral("dayin"));
    EXPECT_TRUE(capture.printed().isEmpty());
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));

    dialogs->choosePdfFile(pdf);
    w.ToolBar_ButtonClick(QStringLiteral("dayin"));
    EXPECT_TRUE(QFileInfo::exists(pdf));
    const QString text = qm::testing::PrintCapture::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("摘要2"))) << text.toStdString();
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("共 1 页 第 1 页"))) << text.toStdString();

    // An empty ledger prints nothing and asks nothing.
    FrmMingXiMain& none = ledgerOf(QStringLiteral("9"));
    // No account row stands behind code 9, so the printer is not asked again and the count stays
    // at 2: the cancelled request and the PDF.
    none.ToolBar_ButtonClick(QStringLiteral("dayin"));
    EXPECT_EQ(dialogs->printerRequests().size(), 2u);
}

TEST_P(DetailLedgerWindowTest, ConditionDialogReadsItsLevelBoxes)
{
    FrmMingXiCX& d = ui::form<FrmMingXiCX>();
    struct Case {
        const char* name;
        const char* first;
        const char* last;
        bool details;
        int firstLevel;
        int lastLevel;
    };
    // The leading digits are read, "2级" as 2 and "3 " as 3, and then held in range: 0 becomes 1
    // and 99 becomes 10. With 明细科目 ticked the first level is 0 whatever its box holds; the box
    // itself stays enabled and UpDown1 is switched off.
    const Case cases[] = {
        {"defaults", "1", "10", false, 1, 10},
        {"leading numbers", "2级", "3 ", false, 2, 3},
        {"held within 1 to 10", "0", "99", false, 1, 10},
        {"empty boxes take their defaults", "", "", false, 1, 10},
        {"明细科目 reads 0 as the first level", "3", "4", true, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.tJC->setText(QString::fromUtf8(c.first));
        d.tJC1->setText(QString::fromUtf8(c.last));
        d.chMXKM->setChecked(c.details);
        EXPECT_EQ(d.condition().firstLevel, c.firstLevel);
        EXPECT_EQ(d.condition().lastLevel, c.lastLevel);
        EXPECT_EQ(d.UpDown1->isEnabled(), !c.details);
        EXPECT_TRUE(d.tJC->isEnabled());
    }
    // Reading the conditions accepts nothing: SCancel stays true until an OK goes through.
    EXPECT_TRUE(d.SCancel);

    // A level beyond what Layering holds is refused on OK, naming the box, instead of being held
    // at the deepest level; the box not read under 明细科目 is not judged.
    d.chMXKM->setChecked(false);
    // The 99 above is within the range the message names and is quietly held at 10, but 1e10 is
    // far outside it. OK is refused, SCancel stays true and the text is selected, ready to be
    // typed over.
    d.tJC->setText(QStringLiteral("1e10"));
    d.tJC1->setText(QStringLiteral("3"));
    d.ZWCMD[0]->click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("级次必须是 -32768 到 32767 之间的整数。")});
    EXPECT_TRUE(d.SCancel);
    EXPECT_EQ(d.tJC->selectedText(), QStringLiteral("1e10"));
    // The box still holds 1e10; ticking 明细科目 alone lets the same OK through, with the 3 of the
    // other box as the last level.
    d.chMXKM->setChecked(true);
    d.ZWCMD[0]->click();
    EXPECT_FALSE(d.SCancel);
}

QM_INSTANTIATE_ENGINES(DetailLedgerWindowTest);

} // namespace
} // namespace qm::books
