// Entering a new document, editing a stored one under the user's rights, and the check before the
// host saves.

#include "documents/control/DocumentControlBase.h"

#include "common/entry/DocumentRights.h"
#include "core/SignInContext.h"
#include "documents/control/DocumentCheck.h"
#include "documents/control/StoredDocumentReader.h"
#include "platform/db/Connection.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qm::documents {

using common::DocumentRights;

namespace {

const QString kNewNumber = QStringLiteral("?");

} // namespace

void DocumentControlBase::AddNewDanju(const QDate& DanjuDate)
{
    DTPzdrq->setDate(DanjuDate);
    DTPzdrq->setEnabled(true);
    LblPiaojuH->setText(kNewNumber);
    txtRY[1]->clear();
    txtRY[2]->setText(userStamp());
    TxtHjSL->setText(QStringLiteral("0.00"));
    TxtHjJE->setText(QStringLiteral("0.00"));
    if (m_quantity) {
        m_hjSl = {};
        m_hjJe = {};
        TxtFZHS_SL->clear();
        TxtFZHS_JE->clear();
    }
    if (m_wldw) {
        PJ_wldw->clear();
        m_wldwId = 0;
        m_wldwmc.clear();
    }
    if (m_yj) {
        TxtFZHS_YJBH->clear();
        m_yjBianhao.clear();
    }
    if (m_kc) {
        PJ_CKMC->clear();
        m_ckId = 0;
        m_ckmc.clear();
    }
    if (m_yhkm) {
        m_yhkmId.clear();
        m_yhkmmc.clear();
        setGridName(*PJHSGrid, QStringLiteral("银行科目"), QString());
    }
    if (m_xmhs) {
        m_item = 0;
        m_xmhsmc.clear();
        setGridName(*PJHSGrid, QStringLiteral("项目核算"), QString());
    }
    for (int k = 1; k <= m_pCount; ++k) {
        m_header[k].id = 0;
        m_header[k].item.clear();
        setGridName(*PJHSGrid, m_header[k].name, QString());
    }
    m_autoNum = 0;
    m_lines.resetLines(1);
    paintLines();
    for (QLineEdit* box : {TxtFZHS_WL, TxtFZHS_YH, TxtFZHS_Yhmc, TxtFZHS_XM, TxtFZHS_CKMC})
        box->clear();
    for (int k = 1; k <= m_cCount; ++k)
        setGridName(*FZHSGrid, m_lines.templateRow().dims[k].name, QString());
    MxGrid->setRow(1);
    startEditing();
    // The user types the first line's goods next; the template box is never typed.
    if (m_editor->isPlaced())
        Text1->setFocus();
    else
        MxGrid->setFocus();
}

bool DocumentControlBase::EditDanju(bool Ena)
{
    if (!Ena) {
        MxGrid_LeaveCell();
        EditFlag = false;
        m_editor->hide();
        refusedCell.clear();
        enableMoves(false);
        DTPzdrq->setEnabled(false);
        return true;
    }
    if (LblPiaojuH->text() != kNewNumber && !mayEditStored())
        return false;
    startEditing();
    return true;
}

// The document shown, read again: another user may have audited, settled or deleted it meanwhile.
bool DocumentControlBase::mayEditStored()
{
    switch (StoredDocumentReader(connection(), m_kind.side).editState(m_autoNum, tMbBh->text(), gWorkDate, gUserCode)) {
    case StoredEditState::AuditedByAnother:
        ui::message(QStringLiteral("该单据已审核，不能编辑！"), ui::Icon::Exclamation);
        return false;
    case StoredEditState::NotListed: ui::message(QStringLiteral("无此权限！"), ui::Icon::Exclamation); return false;
    case StoredEditState::Free: break;
    }
    return true;
}

void DocumentControlBase::startEditing()
{
    EditFlag = true;
    enableMoves(true);
    if (DocumentRights::auditsOwnType(connection(), gUserCode, tMbBh->text()))
        txtRY[1]->setText(userStamp());
    txtRY[2]->setText(userStamp());
    if (!m_quantity) {
        m_unit.clear();
        TxtFZHS_SL->clear();
        TxtFZHS_JE->clear();
    }
    TxtFZHS_SL->setReadOnly(true);
    TxtFZHS_JE->setReadOnly(true);
    askHeaderPickers();
    MxGrid->setCol(0);
    MxGrid_Click();
    askLinePickers(true);
}

// The pickers of the header values still empty: basis, warehouse, partner, bank account,
// project, then the template's dimensions.
void DocumentControlBase::askHeaderPickers()
{
    if (m_yj && TxtFZHS_YJBH->text().isEmpty())
        TxtFZHS_YJBH_DblClick();
    if (m_kc && PJ_CKMC->text().isEmpty())
        PJ_CKMC_DblClick();
    if (m_wldw && PJ_wldw->text().isEmpty())
        PJ_wldw_DblClick();
    if (m_yhkm)
        askGridRow(*PJHSGrid, QStringLiteral("银行科目"), &DocumentControlBase::PJHSGrid_DblClick);
    if (m_xmhs)
        askGridRow(*PJHSGrid, QStringLiteral("项目核算"), &DocumentControlBase::PJHSGrid_DblClick);
    for (int k = 1; k <= m_pCount; ++k)
        if (m_header[k].on)
            askGridRow(*PJHSGrid, m_header[k].name, &DocumentControlBase::PJHSGrid_DblClick);
}

// The pickers of the current line's values still empty: warehouse, bank account, project,
// partner, then the template's line dimensions.
void DocumentControlBase::askLinePickers(bool withWarehouse)
{
    const int row = MxGrid->row();
    if (row < 1 || row > m_lines.count())
        return;
    if (withWarehouse && m_lines.at(row).PZKC && TxtFZHS_CKMC->text().isEmpty())
        TxtFZHS_CKMC_DblClick();
    if (m_lines.at(row).pzyhkm && TxtFZHS_YH->text().isEmpty())
        TxtFZHS_YH_DblClick();
    if (m_lines.at(row).PZxmhs && TxtFZHS_XM->text().isEmpty())
        TxtFZHS_XM_DblClick();
    if (m_lines.at(row).PZwldw && TxtFZHS_WL->text().isEmpty())
        TxtFZHS_WL_DblClick();
    for (int k = 1; k <= m_cCount; ++k)
        if (m_lines.at(row).dims[k].on)
            askGridRow(*FZHSGrid, m_lines.at(row).dims[k].name, &DocumentControlBase::FZHSGrid_DblClick);
}

// Opens a dimension grid's picker on the row named `name` when its item is empty.
bool DocumentControlBase::askGridRow(ui::FlexGrid& grid, const QString& name, void (DocumentControlBase::*picker)())
{
    return askGroupingRow(grid, name, 0, [this, picker] { (this->*picker)(); });
}

bool DocumentControlBase::Checkdanju()
{
    MxGrid_LeaveCell();
    // The check stops at a cell that refused what was typed, the editor back over it.
    if (refusedCell.reopen())
        return false;
    refreshTotals(TotalsForm::Keep);
    DocumentCheckHeader header{m_yj, m_yjBianhao, m_kc, m_ckmc, m_wldw, m_wldwmc, {}, DTPzdrq->date(), gWorkDate};
    for (int r = 1; r < PJHSGrid->rows(); ++r)
        header.dimensionRows.append({PJHSGrid->textMatrix(r, 0), PJHSGrid->textMatrix(r, 1)});
    const std::optional<DocumentCheckFailure> failure = DocumentCheck::run(header, m_lines);
    if (!failure)
        return true;
    ui::message(failure->text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, failure->title, this);
    return false;
}

} // namespace qm::documents
