// The calculation of a filled-in template: references read their target cells as they stand,
// the test pass names the first faulty reference of each kind, and any formula that gives no
// number ends the run with "解析公式错误!".

#include "vouchers/templates/FillInCalculation.h"
#include "vouchers/templates/TemplateGrid.h"
#include "vouchers/templates/TemplateVoucher.h"

#include "platform/testing/MessageRecorder.h"
#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

// Each case is a small template that is filled into a TemplateGrid over a real FlexGrid and
// computed by one CalculateFormulas call. The parameterised test then compares the cells, the
// refusals and the totals with the case's expectations. Cells are compared after a failed run too,
// since the grid then shows how far the run got. The later tests use the same path for the uniform
// summary and for the figures that filledLines reads out of the cells. The last two check the cell
// parsers alone, without a grid.
struct CalcLine {
    int number;
    const char16_t* dir;
    const char16_t* amount;
    const char16_t* quantity = nullptr; // a quantity line when set
};

struct CalculationCase {
    const char* name;
    std::vector<CalcLine> lines;
    // Rows the run did not reach keep their text as typed ("5"), computed ones get two decimals
    // ("5.00"), so this list also tells at which row a run stopped.
    QStringList amountsAfter; // column 5 of every row afterwards
    QStringList messages;
    // Empty means that the run must give no totals. A successful case with nothing on one side has
    // to say "0.00", as the empty-target case does.
    QString debit; // the totals when the run succeeded
    QString credit;
    // Left empty, the quantities of the case are not compared.
    QStringList quantitiesAfter = {}; // column 7, when the case names it
};

// The local static is built on the first call, so the suite registration can use it whatever order
// the static objects of the program are initialised in.
const std::vector<CalculationCase>& calculationCases()
{
    static const std::vector<CalculationCase> cases = {
        {"a line's amount", {{1, u"借", u"200"}, {2, u"贷", u"JRow1*0.17"}}, {"200.00", "34.00"}, {}, "200.00", "34.00"},
        {"each reference its own line",
         {{1, u"借", u"5"}, {10, u"借", u"200"}, {3, u"贷", u"JRow1+JRow10"}},
         {"5.00", "200.00", "205.00"},
         {},
         "205.00",
         "205.00"},
        {"a reference twice", {{2, u"借", u"7"}, {3, u"贷", u"JRow2+JRow2"}}, {"7.00", "14.00"}, {}, "7.00", "14.00"},
        {"keywords in any case", {{5, u"借", u"3"}, {6, u"贷", u"jrow5*2"}}, {"3.00", "6.00"}, {}, "3.00", "6.00"},
        {"an empty target reads 0", {{1, u"借", u""}, {2, u"贷", u"JRow1+4"}}, {"0.00", "4.00"}, {}, "0.00", "4.00"},
        {"a line that refers to itself",
         {{1, u"借", u"JRow1"}},
         {"JRow1"},
         {QStringLiteral("第 1 行 公式所指定行包含的金额值错误!")},
         {},
         {}},
        {"no such line as the first reference",
         {{1, u"借", u"5"}, {2, u"贷", u"JRow99"}},
         {"5", "JRow99"},
         {QStringLiteral("第 2 行 公式指定行号金额错误!")},
         {},
         {}},
        {"no such line as a later reference",
         {{1, u"借", u"5"}, {2, u"贷", u"JRow1+JRow99"}},
         {"5.00", "JRow1+JRow99"},
         {QStringLiteral("解析公式错误!")},
         {},
         {}},
        {"a failure at row 3 of 5",
         {{1, u"借", u"1"}, {2, u"借", u"2"}, {3, u"借", u"(1"}, {4, u"贷", u"3"}, {5, u"贷", u"4"}},
         {"1.00", "2.00", "(1", "3", "4"},
         {QStringLiteral("解析公式错误!")},
         {},
         {}},
        {"totals grouped by thousands",
         {{1, u"借", u"12345.6"}, {2, u"贷", u"JRow1"}},
         {"12345.60", "12345.60"},
         {},
         "12,345.60",
         "12,345.60"},
        {"an other side counts as credit", {{1, u"借", u"10"}, {2, u"", u"10"}}, {"10.00", "10.00"}, {}, "10.00", "10.00"},
        {"a quantity formula resolves every reference",
         {{1, u"借", u"10", u"2"}, {2, u"贷", u"JRow1", u"SRow1*JRow1/JRow2"}},
         {"10.00", "10.00"},
         {},
         "10.00",
         "10.00",
         {"2.00", "2.00"}},
        {"a quantity reference to no line",
         {{1, u"借", u"10", u"SRow7"}},
         {"10"},
         {QStringLiteral("第 1 行 公式指定行号数量错误!")},
         {},
         {}},
    };
    return cases;
}

class FillInCalculationTest : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(FillInCalculationTest, ComputesInGridOrder)
{
    const CalculationCase& c = GetParam();
    ui::FlexGrid grid;
    TemplateGrid lines(grid);
    lines.layOut({300, 4000, 2000, 0, 300, 3000, 0, 3000, 800});
    QVector<TemplateLine> stored;
    for (const CalcLine& l : c.lines) {
        TemplateLine t;
        t.RowID = l.number;
        t.Summary = QStringLiteral("摘要");
        t.ClassCode = QStringLiteral("1001");
        t.Dir = QString::fromUtf16(l.dir);
        t.Money = QString::fromUtf16(l.amount);
        t.IsQuantity = l.quantity != nullptr;
        t.Quantity = l.quantity ? QString::fromUtf16(l.quantity) : QString();
        stored << t;
    }
    lines.fill(stored, true);

    // The recorder has to exist before the calculation runs, or a message shown during the run
    // would be missed.
    qm::testing::MessageRecorder messages;
    const TemplateCalculation computed = FillInCalculation(lines).CalculateFormulas(QString());
    const std::optional<TemplateTotals>& totals = computed.totals;

    QStringList amounts, quantities;
    // The template lines start at grid row 1.
    for (int r = 1; r < grid.rows(); ++r) {
        amounts << grid.textMatrix(r, tcol::Amount);
        quantities << grid.textMatrix(r, tcol::Quantity);
    }
    EXPECT_EQ(amounts, c.amountsAfter);
    if (!c.quantitiesAfter.isEmpty()) {
        EXPECT_EQ(quantities, c.quantitiesAfter);
    }
    EXPECT_EQ(computed.refusals, c.messages);
    EXPECT_TRUE(messages.texts().isEmpty()) << "the window shows the warnings";
    // An assertion that stops the test, because the comparisons below dereference the totals.
    ASSERT_EQ(totals.has_value(), !c.debit.isEmpty());
    if (totals) {
        // The totals' text groups thousands while the cells do not: 12345.6 is "12,345.60" here
        // and "12345.60" in the grid.
        EXPECT_EQ(totals->debit.text(), c.debit);
        EXPECT_EQ(totals->credit.text(), c.credit);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FillInCalculationTest, ::testing::ValuesIn(calculationCases()),
                         [](const ::testing::TestParamInfo<CalculationCase>& row) {
                             std::string name = row.param.name;
                             // GoogleTest accepts letters, digits and underscores in a parameter
                             // name and wants the names unique, so "a line's amount" becomes
                             // "a_line_s_amount". Two case names that differ in punctuation alone
                             // would collide. The cast keeps a negative char out of isalnum, where
                             // it is undefined behaviour.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(FillInGridTest, AUniformSummaryReplacesOnlyTheSummariesThatAreThere)
{
    ui::FlexGrid grid;
    TemplateGrid lines(grid);
    lines.layOut({300, 4000, 2000, 0, 300, 3000, 0, 3000, 800});
    TemplateLine a;
    a.RowID = 0;
    a.Summary = QStringLiteral("原摘要");
    a.Money = QStringLiteral("1");
    TemplateLine b = a;
    b.RowID = 1;
    b.Summary.clear();
    lines.fill({a, b}, true);
    ASSERT_TRUE(FillInCalculation(lines).CalculateFormulas(QStringLiteral("统一")).totals);
    // Grid row 1 holds the line with RowID 0; the two differ by one here.
    EXPECT_EQ(grid.textMatrix(1, tcol::Summary), QStringLiteral("统一"));
    EXPECT_EQ(grid.textMatrix(2, tcol::Summary), QString());
    // Loading locks every line's side.
    EXPECT_EQ(grid.textMatrix(1, tcol::DirLock), QStringLiteral("1"));
}

// A computed line keeps its amount and quantity, a price its unit price; the voucher is made
// from those figures, and a later reference reads a computed line's figure.
TEST(FillInGridTest, ComputedLinesKeepTheFiguresTheVoucherIsMadeOf)
{
    ui::FlexGrid grid;
    TemplateGrid lines(grid);
    lines.layOut({300, 4000, 2000, 0, 300, 3000, 0, 3000, 800});
    TemplateLine stock;
    stock.RowID = 1;
    stock.Summary = QStringLiteral("进货");
    stock.Dir = QStringLiteral("借");
    stock.Money = QStringLiteral("200");
    stock.IsQuantity = true;
    stock.Quantity = QStringLiteral("JRow1/8");
    stock.DJ = core::UnitPrice::fromText(QStringLiteral("2.505"));
    // The copy takes the price along, but with IsQuantity cleared and no quantity formula this is
    // a plain line.
    TemplateLine tax = stock;
    tax.RowID = 2;
    tax.Dir = QStringLiteral("贷");
    tax.Money = QStringLiteral("JRow1*0.17");
    tax.IsQuantity = false;
    tax.Quantity.clear();
    lines.fill({stock, tax}, true);
    EXPECT_EQ(grid.cellValue(1, tcol::Amount), QVariant()) << "a formula keeps none";
    ASSERT_TRUE(FillInCalculation(lines).CalculateFormulas(QString()).totals);

    // Money counts hundredths, Quantity thousandths and UnitPrice ten-millionths. 200.00 is 20000
    // units, the quantity 200/8 = 25 is 25000, and 200*0.17 = 34.00 is 3400.
    EXPECT_EQ(grid.cellAs<core::Money>(1, tcol::Amount), core::Money::fromUnits(20000));
    EXPECT_EQ(grid.cellAs<core::Quantity>(1, tcol::Quantity), core::Quantity::fromUnits(25000));
    EXPECT_EQ(grid.cellAs<core::Money>(2, tcol::Amount), core::Money::fromUnits(3400));
    const std::vector<FilledLine> filled = filledLines(lines);
    ASSERT_EQ(filled.size(), 2u);
    EXPECT_EQ(filled[0].amount, core::Money::fromUnits(20000));
    EXPECT_EQ(filled[0].quantity, core::Quantity::fromUnits(25000));
    // The price is no formula: it comes from the template line's DJ, and 2.505 must arrive with
    // its third decimal intact.
    EXPECT_EQ(filled[0].price, core::UnitPrice::fromUnits(25050000));
    EXPECT_EQ(filled[1].amount, core::Money::fromUnits(3400));
    EXPECT_EQ(lines.lineAt(1).DJ, core::UnitPrice::fromUnits(25050000));
}

TEST(FillInGridTest, APriceCellKeepsItsUnitPriceWhenItIsOneNumber)
{
    struct Case {
        const char* text;
        std::optional<core::UnitPrice> kept;
    };
    // The number is kept when the text as a whole is one: -0.5 gives -5000000 units, while "12abc"
    // gives none rather than 12.
    const Case cases[] = {
        {"2.505", core::UnitPrice::fromUnits(25050000)},
        {"12.", core::UnitPrice::fromUnits(120000000)},
        {"-0.5", core::UnitPrice::fromUnits(-5000000)},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const Case& c : cases) {
        const core::GridCell cell = templatePriceCell(QString::fromLatin1(c.text));
        // The text stays as typed even when no number can be read from it.
        EXPECT_EQ(cell.text, QString::fromLatin1(c.text));
        EXPECT_EQ(core::cellNumber<7>(cell.value), c.kept) << c.text;
    }
}

TEST(FillInGridTest, ACellReadsAsANumberWithASignDigitsAndOnePoint)
{
    for (const char* yes : {"12", "-5", "+3", "12.", ".5", "0.00"})
        EXPECT_TRUE(templateCellIsNumber(QString::fromLatin1(yes))) << yes;
    // A sign or a point without a digit is no number, though it may be the start of one typed.
    for (const char* no : {"", "-", ".", "-.", "+", "1.2.3", "1e3", " 5", "JRow1", "5-", "--1"})
        EXPECT_FALSE(templateCellIsNumber(QString::fromLatin1(no))) << no;
    // The looser test accepts what may still grow into a number, so it suits text during typing; a
    // finished cell needs templateCellIsNumber. Empty text fails both.
    for (const char* start : {"-", ".", "-.", "12"})
        EXPECT_TRUE(templateCellIsNumberSoFar(QString::fromLatin1(start))) << start;
    for (const char* no : {"", "JRow1", "5-"})
        EXPECT_FALSE(templateCellIsNumberSoFar(QString::fromLatin1(no))) << no;
}

} // namespace
} // namespace qm::vouchers
