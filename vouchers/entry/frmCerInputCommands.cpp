// The toolbar commands of voucher entry: adding, editing, saving and cancelling, templates, the
// line search, copying, printing and deleting.

#include "vouchers/entry/frmCerInput.h"

#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QMdiArea>
#include "platform/ui/KeyedToolBar.h"
#include "vouchers/common/FrmCerInputPrint.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/common/VoucherMessages.h"
#include "vouchers/entry/EntryStore.h"
#include "vouchers/entry/VoucherDeletion.h"
#include "vouchers/sheet/PingZheng.h"
#include "vouchers/templates/FrmCerGetTemp.h"

#include "vouchers/query/frmCICerQuery.h"

#include <QAction>

namespace qm::vouchers {

namespace {

const QString kEntryMenuKey = QStringLiteral("mnuLrpzch");

QString laterDepreciationMessage(int later)
{
    return QStringLiteral("凭证不能删除！当前月份以后还存在%1个\n   与固定资产折旧相关的折旧凭证。\n"
                          "     请删除对应凭证及折旧信息！")
        .arg(later);
}

} // namespace

void frmCerInput::ToolBar_ButtonClick(const QString& key)
{
    if (key == u"add")
        addVoucher();
    else if (key == u"edi")
        editVoucher();
    else if (key == u"add_sav")
        saveNew();
    else if (key == u"edi_sav")
        saveEdited();
    else if (key == u"can")
        cancelEdit();
    else if (key == u"mb")
        fromTemplate();
    else if (key == u"Query")
        queryVoucher();
    else if (key == u"adh")
        cer->AddFL(); // the new line takes the current line's summary
    else if (key == u"deh")
        cer->DelFL(); // asked before the line goes
    else if (key == u"copy")
        copyVoucher();
    else if (key == u"pri")
        printVoucher();
    else if (key == u"del")
        deleteVoucher();
    else if (key == u"clo")
        ui::unload(*this);
}

void frmCerInput::addVoucher()
{
    setMode(Mode::Adding);
    cer->AddNewCer(gWorkDate);
}

void frmCerInput::editVoucher()
{
    if (!m_list.onRow()) {
        exclaim(QStringLiteral("当前已无凭证可编辑!"), this);
        return;
    }
    const ListedVoucher& v = m_list.current();
    try {
        if (!EntryStore(*gConn, m_month).mayEdit(gUserCode, v.maker)) {
            exclaim(QStringLiteral("您无权编辑此凭证!"), this);
            return;
        }
    } catch (const std::exception& e) {
        unexpected(e, this);
        return;
    }
    if (v.audited) {
        exclaim(QStringLiteral("该凭证已审核，不能编辑！"), this);
        return;
    }
    // The list may be older than the voucher: one audited, posted or deleted elsewhere since is
    // refused before anything is typed, and the list is read again; one changed otherwise is
    // shown again, so that the edit starts from the voucher as stored.
    try {
        if (const common::StoreResult editable = EntryStore(*gConn, m_month).editRefusal(v.autoNum); !editable) {
            exclaim(editable.message, this);
            refreshList();
            return;
        }
        if (!(VoucherAsRead::of(*gConn, v.autoNum) == m_shown))
            showCurrent();
    } catch (const std::exception& e) {
        unexpected(e, this);
        return;
    }
    setMode(Mode::Editing);
    cer->EditCer(true);
}

void frmCerInput::saveNew()
{
    if (!CerSave(QStringLiteral("ADD")))
        return;
    openList();
    if (m_list.isEmpty()) {
        cer->CancelEdit();
    } else {
        m_list.seek(NewCerID);
        showCurrent();
    }
    setMode(Mode::Browsing);
}

void frmCerInput::saveEdited()
{
    if (!CerSave(QStringLiteral("Edit")))
        return;
    showCurrent();
    setMode(Mode::Browsing);
}

void frmCerInput::cancelEdit()
{
    cer->CancelEdit();
    setMode(Mode::Browsing);
    MoveCMD_Click(3);
}

void frmCerInput::fromTemplate()
{
    if (gMenuKey != kEntryMenuKey) {
        exclaim(QStringLiteral("无此权限！"), this);
        return;
    }
    ui::showModal(ui::form<FrmCerGetTemp>());
    Form_Load();
    MoveCMD_Click(3);
}

void frmCerInput::queryVoucher()
{
    ui::hide(*this);
    auto& search = ui::form<frmCICerQuery>();
    ui::showModal(search);
    if (search.SelOK) {
        const auto* grid = search.findChild<ui::FlexGrid*>(QStringLiteral("Grid"));
        SetCerID(grid ? grid->cellAs<int>(grid->row(), 1).value_or(0) : 0, false);
    }
    ui::unload(search);
    ui::show(*this);
}

void frmCerInput::copyVoucher()
{
    if (m_list.isEmpty()) {
        exclaim(QStringLiteral("未选择可复制的凭证！"), this);
        return;
    }
    ui::FileRequest request;
    request.mode = ui::FileRequest::Mode::Save;
    request.filter = QStringLiteral("Text (*.txt)|*.txt|*.* (*.*)|*.*");
    const QStringList files = ui::chooseFiles(request, this);
    if (files.isEmpty() || files.first().isEmpty())
        return;
    try {
        cer->Save_Grid_To_Text(files.first());
    } catch (const std::exception& e) {
        unexpected(e, this);
    }
}

void frmCerInput::printVoucher()
{
    if (!m_list.onRow()) {
        exclaim(QStringLiteral("当前无可打印的凭证！"), this);
        return;
    }
    const ListedVoucher v = m_list.current();
    printVoucherPages(v.autoNum, v.cerID, v.cerDate);
}

// ---- deleting ------------------------------------------------------------------------------------

void frmCerInput::deleteVoucher()
{
    if (!m_list.onRow()) {
        exclaim(QStringLiteral("当前已无凭证可以删除!"), this);
        return;
    }
    const ListedVoucher v = m_list.current();
    if (v.audited) {
        exclaim(QStringLiteral("该凭证已审核，不能删除！"), this);
        return;
    }
    if (!EntryStore::isOwn(gUserCode, v.maker)) {
        exclaim(QStringLiteral("您无权删除此凭证!"), this);
        return;
    }
    if (!askYesNo(QStringLiteral("您真的要删除 %1 号凭证吗?").arg(v.cerID), this))
        return;
    bool undo = false;
    try {
        VoucherDeletion deletion(*gConn, {v.autoNum, v.cerID, v.cerDate, m_shown});
        const VoucherDeletion::DepreciationLink link = deletion.depreciationLink();
        if (link.later > 0) {
            exclaim(laterDepreciationMessage(link.later), this);
            return;
        }
        if (!link.disposed.isEmpty()) {
            exclaim(VoucherDeletion::disposedMessage(link.disposed), this);
            return;
        }
        if (link.depreciation) {
            if (!askYesNo(QStringLiteral("该凭证与固定资产折旧相关，\n是否删除对应固定资产折旧信息，重新生成？"), this))
                return;
            undo = true;
        }
    } catch (const std::exception& e) {
        unexpected(e, this);
        return;
    }
    if (DeleteCurrentVoucher(undo))
        exclaim(QStringLiteral("删除凭证成功！"), this);
    else
        exclaim(QStringLiteral("删除凭证失败！"), this);
}

bool frmCerInput::DeleteCurrentVoucher(bool undoDepreciation)
{
    const ListedVoucher v = m_list.current();
    VoucherDeletion deletion(*gConn, {v.autoNum, v.cerID, v.cerDate, m_shown});
    try {
        const VoucherDeletion::AssetAdditions additions = deletion.assetAdditions();
        if (additions.releasable > 0) {
            if (!askYesNo(QStringLiteral("本凭证与固定资产增加业务凭证相关，\n确认取消相应固定资产增加信息？"), this))
                return false;
        } else if (additions.depreciated > 0) {
            exclaim(VoucherDeletion::depreciatedAdditionsMessage(), this);
            return false;
        }
        // The refusals after the question come from another workstation's work since.
        switch (deletion.execute(undoDepreciation, additions)) {
        case VoucherDeletion::Outcome::Deleted: break;
        case VoucherDeletion::Outcome::Audited: exclaim(QStringLiteral("该凭证已审核，不能删除！"), this); return false;
        case VoucherDeletion::Outcome::Gone: return false;
        case VoucherDeletion::Outcome::Moved:
            // The sheet then shows the voucher as it now stands.
            exclaim(db::StaleRecord::defaultMessage(), this);
            showCurrent();
            return false;
        case VoucherDeletion::Outcome::LaterDepreciation:
            exclaim(laterDepreciationMessage(deletion.laterFound()), this);
            return false;
        case VoucherDeletion::Outcome::DisposedCards:
            exclaim(VoucherDeletion::disposedMessage(deletion.disposedFound()), this);
            return false;
        case VoucherDeletion::Outcome::DepreciatedAdditions:
            exclaim(VoucherDeletion::depreciatedAdditionsMessage(), this);
            return false;
        case VoucherDeletion::Outcome::AdditionsMoved: exclaim(VoucherDeletion::additionsMovedMessage(), this); return false;
        }
    } catch (const db::DbError& e) {
        exclaim(QStringLiteral("凭证删除失败") + QString::number(e.number()) + u':' + e.description(), this);
        return false;
    }
    // The next voucher takes the deleted one's place, or the last when it was the last.
    const int at = m_list.position();
    openList();
    if (m_list.isEmpty()) {
        cer->CancelEdit();
    } else {
        m_list.moveTo(std::min(at, static_cast<int>(m_list.rows().size()) - 1));
        showCurrent();
    }
    return true;
}

} // namespace qm::vouchers
