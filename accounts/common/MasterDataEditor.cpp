/*
 * Runs a toolbar and a small state machine for the editors derived from it. A click goes through
 * ToolBar_ButtonClick to the window's virtual action, and m_pending decides whether the window
 * browses or edits. Each change of state ends in applyState, which derives the enabled buttons and
 * controls from m_pending and the window's can... answers. A window builds its toolbar and names
 * its controls first, then enters a state.
 */
#include "accounts/common/MasterDataEditor.h"

#include "accounts/common/HandlerGuard.h"
#include "platform/ui/CloseCommand.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QToolBar>

namespace qm::accounts {

MasterDataEditor::MasterDataEditor(QWidget* parent) : QWidget(parent) {}

QStringList MasterDataEditor::standardCaptions()
{
    return {QStringLiteral("增加"), QStringLiteral("删除"), QStringLiteral("编辑"), QString(),
            QStringLiteral("保存"), QStringLiteral("取消"), QString(), QStringLiteral("打印"),
            QString(), QStringLiteral("关闭")};
}

void MasterDataEditor::buildToolBar(const QStringList& captions)
{
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (captions.at(i).isEmpty()) {
            ToolBar->addSeparator();
            // The separator takes a place in the list too, so that index and position stay in
            // step: 保存 at index 4 is position 5, the value of Save.
            m_buttons << nullptr;
            continue;
        }
        const int position = static_cast<int>(i) + 1;
        QAction* action = ToolBar->addAction(captions.at(i));
        action->setObjectName(QStringLiteral("Button%1").arg(position));
        connect(action, &QAction::triggered, this, [this, position] { ToolBar_ButtonClick(position); });
        m_buttons << action;
    }
}

QAction* MasterDataEditor::button(int position) const
{
    // The range is checked first because QList::at does not accept an index outside the list.
    return position >= 1 && position <= m_buttons.size() ? m_buttons.at(position - 1) : nullptr;
}

void MasterDataEditor::ToolBar_ButtonClick(int position)
{
    runHandler([&] {
        // Runs inside the guard and before every button, so a failure here is reported and the
        // button's action is skipped.
        beforeButton(position);
        switch (position) {
        case Add:
            addClicked();
            break;
        case Delete:
            deleteClicked();
            break;
        case Edit:
            editClicked();
            break;
        case Save:
            // Saves only with a pending mark. When saveClicked answers false or throws, the mark
            // stays and the user can go on editing.
            if (editing() && saveClicked(m_pending))
                enterBrowse();
            break;
        case Cancel:
            cancelClicked();
            enterBrowse();
            break;
        case Print:
            printClicked();
            break;
        case Close:
            closeClicked();
            break;
        default:
            // Reached only for positions outside the standard ones, such as 11; a window's own
            // toolbar still gets the standard actions at the standard positions.
            otherClicked(position);
            break;
        }
    });
}

void MasterDataEditor::closeClicked()
{
    ui::unload(*this);
}

void MasterDataEditor::setBrowseControls(const QList<QWidget*>& controls)
{
    // Replaces the earlier list; the new controls take on the current state at the next
    // applyState.
    m_browseControls.clear();
    for (QWidget* w : controls)
        m_browseControls << w;
}

void MasterDataEditor::setEditFrame(QWidget* frame, QWidget* keyBox)
{
    m_editFrame = frame;
    m_keyBox = keyBox;
}

void MasterDataEditor::enterEdit(Pending mark)
{
    m_pending = mark;
    applyState();
}

void MasterDataEditor::enterBrowse()
{
    m_pending = Pending::None;
    // The state is applied twice. The first pass makes the lists usable before browseEntered shows
    // the selection; the second asks canAdd, canChange and canPrint again, since their answers may
    // depend on what browseEntered has just set.
    applyState();
    browseEntered();
    applyState();
}

void MasterDataEditor::applyState()
{
    const bool edit = editing();
    setEnabledAt(Add, !edit && canAdd());
    setEnabledAt(Delete, !edit && canChange());
    setEnabledAt(Edit, !edit && canChange());
    setEnabledAt(Save, edit);
    setEnabledAt(Cancel, edit);
    setEnabledAt(Print, !edit && canPrint());
    setEnabledAt(Close, !edit);
    // The QPointers turn null when a control is destroyed, so a control that is gone is passed
    // over.
    for (const QPointer<QWidget>& w : m_browseControls)
        if (w)
            w->setEnabled(!edit);
    if (m_editFrame)
        m_editFrame->setEnabled(edit);
    // Disabled explicitly, because enabling the frame would otherwise enable the box along with
    // it.
    if (m_keyBox)
        m_keyBox->setEnabled(false);
}

void MasterDataEditor::setEnabledAt(int position, bool on)
{
    // A toolbar with fewer captions, or none built yet, has no action here and is left alone.
    if (QAction* a = button(position))
        a->setEnabled(on);
}

// Each activation takes the Close command away again: the window is left through 关闭.
void MasterDataEditor::showEvent(QShowEvent* event)
{
    ui::removeCloseCommand(*this);
    QWidget::showEvent(event);
}

void MasterDataEditor::warn(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation);
}

bool MasterDataEditor::confirm(const QString& question)
{
    // Any answer other than Yes counts as a refusal.
    return ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes;
}

ui::FlexGrid* MasterDataEditor::listGrid(QWidget* parent, const QString& name, const QStringList& heads,
                                         const QList<int>& widths)
{
    auto* grid = new ui::FlexGrid(parent);
    grid->setObjectName(name);
    grid->setCols(static_cast<int>(heads.size()));
    grid->setRows(1);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    for (int c = 0; c < heads.size(); ++c) {
        grid->setTextMatrix(0, c, heads.at(c));
        // QList::value gives 0 for a column without a width, so a short width list does not fail.
        grid->setColWidth(c, widths.value(c));
    }
    return grid;
}

} // namespace qm::accounts
