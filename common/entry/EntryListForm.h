#pragma once

// The entry form of a family of records (settlement documents, statistical sheets): `Row` the list
// row its store reads, `Control` the control that shows and enters one record. The form lists
// the records of the control's template that the user may change, walks them with five buttons,
// and adds, edits, saves, cancels and deletes them from its toolbar.
//
// Every command acts on the record shown, whose key the form keeps; the list only positions the
// navigation. What the form read when it showed a record is what an edit or a delete expects:
// a change saved elsewhere since makes the write refuse. The family supplies its store calls and
// the control's members whose names differ through the hooks below; its texts and tables come in
// its EntryFormKind. A family instantiates the form once, in its own source file.

#include "common/entry/DocumentRights.h"
#include "common/entry/EntryFormWindow.h"
#include "common/entry/EntryRecordGone.h"
#include "common/lists/StoreResult.h"
#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/db/ReadStamp.h"
#include "platform/error/FailureText.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QVector>

#include <functional>
#include <optional>

namespace qm::common {

template <class Row, class Control>
class EntryListForm : public EntryFormWindow {
public:
    Control& control() const { return *m_control; }
    void ToolBar_ButtonClick(const QString& key) override;
    void MoveCMD_Click(int Index) override;

    // The record shown: its list row (or, after a jump the list could not follow, its stored
    // header); nothing when none is shown.
    const std::optional<Row>& shown() const { return m_shown; }
    const QVector<Row>& listed() const { return m_rows; }

protected:
    // The form around the control `makeControl` makes for it.
    EntryListForm(EntryFormKind kind, const std::function<Control*(QWidget*)>& makeControl);
    void leaveAuditMode() override { m_control->setAuditMode(false); }

    // Lists the records of template `code` and stands on the one saved last, else on the last.
    void refreshList(const QString& code);
    // Opens in add mode (`startNew`), on the last record (`last`), or on the row `found` (the
    // last for -1).
    void openAt(bool startNew, bool last, int found);
    // Saves the control's record: "ADD" as a new one, "Edit" over the one shown.
    bool save(const QString& SaveBZ);
    int rowOfNumber(const QString& number) const;
    int rowOfKey(int key) const;

    // The store, on the account set's connection of the moment (a form left loaded outlives a
    // switch of sets).
    virtual QVector<Row> readList(const QString& code) = 0;
    // The stored header of `key`, whatever the list's conditions; nothing when it is gone.
    virtual std::optional<Row> readStored(int key) = 0;
    virtual db::ReadStamp readStamp(int key) = 0;
    // The control's record written as a new one, or over `key`: its number, or the store's refusal.
    virtual StoreValue<QString> storeNew() = 0;
    virtual StoreValue<QString> storeEdit(int key, const db::ReadStamp& read) = 0;
    virtual StoreResult storeRemove(int key, const db::ReadStamp& read) = 0;
    virtual int keyOf(const Row& row) const = 0;

    // The control.
    virtual void setDateBox(bool enabled) = 0;
    virtual void showInControl(int key) = 0;
    // Empties the control into a new record dated `date`; false when it refuses, nothing changed.
    virtual bool startNew(const QDate& date) = 0;
    // Starts (true) or ends (false) editing the record shown; false when the control refuses.
    virtual bool setEditing(bool on) = 0;
    // Whether the record may be saved; otherwise the control has told the first reason.
    virtual bool checkEntry() = 0;
    // The family's jump dialog over the template's records: the key chosen.
    virtual std::optional<int> chooseJump() = 0;
    virtual void printShown() {}

private:
    void addNew();
    void editShown();
    void saveNew();
    void saveEdited();
    void cancelEntry();
    void deleteShown();
    void reloadRows(const QString& code);
    void showRow(std::optional<int> row);
    // The control shows the stored record `key`, read before the control reads: a change landing
    // between the two makes a later write refuse.
    void display(int key);
    void jump();
    // Locked: audited by another than its maker.
    static bool locked(const Row& row) { return DocumentRights::auditedByAnother(row.audited, row.auditor, row.maker); }
    QString noun(const char* before, const char* after) const
    {
        return QString::fromUtf8(before) + entryKind().noun + QString::fromUtf8(after);
    }

    QString templateCode() const { return m_control->Mbbh(); }
    void setTemplateBox(bool enabled) { m_control->setComMB(enabled); }

    Control* m_control = nullptr;
    QVector<Row> m_rows;
    std::optional<Row> m_shown;
    db::ReadStamp m_shownAsRead;
};

template <class Row, class Control>
EntryListForm<Row, Control>::EntryListForm(EntryFormKind kind, const std::function<Control*(QWidget*)>& makeControl)
    : EntryFormWindow(std::move(kind)), m_control(makeControl(this))
{
    QObject::connect(m_control, &Control::CommandRequest, this, [this](QString& key) { control_CommandRequest(key); });
    layOut(m_control);
}

template <class Row, class Control>
void EntryListForm<Row, Control>::ToolBar_ButtonClick(const QString& key)
{
    if (key != u"clo" && templateCode().isEmpty()) {
        ui::message(noun("请选择有效的", "模板！"));
        return;
    }
    const bool rows = entryKind().rowCommands;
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
    else if (key == u"adh" && rows)
        m_control->AddFL();
    else if (key == u"deh" && rows)
        m_control->DelFL();
    else if (key == u"clo")
        ui::unload(*this);
    // "mb", "Query" and "sav" do nothing.
}

template <class Row, class Control>
void EntryListForm<Row, Control>::MoveCMD_Click(int Index)
{
    if (m_rows.isEmpty())
        return;
    if (Index == DocumentListNavigator::Jump)
        jump();
    else if (Index >= DocumentListNavigator::First && Index <= DocumentListNavigator::Last)
        showRow(m_nav.move(static_cast<DocumentListNavigator::Button>(Index)));
    applyNavigation();
    if (isVisible())
        m_control->setFocus();
}

template <class Row, class Control>
void EntryListForm<Row, Control>::refreshList(const QString& code)
{
    reloadRows(code);
    m_shown.reset();
    if (m_rows.isEmpty()) {
        display(0);
    } else {
        showRow(m_nav.standOn(rowOfNumber(mLastBianHao)));
        m_nav.setEnabled(DocumentListNavigator::Jump, true);
    }
    setListState();
}

template <class Row, class Control>
void EntryListForm<Row, Control>::openAt(bool startNew, bool last, int found)
{
    if (startNew) {
        ToolBar_ButtonClick(QStringLiteral("add"));
        return;
    }
    if (last) {
        MoveCMD_Click(DocumentListNavigator::Last);
        return;
    }
    if (m_rows.isEmpty())
        return;
    showRow(m_nav.standOn(found));
    applyNavigation();
}

template <class Row, class Control>
void EntryListForm<Row, Control>::reloadRows(const QString& code)
{
    m_rows = readList(code);
    m_nav.reset(static_cast<int>(m_rows.size()));
}

template <class Row, class Control>
int EntryListForm<Row, Control>::rowOfNumber(const QString& number) const
{
    if (number.isEmpty())
        return -1;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].number == number)
            return i;
    return -1;
}

template <class Row, class Control>
int EntryListForm<Row, Control>::rowOfKey(int key) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (keyOf(m_rows[i]) == key)
            return i;
    return -1;
}

template <class Row, class Control>
void EntryListForm<Row, Control>::showRow(std::optional<int> row)
{
    if (!row)
        return;
    m_shown = m_rows[*row];
    display(keyOf(*m_shown));
}

template <class Row, class Control>
void EntryListForm<Row, Control>::display(int key)
{
    m_shownAsRead = key != 0 ? readStamp(key) : db::ReadStamp();
    showInControl(key);
}

// The chosen record is shown and becomes the one every command acts on. One the list lacks
// (saved elsewhere since the list was read) has the list read again, so that the list stands on it.
template <class Row, class Control>
void EntryListForm<Row, Control>::jump()
{
    const std::optional<int> chosen = chooseJump();
    if (!chosen)
        return;
    display(*chosen);
    int found = rowOfKey(*chosen);
    if (found < 0) {
        reloadRows(templateCode());
        m_nav.setEnabled(DocumentListNavigator::Jump, true);
        setListButtons();
        found = rowOfKey(*chosen);
    }
    m_nav.jumpTo(found);
    m_shown = found >= 0 ? std::optional<Row>(m_rows[found]) : readStored(*chosen);
}

// A template whose new record the control refuses leaves the form browsing over the record it
// showed.
template <class Row, class Control>
void EntryListForm<Row, Control>::addNew()
{
    setTemplateBox(false);
    setDateBox(true);
    if (!startNew(gWorkDate)) {
        setDateBox(false);
        setTemplateBox(true);
        return;
    }
    setEntryState("add_sav");
}

// The guard reads the stored header, not the list row: an audit made since the list was read
// counts. The control may still refuse (settled or no longer the user's): the form stays in
// browse. The edit keeps what the form read when it showed the record, so that a change saved
// elsewhere since is never written over.
template <class Row, class Control>
void EntryListForm<Row, Control>::editShown()
{
    if (m_rows.isEmpty() || !m_shown) {
        warn(noun("当前已无", "可编辑!"));
        return;
    }
    const std::optional<Row> stored = readStored(keyOf(*m_shown));
    if (!stored) {
        warn(entryRecordGoneText());
        return;
    }
    if (locked(*stored)) {
        warn(noun("该", "已审核，不能编辑！"));
        return;
    }
    setTemplateBox(false);
    setDateBox(false);
    if (!setEditing(true)) {
        setTemplateBox(true);
        return;
    }
    setEntryState("edi_sav");
}

// A refusal shows its own message, any other failure "错误" + number + ":" + description; the
// control keeps the typing and the form its state.
template <class Row, class Control>
bool EntryListForm<Row, Control>::save(const QString& SaveBZ)
{
    const bool add = SaveBZ == u"ADD";
    if (!add && SaveBZ != u"Edit")
        return false;
    if (!checkEntry())
        return false;
    if (!add && !m_shown) {
        warn(entryRecordGoneText());
        return false;
    }
    try {
        const StoreValue<QString> saved = add ? storeNew() : storeEdit(keyOf(*m_shown), m_shownAsRead);
        if (!saved) {
            warn(saved.result.message);
            return false;
        }
        mLastBianHao = saved.value;
    } catch (const std::exception& failure) {
        warn(error::failureText(failure));
        return false;
    }
    setEditing(false);
    return true;
}

template <class Row, class Control>
void EntryListForm<Row, Control>::saveNew()
{
    if (!save(QStringLiteral("ADD")))
        return;
    reloadRows(templateCode());
    if (m_rows.isEmpty())
        m_control->CancelEdit();
    else
        showRow(m_nav.standOn(rowOfNumber(mLastBianHao)));
    setBrowseStateAfterSave();
    setTemplateBox(true);
}

template <class Row, class Control>
void EntryListForm<Row, Control>::saveEdited()
{
    if (!save(QStringLiteral("Edit")))
        return;
    display(keyOf(*m_shown));
    setBrowseStateAfterSave();
    setTemplateBox(true);
}

template <class Row, class Control>
void EntryListForm<Row, Control>::cancelEntry()
{
    m_control->CancelEdit();
    setBrowseStateAfterSave();
    MoveCMD_Click(DocumentListNavigator::Last);
    setTemplateBox(true);
}

// A record another workstation deleted meanwhile counts as deleted (the store's delete of it is
// done); one audited, or whose month was closed, or that moved meanwhile, is refused with nothing
// written. The template is bound again, which lists what is left.
template <class Row, class Control>
void EntryListForm<Row, Control>::deleteShown()
{
    if (m_rows.isEmpty() || !m_shown) {
        warn(noun("当前已无", "可以删除!"));
        return;
    }
    const int key = keyOf(*m_shown);
    const std::optional<Row> stored = readStored(key);
    if (stored && locked(*stored)) {
        warn(noun("该", "已审核，不能删除！"));
        return;
    }
    if (ui::message(QStringLiteral("您真的要删除 ") + m_shown->number + u' ' + noun("", "吗?"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    try {
        if (const StoreResult removed = stored ? storeRemove(key, m_shownAsRead) : StoreResult::done(); !removed) {
            warn(removed.message);
            return;
        }
    } catch (const db::DbError&) {
        warn(noun("删除", "失败！"));
        return;
    }
    warn(noun("删除", "成功！"));
    const QString code = templateCode();
    m_control->setMbbianhao(QString());
    m_control->setMbbianhao(code);
}

} // namespace qm::common
