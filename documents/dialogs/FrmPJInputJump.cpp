#include "documents/dialogs/FrmPJInputJump.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "documents/dialogs/DocumentJumpList.h"

namespace qm::documents {

using common::JumpDialog;
using common::JumpEntry;

FrmPJInputJump::FrmPJInputJump()
    : JumpDialog({QStringLiteral("FrmPJInputJump"), QStringLiteral("单据查询跳转"), QStringLiteral("单据编号："),
                  QStringLiteral("选择单据编号"), 4500, 1800})
{
}

QVector<JumpEntry> FrmPJInputJump::readEntries()
{
    JumpRequest request;
    request.side = Biaoname;
    request.auditMode = gDJAuditMode;
    request.billType = Mbbh.trimmed();
    request.workDate = gWorkDate;
    request.userCode = gUserCode;
    return DocumentJumpList::read(core::SharedConnection(), request);
}

std::optional<core::DocumentKey> FrmPJInputJump::result() const
{
    const std::optional<JumpEntry> entry = chosen();
    if (!entry)
        return std::nullopt;
    return core::DocumentKey{Biaoname, entry->autoNum, entry->billType};
}

} // namespace qm::documents
