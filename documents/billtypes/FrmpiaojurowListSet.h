#pragma once

#include "accounts/chart/FrmCateListSet.h"

namespace qm::documents {

// The column settings of the bill-type manager's list (设置): the chart's list layout dialog over
// jxcrowListOption.
class FrmpiaojurowListSet : public accounts::FrmCateListSet {
    Q_OBJECT
public:
    FrmpiaojurowListSet();
};

} // namespace qm::documents
