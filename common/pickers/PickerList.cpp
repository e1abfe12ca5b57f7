#include "common/pickers/PickerList.h"

#include <cmath>

namespace qm::common {

int PickerColumn::width(int gridWidth) const
{
    return static_cast<int>(std::lround((gridWidth - margin) * share));
}

QVector<int> PickerList::widths(int gridWidth) const
{
    QVector<int> out;
    for (const PickerColumn& c : columns)
        out << c.width(gridWidth);
    return out;
}

} // namespace qm::common
