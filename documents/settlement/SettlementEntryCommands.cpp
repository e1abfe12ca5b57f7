// The toolbar commands of the settlement entry forms: add, edit, the two saves, cancel, delete
// and print, each on the document shown.

#include "documents/settlement/SettlementEntryForm.h"

#include "core/DocumentPrint.h"
#include "core/SignInContext.h"
#include "documents/common/DocumentNumber.h"
#include "documents/control/DocumentControlBase.h"
#include "documents/control/DocumentKind.h"
#include "documents/dialogs/FrmPJInputPrint.h"
#include "documents/settlement/SettlementDocument.h"
#include "platform/db/DbError.h"
#include "platform/error/FailureText.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>

#include <stdexcept>

namespace qm::documents {

namespace {

// A stored row that is gone: the failure of a command on a current record that no longer exists.
constexpr int kEntryRowGone = 3021;

} // namespace

void SettlementEntryForm::ToolBar_ButtonClick(const QString& key)
{
    if (key != u"clo" && m_control->Mbbh().isEmpty()) {
        ui::message(QStringLiteral("请选择有效的单据模板！"));
        return;
    }
    if (key == u"pri")
        printShown();
    else if (key == u"add")
        addNew();
    else if (key == u"del")
        deleteShown();
    else if (key == u"edi")
        editShown();
    else if (key == u"add_sav")
        saveNew();
    else if (key == u"edi_sav")
        saveEdited();
    else if (key == u"can")
        cancelEntry();
    else if (key == u"adh")
        m_control->AddFL();
    else if (key == u"deh")
        m_control->DelFL();
    else if (key == u"clo")
        ui::unload(*this);
    // "mb", "Query" and "sav" do nothing.
}

void SettlementEntryForm::addNew()
{
    setEntryState("add_sav");
    m_control->setComMB(false);
    m_control->setTPzdrq(true);
    m_control->AddNewDanju(gWorkDate);
}

void SettlementEntryForm::editShown()
{
    if (m_rows.isEmpty() || !m_shown) {
        ui::message(QStringLiteral("当前已无单据可编辑!"), ui::Icon::Exclamation);
        return;
    }
    // The stored header, not the list row: an audit made since the list was read counts.
    if (const std::optional<SettlementListRow> stored = store().row(m_shown->autoNum); stored && locked(*stored)) {
        ui::message(QStringLiteral("该单据已审核，不能编辑！"), ui::Icon::Exclamation);
        return;
    }
    // The control reads the document again and may refuse it (audited, settled or gone
    // meanwhile): the form then stays in browse.
    m_control->setComMB(false);
    m_control->setTPzdrq(false);
    // The control's read for the edit is the one the save compares with.
    m_shownAsRead = store().asRead(m_shown->autoNum);
    if (!m_control->EditDanju(true)) {
        m_control->setComMB(true);
        return;
    }
    setEntryState("edi_sav");
}

bool SettlementEntryForm::DanjuSave(const QString& SaveBZ)
{
    if (SaveBZ != u"ADD" && SaveBZ != u"Edit")
        return false;
    if (!m_control->Checkdanju())
        return false;
    const SettlementDocument document = SettlementDocument::fromControl(*m_control);
    try {
        if (SaveBZ == u"ADD") {
            mLastBianHao = store().add(document, context()).number;
        } else {
            if (!m_shown)
                throw db::DbError(kEntryRowGone, QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前的记录已被删除，所要求的操作要求一个当前的记录。"));
            mLastBianHao = store().edit(m_shown->autoNum, document, context(), m_shownAsRead);
        }
    } catch (const error::Refusal& refusal) {
        ui::message(refusal.message(), ui::Icon::Exclamation);
        return false;
    } catch (const std::exception& failure) {
        showFailedSave(failure);
        return false;
    }
    m_control->EditDanju(false);
    return true;
}

// "错误", the number, ":" and the description, without blanks; the control keeps the typing.
void SettlementEntryForm::showFailedSave(const std::exception& failure)
{
    ui::message(error::numberedText(error::failureParts(failure)), ui::Icon::Exclamation);
}

void SettlementEntryForm::saveNew()
{
    if (!DanjuSave(QStringLiteral("ADD")))
        return;
    reloadRows();
    if (m_rows.isEmpty()) {
        m_control->CancelEdit();
    } else {
        showRow(m_nav.standOn(rowOfNumber(mLastBianHao)));
    }
    setBrowseStateAfterSave();
    m_control->setComMB(true);
}

void SettlementEntryForm::saveEdited()
{
    if (!DanjuSave(QStringLiteral("Edit")))
        return;
    display(m_shown->autoNum);
    setBrowseStateAfterSave();
    m_control->setComMB(true);
}

void SettlementEntryForm::cancelEntry()
{
    m_saveButton->setObjectName(QStringLiteral("sav"));
    m_control->CancelEdit();
    setBrowseStateAfterSave();
    MoveCMD_Click(DocumentListNavigator::Last);
    m_control->setComMB(true);
}

void SettlementEntryForm::deleteShown()
{
    if (m_rows.isEmpty() || !m_shown) {
        ui::message(QStringLiteral("当前已无单据可以删除!"), ui::Icon::Exclamation);
        return;
    }
    if (const std::optional<SettlementListRow> stored = store().row(m_shown->autoNum); stored && locked(*stored)) {
        ui::message(QStringLiteral("该单据已审核，不能删除！"), ui::Icon::Exclamation);
        return;
    }
    if (ui::message(QStringLiteral("您真的要删除 ") + m_shown->number + QStringLiteral(" 单据吗?"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    try {
        store().remove(m_shown->autoNum, context(), m_shownAsRead);
    } catch (const error::Refusal& refusal) {
        ui::message(refusal.message(), ui::Icon::Exclamation);
        return;
    } catch (const db::DbError& failure) {
        if (failure.number() == kEntryRowGone)
            showFailedSave(failure);
        else
            ui::message(QStringLiteral("删除单据失败！"), ui::Icon::Exclamation);
        return;
    }
    ui::message(QStringLiteral("删除单据成功！"), ui::Icon::Exclamation);
    const QString code = m_control->Mbbh();
    m_control->setMbbianhao(QString());
    m_control->setMbbianhao(code);
}

void SettlementEntryForm::printShown()
{
    if (m_rows.isEmpty() || !m_shown) {
        ui::message(QStringLiteral("当前无可打印的单据！"), ui::Icon::Exclamation);
        return;
    }
    const core::DocumentToPrint document{{m_settings.kind.side, m_shown->autoNum, m_shown->billType},
                                         m_shown->number, m_shown->date, gDocTitle};
    FrmPJInputPrint& range = ui::form<FrmPJInputPrint>();
    range.BT = QStringLiteral("票据打印范围");
    range.Document = document.key;
    ui::showModal(range);
    const bool chosen = range.SelOK;
    const bool allPages = range.allPages();
    const int first = range.firstPage();
    const int last = range.lastPage();
    ui::unload<FrmPJInputPrint>();
    if (chosen)
        core::PrintDocuments(document, allPages, first, last);
}

} // namespace qm::documents
