#include "platform/testing/QStringPrint.h"
#include "platform/ui/FlexGrid.h"
#include "statistics/common/ValueColumnGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qm::statistics {
namespace {

// The two variants of the editor on their windows: what the user sees and may change.
TEST(ValueColumnGridTest, IndicatorWindowAndTemplateEditorVariants)
{
    ValueColumnGrid window(ValueColumns::Window::Indicators);
    window.show();
    EXPECT_TRUE(window.jlLB->isVisible());
    EXPECT_TRUE(window.jlLB->isChecked());
    EXPECT_TRUE(window.Option1[0]->isChecked());
    EXPECT_TRUE(window.Option1[1]->isEnabled());
    EXPECT_EQ(window.tjzbGrid->rows(), 5);
    EXPECT_EQ(window.tjzbGrid->toolTip(), ValueColumns::kFirstTip);
    // Unticking hides the frame and keeps the grid; a kind chosen in code lays the grid out.
    window.tjzbGrid->setTextMatrix(1, 3, QStringLiteral("7"));
    window.jlLB->setChecked(false);
    EXPECT_FALSE(window.ZHiBiaoBG->isVisible());
    window.jlLB->setChecked(true);
    EXPECT_TRUE(window.ZHiBiaoBG->isVisible());
    window.Option1[1]->setChecked(true);
    EXPECT_EQ(window.tjzbGrid->rows(), 2);
    EXPECT_EQ(window.tjzbGrid->textMatrix(1, 3), QStringLiteral("0"));
    EXPECT_FALSE(window.Option1[0]->isChecked());

    ValueColumnGrid editor(ValueColumns::Window::Template);
    editor.show();
    EXPECT_FALSE(editor.jlLB->isVisible());
    EXPECT_FALSE(editor.Option1[0]->isEnabled());
    EXPECT_EQ(editor.columns().layout(), ValueColumns::Layout::Empty);
    editor.setColumnHeads({"本期", "本期", "同期", "同期"}, {"数量", "金额", "数量", "金额"});
    editor.jlLB->setChecked(true);
    ValueSettings stored;
    stored.tjzb = true;
    stored.valuType = 4;
    stored.decimals = {-1, 3, -1, -1};
    editor.fill(stored);
    EXPECT_EQ(editor.tjzbGrid->textMatrix(2, 2), QStringLiteral("金额"));
    EXPECT_EQ(editor.tjzbGrid->textMatrix(2, 3) + editor.tjzbGrid->textMatrix(2, 4), QStringLiteral("3√"));
    EXPECT_EQ(editor.save(), stored);
    editor.clearKind();
    EXPECT_FALSE(editor.Option1[0]->isChecked() || editor.Option1[1]->isChecked());
    EXPECT_EQ(editor.save(), ValueSettings{}) << "without a kind the row carries no values";
}

} // namespace
} // namespace qm::statistics
