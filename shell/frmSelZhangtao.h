#pragma once

#include "shell/SelZhangtaoBase.h"

namespace qm::shell {

// The account-set dialog of the start: the set and business date the program works on.
class frmSelZhangtao : public SelZhangtaoBase {
    Q_OBJECT
public:
    explicit frmSelZhangtao(QWidget* parent = nullptr)
        : SelZhangtaoBase({SetDialogKind::Use::StartUp, "frmSelZhangtao", "选择帐套进行连接", "业务日期:"}, parent)
    {
    }
};

} // namespace qm::shell
