#pragma once

#include "common/entry/JumpDialog.h"

namespace qm::statistics {

// The jump to a statistical sheet by its number (报表查询跳转). The host sets the caption, the mode
// and, in entry mode, the type in use (Mbbh), shows it, and when SelFlag is true reads chosen():
// the sheet's key, type and number, always those of a listed sheet.
class FrmBBInputJump : public common::JumpDialog {
    Q_OBJECT
public:
    enum class Mode { Entry, Audit };

    FrmBBInputJump();

    Mode mode = Mode::Entry;

protected:
    QVector<common::JumpEntry> readEntries() override;
};

} // namespace qm::statistics
