#include "common/widgets/KeyedTree.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace qm::common {

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kPictureRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;

} // namespace

KeyedTree::KeyedTree(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void KeyedTree::setPictures(const QVector<QIcon>& pictures)
{
    m_pictures = pictures;
}

QTreeWidgetItem* KeyedTree::add(const QString& key, const QString& text, int picture, const QString& parentKey)
{
    if (m_nodes.contains(key))
        return nullptr;
    QTreeWidgetItem* parent = parentKey.isEmpty() ? nullptr : node(parentKey);
    if (!parentKey.isEmpty() && !parent)
        return nullptr;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setData(0, kKeyRole, key);
    setPicture(item, picture);
    m_nodes.insert(key, item);
    return item;
}

void KeyedTree::forget(QTreeWidgetItem* item)
{
    m_nodes.remove(key(item));
    for (int i = 0; i < item->childCount(); ++i)
        forget(item->child(i));
}

void KeyedTree::removeNode(const QString& k)
{
    QTreeWidgetItem* item = node(k);
    if (!item)
        return;
    forget(item);
    delete item;
}

void KeyedTree::removeAll()
{
    m_nodes.clear();
    clear();
}

QString KeyedTree::key(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kKeyRole).toString() : QString();
}

int KeyedTree::picture(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kPictureRole).toInt() : 0;
}

void KeyedTree::setPicture(QTreeWidgetItem* item, int number)
{
    item->setData(0, kPictureRole, number);
    item->setIcon(0, number >= 1 && number <= m_pictures.size() ? m_pictures.at(number - 1) : QIcon());
}

QString KeyedTree::tag(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kTagRole).toString() : QString();
}

void KeyedTree::setTag(QTreeWidgetItem* item, const QString& tag)
{
    item->setData(0, kTagRole, tag);
}

QString KeyedTree::fullPath(const QTreeWidgetItem* item)
{
    QStringList parts;
    for (; item; item = item->parent())
        parts.prepend(item->text(0));
    return parts.join(u'\\');
}

QVector<QTreeWidgetItem*> KeyedTree::children(const QTreeWidgetItem* item)
{
    QVector<QTreeWidgetItem*> out;
    for (int i = 0; item && i < item->childCount(); ++i)
        out << item->child(i);
    return out;
}

QTreeWidgetItem* KeyedTree::selectedNode() const
{
    QTreeWidgetItem* item = currentItem();
    return item && item->isSelected() ? item : nullptr;
}

void KeyedTree::select(QTreeWidgetItem* item)
{
    setCurrentItem(item);
    if (item) {
        item->setSelected(true);
        scrollToItem(item);
    }
}

void KeyedTree::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() && currentItem() != before)
        emit keyboardMove(currentItem());
}

} // namespace qm::common
