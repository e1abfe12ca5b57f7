#include "common/pickers/ListPicker.h"

#include "common/widgets/TreePictures.h"
#include "common/widgets/KeyedTree.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea> // WindowRegistry.h hands out a QPointer<QMdiArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::common {

ListPicker::ListPicker(const Design& design) : m_design(design)
{
    setWindowTitle(design.caption);
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"que", u"查询"}, {"xz", u"选入"}, {"pri", u"打印"}, {"clo", u"关闭"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });

    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    watchList(*Grid);
    connect(Grid, &ui::FlexGrid::click, this, ui::guarded(this, &ListPicker::updateChooseButton));
    connect(Grid, &ui::FlexGrid::rowColChange, this, ui::guarded(this, [this] {
                if (isVisible())
                    updateChooseButton();
            }));

    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();

    auto* body = new QHBoxLayout;
    if (design.treeWidthTwips > 0) {
        SUPhsTree = new common::KeyedTree(this);
        SUPhsTree->setObjectName(QStringLiteral("SUPhsTree"));
        SUPhsTree->setPictures({common::TreePictures::group()});
        SUPhsTree->setFixedWidth(ui::twips(design.treeWidthTwips));
        connect(SUPhsTree, &QTreeWidget::itemClicked, this,
                ui::guarded(this, [this](QTreeWidgetItem* node) { treeNodeClick(node); }));
        // A node reached with the keyboard lists its entries as a click does: else the list
        // would still show another node's, and "选入" would choose one of those.
        connect(SUPhsTree, &QTreeWidget::currentItemChanged, this, ui::guarded(this, [this](QTreeWidgetItem* node) {
                    if (node)
                        treeNodeClick(node);
                }));
        body->addWidget(SUPhsTree);
    }
    body->addWidget(Grid, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addLayout(body, 1);
    setDesignSize(design.widthTwips, design.heightTwips);
    layout->activate();

    Grid->setRows(1);
    Grid->setFixedRows(0);
    Grid->setFixedCols(0);
    updateChooseButton();
}

QAction* ListPicker::button(const QString& key) const
{
    return ToolBar->button(key);
}

int ListPicker::gridWidthTwips() const
{
    return ui::pixelsToTwips(Grid->width());
}

void ListPicker::showList(const PickerList& list)
{
    Grid->setRedraw(false);
    const PickerTable table(list.columns);
    table.lay(*Grid, {list.titleHeight, Qt::AlignCenter, 0, gridWidthTwips() - list.margin});
    if (Grid->cols() == 0)
        Grid->setCols(1);
    // The picker shows lists of other kinds in turn: a column this one leaves to the general rule
    // forgets the alignment a list before gave it.
    for (int c = 0; c < list.columns.size(); ++c) {
        if (list.columns.at(c).alignment.toInt() == 0)
            Grid->setColAlignment(c, {});
    }
    table.append(*Grid, list.entries(), false);
    if (!list.rows.isEmpty()) {
        Grid->setCol(0);
        Grid->setRow(1);
        Grid->setTopRow(1);
    } else {
        // Without entries the titles are an ordinary row.
        Grid->setFixedRows(0);
        Grid->setRow(0);
    }
    Grid->setRedraw(true);
    updateChooseButton();
}

QVector<QStringList> ListPicker::entries() const
{
    QVector<QStringList> out;
    for (int r = 1; r < Grid->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < Grid->cols(); ++c)
            cells << Grid->textMatrix(r, c);
        out << cells;
    }
    return out;
}

std::optional<int> ListPicker::currentId() const
{
    return dataRowCurrent() ? Grid->cellAs<int>(Grid->row(), 0) : std::nullopt;
}

bool ListPicker::dataRowCurrent() const
{
    return Grid->rows() > 1 && Grid->row() >= 1;
}

void ListPicker::updateChooseButton()
{
    button(QStringLiteral("xz"))->setEnabled(dataRowCurrent());
}

void ListPicker::Form_Activate()
{
    button(QStringLiteral("xz"))->setEnabled(Grid->rows() > 1);
}

void ListPicker::ToolBar_ButtonClick(const QString& key)
{
    if (key == u"xz")
        xz_Click();
    else if (key == u"clo")
        clo_Click();
}

void ListPicker::xz_Click()
{
    if (m_design.chooseReportsSelected)
        Selected = dataRowCurrent();
    hide();
}

void ListPicker::clo_Click()
{
    if (m_design.chooseReportsSelected)
        Selected = false;
    button(QStringLiteral("xz"))->setEnabled(false);
    if (m_design.closeUnloads)
        ui::unload(*this);
    else
        hide();
}

// Enter and a double click press "选入" whatever its state: with no data row current the window
// closes and the caller finds no choice.
void ListPicker::listEnter()
{
    xz_Click();
}

void ListPicker::listDoubleClick()
{
    // Row 0 holds the titles, fixed or not. The row double-clicked is the one chosen, whatever
    // row was current before.
    if (Grid->mouseRow() < 1)
        return;
    Grid->setRow(Grid->mouseRow());
    xz_Click();
}

void ListPicker::listEscape()
{
    if (!m_design.escapeCancels)
        return;
    Selected = false;
    button(QStringLiteral("xz"))->setEnabled(false);
    hide();
}

} // namespace qm::common
