#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "schema/DimensionRegistry.h"
#include "statistics/sheet/hhJCTJB.h"
#include "statistics/tests/SheetControlFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm::statistics {
namespace {

using testing::ScriptedSheetPickers;
using Part = SheetPart::Kind;

// A mixed type with the category and two groupings both named 地区 on the header and 门店 on the
// rows, its template of one row, a new sheet with every prompt closed.
class SheetGroupingPickerTest : public testing::SheetControlTest {
protected:
    void SetUp() override
    {
        SheetControlTest::SetUp();
        schema::DimensionRegistry registry(db());
        registry.createGrouping(QStringLiteral("地区"), QStringLiteral("XDQ1_FZ"));
        registry.createGrouping(QStringLiteral("地区"), QStringLiteral("XDQ2_FZ"));
        addType(QStringLiteral("T1"), 3,
                QStringLiteral("BBLB_FZ = 1, BBLB_FZ_dir = 1, XDQ1_FZ = 1, XDQ1_FZ_dir = 1, XDQ2_FZ = 1, XDQ2_FZ_dir = 1, "
                               "XMD_FZ = 1"));
        addTemplateRow(QStringLiteral("T1"), 1, QStringLiteral("产值"), true, true, 12, {2, 2, 0, 0}, 0);
        c = std::make_unique<hhJCTJB>();
        c->setConnection(db());
        c->setPickers(pickers);
        c->setMbbianhao(QStringLiteral("T1"));
        c->show();
        ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
        pickers.asked.clear();
    }
    void TearDown() override
    {
        c.reset();
        SheetControlTest::TearDown();
    }
    // Chooses `item` on line `line` of a grouping grid, as a double-click does.
    void choose(const char* gridName, int line, const ItemChoice& item)
    {
        pickers.items = {item};
        grid(*c, gridName).setRow(line);
        if (QLatin1String(gridName) == QLatin1String("BBFZGrid"))
            c->BBFZGrid_DblClick();
        else
            c->CBFZGrid_DblClick();
    }

    ScriptedSheetPickers pickers;
    std::unique_ptr<hhJCTJB> c;
};

TEST_P(SheetGroupingPickerTest, HeaderChoicesGoToTheirOwnGrouping)
{
    choose("BBFZGrid", 1, {QStringLiteral("7"), QStringLiteral("季报"), {}});
    EXPECT_EQ(pickers.asked, QStringList{QStringLiteral("bblb_fz|报表类别")});
    EXPECT_EQ(c->B_bblb_fz(), 7);
    EXPECT_EQ(grid(*c, "BBFZGrid").textMatrix(1, 1), QStringLiteral("季报"));

    // Two groupings of one name: the line of the second takes the choice alone.
    choose("BBFZGrid", 3, {QStringLiteral("4"), QStringLiteral("华北"), {}});
    EXPECT_EQ(pickers.asked.last(), QStringLiteral("XDQ2_FZ|地区"));
    EXPECT_EQ(c->B_FZBZID(1), 0);
    EXPECT_EQ(c->B_FZBZID(2), 4);
    EXPECT_EQ(grid(*c, "BBFZGrid").textMatrix(2, 1), QString());

    // Choosing again replaces; closing the picker keeps what was chosen.
    choose("BBFZGrid", 1, {QStringLiteral("8"), QStringLiteral("年报"), {}});
    EXPECT_EQ(c->B_bblb_fz(), 8);
    pickers.items.clear();
    grid(*c, "BBFZGrid").setRow(1);
    c->BBFZGrid_DblClick();
    EXPECT_EQ(c->B_bblb_fz(), 8);
    EXPECT_EQ(grid(*c, "BBFZGrid").textMatrix(1, 1), QStringLiteral("年报"));

    // Outside edit mode nothing is asked.
    c->EditBaoBiao(false);
    pickers.asked.clear();
    choose("BBFZGrid", 2, {QStringLiteral("1"), QStringLiteral("华东"), {}});
    choose("CBFZGrid", 1, {QStringLiteral("5"), QStringLiteral("东门店"), {}});
    EXPECT_TRUE(pickers.asked.isEmpty());
    EXPECT_EQ(c->B_FZBZID(1), 0);
}

TEST_P(SheetGroupingPickerTest, ARowChoiceGoesToTheCurrentRowOnly)
{
    c->AddFL(false); // row 2; its prompt is closed
    ui::FlexGrid& free = grid(*c, "ZYMxGrid");
    ASSERT_EQ(free.row(), 2);
    choose("CBFZGrid", 1, {QStringLiteral("5"), QStringLiteral("东门店"), {}});
    EXPECT_EQ(c->C_FZBZID(2, 1), 5);
    EXPECT_EQ(c->C_FZBZID(1, 1), 0);
    EXPECT_EQ(c->C_FZBZID(0, 1), 0); // nor the prototype

    // Entering row 1 shows its own (empty) choice, row 2 its own again.
    free.setRow(1);
    EXPECT_EQ(grid(*c, "CBFZGrid").textMatrix(1, 1), QString());
    free.setRow(2);
    EXPECT_EQ(grid(*c, "CBFZGrid").textMatrix(1, 1), QStringLiteral("东门店"));

    // Without a current row there is nothing to choose for.
    free.setRow(0);
    pickers.asked.clear();
    choose("CBFZGrid", 1, {QStringLiteral("6"), QStringLiteral("西门店"), {}});
    EXPECT_TRUE(pickers.asked.isEmpty());
}

TEST_P(SheetGroupingPickerTest, AddingARowAsksTheEmptyGroupingsAndTheCheckReadsEveryRow)
{
    pickers.items = {
        {QStringLiteral("7"), QStringLiteral("季报"), {}}, {}, {}, {QStringLiteral("5"), QStringLiteral("东门店"), {}}};
    c->AddFL(false);
    EXPECT_EQ(pickers.asked, (QStringList{QStringLiteral("bblb_fz|报表类别"), QStringLiteral("XDQ1_FZ|地区"),
                                          QStringLiteral("XDQ2_FZ|地区"), QStringLiteral("XMD_FZ|门店")}));
    EXPECT_EQ(c->C_FZBZID(2, 1), 5);
    pickers.items = {{QStringLiteral("1"), QStringLiteral("华东"), {}}, {QStringLiteral("4"), QStringLiteral("华北"), {}}};
    c->EditBaoBiao(false);
    c->EditBaoBiao(true); // asks the header's two, and row 2's (chosen) not again
    EXPECT_EQ(c->B_FZBZID(2), 4);
    EXPECT_FALSE(c->CheckBaoBiao());
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("自由表分组:门店内容不能为空!"));
}

QM_INSTANTIATE_ENGINES(SheetGroupingPickerTest);

} // namespace
} // namespace qm::statistics
