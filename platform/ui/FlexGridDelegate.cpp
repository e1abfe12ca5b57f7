/*
 * Painting and shownText both build their option through initStyleOption, which takes the
 * alignment from the grid, and both ask needsThinMargins, so the text reported for a cell matches
 * what is drawn. A text takes one of three ways: whole within the normal margins, whole between
 * thin ones, or cut. Only the thin case is drawn by hand; the base class paints the rest.
 */
#include "platform/ui/FlexGridDelegate.h"

#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QPainter>

namespace qm::ui {

namespace {

constexpr int kThinMargin = 1;

QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

FlexGridDelegate::FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid)
{
}

void FlexGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = m_grid->effectiveAlignment(index.row(), index.column());
}

// The margin the item view leaves on either side of a cell's text.
int FlexGridDelegate::margin(const QStyleOptionViewItem& option) const
{
    return styleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
}

// With a margin of 3, a cell 20 pixels wide has 14 for normal text and 18 between thin margins, so
// a text of 16 gives true, while 14 or 19 gives false. Cells with a picture or several lines are
// left to the base class.
bool FlexGridDelegate::needsThinMargins(const QStyleOptionViewItem& option) const
{
    if (option.text.isEmpty() || option.features.testFlag(QStyleOptionViewItem::HasDecoration) || option.text.contains(u'\n'))
        return false;
    const int width = option.fontMetrics.horizontalAdvance(option.text);
    return width > option.rect.width() - 2 * margin(option) && width <= option.rect.width() - 2 * kThinMargin;
}

void FlexGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!needsThinMargins(opt)) {
        // The untouched option is passed on because the base class runs initStyleOption itself.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell as the style draws it without its text, then the text between thin margins.
    const QString text = opt.text;
    opt.text.clear();
    styleOf(opt)->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QPalette::ColorGroup group = opt.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const QPalette::ColorRole role = opt.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    // The painter is shared with the cells drawn after this one, so its font and pen must be
    // restored.
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, role));
    painter->drawText(opt.rect.adjusted(kThinMargin, 0, -kThinMargin, 0), static_cast<int>(opt.displayAlignment), text);
    painter->restore();
}

QString FlexGridDelegate::shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const int room = opt.rect.width() - 2 * margin(opt);
    if (opt.fontMetrics.horizontalAdvance(opt.text) <= room || needsThinMargins(opt))
        return opt.text;
    return opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, room);
}

} // namespace qm::ui
