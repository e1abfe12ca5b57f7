#pragma once

#include <QStyledItemDelegate>

namespace qm::ui {

class FlexGrid;

// Draws FlexGrid's cells with the alignment of the cell, its column or the general rule. A text
// that the item view's margins would cut but that fits the cell with a pixel on either side (a
// two-digit line number in a column of 300 twips) is drawn whole between those thin margins, as
// the grid always drew it; a wider one is cut with "…".
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The text the cell of `index` shows when it is drawn in `option`'s rectangle.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int margin(const QStyleOptionViewItem& option) const;
    // Whether the text fits the cell only between thin margins.
    bool needsThinMargins(const QStyleOptionViewItem& option) const;

    FlexGrid* m_grid;
};

} // namespace qm::ui
