#pragma once

#include "vouchers/formula/FormulaContext.h"
#include "vouchers/formula/FormulaNode.h"
#include "vouchers/formula/FormulaValue.h"

namespace qm::formula {

class FunctionRegistry;

// Evaluates a syntax tree against a context. Never throws: every failure is an error value.
class FormulaEvaluator {
public:
    explicit FormulaEvaluator(FormulaContext& context);
    FormulaEvaluator(FormulaContext& context, const FunctionRegistry& registry);

    Value evaluate(const FormulaNode& node);

private:
    Value binary(const FormulaNode& node);
    static Value apply(const QString& op, const Value& left, const Value& right);
    Value call(const FormulaNode& node);
    Value cell(const CellAddress& address);

    FormulaContext& m_context;
    const FunctionRegistry& m_registry;
};

// Spreadsheet comparison: numbers below texts below booleans, texts in any case.
int compareValues(const Value& a, const Value& b);

} // namespace qm::formula
