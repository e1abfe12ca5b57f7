/*
 * Drives the account editor form through its own widgets and then reads the Category table to see
 * what was written. Tests put dimensions and accounts into the database first, open the editor in
 * Add or Edit mode, act on the boxes as a user would and, where saving matters, click the save
 * button and query the row. The widgets depend on one another, so the order of the steps within a
 * test is part of what it checks.
 */
#include "accounts/chart/FrmCategoryChild.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/dimensions/DimensionWindows.h"
#include "accounts/tests/WindowsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QTest>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::TestAccount;
using qm::accounts::testing::WindowsTest;

namespace {

class AccountEditorWindowTest : public WindowsTest {
protected:
    // The form comes from ui::form, so a test holds a reference and does not own it. SetCateCode
    // prepares the form for one code and mode; an empty code goes with Add. Insert the rows a test
    // needs before calling this.
    FrmCategoryChild& editor(const QString& code, const QString& mode)
    {
        FrmCategoryChild& e = ui::form<FrmCategoryChild>();
        e.SetCateCode(code, mode);
        return e;
    }
};

} // namespace

TEST_P(AccountEditorWindowTest, TheFirstDigitPicksClassAndDirection)
{
    FrmCategoryChild& e = editor({}, QStringLiteral("Add"));
    EXPECT_EQ(e.windowTitle(), QStringLiteral("科目编辑"));
    EXPECT_EQ(e.txtCate[0]->maxLength(), 4);
    // The combo counts from zero, so the digit 5 selects index 4. The choice then belongs to the
    // code, which is why the combo is closed to the user.
    QTest::keyClicks(e.txtCate[0], "5");
    EXPECT_EQ(e.FLCombo->currentIndex(), 4);
    EXPECT_FALSE(e.FLCombo->isEnabled());
    EXPECT_TRUE(e.OptSurDir[1]->isChecked());
    // Had Left moved the caret between 5 and 1, the 0 would land there and give 501 instead of
    // 510.
    QTest::keyClicks(e.txtCate[0], "1");
    QTest::keyClick(e.txtCate[0], Qt::Key_Left); // arrows are swallowed: the caret stays at the end
    QTest::keyClicks(e.txtCate[0], "0");
    EXPECT_EQ(e.txtCate[0]->text(), QStringLiteral("510"));

    // Another first digit while a class is chosen starts over with an empty code.
    e.txtCate[0]->setText(QStringLiteral("6001"));
    EXPECT_TRUE(e.txtCate[0]->text().isEmpty());
    EXPECT_EQ(e.FLCombo->currentIndex(), -1);
    EXPECT_TRUE(e.FLCombo->isEnabled());
    // With no class chosen it leaves everything as it is.
    e.txtCate[0]->setText(QStringLiteral("6"));
    EXPECT_EQ(e.txtCate[0]->text(), QStringLiteral("6"));
    EXPECT_EQ(e.FLCombo->currentIndex(), -1);
}

TEST_P(AccountEditorWindowTest, EnterInTheNameBoxFillsAnEmptyMnemonic)
{
    FrmCategoryChild& e = editor({}, QStringLiteral("Add"));
    e.txtCate[1]->setText(QStringLiteral("  财务费用 "));
    // Enter trims the name in place and builds the mnemonic from the pinyin initials of its
    // characters: 财务费用 gives CWFY. A mnemonic that is already filled in, such as MINE below, is
    // kept.
    QTest::keyClick(e.txtCate[1], Qt::Key_Return);
    EXPECT_EQ(e.txtCate[1]->text(), QStringLiteral("财务费用"));
    EXPECT_EQ(e.txtCate[2]->text(), QStringLiteral("CWFY"));
    e.txtCate[2]->setText(QStringLiteral("MINE"));
    QTest::keyClick(e.txtCate[1], Qt::Key_Return);
    EXPECT_EQ(e.txtCate[2]->text(), QStringLiteral("MINE"));
    EXPECT_TRUE(e.isHidden()) << "Enter does not close the editor";
}

TEST_P(AccountEditorWindowTest, DetailQuantityAndAccountingRules)
{
    addDimension(QStringLiteral("bmhs_ID"), QStringLiteral("部门核算"));
    FrmCategoryChild& e = editor({}, QStringLiteral("Add"));
    // Four accounting boxes are built in, so the dimension added above becomes the fifth, at index
    // 4. Its Tag holds the name of the Category column that the box is saved to, which the query
    // on bmhs_ID further down relies on.
    ASSERT_EQ(e.Cpro.size(), 5);
    EXPECT_EQ(e.Cpro[4]->text(), QStringLiteral("部门核算"));
    EXPECT_EQ(e.Cpro[4]->property("Tag").toString(), QStringLiteral("bmhs_ID"));
    EXPECT_EQ(e.Cpro[3]->property("Tag").toString(), QStringLiteral("DBck_Id"));

    EXPECT_FALSE(e.TxtUnit->isEnabled());
    e.CNumber->setChecked(true);
    EXPECT_TRUE(e.TxtUnit->isEnabled());

    // A parent account may be a partner control account; only a leaf takes the other flags.
    EXPECT_TRUE(e.Cpro[0]->isEnabled());
    EXPECT_FALSE(e.Cpro[1]->isEnabled());
    e.Cpro[0]->setChecked(true);
    EXPECT_TRUE(e.fraFuZhuKZ->isEnabled()) << "汇票管理 right after 往来单位核算";
    EXPECT_TRUE(e.KZCMD[0]->isEnabled());
    // Turning the account into a leaf reverses the rules: the partner box is unticked and closed,
    // its frame closes with it, and the dimension boxes open.
    e.Detail->setChecked(true);
    EXPECT_FALSE(e.Cpro[0]->isChecked());
    EXPECT_FALSE(e.Cpro[0]->isEnabled());
    EXPECT_FALSE(e.fraFuZhuKZ->isEnabled());
    EXPECT_TRUE(e.Cpro[4]->isEnabled());
    e.Cpro[4]->setChecked(true);
    EXPECT_TRUE(e.KZCMD[4]->isEnabled());

    QString opened;
    // The hook is replaced so that the click records its arguments instead of opening a window.
    accountingItemWindows().dimensionItems = [&opened](const QString& table, const QString& name) {
        opened = table + u'/' + name;
    };
    e.KZCMD[4]->click();
    // The hooks are shared beyond this test and the lambda refers to a local variable, so they are
    // put back right after the click. Left in place, a later call would write through a dangling
    // reference.
    accountingItemWindows() = dimensionItemWindows();
    EXPECT_EQ(opened, QStringLiteral("bmhs_ID/部门核算"));

    QTest::keyClicks(e.txtCate[0], "6602");
    // A code beginning with 6 selects no class by itself, so it is chosen by hand. This comes
    // after the typing, because a differing first digit typed while a class is chosen empties the
    // code box.
    e.FLCombo->setCurrentIndex(4);
    e.txtCate[1]->setText(QStringLiteral("管理费用"));
    e.TxtUnit->setText(QStringLiteral("次"));
    e.CateChild[0]->click();
    // A failed save stops the test here and prints the dialog texts, which tell more than the
    // empty queries would.
    ASSERT_TRUE(e.SaveSucc) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(count("SELECT bmhs_ID FROM Category WHERE Code = '6602'"), 1);
    EXPECT_EQ(count("SELECT Detail FROM Category WHERE Code = '6602'"), 1);
    EXPECT_EQ(text("SELECT Unit FROM Category WHERE Code = '6602'"), QStringLiteral("次"));
}

TEST_P(AccountEditorWindowTest, ManyDimensionsScrollTheAccountingFrame)
{
    for (int i = 1; i <= 6; ++i)
        addDimension(QStringLiteral("fz%1").arg(i), QStringLiteral("维度%1").arg(i));
    FrmCategoryChild& e = editor({}, QStringLiteral("Add"));
    ASSERT_EQ(e.Cpro.size(), 10);
    // Four built-in boxes and six dimensions make ten, and the scroll bar runs over their indexes,
    // 0 to 9.
    EXPECT_EQ(e.FZVS->maximum(), 9);
    const int firstTop = e.Cpro[0]->y();
    // The scroll value is the index of the box at the top. With 2, box 2 takes the place box 0
    // had, box 1 lies above the frame's edge, and the button beside a box moves with it.
    e.FZVS->setValue(2);
    EXPECT_LT(e.Cpro[1]->y(), 0);
    EXPECT_EQ(e.Cpro[2]->y(), firstTop);
    EXPECT_EQ(e.KZCMD[2]->y(), firstTop);
}

TEST_P(AccountEditorWindowTest, AnAccountInUseKeepsItsSettings)
{
    TestAccount bank("1002", "银行存款", false);
    addAccount(bank);
    addAccount({"1002-1", "工商银行"});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET yhrjz = 1, Quantity = 0 WHERE Code = '1002-1'"));
    // One voucher line on 1002-1 is enough to make the account count as in use.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate) VALUES (1, 1, '1002-1')"));

    FrmCategoryChild& e = editor(QStringLiteral("1002-1"), QStringLiteral("Edit"));
    EXPECT_EQ(e.windowTitle(), QStringLiteral("编辑 1002-1 [工商银行] 科目"));
    EXPECT_FALSE(e.txtCate[0]->isEnabled());
    EXPECT_TRUE(e.optRiJiZ[1]->isChecked());
    for (QWidget* locked : std::initializer_list<QWidget*>{e.FNumber, e.fraReJiZ, e.fraFuZhuKZ, e.Fpro, e.Detail})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    EXPECT_TRUE(e.FSurDir->isEnabled()) << "no opening balance yet";
    EXPECT_TRUE(e.fraFangXiangKZ->isEnabled());

    // What is locked is written as stored, whatever the boxes show.
    e.Detail->setChecked(false);
    // Qt's setChecked also works on a disabled button, so the test can make the boxes disagree
    // with the stored row.
    e.optRiJiZ[2]->setChecked(true);
    e.optFaShenFX[0]->setChecked(true);
    e.txtCate[1]->setText(QStringLiteral("工行"));
    e.CateChild[0]->click();
    ASSERT_TRUE(e.SaveSucc);
    // Three flags are read as one number: Detail 1, yhrjz 1 and jffs 1 give 111. Had the unticked
    // Detail box been saved, the result would be 110. The name and jffs show that the fields still
    // open are written.
    EXPECT_EQ(count("SELECT Detail + 10 * yhrjz + 100 * jffs FROM Category WHERE Code = '1002-1'"), 111);
    EXPECT_EQ(text("SELECT Name FROM Category WHERE Code = '1002-1'"), QStringLiteral("工行"));
}

TEST_P(AccountEditorWindowTest, OnlyOneAccountKeepsDrafts)
{
    addAccount({"1121", "应收票据"});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET HPGL = 1 WHERE Code = '1121'"));
    addAccount({"1122", "应收账款", false});
    FrmCategoryChild& other = editor(QStringLiteral("1122"), QStringLiteral("Edit"));
    // isEnabledTo leaves the frame's own state out of the answer. Plain isEnabled would also be
    // false for a closed frame and could not tell the two accounts apart.
    EXPECT_FALSE(other.cbHuiPiao->isEnabledTo(other.fraFuZhuKZ));
    EXPECT_FALSE(other.cbHuiPiao->isChecked());
    // The reference `other` must not be used from here on; the form is unloaded and events are
    // flushed before the second editor is asked for.
    ui::unload(other);
    flush();
    FrmCategoryChild& holder = editor(QStringLiteral("1121"), QStringLiteral("Edit"));
    EXPECT_TRUE(holder.cbHuiPiao->isEnabledTo(holder.fraFuZhuKZ)) << "its own box, in a frame that opens with 往来单位核算";
    EXPECT_TRUE(holder.cbHuiPiao->isChecked());
}

QM_INSTANTIATE_ENGINES(AccountEditorWindowTest);
