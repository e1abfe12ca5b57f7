#pragma once

// The clipboard commands of a grid: paste, copy and cut as actions of the grid's owner, in this
// order, with their shortcuts (Ctrl+V, Ctrl+C, Ctrl+X) while the focus is inside the owner, and
// popped up together as one menu by the grid's right button. The owner gives the commands' names
// and handlers: grids differ in where a pasted block goes and when a cut is allowed.

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace qm::ui {

class FlexGrid;

class GridClipCommands : public QObject {
    Q_OBJECT
public:
    struct Command {
        QString name;
        QString caption;
        std::function<void()> handler;
    };
    GridClipCommands(QWidget* owner, FlexGrid* grid, const Command& paste, const Command& copy, const Command& cut);
    ~GridClipCommands() override;

    // The menu the right button pops up; its title names it where it is shown as a sub-menu.
    QMenu& menu() const { return *m_menu; }

    // The selected block on the clipboard: cells separated by tabs and every row ended, so that a
    // block copied here pastes back whole.
    static void copySelection(const FlexGrid& grid);
    // Copies the selected block, then empties its cells, whichever corner the selection grew from.
    static void cutSelection(FlexGrid& grid);

private:
    QAction* add(QWidget* owner, const Command& command, const QKeySequence& shortcut);

    QMenu* m_menu;
};

} // namespace qm::ui
