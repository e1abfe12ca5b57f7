#pragma once

#include "platform/office/Uno.h"

#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/FormulaToken.hpp>
#include <com/sun/star/sheet/XFormulaParser.hpp>
#include <com/sun/star/table/CellAddress.hpp>

namespace qm::office {

// Formulas as the system writes them: English function names, "," between arguments and
// Sheet!A1 references. The office keeps its own notation; this converts both ways.
class FormulaSyntax {
public:
    explicit FormulaSyntax(const uno::Reference<css::lang::XMultiServiceFactory>& document);

    uno::Sequence<css::sheet::FormulaToken> parse(const QString& formula, const css::table::CellAddress& at) const;
    QString print(const uno::Sequence<css::sheet::FormulaToken>& tokens, const css::table::CellAddress& at) const;

private:
    uno::Reference<css::sheet::XFormulaParser> m_parser;
};

} // namespace qm::office
