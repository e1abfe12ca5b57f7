/*
 * Ties three clipboard commands to a grid: each becomes an action reachable by shortcut and from
 * one menu opened by the right mouse button. The handlers come from the caller; the static copy
 * and cut functions work on the grid's selected block, and cut builds on copy.
 */
#include "platform/ui/GridClipCommands.h"

#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace qm::ui {

GridClipCommands::GridClipCommands(QWidget* owner, FlexGrid* grid, const Command& paste, const Command& copy, const Command& cut)
    : QObject(owner), m_menu(new QMenu(owner))
{
    m_menu->setObjectName(QStringLiteral("mnuGrid"));
    add(owner, paste, QKeySequence(Qt::CTRL | Qt::Key_V));
    add(owner, copy, QKeySequence(Qt::CTRL | Qt::Key_C));
    add(owner, cut, QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(grid, &FlexGrid::mouseDown, this, [this, grid](int button, int, int x, int y) {
        if (button == Qt::RightButton)
            m_menu->exec(grid->mapToGlobal(QPoint(x, y)));
    });
}

GridClipCommands::~GridClipCommands() = default;

QAction* GridClipCommands::add(QWidget* owner, const Command& command, const QKeySequence& shortcut)
{
    auto* action = new QAction(command.caption, owner);
    action->setObjectName(command.name);
    action->setShortcut(shortcut);
    // The shortcut works only while the owner or one of its children has the focus, which is why
    // the action is also added to the owner.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, owner, guarded(owner, [handler = command.handler] { handler(); }));
    owner->addAction(action);
    m_menu->addAction(action);
    return action;
}

void GridClipCommands::copySelection(const FlexGrid& grid)
{
    clearClipboard();
    // clip() puts carriage returns between rows; the extra one ends the last row too.
    setClipboardText(grid.clip() + u'\r');
}

void GridClipCommands::cutSelection(FlexGrid& grid)
{
    // The copy must come first, since the loop empties the cells it reads.
    copySelection(grid);
    // The selection's far corner may lie above or left of the current cell: row 5 with rowSel 3
    // clears rows 3 to 5.
    const int r1 = std::max(grid.row(), grid.rowSel());
    const int c1 = std::max(grid.col(), grid.colSel());
    for (int r = std::min(grid.row(), grid.rowSel()); r <= r1; ++r)
        for (int c = std::min(grid.col(), grid.colSel()); c <= c1; ++c)
            grid.setTextMatrix(r, c, QString());
}

} // namespace qm::ui
