#pragma once

#include "vouchers/formula/FormulaNode.h"
#include "vouchers/formula/FormulaValue.h"

#include <optional>

namespace qm::formula {

// The syntax tree of a formula, or why it can't be read (with the span at fault).
struct ParsedFormula {
    std::optional<FormulaNode> root; // none for an empty formula or a fault
    bool empty = false;
    QString fault;
    Span faultSpan;
    bool ok() const { return root.has_value() || empty; }
};

// Reads spreadsheet formula syntax without the leading "=", in a spreadsheet's precedence from
// the tightest: ranges (A1:B2), negation, %, ^ (from the left: 2^3^2 is 64, -2^2 is 4), * and /,
// + and -, &, comparisons.
class FormulaParser {
public:
    static ParsedFormula parse(const QString& formula);
    // A spreadsheet's limit of a formula's length; a longer one is refused.
    static constexpr qsizetype kMaxLength = 8192;
};

} // namespace qm::formula
