#pragma once

#include "common/lists/ListLayoutDialog.h"

namespace qm::documents {

// The column settings of the bill-type manager's list (设置): the common list layout dialog over
// jxcrowListOption.
class FrmpiaojurowListSet : public common::ListLayoutDialog {
    Q_OBJECT
public:
    FrmpiaojurowListSet();
};

} // namespace qm::documents
