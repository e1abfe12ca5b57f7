#include "common/widgets/KeyedTree.h"
#include "platform/testing/LockedWrites.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/entry/FrmBBInputJump.h"
#include "statistics/entry/FrmBBInputPrint.h"
#include "statistics/entry/FrmSupportBB.h"
#include "statistics/entry/SheetJumpList.h"
#include "statistics/tests/StatisticsWindowsFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

namespace qm::statistics {
namespace {

using common::KeyedTree;

const QDate kDialogWorkDate(2026, 5, 12);

class SheetEntryDialogsTest : public testing::StatisticsWindowsTest {
protected:
    void SetUp() override
    {
        StatisticsWindowsTest::SetUp();
        gWorkDate = kDialogWorkDate;
        gUserCode = QStringLiteral("U");
    }

    void type(const QString& code, const QString& codeXH, bool detail, const QVariant& jichuBS = 3)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS, BBBM) VALUES (?, ?, ?, ?, ?, ?)"),
            {code, codeXH, QStringLiteral(" 名%1 ").arg(code), detail ? 1 : 0, jichuBS, QStringLiteral("B") + code});
    }
    void sheet(int key, const QString& code, const QString& number, const QDate& date, const QString& maker, int audited = 0,
               const QVariant& auditor = {})
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, BaobiaoDate, LoginUser, ShengHe, "
                           "ShengHeRen) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {key, code, number, date, maker, audited, auditor});
    }
    static QStringList texts(const QTreeWidgetItem* parent)
    {
        QStringList out;
        for (int i = 0; i < parent->childCount(); ++i)
            out << parent->child(i)->text(0);
        return out;
    }
    QStringList listed(bool audit, const QString& typeCode = QStringLiteral("T1"))
    {
        QStringList out;
        for (const common::JumpEntry& e : SheetJumpList::read(db(), {audit, typeCode, kDialogWorkDate, QStringLiteral("U")}))
            out << e.number;
        return out;
    }
};

TEST_P(SheetEntryDialogsTest, ThePickerTreeShowsCategoriesHoldingADetailTypeAndListsSubtrees)
{
    type(QStringLiteral("10"), QStringLiteral("0001"), false);
    type(QStringLiteral("10-1"), QStringLiteral("00010001"), false);
    type(QStringLiteral("10-1-1"), QStringLiteral("000100010001"), true, 1); // two levels down
    type(QStringLiteral("10-2"), QStringLiteral("00010002"), true, QVariant());
    type(QStringLiteral("11"), QStringLiteral("0002"), false);       // empty: hidden
    type(QStringLiteral("101"), QStringLiteral("0003"), false);      // a namesake prefix
    type(QStringLiteral("1011"), QStringLiteral("0004"), true, 2);   // directly under the root
    type(QStringLiteral("20-5"), QStringLiteral("00050001"), false); // its parent is missing
    type(QStringLiteral("20-5-1"), QStringLiteral("000500010001"), true);

    FrmSupportBB& p = ui::form<FrmSupportBB>();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("报表选择"));
    ui::show(p);
    EXPECT_EQ(p.windowTitle(), QStringLiteral("基础报表选择"));
    EXPECT_FALSE(p.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(p.Tabl, QStringLiteral("sldgJiChuBiaoLX"));
    EXPECT_EQ(p.ICateCode, QStringLiteral("报表录入功能"));
    KeyedTree& tree = *p.SUPhsTree;
    QTreeWidgetItem* root = tree.node(KeyedTree::kRootKey);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("报表选择"));
    EXPECT_EQ(KeyedTree::tag(root), QStringLiteral("0000"));
    EXPECT_EQ(texts(root), (QStringList{"名10", "名20-5"}));
    EXPECT_EQ(texts(tree.node(QStringLiteral("K10"))), QStringList{"名10-1"});
    EXPECT_EQ(KeyedTree::tag(tree.node(QStringLiteral("K10-1"))), QStringLiteral("00010001"));
    EXPECT_EQ(tree.node(QStringLiteral("K11")), nullptr);
    EXPECT_EQ(tree.node(QStringLiteral("K101")), nullptr);

    // The root lists every detail type in CodeXH order, in seven columns, four hidden.
    EXPECT_EQ(column(*p.Grid, 2), (QStringList{"10-1-1", "10-2", "1011", "20-5-1"}));
    EXPECT_EQ(column(*p.Grid, 6), (QStringList{"1", "", "2", "3"}));
    EXPECT_EQ(p.Grid->cols(), 7);
    for (int c = 3; c <= 6; ++c)
        EXPECT_EQ(p.Grid->colWidth(c), 0) << c;
    EXPECT_GT(p.Grid->colWidth(1), 0);
    EXPECT_EQ(p.Grid->textMatrix(0, 1), QStringLiteral("报表名称"));
    EXPECT_EQ(p.Grid->textMatrix(1, 1), QStringLiteral("名10-1-1"));

    p.SUPhsTree_NodeClick(tree.node(QStringLiteral("K10"))); // the whole subtree, not 1011
    EXPECT_EQ(column(*p.Grid, 2), (QStringList{"10-1-1", "10-2"}));
    p.SUPhsTree_NodeClick(tree.node(QStringLiteral("K10-1")));
    EXPECT_EQ(column(*p.Grid, 2), QStringList{"10-1-1"});
    EXPECT_EQ(p.chosenLayout(), QStringLiteral("1"));

    // "选入" on a data row chooses it; a new showing lists the root again.
    p.ToolBar_ButtonClick(QStringLiteral("xz"));
    EXPECT_TRUE(p.Selected);
    EXPECT_EQ(p.chosenCode(), QStringLiteral("10-1-1"));
    ui::show(p);
    EXPECT_EQ(p.Grid->rows(), 5);
}

// The type chosen is the one the list shows for the node the tree shows: a node reached with the
// keyboard lists its own types, and a double click chooses the row under the mouse.
TEST_P(SheetEntryDialogsTest, ThePickerChoosesTheTypeShownNeverAnother)
{
    type(QStringLiteral("10"), QStringLiteral("0001"), false);
    type(QStringLiteral("10-1"), QStringLiteral("00010001"), true, 1);
    type(QStringLiteral("20"), QStringLiteral("0002"), false);
    type(QStringLiteral("20-3"), QStringLiteral("00020001"), true, 1);
    type(QStringLiteral("20-5"), QStringLiteral("00020002"), true, 2);
    FrmSupportBB& p = ui::form<FrmSupportBB>();
    ui::show(p);
    KeyedTree& tree = *p.SUPhsTree;
    tree.setFocus();
    tree.setCurrentItem(tree.node(QStringLiteral("K10")));
    EXPECT_EQ(column(*p.Grid, 2), QStringList{"10-1"});
    QTest::keyClick(&tree, Qt::Key_Down);
    ASSERT_EQ(tree.currentItem(), tree.node(QStringLiteral("K20")));
    EXPECT_EQ(column(*p.Grid, 2), (QStringList{"20-3", "20-5"})) << "the list follows the keyboard";
    EXPECT_EQ(p.chosenCode(), QStringLiteral("20-3"));

    p.Grid->setRow(1);
    const QRect second = p.Grid->visualItemRect(p.Grid->item(2, 1));
    QTest::mouseDClick(p.Grid->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(p.Selected);
    EXPECT_EQ(p.chosenCode(), QStringLiteral("20-5"));
    EXPECT_EQ(p.chosenLayout(), QStringLiteral("2"));
}

// "选入" and Enter with the title row current end without a choice, also after an earlier one.
TEST_P(SheetEntryDialogsTest, ThePickerReportsNoChoiceFromTheTitleRow)
{
    type(QStringLiteral("10"), QStringLiteral("0001"), true);
    FrmSupportBB& p = ui::form<FrmSupportBB>();
    for (const bool enter : {false, true}) {
        ui::show(p);
        p.ToolBar_ButtonClick(QStringLiteral("xz"));
        ASSERT_TRUE(p.Selected);
        ui::show(p);
        p.Grid->setRow(0);
        if (enter)
            QTest::keyClick(p.Grid, Qt::Key_Return);
        else
            p.ToolBar_ButtonClick(QStringLiteral("xz"));
        EXPECT_FALSE(p.Selected) << enter;
        EXPECT_FALSE(p.isVisible());
    }
    ui::show(p);
    p.ToolBar_ButtonClick(QStringLiteral("que"));
    p.ToolBar_ButtonClick(QStringLiteral("pri"));
    EXPECT_TRUE(p.isVisible());
    p.ToolBar_ButtonClick(QStringLiteral("clo"));
    EXPECT_FALSE(p.Selected);
    EXPECT_FALSE(p.button(QStringLiteral("xz"))->isEnabled());
}

TEST_P(SheetEntryDialogsTest, WithoutADetailTypeThePickerOffersNothing)
{
    type(QStringLiteral("10"), QStringLiteral("0001"), false);
    FrmSupportBB& p = ui::form<FrmSupportBB>();
    ui::show(p);
    EXPECT_EQ(p.windowTitle(), QStringLiteral("报表选择"));
    EXPECT_EQ(p.Grid->rows(), 1);
    EXPECT_EQ(p.Grid->cols(), 7);
    EXPECT_FALSE(p.button(QStringLiteral("xz"))->isEnabled());
    QTest::keyClick(p.Grid, Qt::Key_Return);
    EXPECT_FALSE(p.Selected);
}

TEST_P(SheetEntryDialogsTest, EntryModeListsTheMonthsSheetsTheUserMayEdit)
{
    type(QStringLiteral("T1"), QStringLiteral("0001"), true);
    type(QStringLiteral("T2"), QStringLiteral("0002"), true);
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO EditDJ (AccountID, EditID, EditName) VALUES ('U', 'G', '旧名')"));
    sheet(1, QStringLiteral("T1"), QStringLiteral("N-2"), kDialogWorkDate, QStringLiteral("U[用户]"));
    sheet(2, QStringLiteral("T1"), QStringLiteral("N-1"), QDate(2026, 5, 31), QStringLiteral("U[用户]"));
    sheet(3, QStringLiteral("T1"), QStringLiteral("P-1"), QDate(2026, 4, 30), QStringLiteral("U[用户]")); // another month
    sheet(4, QStringLiteral("T2"), QStringLiteral("P-2"), kDialogWorkDate, QStringLiteral("U[用户]"));    // another type
    sheet(5, QStringLiteral("T1"), QStringLiteral("P-3"), kDialogWorkDate, QStringLiteral("X[他人]"));    // no grant
    sheet(6, QStringLiteral("T1"), QStringLiteral("N-3"), kDialogWorkDate, QStringLiteral("G[新名]")); // granted, renamed since
    sheet(7, QStringLiteral("T1"), QStringLiteral("P-4"), kDialogWorkDate, QStringLiteral("U[用户]"), 1,
          QStringLiteral("A[审核人]"));
    sheet(8, QStringLiteral("T1"), QStringLiteral("N-4"), kDialogWorkDate, QStringLiteral("G[新名]"), 1,
          QStringLiteral("U[改名了]"));
    sheet(9, QStringLiteral("T1"), QStringLiteral("P-5"), kDialogWorkDate, QStringLiteral("UX[相似]")); // a longer code
    EXPECT_EQ(listed(false), (QStringList{"N-1", "N-2", "N-3", "N-4"}));
}

TEST_P(SheetEntryDialogsTest, AuditModeListsNumberedSheetsOfEveryDetailType)
{
    type(QStringLiteral("T1"), QStringLiteral("0001"), true);
    type(QStringLiteral("T2"), QStringLiteral("0002"), true);
    type(QStringLiteral("C1"), QStringLiteral("0003"), false);
    sheet(1, QStringLiteral("T2"), QStringLiteral("B-1"), QDate(2025, 1, 2), QStringLiteral("X[他人]"));
    sheet(2, QStringLiteral("T1"), QStringLiteral("A-2"), QDate(2026, 3, 1), QStringLiteral("X[他人]"), 1,
          QStringLiteral("U[用户]"));
    sheet(3, QStringLiteral("T1"), QStringLiteral("A-1"), QDate(2026, 7, 1), QStringLiteral("X[他人]"));
    sheet(4, QStringLiteral("T1"), QStringLiteral("A-3"), kDialogWorkDate, QStringLiteral("X[他人]"), 1,
          QStringLiteral("A[审核人]"));
    sheet(5, QStringLiteral("T1"), QString(), kDialogWorkDate, QStringLiteral("X[他人]"));             // no number
    sheet(6, QStringLiteral("C1"), QStringLiteral("C-1"), kDialogWorkDate, QStringLiteral("X[他人]")); // a category's
    EXPECT_EQ(listed(true, QString()), (QStringList{"A-2", "A-1", "B-1"}));
}

// Numbers repeat across types: the pick hands back the listed row, and "确定" takes only a listed
// key.
TEST_P(SheetEntryDialogsTest, TheJumpHandsBackTheListedSheetOnly)
{
    type(QStringLiteral("T1"), QStringLiteral("0001"), true);
    type(QStringLiteral("T2"), QStringLiteral("0002"), true);
    sheet(1, QStringLiteral("T1"), QStringLiteral("SAME-1"), kDialogWorkDate, QStringLiteral("X[他人]"));
    sheet(2, QStringLiteral("T2"), QStringLiteral("SAME-1"), kDialogWorkDate, QStringLiteral("X[他人]"));
    sheet(3, QStringLiteral("T2"), QStringLiteral("OWN"), kDialogWorkDate, QStringLiteral("A[审核人]"), 1,
          QStringLiteral("A[审核人]"));
    FrmBBInputJump& j = ui::form<FrmBBInputJump>();
    j.mode = FrmBBInputJump::Mode::Audit;
    ui::show(j);
    EXPECT_FALSE(j.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(j.windowTitle(), QStringLiteral("报表查询跳转"));
    EXPECT_EQ(j.PJ_XZ->currentText(), QString());
    ASSERT_EQ(j.PJ_XZ->count(), 2);
    j.PJ_XZ->setCurrentIndex(1);
    j.PJ_XZ_Click(1);
    EXPECT_EQ(j.Text1->text(), QStringLiteral("2"));
    EXPECT_EQ(j.Mbbh, QStringLiteral("T2"));
    j.Command1[0]->click();
    ASSERT_TRUE(j.SelFlag);
    EXPECT_EQ(j.chosen()->autoNum, 2);
    EXPECT_EQ(j.chosen()->billType, QStringLiteral("T2"));
    EXPECT_EQ(j.chosen()->number, QStringLiteral("SAME-1"));

    ui::show(j); // a typed key of a sheet not listed: refused, the dialog stays
    j.Text1->setText(QStringLiteral("3"));
    j.Command1[0]->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"无此权限！"});
    EXPECT_TRUE(j.isVisible());
    EXPECT_FALSE(j.SelFlag);
    j.Text1->setText(QStringLiteral("1")); // a typed listed key
    j.Command1[0]->click();
    EXPECT_TRUE(j.SelFlag);
    EXPECT_EQ(j.chosen()->billType, QStringLiteral("T1"));

    ui::show(j); // neither a pick nor a key: nothing chosen
    j.Command1[0]->click();
    EXPECT_FALSE(j.SelFlag);
    EXPECT_FALSE(j.chosen());
    ui::show(j);
    QTest::keyClicks(j.Text1, QStringLiteral("a1b2"));
    QTest::keyClick(j.Text1, Qt::Key_Backspace);
    EXPECT_EQ(j.Text1->text(), QStringLiteral("1"));
    j.Command1[1]->click();
    EXPECT_FALSE(j.SelFlag);
    EXPECT_FALSE(j.chosen());

    j.mode = FrmBBInputJump::Mode::Entry; // the host's type in the business month only
    j.Mbbh = QStringLiteral("T1");
    gUserCode = QStringLiteral("X");
    ui::show(j);
    ASSERT_EQ(j.PJ_XZ->count(), 1);
    EXPECT_EQ(j.listed().first().autoNum, 1);
}

TEST_P(SheetEntryDialogsTest, ThePrintRangeCountsTheSheetsLinesSixAPage)
{
    FrmBBInputPrint& p = ui::form<FrmBBInputPrint>();
    p.BT = QStringLiteral("统计报表打印");
    p.SheetKey = 1;
    int written = 0;
    for (const auto& [lines, lastPage] : {std::pair{6, "1"}, {7, "2"}, {12, "2"}, {13, "3"}}) {
        for (; written < lines; ++written)
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO sldgjichubiaoChild (AutoNum, gdorzy, RowCounts) VALUES (1, ?, ?)"),
                {written % 2, written + 1});
        ui::show(p);
        EXPECT_EQ(p.tEnd->text(), QString::fromLatin1(lastPage)) << lines;
        EXPECT_EQ(p.windowTitle(), QStringLiteral("统计报表打印"));
        EXPECT_FALSE(p.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        p.cmdNo->click();
        EXPECT_FALSE(p.SelOK);
    }
    ui::show(p);
    p.cmdYes->click();
    EXPECT_TRUE(p.SelOK);
    EXPECT_FALSE(p.isVisible());

    p.SheetKey = 2; // a sheet without lines: the warning, and the range stays
    p.tEnd->setText(QStringLiteral("5"));
    ui::show(p);
    EXPECT_EQ(dialogs.texts(), QStringList{"当前单据/报表无明细"});
    EXPECT_EQ(p.tEnd->text(), QStringLiteral("5"));
}

QM_INSTANTIATE_ENGINES(SheetEntryDialogsTest);

} // namespace
} // namespace qm::statistics
