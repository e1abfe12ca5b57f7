/*
 * Builds the tree of report groups and answers which report or group is selected. A rebuild
 * empties the tree, adds the root and then walks the definitions once, adding group and report
 * nodes. Two records are filled along the way and must be cleared with the tree: the nodes in
 * order of adding, for access by number, and the definition behind each report node.
 */
#include "reports/manager/ReportTree.h"

#include "common/widgets/TreePictures.h"
#include "platform/ui/HandlerGuard.h"
#include "reports/manager/PaintPause.h"

#include <QStyle>

namespace qm::reports {

namespace {

// Positions, from 1, in the list that rebuild gives to setPictures.
enum Picture { RootPicture = 1, GroupPicture, ReportPicture };

const QString kRootKey = QStringLiteral("K");

} // namespace

ReportTree::ReportTree(QWidget* parent) : KeyedTree(parent)
{
    setObjectName(QStringLiteral("CashrunTree"));
    setHeaderHidden(true);
}

// The group's length is part of the key: "ab" gives "K2:ab", and its report "c" gives "K2:ab/c".
QString ReportTree::groupKey(const QString& group)
{
    return kRootKey + QString::number(group.size()) + u':' + group;
}

QString ReportTree::reportKey(const QString& group, const QString& report)
{
    return groupKey(group) + u'/' + report;
}

void ReportTree::rebuild(const std::function<QVector<ReportDefRow>()>& rows, int area)
{
    const PaintPause pause(this);
    if (topLevelItemCount() == 0)
        setPictures({common::TreePictures::root(), common::TreePictures::group(), style()->standardIcon(QStyle::SP_FileIcon)});
    removeAll();
    m_nodes.clear();
    // Keyed by node address: an entry left behind could be found again under a new node that got
    // the same address.
    m_shown.clear();
    m_root = add(kRootKey, QStringLiteral("报表分组浏览"), RootPicture);
    m_nodes << m_root;
    ui::runGuarded(this, [&] { addReports(rows(), area); });
    expandAll();
}

void ReportTree::addReports(const QVector<ReportDefRow>& rows, int area)
{
    QString previous;
    for (const ReportDefRow& row : rows) {
        const QString key = groupKey(row.group);
        // Only the root is there at the first row, so that row gets its group node even when the
        // group name is empty and equals previous.
        if (m_nodes.size() == 1 || row.group != previous) {
            if (!node(key))
                m_nodes << add(key, row.group, GroupPicture, kRootKey);
            previous = row.group;
        }
        if (row.area == area)
            if (QTreeWidgetItem* report = add(reportKey(row.group, row.name), row.name, ReportPicture, key)) {
                m_nodes << report;
                // Only report nodes are entered here, which is why shownReport finds nothing for
                // the root or a group.
                m_shown.insert(report, row);
            }
    }
}

bool ReportTree::isReportNode(const QTreeWidgetItem* node) const
{
    // A grandparent is needed, so a group without children does not pass for a report.
    return node && node->childCount() == 0 && node->parent() && node->parent()->parent();
}

int ReportTree::nodeIndex(const QTreeWidgetItem* node) const
{
    return static_cast<int>(m_nodes.indexOf(node)) + 1;
}

std::optional<ReportName> ReportTree::selectedReport() const
{
    const QTreeWidgetItem* node = selectedNode();
    if (!isReportNode(node))
        return std::nullopt;
    return ReportName{node->parent()->text(0), node->text(0)};
}

std::optional<ReportDefRow> ReportTree::shownReport(const QTreeWidgetItem* node) const
{
    const auto shown = m_shown.constFind(node);
    if (shown == m_shown.cend())
        return std::nullopt;
    return *shown;
}

// For a selected group this is the root's caption, not the group's name; for the root or no
// selection it is empty.
QString ReportTree::selectedGroup() const
{
    const QTreeWidgetItem* node = selectedNode();
    return node && node->parent() ? node->parent()->text(0) : QString();
}

} // namespace qm::reports
