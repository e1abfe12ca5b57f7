#pragma once

#include "shell/SelZhangtaoBase.h"

namespace qm::shell {

// The switch dialog: another set and date; the switch opens the set the user confirms here.
class frmSelZhangtao_QH : public SelZhangtaoBase {
    Q_OBJECT
public:
    explicit frmSelZhangtao_QH(QWidget* parent = nullptr)
        : SelZhangtaoBase({SetDialogKind::Use::Switch, "frmSelZhangtao_QH", "切换帐套选择", "结止日期:"}, parent)
    {
    }
};

} // namespace qm::shell
