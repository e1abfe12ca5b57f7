/*
 * Shows stored and new sheets through the hhJCTJB control and reads back what its grids, boxes and
 * accessors hold. Tests write types, template rows, sheets and lines to the database, then call
 * SetDisplayBaoBiao, AddNewbaobiao or EditBaoBiao. Pickers are answered from a script in the order
 * of their calls and log what was asked. Several tests display one sheet before the call they are
 * about, so that anything left over from it would show. The D_ accessors and GdMxGrid cover the
 * fixed rows, the C_ accessors and ZYMxGrid the free ones.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/FlexGrid.h"
#include "statistics/sheet/hhJCTJB.h"
#include "statistics/tests/SheetControlFixture.h"

#include <QDateEdit>

#include <gtest/gtest.h>

#include <memory>

namespace qm::statistics {
namespace {

using testing::ScriptedSheetPickers;

// A mixed type T1 with the category on the header and 门店 on the rows, bound in entry mode.
class SheetControlDisplayTest : public testing::SheetControlTest {
protected:
    void SetUp() override
    {
        SheetControlTest::SetUp();
        // A grouping whose _dir column is set goes on the header; one without it goes on the rows.
        addType(QStringLiteral("T1"), 3, QStringLiteral("BBLB_FZ = 1, BBLB_FZ_dir = 1, XMD_FZ = 1"));
        c = std::make_unique<hhJCTJB>();
        c->setConnection(db());
        c->setPickers(pickers);
        c->setMbbianhao(QStringLiteral("T1"));
    }
    QString rowOf(const char* gridName, int row) { return rowText(*c, gridName, row); }
    QStringList totals() { return {box(*c, "TxtHjSL_BQ"), box(*c, "TxtHjJE_BQ"), box(*c, "TxtHjSL_TQ"), box(*c, "TxtHjJE_TQ")}; }

    // Members are destroyed in reverse order, so the control goes first and the pickers outlive
    // it.
    ScriptedSheetPickers pickers;
    std::unique_ptr<hhJCTJB> c;
};

TEST_P(SheetControlDisplayTest, AStoredSheetShowsItsHeaderRowsAndGroupings)
{
    addSheet(7, QStringLiteral("TJ-7"), true, QStringLiteral(", BBLB_FZ, unit"), {2, QStringLiteral("件")});
    // Lines are added out of order: the third argument is the position, and the second is 1 for a
    // fixed line and 0 for a free one.
    addLine(7, 1, 2, QStringLiteral("电"), 15, {0, 12.5, 0.5, 12}, {}, {});
    addLine(7, 1, 1, QStringLiteral("煤"), 5, {3, 4.125, 5, 6.004});
    // 21 counts with its four lowest bits: 5.
    addLine(7, 1, 3, QStringLiteral("水"), 21, {3, 4, 5, 6});
    addLine(7, 0, 1, QStringLiteral("标志"), 15, {0, 0, 0, 0}, QStringLiteral(", DCZC, Tjbzllen, XMD_FZ"),
            {QStringLiteral("abcdefgh"), 6, 5});
    addLine(7, 0, 2, QStringLiteral("标题"), 15, {1, 1, 1, 1});
    // TJzb = 0 makes 标志 a flag row, and activelines = 0 makes 标题 a heading row.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgjichubiaoChild SET TJzb = 0 WHERE ZBname = '标志'"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgjichubiaoChild SET activelines = 0 WHERE ZBname = '标题'"));
    c->SetDisplayBaoBiao(7);

    EXPECT_EQ(box(*c, "LblPiaojuH"), QStringLiteral("TJ-7"));
    EXPECT_EQ(c->BaoBiaoDate(), QDate(2024, 3, 10));
    EXPECT_EQ(c->SHR(), QStringLiteral("002[李四]"));
    EXPECT_EQ(c->ZhiDanRen(), QStringLiteral("001[张三]"));
    EXPECT_EQ(c->unit(), QStringLiteral("件"));
    EXPECT_EQ(label(*c, "lblFZBZ_unit"), QStringLiteral("件"));
    EXPECT_EQ(c->B_bblb_fz(), 2);
    EXPECT_EQ(grid(*c, "BBFZGrid").textMatrix(1, 1), QStringLiteral("月报"));

    // The fixed rows in their order; zero at two places shows the point alone, rounded half away.
    ASSERT_EQ(c->D_DetailCount(), 3);
    // valuType 5 is 4 + 1, so 煤 opens only its second and fourth values, and the closed ones show
    // a dash. 4.125 becomes 4.13, where rounding half to even would give 4.12, and 6.004 shows as
    // 6 and the point.
    EXPECT_EQ(rowOf("GdMxGrid", 1), QStringLiteral("煤|C|kg|-|4.13|-|6.||"));
    EXPECT_EQ(rowOf("GdMxGrid", 2), QStringLiteral("电|C|kg|.|12.5|.5|12.||"));
    EXPECT_EQ(rowOf("GdMxGrid", 3), QStringLiteral("水|C|kg|-|4.|-|6.||"));
    EXPECT_EQ(c->D_BQ_SLdec(1), -1);
    EXPECT_EQ(c->D_TQ_sldec(3), -1);
    EXPECT_EQ(c->D_ValuTYPE(3), QStringLiteral("21"));
    // The rounding is in the value itself, not only in the cell.
    EXPECT_EQ(c->D_BQ_jiner(1).plainText(), QStringLiteral("4.13"));

    // A long flag shows at its length, upper-case, and keeps its whole text; a heading row shows
    // no values whatever its mask.
    ASSERT_EQ(c->C_DetailCount(), 2);
    EXPECT_EQ(rowOf("ZYMxGrid", 1), QStringLiteral("标志|C|kg|-|-|-|-|ABCDEF|"));
    EXPECT_EQ(c->C_TJBZ_Z(1), QStringLiteral("abcdefgh"));
    EXPECT_EQ(c->C_TJBZ_len(1), 6);
    EXPECT_EQ(rowOf("ZYMxGrid", 2), QStringLiteral("标题|C|kg||||||"));
    EXPECT_EQ(c->C_BQ_JEdec(2), -1);

    // The row groupings grid shows the last free row's; each row keeps its own.
    EXPECT_EQ(c->C_FZBZID(1, 1), 5);
    EXPECT_EQ(c->C_FZBZID(2, 1), 0);
    EXPECT_EQ(grid(*c, "CBFZGrid").textMatrix(1, 1), QString());

    // The free part holds a named row, so it gives the totals line, where its flag and heading
    // rows' stored values count for nothing; the sheet's totals are the stored ones.
    EXPECT_EQ(totals(),
              (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00")}));
    // These come from the sheet's own record, so they need not agree with the totals line above.
    EXPECT_EQ(c->HJ_bqsl().plainText(), QStringLiteral("10"));
    EXPECT_EQ(c->HJ_tqje().plainText(), QStringLiteral("150"));
    EXPECT_EQ(box(*c, "TxtFZBZ_JE"), QStringLiteral("200"));
}

TEST_P(SheetControlDisplayTest, FixedRowsAloneGiveTheTotalsAndAnUnauditedSheetClearsTheAuditor)
{
    addSheet(7, QStringLiteral("TJ-7"), true);
    addLine(7, 0, 1, QStringLiteral("自由"), 15, {1, 1, 1, 1}, QStringLiteral(", XMD_FZ"), {5});
    addSheet(8, QStringLiteral("TJ-8"), false);
    addLine(8, 1, 1, QStringLiteral("煤"), 15, {1.5, 10, 2, 20});
    // 11 is 8 + 2 + 1, so only the bit 4, the current amount, is closed.
    addLine(8, 1, 2, QStringLiteral("电"), 11, {2, 5, 0, 30});
    c->SetDisplayBaoBiao(7);
    EXPECT_EQ(grid(*c, "CBFZGrid").textMatrix(1, 1), QStringLiteral("东门店"));
    EXPECT_EQ(c->SHR(), QStringLiteral("002[李四]"));

    // Sheet 8 has no free lines, so its fixed rows are summed instead, and the free row and
    // auditor of sheet 7 must disappear.
    c->SetDisplayBaoBiao(8);
    EXPECT_EQ(c->SHR(), QString());
    EXPECT_EQ(c->C_DetailCount(), 0);
    EXPECT_EQ(grid(*c, "ZYMxGrid").rows(), 1);
    // 电 opens no current amount: the 5 stored there is neither shown nor summed.
    EXPECT_EQ(rowOf("GdMxGrid", 2), QStringLiteral("电|C|kg|2.|-|.|30.||"));
    // The sums are 1.5 + 2, then 10 alone, then 2 + 0 and 20 + 30.
    EXPECT_EQ(totals(), (QStringList{QStringLiteral("3.5"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("50")}));
}

TEST_P(SheetControlDisplayTest, KeyZeroLeavesTheHeaderAndEmptiesTheRows)
{
    addSheet(7, QStringLiteral("TJ-7"), true);
    addLine(7, 1, 1, QStringLiteral("煤"), 15, {1, 1, 1, 1});
    c->SetDisplayBaoBiao(7);
    c->SetDisplayBaoBiao(0);
    // A grid counts its title row, so 1 means that it has no detail rows.
    EXPECT_EQ(grid(*c, "GdMxGrid").rows(), 1);
    EXPECT_EQ(grid(*c, "ZYMxGrid").rows(), 1);
    EXPECT_EQ(c->D_DetailCount(), 0);
    EXPECT_EQ(box(*c, "LblPiaojuH"), QStringLiteral("TJ-7"));
    EXPECT_EQ(c->SHR(), QStringLiteral("002[李四]"));
}

TEST_P(SheetControlDisplayTest, ANewSheetTakesTheTemplateRowsAndStartsItsTotalsFromZero)
{
    const QVariant null;
    // Positions 30, 10 and 20 are written out of order; the rows must come back by position, with
    // the inactive one kept as row 2.
    addTemplateRow(QStringLiteral("T1"), 30, QStringLiteral("标志行"), true, false, 15, {2, 2, 2, 2}, 6);
    addTemplateRow(QStringLiteral("T1"), 10, QStringLiteral("指标行"), true, true, 10, {2, 3, 1, 4}, 0);
    // An inactive row can be stored without place counts, and the nulls must not stop the template
    // from loading.
    addTemplateRow(QStringLiteral("T1"), 20, QStringLiteral("无效行"), false, true, 15, {null, null, null, null}, 0);
    addSheet(7, QStringLiteral("TJ-7"), true);
    addLine(7, 0, 1, QStringLiteral("自由"), 15, {1, 1, 1, 1}, QStringLiteral(", XMD_FZ"), {5});
    c->SetDisplayBaoBiao(7);
    // The stored sheet has to leave a non-zero total behind, or the zero checks further down would
    // prove nothing.
    ASSERT_EQ(c->HJ_tqsl().plainText(), QStringLiteral("8"));

    pickers.items = {{QStringLiteral("2"), QStringLiteral("月报"), {}}}; // the category; 门店 is left
    EXPECT_TRUE(c->AddNewbaobiao(QDate(2024, 3, 12)));
    EXPECT_TRUE(c->editing());
    EXPECT_EQ(box(*c, "LblPiaojuH"), QStringLiteral("?"));
    EXPECT_EQ(c->SHR(), QString());
    EXPECT_EQ(c->ZhiDanRen(), QStringLiteral("demo[演示]"));
    EXPECT_EQ(c->BaoBiaoDate(), QDate(2024, 3, 12));
    EXPECT_TRUE(part<QDateEdit>(*c, QStringLiteral("DTPzdrq")).isEnabled());

    ASSERT_EQ(c->D_DetailCount(), 3);
    EXPECT_EQ(c->D_Zhibiao(1), QStringLiteral("指标行"));
    EXPECT_EQ(c->D_Zhibiao(3), QStringLiteral("标志行"));
    EXPECT_EQ(grid(*c, "GdMxGrid").rows(), 4);
    EXPECT_EQ(QStringList({QString::number(c->D_BQ_SLdec(1)), QString::number(c->D_BQ_JEdec(1)),
                           QString::number(c->D_TQ_sldec(1)), QString::number(c->D_TQ_jedec(1))}),
              (QStringList{QStringLiteral("2"), QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("-1")}));
    EXPECT_EQ(c->D_TJBZ_len(3), 6);
    EXPECT_EQ(c->D_BQ_SLdec(3), -1);
    EXPECT_FALSE(c->D_rowEditFlag(2));
    EXPECT_EQ(c->D_TJBZ_len(2), 0);
    EXPECT_EQ(rowOf("GdMxGrid", 1), QStringLiteral("指标行|C1|kg|.|-|.|-||"));

    // The free part: one untouched row with the row grouping and nothing chosen.
    ASSERT_EQ(c->C_DetailCount(), 1);
    EXPECT_EQ(c->C_Zhibiao(1), QString());
    EXPECT_EQ(c->C_FZBZID(1, 1), 0);
    EXPECT_EQ(c->C_ValuTYPE(1), QStringLiteral("15"));

    // The stored sheet's totals are gone, the same-period ones too.
    for (const core::Decimal& total : {c->HJ_bqsl(), c->HJ_bqje(), c->HJ_tqsl(), c->HJ_tqje()})
        EXPECT_TRUE(total.isZero());
    EXPECT_EQ(c->B_bblb_fz(), 2);
    // The header is asked before the rows. The one scripted answer serves the category and none is
    // left for 门店, whose id stays 0.
    EXPECT_EQ(pickers.asked, (QStringList{QStringLiteral("bblb_fz|报表类别"), QStringLiteral("XMD_FZ|门店")}));
}

TEST_P(SheetControlDisplayTest, ATypeWithoutTemplateRowsChangesNothing)
{
    addSheet(7, QStringLiteral("TJ-7"), true);
    addLine(7, 1, 1, QStringLiteral("煤"), 15, {1, 1, 1, 1});
    c->SetDisplayBaoBiao(7);
    // The empty template ends the call before anything is reset or asked, so the old sheet, its
    // maker and its date are still shown.
    EXPECT_FALSE(c->AddNewbaobiao(QDate(2024, 3, 12)));
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("固定表模板行为零！"));
    EXPECT_EQ(dialogs.messages().back().caption, QStringLiteral("警告"));
    EXPECT_FALSE(c->editing());
    EXPECT_EQ(box(*c, "LblPiaojuH"), QStringLiteral("TJ-7"));
    EXPECT_EQ(c->ZhiDanRen(), QStringLiteral("001[张三]"));
    EXPECT_EQ(c->BaoBiaoDate(), QDate(2024, 3, 10));
    EXPECT_EQ(c->D_Zhibiao(1), QStringLiteral("煤"));
    EXPECT_TRUE(pickers.asked.isEmpty());
}

TEST_P(SheetControlDisplayTest, EditingAsksTheEmptyGroupingsInOrderAndMakesTheEditorTheMaker)
{
    // XXM_FZ and XMD_FZ have no _dir and become row groupings 1 and 2; Quantity = 0 makes this a
    // type without quantities.
    addType(QStringLiteral("T2"), 3,
            QStringLiteral("BBLB_FZ = 1, BBLB_FZ_dir = 1, TJBZ_FZ = 1, TJBZ_FZ_dir = 1, XBM_FZ = 1, XBM_FZ_dir = 1, "
                           "XXM_FZ = 1, XMD_FZ = 1, Quantity = 0"));
    c->setMbbianhao(QStringLiteral("T2"));
    // Inserted directly, because the sheet must be of type T2 with its department chosen and its
    // category and flag left open.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, BianHao, code, baobiaoDate, LoginUser, "
                       "XBM_FZ, unit) VALUES (9, 'TJ-9', 'T2', ?, '001[张三]', 3, '件')"),
        {QDate(2024, 3, 1)});
    addLine(9, 0, 1, QStringLiteral("自由"), 15, {1, 1, 1, 1}, QStringLiteral(", XXM_FZ"), {4});
    c->SetDisplayBaoBiao(9);
    c->EditBaoBiao(false); // leaving browsing keeps everything
    EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("自由"));

    // One answer for each picker in call order: 8, a closed picker, then 5. Asked in another
    // order, the ids would land under other groupings.
    pickers.items = {{QStringLiteral("8"), QStringLiteral("煤炭"), {}}, {}, {QStringLiteral("5"), QStringLiteral("东门店"), {}}};
    c->EditBaoBiao(true);
    // The header: the flag before the category, 部门 already chosen; then the free row's 门店.
    EXPECT_EQ(pickers.asked, (QStringList{QStringLiteral("sldgZHiBiao|统计标志"), QStringLiteral("bblb_fz|报表类别"),
                                          QStringLiteral("XMD_FZ|门店")}));
    EXPECT_EQ(c->B_tjbz_FZ(), 8);
    EXPECT_EQ(c->B_bblb_fz(), 0); // a closed picker chooses nothing
    EXPECT_EQ(c->C_FZBZID(1, 2), 5);
    EXPECT_EQ(c->C_FZBZID(1, 1), 4);
    EXPECT_EQ(c->ZhiDanRen(), QStringLiteral("demo[演示]"));
    EXPECT_EQ(c->unit(), QString()); // a type without quantities keeps no unit
    EXPECT_EQ(box(*c, "TxtFZBZ_SL"), QString());

    // With every grouping chosen, editing again asks nothing.
    pickers.asked.clear();
    c->EditBaoBiao(false);
    c->EditBaoBiao(true);
    // The closed picker left the category at 0, so it alone is asked for again; the groupings that
    // received 8 and 5 are passed over.
    EXPECT_EQ(pickers.asked, QStringList{QStringLiteral("bblb_fz|报表类别")});
}

// TEST_P bodies run only through an instantiation, which here supplies the engines as parameters.
QM_INSTANTIATE_ENGINES(SheetControlDisplayTest);

} // namespace
} // namespace qm::statistics
