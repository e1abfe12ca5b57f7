#pragma once

// The report tree of the report window (CashrunTree): a root, every report group, and under each
// group the reports of the window's area. A node is keyed by what it stands for, a report by its
// group and name together, so that no group name and report name run into another node's key.

#include "common/widgets/KeyedTree.h"
#include "reports/common/ReportDefStore.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace qm::reports {

// A report as the tree names it.
struct ReportName {
    QString group;
    QString name;
};

class ReportTree : public common::KeyedTree {
    Q_OBJECT
public:
    explicit ReportTree(QWidget* parent = nullptr);

    static QString groupKey(const QString& group);
    static QString reportKey(const QString& group, const QString& report);

    // Builds the tree anew: its root, then in one pass over the definitions that `rows` reads,
    // in group order, a node for each group and the reports of `area` under it. A group met
    // again after another (an engine ordering letter cases apart) keeps its node. A failure to
    // read shows its error; the tree keeps its root and stays shown.
    void rebuild(const std::function<QVector<ReportDefRow>()>& rows, int area);

    QTreeWidgetItem* root() const { return m_root; }
    bool isReportNode(const QTreeWidgetItem* node) const;
    // Nodes numbered from 1 in the order of adding; 0 for a node not in the tree.
    int nodeIndex(const QTreeWidgetItem* node) const;
    int nodeCount() const { return static_cast<int>(m_nodes.size()); }
    QTreeWidgetItem* nodeAt(int index) const { return m_nodes.value(index - 1); }

    // The report of the selected node, when a report node is selected.
    std::optional<ReportName> selectedReport() const;
    // The definition a report node shows, as the last rebuild read it; none for another node.
    std::optional<ReportDefRow> shownReport(const QTreeWidgetItem* node) const;
    // The text of the selected node's parent: the group of a selected report.
    QString selectedGroup() const;

private:
    void addReports(const QVector<ReportDefRow>& rows, int area);

    QTreeWidgetItem* m_root = nullptr;
    QVector<QTreeWidgetItem*> m_nodes;
    QHash<const QTreeWidgetItem*, ReportDefRow> m_shown;
};

} // namespace qm::reports
