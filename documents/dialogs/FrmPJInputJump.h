#pragma once

#include "common/entry/JumpDialog.h"
#include "core/DocumentPrintSource.h"

#include <optional>

namespace qm::documents {

// The jump to a document by its number (单据查询跳转): the documents the user may open in the host
// form, by number. The host sets the caption, the side (Biaoname) and, in entry mode, the
// template (Mbbh), shows it, and when SelFlag is true reads result() and the number shown in
// PJ_XZ.
class FrmPJInputJump : public common::JumpDialog {
    Q_OBJECT
public:
    FrmPJInputJump();

    core::DocumentSide Biaoname = core::DocumentSide::Sales;

    // The chosen document; nothing when none was chosen.
    std::optional<core::DocumentKey> result() const;

protected:
    QVector<common::JumpEntry> readEntries() override;
};

} // namespace qm::documents
