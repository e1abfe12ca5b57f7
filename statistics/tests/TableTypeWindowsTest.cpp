/*
 * Drives the table type list, its editor and its column dialog through their widgets, then checks
 * what they show and what reaches the database. A test seeds rows with SQL before it makes a
 * window, because the windows read the tables as they load; a row changed later shows only after a
 * refresh or a new editor. Windows come from a registry that hands out one form per type, which is
 * how a timer callback can reach the editor a button press has opened. Messages and questions go
 * to the fixture's dialog recorder, where answers are queued ahead of the action that asks.
 */
#include "common/widgets/KeyedTree.h"
#include "common/entry/NumberSignBoxes.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "schema/DimensionRegistry.h"
#include "statistics/tests/StatisticsWindowsFixture.h"
#include "statistics/types/FrmSldgrowListSet.h"
#include "statistics/types/FrmTaiZHangJCBLX.h"
#include "statistics/types/FrmTaiZHangJCBLXChild.h"
#include "statistics/types/TableCaptionGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>

namespace qm::statistics {
namespace {

using common::KeyedTree;

class TableTypeWindowsTest : public testing::StatisticsWindowsTest {
protected:
    // Inserts one type row. PathName receives the code, not the name, so a test that needs a
    // readable path must set it afterwards. The kind is the stored jichuBS: 0 for no layout,
    // otherwise the editor's option index plus one.
    void put(const QString& code, const QString& name, bool detail, int kind = 0, const QString& bbbm = {})
    {
        QString sortKey;
        // The first part is kept as it is and later parts are padded to four digits, so text order
        // matches numeric order: 1001-9 gives 10010009 and 1001-10 gives 10010010, whereas the
        // plain codes would sort 1001-10 first.
        for (const QString& part : code.split(u'-'))
            sortKey += sortKey.isEmpty() ? part : part.rightJustified(4, u'0');
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, PathName, Detail, jichuBS, BBBM) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {code, sortKey, name, code, detail ? 1 : 0, kind, bbbm});
    }
    // Unloads the editor before asking for it again, so each call starts from a newly loaded form.
    // A reference from an earlier call must not be used after the next one.
    FrmTaiZHangJCBLXChild& editor(const QString& code, const char* mode)
    {
        ui::unload<FrmTaiZHangJCBLXChild>();
        FrmTaiZHangJCBLXChild& e = ui::form<FrmTaiZHangJCBLXChild>();
        e.SetCateCode(code, QString::fromLatin1(mode));
        return e;
    }
    FrmTaiZHangJCBLX& open()
    {
        FrmTaiZHangJCBLX& w = ui::form<FrmTaiZHangJCBLX>();
        ui::show(w);
        return w;
    }
    // Triggers the toolbar action directly. Qt ignores trigger() on a disabled action, so a press
    // on a disabled button passes silently.
    static void press(FrmTaiZHangJCBLX& w, const char* key) { w.button(QString::fromLatin1(key))->trigger(); }
    // Collects the captions in grid row 0, so a test can find a column by its title while the
    // column options move it about.
    static QStringList header(const ui::FlexGrid& grid)
    {
        QStringList out;
        for (int c = 0; c < grid.cols(); ++c)
            out << grid.textMatrix(0, c);
        return out;
    }
};

TEST_P(TableTypeWindowsTest, EditorEnablingFollowsTheDetailBoxAndTheLayout)
{
    FrmTaiZHangJCBLXChild& e = editor({}, "Add");
    EXPECT_EQ(e.windowTitle(), QStringLiteral("统计台账基础表类型编辑"));
    EXPECT_TRUE(e.txtCate[0]->isEnabled());
    EXPECT_EQ(e.txtCate[0]->maxLength(), 4);
    EXPECT_EQ(e.yxdate->date(), QDate::currentDate());
    // Until the detail box is ticked, the controls that describe a table stay disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{e.CNumber, e.Fpro, e.txtCate[3], e.yxdate, e.BMstrin, e.FrameBS, e.Frame3})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(e.txtCate[7]->isEnabled());

    e.Detail->setChecked(true);
    EXPECT_TRUE(e.BMstrin->isEnabled());
    EXPECT_TRUE(e.Cpro[0]->isEnabled());
    EXPECT_FALSE(e.Opt_fah[0]->isEnabled());
    EXPECT_EQ(e.Signs->signs(), common::NumberSignBoxes::newDetailSigns());
    EXPECT_TRUE(e.MSFlexGridGD->isHidden());
    EXPECT_TRUE(e.MSFlexGridZY->isHidden());
    EXPECT_TRUE(e.Command1->isHidden());
    struct Case {
        int option;
        const char* frame;
        bool fixed, free;
    };
    // The fixed grid and the template button appear together, in options 0 and 2; the free grid
    // appears in options 1 and 2. The mixed layout therefore shows both grids.
    for (const Case& c : {Case{0, "定长表头", true, false}, Case{1, "自由表头", false, true}, Case{2, "混合表头", true, true}}) {
        e.jichuBS[c.option]->click();
        EXPECT_EQ(e.Frame3->title(), QString::fromUtf8(c.frame));
        EXPECT_EQ(!e.MSFlexGridGD->isHidden(), c.fixed);
        EXPECT_EQ(!e.MSFlexGridZY->isHidden(), c.free);
        EXPECT_EQ(!e.Command1->isHidden(), c.fixed);
    }
    // The first two groupings differ: ticking Cpro[1] enables its KZCMD button, while ticking
    // Cpro[0] enables its direction options but leaves KZCMD[0] disabled.
    e.Cpro[1]->setChecked(true);
    EXPECT_TRUE(e.Opt_chi[1]->isEnabled());
    EXPECT_TRUE(e.KZCMD[1]->isEnabled());
    e.Cpro[0]->setChecked(true);
    EXPECT_TRUE(e.Opt_fah[0]->isEnabled());
    EXPECT_FALSE(e.KZCMD[0]->isEnabled());
    // Unticking the detail box hides the grid even though the mixed layout was the last one
    // chosen, and it empties the composed number sign.
    e.Detail->setChecked(false);
    EXPECT_TRUE(e.MSFlexGridGD->isHidden());
    EXPECT_TRUE(e.Signs->BHys->text().isEmpty());

    // The template button leaves the editor unsaved and opens the template list.
    int opened = 0;
    // The hook is static and captures a local by reference, so it has to be cleared before this
    // test returns; otherwise a later call would write to a dead variable.
    FrmTaiZHangJCBLXChild::templateWindow() = [&opened] { ++opened; };
    e.Command1_Click();
    FrmTaiZHangJCBLXChild::templateWindow() = nullptr;
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(e.SaveSucc);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgJiChuBiaoLX")), 0);
}

TEST_P(TableTypeWindowsTest, EditorLoadsATypeAndLocksOneWithSheets)
{
    put(QStringLiteral("1001"), QStringLiteral("工业"), false);
    // NextXH supplies the number proposed for the next child: with 3 stored for 1001, the editor
    // offers 1001-3 and locks the code box.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO sldgCodeXH (Code, NextXH) VALUES ('1001', 3)"));
    // The new child starts with its parent's quantity flag and unit.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgJiChuBiaoLX SET Quantity = 1, Unit = '吨' WHERE Code = '1001'"));
    FrmTaiZHangJCBLXChild& add = editor(QStringLiteral("1001"), "Add");
    EXPECT_EQ(add.windowTitle(), QStringLiteral("增加 1001 [工业] 子类别"));
    EXPECT_EQ(add.txtCate[0]->text(), QStringLiteral("1001-3"));
    EXPECT_FALSE(add.txtCate[0]->isEnabled());
    EXPECT_TRUE(add.CNumber->isChecked());
    EXPECT_EQ(add.TxtUnit->text(), QStringLiteral("吨"));

    put(QStringLiteral("1002"), QStringLiteral("月报"), true, 3, QStringLiteral("B1"));
    // The sign parts are joined in order, with YYYY replaced by the current year and the other two
    // kept literally, so in 2030 the text would be Y20300001. BT1 feeds the first fixed caption
    // and BT31 the third free one.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE sldgJiChuBiaoLX SET BHSign1 = 'Y', BHSign2 = 'YYYY', BHSign3 = '0001', "
                       "BT1 = '本月', BT31 = '件数', tjbz_FZ = 1, tjbz_FZ_dir = 1, BBLB_FZ = 1 WHERE Code = '1002'"));
    FrmTaiZHangJCBLXChild& e = editor(QStringLiteral("1002"), "Edit");
    EXPECT_EQ(e.windowTitle(), QStringLiteral("编辑 1002 [月报] 类别"));
    // Stored kind 3 selects option 2, since the column counts from one and the buttons from zero.
    EXPECT_TRUE(e.jichuBS[2]->isChecked());
    EXPECT_EQ(e.Signs->BHys->text(), QStringLiteral("Y") + QString::number(QDate::currentDate().year()) + QStringLiteral("0001"));
    EXPECT_EQ(e.MSFlexGridGD->captions()[0], QStringLiteral("本月"));
    EXPECT_EQ(e.MSFlexGridGD->textMatrix(0, 1), QStringLiteral("本月"));
    EXPECT_EQ(e.MSFlexGridZY->captions()[2], QStringLiteral("件数"));
    EXPECT_TRUE(e.Opt_fah[0]->isChecked());
    EXPECT_TRUE(e.Opt_chi[1]->isChecked());
    EXPECT_EQ(e.yxdate->date(), QDate::currentDate());
    EXPECT_TRUE(dialogs.texts().isEmpty());

    // The path is set to the text expected in the message's brackets; put() had stored the code
    // there.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgJiChuBiaoLX SET PathName = '月报' WHERE Code = '1002'"));
    // One row in the master table with this code is enough for the type to count as having sheets,
    // which locks its structure on the next load.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, code) VALUES (1, '1002')"));
    FrmTaiZHangJCBLXChild& locked = editor(QStringLiteral("1002"), "Edit");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("在类别：[月报]中已存在报表数据，\n   本次只能改变“名称”相关信息！")});
    for (QWidget* w : std::initializer_list<QWidget*>{locked.Detail, locked.BMstrin, locked.FrameBS, locked.Cpro[0],
                                                      locked.yxdate, locked.Command1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The name and the fixed captions stay editable on a locked type, as they do not alter its
    // structure.
    EXPECT_TRUE(locked.txtCate[1]->isEnabled());
    EXPECT_TRUE(locked.MSFlexGridGD->isEnabled());
}

TEST_P(TableTypeWindowsTest, SixRegisteredGroupingsScrollByOneRow)
{
    schema::DimensionRegistry registry(db());
    // The groupings are registered before the editor is made so that it builds boxes for them. Six
    // join the two built-in ones, giving eight, and the first registered one lands at index 2.
    for (int i = 1; i <= 6; ++i)
        registry.createGrouping(QStringLiteral("分组%1").arg(i), QStringLiteral("G%1_FZ").arg(i));
    FrmTaiZHangJCBLXChild& e = editor({}, "Add");
    ASSERT_EQ(e.Cpro.size(), 8);
    EXPECT_EQ(e.Cpro[2]->text(), QStringLiteral("分组1"));
    // A maximum of 1 means a single step reaches the end; that step pushes the first box above the
    // top edge while the second remains in view.
    EXPECT_EQ(e.FZVS->maximum(), 1);
    e.FZVS->setValue(1);
    EXPECT_LT(e.GroupBox[0]->y(), 0);
    EXPECT_GT(e.GroupBox[1]->y(), 0);
}

TEST_P(TableTypeWindowsTest, CaptionsTakePrintableCharactersOnly)
{
    FrmTaiZHangJCBLXChild& e = editor({}, "Add");
    TableCaptionGrid& grid = *e.MSFlexGridGD;
    grid.setRow(0);
    grid.setCol(1);
    // 8 is backspace and removes a character; 13 and 9, return and tab, must add nothing to the
    // caption.
    grid.typed(8);
    grid.typed(8);
    grid.typed(u'月');
    grid.typed(13);
    grid.typed(9);
    // Columns 0 and 1 of the top row share one caption, so typing in column 1 is also read back
    // from column 0.
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("月"));
    EXPECT_EQ(grid.captions()[0], QStringLiteral("月"));
    // Captions are numbered with the two of the top row first, then the four of the second row, so
    // row 1, column 3 is index 2 + 3 = 5.
    grid.setRow(1);
    grid.setCol(3);
    for (int i = 0; i < 3; ++i)
        grid.typed(8);
    grid.typed(u'X');
    EXPECT_EQ(grid.captions(), (TableCaptionGrid::Captions{"月", "同期", "数量", "金额", "数量", "X"}));
}

TEST_P(TableTypeWindowsTest, ListShowsTheTreeAndTheLayoutKindInItsOwnColumn)
{
    put(QStringLiteral("1001"), QStringLiteral("工业"), false, 0, QStringLiteral("B201表"));
    // Ten children take the numbers into two digits, which is where the sort key matters, and i %
    // 4 cycles through the layout kinds.
    for (int i = 1; i <= 10; ++i)
        put(QStringLiteral("1001-%1").arg(i), QStringLiteral("表%1").arg(i), true, i % 4);
    FrmTaiZHangJCBLX& w = open();
    KeyedTree& tree = *w.RowTree;
    EXPECT_EQ(tree.node(KeyedTree::kRootKey)->text(0), QStringLiteral("2024年基础表类型"));
    EXPECT_EQ(tree.node("K1001")->text(0), QStringLiteral("工业(B201表)"));
    QTreeWidgetItem* tenth = tree.node("K1001-10");
    ASSERT_NE(tenth, nullptr);
    EXPECT_EQ(tenth->parent(), tree.node("K1001"));
    const QStringList codes = column(*w.rowList, 0);
    // Index 0 holds the parent, so index 9 is the ninth child and the tenth must follow it.
    EXPECT_EQ(codes.mid(9), (QStringList{"1001-9", "1001-10"}));
    const int kind = static_cast<int>(header(*w.rowList).indexOf(QStringLiteral("报表样式")));
    ASSERT_EQ(kind, 7);
    // The parent has kind 0, then children 1 to 4 have kinds 1, 2, 3 and 0, hence a dash at both
    // ends.
    EXPECT_EQ(column(*w.rowList, kind).mid(0, 5), (QStringList{"-", "定长表", "不定长表", "混合表", "-"}));

    // With columns before it hidden, the kind stays in the column of jichuBS.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE sldgRowListOption SET ZJM = 0, BBBM = 0, GBbh = 0, PathName = 1, YXDate = 1"));
    // The column options take effect on refresh. Three columns go and two come in, so the kind
    // moves from 7 to 7 - 3 + 2 = 6.
    press(w, "ref");
    const int moved = static_cast<int>(header(*w.rowList).indexOf(QStringLiteral("报表样式")));
    EXPECT_EQ(moved, 6);
    EXPECT_EQ(column(*w.rowList, moved).at(2), QStringLiteral("不定长表"));
    EXPECT_EQ(column(*w.rowList, 9).at(2), QString());

    clickNode(tree, tree.node(KeyedTree::kRootKey));
    EXPECT_FALSE(w.button(QStringLiteral("edit"))->isEnabled());
    EXPECT_TRUE(w.button(QStringLiteral("add"))->isEnabled());
    clickNode(tree, tree.node("K1001-2"));
    // Choosing a leaf narrows the list to that type alone.
    EXPECT_EQ(column(*w.rowList, 0), QStringList{"1001-2"});
    EXPECT_TRUE(w.button(QStringLiteral("edit"))->isEnabled());
    EXPECT_FALSE(w.button(QStringLiteral("copy"))->isEnabled());

    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgRowListOption"));
    press(w, "ref");
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("样式表无记录！")));
}

// The window opens, and refreshes, on the root: a type is added there, none is edited or deleted
// until one is chosen. A first-level type added becomes the selected node, its row last in the list.
TEST_P(TableTypeWindowsTest, TheRootTakesOnlyAddsAndAFirstLevelAddSelectsTheNewType)
{
    put(QStringLiteral("1001"), QStringLiteral("工业"), false);
    FrmTaiZHangJCBLX& w = open();
    KeyedTree& tree = *w.RowTree;
    // Packs the enabled states of add, del and edit into one string in that order, so "100" means
    // only add is available.
    const auto enabled = [&w] {
        QString out;
        for (const char* key : {"add", "del", "edit"})
            out += w.button(QString::fromLatin1(key))->isEnabled() ? u'1' : u'0';
        return out;
    };
    EXPECT_EQ(enabled(), QStringLiteral("100"));
    clickNode(tree, tree.node("K1001"));
    EXPECT_EQ(enabled(), QStringLiteral("111"));
    press(w, "ref");
    // The node is looked up again after the refresh instead of being kept from before, as a reload
    // may replace the tree's items.
    EXPECT_EQ(tree.selectedNode(), tree.node("K1001"));
    clickNode(tree, tree.node(KeyedTree::kRootKey));
    EXPECT_EQ(enabled(), QStringLiteral("100"));

    // Queued before the press because add does not return until the editor is finished; the timer
    // fires inside the editor's own event loop, fills in the code and name, and confirms.
    QTimer::singleShot(0, [] {
        FrmTaiZHangJCBLXChild& e = ui::form<FrmTaiZHangJCBLXChild>();
        e.txtCate[0]->setText(QStringLiteral("1002"));
        e.txtCate[1]->setText(QStringLiteral("商业"));
        e.CateChild_Click(0);
    });
    press(w, "add");
    // On failure the recorded dialog texts are printed, since a refused save would explain itself
    // there.
    ASSERT_NE(tree.node("K1002"), nullptr) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(tree.selectedNode(), tree.node("K1002"));
    EXPECT_EQ(column(*w.rowList, 0).constLast(), QStringLiteral("1002"));
}

TEST_P(TableTypeWindowsTest, ColumnDialogSavesAlsoWhenLeftWithEscape)
{
    FrmSldgrowListSet& d = ui::form<FrmSldgrowListSet>();
    ASSERT_GT(d.CateFieldList->count(), 3);
    EXPECT_EQ(d.CateFieldList->item(3)->text(), QStringLiteral("助记码"));
    // Both columns are unticked, yet only the mnemonic one is stored as hidden: Code stays at 1
    // because the list cannot go without it.
    for (int i : {0, 3})
        d.CateFieldList->item(i)->setCheckState(Qt::Unchecked);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(number(QStringLiteral("SELECT ZJM FROM sldgRowListOption")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT Code FROM sldgRowListOption")), 1);
}

TEST_P(TableTypeWindowsTest, DeletesFromTheTree)
{
    put(QStringLiteral("1001"), QStringLiteral("工业"), false);
    put(QStringLiteral("1001-1"), QStringLiteral("产值"), true, 1);
    FrmTaiZHangJCBLX& w = open();
    KeyedTree& tree = *w.RowTree;
    clickNode(tree, tree.node("K1001"));
    // The parent still has a child, so this press ends in a refusal and deletes nothing.
    press(w, "del");
    clickNode(tree, tree.node("K1001-1"));
    // The answer is queued before the press, since the question is asked and answered while the
    // action runs.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除 1001-1 报表类型吗？"));
    press(w, "del");
    EXPECT_EQ(tree.node("K1001-1"), nullptr);
    EXPECT_EQ(dialogs.texts().first(), QStringLiteral("此类型<工业>存在下级类型，不能删除！"));
    // Only the child's row is gone; the parent that was refused earlier remains.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgJiChuBiaoLX")), 1);
}

// TEST_P bodies run only once the suite is instantiated with parameters, so this line is what
// makes the tests above execute.
QM_INSTANTIATE_WIDGET_SUITE(TableTypeWindowsTest);

} // namespace
} // namespace qm::statistics
