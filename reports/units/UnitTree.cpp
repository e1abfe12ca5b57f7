#include "reports/units/UnitTree.h"

#include "common/widgets/KeyedTree.h"

#include <QHash>

#include <functional>

namespace qm::reports {

namespace {

// The inner key of a unit whose key is taken already.
QString spareKey(const QString& key, int row)
{
    return key + QChar(0x1f) + QString::number(row);
}

} // namespace

QVector<QTreeWidgetItem*> UnitTree::build(common::KeyedTree& tree, const QVector<UnitRow>& units, int picture)
{
    // First pass: the row that owns each key (the first with it).
    QHash<QString, int> owner;
    for (int i = 0; i < units.size(); ++i)
        if (!owner.contains(units[i].key()))
            owner.insert(units[i].key(), i);

    QVector<QTreeWidgetItem*> added;
    QVector<bool> done(units.size(), false);
    std::function<void(int)> add = [&](int i) {
        if (done[i])
            return;
        done[i] = true;
        const UnitRow& unit = units[i];
        QString parent = unit.path;
        if (parent != kUnitRoot) {
            const auto above = owner.constFind(parent);
            if (above == owner.constEnd())
                parent = kUnitRoot; // its parent is gone: shown under the root
            else
                add(above.value());
        }
        const QString key = owner.value(unit.key()) == i ? unit.key() : spareKey(unit.key(), i);
        if (QTreeWidgetItem* node = tree.add(key, unit.name, picture, parent)) {
            common::KeyedTree::setTag(node, unit.path);
            added << node;
        }
    };
    // Second pass: the nodes in code order, each parent before its children.
    for (int i = 0; i < units.size(); ++i)
        add(i);
    return added;
}

UnitRef UnitTree::unitOf(const QTreeWidgetItem* node)
{
    return {common::KeyedTree::tag(node), node->text(0)};
}

QTreeWidgetItem* UnitTree::nodeOf(const common::KeyedTree& tree, const QString& path, const QString& name)
{
    QTreeWidgetItem* node = tree.node(path + name);
    if (node && common::KeyedTree::tag(node) == path && node->text(0) == name)
        return node;
    // A unit under an inner key.
    for (QTreeWidgetItemIterator it(const_cast<common::KeyedTree*>(&tree)); *it; ++it)
        if (common::KeyedTree::tag(*it) == path && (*it)->text(0) == name && (*it)->parent())
            return *it;
    return nullptr;
}

} // namespace qm::reports
