#include "documents/settlement/SettlementEntryForm.h"

#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "documents/common/BillTypeRecord.h"
#include "documents/common/DocumentRights.h"
#include "documents/control/DocumentControlBase.h"
#include "documents/control/DocumentKind.h"
#include "documents/dialogs/FrmPJInputJump.h"
#include "documents/settlement/EntryFormFrame.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>

namespace qm::documents {

SettlementEntryForm::SettlementEntryForm(const SettlementEntrySettings& settings)
    : m_settings(settings)
{
    setObjectName(QString::fromLatin1(settings.className));
    setWindowTitle(settings.caption);
    buildToolBar();
    m_control = settings.makeControl(this);
    m_control->setObjectName(QStringLiteral("DanJu"));
    m_control->setHost(this);
    connect(m_control, &DocumentControlBase::CommandRequest, this,
            [this](QString& key) { control_CommandRequest(key); });
    EntryFormFrame::layOut(this, ToolBar, m_control, Label1, MoveCMD, [this](int i) { MoveCMD_Click(i); });
    for (QPushButton* b : MoveCMD)
        b->setToolTip(b->text());
    resize(1000, 680);
}

SettlementEntryForm::~SettlementEntryForm() = default;

void SettlementEntryForm::buildToolBar()
{
    ToolBar = EntryFormFrame::toolBar(this, [this](const QString& key) { ToolBar_ButtonClick(key); });
    m_saveButton = ToolBar->button(QStringLiteral("sav"));
    button("mb")->setVisible(false);
}

void SettlementEntryForm::Form_Load()
{
    gDJAuditMode = false;
    m_control->setAuditMode(false);
    core::DisableCloseButton(this);
}

void SettlementEntryForm::Form_Activate()
{
    core::DisableCloseButton(this);
    gMasterTable = BillTypeRecord::masterTable(m_settings.kind.side);
    gChildTable = BillTypeRecord::lineTable(m_settings.kind.side);
}

void SettlementEntryForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QDialog::changeEvent(event);
}

void SettlementEntryForm::showEvent(QShowEvent* event)
{
    Form_Activate();
    QDialog::showEvent(event);
}

QAction* SettlementEntryForm::button(const char* key) const
{
    return ToolBar->button(QString::fromLatin1(key));
}

SettlementContext SettlementEntryForm::context() const
{
    return {m_control->Mbbh(), gWorkDate, gUserCode};
}

SettlementDocumentStore SettlementEntryForm::store() const
{
    return SettlementDocumentStore(core::SharedConnection(), m_settings.kind.side);
}

void SettlementEntryForm::reloadRows()
{
    m_rows = store().list(context());
    m_nav.reset(static_cast<int>(m_rows.size()));
}

int SettlementEntryForm::rowOfNumber(const QString& number) const
{
    if (number.isEmpty())
        return -1;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].number == number)
            return i;
    return -1;
}

int SettlementEntryForm::rowOfKey(int autoNum) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].autoNum == autoNum)
            return i;
    return -1;
}

void SettlementEntryForm::showRow(std::optional<int> row)
{
    if (!row)
        return;
    m_shown = m_rows[*row];
    display(m_shown->autoNum);
}

// Read before the control reads: a change landing between the two makes a later write refuse.
void SettlementEntryForm::display(int autoNum)
{
    m_shownAsRead = autoNum != 0 ? store().asRead(autoNum) : db::ReadStamp();
    m_control->SetDisplayDanJu(autoNum);
}

void SettlementEntryForm::applyNavigation()
{
    for (int i = 0; i < DocumentListNavigator::kButtons; ++i)
        MoveCMD[i]->setEnabled(m_nav.enabled(static_cast<DocumentListNavigator::Button>(i)));
}

void SettlementEntryForm::RefreshDJ(const QString& Mbbh)
{
    m_rows = store().list({Mbbh, gWorkDate, gUserCode});
    m_nav.reset(static_cast<int>(m_rows.size()));
    m_shown.reset();
    if (m_rows.isEmpty()) {
        display(0);
    } else {
        showRow(m_nav.standOn(rowOfNumber(mLastBianHao)));
        m_nav.setEnabled(DocumentListNavigator::Jump, true);
    }
    applyNavigation();
    setListButtons();
    m_saveButton->setObjectName(QStringLiteral("sav"));
    for (QAction* a : {m_saveButton, button("can"), button("adh"), button("deh")})
        setShown(a, false);
}

void SettlementEntryForm::setListButtons()
{
    button("del")->setEnabled(!m_rows.isEmpty());
    button("edi")->setEnabled(!m_rows.isEmpty());
}

void SettlementEntryForm::setShown(QAction* action, bool on)
{
    action->setVisible(on);
    action->setEnabled(on);
}

void SettlementEntryForm::setEntryState(const char* saveKey)
{
    button("pri")->setVisible(false);
    button("Query")->setEnabled(false);
    for (const char* key : {"add", "del", "edi"})
        setShown(button(key), false);
    m_saveButton->setObjectName(QString::fromLatin1(saveKey));
    for (QAction* a : {m_saveButton, button("can"), button("adh"), button("deh")})
        setShown(a, true);
    button("mb")->setEnabled(false);
    button("clo")->setEnabled(false);
    m_nav.setAllEnabled(false);
    applyNavigation();
}

void SettlementEntryForm::setBrowseStateAfterSave()
{
    setShown(button("pri"), true);
    setShown(button("add"), true);
    button("del")->setVisible(true);
    button("edi")->setVisible(true);
    setListButtons();
    m_saveButton->setObjectName(QStringLiteral("sav"));
    for (QAction* a : {m_saveButton, button("can"), button("adh"), button("deh")})
        setShown(a, false);
    button("mb")->setEnabled(false);
    button("Query")->setEnabled(true);
    button("clo")->setEnabled(true);
    m_nav.setAllEnabled(true);
    applyNavigation();
}

void SettlementEntryForm::MoveCMD_Click(int Index)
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

// The chosen document is shown and becomes the one every command acts on. One the list lacks
// (saved elsewhere since the list was read) has the list read again, so that the list stands on it.
void SettlementEntryForm::jump()
{
    FrmPJInputJump& dialog = ui::form<FrmPJInputJump>();
    dialog.setWindowTitle(m_settings.jumpCaption);
    dialog.Biaoname = m_settings.kind.side;
    dialog.Mbbh = m_control->Mbbh();
    ui::showModal(dialog);
    const std::optional<core::DocumentKey> chosen = dialog.SelFlag ? dialog.result() : std::nullopt;
    ui::unload<FrmPJInputJump>();
    if (!chosen)
        return;
    display(chosen->autoNum);
    int found = rowOfKey(chosen->autoNum);
    if (found < 0) {
        reloadRows();
        m_nav.setEnabled(DocumentListNavigator::Jump, true);
        setListButtons();
        found = rowOfKey(chosen->autoNum);
    }
    m_nav.jumpTo(found);
    m_shown = found >= 0 ? std::optional<SettlementListRow>(m_rows[found]) : store().row(chosen->autoNum);
}

void SettlementEntryForm::SetDanJuID(const QString& BianhaoID, bool AutoADD)
{
    if (AutoADD) {
        ToolBar_ButtonClick(QStringLiteral("add"));
        return;
    }
    qsizetype digits = 0;
    while (digits < BianhaoID.size() && BianhaoID[digits].isDigit())
        ++digits;
    if (BianhaoID.left(digits).toLongLong() == 0) {
        MoveCMD_Click(DocumentListNavigator::Last);
        return;
    }
    if (m_rows.isEmpty())
        return;
    showRow(m_nav.standOn(rowOfNumber(BianhaoID.trimmed())));
    applyNavigation();
}

void SettlementEntryForm::control_CommandRequest(QString& FUNC_str)
{
    const QAction* target = ToolBar->button(FUNC_str);
    if (target && target->isVisible() && target->isEnabled())
        ui::runGuarded(this, [this, key = FUNC_str] { ToolBar_ButtonClick(key); });
}

bool SettlementEntryForm::locked(const SettlementListRow& row)
{
    return DocumentRights::auditedByAnother(row.audited, row.auditor, row.maker);
}

} // namespace qm::documents
