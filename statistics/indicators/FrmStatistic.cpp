/*
 * Lets the user pick indicators from a list that is rebuilt for each tree node clicked. Form_Load
 * must run first, as it makes the store and fills the tree; Form_Activate then selects the root
 * and loads its items. Grid row r shows m_rows[r - 1], and the marks exist only as text in the
 * grid's mark column. Check1 floats over the current mark cell, and its tick reaches the grid only
 * through writeBack. m_handMarked decides whether a change of Check2 may overwrite the rows.
 */
#include "statistics/indicators/FrmStatistic.h"

#include "common/widgets/KeyedTree.h"
#include "common/widgets/TreePictures.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/indicators/IndicatorStore.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qm::statistics {

using common::KeyedTree;

namespace {

struct PickerColumn {
    const char16_t* head;
    double share;
    bool left;
};
// clang-format off
const PickerColumn kPickerColumns[FrmStatistic::kColumns] = {
    {u"指标选择", 0.08, false},     {u"指标编号", 0.10, false},      {u"统计指标/标志名称", 0.25, true},
    {u"助记码", 0.10, true},        {u"统计编码", 0.10, false},      {u"计量单位", 0.15, false},
    {u"统计指标/标志", 0.04, false}, {u"有效行指标", 0.05, false},   {u"指标组合", 0.10, false},
    {u"宾栏1列小数位", 0.05, false}, {u"宾栏2列小数位", 0.05, false}, {u"宾栏3列小数位", 0.05, false},
    {u"宾栏4列小数位", 0.05, false}, {u"统计标志长度", 0.05, false},  {u"指标ID", 0.05, false},
};
// clang-format on
constexpr int kMinPickerColumnTwips = 600;
// Column shares are applied to at least this width, so the columns stay usable when the grid has
// not been laid out yet.
constexpr int kDesignPickerListTwips = 11895 - 300;

QString optionalText(const std::optional<int>& n)
{
    // A number that is not set gives an empty cell, which keeps it apart from a 0.
    return n ? QString::number(*n) : QString();
}

QStringList pickerCells(const IndicatorRow& r)
{
    // The cells follow kPickerColumns, and the caller reads kColumns of them: nine fixed ones,
    // four decimals, the flag length and the ID make 15. The first is the mark, so a freshly
    // listed row starts unmarked.
    const QString yes = ValueColumns::kUsed;
    const QString no = ValueColumns::kUnused;
    QStringList cells = {no,
                         r.code,
                         r.name,
                         r.zjm,
                         r.tjbm,
                         r.unit,
                         r.values.tjzb ? yes : no,
                         r.activeLines ? yes : no,
                         ValueColumns::maskText(r.values.valuType)};
    for (const std::optional<int>& d : r.values.decimals)
        cells << optionalText(d);
    cells << optionalText(r.values.flagLength) << QString::number(r.id);
    return cells;
}

} // namespace

FrmStatistic::FrmStatistic()
{
    setObjectName(QStringLiteral("FrmStatistic"));
    setWindowTitle(QStringLiteral("统计指标信息"));
    common::applyPickerLook(*this);
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"), {{"xz", u"选入"}, {"clo", u"关闭"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    GridTree = new KeyedTree(this);
    GridTree->setObjectName(QStringLiteral("GridTree"));
    GridTree->setPictures({common::TreePictures::group()});
    connect(GridTree, &QTreeWidget::itemClicked, this, ui::guarded(this, &FrmStatistic::GridTree_NodeClick));
    connect(GridTree, &KeyedTree::keyboardMove, this, ui::guarded(this, &FrmStatistic::GridTree_NodeClick));

    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setWordWrap(true);
    connect(Grid, &ui::FlexGrid::click, this, ui::guarded(this, &FrmStatistic::Grid_Click));
    // writeBack writes to the grid's current cell, so it depends on this signal arriving while the
    // cell being left is still the current one.
    connect(Grid, &ui::FlexGrid::leaveCell, this, ui::guarded(this, &FrmStatistic::writeBack));
    connect(Grid, &ui::FlexGrid::scroll, this, ui::guarded(this, &FrmStatistic::writeBack));
    connect(Grid, &ui::FlexGrid::rowColChange, this, ui::guarded(this, &FrmStatistic::Grid_RowColChange));
    watchList(*Grid);

    // Both boxes are children of the grid because placeBox positions them with the grid's own cell
    // rectangles.
    Check1 = new QCheckBox(Grid);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAutoFillBackground(true);
    Check1->setBackgroundRole(QPalette::Light);
    Check1->hide();
    connect(Check1, &QCheckBox::toggled, this, ui::guarded(this, &FrmStatistic::Check1_Click));
    Check2 = new QCheckBox(Grid);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->hide();
    connect(Check2, &QCheckBox::toggled, this, ui::guarded(this, &FrmStatistic::Check2_Click));

    auto* body = new QHBoxLayout;
    body->addWidget(GridTree);
    body->addWidget(Grid, 1);
    GridTree->setFixedWidth(ui::twips(3345));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addLayout(body, 1);
    setDesignSize(15225, 8235);
}

FrmStatistic::~FrmStatistic() = default;

QAction* FrmStatistic::button(const QString& key) const
{
    return ToolBar->button(key);
}

void FrmStatistic::Form_Load()
{
    m_store = std::make_unique<IndicatorStore>(core::SharedConnection());
    Selected = false;
    GridTree->removeAll();
    GridTree->add(KeyedTree::kRootKey, QStringLiteral("统计指标/标志信息"), 1);
    // A group with a code of the top length hangs under the root; for any other, preItem is
    // dereferenced and must be set.
    for (const IndicatorRow& g : m_store->groupTree()) {
        const QString parent =
            g.code.size() == IndicatorRow::kTopCodeLength ? KeyedTree::kRootKey : IndicatorRow::keyOf(*g.preItem);
        // The tag keeps the group's code, which GridTree_NodeClick passes to the store to say
        // whose items to list.
        if (QTreeWidgetItem* node = GridTree->add(g.key(), g.name.trimmed(), 1, parent))
            KeyedTree::setTag(node, g.code);
    }
    GridTree->node(KeyedTree::kRootKey)->setExpanded(true);
}

// Each showing lists the root's items under the condition of the moment.
void FrmStatistic::Form_Activate()
{
    core::DisableCloseButton(this);
    QTreeWidgetItem* root = GridTree->node(KeyedTree::kRootKey);
    GridTree->select(root);
    // Called directly, so the items are read again even when the root was already selected.
    GridTree_NodeClick(root);
}

void FrmStatistic::buildHeader()
{
    // Without the blocker, writeBack or Grid_RowColChange could run on a half-built grid while
    // m_rows still holds the previous list.
    const QSignalBlocker quiet(Grid);
    Grid->setRedraw(false);
    Grid->clear();
    Grid->setRows(1);
    Grid->setCols(kColumns);
    // The heading stays an ordinary row until item rows exist below it; an empty result leaves it
    // so.
    Grid->setFixedRows(0);
    Grid->setFixedCols(0);
    Grid->setRowHeight(0, ui::twips(800));
    const int width = std::max(ui::twips(kDesignPickerListTwips), Grid->width() - ui::twips(300));
    for (int c = 0; c < kColumns; ++c) {
        Grid->setTextMatrix(0, c, QString::fromUtf16(kPickerColumns[c].head));
        // The shares add up to 1.27, so the columns together are wider than the width they are
        // taken from. At 11595 twips a share of 0.04 gives about 464, which is raised to 600.
        Grid->setColWidth(c, std::max(ui::twips(kMinPickerColumnTwips), qRound(width * kPickerColumns[c].share)));
        Grid->setColAlignment(c, kPickerColumns[c].left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        Grid->setFixedAlignment(c, Qt::AlignCenter);
    }
    m_rows.clear();
    Grid->setRedraw(true);
}

void FrmStatistic::placeBox(QCheckBox* box, int row, int col)
{
    // The rectangle holds only for the present scroll position, which is why a scroll runs
    // writeBack and takes Check1 away.
    const QRect cell = Grid->cellRect(row, col);
    box->setGeometry(cell.left() + 2, cell.top() + 1, std::min(cell.width() - 4, ui::twips(490)), std::max(1, cell.height() - 2));
    box->raise();
    box->show();
}

void FrmStatistic::GridTree_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    // With Check1 hidden, writeBack does nothing during the rebuild. Marks made in the previous
    // group go with its rows.
    Check1->hide();
    buildHeader();
    placeBox(Check2, 0, kMarkCol);
    button(QStringLiteral("xz"))->setEnabled(false);
    button(QStringLiteral("clo"))->setEnabled(true);
    const bool root = KeyedTree::key(Node) == KeyedTree::kRootKey;
    // The root passes an empty code. cxTJ is read at each click, so a changed condition takes
    // effect with the next node.
    m_rows = m_store->details(root ? QString() : KeyedTree::tag(Node), cxTJ);
    if (m_rows.isEmpty())
        return;
    {
        const QSignalBlocker quiet(Grid);
        Grid->setRedraw(false);
        Grid->setRows(1 + static_cast<int>(m_rows.size()));
        Grid->setFixedRows(1);
        for (int i = 0; i < m_rows.size(); ++i) {
            const QStringList cells = pickerCells(m_rows[i]);
            for (int c = 0; c < kColumns; ++c)
                Grid->setTextMatrix(i + 1, c, cells[c]);
        }
        Grid->setRedraw(true);
    }
    // Column 1 is made current, not the mark column, so Check1 does not appear until the user goes
    // there.
    Grid->setRow(1);
    Grid->setCol(1);
    // Both handlers are called directly, so the boxes and buttons fit the new rows whether or not
    // setting the cell raised a signal.
    Grid_RowColChange();
    Grid_Click();
}

bool FrmStatistic::itemRowCurrent() const
{
    return !m_rows.isEmpty() && Grid->row() >= 1 && Grid->row() <= m_rows.size();
}

void FrmStatistic::Grid_Click()
{
    button(QStringLiteral("xz"))->setEnabled(itemRowCurrent());
    button(QStringLiteral("clo"))->setEnabled(true);
}

bool FrmStatistic::listKeyDown(int virtualKey)
{
    Grid_Click();
    return PickerDialog::listKeyDown(virtualKey);
}

void FrmStatistic::Grid_DblClick()
{
    // Once the window is hidden, a further double-click or Enter no longer changes the choice.
    if (!itemRowCurrent() || !isVisible())
        return;
    Selected = true;
    xz_Click();
}

void FrmStatistic::ToolBar_ButtonClick(const QString& key)
{
    if (key == u"xz") {
        xz_Click();
    } else if (key == u"clo") {
        Selected = false;
        ui::unload(*this);
    }
}

void FrmStatistic::xz_Click()
{
    if (!itemRowCurrent()) {
        Selected = false;
    } else {
        // This must come before hide(): marked() reads only the grid, and once the window is
        // hidden Check1 is no longer visible, so writeBack would drop the tick.
        writeBack();
        Selected = true;
    }
    hide();
}

void FrmStatistic::Grid_RowColChange()
{
    // With three rows marked through Check2, unticking row 2 sets m_handMarked. On leaving the
    // cell row 2 turns unmarked, Check2 is unticked here, and Check2_Click leaves rows 1 and 3
    // alone because of the flag.
    bool anyUnmarked = false;
    for (int r = 1; r <= m_rows.size(); ++r)
        anyUnmarked = anyUnmarked || Grid->textMatrix(r, kMarkCol) != ValueColumns::kUsed;
    if (anyUnmarked) {
        // Unticking runs the box's click rule, which sees the flag as it stood.
        Check2->setChecked(false);
        m_handMarked = false;
    }
    if (Grid->col() == kMarkCol && itemRowCurrent()) {
        Check1->setChecked(Grid->textMatrix(Grid->row(), kMarkCol) == ValueColumns::kUsed);
        placeBox(Check1, Grid->row(), kMarkCol);
        Check1->setFocus();
    }
}

void FrmStatistic::writeBack()
{
    // Check1 speaks for the current cell only while it is visible over it; in any other state its
    // tick belongs to no row.
    if (Grid->col() != kMarkCol || !Check1->isVisible() || !itemRowCurrent())
        return;
    Grid->setTextMatrix(Grid->row(), kMarkCol, Check1->isChecked() ? ValueColumns::kUsed : ValueColumns::kUnused);
    Check1->hide();
}

void FrmStatistic::Check1_Click()
{
    m_handMarked = true;
}

void FrmStatistic::Check2_Click()
{
    // Rows marked by hand are kept. Check1 is hidden without writing back, as its tick may no
    // longer match the cell.
    if (!m_handMarked)
        for (int r = 1; r <= m_rows.size(); ++r)
            Grid->setTextMatrix(r, kMarkCol, Check2->isChecked() ? ValueColumns::kUsed : ValueColumns::kUnused);
    Check1->hide();
}

std::optional<IndicatorRow> FrmStatistic::chosen() const
{
    // This follows the current row and ignores the marks.
    if (!Selected || !itemRowCurrent())
        return std::nullopt;
    return m_rows.at(Grid->row() - 1);
}

QVector<IndicatorRow> FrmStatistic::marked() const
{
    // Selected is not looked at here, so a caller must test it before using the marked rows.
    QVector<IndicatorRow> out;
    for (int r = 1; r <= m_rows.size(); ++r)
        if (Grid->textMatrix(r, kMarkCol) == ValueColumns::kUsed)
            out << m_rows.at(r - 1);
    return out;
}

} // namespace qm::statistics
