#include "statistics/entry/SheetEntryForm.h"

#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "documents/settlement/EntryFormFrame.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/entry/FrmBBInputJump.h"
#include "statistics/sheet/SheetControlBase.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>

namespace qm::statistics {

namespace {

using Nav = documents::DocumentListNavigator;

} // namespace

SheetEntryForm::SheetEntryForm(const SheetEntrySetting& setting) : m_setting(setting)
{
    setObjectName(QString::fromLatin1(setting.className));
    setWindowTitle(setting.caption);
    buildToolBar();
    m_control = setting.makeControl(this);
    m_control->setObjectName(QStringLiteral("JCTJB"));
    m_control->setHost(this);
    connect(m_control, &SheetControlBase::CommandRequest, this, [this](QString& key) { control_CommandRequest(key); });
    documents::EntryFormFrame::layOut(this, ToolBar, m_control, Label1, MoveCMD, [this](int i) { MoveCMD_Click(i); });
    for (QPushButton* b : MoveCMD)
        b->setEnabled(false);
    resize(1180, 760);
}

SheetEntryForm::~SheetEntryForm() = default;

void SheetEntryForm::buildToolBar()
{
    ToolBar = documents::EntryFormFrame::toolBar(this, [this](const QString& key) { ToolBar_ButtonClick(key); });
    m_saveButton = ToolBar->button(QStringLiteral("sav"));
    // Shown and never enabled, in every state.
    button("mb")->setEnabled(false);
    for (QAction* a : {m_saveButton, button("can"), button("adh"), button("deh")})
        setShown(a, false);
}

void SheetEntryForm::Form_Load()
{
    m_control->setAuditMode(false);
    core::DisableCloseButton(this);
}

void SheetEntryForm::Form_Activate()
{
    core::DisableCloseButton(this);
    gMasterTable = QStringLiteral("sldgjichubiaoMaster");
    gChildTable = QStringLiteral("sldgjichubiaoChild");
}

void SheetEntryForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QDialog::changeEvent(event);
}

void SheetEntryForm::showEvent(QShowEvent* event)
{
    Form_Activate();
    QDialog::showEvent(event);
}

QAction* SheetEntryForm::button(const char* key) const
{
    return ToolBar->button(QString::fromLatin1(key));
}

SheetStore SheetEntryForm::store() const
{
    return SheetStore(core::SharedConnection());
}

void SheetEntryForm::reloadRows(const QString& code)
{
    m_rows = store().entryList(code, gWorkDate);
    m_nav.reset(static_cast<int>(m_rows.size()));
}

int SheetEntryForm::rowOfNumber(const QString& number) const
{
    if (number.isEmpty())
        return -1;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].number == number)
            return i;
    return -1;
}

int SheetEntryForm::rowOfKey(int key) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].key == key)
            return i;
    return -1;
}

void SheetEntryForm::showRow(std::optional<int> row)
{
    if (!row)
        return;
    m_shown = m_rows[*row];
    display(m_shown->key);
}

// Read before the control reads: a change landing between the two makes a later write refuse.
void SheetEntryForm::display(int key)
{
    m_shownAsRead = key != 0 ? store().asRead(key) : db::ReadStamp();
    m_control->SetDisplayBaoBiao(key);
}

void SheetEntryForm::applyNavigation()
{
    for (int i = 0; i < Nav::kButtons; ++i)
        MoveCMD[i]->setEnabled(m_nav.enabled(static_cast<Nav::Button>(i)));
}

void SheetEntryForm::RefreshBB(const QString& Mbbh)
{
    reloadRows(Mbbh);
    m_shown.reset();
    if (m_rows.isEmpty()) {
        display(0);
    } else {
        showRow(m_nav.standOn(rowOfNumber(mLastBianHao)));
        m_nav.setEnabled(Nav::Jump, true);
    }
    applyNavigation();
    setListButtons();
    m_saveButton->setObjectName(QStringLiteral("sav"));
    for (QAction* a : {m_saveButton, button("can"), button("adh"), button("deh")})
        setShown(a, false);
}

void SheetEntryForm::setListButtons()
{
    button("del")->setEnabled(!m_rows.isEmpty());
    button("edi")->setEnabled(!m_rows.isEmpty());
}

void SheetEntryForm::setShown(QAction* action, bool on)
{
    action->setVisible(on);
    action->setEnabled(on);
}

void SheetEntryForm::setRowCommands(bool on)
{
    const bool shown = on && m_setting.rowCommands;
    setShown(button("adh"), shown);
    setShown(button("deh"), shown);
}

void SheetEntryForm::setEntryState(const char* saveKey)
{
    button("pri")->setVisible(false);
    button("Query")->setEnabled(false);
    for (const char* key : {"add", "del", "edi"})
        setShown(button(key), false);
    m_saveButton->setObjectName(QString::fromLatin1(saveKey));
    setShown(m_saveButton, true);
    setShown(button("can"), true);
    setRowCommands(true);
    button("clo")->setEnabled(false);
    m_nav.setAllEnabled(false);
    applyNavigation();
}

void SheetEntryForm::setBrowseStateAfterSave()
{
    setShown(button("pri"), true);
    setShown(button("add"), true);
    button("del")->setVisible(true);
    button("edi")->setVisible(true);
    setListButtons();
    m_saveButton->setObjectName(QStringLiteral("sav"));
    setShown(m_saveButton, false);
    setShown(button("can"), false);
    setRowCommands(false);
    button("Query")->setEnabled(true);
    button("clo")->setEnabled(true);
    m_nav.setAllEnabled(true);
    applyNavigation();
}

void SheetEntryForm::MoveCMD_Click(int Index)
{
    if (m_rows.isEmpty())
        return;
    if (Index == Nav::Jump)
        jump();
    else if (Index >= Nav::First && Index <= Nav::Last)
        showRow(m_nav.move(static_cast<Nav::Button>(Index)));
    applyNavigation();
    if (isVisible())
        m_control->setFocus();
}

// The chosen sheet is shown and becomes the one every command acts on. One the list lacks (saved
// elsewhere since the list was read) has the list read again, so that the list stands on it.
void SheetEntryForm::jump()
{
    FrmBBInputJump& dialog = ui::form<FrmBBInputJump>();
    dialog.setWindowTitle(QStringLiteral("报表查询跳转"));
    dialog.mode = FrmBBInputJump::Mode::Entry;
    dialog.Mbbh = m_control->Mbbh();
    ui::showModal(dialog);
    const std::optional<documents::JumpEntry> chosen = dialog.SelFlag ? dialog.chosen() : std::nullopt;
    ui::unload<FrmBBInputJump>();
    if (!chosen)
        return;
    display(chosen->autoNum);
    int found = rowOfKey(chosen->autoNum);
    if (found < 0) {
        reloadRows(m_control->Mbbh());
        m_nav.setEnabled(Nav::Jump, true);
        setListButtons();
        found = rowOfKey(chosen->autoNum);
    }
    m_nav.jumpTo(found);
    m_shown = found >= 0 ? std::optional<SheetListRow>(m_rows[found]) : store().header(chosen->autoNum);
}

void SheetEntryForm::SetBaoBaoID(const QString& key, bool startNew)
{
    if (startNew) {
        ToolBar_ButtonClick(QStringLiteral("add"));
        return;
    }
    const double value = core::leadingNumber(key);
    if (value == 0) {
        MoveCMD_Click(Nav::Last);
        return;
    }
    if (m_rows.isEmpty())
        return;
    showRow(m_nav.standOn(rowOfKey(static_cast<int>(value))));
    applyNavigation();
}

void SheetEntryForm::control_CommandRequest(QString& FUNC_str)
{
    const QAction* target = ToolBar->button(FUNC_str);
    if (target && target->isVisible() && target->isEnabled())
        ui::runGuarded(this, [this, key = FUNC_str] { ToolBar_ButtonClick(key); });
}

} // namespace qm::statistics
