#include "platform/office/FormulaSyntax.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/AddressConvention.hpp>
#include <com/sun/star/sheet/FormulaLanguage.hpp>
#include <com/sun/star/sheet/FormulaMapGroup.hpp>
#include <com/sun/star/sheet/FormulaOpCodeMapEntry.hpp>
#include <com/sun/star/sheet/XFormulaOpCodeMapper.hpp>

namespace qm::office {

using namespace uno;

FormulaSyntax::FormulaSyntax(const Reference<css::lang::XMultiServiceFactory>& document)
{
    m_parser.set(document->createInstance(rtl::OUString("com.sun.star.sheet.FormulaParser")), UNO_QUERY_THROW);
    const Reference<css::sheet::XFormulaOpCodeMapper> mapper(
        document->createInstance(rtl::OUString("com.sun.star.sheet.FormulaOpCodeMapper")), UNO_QUERY_THROW);
    const Reference<css::beans::XPropertySet> settings(m_parser, UNO_QUERY_THROW);
    settings->setPropertyValue(rtl::OUString("FormulaConvention"), Any(css::sheet::AddressConvention::XL_A1));
    settings->setPropertyValue(rtl::OUString("CompileEnglish"), Any(true));
    settings->setPropertyValue(rtl::OUString("OpCodeMap"),
                               Any(mapper->getAvailableMappings(css::sheet::FormulaLanguage::XL_ENGLISH,
                                                                css::sheet::FormulaMapGroup::ALL_EXCEPT_SPECIAL)));
}

Sequence<css::sheet::FormulaToken> FormulaSyntax::parse(const QString& formula, const css::table::CellAddress& at) const
{
    return m_parser->parseFormula(toOU(formula), at);
}

QString FormulaSyntax::print(const Sequence<css::sheet::FormulaToken>& tokens, const css::table::CellAddress& at) const
{
    return QLatin1Char('=') + toQ(m_parser->printFormula(tokens, at));
}

} // namespace qm::office
