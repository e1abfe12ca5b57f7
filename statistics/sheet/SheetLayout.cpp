#include "statistics/sheet/SheetLayout.h"

#include "statistics/sheet/SheetModel.h"
#include "statistics/types/TableTypeRecord.h"

namespace qm::statistics {

SheetLayout SheetLayout::fromJichuBS(int jichuBS)
{
    switch (jichuBS) {
    case 1: return SheetLayout(Kind::Fixed);
    case 2: return SheetLayout(Kind::Free);
    default: return SheetLayout(Kind::Mixed);
    }
}

QVector<SheetPart::Kind> SheetLayout::parts() const
{
    switch (m_kind) {
    case Kind::Fixed: return {SheetPart::Kind::Fixed};
    case Kind::Free: return {SheetPart::Kind::Free};
    case Kind::Mixed: break;
    }
    return {SheetPart::Kind::Fixed, SheetPart::Kind::Free};
}

SheetPart::Kind SheetLayout::groupedPart() const
{
    return m_kind == Kind::Fixed ? SheetPart::Kind::Fixed : SheetPart::Kind::Free;
}

std::array<QString, SheetLayout::kPartCaptions> SheetLayout::captions(const TableTypeRecord& type, SheetPart::Kind part)
{
    const int first = part == SheetPart::Kind::Fixed ? 0 : kPartCaptions;
    std::array<QString, kPartCaptions> out;
    for (int i = 0; i < kPartCaptions; ++i)
        out[i] = type.captions[first + i];
    return out;
}

SheetPart::Kind SheetLayout::totalsPart(const SheetModel& model) const
{
    if (m_kind == Kind::Mixed && !model.part(SheetPart::Kind::Free).hasValueRow())
        return SheetPart::Kind::Fixed;
    return m_kind == Kind::Fixed ? SheetPart::Kind::Fixed : SheetPart::Kind::Free;
}

} // namespace qm::statistics
