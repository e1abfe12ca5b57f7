/*
 * Provides the common frame of the dialogs that enter an account's balances in a grid: toolbar,
 * account labels, grid and the switch between browsing, editing and read-only. The checked and
 * enabled state of the Edit button is itself the record of the mode. Grid events and loss of focus
 * lead to DetailGrid_LeaveCell, where a typed value is dealt with. buildFrame has to run first, as
 * the other methods use the widgets it creates.
 */
#include "accounts/opening/SurplusBalanceDialog.h"

#include "accounts/opening/BalanceGrid.h"
#include "accounts/opening/OpeningBalanceOutput.h"
#include "core/DisableCloseButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea> // WindowRegistry.h hands out a QPointer<QMdiArea>

namespace qm::accounts {

void SurplusBalanceDialog::buildFrame(std::initializer_list<ui::ToolButton> buttons)
{
    // Must exist before the next lines, since button() looks its actions up in ToolBar.
    ToolBar =
        new ui::KeyedToolBar(this, QStringLiteral("ToolBar"), buttons, [this](const QString& key) { ToolBar_ButtonClick(key); });
    button(QStringLiteral("Edit"))->setCheckable(true);
    OpeningBalanceOutput::addPrintMenu(*button(QStringLiteral("Print")), this,
                                       [this](const QString& key) { ToolBar_ButtonMenuClick(key); });
    LblCateCode = new QLabel(this);
    LblCateCode->setObjectName(QStringLiteral("LblCateCode"));
    LblCateName = new QLabel(this);
    LblCateName->setObjectName(QStringLiteral("LblCateName"));

    DetailGrid = new ui::FlexGrid(this);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    // The key is passed by reference, so the handler can change it.
    connect(DetailGrid, &ui::FlexGrid::keyPress, this, ui::guarded(this, [this](int& key) { DetailGrid_KeyPress(key); }));
    connect(DetailGrid, &ui::FlexGrid::leaveCell, this, ui::guarded(this, [this] { DetailGrid_LeaveCell(); }));
    // Moving to another cell starts with no input pending.
    connect(DetailGrid, &ui::FlexGrid::rowColChange, this, [this] { InputFalg = false; });
    // Leaving the grid for another widget raises no cell change, so loss of focus is watched
    // separately.
    m_focusWatch = BalanceGrid::onFocusOut(*DetailGrid, [this] { DetailGrid_LeaveCell(); });
}

QHBoxLayout* SurplusBalanceDialog::accountRow() const
{
    // The layout has no parent yet; the caller must install it. Only the name stretches.
    auto* row = new QHBoxLayout;
    row->addWidget(LblCateCode);
    row->addWidget(LblCateName, 1);
    return row;
}

QAction* SurplusBalanceDialog::button(const QString& key) const
{
    return ToolBar->button(key);
}

void SurplusBalanceDialog::Form_Load()
{
    core::DisableCloseButton(this);
    setMode(Mode::Browse);
    InputFalg = false;
}

void SurplusBalanceDialog::setMode(Mode mode)
{
    // Clear, Print and Close are off while editing, so the user has to return to browsing, which
    // stores the last cell, before closing.
    const bool editing = mode == Mode::Edit;
    const bool readOnly = mode == Mode::ReadOnly;
    QAction* edit = button(QStringLiteral("Edit"));
    edit->setChecked(editing);
    edit->setText(editing ? QStringLiteral("浏览") : QStringLiteral("编辑"));
    edit->setEnabled(!readOnly);
    button(QStringLiteral("Clear"))->setEnabled(!editing && !readOnly);
    button(QStringLiteral("Print"))->setEnabled(!editing);
    button(QStringLiteral("Close"))->setEnabled(!editing);
    setOtherButtons(editing, readOnly);
}

void SurplusBalanceDialog::stopStoring()
{
    // Ends the focus watch only; the grid's own leaveCell connection stays.
    delete m_focusWatch;
}

bool SurplusBalanceDialog::inEditMode() const
{
    const QAction* edit = button(QStringLiteral("Edit"));
    // Both states are needed, as a disabled button may still be checked.
    return edit->isEnabled() && edit->isChecked();
}

void SurplusBalanceDialog::ToolBar_ButtonClick(const QString& key)
{
    // A Print click with two grid rows or fewer does not print but goes on to otherButton, like a
    // key not named here.
    if (key == u"Edit")
        editingSwitch();
    else if (key == u"Clear")
        clearBalances();
    else if (key == u"Print" && DetailGrid->rows() > 2)
        PrintSubBalances();
    else if (key == u"Close")
        ui::unload(*this);
    else
        otherButton(key);
}

void SurplusBalanceDialog::ToolBar_ButtonMenuClick(const QString& key)
{
    if (key == u"Printer")
        PrintSubBalances();
    else if (key == u"Excel")
        OpeningBalanceOutput::exportDetails(*DetailGrid, LblCateCode->text(), LblCateName->text(), this);
}

void SurplusBalanceDialog::editingSwitch()
{
    // The button is checkable, so it has already toggled when this runs. A refusal by mayEdit()
    // therefore has to uncheck it again.
    QAction* edit = button(QStringLiteral("Edit"));
    if (edit->isChecked() && !mayEdit()) {
        edit->setChecked(false);
        return;
    }
    const bool editing = edit->isChecked();
    setMode(editing ? Mode::Edit : Mode::Browse);
    if (editing)
        return;
    // Moving off the cell stores what was being typed.
    DetailGrid->setCol(0);
    // Called directly as well, so the handler runs even if the move raised no leaveCell. The mode
    // is Browse by now, so inEditMode() answers false here.
    DetailGrid_LeaveCell();
}

} // namespace qm::accounts
