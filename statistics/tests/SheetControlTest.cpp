#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "statistics/sheet/hhJCTJB.h"
#include "schema/DimensionRegistry.h"
#include "statistics/tests/SheetControlFixture.h"

#include <QDateEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace qm::statistics {
namespace {

using testing::CountingSheetHost;
using testing::ScriptedSheetPickers;

class SheetControlBindingTest : public testing::SheetControlTest {
protected:
    // A mixed control on the test's connection, answering pickers from the script.
    std::unique_ptr<hhJCTJB> control(SheetHost* host = nullptr, bool audit = false)
    {
        auto c = std::make_unique<hhJCTJB>();
        c->setConnection(db());
        c->setPickers(pickers);
        c->setHost(host);
        c->setAuditMode(audit);
        return c;
    }
    static QStringList groupingLines(QWidget& c, const char* gridName)
    {
        const ui::FlexGrid& g = grid(c, gridName);
        QStringList lines;
        for (int r = 1; r < g.rows(); ++r)
            lines << g.textMatrix(r, 0) + u'=' + g.textMatrix(r, 1) + u'@' + g.textMatrix(r, 2);
        return lines;
    }

    ScriptedSheetPickers pickers;
};

TEST_P(SheetControlBindingTest, BindingPlacesTheGroupingsAndLaysOutTheType)
{
    // The category and the flag on the header, 部门 nowhere (placement without its switch), 项目 on
    // the header, 门店 on the rows: header and row slots count apart.
    addType(QStringLiteral("T1"), 3,
            QStringLiteral("BBLB_FZ = 1, BBLB_FZ_dir = 1, TJBZ_FZ = 1, TJBZ_FZ_dir = 1, XBM_FZ = 0, XBM_FZ_dir = 1, "
                           "XXM_FZ = 1, XXM_FZ_dir = 1, XMD_FZ = 1, XMD_FZ_dir = 0, BT11 = NULL"));
    CountingSheetHost host;
    auto c = control(&host);
    c->setMbbianhao(QStringLiteral("T1"));

    EXPECT_EQ(host.codes, QStringList{QStringLiteral("T1")});
    EXPECT_EQ(label(*c, "LblpzBT"), QStringLiteral("工业表T1"));
    EXPECT_EQ(box(*c, "tMBMC"), QStringLiteral("工业表T1"));
    EXPECT_EQ(box(*c, "tBH"), QStringLiteral("B201"));
    EXPECT_EQ(box(*c, "Tzdjg"), QStringLiteral("统计局"));
    EXPECT_EQ(gDocTitle, QStringLiteral("工业表T1"));
    EXPECT_EQ(groupingLines(*c, "BBFZGrid"),
              (QStringList{QStringLiteral("报表类别=@bblb_fz"), QStringLiteral("统计标志=@sldgZHiBiao"),
                           QStringLiteral("项目=@XXM_FZ")}));
    EXPECT_EQ(groupingLines(*c, "CBFZGrid"), QStringList{QStringLiteral("门店=@XMD_FZ")});
    EXPECT_TRUE(c->B_bblb());
    EXPECT_TRUE(c->B_tjbz());
    EXPECT_EQ(c->B_FZBZCount(), 1);
    EXPECT_EQ(c->B_FZBZLX(1), QStringLiteral("XXM_FZ"));
    EXPECT_FALSE(c->B_FZBZ(0));
    EXPECT_FALSE(c->B_FZBZ(2));
    EXPECT_THROW(c->B_FZBZ(21), std::out_of_range);
    EXPECT_EQ(c->C_FZBZCount(), 1);
    EXPECT_TRUE(c->C_FZBZ(0, 1));
    EXPECT_EQ(c->C_FZBZLX(1, 1), QStringLiteral("XMD_FZ"));
    EXPECT_FALSE(c->C_bblb(1));

    // A Null lower caption heads the column with the upper one alone; the totals line takes the
    // free grid's captions.
    EXPECT_EQ(grid(*c, "GdMxGrid").textMatrix(0, 3), QStringLiteral("本期"));
    EXPECT_EQ(grid(*c, "GdMxGrid").textMatrix(0, 4), QStringLiteral("本期金额"));
    EXPECT_EQ(grid(*c, "ZYMxGrid").textMatrix(0, 3), QStringLiteral("本期数量"));
    EXPECT_EQ(label(*c, "Label3"), QStringLiteral("本期数量"));
    EXPECT_EQ(label(*c, "Label7"), QStringLiteral("同期金额"));

    // One empty row in each part, the totals empty, the business date, browsing.
    EXPECT_EQ(c->D_DetailCount(), 1);
    EXPECT_EQ(c->C_DetailCount(), 1);
    EXPECT_EQ(c->D_zhibiaoID(1), QStringLiteral("0"));
    EXPECT_FALSE(c->C_rowEditFlag(1));
    EXPECT_THROW(c->C_Zhibiao(2), std::out_of_range);
    EXPECT_EQ(box(*c, "TxtHjSL_BQ"), QStringLiteral("0.00"));
    EXPECT_EQ(box(*c, "TxtFZBZ_SL"), QStringLiteral("0"));
    EXPECT_EQ(label(*c, "lblFZBZ_unit"), QStringLiteral("吨"));
    EXPECT_EQ(c->BaoBiaoDate(), QDate(2024, 3, 15));
    EXPECT_FALSE(c->editing());
}

TEST_P(SheetControlBindingTest, QuantityOffAndATypeWithoutGroupings)
{
    addType(QStringLiteral("T1"), 3, QStringLiteral("Quantity = 0"));
    auto c = control();
    c->setMbbianhao(QStringLiteral("T1"));
    EXPECT_FALSE(c->Quantity());
    EXPECT_EQ(box(*c, "TxtFZBZ_SL"), QString());
    EXPECT_EQ(box(*c, "TxtFZBZ_JE"), QString());
    EXPECT_EQ(label(*c, "lblFZBZ_unit"), QString());
    // The grids keep one empty line each.
    EXPECT_EQ(groupingLines(*c, "BBFZGrid"), QStringList{QStringLiteral("=@")});
    EXPECT_EQ(groupingLines(*c, "CBFZGrid"), QStringList{QStringLiteral("=@")});
    EXPECT_EQ(c->B_FZBZCount(), 0);
    EXPECT_EQ(c->C_FZBZCount(), 0);
}

TEST_P(SheetControlBindingTest, AnUnknownCodeKeepsTheLastLayoutWithoutRows)
{
    addType(QStringLiteral("T1"), 3, QStringLiteral("BBLB_FZ = 1, BBLB_FZ_dir = 1"));
    CountingSheetHost host;
    auto c = control(&host);
    EXPECT_THROW(c->D_DetailCount(), std::out_of_range); // nothing bound yet
    c->setMbbianhao(QStringLiteral("T1"));
    c->setMbbianhao(QStringLiteral("NONE"));
    EXPECT_EQ(host.codes, (QStringList{QStringLiteral("T1"), QStringLiteral("NONE")}));
    EXPECT_EQ(box(*c, "tMBMC"), QStringLiteral("工业表T1"));
    EXPECT_EQ(grid(*c, "ZYMxGrid").textMatrix(0, 3), QStringLiteral("本期数量"));
    EXPECT_EQ(c->D_DetailCount(), 0);
    EXPECT_EQ(grid(*c, "GdMxGrid").rows(), 1);
    EXPECT_EQ(groupingLines(*c, "BBFZGrid"), QStringList{QStringLiteral("=@")});
    // Without a type no new sheet starts.
    EXPECT_FALSE(c->AddNewbaobiao(gWorkDate));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("固定表模板行为零！"));
}

TEST_P(SheetControlBindingTest, MoreThanTwentyGroupingsOnASideBindAsAnUnknownCode)
{
    schema::DimensionRegistry registry(db());
    QString assignments = QStringLiteral("XBM_FZ = 1, XXM_FZ = 1, XMD_FZ = 1");
    for (int i = 1; i <= 18; ++i) {
        const QString field = QStringLiteral("XG%1_FZ").arg(i);
        registry.createGrouping(QStringLiteral("分组%1").arg(i), field);
        assignments += QStringLiteral(", %1 = 1").arg(field);
    }
    addType(QStringLiteral("T1"), 3);
    addType(QStringLiteral("T2"), 3, assignments);
    CountingSheetHost host;
    auto c = control(&host);
    c->setMbbianhao(QStringLiteral("T1"));
    c->setMbbianhao(QStringLiteral("T2"));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("报表分组超过20项！"));
    EXPECT_EQ(box(*c, "tMBMC"), QStringLiteral("工业表T1"));
    EXPECT_EQ(c->C_FZBZCount(), 0);
    EXPECT_EQ(host.codes.last(), QStringLiteral("T2"));
}

TEST_P(SheetControlBindingTest, AuditModeCallsNoHostAndCancelEditBindsTwice)
{
    addType(QStringLiteral("T1"), 3);
    CountingSheetHost host;
    {
        auto audit = control(&host, true);
        audit->setMbbianhao(QStringLiteral("T1"));
        EXPECT_TRUE(host.codes.isEmpty());
        EXPECT_EQ(label(*audit, "LblpzBT"), QStringLiteral("工业表T1(审核)"));
        EXPECT_TRUE(part<QToolButton>(*audit, QStringLiteral("UComMB")).isHidden());
        EXPECT_FALSE(part<QDateEdit>(*audit, QStringLiteral("DTPzdrq")).isEnabled());
    }
    auto c = control(&host);
    c->setMbbianhao(QStringLiteral("T1"));
    c->CancelEdit();
    EXPECT_EQ(host.codes, (QStringList{QStringLiteral("T1"), QString(), QStringLiteral("T1")}));
    EXPECT_EQ(c->Mbbh(), QStringLiteral("T1"));
    EXPECT_FALSE(part<QToolButton>(*c, QStringLiteral("UComMB")).isHidden());
}

TEST_P(SheetControlBindingTest, AuditModeBindsAFixedTypeInItsOwnLayoutWithItsRowGroupings)
{
    addType(QStringLiteral("T1"), 1, QStringLiteral("XMD_FZ = 1"));
    addSheet(7, QStringLiteral("TJ-7"), true);
    addLine(7, 1, 1, QStringLiteral("煤"), 15, {1, 2, 3, 4}, QStringLiteral(", XMD_FZ"), {5});
    auto c = control(nullptr, true);
    c->setMbbianhao(QStringLiteral("T1"));
    c->SetDisplayBaoBiao(7);
    EXPECT_TRUE(grid(*c, "ZYMxGrid").isHidden());
    EXPECT_FALSE(grid(*c, "GdMxGrid").isHidden());
    EXPECT_EQ(c->D_DetailCount(), 1);
    EXPECT_THROW(c->C_DetailCount(), std::out_of_range);
    EXPECT_EQ(groupingLines(*c, "CBFZGrid"), QStringList{QStringLiteral("门店=东门店@XMD_FZ")});
    EXPECT_EQ(label(*c, "Label3"), QStringLiteral("本期数量"));

    // Outside audit mode the mixed control takes the same type in its own layout.
    auto entry = control();
    entry->setMbbianhao(QStringLiteral("T1"));
    EXPECT_EQ(entry->C_DetailCount(), 1);
    EXPECT_EQ(entry->C_FZBZCount(), 1);
}

TEST_P(SheetControlBindingTest, ColumnWidthsShareWhatTheMarginLeaves)
{
    EXPECT_EQ(SheetControlBase::columnWidths(1150, 150), (std::array<int, 9>{150, 60, 60, 100, 100, 100, 100, 100, 200}));
    EXPECT_EQ(SheetControlBase::columnWidths(100, 150), (std::array<int, 9>{}));
}

QM_INSTANTIATE_ENGINES(SheetControlBindingTest);

} // namespace
} // namespace qm::statistics
