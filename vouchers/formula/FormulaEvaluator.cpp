/*
 * Walks a syntax tree from the root down and gives one Value, computing operands before what uses
 * them. Lines and cells come through the context's readers, functions through the registry, whose
 * bodies are handed this same evaluator along with the call. A failure travels as an error value:
 * the first one met ends an operator chain or a call's argument pass and becomes its result, with
 * its own code. What a function body throws is turned into such a value at the call.
 */
#include "vouchers/formula/FormulaEvaluator.h"

#include "core/Money.h"
#include "platform/db/DbError.h"
#include "vouchers/formula/FunctionRegistry.h"

#include <cmath>

namespace qm::formula {

namespace {

int typeRank(const Value& v)
{
    return v.isNumber() ? 0 : v.isText() ? 1 : 2;
}

// Expects one of + - * / ^, which apply makes sure of; whatever is not one of the first four is
// taken as a power.
Value arithmetic(const QString& op, double a, double b)
{
    switch (op[0].unicode()) {
    case u'+': return Value::number(a + b);
    case u'-': return Value::number(a - b);
    case u'*': return Value::number(a * b);
    case u'/':
        if (b == 0.0)
            return Value::error(ErrorCode::Div0, QStringLiteral("division by 0"));
        return Value::number(a / b);
    default: // "^"
        // std::pow would answer 1 for 0^0 and infinity for 0^-1, so both are turned into errors
        // first.
        if (a == 0.0 && b == 0.0)
            return Value::error(ErrorCode::Num, QStringLiteral("0^0"));
        if (a == 0.0 && b < 0.0)
            return Value::error(ErrorCode::Div0, QStringLiteral("division by 0"));
        return Value::number(std::pow(a, b));
    }
}

} // namespace

// Only the sign of the result counts, as a text comparison may give more than 1 or less than -1.
// Types are compared before contents, so 5 is below the text "1". Neither value may be an error:
// it would be ranked with the booleans.
int compareValues(const Value& a, const Value& b)
{
    if (typeRank(a) != typeRank(b))
        return typeRank(a) < typeRank(b) ? -1 : 1;
    if (a.isNumber())
        return a.asNumber() < b.asNumber() ? -1 : a.asNumber() > b.asNumber() ? 1 : 0;
    if (a.isText())
        return a.asText().compare(b.asText(), Qt::CaseInsensitive);
    return int(a.asBoolean()) - int(b.asBoolean());
}

FormulaEvaluator::FormulaEvaluator(FormulaContext& context) : FormulaEvaluator(context, FunctionRegistry::standard())
{
}

// Context and registry are kept by reference and must outlive the evaluator.
FormulaEvaluator::FormulaEvaluator(FormulaContext& context, const FunctionRegistry& registry)
    : m_context(context), m_registry(registry)
{
}

Value FormulaEvaluator::evaluate(const FormulaNode& node)
{
    using Kind = FormulaNode::Kind;
    switch (node.kind) {
    case Kind::Number: return Value::number(node.number);
    case Kind::Text: return Value::text(node.text);
    case Kind::Boolean: return Value::boolean(node.boolean);
    case Kind::Missing: return Value::number(0.0);
    case Kind::Line: {
        // The lexer assigns no line to a number above 32767, so JRow40000 ends here without asking
        // the reader.
        if (!node.line.line)
            return Value::error(ErrorCode::Ref, QStringLiteral("no line has that number"));
        if (!m_context.lineReader)
            return Value::error(ErrorCode::Ref, QStringLiteral("line references need a template"));
        const std::optional<double> v = m_context.lineReader(node.line);
        return v ? Value::number(*v) : Value::error(ErrorCode::Ref, QStringLiteral("the line holds no number"));
    }
    case Kind::Cell: return cell(node.cell);
    // call leaves range arguments unevaluated, so a range gets here only where a single value is
    // wanted.
    case Kind::Range: return Value::error(ErrorCode::Value, QStringLiteral("a range outside a function"));
    case Kind::Negate: {
        // The operand is converted whatever the count, so two signs still demand a number. Only an
        // odd count turns the sign: --5 is 5, ---5 is -5.
        const Value v = evaluate(node.children[0]).toNumber();
        return v.isError() || node.count % 2 == 0 ? v : Value::number(-v.asNumber());
    }
    case Kind::Percent: {
        Value v = evaluate(node.children[0]).toNumber();
        if (v.isError())
            return v;
        double n = v.asNumber();
        // Each sign divides once more: 50%% is 50/100/100 = 0.005.
        for (int i = 0; i < node.count; ++i)
            n /= 100.0;
        return Value::number(n);
    }
    case Kind::Binary: return binary(node);
    case Kind::Call: return call(node);
    }
    return Value::error(ErrorCode::Value);
}

Value FormulaEvaluator::cell(const CellAddress& address)
{
    if (!m_context.cellReader)
        return Value::error(ErrorCode::Ref, QStringLiteral("cell references need a report"));
    return m_context.cellReader(address);
}

// A chain is folded from the left, one operand after the other.
Value FormulaEvaluator::binary(const FormulaNode& node)
{
    Value result = evaluate(node.children[0]);
    // The error test comes before the next operand is evaluated, so nothing to the right of a
    // failure is computed or asked of Sumcraft. For operands 10, 4, 3 joined by minus the result
    // runs 10, 6, 3.
    for (std::size_t i = 0; i < node.operators.size() && !result.isError(); ++i)
        result = apply(node.operators[i], result, evaluate(node.children[i + 1]));
    return result;
}

Value FormulaEvaluator::apply(const QString& op, const Value& left, const Value& right)
{
    // Only the right side needs the test, since binary stops as soon as its left result is an
    // error.
    if (right.isError())
        return right;
    if (op == u'&') {
        return Value::text(left.toText().asText() + right.toText().asText());
    }
    if (op == u'+' || op == u'-' || op == u'*' || op == u'/' || op == u'^') {
        Value a = left.toNumber();
        Value b = right.toNumber();
        // When neither side converts, the left one's error is the result.
        if (a.isError())
            return a;
        if (b.isError())
            return b;
        return arithmetic(op, a.asNumber(), b.asNumber());
    }
    const int c = compareValues(left, right);
    if (op == u'=')
        return Value::boolean(c == 0);
    if (op == QLatin1String("<>"))
        return Value::boolean(c != 0);
    if (op == u'<')
        return Value::boolean(c < 0);
    if (op == u'>')
        return Value::boolean(c > 0);
    if (op == QLatin1String("<="))
        return Value::boolean(c <= 0);
    return Value::boolean(c >= 0);
}

Value FormulaEvaluator::call(const FormulaNode& node)
{
    const FunctionSpec* spec = m_registry.find(node.text);
    if (!spec)
        return Value::error(ErrorCode::Name, QStringLiteral("unknown function %1").arg(node.text));
    const int count = int(node.children.size());
    // Counted before any argument is evaluated, so a wrong count costs no report calls.
    if (count < spec->minArgs || count > spec->maxArgs)
        return Value::error(ErrorCode::Value,
                            QStringLiteral("%1 takes %2 to %3 arguments").arg(spec->name).arg(spec->minArgs).arg(spec->maxArgs));
    FunctionCall callState(node, *this, m_context);
    // For a function that is not lazy, the first failing argument is the result and the body never
    // runs. Ranges are passed over because evaluating one is an error; the body has to deal with
    // them. A lazy function gets its arguments unevaluated, so a failure in one it does not use
    // need not count.
    if (!spec->lazy) {
        for (int i = 0; i < count; ++i) {
            if (node.children[std::size_t(i)].kind == FormulaNode::Kind::Range)
                continue;
            Value v = callState.arg(i);
            if (v.isError())
                return v;
        }
    }
    try {
        return spec->body(callState);
    } catch (const FormulaFailure& failure) {
        // A failure that carries a number keeps it, as a database error does below; one without
        // keeps its error code.
        if (failure.failureNumber)
            return Value::failure(*failure.failureNumber, failure.detail);
        return Value::error(failure.code, failure.detail);
    } catch (const core::MoneyError& e) {
        return Value::error(ErrorCode::Num, e.message());
    } catch (const db::DbError& e) {
        return Value::failure(e.number(), e.description());
    } catch (const std::exception& e) {
        return Value::error(ErrorCode::Value, QString::fromStdString(e.what()));
    }
}

} // namespace qm::formula
