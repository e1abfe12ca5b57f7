// The formula wizard's texts without a window: what each function writes from a pane's inputs,
// the warnings that stop it, where the text lands in the formula box, and that the formula
// engine reads every text the wizard writes.

#include "vouchers/formula/FormulaParser.h"
#include "vouchers/wizard/FormulaBuilder.h"
#include "vouchers/wizard/FormulaEdit.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace qm::vouchers {
namespace {

// Starting point for the account rows of the case table: month 3, the last month hidden, no
// dimension. The code box holds a code and a name with a space between, and the expected texts
// keep just "1001". Direction 0 is written as "借" and kind 0 as "金额"; a case changes the fields it
// is about.
PaneInputs accountInputs()
{
    PaneInputs in;
    in.code = QStringLiteral("1001 库存现金");
    in.firstMonth = QStringLiteral("3");
    in.direction = 0;
    in.kind = 0;
    in.dimensionRow = 0;
    in.dimension = QStringLiteral("无");
    return in;
}

// Directions and kinds are numbered across the panes, so the document pane starts at 2 for both:
// direction 2 is written as "购" and kind 2 as "金额". The last month starts out shown, which suits
// iQJ; the iLJ rows switch it off.
PaneInputs documentInputs()
{
    PaneInputs in;
    in.code = QStringLiteral("01 采购入库");
    in.firstMonth = QStringLiteral("1");
    in.lastMonth = QStringLiteral("3");
    in.lastMonthShown = true;
    in.direction = 2;
    in.kind = 2;
    in.dimensionRow = 0;
    in.dimension = QStringLiteral("无");
    return in;
}

// Direction 4 is written as "定长表" and kind 7 as "宾栏1列". The last month is neither filled nor shown
// here, so the tzQJ row that leaves it alone gets "月" in that slot.
PaneInputs statisticalInputs()
{
    PaneInputs in;
    in.code = QStringLiteral("T1 产量表");
    in.firstMonth = QStringLiteral("3");
    in.direction = 4;
    in.kind = 7;
    in.dimensionRow = 0;
    in.dimension = QStringLiteral("无");
    return in;
}

// Folds the builder's result into one string so that a single expected value covers all outcomes:
// the piece's text, a warning marked by the prefix "warning ", or "nothing" when the result holds
// neither, as for an unknown standard function.
QString builtText(WizardTab tab, const QString& function, const PaneInputs& in)
{
    const auto r = FormulaBuilder::build(tab, function, in);
    if (const auto* piece = std::get_if<FormulaPiece>(&r))
        return piece->text;
    if (const auto* warning = std::get_if<FormulaWarning>(&r))
        return QStringLiteral("warning ") + warningText(*warning);
    return QStringLiteral("nothing");
}

// One row of the table. The texts are UTF-8 literals and must go through fromUtf8 before they are
// compared; "change" edits the tab's starting inputs and may be empty.
struct TextCase {
    const char* name;
    WizardTab tab;
    const char* function;
    std::function<void(PaneInputs&)> change;
    const char* expected;
};

// GoogleTest finds this overload by argument lookup and uses it when it reports a parameter;
// without it the struct would be dumped as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormulaTextTest : public ::testing::TestWithParam<TextCase> {};

// Traced for TzQjCountOfIndicators: the statistical inputs give "T1" and month 3, the change sets
// last month 4 and shows it, picks kind 11 ("计数") and direction 5 ("不定长表"), and with no indicator
// the last argument becomes "无", giving tzQJ("T1", 3,4,"不定长表", "计数", "无"). Spacing is compared
// too, so the uneven blanks after commas are part of what is expected.
TEST_P(FormulaTextTest, WritesTheFunctionsText)
{
    const TextCase& c = GetParam();
    // The standard tab has no inputs of its own and falls through to the statistical ones; the
    // texts expected for it take nothing from them.
    PaneInputs in = c.tab == WizardTab::Account    ? accountInputs()
                    : c.tab == WizardTab::Document ? documentInputs()
                                                   : statisticalInputs();
    // Rows written with {} hold an empty std::function, and calling that would throw, so they run
    // on the unchanged inputs.
    if (c.change)
        c.change(in);
    EXPECT_EQ(builtText(c.tab, QString::fromUtf8(c.function), in), QString::fromUtf8(c.expected));
}

// clang-format off
const TextCase kTextCases[] = {
    {"QcMonth3", WizardTab::Account, "QC", {}, R"(QC("1001", 3, "借", "金额"))"},
    {"QcEmptyMonth", WizardTab::Account, "QC", [](PaneInputs& in) { in.firstMonth.clear(); }, R"(QC("1001", "月", "借", "金额"))"},
    {"QcPreviousMonthWhateverTheBox", WizardTab::Account, "QC", [](PaneInputs& in) { in.previousMonth = true; in.firstMonth = "7"; },
     R"(QC("1001", "上月", "借", "金额"))"},
    {"QcPreviousMonthStillChecksTheBox", WizardTab::Account, "QC", [](PaneInputs& in) { in.previousMonth = true; in.firstMonth = "13"; },
     "warning 月份错误!"},
    {"QmBareCodeCreditQuantity", WizardTab::Account, "QM", [](PaneInputs& in) { in.code = "1001"; in.direction = 1; in.kind = 1; },
     R"(QM("1001", 3, "贷", "数量"))"},
    {"QjPreviousMonthOnlyFirst", WizardTab::Account, "QJ",
     [](PaneInputs& in) { in.firstMonth = "1"; in.lastMonth = "3"; in.lastMonthShown = true; in.previousMonth = true; },
     R"(QJ("1001", "上月", 3, "借", "金额"))"},
    {"QjEmptyFirstMonth", WizardTab::Account, "QJ", [](PaneInputs& in) { in.firstMonth.clear(); in.lastMonth = "3"; in.lastMonthShown = true; },
     R"(QJ("1001", "月", 3, "借", "金额"))"},
    {"QjMonthsReversed", WizardTab::Account, "QJ", [](PaneInputs& in) { in.firstMonth = "5"; in.lastMonth = "3"; in.lastMonthShown = true; },
     "warning 月份错误!"},
    {"LjWithDimension", WizardTab::Account, "LJ",
     [](PaneInputs& in) { in.dimensionRow = 2; in.dimension = "项目核算"; in.valueChosen = true; in.value = "    子项目"; },
     R"(LJ("1001", 3, "借", "金额", "项目核算", "子项目"))"},
    {"HalfMonthWrittenAsTyped", WizardTab::Account, "QM", [](PaneInputs& in) { in.firstMonth = "2.5"; }, R"(QM("1001", 2.5, "借", "金额"))"},
    {"Month13", WizardTab::Account, "QM", [](PaneInputs& in) { in.firstMonth = "13"; }, "warning 月份错误!"},
    {"Month0", WizardTab::Account, "QM", [](PaneInputs& in) { in.firstMonth = "0"; }, "warning 月份错误!"},
    {"MonthMinus1", WizardTab::Account, "QM", [](PaneInputs& in) { in.firstMonth = "-1"; }, "warning 月份错误!"},
    {"HiddenLastMonthNotChecked", WizardTab::Account, "QM", [](PaneInputs& in) { in.lastMonth = "15"; }, R"(QM("1001", 3, "借", "金额"))"},
    {"CateNameChecksMonths", WizardTab::Account, "CateName", [](PaneInputs& in) { in.firstMonth = "13"; }, "warning 月份错误!"},
    {"CateName", WizardTab::Account, "CateName", {}, R"(CateName("1001"))"},
    {"NoAccount", WizardTab::Account, "QM", [](PaneInputs& in) { in.code.clear(); }, "warning 您没有选择科目!"},
    {"DimensionWithoutValue", WizardTab::Account, "QM", [](PaneInputs& in) { in.dimensionRow = 1; in.dimension = "项目核算"; },
     "warning 您没有选择辅助核算项目对应的值!"},
    {"NoArgumentUnchecked", WizardTab::Account, "DW", [](PaneInputs& in) { in.code.clear(); in.firstMonth = "13"; }, "DW()"},
    {"QuoteInANameDoubled", WizardTab::Account, "QM",
     [](PaneInputs& in) { in.dimensionRow = 1; in.dimension = "部门"; in.valueChosen = true; in.value = R"(一"号")"; },
     R"(QM("1001", 3, "借", "金额", "部门", "一""号"""))"},

    {"IqjBareCommas", WizardTab::Document, "iQJ", {}, R"(iQJ("01", 1,3,"购", "金额", "无"))"},
    {"IqjPreviousMonthBoth", WizardTab::Document, "iQJ", [](PaneInputs& in) { in.previousMonth = true; },
     R"(iQJ("01", "上月","上月","购", "金额", "无"))"},
    {"IljMonth3", WizardTab::Document, "iLJ", [](PaneInputs& in) { in.firstMonth = "3"; in.lastMonthShown = false; },
     R"(iLJ("01", 3, "购", "金额", "无"))"},
    {"IljSalesCountGoods", WizardTab::Document, "iLJ",
     [](PaneInputs& in) { in.lastMonthShown = false; in.direction = 3; in.kind = 6; in.item = "G01 大米"; },
     R"(iLJ("01", 1, "销", "支", "大米"))"},
    {"PzMcGoodsCode", WizardTab::Document, "PZMc", [](PaneInputs& in) { in.item = "G01 大米"; }, R"(PZMc("G01"))"},
    {"PzMcNoGoods", WizardTab::Document, "PZMc", {}, R"(PZMc(""))"},
    {"PzMcNoBillType", WizardTab::Document, "PZMc", [](PaneInputs& in) { in.code.clear(); }, "warning 您没有选择票据类别编码!"},

    {"TzLjWritesMonthInTheSecondSlot", WizardTab::Statistical, "tzLJ",
     [](PaneInputs& in) { in.lastMonth = "5"; in.item = "Z01 产量"; }, R"(tzLJ("T1", 3,"月", "定长表", "宾栏1列", "Z01"))"},
    {"TzQjCountOfIndicators", WizardTab::Statistical, "tzQJ",
     [](PaneInputs& in) { in.lastMonth = "4"; in.lastMonthShown = true; in.kind = 11; in.direction = 5; },
     R"(tzQJ("T1", 3,4,"不定长表", "计数", "无"))"},
    {"TzQjFlagValueIndicatorName", WizardTab::Statistical, "tzQJ",
     [](PaneInputs& in) { in.kind = 12; in.item = "Z01 产量"; }, R"(tzQJ("T1", 3,"月","定长表", "统计标志值", "产量"))"},
    {"TzBzzLowerCaseZ", WizardTab::Statistical, "tzBZZ", [](PaneInputs& in) { in.item = "Z01 产量"; }, R"(tzBZz("Z01"))"},
    {"NoReportType", WizardTab::Statistical, "tzBBMc", [](PaneInputs& in) { in.code.clear(); }, "warning 您没有选择报表类别编码!"},
    {"GroupingWithoutValue", WizardTab::Statistical, "tzQJ", [](PaneInputs& in) { in.dimensionRow = 1; in.dimension = "报表类别"; },
     "warning 您没有选择台账项目对应的值!"},

    {"StandardIf", WizardTab::Standard, "IF", {}, "IF()"},
    {"StandardConcatenation", WizardTab::Standard, " & ", {}, " & "},
    {"StandardSubUnit", WizardTab::Standard, "下级单位", {}, ":下级单位"},
    {"StandardUnknown", WizardTab::Standard, "XYZ", {}, "nothing"},
};
// clang-format on

std::string formulaTextCaseName(const ::testing::TestParamInfo<TextCase>& row)
{
    // The name becomes part of the test's name, so it has to be unique in the table and limited to
    // letters, digits and underscores.
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaTextTest, ::testing::ValuesIn(kTextCases), formulaTextCaseName);

TEST(FormulaPlacementTest, CaretEndAndWhole)
{
    // The numbers are the caret, here the start of the selection, and the selection's length.
    const FormulaEdit box{QStringLiteral("A1+B1+C1"), 3, 2}; // "B1" selected
    const FormulaPiece qm{QStringLiteral("QM()"), Placement::Caret};
    // The piece replaces the selected two characters and the caret moves behind it: 3 + 4
    // characters of "QM()" = 7, with nothing selected.
    EXPECT_EQ(box.placed(qm), (FormulaEdit{QStringLiteral("A1+QM()+C1"), 7, 0}));
    const FormulaPiece ifText{QStringLiteral("IF()"), Placement::End};
    // Appending ignores the selection and leaves the caret at 8, the old end of the text and so in
    // front of the new piece, not behind it.
    EXPECT_EQ(box.placed(ifText), (FormulaEdit{QStringLiteral("A1+B1+C1IF()"), 8, 0}));
    const FormulaPiece whole{QStringLiteral("DW()"), Placement::Whole};
    // A whole-box piece discards the old text, and the caret goes to the start.
    EXPECT_EQ(box.placed(whole), (FormulaEdit{QStringLiteral("DW()"), 0, 0}));
}

TEST(FormulaPlacementTest, OperatorsAtTheCaret)
{
    // An operator gets a blank on both sides, so "+" adds three characters and the caret goes from
    // 0 to 3.
    EXPECT_EQ((FormulaEdit{QStringLiteral("A1"), 0, 0}).withOperator(QStringLiteral("+")),
              (FormulaEdit{QStringLiteral(" + A1"), 3, 0}));
    // Operators replace a selection as pieces do: "B1" goes, and the caret ends at 2 + 3 = 5.
    EXPECT_EQ((FormulaEdit{QStringLiteral("A1B1"), 2, 2}).withOperator(QStringLiteral("*")),
              (FormulaEdit{QStringLiteral("A1 * "), 5, 0}));
}

TEST(FormulaPlacementTest, CutAtAThousandCharacters)
{
    // Five characters of room are left below the limit, while the piece has 25.
    const FormulaEdit box{QString(995, u'1'), 995, 0};
    const FormulaEdit placed = box.placed(FormulaPiece{QStringLiteral("+QM(\"1001\", 3, \"借\", \"金额\")"), Placement::Caret});
    EXPECT_EQ(placed.text.size(), FormulaEdit::kMaxLength);
    // The overflow is cut from the end of the result, even in the middle of a function: just the
    // piece's first five characters fit.
    EXPECT_EQ(placed.text.right(5), QStringLiteral("+QM(\""));
    // Uncut, the caret would stand at 995 + 25 = 1020; it has to be held to the limit or it would
    // point past the text.
    EXPECT_EQ(placed.caret, FormulaEdit::kMaxLength);
    // For an appended piece the caret is the old length, which lies below the limit and stays as
    // it is.
    EXPECT_EQ(box.placed(FormulaPiece{QStringLiteral("IF()"), Placement::End}).caret, 995);
}

// Every row of the wizard's grids, its pane filled, writes what the formula engine reads.
TEST(FormulaParseTest, EveryRowWritesAParsableText)
{
    // The names are listed by hand, so a function added to a grid is covered here once it is added
    // to its tab's list as well.
    const std::pair<WizardTab, QStringList> rows[] = {
        {WizardTab::Account, {"QC", "QM", "QJ", "LJ", "CateName", "FZHSMc", "FZHSNr", "FZHSBh", "DW", "GZdate", "GzUser"}},
        {WizardTab::Document,
         {"iQJ", "iLJ", "PJLXMc", "PZMc", "PZGg", "PZXh", "Unit", "FZHSMc", "FZHSNr", "FZHSBh", "DW", "GZdate", "GzUser"}},
        {WizardTab::Statistical,
         {"tzQJ", "tzLJ", "tzBBMc", "tzZBMc", "tzZBBm", "tzUnit", "tzBZZ", "tzFZMc", "tzFZNr", "tzFZBh", "DW", "GZdate",
          "GzUser"}},
        {WizardTab::Standard, {"IF", "INT", "DX", "SUM", "SUB", "COL", "上月", "上年"}},
    };
    for (const auto& [tab, functions] : rows) {
        PaneInputs in = tab == WizardTab::Account    ? accountInputs()
                        : tab == WizardTab::Document ? documentInputs()
                                                     : statisticalInputs();
        // Both halves of the item are needed, because some functions write its code (PZMc gives
        // "G01") and others its name (iLJ gives "大米").
        in.item = tab == WizardTab::Document ? QStringLiteral("G01 大米") : QStringLiteral("Z01 产量");
        // A dimension row above 0 without a chosen value would end in a warning instead of a
        // formula, so both are set, and the optional dimension arguments reach the parser too.
        in.dimensionRow = 1;
        in.dimension = QStringLiteral("项目核算");
        in.valueChosen = true;
        // Indented as a value list shows the items of a tree; LjWithDimension expects these blanks
        // to be dropped from the text.
        in.value = QStringLiteral("  甲项目");
        for (const QString& f : functions) {
            const QString text = builtText(tab, f, in);
            const formula::ParsedFormula parsed = formula::FormulaParser::parse(text);
            // A text that parses without a fault but to nothing also counts as a failure. The
            // message carries the text because one test runs through all the functions.
            EXPECT_TRUE(parsed.ok() && !parsed.empty) << text.toStdString() << ": " << parsed.fault.toStdString();
        }
    }
}

} // namespace
} // namespace qm::vouchers
