#include "platform/ui/FlexGridDelegate.h"

#include "platform/ui/FlexGrid.h"

namespace qm::ui {

FlexGridDelegate::FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid)
{
}

void FlexGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = m_grid->effectiveAlignment(index.row(), index.column());
}

} // namespace qm::ui
