#pragma once

#include "common/lists/ListLayoutDialog.h"

namespace qm::accounts {

// The layout dialog of the chart's account list (设置), over CateListOption.
class FrmCateListSet : public common::ListLayoutDialog {
    Q_OBJECT
public:
    FrmCateListSet();
};

} // namespace qm::accounts
