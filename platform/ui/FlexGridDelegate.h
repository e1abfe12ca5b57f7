#pragma once

#include <QStyledItemDelegate>

namespace qm::ui {

class FlexGrid;

// Draws FlexGrid's cells with the alignment of the cell, its column or the general rule.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    FlexGrid* m_grid;
};

} // namespace qm::ui
