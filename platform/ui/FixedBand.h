#pragma once

#include <QHeaderView>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QTableView;

namespace qm::ui {

// FlexGrid's fixed rows (a horizontal band over the cells) or fixed columns (a vertical band
// beside them). It takes the place of the table's header, so that the table lays it out and
// scrolls the cells beside it, and it is covered by a view of the same cells that shows only the
// fixed ones; the grid keeps that view aligned with the scrolled cells.
class FixedBand : public QHeaderView {
public:
    FixedBand(Qt::Orientation orientation, QWidget* parent);

    // How much room the band takes across the cells: the fixed rows' heights (columns' widths).
    int thickness() const { return m_thickness; }
    void setThickness(int thickness);
    QTableView* view() const { return m_view; }
    void setView(QTableView* view);

    QSize sizeHint() const override;

    // A view of the grid's cells without headers, scroll bars, focus or selection of its own.
    static QTableView* createView(QWidget* parent, QAbstractItemModel* model, QAbstractItemDelegate* delegate);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_thickness = 0;
    QTableView* m_view = nullptr;
};

} // namespace qm::ui
