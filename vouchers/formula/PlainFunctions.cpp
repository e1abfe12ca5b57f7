/*
 * Defines the functions that need no report data of their own and registers them, with argument
 * limits, in addPlainFunctions. The bodies read their arguments through numberArg, booleanArg and
 * numbersOf, which throw FormulaFailure when a value can't be converted, so the calculations deal
 * with plain doubles and bools. Errors that belong to a calculation itself, such as a division by
 * 0, are returned as values. SUM, SUB and COL over 下级单位 are handed to the context's unitReader.
 */
#include "vouchers/formula/FunctionRegistry.h"

#include "core/AmountInCapitals.h"
#include "core/Money.h"
#include "core/Rounding.h"

#include <cmath>

namespace qm::formula {

namespace {

const QString kUnitsSheet = QStringLiteral("下级单位");

using Home = FunctionSpec::Home;

double numberArg(FunctionCall& call, int i)
{
    const Value v = call.arg(i).toNumber();
    // The failure number goes along, so that a database failure met in an argument isn't turned
    // into an ordinary formula error.
    if (v.isError())
        throw FormulaFailure{v.asError().code, v.asError().detail, v.asError().failureNumber};
    return v.asNumber();
}

bool booleanArg(FunctionCall& call, int i)
{
    const Value v = call.arg(i).toBoolean();
    if (v.isError())
        throw FormulaFailure{v.asError().code, v.asError().detail, v.asError().failureNumber};
    return v.asBoolean();
}

FunctionSpec plainSpec(const char* name, int minArgs, int maxArgs, std::function<Value(FunctionCall&)> body)
{
    return FunctionSpec{QString::fromUtf8(name), minArgs, maxArgs, Home::Spreadsheet, false, std::move(body)};
}

FunctionSpec unary(const char* name, double (*f)(double))
{
    return plainSpec(name, 1, 1, [f](FunctionCall& c) { return Value::number(f(numberArg(c, 0))); });
}

// The numbers among the arguments, ranges' cells included: numbers given directly count whatever
// their type (a text must read as one), inside a range only the numbers.
std::vector<double> numbersOf(FunctionCall& call)
{
    std::vector<double> out;
    for (int i = 0; i < call.count(); ++i) {
        const bool range = call.node(i).kind == FormulaNode::Kind::Range;
        for (const Value& v : call.values(i)) {
            // Tested before the filter below, as an error inside a range must not be skipped like
            // a text.
            if (v.isError())
                throw FormulaFailure{v.asError().code, v.asError().detail, v.asError().failureNumber};
            // With the text "5" in A1 and 7 in A2, SUM(A1:A2) is 7, while SUM("5",7) is 12.
            if (range && !v.isNumber())
                continue;
            const Value n = v.toNumber();
            if (n.isError())
                throw FormulaFailure{n.asError().code, n.asError().detail, n.asError().failureNumber};
            out.push_back(n.asNumber());
        }
    }
    return out;
}

// Looking at the first corner is enough for a range, since the parser gives both corners the same
// sheet.
bool onUnits(const FormulaNode& node)
{
    return (node.kind == FormulaNode::Kind::Cell || node.kind == FormulaNode::Kind::Range) && node.cell.sheet == kUnitsSheet;
}

// SUM, SUB and COL over the reporting units' sheets: a report's business.
Value unitsValue(FunctionCall& call, const QString& function)
{
    if (!call.context().unitReader)
        return Value::error(ErrorCode::Ref, QStringLiteral("%1 over 下级单位 needs a report").arg(function));
    return call.context().unitReader(function, call.node(0).cell);
}

Value sum(FunctionCall& call)
{
    if (call.count() == 1 && onUnits(call.node(0)))
        return unitsValue(call, QStringLiteral("SUM"));
    double added = 0.0; // spreadsheet arithmetic on numbers, as SUM does it
    for (double n : numbersOf(call))
        added += n;
    return Value::number(added);
}

Value roundHalfAway(FunctionCall& call)
{
    const double x = numberArg(call, 0);
    // Decimal places are cut towards zero, so 1.9 counts as 1 and -1.9 as -1; left out, they are
    // 0.
    const int places = int(std::trunc(call.missing(1) ? 0.0 : numberArg(call, 1)));
    if (places >= 0)
        return Value::number(core::roundHalfAwayFromZero(x, places));
    // Negative places round to tens, hundreds and so on: for 1234.5 and -2 the scale is 100,
    // 12.345 rounds to 12, and the result is 1200.
    const double scale = std::pow(10.0, -places);
    return Value::number(core::roundHalfAwayFromZero(x / scale, 0) * scale);
}

// Evaluates the condition and then only the branch chosen. A branch left empty gives 0, but a
// third argument not written at all gives FALSE: IF(FALSE,1,) is 0, IF(FALSE,1) is FALSE.
Value ifValue(FunctionCall& call)
{
    Value condition = call.arg(0).toBoolean();
    if (condition.isError())
        return condition;
    if (condition.asBoolean())
        return call.missing(1) ? Value::number(0.0) : call.arg(1);
    if (call.count() < 3)
        return Value::boolean(false);
    return call.missing(2) ? Value::number(0.0) : call.arg(2);
}

Value modValue(FunctionCall& call)
{
    const double a = numberArg(call, 0);
    const double b = numberArg(call, 1);
    if (b == 0.0)
        return Value::error(ErrorCode::Div0, QStringLiteral("MOD by 0"));
    // Rounding the quotient down gives the result the sign of the divisor: for -7 and 3 it is -7 -
    // 3 * -3 = 2, where std::fmod would give -1.
    return Value::number(a - b * std::floor(a / b));
}

// AND with `all` true, OR with `all` false: the first argument that differs from `all` decides.
// Later ones are not converted any more, so AND(FALSE,"abc") is FALSE, but AND("abc",FALSE) is
// #VALUE!.
Value logical(FunctionCall& call, bool all)
{
    for (int i = 0; i < call.count(); ++i)
        if (booleanArg(call, i) != all)
            return Value::boolean(!all);
    return Value::boolean(all);
}

Value sqrtValue(FunctionCall& call)
{
    const double x = numberArg(call, 0);
    if (x < 0.0)
        return Value::error(ErrorCode::Num, QStringLiteral("the square root of a negative number"));
    return Value::number(std::sqrt(x));
}

Value capitals(FunctionCall& call)
{
    return Value::text(core::AmountInCapitals(core::Money::fromDouble(numberArg(call, 0))));
}

FunctionSpec unitsTranscription(const char* name)
{
    FunctionSpec spec{QString::fromUtf8(name), 1, 1, Home::Engine, true, {}};
    // The name is copied into the lambda, which is called long after this `spec` is gone.
    spec.body = [function = spec.name](FunctionCall& call) {
        if (!onUnits(call.node(0)))
            return Value::error(ErrorCode::Ref, QStringLiteral("%1 takes a cell of 下级单位").arg(function));
        return unitsValue(call, function);
    };
    return spec;
}

} // namespace

void addPlainFunctions(FunctionRegistry& r)
{
    FunctionSpec ifSpec = plainSpec("IF", 2, 3, ifValue);
    // Must be lazy, or the branch not chosen would be evaluated too and IF(B1=0,0,A1/B1) would
    // give #DIV/0! for a zero B1.
    ifSpec.lazy = true;
    r.add(ifSpec);
    r.add(unary("INT", [](double x) { return std::floor(x); }));
    r.add(plainSpec("ROUND", 1, 2, roundHalfAway));
    r.add(unary("ABS", [](double x) { return std::fabs(x); }));
    r.add(plainSpec("MAX", 1, 255, [](FunctionCall& c) {
        const std::vector<double> n = numbersOf(c);
        // A range without a single number leaves the list empty, and the end iterator must not be
        // read; the result is 0 then, as it is for MIN.
        return Value::number(n.empty() ? 0.0 : *std::max_element(n.begin(), n.end()));
    }));
    r.add(plainSpec("MIN", 1, 255, [](FunctionCall& c) {
        const std::vector<double> n = numbersOf(c);
        return Value::number(n.empty() ? 0.0 : *std::min_element(n.begin(), n.end()));
    }));
    FunctionSpec sumSpec = plainSpec("SUM", 1, 255, sum);
    sumSpec.lazy = true; // its ranges and 下级单位 are read by SUM itself
    r.add(sumSpec);
    r.add(plainSpec("MOD", 2, 2, modValue));
    r.add(plainSpec("AND", 1, 255, [](FunctionCall& c) { return logical(c, true); }));
    r.add(plainSpec("OR", 1, 255, [](FunctionCall& c) { return logical(c, false); }));
    r.add(plainSpec("NOT", 1, 1, [](FunctionCall& c) { return Value::boolean(!booleanArg(c, 0)); }));
    r.add(plainSpec("SQRT", 1, 1, sqrtValue));
    FunctionSpec dx = plainSpec("DX", 1, 1, capitals);
    // plainSpec marks functions as the spreadsheet's own; DX has to be marked as the engine's, so
    // that partial evaluation puts its value in place of the call.
    dx.home = Home::Engine;
    r.add(dx);
    r.add(unitsTranscription("SUB"));
    r.add(unitsTranscription("COL"));
}

} // namespace qm::formula
