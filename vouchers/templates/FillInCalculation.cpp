/*
 * Turns the formulas of a template grid into figures, working in place on its cells.
 * CalculateFormulas first runs referencesHold over the data rows, gathering warnings in
 * m_refusals, and evaluates nothing unless all rows pass. Then evaluateRow replaces formulas by
 * values from the top down and adds up the two sides. Since the cells are overwritten, a later row
 * reads the figure an earlier one has just produced, and a failure midway leaves the rows above it
 * computed.
 */
#include "vouchers/templates/FillInCalculation.h"

#include "core/GridCells.h"
#include "core/NumberText.h"
#include "platform/ui/FlexGrid.h"
#include "vouchers/formula/Formula.h"
#include "vouchers/formula/FormulaLexer.h"
#include "vouchers/templates/TemplateGrid.h"

#include <stdexcept>

namespace qm::vouchers {

namespace {

// The first reference of a kind in a formula, as the lexer reads it.
std::optional<formula::LineReference> firstTemplateReference(const QString& text, formula::LineReference::Kind kind)
{
    // A second reference of the same kind is not looked at before evaluation; there the line
    // reader gives nothing for it when its row cannot be found.
    for (const formula::Token& t : formula::FormulaLexer::tokens(text))
        if (t.kind == formula::Token::Kind::Line && t.line.kind == kind)
            return t.line;
    return std::nullopt;
}

QString atTemplateRow(int row, const QString& tail)
{
    return QStringLiteral("第 %1 行 ").arg(row) + tail;
}

} // namespace

int FillInCalculation::FindLineRow(int line) const
{
    const ui::FlexGrid& g = m_grid.grid();
    for (int r = 1; r < g.rows(); ++r) {
        if (g.cellAs<int>(r, tcol::Number) == line)
            return r;
    }
    return -1;
}

// An evaluated amount is read as the money its cell keeps; a line the evaluation did not reach
// still holds its formula, read as the number it begins with.
bool FillInCalculation::anyAmount() const
{
    const ui::FlexGrid& g = m_grid.grid();
    for (int r = 1; r < g.rows(); ++r) {
        const std::optional<core::Money> kept = g.cellAs<core::Money>(r, tcol::Amount);
        if (kept ? !kept->isZero() : !core::leadingDecimal(g.textMatrix(r, tcol::Amount)).digits.isEmpty())
            return true;
    }
    return false;
}

bool FillInCalculation::testFormula(int row, int column)
{
    using Kind = formula::LineReference::Kind;
    ui::FlexGrid& g = m_grid.grid();
    // Both kinds are tested even when the first fails, so that one run reports all the warnings
    // this row can give.
    bool held = true;
    for (const Kind kind : {Kind::Amount, Kind::Quantity}) {
        const std::optional<formula::LineReference> ref = firstTemplateReference(g.textMatrix(row, column), kind);
        if (!ref)
            continue;
        const bool amount = kind == Kind::Amount;
        // A reference without a line number ends at -1 just like a number no row bears, and both
        // get the same warning.
        const int target = ref->line ? FindLineRow(*ref->line) : -1;
        if (target < 0) {
            m_refusals << atTemplateRow(row, amount ? QStringLiteral("公式指定行号金额错误!")
                                                    : QStringLiteral("公式指定行号数量错误!"));
            held = false;
            continue;
        }
        const int targetColumn = amount ? tcol::Amount : tcol::Quantity;
        // The zero is written into the grid during the test pass and stays there even if the
        // computation is refused; a reference to a blank cell thus counts as 0.
        if (g.textMatrix(target, targetColumn).isEmpty())
            g.setTextMatrix(target, targetColumn, QStringLiteral("0"));
        if (!templateCellIsNumber(g.textMatrix(target, targetColumn))) {
            m_refusals << atTemplateRow(row, amount ? QStringLiteral("公式所指定行包含的金额值错误!")
                                                    : QStringLiteral("公式所指定行包含的数量值错误!"));
            held = false;
        }
    }
    return held;
}

bool FillInCalculation::referencesHold(int row)
{
    bool held = testFormula(row, tcol::Amount);
    // The call stands to the left of && so that the quantity formula is tested, and its warnings
    // gathered, even after the amount formula failed.
    if (m_grid.grid().textMatrix(row, tcol::QuantityFlag) == u"1")
        held = testFormula(row, tcol::Quantity) && held;
    return held;
}

std::optional<QString> FillInCalculation::evaluate(const QString& text) const
{
    formula::FormulaContext context;
    context.lineReader = [this](const formula::LineReference& ref) -> std::optional<double> {
        const int row = ref.line ? FindLineRow(*ref.line) : -1;
        if (row < 0)
            return std::nullopt;
        const int column = ref.kind == formula::LineReference::Kind::Amount ? tcol::Amount : tcol::Quantity;
        // A line above is computed and keeps its figure; one below still holds its formula,
        // which a reference may read only when it is a plain number.
        if (const std::optional<core::Fixed<3>> kept = core::cellNumber<3>(m_grid.grid().cellValue(row, column)))
            return kept->toDouble();
        const QString cell = m_grid.grid().textMatrix(row, column);
        if (!templateCellIsNumber(cell))
            return std::nullopt;
        return templateCellNumber(cell);
    };
    const formula::Value v = formula::Formula::evaluateNumber(text, formula::Dialect::Template, context);
    if (!v.isNumber())
        return std::nullopt;
    // Two decimals are all that is kept, so later references build on the rounded figure: 0.3333
    // is stored as 0.33, and a line taking three times that gets 0.99.
    return core::fixedText(v.asNumber(), 2);
}

bool FillInCalculation::evaluateRow(int row, TemplateTotals& totals)
{
    ui::FlexGrid& g = m_grid.grid();
    const std::optional<QString> amountText = evaluate(g.textMatrix(row, tcol::Amount));
    if (!amountText)
        return false;
    // An amount beyond what money holds fails like a formula that gives no number.
    const core::Money money = core::Money::fromText(*amountText, core::HalfRounding::ToEven);
    (g.textMatrix(row, tcol::Dir) == u"借" ? totals.debit : totals.credit) += money;
    // The cell takes the text and the Money value together; anyAmount looks for that value before
    // it falls back on the text.
    g.setCell(row, tcol::Amount, *amountText, money);
    if (g.textMatrix(row, tcol::QuantityFlag) != u"1")
        return true;
    const std::optional<QString> quantityText = evaluate(g.textMatrix(row, tcol::Quantity));
    if (!quantityText)
        return false;
    g.setCell(row, tcol::Quantity, *quantityText, core::Quantity::fromText(*quantityText));
    return true;
}

TemplateCalculation FillInCalculation::CalculateFormulas(const QString& uniformSummary)
{
    ui::FlexGrid& g = m_grid.grid();
    m_refusals.clear();
    bool held = true;
    for (int r = 1; r < g.rows(); ++r) {
        // Summaries already filled are replaced, blank ones stay blank. This happens in the test
        // pass, so the new summaries remain when a reference is refused.
        if (!g.textMatrix(r, tcol::Summary).isEmpty() && !uniformSummary.isEmpty())
            g.setTextMatrix(r, tcol::Summary, uniformSummary);
        held = referencesHold(r) && held;
    }
    if (!held)
        return {std::nullopt, m_refusals};

    TemplateTotals totals;
    bool computed = true;
    // Amounts or totals too large for their type arrive as exceptions; they end in the same single
    // refusal as a formula without a number, and the partial totals are dropped.
    try {
        for (int r = 1; r < g.rows() && computed; ++r)
            computed = evaluateRow(r, totals);
    } catch (const core::MoneyError&) {
        computed = false;
    } catch (const std::overflow_error&) {
        computed = false;
    }
    if (!computed)
        return {std::nullopt, {QStringLiteral("解析公式错误!")}};
    return {totals, {}};
}

} // namespace qm::vouchers
