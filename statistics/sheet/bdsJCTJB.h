#pragma once

#include "statistics/sheet/SheetControlBase.h"

namespace qm::statistics {

// The free sheet control: the rows the user adds, each with its own row groupings, in one grid;
// the grid itself passes no keys on, its editor does.
class bdsJCTJB : public SheetControlBase {
    Q_OBJECT
public:
    explicit bdsJCTJB(QWidget* parent = nullptr) : SheetControlBase(SheetLayout::fromJichuBS(2), parent)
    {
        setDesignTitle(QStringLiteral("自由统计表"));
        setGridCommandKeys(false);
    }
};

} // namespace qm::statistics
