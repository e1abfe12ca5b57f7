#include "core/UserControl1.h"

#include "core/Rounding.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridClipCommands.h"

#include <QVBoxLayout>

#include <algorithm>

namespace qm::core {

UserControl1::UserControl1(QWidget* parent) : QWidget(parent), m_grid(new ui::FlexGrid(this))
{
    m_grid->setObjectName(QStringLiteral("grid1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    new ui::GridClipCommands(
        this, m_grid, {QStringLiteral("mnuPaste"), QStringLiteral("粘贴"), [this] { mnuPaste_Click(); }},
        {QStringLiteral("mnuCopy"), QStringLiteral("复制"), [this] { ui::GridClipCommands::copySelection(*m_grid); }},
        {QStringLiteral("mnuCut"), QStringLiteral("剪切"), [this] { mnuCut_Click(); }});
}

void UserControl1::mnuCut_Click()
{
    if (m_grid->rows() == 1)
        return;
    ui::GridClipCommands::cutSelection(*m_grid);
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
