/*
 * Checks the formula engine with contexts that have no report and no database behind them. Most
 * tests are tables: each row's formula is evaluated in one dialect and the text a cell would show
 * is compared. The rest look at the parser's source spans, at the tools that rewrite formula text,
 * and at partial evaluation. Template tests supply voucher lines through the context's lineReader.
 */
#include "vouchers/formula/Formula.h"
#include "vouchers/formula/FormulaParser.h"
#include "vouchers/formula/FormulaTools.h"

#include <gtest/gtest.h>

#include <map>

namespace qm::formula {
namespace {

struct Case {
    const char* name;
    const char* formula;
    const char* shows; // what a cell shows: the plain number, the text, TRUE, or the error
};

// Runs every row on the same context. EXPECT and not ASSERT is used, so one failing row does not
// hide the rows after it.
void expectCases(Dialect dialect, FormulaContext& context, const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(Formula::evaluate(QString::fromUtf8(c.formula), dialect, context).display(), QString::fromUtf8(c.shows))
            << c.name << ": " << c.formula;
}

TEST(FormulaLanguage, ArithmeticPrecedenceAndCoercion)
{
    FormulaContext context;
    // Several rows pin an order that other languages choose differently. -2^2 is (-2)^2 = 4, 2^3^2
    // is 8^2 = 64, and 10^200% is 10^2 = 100. & joins after + but before a comparison: 1+2&3 gives
    // 33, and 1=1&"" compares the number 1 with the text "1", which is FALSE.
    expectCases(Dialect::Language, context,
                {
                    {"negation before ^", "-2^2", "4"},
                    {"^ from the left", "2^3^2", "64"},
                    {"* before +", "1+2*3", "7"},
                    {"parentheses", "(1+2)*3", "9"},
                    {"% before ^", "10^200%", "100"},
                    {"percent", "2*50%", "1"},
                    {"negated percent", "-50%", "-0.5"},
                    {"point first, point last", ".5+12.", "12.5"},
                    {"exponents", "1e2+1.5E-1", "100.15"},
                    {"blanks between tokens", "  1 +  2 * 3 ", "7"},
                    {"& after +", "1+2&3", "33"},
                    {"comparison last", "1+1=2", "TRUE"},
                    {"a text that reads as a number", "\"3\"+1", "4"},
                    {"a boolean in arithmetic", "TRUE+1", "2"},
                    {"a text that does not", "\"a\"+1", "#VALUE!"},
                    {"& writes plain numbers", "0.1+0.2&\"元\"", "0.3元"},
                    {"& writes booleans", "1=1&\"\"", "FALSE"},
                    {"texts compare in any case", "\"a\"=\"A\"", "TRUE"},
                    {"a text above any number", "\"1\">2", "TRUE"},
                    {"<> and <=", "(1<>2)=(2<=2)", "TRUE"},
                    {"empty formula", "", "0"},
                    {"blank formula", "   ", "0"},
                });
}

TEST(FormulaLanguage, FaultsGiveErrorsNeverCrashes)
{
    FormulaContext context;
    // The errors tell apart where a formula fails. Text that cannot be read gives #INVALID!, a
    // wrong number of arguments #VALUE!, and a call of an unknown function #NAME?. A bare name
    // such as abc is no call and is already refused in reading. The context has no report, so
    // cells and sheets give #REF!.
    expectCases(Dialect::Language, context,
                {
                    {"unbalanced", "(1+2", "#INVALID!"},
                    {"unbalanced the other way", "1+2)", "#INVALID!"},
                    {"two numbers", "2 3", "#INVALID!"},
                    {"an operator at the end", "1+", "#INVALID!"},
                    {"an open text", "\"abc", "#INVALID!"},
                    {"a character of no token", "1#2", "#INVALID!"},
                    {"a name that is no function", "abc+1", "#INVALID!"},
                    {"no argument", "Sqrt()", "#VALUE!"},
                    {"too many arguments", "ABS(1,2)", "#VALUE!"},
                    {"unknown function", "FOO(1)", "#NAME?"},
                    {"division by 0", "1/0", "#DIV/0!"},
                    {"negative square root", "SQRT(-1)", "#NUM!"},
                    {"beyond a double", "10^400", "#NUM!"},
                    {"0^0", "0^0", "#NUM!"},
                    {"an error passes through", "ABS(1/0)+1", "#DIV/0!"},
                    {"cells need a report", "A1+1", "#REF!"},
                    {"other sheets need a report", "上月!A1", "#REF!"},
                    {"下级单位 needs a report", "SUM(下级单位!A1)", "#REF!"},
                    {"SUB needs a report", "SUB(下级单位!A1)", "#REF!"},
                    {"lines need a template", "JRow1", "#REF!"},
                });
}

TEST(FormulaLanguage, DeepAndLongFormulasAreRefused)
{
    FormulaContext context;
    // 4000 brackets on each side make 8001 characters, which is within the length accepted below.
    // The refusal is thus for the depth and not for the length; 200 levels still pass.
    const QString deep = QString(4000, u'(') + u'1' + QString(4000, u')');
    EXPECT_EQ(Formula::evaluate(deep, Dialect::Language, context).display(), QStringLiteral("#INVALID!"));
    const QString nested = QString(200, u'(') + u'1' + QString(200, u')');
    EXPECT_EQ(Formula::evaluate(nested, Dialect::Language, context).display(), QStringLiteral("1"));
    QString sum = QStringLiteral("1");
    // Each step adds two characters to the first one, so the loop ends at 8191 characters: 4095
    // times "+1" after "1", which sums to 4096. Two characters more are refused, so this pair of
    // checks brackets the length limit.
    while (sum.size() < 8190)
        sum += QStringLiteral("+1");
    EXPECT_EQ(Formula::evaluate(sum, Dialect::Language, context).display(), QStringLiteral("4096"));
    EXPECT_EQ(Formula::evaluate(sum + QStringLiteral("+1"), Dialect::Language, context).display(), QStringLiteral("#INVALID!"));
}

// A chain as long as the length limit allows, of every operator and sign: each is read and
// evaluated without one level of recursion per operand.
TEST(FormulaLanguage, LongChainsOfEveryKindEvaluate)
{
    FormulaContext context;
    // Adds links as long as the next one still fits, so the result never exceeds kMaxLength and
    // falls short of it by less than one link.
    const auto chain = [](const QString& head, const QString& link) {
        QString s = head;
        while (s.size() + link.size() <= FormulaParser::kMaxLength)
            s += link;
        return s;
    };
    // The expected values stay simple because each link leaves its operand unchanged. The
    // exception is the percent chain, which divides by 100 until the double underflows to 0. The
    // sign chains are cut back by whole links to make room for the 5; cutting two minus signs
    // keeps their count even. -+-+-5 has three of them and stays negative.
    const struct {
        const char* name;
        QString formula;
        const char* shows;
    } cases[] = {
        {"products", chain(QStringLiteral("2"), QStringLiteral("*1")), "2"},
        {"powers", chain(QStringLiteral("1"), QStringLiteral("^2")), "1"},
        {"texts joined", chain(QStringLiteral("1"), QStringLiteral("&\"\"")), "1"},
        {"comparisons", chain(QStringLiteral("1=1"), QStringLiteral("=TRUE")), "TRUE"},
        {"percent signs", chain(QStringLiteral("1"), QStringLiteral("%")), "0"},
        {"an even count of minus signs", chain(QStringLiteral("--"), QStringLiteral("--")).chopped(2) + QStringLiteral("5"), "5"},
        {"plus signs", chain(QString(), QStringLiteral("+")).chopped(1) + QStringLiteral("5"), "5"},
        {"signs mixed", QStringLiteral("-+-+-5"), "-5"},
    };
    // Only the name is printed on failure, since the formulas run to thousands of characters.
    for (const auto& c : cases)
        EXPECT_EQ(Formula::evaluate(c.formula, Dialect::Language, context).display(), QString::fromUtf8(c.shows)) << c.name;
}

TEST(FormulaLanguage, PlainFunctions)
{
    FormulaContext context;
    // Some rows guard against what plain C++ arithmetic would give. 1.005 as a double lies just
    // below the half, yet it must round to 1.01 as typed. MOD(-3,2) is 1 where % gives -1. IF must
    // evaluate only the branch it takes: in the sum of 5 and 7 each IF has a division by 0 in the
    // other branch.
    expectCases(Dialect::Language, context,
                {
                    {"names in any case", "sqrt(16)+Sqrt(4)+SQRT(1)", "7"},
                    {"INT rounds down", "INT(-1.5)&\" \"&INT(1.5)", "-2 1"},
                    {"ROUND halves away from zero", "ROUND(2.5,0)&\" \"&ROUND(-2.5,0)", "3 -3"},
                    {"ROUND a decimal half as typed", "ROUND(1.005,2)", "1.01"},
                    {"ROUND to hundreds", "ROUND(1250,-2)", "1300"},
                    {"ROUND without places", "ROUND(2.5)", "3"},
                    {"ABS", "ABS(-3)", "3"},
                    {"MAX and MIN", "MAX(1,5,3)-MIN(4,2,8)", "3"},
                    {"SUM", "SUM(1,2,\"3\")", "6"},
                    {"MOD takes the divisor's sign", "MOD(-3,2)&\" \"&MOD(3,-2)", "1 -1"},
                    {"MOD by 0", "MOD(1,0)", "#DIV/0!"},
                    {"AND, OR, NOT", "AND(1,TRUE)&OR(0,FALSE)&NOT(0)", "TRUEFALSETRUE"},
                    {"IF takes its branch", "IF(2>1,\"大\",\"小\")", "大"},
                    {"IF without a false branch", "IF(1>2,1)", "FALSE"},
                    {"IF leaves the other branch alone", "IF(1>0,5,1/0)+IF(0,1/0,7)", "12"},
                    {"IF fails in the branch it takes", "IF(1,1/0,7)", "#DIV/0!"},
                    {"IF on an error", "IF(1/0,1,2)", "#DIV/0!"},
                    {"DX", "DX(1005.5)", "壹仟零伍元伍角整"},
                });
}

TEST(FormulaTemplate, ArithmeticAndLineReferences)
{
    const std::map<std::pair<int, int>, double> lines = {{{0, 1}, 200}, {{0, 10}, 5}, {{0, 7}, 7}, {{0, 0}, 1}, {{1, 2}, 3}};
    FormulaContext context;
    // The reader refers to `lines`, so the map must live as long as the context is used. It
    // dereferences ref.line unchecked and so relies on being called only for a reference that has
    // a line. An empty answer makes the reference #REF!.
    context.lineReader = [&](const LineReference& ref) -> std::optional<double> {
        const auto it = lines.find({int(ref.kind), *ref.line});
        return it == lines.end() ? std::nullopt : std::optional(it->second);
    };
    // The row of the pad's pieces works out as (0.25 + 0.5) * 8 = 6, less 4 is 2, plus 0.5 is 2.5.
    expectCases(Dialect::Template, context,
                {
                    {"a line's amount", "JRow1*0.17", "34"},
                    {"each reference its own line", "JRow1+JRow10", "205"},
                    {"any case", "jrow1-JROW10", "195"},
                    {"leading zeros", "JRow007", "7"},
                    {"no digit is line 0", "JRow+0", "1"},
                    {"a line's quantity", "SRow2^2", "9"},
                    {"above 32767 no line", "JRow40000", "#REF!"},
                    {"a line that holds no number", "JRow3", "#REF!"},
                    {"the pad's pieces", "(1/4+00.5)*2^3-Sqrt(16)+50%", "2.5"},
                    {"empty", "", "0"},
                });
    // These formulas use things the Language dialect knows. The Template dialect refuses them in
    // reading, so they all give #INVALID! and not the error of an evaluation.
    expectCases(Dialect::Template, context,
                {
                    {"no other function", "IF(1,2,3)", "#INVALID!"},
                    {"no ROUND either", "ROUND(1.2,0)", "#INVALID!"},
                    {"no cell", "A1", "#INVALID!"},
                    {"no sheet", "上月!A1", "#INVALID!"},
                    {"no text", "\"1\"", "#INVALID!"},
                    {"no &", "1&2", "#INVALID!"},
                    {"no comparison", "1>0", "#INVALID!"},
                    {"no boolean", "TRUE", "#INVALID!"},
                });
}

TEST(FormulaNumbers, AVoucherFormulaMustGiveANumber)
{
    FormulaContext context;
    // Stricter than arithmetic: "3"+1 counts a text as a number, but a text or boolean as the
    // final result is an error. An empty formula still gives 0.
    EXPECT_TRUE(Formula::evaluateNumber("\"12\"", Dialect::Language, context).isError());
    EXPECT_TRUE(Formula::evaluateNumber("1>0", Dialect::Language, context).isError());
    EXPECT_EQ(Formula::evaluateNumber("", Dialect::Language, context).asNumber(), 0.0);
    EXPECT_EQ(Formula::evaluateNumber("1+1", Dialect::Language, context).asNumber(), 2.0);
}

TEST(FormulaParser, TreeKeepsSourceSpans)
{
    const ParsedFormula parsed = FormulaParser::parse(QStringLiteral(" 1 + Sqrt( 4 )*上月!B12"));
    // ASSERT, because the lines below dereference the root.
    ASSERT_TRUE(parsed.root);
    const FormulaNode& plus = *parsed.root;
    // Spans count characters from 0 and leave out blanks around an expression. The leading blank
    // puts "1" at 1, "Sqrt( 4 )" covers 5 to 13, which is 9 characters, and the cell runs from 15
    // to 20, so the whole ends at 21.
    EXPECT_EQ(plus.span.start, 1);
    EXPECT_EQ(plus.span.end(), 21);
    // * binds tighter than +, so the product is the right operand of the plus.
    const FormulaNode& times = plus.children[1];
    EXPECT_EQ(times.children[0].span.start, 5);
    EXPECT_EQ(times.children[0].span.length, 9);
    const FormulaNode& cell = times.children[1];
    EXPECT_EQ(cell.kind, FormulaNode::Kind::Cell);
    EXPECT_EQ(cell.cell.sheet, QStringLiteral("上月"));
    // Columns are counted from 1, so B is 2.
    EXPECT_EQ(cell.cell.column, 2);
    EXPECT_EQ(cell.cell.row, 12);
    EXPECT_EQ(cell.span.start, 15);

    const ParsedFormula bad = FormulaParser::parse(QStringLiteral("1+(2*3"));
    EXPECT_FALSE(bad.ok());
    // The text has 6 characters, so the fault lies just past the last one, where the closing
    // bracket is missing.
    EXPECT_EQ(bad.faultSpan.start, 6);
}

TEST(FormulaTools, RenumberLines)
{
    EXPECT_EQ(FormulaTools::renumberedLines("JRow3+JRow30+jrow03*SRow3",
                                            [](int l) { return l == 3 ? std::optional(2) : std::nullopt; }),
              "JRow2+JRow30+jrow2*SRow2");
    EXPECT_EQ(FormulaTools::afterLineDeleted("JRow1+JRow2+JRow10+\"JRow5\"", 1), "JRow1+JRow1+JRow9+\"JRow5\"");
    EXPECT_EQ(FormulaTools::afterLinesExchanged("JRow4-SRow5", 4, 5), "JRow5-SRow4");
    // A reference without digits is also offered to the callback, and the new number is written in
    // after the name.
    EXPECT_EQ(FormulaTools::renumberedLines("JRow*2", [](int) { return std::optional(6); }), "JRow6*2");
}

TEST(FormulaTools, ReplaceAccountCodeArguments)
{
    // Only the code argument of a call changes. The same text standing alone as "1002" stays, as
    // does "10021", which merely begins with the code. The function name is matched in any case,
    // and the spacing and case of the rest are kept.
    EXPECT_EQ(
        FormulaTools::replacedAccountCode(
            QStringLiteral("QM(\"1002\", 3, \"借\", \"金额\")+qj(\"1002\",1,3,\"借\",\"金额\")&\"1002\"&CateName(\"10021\")"),
            QStringLiteral("1002"), QStringLiteral("1002-01")),
        QStringLiteral("QM(\"1002-01\", 3, \"借\", \"金额\")+qj(\"1002-01\",1,3,\"借\",\"金额\")&\"1002\"&CateName(\"10021\")"));
}

TEST(FormulaPartial, EngineFunctionsBecomeValues)
{
    FormulaContext context;
    // DX is worked out even inside LEN, and its text goes back in quotes so that the formula still
    // reads. LEN and the cell range stay for the spreadsheet, with their blanks unchanged.
    const Formula::Partial p = Formula::partiallyEvaluated(QStringLiteral("LEN(DX(12)) * 2 + SUM(A1:A3)"), context);
    EXPECT_FALSE(p.error);
    EXPECT_EQ(p.formula, QStringLiteral("LEN(\"壹拾贰元整\") * 2 + SUM(A1:A3)"));
    // A failing engine call fails the whole partial evaluation instead of leaving a formula with a
    // gap.
    EXPECT_TRUE(Formula::partiallyEvaluated(QStringLiteral("DX(1/0)+1"), context).error);
}

} // namespace
} // namespace qm::formula
