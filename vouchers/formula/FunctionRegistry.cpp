/*
 * Gives function bodies access to their arguments and keeps the table in which functions are found
 * by name. A FunctionCall lives for one call and holds references to the node, the evaluator and
 * the context, which must outlive it.
 */
#include "vouchers/formula/FunctionRegistry.h"

#include "vouchers/formula/FormulaEvaluator.h"

namespace qm::formula {

FunctionCall::FunctionCall(const FormulaNode& node, FormulaEvaluator& evaluator, FormulaContext& context)
    : m_node(node), m_evaluator(evaluator), m_context(context), m_values(node.children.size())
{
}

bool FunctionCall::missing(int i) const
{
    return i >= count() || node(i).kind == FormulaNode::Kind::Missing;
}

Value FunctionCall::arg(int i)
{
    if (i >= count())
        return Value::error(ErrorCode::Value, QStringLiteral("an argument is missing"));
    // The slot is filled at the first request, so an argument read twice is evaluated once.
    std::optional<Value>& v = m_values[std::size_t(i)];
    if (!v)
        v = m_evaluator.evaluate(node(i));
    return *v;
}

std::vector<Value> FunctionCall::values(int i)
{
    const FormulaNode& n = node(i);
    if (n.kind != FormulaNode::Kind::Range)
        return {arg(i)};
    std::vector<Value> out;
    // The corners may come in any order; cells are read row by row, and the first error replaces
    // the whole list.
    for (int row = std::min(n.cell.row, n.last.row); row <= std::max(n.cell.row, n.last.row); ++row) {
        for (int column = std::min(n.cell.column, n.last.column); column <= std::max(n.cell.column, n.last.column); ++column) {
            FormulaNode one;
            one.kind = FormulaNode::Kind::Cell;
            one.cell = CellAddress{n.cell.sheet, column, row, {}};
            const Value v = m_evaluator.evaluate(one);
            if (v.isError())
                return {v};
            out.push_back(v);
        }
    }
    return out;
}

const FunctionRegistry& FunctionRegistry::standard()
{
    static const FunctionRegistry registry = [] {
        FunctionRegistry r;
        addPlainFunctions(r);
        addReportFunctions(r);
        return r;
    }();
    return registry;
}

void FunctionRegistry::add(FunctionSpec spec)
{
    // The key is made first because the next line moves `spec` away. A name added again replaces
    // the earlier entry.
    QString key = spec.name.toUpper();
    m_functions.emplace(std::move(key), std::move(spec));
}

const FunctionSpec* FunctionRegistry::find(const QString& name) const
{
    const auto it = m_functions.constFind(name.toUpper());
    return it == m_functions.cend() ? nullptr : &*it;
}

} // namespace qm::formula
