#pragma once

// The tree of the reporting units: each unit under the node keyed by its PathName. Built in two
// passes, first the keys of all units, then the nodes, so that a unit whose parent sorts after it
// (a code changed since) still lands under its parent. A unit whose key another unit already has
// gets a node of its own under an inner key; the units below that key hang from the first.

#include "reports/units/DeptStore.h"

#include <QVector>

class QTreeWidgetItem;

namespace qm::common {
class KeyedTree;
} // namespace qm::common

namespace qm::reports {

class UnitTree {
public:
    // Adds the units below the root keyed kUnitRoot, which the tree holds already; the nodes in the
    // order they were added.
    static QVector<QTreeWidgetItem*> build(common::KeyedTree& tree, const QVector<UnitRow>& units, int picture);
    // The unit a node stands for: the key of the node it lies under, and its name.
    static UnitRef unitOf(const QTreeWidgetItem* node);
    // The node of the unit with this PathName and name, when the tree has one.
    static QTreeWidgetItem* nodeOf(const common::KeyedTree& tree, const QString& path, const QString& name);
};

} // namespace qm::reports
