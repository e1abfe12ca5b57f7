#pragma once

#include "statistics/sheet/SheetControlBase.h"

namespace qm::statistics {

// The mixed sheet control: the type's template rows in the fixed grid above the free grid of the
// rows the user adds.
class hhJCTJB : public SheetControlBase {
    Q_OBJECT
public:
    explicit hhJCTJB(QWidget* parent = nullptr) : SheetControlBase(SheetLayout::fromJichuBS(3), parent) {}
};

} // namespace qm::statistics
