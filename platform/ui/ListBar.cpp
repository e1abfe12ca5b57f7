/*
 * Stacks pairs of a header button and an icon list in one vertical layout and keeps one list
 * visible at a time. Clicks on a header go to setOpenGroup, and clicks on an item leave as
 * itemClick with numbers counted from 1. Those numbers are fixed when a group is made, which holds
 * because groups are added at the end and removed only all together. An event filter on each
 * list's viewport refits the item cells when the width changes.
 */
#include "platform/ui/ListBar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace qm::ui {

ListBar::ListBar(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // On a new bar this only adds and opens the first group, which caption() and setCaption() rely
    // on.
    removeAll();
}

ListBar::Group ListBar::makeGroup(const QString& caption)
{
    // The group is not in m_groups yet, so its number is one more than the count: the third group
    // is made while the count is 2.
    const int number = groupCount() + 1;
    Group g{new QToolButton(this), new QListWidget(this)};
    g.header->setObjectName(QStringLiteral("group%1").arg(number));
    g.header->setText(caption);
    g.header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    g.header->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(g.header, &QToolButton::clicked, this, [this, number] { setOpenGroup(number); });

    g.items->setObjectName(QStringLiteral("items%1").arg(number));
    g.items->setViewMode(QListView::IconMode);
    g.items->setFlow(QListView::TopToBottom);
    g.items->setWrapping(false);
    g.items->setMovement(QListView::Static);
    g.items->setResizeMode(QListView::Adjust);
    g.items->setIconSize(QSize(32, 32));
    g.items->setWordWrap(true);
    g.items->setSelectionMode(QAbstractItemView::NoSelection);
    g.items->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.items->viewport()->installEventFilter(this);
    // A click opens a window and leaves the keyboard to it: the second click of a double click
    // would otherwise take the focus back from the window it just opened.
    g.items->setFocusPolicy(Qt::TabFocus);
    fitItems(*g.items);
    connect(g.items, &QListWidget::itemClicked, this,
            [this, number, list = g.items](QListWidgetItem* item) { emit itemClick(number, list->row(item) + 1); });
    return g;
}

void ListBar::fitItems(QListWidget& list)
{
    const QFontMetrics metrics(list.font());
    // Never narrower than the icon plus 8, so a list not yet laid out still gets a usable cell:
    // with 32-pixel icons at least 40.
    const int width = std::max(list.viewport()->width() - 2, list.iconSize().width() + 8);
    // With 32-pixel icons and a line spacing of 16 the cell is 32 + 32 + 10 = 74 high.
    const int height = list.iconSize().height() + 2 * metrics.lineSpacing() + 10;
    // Set only on a change, because a new grid size lays the list out again and this also runs
    // from the viewport's resize events.
    if (list.gridSize() != QSize(width, height))
        list.setGridSize(QSize(width, height));
}

bool ListBar::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport's width is the one the items share.
    if (event->type() == QEvent::Resize)
        if (auto* viewport = qobject_cast<QWidget*>(watched))
            if (auto* list = qobject_cast<QListWidget*>(viewport->parentWidget()))
                fitItems(*list);
    return QWidget::eventFilter(watched, event);
}

const ListBar::Group& ListBar::group(int number) const
{
    if (number < 1 || number > groupCount())
        throw std::out_of_range("ListBar: no such group");
    return m_groups[static_cast<std::size_t>(number - 1)];
}

QString ListBar::caption() const
{
    return group(1).header->text();
}

void ListBar::setCaption(const QString& caption)
{
    group(1).header->setText(caption);
}

int ListBar::addGroup(const QString& caption)
{
    Group g = makeGroup(caption);
    m_layout->addWidget(g.header);
    // The stretch of 1 gives the spare height to the open list, while the headers keep their fixed
    // height.
    m_layout->addWidget(g.items, 1);
    g.items->hide();
    m_groups.push_back(g);
    return groupCount();
}

int ListBar::addItem(int groupNumber, const QString& caption, const QIcon& picture)
{
    QListWidget* list = group(groupNumber).items;
    // Constructed with the list as parent, the item is appended to it and owned by it, so the
    // count afterwards is the item's number.
    auto* item = new QListWidgetItem(picture, caption, list);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return list->count();
}

int ListBar::itemCount(int groupNumber) const
{
    return group(groupNumber).items->count();
}

QString ListBar::groupCaption(int groupNumber) const
{
    return group(groupNumber).header->text();
}

QString ListBar::itemCaption(int groupNumber, int item) const
{
    // QListWidget returns null for a row it does not have, so item 0 (row -1) and a number past
    // the end both reach the throw.
    const QListWidgetItem* it = group(groupNumber).items->item(item - 1);
    if (!it)
        throw std::out_of_range("ListBar: no such item");
    return it->text();
}

QIcon ListBar::itemPicture(int groupNumber, int item) const
{
    const QListWidgetItem* it = group(groupNumber).items->item(item - 1);
    if (!it)
        throw std::out_of_range("ListBar: no such item");
    return it->icon();
}

void ListBar::setOpenGroup(int groupNumber)
{
    if (groupNumber < 1 || groupNumber > groupCount())
        return;
    m_open = groupNumber;
    for (int i = 1; i <= groupCount(); ++i)
        m_groups[static_cast<std::size_t>(i - 1)].items->setVisible(i == m_open);
}

void ListBar::removeAll()
{
    // Later, not now: the click being handled may be the one that empties the bar.
    for (const Group& g : m_groups) {
        for (QWidget* w : {static_cast<QWidget*>(g.header), static_cast<QWidget*>(g.items)}) {
            m_layout->removeWidget(w);
            // The old widgets live on until the event loop deletes them; without their names, a
            // search for "group1" finds the new header, not the old one.
            w->setObjectName(QString());
            w->hide();
            // An old list must not report a click under a number that now belongs to a new group.
            w->disconnect(this);
            w->deleteLater();
        }
    }
    // Cleared before addGroup, so that numbering starts again at 1.
    m_groups.clear();
    addGroup(QString());
    setOpenGroup(1);
}

} // namespace qm::ui
