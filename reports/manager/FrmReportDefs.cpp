// The toolbar commands of the report window that keep the definitions, and the parameter rows
// with the unit list of a consolidation.

#include "reports/manager/FrmReport.h"

#include "common/widgets/KeyedTree.h"
#include "core/SignInContext.h"
#include "platform/error/NumberedError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "reports/common/Prompts.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace qm::reports {

namespace {

const QString kCommandFailed = QStringLiteral("同组中存在相同表名或其他系统问题,请检查核实。");

// A cancelled prompt and one holding just blanks both come back as an empty string, so callers
// need a single isEmpty test.
QString asked(const QString& prompt, QWidget* parent)
{
    return ui::inputText(prompt, {}, {}, parent).value_or(QString()).trimmed();
}

} // namespace

// Runs the command for the pressed button; an unknown key does nothing. Numbered errors from all
// the commands end here, shown with the common text followed by the error's own description.
void FrmReport::ToolBar_ButtonClick(const QString& key)
{
    try {
        if (key == u"Add")
            addDefinition();
        else if (key == u"Del")
            deleteDefinition();
        else if (key == u"Rename")
            renameGroup();
        else if (key == u"Copy")
            copyReport();
        else if (key == u"Edit")
            editDefinition();
        else if (key == u"Save")
            saveDefinition();
        else if (key == u"Print")
            openGeneratePage();
        else if (key == u"Total")
            openConsolidationPage();
        else if (key == u"Look") {
            if (SSTab1->currentIndex() != 3)
                SSTab1->setCurrentIndex(3);
        } else if (key == u"Close") {
            // Excel is reset while the window still exists; the unload comes last.
            ResetExcel(false);
            ui::unload(*this);
        }
    } catch (const error::NumberedError& e) {
        ui::message(kCommandFailed + e.description(), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    }
}

// Warns and returns true when the store turned a change down. Callers write "isEmpty() ||
// refused(...)", so with an empty name the store is not called at all.
bool FrmReport::refused(const common::StoreResult& result)
{
    if (!result)
        warn(result.message, this);
    return !result;
}

void FrmReport::reloadAt(const QTreeWidgetItem* node)
{
    // The position is taken before the reload, as the node itself cannot be relied on once the
    // tree has been filled again.
    int index = nodeIndex(node);
    LoadReportTree(index);
}

// On the root it asks for a new group and reloads at index 1; elsewhere it adds a report without
// asking for a name and reloads at the selected node's position.
void FrmReport::addDefinition()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (!node)
        return;
    if (node == m_root) {
        const QString group = asked(QStringLiteral("请输入新增的报表类别"), this);
        if (group.isEmpty() || refused(store().addGroup(group, frmType, gWorkDate)))
            return;
        int root = 1;
        LoadReportTree(root);
        return;
    }
    if (refused(store().addReport(node->text(0), frmType, gWorkDate)))
        return;
    reloadAt(node);
}

// Deletes a childless entry after a confirmation. The root and entries with children are turned
// away before the user is asked.
void FrmReport::deleteDefinition()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (!node || node == m_root)
        return;
    if (node->childCount() > 0) {
        warn(QStringLiteral("此项目存在子名称，不能删除!"), this);
        return;
    }
    // The tree shows no children, yet the store still knows the group, so it has reports that are
    // not displayed; deleting is refused.
    if (!isReportNode(node) && store().groupExists(node->text(0))) {
        warn(QStringLiteral("此项目存在隐藏的子名称，不能删除。"), this);
        return;
    }
    if (!confirmed(QStringLiteral("您真的要删除 < ") + node->text(0) + QStringLiteral(" > 及其设置 吗？"), this))
        return;
    QTreeWidgetItem* parent = node->parent();
    const int at = parent->indexOfChild(node);
    // Chosen before the deletion, while the neighbours are still known: the entry at position 2
    // hands over to the one at position 1, and the first entry hands over to its parent.
    const QTreeWidgetItem* next = at > 0 ? parent->child(at - 1) : parent;
    if (refused(store().deleteReport(parent->text(0), node->text(0), frmType)))
        return;
    reloadAt(next);
}

void FrmReport::renameGroup()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    // Lets through groups that have at least one report; the root, reports and empty groups do
    // nothing.
    if (!node || !node->parent() || node->childCount() == 0)
        return;
    if (!confirmed(QStringLiteral("您真的要更改报表类别吗？"), this))
        return;
    const QString group = asked(QStringLiteral("请输入新的报表类别"), this);
    if (group.isEmpty() || refused(store().renameGroup(node->text(0), group)))
        return;
    reloadAt(node);
}

void FrmReport::copyReport()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (!isReportNode(node))
        return;
    const QString group = asked(QStringLiteral("请输入新的报表组"), this);
    if (group.isEmpty()
        || refused(store().copyReport(node->parent()->text(0), node->text(0), frmType, group, gWorkDate)))
        return;
    reloadAt(node);
}

// Counts the reports of the selected group in the tree, not in the grid. The grid is expected to
// hold them in rows 1 to this count, with unit rows from count + 1, so 3 reports put the first
// unit in row 4. With the root or nothing selected it is 0.
int FrmReport::reportRowCount() const
{
    const QTreeWidgetItem* node = CashrunTree->selectedNode();
    const QTreeWidgetItem* group = isReportNode(node) ? node->parent() : node;
    return group && group != m_root ? group->childCount() : 0;
}

// Works in both directions: true appends the stored unit rows to the grid, false writes the grid's
// unit rows back to the store. Does nothing unless a report is selected.
void FrmReport::SaveReportParams(bool load)
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (!isReportNode(node))
        return;
    const QString group = node->parent()->text(0);
    const QString report = node->text(0);
    const int first = reportRowCount() + 1;
    if (load) {
        const QVector<ParameterRow> rows = store().parameterRows(group, report);
        if (rows.isEmpty()) {
            CmdTotal->setEnabled(false);
            return;
        }
        for (const ParameterRow& row : rows) {
            const int r = CashrunGrid->rows();
            CashrunGrid->setRows(r + 1);
            CashrunGrid->setTextMatrix(r, 0, row.sheet);
            CashrunGrid->setTextMatrix(r, 1, row.file);
            CashrunGrid->setTextMatrix(r, 2, row.unitKey);
            CashrunGrid->setTextMatrix(r, 3, row.extra);
        }
        BuildUnitList();
        return;
    }
    // Checked before any row is touched, so the rows stored earlier remain when the date text is
    // blank.
    if (ComboDate1->currentText().trimmed().isEmpty()) {
        warn(QStringLiteral("日期格式不正确, 所选报表信息没有保存!"), this);
        return;
    }
    QVector<ParameterRow> rows;
    for (int r = first; r < CashrunGrid->rows(); ++r) {
        // An empty fourth column becomes a single blank, in the grid as well as in the stored row.
        if (CashrunGrid->textMatrix(r, 3).isEmpty())
            CashrunGrid->setTextMatrix(r, 3, QStringLiteral(" "));
        rows.push_back({CashrunGrid->textMatrix(r, 0), CashrunGrid->textMatrix(r, 1), CashrunGrid->textMatrix(r, 2),
                        CashrunGrid->textMatrix(r, 3)});
    }
    // Hands over the complete set, not the changes; rows no longer in the grid are not part of it.
    store().replaceParameterRows(group, report, rows);
}

// Derives the units from the third column of the unit rows. A book with three sheets has its key
// there three times. Has to be called again whenever unit rows are added, because CmdTotal and the
// keys passed to the run depend on it.
void FrmReport::BuildUnitList()
{
    QStringList column;
    for (int r = reportRowCount() + 1; r < CashrunGrid->rows(); ++r)
        column << CashrunGrid->textMatrix(r, 2);
    unitNames = UnitList::fromUnitColumn(column);
    CmdTotal->setEnabled(unitNames.consolidates());
    unitNames.assignCodes(store().unitCodeRows());
}

} // namespace qm::reports
