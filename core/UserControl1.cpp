#include "core/UserControl1.h"

#include "core/Rounding.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::core {

UserControl1::UserControl1(QWidget* parent) : QWidget(parent), m_grid(new ui::FlexGrid(this))
{
    m_grid->setObjectName(QStringLiteral("grid1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    // In the menu's order.
    addCommand(QStringLiteral("mnuPaste"), QStringLiteral("粘贴"), QKeySequence(Qt::CTRL | Qt::Key_V),
               &UserControl1::mnuPaste_Click);
    addCommand(QStringLiteral("mnuCopy"), QStringLiteral("复制"), QKeySequence(Qt::CTRL | Qt::Key_C),
               &UserControl1::mnuCopy_Click);
    addCommand(QStringLiteral("mnuCut"), QStringLiteral("剪切"), QKeySequence(Qt::CTRL | Qt::Key_X),
               &UserControl1::mnuCut_Click);
    connect(m_grid, &ui::FlexGrid::mouseDown, this, &UserControl1::grid1_MouseDown);
}

QAction* UserControl1::addCommand(const QString& name, const QString& caption, const QKeySequence& shortcut,
                                  void (UserControl1::*handler)())
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    return action;
}

void UserControl1::grid1_MouseDown(int button, int, int x, int y)
{
    if (button != 2)
        return;
    QMenu menu(this);
    menu.addActions(actions());
    menu.exec(m_grid->mapToGlobal(QPoint(x, y)));
}

// The selected cells, each row ended by a carriage return.
void UserControl1::mnuCopy_Click()
{
    ui::clearClipboard();
    ui::setClipboardText(m_grid->clip() + u'\r');
}

void UserControl1::mnuCut_Click()
{
    if (m_grid->rows() == 1)
        return;
    mnuCopy_Click();
    const int r0 = std::min(m_grid->row(), m_grid->rowSel());
    const int c0 = std::min(m_grid->col(), m_grid->colSel());
    for (int r = r0; r <= std::max(m_grid->row(), m_grid->rowSel()); ++r)
        for (int c = c0; c <= std::max(m_grid->col(), m_grid->colSel()); ++c)
            m_grid->setTextMatrix(r, c, QString());
}

// The grid takes the shape of the clipboard's rows and cells, from its first cell.
void UserControl1::mnuPaste_Click()
{
    m_grid->setRows(1);
    m_grid->setCols(1);
    const QString text = ui::clipboardText();
    if (text.isEmpty())
        return;
    const auto rowEnds = static_cast<int>(text.count(u'\r'));
    const auto tabs = static_cast<int>(text.count(u'\t'));
    // A single line without its carriage return is one row of all its cells.
    const int rows = std::max(rowEnds, 1);
    const int cols = static_cast<int>(roundHalfEven(static_cast<double>(tabs) / rows + 1));
    m_grid->setRows(rows);
    m_grid->setCols(std::max(cols, 1));
    m_grid->setRow(0);
    m_grid->setCol(0);
    m_grid->setRowSel(m_grid->rows() - 1);
    m_grid->setColSel(m_grid->cols() - 1);
    m_grid->setClip(text);
}

} // namespace qm::core
