#pragma once

#include "statistics/sheet/SheetControlBase.h"

namespace qm::statistics {

// The fixed sheet control: one grid of the type's template rows, whose indicators may be picked
// again but which are never added, dropped or renamed by typing.
class dsJCTJB : public SheetControlBase {
    Q_OBJECT
public:
    explicit dsJCTJB(QWidget* parent = nullptr) : SheetControlBase(SheetLayout::fromJichuBS(1), parent) {}
};

} // namespace qm::statistics
