// The report tree and the report list of the report window.

#include "reports/manager/FrmReport.h"

#include "common/widgets/KeyedTree.h"
#include "common/widgets/TreePictures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QStyle>

namespace qm::reports {

namespace {

// Numbered from 1 in the order in which LoadReportTree hands its pictures to setPictures, so that
// list and these names have to change together.
enum Picture { RootPicture = 1, GroupPicture, ReportPicture };

const QString kRootKey = QStringLiteral("K");

struct Column {
    const char16_t* header;
    int widthTwips;
};
// The order is relied on by column number elsewhere: InitReportGrid fills 0 to 3 by hand, and the
// tree and grid handlers find a report by column 0 (name) and column 3 (group).
constexpr std::array<Column, 4> kListColumns{{{u"报表名", 1500}, {u"模板册路径", 4000}, {u"说  明", 1200}, {u"类  别", 1800}}};

// Turns a widget's painting off while it is filled, and on again however the filling ends.
class PaintPause {
public:
    explicit PaintPause(QWidget* widget) : m_widget(widget) { m_widget->setUpdatesEnabled(false); }
    ~PaintPause() { m_widget->setUpdatesEnabled(true); }
    PaintPause(const PaintPause&) = delete;
    PaintPause& operator=(const PaintPause&) = delete;

private:
    QWidget* m_widget;
};

} // namespace

// The length in front of the name keeps a slash inside a group name from imitating a report key.
// Group "a/b" becomes "K3:a/b", while report "b" of group "a" becomes "K1:a/b"; without the length
// both would read "Ka/b".
QString FrmReport::groupKey(const QString& group)
{
    return kRootKey + QString::number(group.size()) + u':' + group;
}

QString FrmReport::reportKey(const QString& group, const QString& report)
{
    return groupKey(group) + u'/' + report;
}

// Depth decides, not the missing children alone: a group without reports in this area is childless
// too, but its parent is the root, which has no parent.
bool FrmReport::isReportNode(const QTreeWidgetItem* node) const
{
    return node && node->childCount() == 0 && node->parent() && node->parent()->parent();
}

// indexOf gives -1 for an unknown node, so the result is 0 there and 1 for the root.
int FrmReport::nodeIndex(const QTreeWidgetItem* node) const
{
    return static_cast<int>(m_nodes.indexOf(node)) + 1;
}

// Rebuilds tree and list and selects the node at the 1-based index. The index is written back when
// the new tree is shorter: 9 with six nodes left becomes 6.
void FrmReport::LoadReportTree(int& index)
{
    CashrunGrid->setRows(1);
    {
        const PaintPause pause(CashrunTree);
        // Asked before removeAll, while the root of an earlier build still shows that the pictures
        // are set.
        if (CashrunTree->topLevelItemCount() == 0)
            CashrunTree->setPictures({common::TreePictures::root(), common::TreePictures::group(),
                                      style()->standardIcon(QStyle::SP_FileIcon)});
        CashrunTree->removeAll();
        // The vector holds plain pointers to the tree's items, so it is emptied together with the
        // tree.
        m_nodes.clear();
        m_root = CashrunTree->add(kRootKey, QStringLiteral("报表分组浏览"), RootPicture);
        m_nodes << m_root;
        // A failure shows its error; the tree keeps the nodes added so far and stays shown.
        ui::runGuarded(this, [this] {
            // One pass over the rows in group order: a group node where the group changes, its
            // reports of the window's area under it. A group met again after another (an engine
            // ordering letter cases apart) keeps its node.
            QString previous;
            for (const ReportDefRow& row : store().allReports()) {
                const QString key = groupKey(row.group);
                // The size test catches the first row: previous is still empty then and would
                // equal an empty group name, which would leave that group without a node.
                if (m_nodes.size() == 1 || row.group != previous) {
                    if (!CashrunTree->node(key))
                        m_nodes << CashrunTree->add(key, row.group, GroupPicture, kRootKey);
                    previous = row.group;
                }
                // The area is tested after the group was added, so a group whose reports all
                // belong to other areas still appears, without children.
                if (row.area == frmType)
                    if (QTreeWidgetItem* report = CashrunTree->add(reportKey(row.group, row.name), row.name, ReportPicture, key))
                        m_nodes << report;
            }
        });
        CashrunTree->expandAll();
    }
    // The root is in m_nodes even after a failed read, so the upper bound is at least 1 and the
    // clamp stays valid.
    index = std::clamp(index, 1, static_cast<int>(m_nodes.size()));
    QTreeWidgetItem* node = m_nodes.at(index - 1);
    CashrunTree->select(node);
    ui::runGuarded(this, [&] { CashrunTree_NodeClick(node); });
}

// Sets the toolbar and the list for a node: the root lists the whole area, a group its reports,
// and a report the whole group with its own row selected.
void FrmReport::CashrunTree_NodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    ReportListQuery query{frmType, std::nullopt};
    const bool report = isReportNode(node);
    if (node == m_root) {
        SetToolbarState(QStringLiteral("Root"));
    } else {
        SetToolbarState(QStringLiteral("Branch"));
        if (report)
            SetToolbarState(QStringLiteral("Leaf"));
        query.group = report ? node->parent()->text(0) : node->text(0);
    }
    strSQL = query;
    InitReportGrid(query);
    // query.group has a value here, because a report node is never the root. Name and group are
    // both compared, as the heading row is skipped by starting at 1.
    if (report)
        for (int r = 1; r < CashrunGrid->rows(); ++r)
            if (CashrunGrid->textMatrix(r, 0) == node->text(0) && CashrunGrid->textMatrix(r, 3) == *query.group) {
                CashrunGrid->setRow(r);
                CashrunGrid->setCol(0);
                CashrunGrid->setRowSel(r);
                CashrunGrid->setColSel(3);
                break;
            }
    refreshFileFilter();
}

void FrmReport::InitReportGrid(const ReportListQuery& query)
{
    const PaintPause pause(CashrunGrid);
    CashrunGrid->clear();
    CashrunGrid->setRows(2);
    CashrunGrid->setCols(4);
    CashrunGrid->setFixedCols(0);
    CashrunGrid->setFixedRows(1);
    CashrunGrid->setRowHeight(0, ui::twips(500));
    for (int c = 0; c < 4; ++c) {
        CashrunGrid->setTextMatrix(0, c, QString::fromUtf16(kListColumns[static_cast<std::size_t>(c)].header));
        CashrunGrid->setColWidth(c, ui::twips(kListColumns[static_cast<std::size_t>(c)].widthTwips));
        CashrunGrid->setFixedAlignment(c, Qt::AlignCenter);
        CashrunGrid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The rows are read after the heading is laid; the grid is then cut back to that heading and
    // grows by one row per report. With the heading alone rows() is 1, so the first report lands
    // in row 1.
    const QVector<ReportDefRow> rows = store().list(query);
    CashrunGrid->setRows(1);
    for (const ReportDefRow& row : rows) {
        const int r = CashrunGrid->rows();
        CashrunGrid->setRows(r + 1);
        CashrunGrid->setTextMatrix(r, 0, row.name);
        CashrunGrid->setTextMatrix(r, 1, row.book);
        CashrunGrid->setTextMatrix(r, 2, row.description);
        CashrunGrid->setTextMatrix(r, 3, row.group);
    }
    // No report is current after filling; CashrunTree_NodeClick moves the row afterwards for a
    // report node.
    CashrunGrid->setRow(0);
}

void FrmReport::CashrunGrid_Click()
{
    const int r = CashrunGrid->row();
    if (CashrunGrid->rows() < 2 || CashrunGrid->textMatrix(r, 3).trimmed().isEmpty())
        return;
    // The tree node is found again from the row's own texts, so columns 0 and 3 must hold name and
    // group exactly as reportKey got them while the tree was built.
    QTreeWidgetItem* node = CashrunTree->node(reportKey(CashrunGrid->textMatrix(r, 3), CashrunGrid->textMatrix(r, 0)));
    if (!node) {
        // No report of this row in the tree (the heading row): no report command applies. Look
        // only switches pages, so it stays as it is.
        for (const char* key : {"Copy", "Edit", "Print", "Total"})
            if (QAction* button = ToolBar->button(QString::fromLatin1(key)))
                button->setEnabled(false);
        return;
    }
    CashrunTree->select(node);
    SetToolbarState(QStringLiteral("Leaf"));
}

} // namespace qm::reports
