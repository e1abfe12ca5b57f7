/*
 * Gives a document entry form its toolbar, its row of navigation buttons and the switch between
 * browsing and entry. The constructor builds the toolbar; layOut adds the control and the
 * navigation buttons, and must run before any state method that calls applyNavigation.
 * setEntryState hides the browsing commands and blocks moves, setBrowseStateAfterSave brings them
 * back, and setListState refreshes what depends on the list. Toolbar clicks and the control's own
 * requests meet in ToolBar_ButtonClick.
 */
#include "common/entry/EntryFormWindow.h"

#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::common {

namespace {

// In the order of DocumentListNavigator::Button, since one index serves for caption, button and
// state.
const char* const kNavigationCaptions[] = {"第一个", "前一个", "后一个", "最后一个", "跳转"};

} // namespace

EntryFormWindow::EntryFormWindow(EntryFormKind kind) : m_kind(std::move(kind))
{
    setObjectName(QString::fromLatin1(m_kind.className));
    setWindowTitle(m_kind.caption);
    buildToolBar();
}

EntryFormWindow::~EntryFormWindow() = default;

void EntryFormWindow::buildToolBar()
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
    // Kept as a pointer because setEntryState changes this action's object name, while the other
    // actions are looked up by key.
    m_saveButton = ToolBar->button(QStringLiteral("sav"));
    // 取消 drops what was typed, whatever the date box holds: the way out of an entry.
    ui::DateBox::letThrough(*button("can"));
    // Never enabled, in every state.
    button("mb")->setEnabled(false);
    button("mb")->setVisible(m_kind.templateButton);
    // The form starts in browsing, with save, cancel and the row commands hidden. m_saveButton
    // must be set by now.
    setEntryCommands(false);
}

void EntryFormWindow::layOut(QWidget* control)
{
    control->setObjectName(m_kind.controlName);
    // The form opens with the keyboard in its control, which hears the form's Alt keys.
    setFocusProxy(control);
    auto* top = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(i == 0 ? QStringLiteral("模板编号:") : QStringLiteral("模板名称:"), this);
        // The names are Label1_0 and Label1_6, so the number in the name is not the array index.
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i == 0 ? 0 : 6));
        top->addWidget(Label1[i]);
    }
    top->addStretch(1);
    auto* rowMove = new QWidget(this);
    rowMove->setObjectName(QStringLiteral("RowMove"));
    auto* moves = new QHBoxLayout(rowMove);
    moves->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < DocumentListNavigator::kButtons; ++i) {
        MoveCMD[i] = new QPushButton(QString::fromUtf8(kNavigationCaptions[i]), rowMove);
        MoveCMD[i]->setObjectName(QStringLiteral("MoveCMD_%1").arg(i));
        // In a dialog, Enter can click an auto-default button; a key press meant for an entry
        // could then move to another document.
        MoveCMD[i]->setAutoDefault(false);
        MoveCMD[i]->setToolTip(MoveCMD[i]->text());
        // Off until applyNavigation copies the navigator's states.
        MoveCMD[i]->setEnabled(false);
        connect(MoveCMD[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { MoveCMD_Click(i); }));
        moves->addWidget(MoveCMD[i]);
    }
    top->addWidget(rowMove);
    auto* layout = new QVBoxLayout(this);
    // Set as the layout's menu bar, the toolbar sits above the margins instead of taking a row
    // inside them.
    layout->setMenuBar(ToolBar);
    layout->addLayout(top);
    layout->addWidget(control, 1);
    resize(m_kind.size);
}

void EntryFormWindow::Form_Load()
{
    leaveAuditMode();
    core::DisableCloseButton(this);
}

void EntryFormWindow::Form_Activate()
{
    core::DisableCloseButton(this);
    // Both names are written again at each showing and activation, so they are this form's
    // whenever it becomes the active window.
    gMasterTable = m_kind.masterTable;
    gChildTable = m_kind.childTable;
}

void EntryFormWindow::changeEvent(QEvent* event)
{
    // The event also comes when the window loses activation; isActiveWindow picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QDialog::changeEvent(event);
}

void EntryFormWindow::showEvent(QShowEvent* event)
{
    Form_Activate();
    QDialog::showEvent(event);
}

void EntryFormWindow::control_CommandRequest(QString& FUNC_str)
{
    // A command asked for by the control runs only if its toolbar button could be clicked now:
    // "del" on an empty list is dropped, and so is a key for which no action is found.
    const QAction* target = ToolBar->button(FUNC_str);
    // The key is copied, as FUNC_str belongs to the caller and may change while the command runs.
    if (target && target->isVisible() && target->isEnabled())
        ui::runGuarded(this, [this, key = FUNC_str] { ToolBar_ButtonClick(key); });
}

QAction* EntryFormWindow::button(const char* key) const
{
    return ToolBar->button(QString::fromLatin1(key));
}

void EntryFormWindow::setShown(QAction* action, bool on)
{
    action->setVisible(on);
    action->setEnabled(on);
}

// The save under its neutral key, 取消, and the row commands where the family has them.
void EntryFormWindow::setEntryCommands(bool on)
{
    // Leaving the entry puts the neutral name back; entering it keeps the name setEntryState has
    // just given.
    if (!on)
        m_saveButton->setObjectName(QStringLiteral("sav"));
    setShown(m_saveButton, on);
    setShown(button("can"), on);
    setShown(button("adh"), on && m_kind.rowCommands);
    setShown(button("deh"), on && m_kind.rowCommands);
}

void EntryFormWindow::setEntryState(const char* saveKey)
{
    // Hiding alone already stops a request for printing, since control_CommandRequest wants the
    // action both visible and enabled. Query stays in view but disabled.
    button("pri")->setVisible(false);
    button("Query")->setEnabled(false);
    for (const char* key : {"add", "del", "edi"})
        setShown(button(key), false);
    // The name carries which kind of save this entry will end in, until setEntryCommands(false)
    // resets it.
    m_saveButton->setObjectName(QString::fromLatin1(saveKey));
    setEntryCommands(true);
    button("clo")->setEnabled(false);
    // A move during an entry would leave the document being typed, so all five buttons go off,
    // Jump included.
    m_nav.setAllEnabled(false);
    applyNavigation();
}

void EntryFormWindow::setBrowseStateAfterSave()
{
    setShown(button("pri"), true);
    setShown(button("add"), true);
    // Only shown here; whether these two are enabled depends on the list, which setListButtons
    // looks at below.
    button("del")->setVisible(true);
    button("edi")->setVisible(true);
    setListButtons();
    setEntryCommands(false);
    button("Query")->setEnabled(true);
    button("clo")->setEnabled(true);
    // All five come on whatever the row, so "first" is enabled even on the first row until the
    // next move sets the buttons to suit.
    m_nav.setAllEnabled(true);
    applyNavigation();
    // The entry's boxes are shut: the keyboard goes back to the control, whose Alt keys go on
    // working (Alt+X after Alt+C), rather than to the next box the focus fell to.
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
}

void EntryFormWindow::setListState()
{
    // Shows the states as the navigator holds them, with no blanket switching on as after a save.
    applyNavigation();
    setListButtons();
    setEntryCommands(false);
}

void EntryFormWindow::setListButtons()
{
    // With no rows there is no document to delete or edit.
    button("del")->setEnabled(!m_nav.isEmpty());
    button("edi")->setEnabled(!m_nav.isEmpty());
}

void EntryFormWindow::applyNavigation()
{
    for (int i = 0; i < DocumentListNavigator::kButtons; ++i)
        MoveCMD[i]->setEnabled(m_nav.enabled(static_cast<DocumentListNavigator::Button>(i)));
}

void EntryFormWindow::warn(const QString& text) const
{
    ui::message(text, ui::Icon::Exclamation);
}

} // namespace qm::common
