/*
 * Drives the indicator picker as a user would and checks what it lists, marks and returns. SetUp
 * stores one small tree, open sets a filter and shows the window, and the tests click nodes, cells
 * and buttons. Choosing only hides the window, so Selected, marked and chosen can still be read
 * afterwards; a test unloads it before opening a fresh one.
 */
#include "common/widgets/KeyedTree.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/indicators/FrmStatistic.h"
#include "statistics/tests/StatisticsWindowsFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QtTest/QTest>

namespace qm::statistics {
namespace {

// The tree mixes stopped and live entries on different levels: a stopped top group with a live
// item, a stopped subgroup with a live item, a stopped item in a live group, and an empty group.
class IndicatorPickerTest : public testing::StatisticsWindowsTest {
protected:
    void SetUp() override
    {
        StatisticsWindowsTest::SetUp();
        // The two flags after the parent id are detail and stopped. Left out, they give a live
        // detail item, as for A0001 below.
        m_old = addItem(QStringLiteral("A"), QStringLiteral("旧类"), 0, false, true);
        addItem(QStringLiteral("A0001"), QStringLiteral("旧项"), m_old);
        m_product = addItem(QStringLiteral("B"), QStringLiteral("产品"), 0, false);
        m_sub = addItem(QStringLiteral("B0001"), QStringLiteral("停组"), m_product, false, true);
        addItem(QStringLiteral("B00010001"), QStringLiteral("Steel产量"), m_sub, true, false, QStringLiteral("GCL"));
        addItem(QStringLiteral("B0002"), QStringLiteral("产值"), m_product, true, false, QStringLiteral("CZ"));
        addItem(QStringLiteral("B0003"), QStringLiteral("废品"), m_product, true, true, QStringLiteral("FP"));
        m_empty = addItem(QStringLiteral("C"), QStringLiteral("空组"), 0, false);
    }
    // The filter is set before the window is shown, so the first fill of the grid already follows
    // it.
    FrmStatistic& open(const IndicatorFilter& filter = {})
    {
        FrmStatistic& p = ui::form<FrmStatistic>();
        p.cxTJ = filter;
        ui::show(p);
        return p;
    }
    static QStringList codes(const QVector<IndicatorRow>& rows)
    {
        QStringList out;
        for (const IndicatorRow& r : rows)
            out << r.code;
        return out;
    }
    int m_old = 0;
    int m_product = 0;
    int m_sub = 0;
    int m_empty = 0;
};

TEST_P(IndicatorPickerTest, TreeListAndTheLiveFilter)
{
    FrmStatistic& p = open();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("统计指标信息"));
    EXPECT_NE(p.GridTree->node(IndicatorRow::keyOf(m_old)), nullptr) << "a stopped top group shows";
    EXPECT_EQ(p.GridTree->node(IndicatorRow::keyOf(m_sub)), nullptr) << "a stopped subgroup does not";
    // With no node clicked and no filter, all four detail items are listed, including the stopped
    // B0003.
    EXPECT_EQ(column(*p.Grid, 1), QStringList({"A0001", "B00010001", "B0002", "B0003"}));
    EXPECT_EQ(column(*p.Grid, 0), QStringList({"×", "×", "×", "×"}));
    EXPECT_EQ(p.Grid->textMatrix(0, 14), QStringLiteral("指标ID"));
    EXPECT_EQ(p.Grid->textMatrix(3, 8), QStringLiteral("1100"));
    EXPECT_EQ(p.Grid->row(), 1);
    EXPECT_EQ(p.Grid->col(), 1);
    EXPECT_TRUE(p.button(QStringLiteral("xz"))->isEnabled());
    EXPECT_TRUE(p.Check2->isVisible());
    EXPECT_FALSE(p.Check2->isChecked());

    // The stopped subgroup has no node of its own, so its item B00010001 has to appear under B or
    // no node would lead to it.
    clickNode(*p.GridTree, p.GridTree->node(IndicatorRow::keyOf(m_product)));
    EXPECT_EQ(column(*p.Grid, 1), QStringList({"B00010001", "B0002", "B0003"})) << "items below a stopped subgroup list higher";
    clickNode(*p.GridTree, p.GridTree->node(IndicatorRow::keyOf(m_empty)));
    // rows() counts the heading row, so 1 means an empty list; there is then nothing to choose and
    // 选入 is disabled.
    EXPECT_EQ(p.Grid->rows(), 1);
    EXPECT_FALSE(p.button(QStringLiteral("xz"))->isEnabled());
    p.ToolBar_ButtonClick(QStringLiteral("unknown"));
    EXPECT_TRUE(p.isVisible());
    // Without this unload, open would get the same window back with its old state.
    ui::unload(p);

    FrmStatistic& live = open({true, QStringLiteral("steel")});
    EXPECT_EQ(column(*live.Grid, 1), QStringList({"B00010001"}));
    ui::unload(live);
    // Only the mnemonic FP of B0003 contains an f, and the first filter member drops stopped
    // items, so just the heading remains.
    FrmStatistic& mnemonic = open({true, QStringLiteral("f")});
    EXPECT_EQ(mnemonic.Grid->rows(), 1) << "the stopped item is left out";
}

TEST_P(IndicatorPickerTest, MarksByRowAndForAllRows)
{
    FrmStatistic& p = open();
    p.Check2->setChecked(true);
    EXPECT_EQ(column(*p.Grid, 0), QStringList({"√", "√", "√", "√"}));
    // Onto row 2's mark: the row box shows its mark; untick it and move on.
    clickCell(*p.Grid, 2, 0);
    ASSERT_TRUE(p.Check1->isVisible());
    EXPECT_TRUE(p.Check1->isChecked());
    // Unticking the row box sets handMarked; the grid is checked after the next click, which moves
    // off the cell and carries the mark into column 0.
    p.Check1->click();
    EXPECT_TRUE(p.handMarked());
    clickCell(*p.Grid, 3, 2);
    EXPECT_EQ(column(*p.Grid, 0), QStringList({"√", "×", "√", "√"}));
    EXPECT_FALSE(p.Check2->isChecked());
    EXPECT_FALSE(p.Check1->isVisible());
    // The flag was cleared by the move: the all-rows box works again.
    p.Check2->setChecked(true);
    EXPECT_EQ(column(*p.Grid, 0), QStringList({"√", "√", "√", "√"}));

    // Right after the row box changed, the all-rows box changes no marks.
    clickCell(*p.Grid, 1, 0);
    p.Check1->click();
    // The row box has just set the hand-marked flag, so this change must not run through the rows.
    // Row 1 still reads √ in the grid, although its box was unticked.
    p.Check2->setChecked(false);
    EXPECT_EQ(column(*p.Grid, 0), QStringList({"√", "√", "√", "√"}));

    // A toggled mark counts for 选入 without leaving the cell.
    clickCell(*p.Grid, 4, 0);
    p.Check1->click();
    p.ToolBar_ButtonClick(QStringLiteral("xz"));
    EXPECT_TRUE(p.Selected);
    EXPECT_FALSE(p.isVisible());
    // A0001 stays in the list although its row box was unticked earlier; B0003, unticked last, is
    // the one left out.
    EXPECT_EQ(codes(p.marked()), QStringList({"A0001", "B00010001", "B0002"}));
    // chosen goes by the current row and not by the marks: row 4 is chosen though it is unmarked.
    EXPECT_EQ(p.chosen()->code, QStringLiteral("B0003"));
}

TEST_P(IndicatorPickerTest, DoubleClickEnterAndClose)
{
    FrmStatistic& p = open();
    doubleClickCell(*p.Grid, 3, 2);
    EXPECT_TRUE(p.Selected);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.Grid->row(), 3);
    // Column 14 holds the indicator's id, which ties the chosen row to the grid line that was
    // double-clicked.
    EXPECT_EQ(p.chosen()->id, p.Grid->textMatrix(3, 14).toInt());
    ui::unload(p);

    FrmStatistic& second = open();
    EXPECT_FALSE(second.Selected);
    clickCell(*second.Grid, 2, 2);
    QTest::keyClick(second.Grid, Qt::Key_Return);
    EXPECT_TRUE(second.Selected);
    EXPECT_EQ(second.chosen()->code, QStringLiteral("B00010001"));
    ui::unload(second);

    // 选入 right after opening takes the first item; 关闭 unloads with nothing chosen.
    FrmStatistic& third = open();
    third.ToolBar_ButtonClick(QStringLiteral("xz"));
    EXPECT_EQ(third.chosen()->code, QStringLiteral("A0001"));
    // 选入 hid the window, so it is shown again before 关闭 is tried on the same instance.
    ui::show(third);
    third.ToolBar_ButtonClick(QStringLiteral("clo"));
    // The registry is asked first, because ui::form on the next line gives a window again, and
    // that one starts with Selected false.
    EXPECT_FALSE(ui::WindowRegistry::instance().loaded<FrmStatistic>());
    EXPECT_FALSE(ui::form<FrmStatistic>().Selected);
}

QM_INSTANTIATE_ENGINES(IndicatorPickerTest);

} // namespace
} // namespace qm::statistics
