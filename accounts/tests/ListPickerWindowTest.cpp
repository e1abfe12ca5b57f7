#include "accounts/chart/AccountWindows.h"
#include "platform/testing/LockedWrites.h"
#include "common/pickers/BillTypeQuery.h"
#include "common/pickers/FrmSupport.h"
#include "common/pickers/FrmSupportDJ.h"
#include "common/pickers/FrmSupportYSF.h"
#include "common/widgets/KeyedTree.h"
#include "accounts/tests/WindowsFixture.h"

#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QtTest/QTest>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::WindowsTest;

namespace {

class ListPickerWindowTest : public WindowsTest {
protected:
    static bool canChoose(const common::ListPicker& p) { return p.button(QStringLiteral("xz"))->isEnabled(); }
    static int rowNamed(const common::ListPicker& p, const QString& name)
    {
        return static_cast<int>(column(*p.Grid, 1).indexOf(name)) + 1;
    }
    static void doubleClickTitle(ui::FlexGrid& grid)
    {
        if (grid.fixedRows() == 0) {
            doubleClickCell(grid, 0, 0);
            return;
        }
        QWidget* band = grid.horizontalHeader()->findChild<QTableView*>()->viewport();
        const QPoint at = band->mapFrom(&grid, grid.cellRect(0, 0).center());
        QTest::mouseDClick(band, Qt::LeftButton, {}, at);
    }
    void addDepartments()
    {
        addDimension(QStringLiteral("FZ_Dept"), QStringLiteral("部门"));
        // A has B and C, C has D; E stands alone.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name, BeiZhu) VALUES (1, NULL, 'A', ''), "
                           "(2, 1, 'B', ''), (3, 1, 'C', ''), (4, 3, 'D', ''), (5, NULL, 'E', '')"));
    }
    void addType(const QString& code, const QString& name, bool detail, int type, const QString& typeName)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Detail, Type, typeName) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {code, QString(code).remove(u'-'), name, name, detail ? 1 : 0, type, typeName});
    }
    void grant(const QString& code)
    {
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX) VALUES ('demo', ?, 0)"),
                                          {code});
    }
    void addBillTypes()
    {
        addType(QStringLiteral("1001"), QStringLiteral("销售"), false, 1, QStringLiteral("应收"));
        addType(QStringLiteral("1001-1"), QStringLiteral("零售"), true, 1, QStringLiteral("应收"));
        addType(QStringLiteral("1001-2"), QStringLiteral("批发"), true, 1, QStringLiteral("应收"));
        addType(QStringLiteral("4001"), QStringLiteral("付款"), true, 4, QStringLiteral("付款"));
        addType(QStringLiteral("5001"), QStringLiteral("费用"), true, 5, QStringLiteral("其他"));
        for (const char* code : {"1001-1", "1001-2", "4001", "5001"})
            grant(QString::fromLatin1(code));
    }
};

} // namespace

TEST_P(ListPickerWindowTest, ItemPickerShowsGroupsInTheTreeAndLeavesInTheList)
{
    addDepartments();
    whenShown<common::FrmSupport>([](common::FrmSupport& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("1001 [ 部门]  选择"));
        EXPECT_EQ(p.Tabl, QStringLiteral("fz_dept"));
        EXPECT_EQ(column(*p.Grid, 1), (QStringList{"B", "D", "E"}));
        EXPECT_EQ(p.Grid->textMatrix(0, 1), QStringLiteral("名称"));
        EXPECT_EQ(p.Grid->row(), 1);
        EXPECT_TRUE(canChoose(p));
        common::KeyedTree& tree = *p.SUPhsTree;
        EXPECT_EQ(tree.node("K0")->text(0), QStringLiteral("部门"));
        EXPECT_EQ(tree.node("K3")->parent(), tree.node("K1"));
        clickNode(tree, tree.node("K1"));
        EXPECT_EQ(column(*p.Grid, 1), (QStringList{"B", "D"}));
        clickNode(tree, tree.node("K3"));
        EXPECT_EQ(column(*p.Grid, 1), QStringList{"D"});
        clickNode(tree, tree.node("K0"));
        EXPECT_EQ(column(*p.Grid, 1), (QStringList{"B", "D", "E"}));
        doubleClickCell(*p.Grid, rowNamed(p, "D"), 1);
    });
    const std::optional<common::ItemChoice> choice =
        chooseItem(QStringLiteral("fz_dept"), QStringLiteral("1001"), QStringLiteral("部门"));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->number, QStringLiteral("4"));
    EXPECT_EQ(choice->name, QStringLiteral("D"));
    EXPECT_FALSE(ui::isLoaded<common::FrmSupport>());
}

TEST_P(ListPickerWindowTest, ItemPickerTypeAheadThenEnter)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (3, 'ABGS1'), (12, '甲工程'), (5, 'XGSY'), (1, '乙工程')"));
    whenShown<common::FrmSupport>([](common::FrmSupport& p) {
        QTest::keyClick(p.Grid, Qt::Key_G);
        QTest::keyClick(p.Grid, Qt::Key_S);
        EXPECT_EQ(p.Text2->text(), QStringLiteral("GS"));
        EXPECT_EQ(p.Grid->textMatrix(p.Grid->row(), 1), QStringLiteral("XGSY")) << "the last name holding GS";
        QTest::keyClick(p.Grid, Qt::Key_Backspace);
        EXPECT_TRUE(p.Text2->text().isEmpty());
        QTest::keyClick(p.Grid, Qt::Key_1);
        QTest::keyClick(p.Grid, Qt::Key_2, Qt::KeypadModifier);
        EXPECT_EQ(p.Text2->text(), QStringLiteral("12"));
        EXPECT_EQ(p.Grid->textMatrix(p.Grid->row(), 0), QStringLiteral("12"));
        QTest::keyClick(p.Grid, Qt::Key_Return);
    });
    const std::optional<common::ItemChoice> choice = chooseItem(QStringLiteral("xmhs_id"), QString(), QStringLiteral("项目核算"));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->name, QStringLiteral("甲工程"));
}

// The entries of an item list keep their IDs beside the numbers they show, in the whole list, in
// a node's items and in the fixed lists (the cash-flow items among them).
TEST_P(ListPickerWindowTest, ItemPickerEntriesKeepTheirIds)
{
    addDepartments();
    common::FrmSupport& p = ui::form<common::FrmSupport>();
    p.GridInitialze(QStringLiteral("FZ_Dept"), QStringLiteral("1001"), QStringLiteral("部门"));
    p.Grid->setRow(rowNamed(p, QStringLiteral("D")));
    EXPECT_EQ(p.currentId(), 4);
    clickNode(*p.SUPhsTree, p.SUPhsTree->node("K3"));
    p.Grid->setRow(1);
    EXPECT_EQ(p.currentId(), 4);
    ui::unload<common::FrmSupport>();

    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashRunoffName, cashItemID, direction) "
                       "VALUES (17, '销售收款', 1, 0)"));
    common::FrmSupport& cash = ui::form<common::FrmSupport>();
    cash.GridInitialze(QStringLiteral("cashrun"), QString(), QStringLiteral("现金流量"));
    EXPECT_EQ(cash.currentId(), 17);
    ui::unload<common::FrmSupport>();
}

TEST_P(ListPickerWindowTest, ItemPickerEscapeAndCloseLeaveNoChoice)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (1, '甲工程')"));
    common::FrmSupport& p = ui::form<common::FrmSupport>();
    p.GridInitialze(QStringLiteral("XMHS_ID"), QString(), QStringLiteral("项目核算"));
    whenShown<common::FrmSupport>([](common::FrmSupport& shown) { QTest::keyClick(shown.Grid, Qt::Key_Escape); });
    ui::showModal(p);
    EXPECT_FALSE(canChoose(p));
    EXPECT_FALSE(p.Selected);

    // The same instance shown again offers its list again; 关闭 leaves no choice either.
    whenShown<common::FrmSupport>([](common::FrmSupport& shown) {
        EXPECT_TRUE(canChoose(shown));
        shown.button(QStringLiteral("clo"))->trigger();
    });
    ui::showModal(p);
    EXPECT_FALSE(canChoose(p));
}

TEST_P(ListPickerWindowTest, ItemPickerWithAnEmptyList)
{
    whenShown<common::FrmSupport>([](common::FrmSupport& p) {
        EXPECT_FALSE(canChoose(p));
        EXPECT_EQ(p.Grid->rows(), 1);
        doubleClickTitle(*p.Grid);
        EXPECT_TRUE(p.isVisible()) << "a double click on the titles does nothing";
        QTest::keyClick(p.Grid, Qt::Key_Return);
    });
    EXPECT_FALSE(chooseItem(QStringLiteral("XMHS_ID"), QStringLiteral("5001"), QStringLiteral("项目核算")));
    EXPECT_THROW(chooseItem(QStringLiteral("Category; DROP TABLE Category"), QString(), QString()), db::DbError);
    EXPECT_FALSE(ui::isLoaded<common::FrmSupport>());
    EXPECT_TRUE(db().tableExists(QStringLiteral("Category")));
}

TEST(BillTypeCondition, TheCallersConditionsNameClassesOnly)
{
    struct Case {
        const char* name;
        const char* condition;
        std::optional<QVector<int>> classes;
    };
    const Case cases[] = {
        {"quoted class", "jxcPiaojuLX.type = '1'", QVector<int>{1}},
        {"in parentheses", "(jxcPiaojuLX.type = 2 )", QVector<int>{2}},
        {"two classes", "jxcPiaojuLX.type = '4' or jxcPiaojuLX.type = '5'", QVector<int>{4, 5}},
        {"design text", "mbbh", std::nullopt},
        {"anything else", "1=1", std::nullopt},
        {"a statement", "jxcPiaojuLX.type = '1'; DELETE FROM PJlxQX", std::nullopt},
        {"a class out of range", "jxcPiaojuLX.type = '7'", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(common::BillTypeQuery::classesOf(QString::fromLatin1(c.condition)), c.classes) << c.name;
}

TEST_P(ListPickerWindowTest, BillTypePickerPreselectsAndReportsThroughSelected)
{
    addBillTypes();
    common::FrmSupportYSF& p = ui::form<common::FrmSupportYSF>();
    EXPECT_EQ(p.Text2->text(), QStringLiteral("mbbh"));
    p.Text2->setText(QStringLiteral("jxcPiaojuLX.type = '4' or jxcPiaojuLX.type = '5'"));
    p.GridInitialze(QStringLiteral("5001"));
    EXPECT_EQ(p.windowTitle(), QStringLiteral("应收(付)单据选择"));
    EXPECT_EQ(column(*p.Grid, 0), (QStringList{"4001", "5001"}));
    EXPECT_EQ(column(*p.Grid, 2), (QStringList{"付款", "其他"}));
    EXPECT_EQ(p.Grid->textMatrix(0, 2), QStringLiteral("收/付"));
    EXPECT_EQ(p.Grid->row(), 2);
    whenShown<common::FrmSupportYSF>([](common::FrmSupportYSF& shown) {
        QTest::keyClick(shown.Grid, Qt::Key_Escape);
        EXPECT_TRUE(shown.isVisible()) << "Esc has no effect here";
        shown.button(QStringLiteral("xz"))->trigger();
    });
    ui::showModal(p);
    EXPECT_TRUE(p.Selected);
    EXPECT_EQ(p.Grid->textMatrix(p.Grid->row(), 0), QStringLiteral("5001"));

    // Reused with a condition that names no class: an empty list, and Enter reports no choice.
    p.Text2->setText(QStringLiteral("mbbh"));
    p.GridInitialze(QStringLiteral("5001"));
    whenShown<common::FrmSupportYSF>([](common::FrmSupportYSF& shown) {
        EXPECT_FALSE(canChoose(shown));
        QTest::keyClick(shown.Grid, Qt::Key_Return);
    });
    ui::showModal(p);
    EXPECT_FALSE(p.Selected);

    p.Text2->setText(QStringLiteral("jxcPiaojuLX.type = '1'"));
    p.GridInitialze(QStringLiteral("9999"));
    EXPECT_EQ(column(*p.Grid, 0), (QStringList{"1001-1", "1001-2"}));
    whenShown<common::FrmSupportYSF>([](common::FrmSupportYSF& shown) { shown.button(QStringLiteral("clo"))->trigger(); });
    ui::showModal(p);
    EXPECT_FALSE(p.Selected);
    EXPECT_FALSE(canChoose(p));
}

TEST_P(ListPickerWindowTest, EntryChooserBuildsItselfWhenShown)
{
    common::FrmSupportDJ& empty = ui::form<common::FrmSupportDJ>();
    whenShown<common::FrmSupportDJ>([](common::FrmSupportDJ& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("单据录入选择")) << "no leaf types: nothing is built";
        EXPECT_FALSE(canChoose(p));
        p.button(QStringLiteral("clo"))->trigger();
    });
    ui::showModal(empty);
    EXPECT_FALSE(empty.Selected);
    ui::unload(empty);
    flush();

    addBillTypes();
    addType(QStringLiteral("2001"), QStringLiteral("采购"), true, 2, QStringLiteral("应付")); // no rights on it
    whenShown<common::FrmSupportDJ>([](common::FrmSupportDJ& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("业务单据选择"));
        EXPECT_EQ(p.Tabl, QStringLiteral("jxcPiaojuLX"));
        common::KeyedTree& tree = *p.SUPhsTree;
        EXPECT_EQ(tree.node("K0")->text(0), QStringLiteral("单据选择"));
        EXPECT_EQ(tree.node("K5")->text(0), QStringLiteral("费用单据"));
        EXPECT_EQ(tree.node("K1001")->parent(), tree.node("K1"));
        EXPECT_EQ(column(*p.Grid, 0), (QStringList{"1001-1", "1001-2", "4001", "5001"}));
        clickNode(tree, tree.node("K2"));
        EXPECT_FALSE(canChoose(p)) << "no type of that class the user may make";
        clickNode(tree, tree.node("K5"));
        EXPECT_EQ(column(*p.Grid, 2), QStringList{"其他"});
        doubleClickCell(*p.Grid, 1, 1);
    });
    common::FrmSupportDJ& chooser = ui::form<common::FrmSupportDJ>();
    ui::showModal(chooser);
    EXPECT_TRUE(chooser.Selected);
    EXPECT_EQ(chooser.Grid->textMatrix(chooser.Grid->row(), 0), QStringLiteral("5001"));
    EXPECT_EQ(chooser.Grid->textMatrix(chooser.Grid->row(), 2), QStringLiteral("其他"));
}

QM_INSTANTIATE_ENGINES(ListPickerWindowTest);
