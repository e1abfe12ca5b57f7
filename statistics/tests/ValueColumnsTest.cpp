#include "statistics/common/ValueColumns.h"

#include "platform/testing/QStringPrint.h"

#include <gtest/gtest.h>

namespace qm::statistics {
namespace {

using Kind = ValueColumns::Kind;
using Window = ValueColumns::Window;

QStringList column(const ValueColumns& grid, int col)
{
    QStringList out;
    for (int r = 1; r < grid.rows(); ++r)
        out << grid.cell(r, col);
    return out;
}

ValueSettings indicator(int mask, std::array<std::optional<int>, 4> decimals)
{
    ValueSettings s;
    s.tjzb = true;
    s.valuType = mask;
    s.decimals = decimals;
    s.flagLength = 0;
    return s;
}

TEST(ValueColumnsTest, MaskTexts)
{
    struct Case {
        const char* name;
        int n;
        int width;
        QString text;
    };
    // clang-format off
    const Case cases[] = {
        {"ten", 10, 4, "1010"},       {"five at two", 5, 2, "01"}, {"one at six keeps the short text", 1, 6, "00001"},
        {"sixteen", 16, 4, "0000"},   {"twenty-one", 21, 4, "0101"}, {"negative", -3, 4, "0000"},
        {"zero", 0, 4, "0000"},       {"twenty", 20, 4, "0100"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(ValueColumns::DEC_to_BIN(c.n, c.width), c.text) << c.name;
    EXPECT_EQ(ValueColumns::BIN_to_DEC(QString()), 0);
    EXPECT_EQ(ValueColumns::BIN_to_DEC(QStringLiteral("1010")), 10);
    EXPECT_EQ(ValueColumns::BIN_to_DEC(QStringLiteral("0001")), 1);
    EXPECT_EQ(ValueColumns::BIN_to_DEC(QStringLiteral("1x1")), 5);
}

TEST(ValueColumnsTest, LayoutsOfBothWindows)
{
    ValueColumns window(Window::Indicators);
    EXPECT_EQ(window.layout(), ValueColumns::Layout::Indicator);
    EXPECT_EQ(window.toolTip(), ValueColumns::kFirstTip);
    EXPECT_EQ(column(window, 1), QStringList({"宾栏1", "宾栏1", "宾栏2", "宾栏2"}));
    EXPECT_EQ(column(window, 2), QStringList({"第1列", "第2列", "第3列", "第4列"}));
    EXPECT_EQ(column(window, 3), QStringList({"2", "2", "2", "2"}));
    window.selectKind(Kind::Flag);
    EXPECT_EQ(window.rows(), 2);
    EXPECT_EQ(column(window, 0) + column(window, 3), QStringList({"统计标志", "0"}));
    EXPECT_EQ(window.toolTip(), QStringLiteral("标志长度最大500位"));

    ValueColumns editor(Window::Template);
    EXPECT_EQ(editor.rows(), 0);
    editor.setColumnHeads({"本期", "本期", "同期", "同期"}, {"数量", "金额", "数量", "金额"});
    editor.selectKind(Kind::Indicator);
    EXPECT_EQ(column(editor, 1), QStringList({"本期", "本期", "同期", "同期"}));
    EXPECT_EQ(column(editor, 2), QStringList({"数量", "金额", "数量", "金额"}));
    editor.selectKind(Kind::Flag);
    EXPECT_EQ(editor.cell(1, 0), QStringLiteral("统计标志/长度位数"));
    EXPECT_EQ(editor.toolTip(), QStringLiteral("标志有效选择和长度不随报表改变！"));
}

TEST(ValueColumnsTest, FillAndSaveRoundTrip)
{
    ValueColumns grid(Window::Indicators);
    const ValueSettings ten = indicator(10, {2, -1, 0, -1});
    grid.fill(ten, true);
    EXPECT_EQ(column(grid, 4), QStringList({"√", "×", "√", "×"}));
    EXPECT_EQ(column(grid, 3), QStringList({"2", "-", "0", "-"}));
    EXPECT_EQ(grid.save(true), ten);

    grid.fill(indicator(15, {2, 2, 3, 4}), true);
    EXPECT_EQ(grid.save(true), indicator(15, {2, 2, 3, 4}));
    for (int r = 2; r <= 4; ++r)
        grid.doubleClick(r);
    EXPECT_EQ(grid.save(true), indicator(8, {2, -1, -1, -1}));

    // A column used by the mask but stored as unused fills "-" with the mark, and saves 0.
    grid.fill(indicator(8, {-1, -1, -1, -1}), true);
    EXPECT_EQ(grid.cell(1, 3), QStringLiteral("-"));
    EXPECT_EQ(grid.cell(1, 4), QStringLiteral("√"));
    EXPECT_EQ(grid.save(true).decimals[0], 0);

    // Null decimals show empty; a row without values stores nothing of the grid.
    grid.fill(indicator(1, {std::nullopt, std::nullopt, std::nullopt, 3}), true);
    EXPECT_EQ(column(grid, 3), QStringList({"", "", "", "3"}));
    EXPECT_EQ(grid.save(false), ValueSettings{});

    ValueSettings flag;
    flag.flagLength = 12;
    grid.fill(flag, true);
    EXPECT_EQ(grid.kind(), Kind::Flag);
    EXPECT_EQ(grid.save(true), flag);
    // Nothing is filled for an item without values: the flag stays.
    grid.fill(ten, false);
    EXPECT_EQ(grid.kind(), Kind::Flag);
}

TEST(ValueColumnsTest, DoubleClickAndKeys)
{
    ValueColumns grid(Window::Indicators);
    grid.fill(indicator(8, {5, -1, -1, -1}), true);
    grid.doubleClick(1);
    EXPECT_EQ(grid.cell(1, 4) + grid.cell(1, 3), QStringLiteral("×-"));
    grid.doubleClick(1);
    EXPECT_EQ(grid.cell(1, 4) + grid.cell(1, 3), QStringLiteral("√2"));
    grid.doubleClick(0); // the heading is no value column
    EXPECT_EQ(grid.cell(0, 4), QStringLiteral("有效选择"));

    grid.keyPress(2, u'7');
    grid.keyPress(2, u'3');
    EXPECT_EQ(grid.cell(2, 3), QStringLiteral("3"));
    grid.keyPress(2, u'-');
    EXPECT_EQ(grid.cell(2, 3) + grid.cell(2, 4), QStringLiteral("-×"));
    grid.keyPress(2, u'x');
    EXPECT_EQ(grid.cell(2, 3), QStringLiteral("-"));

    grid.selectKind(Kind::Flag);
    grid.keyPress(1, u'1');
    grid.keyPress(1, u'2');
    EXPECT_EQ(grid.cell(1, 3), QStringLiteral("012"));
    EXPECT_EQ(grid.save(true).flagLength, 12);
    grid.doubleClick(1);
    EXPECT_EQ(grid.cell(1, 4), QStringLiteral("√"));
    for (int i = 0; i < 4; ++i)
        grid.keyPress(1, u'\b');
    EXPECT_EQ(grid.cell(1, 3), QString());

    ValueColumns editor(Window::Template);
    editor.selectKind(Kind::Indicator);
    editor.keyPress(1, u'4');
    editor.keyPress(1, u'-');
    EXPECT_EQ(editor.cell(1, 3), QStringLiteral("4"));
    editor.selectKind(Kind::Flag);
    editor.keyPress(1, u'5');
    editor.doubleClick(1);
    EXPECT_EQ(editor.cell(1, 3) + editor.cell(1, 4), QStringLiteral("0√"));
}

TEST(ValueColumnsTest, UnmarkedColumnsPerWindow)
{
    ValueColumns window(Window::Indicators);
    ValueColumns editor(Window::Template);
    editor.selectKind(Kind::Indicator);
    for (ValueColumns* grid : {&window, &editor}) {
        grid->doubleClick(1);
        grid->doubleClick(2);
    }
    EXPECT_FALSE(window.noColumnMarked());
    EXPECT_TRUE(editor.noColumnMarked()); // the editor asks for one of the first two
    window.doubleClick(3);
    window.doubleClick(4);
    EXPECT_TRUE(window.noColumnMarked());
}

} // namespace
} // namespace qm::statistics
