#pragma once

#include "shell/SelZhangtaoBase.h"

namespace qm::shell {

// The previous-year set dialog: a second set to read beside the current one, and the end date.
class frmSelZhangtao_WN : public SelZhangtaoBase {
    Q_OBJECT
public:
    explicit frmSelZhangtao_WN(QWidget* parent = nullptr)
        : SelZhangtaoBase({SetDialogKind::Use::PreviousYear, "frmSelZhangtao_WN", "往年帐套选择", "结止日期:"}, parent)
    {
    }
};

} // namespace qm::shell
