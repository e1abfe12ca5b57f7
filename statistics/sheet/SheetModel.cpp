#include "statistics/sheet/SheetModel.h"

#include <stdexcept>

namespace qm::statistics {

SheetModel::SheetModel(SheetLayout layout) : m_layout(layout)
{
    if (layout.hasPart(SheetPart::Kind::Fixed))
        m_fixed.emplace(SheetPart::Kind::Fixed);
    if (layout.hasPart(SheetPart::Kind::Free))
        m_free.emplace(SheetPart::Kind::Free);
}

SheetPart& SheetModel::part(SheetPart::Kind kind)
{
    std::optional<SheetPart>& p = kind == SheetPart::Kind::Fixed ? m_fixed : m_free;
    if (!p)
        throw std::out_of_range("the sheet's layout has no such part");
    return *p;
}

const SheetPart& SheetModel::part(SheetPart::Kind kind) const
{
    const std::optional<SheetPart>& p = kind == SheetPart::Kind::Fixed ? m_fixed : m_free;
    if (!p)
        throw std::out_of_range("the sheet's layout has no such part");
    return *p;
}

SheetTotals SheetModel::totals() const
{
    return m_editing ? part(m_layout.totalsPart(*this)).totals() : m_stored;
}

} // namespace qm::statistics
