/*
 * Checks how a report template is expanded and calculated, from whole workbooks down to the
 * grammar check alone. The fixture builds a workbook from a grid of cell texts, runs the fill on
 * its report sheet and reads the cells back as another grid, so a test is mostly a before and an
 * after. Notices raised during a fill end up in the scripted dialogs, where tests count them and
 * compare their wording. The last test needs no workbook: it passes grids straight to
 * grammarFault.
 */
#include "reports/fill/TemplateFill.h"

#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/testing/ScriptedDialogs.h"
#include "reports/common/Prompts.h"
#include "vouchers/formula/FormulaContext.h"

#include <gtest/gtest.h>

namespace qm::reports {
namespace {

using Rows = QVector<QStringList>;

// A report workbook as a run lays it out: the sheet to fill, "上月", "上年", then the unit sheets,
// each holding its number in B1.
class TemplateFillTest : public ::testing::Test {
protected:
    // The sheet order matters: the report comes first, "上月" second, "上年" third and the units from
    // the fourth on. Unit sheets hold 1, 2, 3 and so on in B1, so an expected value tells which
    // unit it was read from. B4 of "上月" holds 40 for formulas that refer to that sheet.
    office::Workbook book(const Rows& report,
                          const QStringList& units = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
    {
        office::Workbook b = app.addWorkbook();
        office::Worksheet sheet = b.worksheet(1);
        sheet.setName(QStringLiteral("报表"));
        write(sheet, report);
        office::Worksheet last = b.addWorksheet(QStringLiteral("上月"));
        last.range(QStringLiteral("B4")).setValue(40);
        b.addWorksheet(QStringLiteral("上年"));
        for (int i = 0; i < units.size(); ++i)
            b.addWorksheet(units[i]).range(QStringLiteral("B1")).setValue(i + 1);
        return b;
    }
    static void write(office::Worksheet& sheet, const Rows& rows)
    {
        // Empty strings are skipped, so those cells stay blank; an empty row list leaves a blank
        // row, which ends a row block. The grid counts from 0 and the sheet from 1.
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].isEmpty())
                    sheet.cells(r + 1, c + 1).setValue(rows[r][c]);
    }
    // Reads formulas rather than values, so a formula left behind in a cell would show as its text
    // and fail the comparison.
    static Rows shown(office::Workbook& b, int rows, int columns)
    {
        return b.worksheet(QStringLiteral("报表")).range(1, 1, rows, columns).formulas();
    }
    // Each call uses a new TemplateFill, with the fixture's context and with notices shown through
    // showNotice, so that `dialogs` records them.
    bool fill(office::Workbook& b)
    {
        TemplateFill filler(context);
        filler.setNotice([](const RunNotice& notice) { showNotice(notice, nullptr); });
        return filler.FillReport(b.worksheet(QStringLiteral("报表")));
    }

    office::Application app;
    formula::FormulaContext context;
    qm::testing::ScriptedDialogs dialogs;
};

// Row blocks repeat once per unit sheet; the summing form reads every unit sheet; ordinary
// formulas, 上月 references and a full-width colon; the earlier sheets go, no formula stays.
TEST_F(TemplateFillTest, RowBlocksAndOrdinaryFormulas)
{
    // With three units, row 2 becomes rows 2 to 4 and pushes everything below down by two: the
    // blank row from 3 to 5, the total from 4 to 6. The total is 1 + 2 + 3 = 6, and the "上月" line
    // gives 40 * 2 = 80. The text starting with a full-width colon is not a formula and stays as
    // typed.
    office::Workbook b = book({{QStringLiteral("单位"), QStringLiteral("数")},
                               {QStringLiteral(":下级单位"), QStringLiteral(":sub(下级单位!B1)")},
                               {},
                               {QStringLiteral("合计"), QStringLiteral(":sum(下级单位!B1)")},
                               {QStringLiteral("上月"), QStringLiteral(":上月!B4*2")},
                               {QStringLiteral("：1+1"), QStringLiteral(":2*3")}});
    ASSERT_TRUE(fill(b));
    EXPECT_EQ(shown(b, 8, 2), (Rows{{QStringLiteral("单位"), QStringLiteral("数")},
                                    {QStringLiteral("A"), QStringLiteral("1")},
                                    {QStringLiteral("B"), QStringLiteral("2")},
                                    {QStringLiteral("C"), QStringLiteral("3")},
                                    {QString(), QString()},
                                    {QStringLiteral("合计"), QStringLiteral("6")},
                                    {QStringLiteral("上月"), QStringLiteral("80")},
                                    {QStringLiteral("：1+1"), QStringLiteral("6")}}));
    // Six sheets at the start, less "上月" and "上年", leave the report and its three units.
    EXPECT_EQ(b.worksheetCount(), 4);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
}

// A column block repeats side by side; unit names with blanks and Chinese are quoted.
TEST_F(TemplateFillTest, ColumnBlockAndUnitNames)
{
    // The block in column B becomes columns B and C, giving 1 * 10 and 2 * 10, and the closing
    // column moves from C to D.
    office::Workbook b = book({{QStringLiteral("项目"), QStringLiteral(":下级单位"), QStringLiteral("尾")},
                               {QStringLiteral("数"), QStringLiteral(":COL(下级单位!B1)*10"), QStringLiteral("x")}},
                              {QStringLiteral("北京 分公司"), QStringLiteral("天津")});
    ASSERT_TRUE(fill(b));
    EXPECT_EQ(shown(b, 2, 4),
              (Rows{{QStringLiteral("项目"), QStringLiteral("北京 分公司"), QStringLiteral("天津"), QStringLiteral("尾")},
                    {QStringLiteral("数"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("x")}}));
}

// Refusals leave the sheet as it was: too few sheets, and a unit block without its formulas.
TEST_F(TemplateFillTest, RefusedTemplatesChangeNothing)
{
    office::Workbook small = app.addWorkbook();
    small.worksheet(1).setName(QStringLiteral("报表"));
    small.worksheet(1).range(QStringLiteral("A1")).setValue(QStringLiteral(":1+1"));
    EXPECT_FALSE(fill(small));
    // value(0) gives an empty string when no message was shown, so a missing refusal fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(dialogs.texts().value(0), QStringLiteral("文件名、SHEET名字与汇总表不匹配，不能进行数据处理，请检查。"));

    // This workbook has enough sheets, so the refusal comes from the grammar: the unit cell at row
    // 2, column 2 has no :SUB or :COL formula to go with it.
    office::Workbook b = book({{QStringLiteral("x")}, {QStringLiteral(":1+1"), QStringLiteral(":下级单位")}});
    EXPECT_FALSE(fill(b));
    EXPECT_EQ(dialogs.texts().value(1), QStringLiteral("模板<报表>第2行第2列的下级单位块不完整，不能生成。"));
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].icon, ui::Icon::None);
    EXPECT_EQ(dialogs.messages()[1].icon, ui::Icon::Exclamation);
    EXPECT_EQ(shown(b, 2, 2), (Rows{{QStringLiteral("x"), QString()}, {QStringLiteral(":1+1"), QStringLiteral(":下级单位")}}));
    // The report, "上月", "上年" and three units are all still there: a refused fill does not remove
    // the earlier sheets either.
    EXPECT_EQ(b.worksheetCount(), 6);
}

// An error value stays in its cell and is listed once at the end; the fill completes.
TEST_F(TemplateFillTest, ErrorValuesAreListed)
{
    // The failing cell comes first, so the 2 in B1 shows that calculation went on after the error.
    office::Workbook b = book({{QStringLiteral(":1/0"), QStringLiteral(":1+1")}});
    ASSERT_TRUE(fill(b));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].startsWith(QStringLiteral("以下公式计算出错：\n报表!"))) << dialogs.texts()[0].toStdString();
    EXPECT_TRUE(dialogs.texts()[0].endsWith(QStringLiteral("1/0")));
    EXPECT_EQ(shown(b, 1, 2), (Rows{{QStringLiteral("#DIV/0!"), QStringLiteral("2")}}));
}

// Two row blocks are expanded in turn, the second after the first has grown; a missing "上月"
// ends the fill with the failure, "上年" staying.
TEST_F(TemplateFillTest, TwoRowBlocksAndAMissingEarlierSheet)
{
    // With two units the first block grows to rows 1 and 2, which moves the blank row to 3 and the
    // second block from row 3 to row 4. A fill that kept the second block's old position would
    // write over the wrong rows. The spellings :SUB and :Sub also show that letter case does not
    // matter.
    office::Workbook b = book({{QStringLiteral(":下级单位"), QStringLiteral(":SUB(下级单位!B1)")},
                               {},
                               {QStringLiteral(":下级单位"), QStringLiteral(":Sub(下级单位!B1*10)")}},
                              {QStringLiteral("甲"), QStringLiteral("乙")});
    b.worksheet(QStringLiteral("上月")).remove();
    b.addWorksheet(QStringLiteral("垫"), b.worksheet(QStringLiteral("上年"))); // keeps the units fourth and on
    // The fill reports failure, yet the blocks are already expanded and calculated by then, and
    // those values stay in the sheet.
    EXPECT_FALSE(fill(b));
    EXPECT_EQ(shown(b, 5, 2), (Rows{{QStringLiteral("甲"), QStringLiteral("1")},
                                    {QStringLiteral("乙"), QStringLiteral("2")},
                                    {QString(), QString()},
                                    {QStringLiteral("甲"), QStringLiteral("10")},
                                    {QStringLiteral("乙"), QStringLiteral("20")}}));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].startsWith(QStringLiteral("9:"))) << dialogs.texts()[0].toStdString();
    EXPECT_NO_THROW(b.worksheet(QStringLiteral("上年")));
}

// The grammar as a table: where a template leaves it.
TEST(TemplateGrammarTest, Faults)
{
    struct Case {
        const char* what;
        Rows cells;
        // The expected row and column, both counted from 1; nullopt when the template is well
        // formed.
        std::optional<std::pair<int, int>> fault;
    };
    const QString u = QStringLiteral(":下级单位");
    const QString s = QStringLiteral(":SUB(下级单位!A1)");
    // The position reported is the cell that lacks its partner. Of two unit cells in one block it
    // is the first, (1, 1). In "a block without :SUB" the blank row closes the first block, so the
    // :SUB further down belongs to the second and the fault is again (1, 1). A :COL without a unit
    // cell is reported at the :COL itself, (2, 1).
    const std::vector<Case> cases{
        {"no markers", {{QStringLiteral(":1")}}, std::nullopt},
        {"a block", {{u, s}}, std::nullopt},
        {"two blocks", {{u, s}, {}, {u}, {s}}, std::nullopt},
        {"a block ended by blanks, a :SUB after it",
         {{u}, {s}, {QStringLiteral("  ")}, {QStringLiteral(":sub(1)")}},
         std::nullopt},
        {"a plain value continues a block", {{u}, {QStringLiteral("x")}, {s}}, std::nullopt},
        {"unit cell alone", {{QStringLiteral("x"), u}}, std::make_pair(1, 2)},
        {"two unit cells", {{u, u}, {s}}, std::make_pair(1, 1)},
        {"a block without :SUB", {{u}, {}, {u}, {s}}, std::make_pair(1, 1)},
        {"a column block", {{u}, {QStringLiteral(":col(下级单位!A1)")}}, std::nullopt},
        {"a column block without its unit cell", {{QStringLiteral("x")}, {QStringLiteral(":Col(1)")}}, std::make_pair(2, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fault = TemplateFill::grammarFault(c.cells);
        // Must be an ASSERT: past it, a fault found means c.fault holds a value too, so the
        // dereference below is valid.
        ASSERT_EQ(fault.has_value(), c.fault.has_value());
        if (fault) {
            EXPECT_EQ(std::make_pair(fault->row, fault->column), *c.fault);
        }
    }
}

} // namespace
} // namespace qm::reports
