/*
 * Stands in for a table's header by taking up its room without drawing anything; a second table
 * view over the same model fills that area. setThickness decides the room, which sizeHint reports,
 * while setView and resizeEvent keep the inner view exactly as large as the band.
 */
#include "platform/ui/FixedBand.h"

#include <QTableView>

namespace qm::ui {

FixedBand::FixedBand(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(0);
}

// sizeHint reads m_thickness, so it is stored first; a thickness of 0 hides the band altogether.
void FixedBand::setThickness(int thickness)
{
    m_thickness = thickness;
    setVisible(thickness > 0);
    updateGeometry();
}

void FixedBand::setView(QTableView* view)
{
    m_view = view;
    m_view->setGeometry(rect());
    m_view->raise();
}

QSize FixedBand::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(0, m_thickness) : QSize(m_thickness, 0);
}

void FixedBand::paintEvent(QPaintEvent*)
{
    // The view of the fixed cells covers the band.
}

void FixedBand::resizeEvent(QResizeEvent* event)
{
    QHeaderView::resizeEvent(event);
    if (m_view)
        m_view->setGeometry(rect());
}

QTableView* FixedBand::createView(QWidget* parent, QAbstractItemModel* model, QAbstractItemDelegate* delegate)
{
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    for (QHeaderView* h : {view->horizontalHeader(), view->verticalHeader()}) {
        // Lifts the style's minimum section size, which would otherwise stretch narrow lines and
        // put them out of step with the grid's own headers.
        h->setMinimumSectionSize(0);
        h->setSectionResizeMode(QHeaderView::Fixed);
    }
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setFocusPolicy(Qt::NoFocus);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAutoScroll(false);
    view->setWordWrap(false);
    QPalette fixedLook = view->palette();
    // Base is an item view's background, so here it takes the button colour.
    fixedLook.setColor(QPalette::Base, fixedLook.color(QPalette::Button));
    view->setPalette(fixedLook);
    return view;
}

} // namespace qm::ui
