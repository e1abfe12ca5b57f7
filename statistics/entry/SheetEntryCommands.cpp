// The toolbar commands of the sheet entry forms: add, edit, the two saves, cancel, delete, the row
// commands and close, each on the sheet shown.

#include "statistics/entry/SheetEntryForm.h"

#include "core/SignInContext.h"
#include "documents/common/DocumentRights.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/sheet/SheetControlBase.h"

#include <QAction>

namespace qm::statistics {

namespace {

using Nav = documents::DocumentListNavigator;

bool locked(const SheetListRow& row)
{
    return documents::DocumentRights::auditedByAnother(row.audited, row.auditor, row.maker);
}

void warn(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation);
}

} // namespace

void SheetEntryForm::ToolBar_ButtonClick(const QString& key)
{
    if (key != u"clo" && m_control->Mbbh().isEmpty()) {
        ui::message(QStringLiteral("请选择有效的报表模板！"));
        return;
    }
    if (key == u"add")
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
    else if (key == u"adh" && m_setting.rowCommands)
        m_control->AddFL();
    else if (key == u"deh" && m_setting.rowCommands)
        m_control->DelFL();
    else if (key == u"clo")
        ui::unload(*this);
    // "pri", "mb", "Query" and "sav" do nothing.
}

// A type whose new sheet the control refuses (a fixed type without template rows) leaves the form
// browsing over the sheet it showed.
void SheetEntryForm::addNew()
{
    m_control->setComMB(false);
    m_control->setDTPBBrq(true);
    if (!m_control->AddNewbaobiao(gWorkDate)) {
        m_control->setDTPBBrq(false);
        m_control->setComMB(true);
        return;
    }
    setEntryState("add_sav");
}

std::optional<SheetListRow> SheetEntryForm::storedShown()
{
    return m_shown ? store().header(m_shown->key) : std::nullopt;
}

// The guard reads the stored header, not the list: an audit made since the list was read counts.
void SheetEntryForm::editShown()
{
    if (m_rows.isEmpty() || !m_shown) {
        warn(QStringLiteral("当前已无报表可编辑!"));
        return;
    }
    const std::optional<SheetListRow> stored = storedShown();
    if (!stored) {
        warn(SheetStore::goneText());
        return;
    }
    if (locked(*stored)) {
        warn(SheetStore::kEditLocked);
        return;
    }
    setEntryState("edi_sav");
    m_control->setComMB(false);
    m_control->setDTPBBrq(false);
    m_control->EditBaoBiao(true);
}

bool SheetEntryForm::BaoBiaoSave(const QString& SaveBZ)
{
    const bool add = SaveBZ == u"ADD";
    if (!add && SaveBZ != u"Edit")
        return false;
    if (!m_control->CheckBaoBiao())
        return false;
    SheetModel sheet = m_control->sheet();
    try {
        if (add) {
            mLastBianHao = store().addSave(sheet, m_setting.saveStrategy()).number;
        } else {
            if (!m_shown) {
                warn(SheetStore::goneText());
                return false;
            }
            sheet.header.key = m_shown->key;
            mLastBianHao = store().editSave(sheet, m_setting.saveStrategy(), m_shownAsRead);
        }
    } catch (const std::exception& failure) {
        warn(SheetStore::failureText(failure));
        return false;
    }
    m_control->EditBaoBiao(false);
    return true;
}

void SheetEntryForm::saveNew()
{
    if (!BaoBiaoSave(QStringLiteral("ADD")))
        return;
    reloadRows(m_control->Mbbh());
    if (m_rows.isEmpty())
        m_control->CancelEdit();
    else
        showRow(m_nav.standOn(rowOfNumber(mLastBianHao)));
    setBrowseStateAfterSave();
    m_control->setComMB(true);
}

void SheetEntryForm::saveEdited()
{
    if (!BaoBiaoSave(QStringLiteral("Edit")))
        return;
    display(m_shown->key);
    setBrowseStateAfterSave();
    m_control->setComMB(true);
}

void SheetEntryForm::cancelEntry()
{
    m_saveButton->setObjectName(QStringLiteral("sav"));
    m_control->CancelEdit();
    setBrowseStateAfterSave();
    MoveCMD_Click(Nav::Last);
    m_control->setComMB(true);
}

// A sheet another workstation deleted meanwhile counts as deleted; one audited or whose month was
// closed meanwhile is refused with nothing written.
void SheetEntryForm::deleteShown()
{
    if (m_rows.isEmpty() || !m_shown) {
        warn(QStringLiteral("当前已无报表可以删除!"));
        return;
    }
    const std::optional<SheetListRow> stored = storedShown();
    if (stored && locked(*stored)) {
        warn(SheetStore::kDeleteLocked);
        return;
    }
    if (ui::message(QStringLiteral("您真的要删除 ") + m_shown->number + QStringLiteral(" 报表吗?"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    try {
        if (stored)
            store().remove(m_shown->key, m_shownAsRead);
    } catch (const error::Refusal& refusal) {
        warn(refusal.message());
        return;
    } catch (const db::DbError& failure) {
        if (failure.number() != SheetStore::kGone) {
            warn(QStringLiteral("删除报表失败！"));
            return;
        }
    }
    warn(QStringLiteral("删除报表成功！"));
    const QString code = m_control->Mbbh();
    m_control->setMbbianhao(QString());
    m_control->setMbbianhao(code);
}

} // namespace qm::statistics
