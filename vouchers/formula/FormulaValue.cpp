/*
 * Makes the values of formulas and converts them between number, text and boolean. The conversions
 * report failure as an error value and don't throw, and they hand an error they are given on
 * unchanged, so a caller needs to test only the result.
 */
#include "vouchers/formula/FormulaValue.h"

#include "core/NumberText.h"

#include <cmath>

namespace qm::formula {

Value Value::number(double value)
{
    if (!std::isfinite(value))
        return error(ErrorCode::Num, QStringLiteral("the result is not a finite number"));
    return Value(value == 0.0 ? 0.0 : value); // no negative zero
}

Value Value::toNumber() const
{
    if (isNumber() || isError())
        return *this;
    if (isBoolean())
        return number(asBoolean() ? 1.0 : 0.0);
    bool ok = false;
    const double parsed = asText().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return error(ErrorCode::Value, QStringLiteral("the text \"%1\" is no number").arg(asText()));
    return number(parsed);
}

Value Value::toText() const
{
    if (isText() || isError())
        return *this;
    if (isBoolean())
        return text(asBoolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    return text(core::plainNumberText(asNumber()));
}

Value Value::toBoolean() const
{
    if (isBoolean() || isError())
        return *this;
    if (isNumber())
        return boolean(asNumber() != 0.0);
    const QString t = asText().trimmed();
    if (t.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return boolean(true);
    if (t.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        return boolean(false);
    // Numbers written as text are no conditions: the number 1 is true, the text "1" is #VALUE!.
    return error(ErrorCode::Value, QStringLiteral("the text \"%1\" is no condition").arg(asText()));
}

QString Value::errorName(ErrorCode code)
{
    switch (code) {
    case ErrorCode::Invalid: return QStringLiteral("#INVALID!");
    case ErrorCode::Div0: return QStringLiteral("#DIV/0!");
    case ErrorCode::Value: return QStringLiteral("#VALUE!");
    case ErrorCode::Name: return QStringLiteral("#NAME?");
    case ErrorCode::Num: return QStringLiteral("#NUM!");
    case ErrorCode::Ref: return QStringLiteral("#REF!");
    case ErrorCode::NA: return QStringLiteral("#N/A");
    }
    return {};
}

QString Value::display() const
{
    if (isError())
        return errorName(asError().code);
    // Errors have returned above, so toText surely gives a text and asText can't throw.
    return toText().asText();
}

} // namespace qm::formula
