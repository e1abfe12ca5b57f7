#pragma once

#include "platform/office/Uno.h"

#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/FormulaToken.hpp>
#include <com/sun/star/sheet/XFormulaParser.hpp>
#include <com/sun/star/table/CellAddress.hpp>

#include <optional>

namespace qm::office {

// Formulas as the system writes them: English function names, "," between arguments and
// Sheet!A1 references. The office keeps its own notation; this converts both ways.
class FormulaSyntax {
public:
    explicit FormulaSyntax(const uno::Reference<css::lang::XMultiServiceFactory>& document);

    uno::Sequence<css::sheet::FormulaToken> parse(const QString& formula, const css::table::CellAddress& at) const;
    QString print(const uno::Sequence<css::sheet::FormulaToken>& tokens, const css::table::CellAddress& at) const;

    // A formula ("=...") in the notation a block's formula array is written in (the office's
    // own: ";" between arguments, $'Sheet'.A1 references), for a cell at `at`; a constant as it
    // stands.
    QString apiText(const QString& formula, const css::table::CellAddress& at) const;
    // The same worked out here, without the office, for formulas of numbers, operators and cell
    // references (on other sheets too), its relative references moved as filling it `rowShift`
    // rows down and `columnShift` columns right moves them; nothing for any other formula.
    static std::optional<QString> plainApiText(const QString& formula, int rowShift = 0, int columnShift = 0);

private:
    uno::Reference<css::sheet::XFormulaParser> m_parser;
    uno::Reference<css::sheet::XFormulaParser> m_apiParser;
};

} // namespace qm::office
