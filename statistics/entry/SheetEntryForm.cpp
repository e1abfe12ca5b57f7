#include "statistics/entry/SheetEntryForm.h"

#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/entry/FrmBBInputJump.h"
#include "statistics/sheet/SheetControlBase.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::statistics {

namespace {

using Nav = documents::DocumentListNavigator;

const char* const kNavigationCaptions[] = {"第一个", "前一个", "后一个", "最后一个", "跳转"};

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
    auto* top = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(i == 0 ? QStringLiteral("模板编号:") : QStringLiteral("模板名称:"), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i == 0 ? 0 : 6));
        top->addWidget(Label1[i]);
    }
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
    resize(1180, 760);
}

SheetEntryForm::~SheetEntryForm() = default;

void SheetEntryForm::buildToolBar()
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
    // Shown and never enabled, in every state.
    button("mb")->setEnabled(false);
    for (QAction* a : {m_saveButton, button("can"), button("adh"), button("deh")})
        setShown(a, false);
}

void SheetEntryForm::buildNavigation()
{
    for (int i = 0; i < Nav::kButtons; ++i) {
        MoveCMD[i] = new QPushButton(QString::fromUtf8(kNavigationCaptions[i]), this);
        MoveCMD[i]->setObjectName(QStringLiteral("MoveCMD_%1").arg(i));
        MoveCMD[i]->setAutoDefault(false);
        MoveCMD[i]->setEnabled(false);
        connect(MoveCMD[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { MoveCMD_Click(i); }));
    }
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
    m_control->SetDisplayBaoBiao(m_shown->key);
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
        m_control->SetDisplayBaoBiao(0);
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
    m_control->SetDisplayBaoBiao(chosen->autoNum);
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
