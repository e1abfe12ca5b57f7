#pragma once

#include "vouchers/formula/FormulaContext.h"
#include "vouchers/formula/FormulaParser.h"
#include "vouchers/formula/FormulaValue.h"

#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::formula {

// Template: what a voucher template's amount and quantity formulas may hold (numbers, + - * / ^,
// %, parentheses, SQRT and JRow/SRow references). Language: the formula language of automatic
// vouchers and reports.
enum class Dialect { Template, Language };

// Reading and evaluating formulas of one dialect.
class Formula {
public:
    // The value of a formula; an empty formula is 0, a formula the dialect does not allow is
    // #INVALID!.
    static Value evaluate(const QString& formula, Dialect dialect, FormulaContext& context);
    // The same where a number is wanted (template lines, automatic-voucher lines): any other
    // value is an error.
    static Value evaluateNumber(const QString& formula, Dialect dialect, FormulaContext& context);
    // evaluateNumber of each formula, in order, with every report number they call for asked of
    // Sumcraft at once before the first is evaluated (FormulaContext::prefetch).
    static QVector<Value> evaluateNumbers(const QStringList& formulas, Dialect dialect, FormulaContext& context);
    // Why a syntax tree is not of the dialect; nothing when it is.
    static std::optional<FormulaError> dialectFault(const FormulaNode& root, Dialect dialect);

    // A report cell's formula with every call of a function only this engine knows (the report
    // functions, DX, the context's texts) replaced by its value, for the spreadsheet to compute
    // the rest: "QM(...)*2+A1" becomes "100*2+A1". An error value of such a call is the result.
    struct Partial {
        QString formula;
        std::optional<FormulaError> error;
    };
    static Partial partiallyEvaluated(const QString& formula, FormulaContext& context);

    // A value as a spreadsheet formula's literal: a number in plain form (a negative one in
    // parentheses), a text in double quotes, TRUE or FALSE.
    static QString literal(const Value& value);
};

} // namespace qm::formula
