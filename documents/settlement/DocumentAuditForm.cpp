/*
 * Supplies the shared audit window with what is particular to settlement documents: their tables,
 * their control, and the ways to find one by number or through the jump dialog. The settings carry
 * what differs between the two sides, so no method branches on the side. The row list and the
 * moves over it come from the base class, which works through the overrides here.
 */
#include "documents/settlement/DocumentAuditForm.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "documents/common/BillTypeRecord.h"
#include "documents/control/DocumentControlBase.h"
#include "documents/dialogs/FrmPJInputJump.h"
#include "platform/ui/WindowRegistry.h"
#include "documents/settlement/SettlementAuditTable.h"

namespace qm::documents {

using common::AuditListCondition;
using common::AuditListForm;
using common::AuditListStore;
using common::AuditRow;
using common::JumpEntry;

DocumentAuditForm::DocumentAuditForm(const DocumentAuditSettings& settings)
    : AuditListForm({settings.className, settings.caption, u"单据"}), m_settings(settings)
{
    // Audit mode before the control binds anything: it then calls no entry form back.
    DanJu = m_settings.makeControl(this);
    DanJu->setAuditMode(true);
    buildControls(DanJu);
    resize(1060, 760); // the control's line grid whole, amount column included
}

void DocumentAuditForm::enterAuditMode()
{
    gDJAuditMode = true;
}

void DocumentAuditForm::activated()
{
    // These names are shared by the whole program, so they are set again for this window's side on
    // activation.
    gMasterTable = BillTypeRecord::masterTable(m_settings.side);
    gChildTable = BillTypeRecord::lineTable(m_settings.side);
}

QVector<AuditRow> DocumentAuditForm::readList()
{
    return store().read(AuditListCondition{m_settings.side, gUserCode});
}

AuditListStore DocumentAuditForm::store()
{
    return AuditListStore(core::SharedConnection(), SettlementAuditTable::ofSide(m_settings.side));
}

void DocumentAuditForm::showRow(const AuditRow* row)
{
    if (!row) {
        DanJu->SetDisplayDanJu(0);
        return;
    }
    DanJu->setMbbianhao(row->billType);
    DanJu->SetDisplayDanJu(row->autoNum);
}

std::optional<JumpEntry> DocumentAuditForm::chooseJump()
{
    FrmPJInputJump& dialog = ui::form<FrmPJInputJump>();
    dialog.setWindowTitle(QString::fromUtf16(m_settings.jumpCaption));
    dialog.Biaoname = m_settings.side;
    dialog.Mbbh.clear();
    ui::showModal(dialog);
    // The choice is copied out before the unload, after which `dialog` must not be used.
    const std::optional<core::DocumentKey> chosen = dialog.SelFlag ? dialog.result() : std::nullopt;
    ui::unload<FrmPJInputJump>();
    if (!chosen)
        return std::nullopt;
    return JumpEntry{chosen->autoNum, {}, chosen->billType};
}

void DocumentAuditForm::SetDanJuID(const QString& BianhaoID, bool AutoADD)
{
    if (AutoADD) {
        Toolbar_ButtonClick(QStringLiteral("bc"));
        return;
    }
    const QString wanted = BianhaoID.trimmed();
    bool isNumber = false;
    // toLongLong gives 0 for "0" and also for text that is no number, and the flag tells them
    // apart: "0" and "000" go to the last row, "A01" is searched for.
    if (wanted.isEmpty() || (wanted.toLongLong(&isNumber) == 0 && isNumber)) {
        standOnLast();
        return;
    }
    int found = -1;
    for (int i = 0; found < 0 && i < rows().size(); ++i)
        if (rows()[i].number == wanted)
            found = i;
    // The first match wins; -1 is passed on when no row has the number.
    standOnFound(found);
}

} // namespace qm::documents
