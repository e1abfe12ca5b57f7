/*
 * Fills the shared jump dialog with statistical sheets, read through SheetJumpList for the mode
 * and type its host has set.
 */
#include "statistics/entry/FrmBBInputJump.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "statistics/entry/SheetJumpList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace qm::statistics {

FrmBBInputJump::FrmBBInputJump()
    : JumpDialog({QStringLiteral("FrmBBInputJump"), QStringLiteral("报表查询跳转"), QStringLiteral("报表编号："),
                  QStringLiteral("选择报表编号"), 4785, 1830})
{
    setTabOrder(Text1, Command1[0]);
    setTabOrder(Command1[0], Command1[1]);
    setTabOrder(Command1[1], PJ_XZ);
}

QVector<common::JumpEntry> FrmBBInputJump::readEntries()
{
    // The members are read at this call, so the host must set mode and Mbbh before the entries are
    // loaded.
    return SheetJumpList::read(core::SharedConnection(), {mode == Mode::Audit, Mbbh.trimmed(), gWorkDate, gUserCode});
}

} // namespace qm::statistics
