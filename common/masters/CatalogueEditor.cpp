/*
 * Builds the tree, list and panel of a catalogue window and keeps them in step, while the derived
 * window supplies the contents through GridTree_NodeClick and Grid_Click. buildBrowse and
 * buildPanel come first: the stop box and the panel buttons are children of FGrid, and a load uses
 * both the tree and the panel. A load runs beginLoad, then addItemNode for each item, then
 * endLoad, which lists the root. Refreshing and some deletes refill the list through the same node
 * click handler, and the panel's buttons go through the toolbar's.
 */
#include "common/masters/CatalogueEditor.h"

#include "common/widgets/KeyedTree.h"
#include "common/widgets/TreePictures.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/NamedWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItemIterator>

namespace qm::common {

namespace {

const QColor kGroupRow(255, 255, 192);
const QColor kStoppedRow(255, 0, 0);

} // namespace

CatalogueEditor::CatalogueEditor() = default;

QHBoxLayout* CatalogueEditor::buildBrowse(const QString& range, const QString& live, const QString& stopped)
{
    buildToolBar({{"Add", u"增加"},
                  {"Del", u"删除"},
                  {"edit", u"编辑"},
                  ui::separator,
                  {"bc", u"保存"},
                  {"qx", u"取消"},
                  ui::separator,
                  {"print", u"打印"},
                  ui::separator,
                  {"import", u"导入"},
                  ui::separator,
                  {"close", u"关闭"}},
                 {QStringLiteral("Add"), QStringLiteral("Del"), QStringLiteral("edit"), QStringLiteral("bc"),
                  QStringLiteral("qx"), QStringLiteral("print"), QStringLiteral("close")});

    GridTree = new KeyedTree(this);
    GridTree->setObjectName(QStringLiteral("GridTree"));
    // The order follows the Picture enum (detail, group, root), by which nodes are later given
    // their picture.
    GridTree->setPictures({TreePictures::detailAccount(), TreePictures::summaryAccount(), TreePictures::root()});
    connect(GridTree, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { GridTree_NodeClick(node); }));

    Label1 = new QLabel(range, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    const QString ranges[] = {live, stopped};
    // Index 0 is the live choice and 1 the stopped one. Neither button is connected to anything
    // here, so switching leaves the list as it is until CateFwCMD is pressed.
    for (int i = 0; i < 2; ++i)
        row->addWidget(OptCateFW[i] = ui::named(new QRadioButton(ranges[i], this), QStringLiteral("OptCateFW(%1)").arg(i)));
    OptCateFW[0]->setChecked(true);
    CateFwCMD = new QPushButton(QStringLiteral("应用刷新"), this);
    CateFwCMD->setObjectName(QStringLiteral("CateFwCMD"));
    connect(CateFwCMD, &QPushButton::clicked, this, ui::guarded(this, [this] { CateFwCMD_Click(); }));
    row->addWidget(CateFwCMD);
    row->addStretch();

    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(Grid, &ui::FlexGrid::click, this, ui::guarded(this, [this] { Grid_Click(); }));
    return row;
}

QGridLayout* CatalogueEditor::buildPanel()
{
    FGrid = new QGroupBox(QStringLiteral("属性"), this);
    FGrid->setObjectName(QStringLiteral("FGrid"));
    FGrid->hide();
    return new QGridLayout(FGrid);
}

QCheckBox* CatalogueEditor::buildStopBox()
{
    DelFlag = new QCheckBox(QStringLiteral("停止使用"), FGrid);
    DelFlag->setObjectName(QStringLiteral("DelFlag"));
    return DelFlag;
}

void CatalogueEditor::addPanelButtons(QGridLayout* grid, int row)
{
    auto* buttons = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("保存"), QStringLiteral("取消")};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = ui::named(new QPushButton(captions[i], FGrid), QStringLiteral("Command1(%1)").arg(i));
        // Qt lets an auto-default button in a dialog answer Enter; with this off, Enter in a panel
        // field does not press 保存 or 取消.
        Command1[i]->setAutoDefault(false);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
        buttons->addWidget(Command1[i]);
    }
    grid->addLayout(buttons, row, 0, 1, 2);
}

// Repeats the click on the selected node, so the window's handler reads the live or stopped choice
// afresh. With no node selected nothing happens.
void CatalogueEditor::CateFwCMD_Click()
{
    if (QTreeWidgetItem* node = GridTree->selectedNode())
        GridTree_NodeClick(node);
}

void CatalogueEditor::Command1_Click(int Index)
{
    ToolBar_ButtonClick(Index == 0 ? QStringLiteral("bc") : QStringLiteral("qx"));
}

QTreeWidgetItem* CatalogueEditor::beginLoad(const QString& rootText)
{
    setWindowTitle(TableName);
    FGrid->setEnabled(false);
    GridTree->removeAll();
    return GridTree->add(KeyedTree::kRootKey, gYearText + rootText, RootPicture);
}

// Selecting a node in code does not emit itemClicked, so the handler is called directly to fill
// the list. The panel is hidden last, whatever that handler did with it.
void CatalogueEditor::endLoad(QTreeWidgetItem* root)
{
    root->setExpanded(true);
    GridTree->select(root);
    GridTree_NodeClick(root);
    FGrid->hide();
}

QTreeWidgetItem* CatalogueEditor::addItemNode(const QString& key, const QString& text, bool detail, const QString& code,
                                              const QString& parentKey)
{
    QTreeWidgetItem* node = GridTree->add(key, text, detail ? DetailPicture : GroupPicture, parentKey);
    // The tree may give back no node; it is then left untagged and the caller receives null.
    if (node)
        KeyedTree::setTag(node, code);
    return node;
}

// Being a group outweighs being stopped: a stopped group keeps the group colour, and only detail
// items turn red.
QColor CatalogueEditor::rowColour(bool detail, bool stopped) const
{
    return !detail ? kGroupRow : stopped ? kStoppedRow : palette().color(QPalette::Base);
}

// The node goes first, so a reload works from the selection left after the removal. From row 2 on
// the list row is dropped in place along with its ID, which sits one lower: row 3 is m_rowIds[2].
// m_canChange is cleared after the reload, because the click handler may have set it, and
// applyState then works from the final value.
void CatalogueEditor::removeDeleted(const QString& key, int row)
{
    GridTree->removeNode(key);
    if (row >= 2) {
        Grid->removeItem(row);
        m_rowIds.remove(row - 1);
    } else if (QTreeWidgetItem* selected = GridTree->selectedNode()) {
        GridTree_NodeClick(selected);
    }
    m_canChange = false;
    applyState();
}

QVector<MasterListLine> CatalogueEditor::treeLines(bool codes) const
{
    QVector<MasterListLine> lines;
    for (QTreeWidgetItemIterator it(GridTree); *it; ++it) {
        const QString key = KeyedTree::key(*it);
        // mid(1) drops the leading "K", so "K12" prints as 12. Without codes the second column
        // stays empty, which keeps the text in the third.
        if (key != KeyedTree::kRootKey)
            lines.push_back({{key.mid(1), codes ? KeyedTree::tag(*it) : QString(), (*it)->text(0)}});
    }
    return lines;
}

void CatalogueEditor::printLines(const QVector<MasterListLine>& lines)
{
    printMasterList(gYearText + TableName + QStringLiteral(" 明细表"), lines, ListOutput::Preview, this);
}

} // namespace qm::common
