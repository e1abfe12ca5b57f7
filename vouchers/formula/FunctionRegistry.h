#pragma once

#include "vouchers/formula/FormulaContext.h"
#include "vouchers/formula/FormulaNode.h"
#include "vouchers/formula/FormulaValue.h"

#include <QHash>

#include <functional>
#include <vector>

namespace qm::formula {

class FormulaEvaluator;

// One call being evaluated: its arguments, evaluated on demand (once), and the context.
class FunctionCall {
public:
    FunctionCall(const FormulaNode& node, FormulaEvaluator& evaluator, FormulaContext& context);

    int count() const { return int(m_node.children.size()); }
    bool missing(int i) const;
    const FormulaNode& node(int i) const { return m_node.children[std::size_t(i)]; }
    Value arg(int i);
    // The values of an argument that may be a range (each cell), or the argument's value.
    std::vector<Value> values(int i);
    FormulaContext& context() { return m_context; }

private:
    const FormulaNode& m_node;
    FormulaEvaluator& m_evaluator;
    FormulaContext& m_context;
    std::vector<std::optional<Value>> m_values;
};

struct FunctionSpec {
    // Spreadsheet: a function the spreadsheet computes too (IF, SUM...), left to it when a report
    // formula is evaluated partially; Engine: a function only this engine knows (the report
    // functions, DX, the context's texts), replaced there by its value.
    enum class Home { Spreadsheet, Engine };
    QString name;
    int minArgs = 0;
    int maxArgs = 0;
    Home home = Home::Spreadsheet;
    // Lazy functions evaluate their arguments themselves (IF); the others get them evaluated, and
    // an error among them is the call's value.
    bool lazy = false;
    std::function<Value(FunctionCall&)> body;
};

// The functions of the formula language, found by name in any case.
class FunctionRegistry {
public:
    // Every function: the plain ones and the report functions.
    static const FunctionRegistry& standard();

    void add(FunctionSpec spec);
    const FunctionSpec* find(const QString& name) const;

private:
    QHash<QString, FunctionSpec> m_functions; // by upper-case name
};

void addPlainFunctions(FunctionRegistry& registry);
void addReportFunctions(FunctionRegistry& registry);

} // namespace qm::formula
