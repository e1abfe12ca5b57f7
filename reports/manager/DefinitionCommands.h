#pragma once

// The toolbar commands of the report window that keep the definitions on the tree: a group
// added at the root or a report in a group, a report or an empty group deleted, a group renamed,
// a report copied into another group. Each builds the tree anew at the node it leaves selected.

#include "common/lists/StoreResult.h"

#include <QString>

#include <functional>

class QTreeWidgetItem;
class QWidget;

namespace qm::reports {

class ReportPageHost;
class ReportTree;

class DefinitionCommands {
public:
    // `loadTree` builds the tree anew and selects the node of that number (from 1, the root).
    DefinitionCommands(ReportTree& tree, ReportPageHost& host, std::function<void(int)> loadTree, QWidget* parent);

    void addDefinition();
    void deleteDefinition();
    void renameGroup();
    void copyReport();

private:
    bool refused(const common::StoreResult& result);
    void reloadAt(const QTreeWidgetItem* node);

    ReportTree& m_tree;
    ReportPageHost& m_host;
    std::function<void(int)> m_loadTree;
    QWidget* m_parent;
};

} // namespace qm::reports
