#include "reports/manager/DefinitionCommands.h"

#include "core/SignInContext.h"
#include "platform/ui/Messages.h"
#include "reports/common/Prompts.h"
#include "reports/common/ReportDefStore.h"
#include "reports/manager/ReportPageHost.h"
#include "reports/manager/ReportTree.h"

namespace qm::reports {

namespace {

QString asked(const QString& prompt, QWidget* parent)
{
    return ui::inputText(prompt, {}, {}, parent).value_or(QString()).trimmed();
}

} // namespace

DefinitionCommands::DefinitionCommands(ReportTree& tree, ReportPageHost& host, std::function<void(int)> loadTree, QWidget* parent)
    : m_tree(tree), m_host(host), m_loadTree(std::move(loadTree)), m_parent(parent)
{
}

bool DefinitionCommands::refused(const common::StoreResult& result)
{
    if (!result)
        warn(result.message, m_parent);
    return !result;
}

void DefinitionCommands::reloadAt(const QTreeWidgetItem* node)
{
    m_loadTree(m_tree.nodeIndex(node));
}

void DefinitionCommands::addDefinition()
{
    QTreeWidgetItem* node = m_tree.selectedNode();
    if (!node)
        return;
    if (node == m_tree.root()) {
        const QString group = asked(QStringLiteral("请输入新增的报表类别"), m_parent);
        if (group.isEmpty() || refused(m_host.store().addGroup(group, m_host.area(), gWorkDate)))
            return;
        m_loadTree(1);
        return;
    }
    if (refused(m_host.store().addReport(node->text(0), m_host.area(), gWorkDate)))
        return;
    reloadAt(node);
}

void DefinitionCommands::deleteDefinition()
{
    QTreeWidgetItem* node = m_tree.selectedNode();
    if (!node || node == m_tree.root())
        return;
    if (node->childCount() > 0) {
        warn(QStringLiteral("此项目存在子名称，不能删除!"), m_parent);
        return;
    }
    if (!m_tree.isReportNode(node) && m_host.store().groupExists(node->text(0))) {
        warn(QStringLiteral("此项目存在隐藏的子名称，不能删除。"), m_parent);
        return;
    }
    if (!confirmed(QStringLiteral("您真的要删除 < ") + node->text(0) + QStringLiteral(" > 及其设置 吗？"), m_parent))
        return;
    QTreeWidgetItem* parent = node->parent();
    const int at = parent->indexOfChild(node);
    const QTreeWidgetItem* next = at > 0 ? parent->child(at - 1) : parent;
    // The definition as the tree read it: one changed or replaced meanwhile is not deleted unseen.
    const std::optional<ReportDefRow> shown = m_tree.shownReport(node);
    if (refused(shown ? m_host.store().deleteReport(*shown) : common::StoreResult::refused(kReportMissing)))
        return;
    reloadAt(next);
}

void DefinitionCommands::renameGroup()
{
    QTreeWidgetItem* node = m_tree.selectedNode();
    if (!node || !node->parent() || node->childCount() == 0)
        return;
    if (!confirmed(QStringLiteral("您真的要更改报表类别吗？"), m_parent))
        return;
    const QString group = asked(QStringLiteral("请输入新的报表类别"), m_parent);
    if (group.isEmpty() || refused(m_host.store().renameGroup(node->text(0), group)))
        return;
    reloadAt(node);
}

void DefinitionCommands::copyReport()
{
    const std::optional<ReportName> report = m_tree.selectedReport();
    if (!report)
        return;
    const QString group = asked(QStringLiteral("请输入新的报表组"), m_parent);
    if (group.isEmpty() || refused(m_host.store().copyReport(report->group, report->name, m_host.area(), group, gWorkDate)))
        return;
    reloadAt(m_tree.selectedNode());
}

} // namespace qm::reports
