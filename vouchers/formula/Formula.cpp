/*
 * Turns formula strings into values, or into a partly computed formula for a spreadsheet to
 * finish. A string is parsed to a tree and held against its dialect before a FormulaEvaluator
 * walks it with the caller's FormulaContext, so a formula the dialect refuses reaches neither a
 * line reader nor Sumcraft. Syntax and dialect faults come back as error values in the result's
 * place. The partial path has no dialect check and computes just the calls the registry gives to
 * the engine.
 */
#include "vouchers/formula/Formula.h"

#include "core/NumberText.h"
#include "vouchers/formula/FormulaEvaluator.h"
#include "vouchers/formula/FunctionRegistry.h"

#include <algorithm>
#include <vector>

namespace qm::formula {

namespace {

Value invalid(const QString& detail)
{
    return Value::error(ErrorCode::Invalid, detail);
}

// Tests a node before its children, so the fault names the first refused node met from the root
// down, left to right. Kinds not listed, such as texts and cells, are refused by default.
std::optional<FormulaError> templateFault(const FormulaNode& node)
{
    using Kind = FormulaNode::Kind;
    bool allowed = false;
    switch (node.kind) {
    case Kind::Number:
    case Kind::Line:
    case Kind::Negate:
    case Kind::Percent: allowed = true; break;
    case Kind::Binary:
        // contains matches substrings, so the length test holds it to one operator; &, = and the
        // comparisons are refused.
        allowed = std::all_of(node.operators.begin(), node.operators.end(),
                              [](const QString& op) { return op.size() == 1 && QStringLiteral("+-*/^").contains(op); });
        break;
    case Kind::Call: allowed = node.text.compare(QLatin1String("SQRT"), Qt::CaseInsensitive) == 0; break;
    default: break;
    }
    if (!allowed)
        return FormulaError{
            ErrorCode::Invalid, QStringLiteral("a template formula may not hold this (at %1)").arg(node.span.start), {}};
    for (const FormulaNode& child : node.children)
        if (auto fault = templateFault(child))
            return fault;
    return std::nullopt;
}

// The outermost calls of functions only this engine knows, in source order.
void engineCalls(const FormulaNode& node, const FunctionRegistry& registry, std::vector<const FormulaNode*>& out)
{
    if (node.kind == FormulaNode::Kind::Call) {
        const FunctionSpec* spec = registry.find(node.text);
        if (spec && spec->home == FunctionSpec::Home::Engine) {
            // The arguments are not searched: this call's span covers them, and a nested call
            // listed as well would give overlapping replacements.
            out.push_back(&node);
            return;
        }
    }
    for (const FormulaNode& child : node.children)
        engineCalls(child, registry, out);
}

} // namespace

std::optional<FormulaError> Formula::dialectFault(const FormulaNode& root, Dialect dialect)
{
    return dialect == Dialect::Template ? templateFault(root) : std::nullopt;
}

namespace {

Value evaluated(const ParsedFormula& parsed, Dialect dialect, FormulaContext& context)
{
    // Must come before the root test, which reads a missing root as a syntax fault.
    if (parsed.empty)
        return Value::number(0.0);
    if (!parsed.root)
        return invalid(parsed.fault);
    if (const auto fault = Formula::dialectFault(*parsed.root, dialect))
        return Value::error(fault->code, fault->detail);
    return FormulaEvaluator(context).evaluate(*parsed.root);
}

// Errors keep their own code. Nothing is converted: a formula that is the quoted text "12" gives a
// #VALUE! error, not 12.
Value number(const Value& v)
{
    if (v.isNumber() || v.isError())
        return v;
    return Value::error(ErrorCode::Value, QStringLiteral("the formula gives no number"));
}

} // namespace

Value Formula::evaluate(const QString& formula, Dialect dialect, FormulaContext& context)
{
    return evaluated(FormulaParser::parse(formula), dialect, context);
}

Value Formula::evaluateNumber(const QString& formula, Dialect dialect, FormulaContext& context)
{
    return number(evaluate(formula, dialect, context));
}

QVector<Value> Formula::evaluateNumbers(const QStringList& formulas, Dialect dialect, FormulaContext& context)
{
    // Each formula is read once, for the asking and the answering evaluation both.
    std::vector<ParsedFormula> parsed;
    parsed.reserve(formulas.size());
    for (const QString& f : formulas)
        parsed.push_back(FormulaParser::parse(f));
    // This pass only gathers calls; its values are dropped. Answers read as 0 here, so a condition
    // may choose another branch than in the pass below, which then asks for the calls it still
    // lacks.
    context.prefetch([&] {
        for (const ParsedFormula& p : parsed)
            evaluated(p, dialect, context);
    });
    QVector<Value> values;
    values.reserve(formulas.size());
    for (const ParsedFormula& p : parsed)
        values << number(evaluated(p, dialect, context));
    return values;
}

QString Formula::literal(const Value& value)
{
    if (value.isText())
        return u'"' + QString(value.asText()).replace(u'"', QLatin1String("\"\"")) + u'"';
    // The parentheses keep the sign with its number: 5-QM(...) with the value -3 becomes 5-(-3).
    if (value.isNumber() && value.asNumber() < 0)
        return u'(' + value.display() + u')';
    return value.display();
}

Formula::Partial Formula::partiallyEvaluated(const QString& formula, FormulaContext& context)
{
    Partial result{formula, std::nullopt};
    const ParsedFormula parsed = FormulaParser::parse(formula);
    if (!parsed.root)
        return result; // empty, or for the spreadsheet to refuse
    // Points into parsed's tree, which must stay alive and unchanged until the spans are copied.
    std::vector<const FormulaNode*> calls;
    engineCalls(*parsed.root, FunctionRegistry::standard(), calls);
    FormulaEvaluator evaluator(context);
    std::vector<std::pair<Span, QString>> replacements;
    for (const FormulaNode* call : calls) {
        const Value v = evaluator.evaluate(*call);
        if (v.isError()) {
            // The formula goes back unchanged, without the values computed so far.
            result.error = v.asError();
            return result;
        }
        replacements.emplace_back(call->span, literal(v));
    }
    // Spans count from the original text, so the last is replaced first. In QM(1)+QM(2) the second
    // call starts at 6; putting 100 for the first would move it to 4.
    for (auto it = replacements.rbegin(); it != replacements.rend(); ++it)
        result.formula.replace(it->first.start, it->first.length, it->second);
    return result;
}

} // namespace qm::formula
