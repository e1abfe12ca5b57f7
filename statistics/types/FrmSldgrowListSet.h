#pragma once

#include "common/lists/ListLayoutDialog.h"

namespace qm::statistics {

// The column settings of the type list (设置): the common list layout dialog over
// sldgRowListOption.
class FrmSldgrowListSet : public common::ListLayoutDialog {
    Q_OBJECT
public:
    FrmSldgrowListSet();
};

} // namespace qm::statistics
