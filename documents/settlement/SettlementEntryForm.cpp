#include "documents/settlement/SettlementEntryForm.h"

#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "documents/common/BillTypeRecord.h"
#include "documents/common/DocumentRights.h"
#include "documents/control/DocumentControlBase.h"
#include "documents/control/DocumentKind.h"
#include "documents/dialogs/FrmPJInputJump.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

const char* const kEntryNavigationCaptions[] = {"第一个", "前一个", "后一个", "最后一个", "跳转"};

} // namespace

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
    auto* top = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(i == 0 ? QStringLiteral("模板编号:") : QStringLiteral("模板名称:"), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i == 0 ? 0 : 6));
    }
    top->addWidget(Label1[0]);
    top->addWidget(Label1[1]);
    top->addStretch(1);
    buildNavigation();
    auto* rowMove = new QWidget(this);
    rowMove->setObjectName(QStringLiteral("RowMove"));
    auto* moves = new QHBoxLayout(rowMove);
    moves->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : MoveCMD)
        moves->addWidget(b);
    top->addWidget(rowMove);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBar);
    layout->addLayout(top);
    layout->addWidget(m_control, 1);
    resize(1000, 680);
}

SettlementEntryForm::~SettlementEntryForm() = default;

void SettlementEntryForm::buildToolBar()
{
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"pri", u"打印(&P)", nullptr, QStyle::SP_DialogApplyButton},
                                    ui::separator,
                                    {"add", u"增加(&A)", nullptr, QStyle::SP_FileDialogNewFolder},
                                    {"del", u"删除(&D)", nullptr, QStyle::SP_TrashIcon},
                                    {"edi", u"编辑(&E)", nullptr, QStyle::SP_FileDialogDetailedView},
                                    ui::separator,
                                    {"sav", u"保存(&S)", nullptr, QStyle::SP_DialogSaveButton},
                                    {"can", u"取消(&C)", nullptr, QStyle::SP_DialogCancelButton},
                                    ui::separator,
                                    {"mb", u"模板(&M)", u"调入凭证模板", QStyle::SP_FileDialogListView},
                                    ui::separator,
                                    {"adh", u"插行(&I)", nullptr, QStyle::SP_ArrowDown},
                                    {"deh", u"删行(&R)", nullptr, QStyle::SP_DialogDiscardButton},
                                    ui::separator,
                                    {"Query", u"查询(&Q)", nullptr, QStyle::SP_FileDialogContentsView},
                                    ui::separator,
                                    {"clo", u"关闭(&X)", nullptr, QStyle::SP_DialogCloseButton}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    m_saveButton = ToolBar->button(QStringLiteral("sav"));
    button("mb")->setVisible(false);
}

void SettlementEntryForm::buildNavigation()
{
    for (int i = 0; i < DocumentListNavigator::kButtons; ++i) {
        MoveCMD[i] = new QPushButton(QString::fromUtf8(kEntryNavigationCaptions[i]), this);
        MoveCMD[i]->setObjectName(QStringLiteral("MoveCMD_%1").arg(i));
        MoveCMD[i]->setAutoDefault(false);
        MoveCMD[i]->setToolTip(MoveCMD[i]->text());
        connect(MoveCMD[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { MoveCMD_Click(i); }));
    }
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
    m_control->SetDisplayDanJu(m_shown->autoNum);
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
        m_control->SetDisplayDanJu(0);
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
    m_control->SetDisplayDanJu(chosen->autoNum);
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
