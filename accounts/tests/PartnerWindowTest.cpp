#include "accounts/common/KeyedTree.h"
#include "accounts/partners/frmWLDW.h"
#include "accounts/tests/WindowsFixture.h"

#include "core/SignInContext.h"
#include "platform/db/SiteSettings.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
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
        addPartner(2, QStringLiteral("abc贸易"), QStringLiteral("ABCMY"));
        addAccount("1122", "应收账款", "YSZK", false, true);
    }
    frmWLDW& open()
    {
        frmWLDW& w = ui::form<frmWLDW>();
        ui::show(w);
        return w;
    }
    static void press(frmWLDW& w, int position) { w.button(position)->trigger(); }
    static void clickTab(frmWLDW& w, int index)
    {
        QTabBar* bar = w.SSTab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    static QString enabled(const frmWLDW& w)
    {
        QString out;
        for (int p : {1, 2, 3, 5, 6, 8, 10})
            out += w.button(p)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }
};

} // namespace

TEST_P(PartnerWindowTest, RegisterAddsEditsAndRefusesAnEmptyName)
{
    frmWLDW& w = open();
    EXPECT_EQ(w.SSTab1->currentIndex(), frmWLDW::RegisterTab);
    EXPECT_EQ(enabled(w), QStringLiteral("1000011")) << "删除 and 编辑 wait for a row";
    EXPECT_EQ(column(*w.WldwList, 1), (QStringList{"abc贸易", "华东公司"}));

    press(w, MasterDataEditor::Add);
    EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(enabled(w), QStringLiteral("0001100"));
    EXPECT_FALSE(w.SSTab1->tabBar()->isEnabled());
    press(w, MasterDataEditor::Save);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("单位名称不能为空!")});
    EXPECT_EQ(enabled(w), QStringLiteral("0001100")) << "the add goes on";

    w.Text1[1]->setText(QStringLiteral(" 南方公司 "));
    QTest::keyClick(w.Text1[1], Qt::Key_Return);
    EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("NFGS"));
    w.Text1[2]->clear();
    QTest::keyClicks(w.Text1[2], QStringLiteral("nf-1"));
    EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("NF-1"));
    press(w, MasterDataEditor::Save);
    EXPECT_EQ(enabled(w), QStringLiteral("1000011"));
    EXPECT_EQ(column(*w.WldwList, 1).last(), QStringLiteral("南方公司"));
    EXPECT_EQ(w.DwList->item(w.DwList->count() - 1)->text(), QStringLiteral("南方公司"));
    EXPECT_EQ(text(QStringLiteral("SELECT Zjm FROM IDWldw WHERE ID = 3")), QStringLiteral("NF-1"));

    clickCell(*w.WldwList, 2, 1);
    EXPECT_EQ(w.Text1[1]->text(), QStringLiteral("华东公司"));
    press(w, MasterDataEditor::Edit);
    w.Text1[1]->setText(QStringLiteral("华东集团"));
    press(w, MasterDataEditor::Save);
    EXPECT_EQ(w.WldwList->textMatrix(2, 1), QStringLiteral("华东集团"));
    EXPECT_FALSE(w.DwList->findItems(QStringLiteral("华东集团"), Qt::MatchExactly).isEmpty());
}

TEST_P(PartnerWindowTest, FindAttachDetachAndDeleteProbe)
{
    frmWLDW& w = open();
    clickTab(w, frmWLDW::OpenTab);
    EXPECT_EQ(enabled(w), QStringLiteral("0000011"));
    clickNode(*w.WldwCate, w.WldwCate->node(QStringLiteral("K1122")));
    EXPECT_FALSE(w.CMDkh[0]->isEnabled()) << "no partner chosen yet";

    QTest::keyClicks(w.tFind, QStringLiteral("B"));
    w.cmdFind->click();
    ASSERT_NE(w.DwList->currentItem(), nullptr);
    EXPECT_EQ(w.DwList->currentItem()->text(), QStringLiteral("abc贸易")) << "letter case is ignored";
    EXPECT_TRUE(w.CMDkh[0]->isEnabled());
    w.CMDkh[0]->click();
    ASSERT_NE(w.WldwCate->node(QStringLiteral("K1122-1")), nullptr);
    EXPECT_EQ(w.WldwCate->node(QStringLiteral("K1122-1"))->text(0), QStringLiteral("abc贸易"));
    w.CMDkh[0]->click();
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("此单位在此科目中已经存在!"));

    clickTab(w, frmWLDW::RegisterTab);
    clickCell(*w.WldwList, 1, 1);
    press(w, MasterDataEditor::Delete);
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("此单位已开户,不允许删除!"));

    clickTab(w, frmWLDW::OpenTab);
    clickNode(*w.WldwCate, w.WldwCate->node(QStringLiteral("K1122-1")));
    dialogs.answer(ui::Answer::No, QStringLiteral("您真的要 从 1122 应收账款 科目中 删除 往来单位 [abc贸易] 吗?"));
    w.CMDkh[1]->click();
    EXPECT_NE(w.WldwCate->node(QStringLiteral("K1122-1")), nullptr);
    EXPECT_FALSE(w.CMDkh[1]->isEnabled());
    clickNode(*w.WldwCate, w.WldwCate->node(QStringLiteral("K1122-1")));
    dialogs.answer(ui::Answer::Yes);
    w.CMDkh[1]->click();
    EXPECT_EQ(w.WldwCate->node(QStringLiteral("K1122-1")), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category WHERE Code = '1122-1'")), 0);

    clickTab(w, frmWLDW::RegisterTab);
    clickCell(*w.WldwList, 1, 1);
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除 abc贸易 吗?"));
    press(w, MasterDataEditor::Delete);
    EXPECT_EQ(column(*w.WldwList, 1), QStringList{QStringLiteral("华东公司")});
    EXPECT_EQ(w.DwList->count(), 1);
}

TEST_P(PartnerWindowTest, ImportTabReadsTheOutsideSourceAndImportsARun)
{
    const db::SiteSettings previous = db::SiteSettings::current();
    db::SiteSettings::setCurrent(site().settings());
    auto outside = openOtherSet(QStringLiteral("outside"), false);
    outside->execute(QStringLiteral("CREATE TABLE KeHu (KHDM VARCHAR(20), KHMC VARCHAR(100))"));
    outside->execute(QStringLiteral("INSERT INTO KeHu VALUES ('n1', '南方公司'), ('x2', '西部公司'), ('z3', '华东公司')"));
    db().execute(QStringLiteral("INSERT INTO InCostmer VALUES ('客户', 'KeHu', 'KHDM', 'KHMC')"));
    gWBConnStr = outside->connectionString();

    frmWLDW& w = open();
    clickTab(w, frmWLDW::ImportTab);
    EXPECT_EQ(w.ComboWbdr->currentText(), QStringLiteral("客户"));
    w.CMDwbdr[3]->click();
    EXPECT_EQ(column(*w.WBGrid, 0), (QStringList{"N1", "X2", "Z3"}));
    w.CMDwbdr[2]->click();
    EXPECT_EQ(w.TxtWbdrXX->toPlainText(),
              QStringLiteral("本次导入从<南方公司>开始，已成功导入共:2条\n到：<华东公司> 已经存在，结束。"));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("发现名称 <华东公司> 已经存在! 终止导入"));
    EXPECT_EQ(column(*w.WldwList, 1).mid(2), (QStringList{"南方公司", "西部公司"}));

    db().execute(QStringLiteral("UPDATE InCostmer SET TablName = 'KeHu; DROP TABLE KeHu'"));
    w.CMDwbdr[3]->click();
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("外部数据连接错误!"));
    gWBConnStr.clear();
    db::SiteSettings::setCurrent(previous);
}

TEST_P(PartnerWindowTest, PartnerTypesAreKeptThroughTheToolbar)
{
    db().execute(QStringLiteral("INSERT INTO InCostmer VALUES ('客户', 'KeHu', 'KHDM', 'KHMC')"));
    frmWLDW& w = open();
    clickTab(w, frmWLDW::ImportTab);
    EXPECT_EQ(enabled(w), QStringLiteral("0000011"));
    w.CMDwbdr[4]->click();
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_EQ(column(*w.WBdwLBGrid, 1), QStringList{QStringLiteral("KeHu")});

    press(w, MasterDataEditor::Add);
    press(w, MasterDataEditor::Add);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("错误: 存在相同记录！")});
    clickCell(*w.WBdwLBGrid, 2, 0);
    press(w, MasterDataEditor::Edit);
    EXPECT_FALSE(w.SSTab1->isTabEnabled(frmWLDW::OpenTab));
    EXPECT_EQ(enabled(w), QStringLiteral("0001100"));
    w.Text2[0]->setText(QStringLiteral(" 供应商 "));
    w.Text2[1]->setText(QStringLiteral("GYS"));
    press(w, MasterDataEditor::Save);
    EXPECT_EQ(text(QStringLiteral("SELECT TablName FROM InCostmer WHERE UserLB = ?"), {QStringLiteral("供应商")}),
              QStringLiteral("GYS"));
    EXPECT_EQ(w.ComboWbdr->count(), 2);
    EXPECT_FALSE(w.SSTab1->isTabEnabled(frmWLDW::RegisterTab)) << "only this tab until 返回";
    w.Command1->click();
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_TRUE(w.SSTab1->isTabEnabled(frmWLDW::RegisterTab));
}

QM_INSTANTIATE_ENGINES(PartnerWindowTest);
