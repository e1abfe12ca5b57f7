/*
 * Works the partner window through toolbar actions, clicks and typing, then compares widgets,
 * recorded dialogs and tables. The register, open and import tabs share one toolbar, whose buttons
 * are read as a row of ones and zeros that tells the state the window is in. A change on one tab
 * has to reach the others: a saved partner appears in the open tab's list, and an imported one in
 * the register. Answers and file names for dialogs are queued before the action that asks for
 * them.
 */
#include "common/widgets/KeyedTree.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/partners/PartnerImportTab.h"
#include "accounts/partners/PartnerOpenTab.h"
#include "accounts/partners/PartnerRegisterTab.h"
#include "accounts/partners/frmWLDW.h"
#include "accounts/tests/WindowsFixture.h"
#include "core/OutsideSource.h"

#include "core/SignInContext.h"
#include "platform/db/SiteSettings.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::WindowsTest;

namespace {

// The partner window over a register of two partners and one partner control account.
class PartnerWindowTest : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        addPartner(1, QStringLiteral("华东公司"), QStringLiteral("HDGS"));
        // Sorts ahead of 华东公司 in the grid, so partner 2 stands in row 1 and partner 1 in row 2.
        // The tests below click rows by this order.
        addPartner(2, QStringLiteral("abc贸易"), QStringLiteral("ABCMY"));
        addAccount("1122", "应收账款", "YSZK", false, true);
    }
    // Tests that need more rows at the start, such as the partner types, insert them before
    // calling this.
    frmWLDW& open()
    {
        frmWLDW& w = ui::form<frmWLDW>();
        ui::show(w);
        return w;
    }
    static void press(frmWLDW& w, const QString& key) { w.button(key)->trigger(); }
    // Clicks the middle of the tab's rectangle, so the change of tab runs through the tab bar's
    // mouse handling as it does for a user.
    static void clickTab(frmWLDW& w, int index)
    {
        QTabBar* bar = w.SSTab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // One digit per button, in the order add, delete, edit, save, cancel, print, close. "1000011"
    // means that add, print and close can be used, "0001100" that an edit is open and only save
    // and cancel are left.
    static QString enabled(const frmWLDW& w)
    {
        QString out;
        for (const QLatin1String key :
             {common::MasterDataEditor::Add, common::MasterDataEditor::Delete, common::MasterDataEditor::Edit,
              common::MasterDataEditor::Save, common::MasterDataEditor::Cancel, common::MasterDataEditor::Print,
              common::MasterDataEditor::Close})
            out += w.button(key)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }
};

} // namespace

TEST_P(PartnerWindowTest, RegisterAddsEditsAndRefusesAnEmptyName)
{
    frmWLDW& w = open();
    EXPECT_EQ(w.SSTab1->currentIndex(), frmWLDW::RegisterTab);
    EXPECT_EQ(enabled(w), QStringLiteral("1000011")) << "删除 and 编辑 wait for a row";
    EXPECT_EQ(column(*w.RegisterPage->WldwList, 1), (QStringList{"abc贸易", "华东公司"}));

    // The box shows the proposed code, one above the largest in use: 2 + 1 = 3.
    press(w, common::MasterDataEditor::Add);
    EXPECT_EQ(w.RegisterPage->Text1[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(enabled(w), QStringLiteral("0001100"));
    // While an add or edit is open the tabs are locked, so the user has to save or cancel before
    // leaving the page.
    EXPECT_FALSE(w.SSTab1->tabBar()->isEnabled());
    press(w, common::MasterDataEditor::Save);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("单位名称不能为空!")});
    EXPECT_EQ(enabled(w), QStringLiteral("0001100")) << "the add goes on";

    w.RegisterPage->Text1[1]->setText(QStringLiteral(" 南方公司 "));
    // Return in the name box fills the mnemonic from the name; the blanks round 南方公司 leave no
    // trace in NFGS.
    QTest::keyClick(w.RegisterPage->Text1[1], Qt::Key_Return);
    EXPECT_EQ(w.RegisterPage->Text1[2]->text(), QStringLiteral("NFGS"));
    w.RegisterPage->Text1[2]->clear();
    // Typed key by key, because the capitals are made in the box during entry; digits and the
    // hyphen pass unchanged.
    QTest::keyClicks(w.RegisterPage->Text1[2], QStringLiteral("nf-1"));
    EXPECT_EQ(w.RegisterPage->Text1[2]->text(), QStringLiteral("NF-1"));
    press(w, common::MasterDataEditor::Save);
    EXPECT_EQ(enabled(w), QStringLiteral("1000011"));
    EXPECT_EQ(column(*w.RegisterPage->WldwList, 1).last(), QStringLiteral("南方公司"));
    // The open tab has its own list of partners, which has to be refilled after a save on the
    // register tab.
    EXPECT_EQ(w.OpenPage->DwList->item(w.OpenPage->DwList->count() - 1)->text(), QStringLiteral("南方公司"));
    EXPECT_EQ(text(QStringLiteral("SELECT Zjm FROM IDWldw WHERE ID = 3")), QStringLiteral("NF-1"));

    clickCell(*w.RegisterPage->WldwList, 2, 1);
    EXPECT_EQ(w.RegisterPage->Text1[1]->text(), QStringLiteral("华东公司"));
    press(w, common::MasterDataEditor::Edit);
    w.RegisterPage->Text1[1]->setText(QStringLiteral("华东集团"));
    press(w, common::MasterDataEditor::Save);
    EXPECT_EQ(w.RegisterPage->WldwList->textMatrix(2, 1), QStringLiteral("华东集团"));
    EXPECT_FALSE(w.OpenPage->DwList->findItems(QStringLiteral("华东集团"), Qt::MatchExactly).isEmpty());
}

// The code box only shows the partner's code: what the edit reads and writes is the partner whose
// row was chosen, and a new partner gets the code proposed for it, whatever the box says.
TEST_P(PartnerWindowTest, TheRegisterKeepsThePartnersCodeBesideItsBox)
{
    frmWLDW& w = open();
    clickCell(*w.RegisterPage->WldwList, 2, 1);
    ASSERT_EQ(w.RegisterPage->Text1[1]->text(), QStringLiteral("华东公司"));
    // 2 is the code of another existing partner, so an edit that trusted the box would load abc贸易
    // and not fail visibly.
    w.RegisterPage->Text1[0]->setText(QStringLiteral("2"));
    press(w, common::MasterDataEditor::Edit);
    EXPECT_EQ(w.RegisterPage->Text1[1]->text(), QStringLiteral("华东公司")) << "the partner chosen is read again";
    // Changed a second time, now between edit and save: the first change tests what the edit
    // reads, this one what the save writes.
    w.RegisterPage->Text1[0]->setText(QStringLiteral("2"));
    w.RegisterPage->Text1[1]->setText(QStringLiteral("华东集团"));
    press(w, common::MasterDataEditor::Save);
    EXPECT_EQ(text(QStringLiteral("SELECT Name FROM IDWldw WHERE ID = 1")), QStringLiteral("华东集团"));
    EXPECT_EQ(text(QStringLiteral("SELECT Name FROM IDWldw WHERE ID = 2")), QStringLiteral("abc贸易"));

    press(w, common::MasterDataEditor::Add);
    // Code 1 is taken, so an add that used the box would be refused. The row gets the proposed
    // code 3.
    w.RegisterPage->Text1[0]->setText(QStringLiteral("1"));
    w.RegisterPage->Text1[1]->setText(QStringLiteral("南方公司"));
    press(w, common::MasterDataEditor::Save);
    EXPECT_EQ(text(QStringLiteral("SELECT Name FROM IDWldw WHERE ID = 3")), QStringLiteral("南方公司"));
    EXPECT_EQ(w.RegisterPage->WldwList->cellAs<int>(3, 0), 3);
}

TEST_P(PartnerWindowTest, FindAttachDetachAndDeleteProbe)
{
    frmWLDW& w = open();
    clickTab(w, frmWLDW::OpenTab);
    EXPECT_EQ(enabled(w), QStringLiteral("0000011"));
    // Tree keys are the letter K followed by the account code. Choosing the control account is not
    // enough for the attach button, CMDkh[0], which needs a partner from the list as well.
    clickNode(*w.OpenPage->WldwCate, w.OpenPage->WldwCate->node(QStringLiteral("K1122")));
    EXPECT_FALSE(w.OpenPage->CMDkh[0]->isEnabled()) << "no partner chosen yet";

    QTest::keyClicks(w.OpenPage->tFind, QStringLiteral("B"));
    w.OpenPage->cmdFind->click();
    ASSERT_NE(w.OpenPage->DwList->currentItem(), nullptr);
    EXPECT_EQ(w.OpenPage->DwList->currentItem()->text(), QStringLiteral("abc贸易")) << "letter case is ignored";
    EXPECT_TRUE(w.OpenPage->CMDkh[0]->isEnabled());
    w.OpenPage->CMDkh[0]->click();
    ASSERT_NE(w.OpenPage->WldwCate->node(QStringLiteral("K1122-1")), nullptr);
    EXPECT_EQ(w.OpenPage->WldwCate->node(QStringLiteral("K1122-1"))->text(0), QStringLiteral("abc贸易"));
    // The same partner under the same account again: the button still works and the store's
    // refusal appears as a dialog.
    w.OpenPage->CMDkh[0]->click();
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("此单位在此科目中已经存在!"));

    clickTab(w, frmWLDW::RegisterTab);
    clickCell(*w.RegisterPage->WldwList, 1, 1);
    // No answer is queued, because the refusal is shown in place of the confirmation question that
    // a free partner gets further down.
    press(w, common::MasterDataEditor::Delete);
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("此单位已开户,不允许删除!"));

    clickTab(w, frmWLDW::OpenTab);
    clickNode(*w.OpenPage->WldwCate, w.OpenPage->WldwCate->node(QStringLiteral("K1122-1")));
    // The expected text is given with the answer, so the question has to name both the control
    // account and the partner.
    dialogs.answer(ui::Answer::No, QStringLiteral("您真的要 从 1122 应收账款 科目中 删除 往来单位 [abc贸易] 吗?"));
    w.OpenPage->CMDkh[1]->click();
    EXPECT_NE(w.OpenPage->WldwCate->node(QStringLiteral("K1122-1")), nullptr);
    // After No the node stays, but the detach button, CMDkh[1], is off until a node is chosen.
    // That is why the node is clicked again before the second try.
    EXPECT_FALSE(w.OpenPage->CMDkh[1]->isEnabled());
    clickNode(*w.OpenPage->WldwCate, w.OpenPage->WldwCate->node(QStringLiteral("K1122-1")));
    dialogs.answer(ui::Answer::Yes);
    w.OpenPage->CMDkh[1]->click();
    EXPECT_EQ(w.OpenPage->WldwCate->node(QStringLiteral("K1122-1")), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category WHERE Code = '1122-1'")), 0);

    clickTab(w, frmWLDW::RegisterTab);
    clickCell(*w.RegisterPage->WldwList, 1, 1);
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除 abc贸易 吗?"));
    press(w, common::MasterDataEditor::Delete);
    EXPECT_EQ(column(*w.RegisterPage->WldwList, 1), QStringList{QStringLiteral("华东公司")});
    // The deletion also has to empty the partner's line on the open tab, which leaves 华东公司 alone.
    EXPECT_EQ(w.OpenPage->DwList->count(), 1);
}

TEST_P(PartnerWindowTest, ImportTabReadsTheOutsideSourceAndImportsARun)
{
    // The site settings are global; the earlier ones are kept here and put back in the last line
    // of the test.
    const db::SiteSettings previous = db::SiteSettings::current();
    db::SiteSettings::setCurrent(site().settings());
    auto outside = openOtherSet(QStringLiteral("outside"), false);
    qm::testing::locked(*outside).execute(QStringLiteral("CREATE TABLE KeHu (KHDM VARCHAR(20), KHMC VARCHAR(100))"));
    // The third name is already in the register. Its place at the end lets two partners through
    // before the import meets it.
    qm::testing::locked(*outside).execute(
        QStringLiteral("INSERT INTO KeHu VALUES ('n1', '南方公司'), ('x2', '西部公司'), ('z3', '华东公司')"));
    // Describes a partner type: its label, then the outside table, its code column and its name
    // column.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO InCostmer VALUES ('客户', 'KeHu', 'KHDM', 'KHMC')"));
    gWBConnStr = core::OutsideSource::textOf(*outside, site().settings());

    frmWLDW& w = open();
    clickTab(w, frmWLDW::ImportTab);
    EXPECT_EQ(w.ImportPage->ComboWbdr->currentText(), QStringLiteral("客户"));
    w.ImportPage->CMDwbdr[3]->click();
    // Codes come out in capitals: n1 in the outside table is N1 in the grid.
    EXPECT_EQ(column(*w.ImportPage->WBGrid, 0), (QStringList{"N1", "X2", "Z3"}));
    w.ImportPage->CMDwbdr[2]->click();
    // An existing name ends the run but does not undo it: the two partners before 华东公司 stay
    // imported and are counted.
    EXPECT_EQ(w.ImportPage->TxtWbdrXX->toPlainText(),
              QStringLiteral("本次导入从<南方公司>开始，已成功导入共:2条\n到：<华东公司> 已经存在，结束。"));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("发现名称 <华东公司> 已经存在! 终止导入"));
    // The first two entries are the partners from SetUp; what follows them is what the import
    // added.
    EXPECT_EQ(column(*w.RegisterPage->WldwList, 1).mid(2), (QStringList{"南方公司", "西部公司"}));

    // The table name is now more than a plain name, and loading the grid ends in the general
    // connection error.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE InCostmer SET TablName = 'KeHu; DROP TABLE KeHu'"));
    w.ImportPage->CMDwbdr[3]->click();
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("外部数据连接错误!"));
    gWBConnStr.clear();
    db::SiteSettings::setCurrent(previous);
}

TEST_P(PartnerWindowTest, PartnerTypesAreKeptThroughTheToolbar)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO InCostmer VALUES ('客户', 'KeHu', 'KHDM', 'KHMC')"));
    frmWLDW& w = open();
    clickTab(w, frmWLDW::ImportTab);
    EXPECT_EQ(enabled(w), QStringLiteral("0000011"));
    w.ImportPage->CMDwbdr[4]->click();
    EXPECT_TRUE(w.ImportPage->Frame1->isVisible());
    EXPECT_EQ(column(*w.ImportPage->WBdwLBGrid, 1), QStringList{QStringLiteral("KeHu")});

    press(w, common::MasterDataEditor::Add);
    // The first press adds a row at once, with no save in between. The second would add the same
    // row again and is refused, so exactly one dialog is recorded.
    press(w, common::MasterDataEditor::Add);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("错误: 存在相同记录！")});
    clickCell(*w.ImportPage->WBdwLBGrid, 2, 0);
    press(w, common::MasterDataEditor::Edit);
    // While a type is being edited the other tabs are closed to the user, and the toolbar is down
    // to save and cancel.
    EXPECT_FALSE(w.SSTab1->isTabEnabled(frmWLDW::OpenTab));
    EXPECT_EQ(enabled(w), QStringLiteral("0001100"));
    w.ImportPage->Text2[0]->setText(QStringLiteral(" 供应商 "));
    w.ImportPage->Text2[1]->setText(QStringLiteral("GYS"));
    press(w, common::MasterDataEditor::Save);
    // Found under the trimmed label, although the box held blanks round 供应商.
    EXPECT_EQ(text(QStringLiteral("SELECT TablName FROM InCostmer WHERE UserLB = ?"), {QStringLiteral("供应商")}),
              QStringLiteral("GYS"));
    // The choice of types on the tab is refilled after the save: 客户 and the new 供应商.
    EXPECT_EQ(w.ImportPage->ComboWbdr->count(), 2);
    EXPECT_FALSE(w.SSTab1->isTabEnabled(frmWLDW::RegisterTab)) << "only this tab until 返回";
    w.ImportPage->Command1->click();
    EXPECT_FALSE(w.ImportPage->Frame1->isVisible());
    EXPECT_TRUE(w.SSTab1->isTabEnabled(frmWLDW::RegisterTab));
}

// The register's 打印 on a machine without a printer: the list goes into the PDF file named.
TEST_P(PartnerWindowTest, WithoutAPrinterTheRegisterGoesIntoThePdfNamed)
{
    if (!ui::currentPrinter().isEmpty())
        GTEST_SKIP() << "this workstation has a printer";
    // The other tests of this class do without the office; only the printing needs it running.
    office::OfficeSession::shared().ensureStarted();
    frmWLDW& w = open();
    QTemporaryDir out;
    // An invalid temporary directory would give an empty file path.
    ASSERT_TRUE(out.isValid());
    const QString pdf = out.filePath(QStringLiteral("往来单位.pdf"));
    dialogs.chooseFile(pdf);
    press(w, common::MasterDataEditor::Print);
    // Stops the test when no file was asked for, because front() on an empty list in the next line
    // is undefined.
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    // The name proposed in the dialog is fixed by the program and differs from the file chosen, so
    // the text read below shows that the choice was followed.
    EXPECT_EQ(dialogs.fileRequests().front().fileName, QStringLiteral("基础信息表.pdf"));
    const QString text = qm::testing::PrintCapture::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("往来单位明细表"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("华东公司"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ABCMY")));
    // The message shows the path in the platform's own notation, so the expected one is converted
    // too.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("已打印到 PDF 文件：") + QDir::toNativeSeparators(pdf)});
}

QM_INSTANTIATE_ENGINES(PartnerWindowTest);
