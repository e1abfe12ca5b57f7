/*
 * Maintains the tree of statistical indicators: browsing it beside a list, and adding, editing or
 * deleting an item through a side panel. SelMode says whether a command acts on the current list
 * row or the selected tree node, and currentId and currentName turn that into an item. addClicked
 * and editClicked set m_editId and open the panel, saveClicked checks and stores what was typed,
 * and browseEntered closes the panel and reloads the list. m_rowIds runs parallel to the list
 * rows, so both must be rebuilt together.
 */
#include "statistics/indicators/FrmsldgzhibiaoGL.h"

#include "common/masters/MasterListPrinter.h"
#include "common/text/Mnemonic.h"
#include "common/widgets/KeyedTree.h"
#include "common/widgets/PickerDialog.h"
#include "common/widgets/TreePictures.h"
#include "core/ColumnLimit.h"
#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Twips.h"
#include "statistics/common/ValueColumnGrid.h"
#include "statistics/indicators/IndicatorStore.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace qm::statistics {

using common::KeyedTree;

namespace {

// The values index TxtPro and Lblpro and give the panel rows and the path of Enter. NoteBox must
// stay last: it has no line edit, and loops over TxtPro stop before it.
enum IndicatorBox { CodeBox, NameBox, MnemonicBox, TjbmBox, UnitBox, NoteBox };

const QString kImport = QStringLiteral("import");
// These are the values of SelMode. An empty SelMode is treated as the tree by currentId and
// currentName.
const QString kTree = QStringLiteral("Tree");
const QString kList = QStringLiteral("List");

// A column keeps this width however narrow the list is; before the window is first laid out the
// list takes its designed width.
constexpr int kMinColumnTwips = 900;
// The designed window width less the tree's 4065 twips and another 300, which leaves 12630.
constexpr int kDesignListTwips = 16995 - 4065 - 300;

QString numberText(const std::optional<int>& n)
{
    return n ? QString::number(*n) : QString();
}

using IndicatorTable = common::RecordTable<IndicatorRow>;

IndicatorTable::Column listColumn(QString head, double share, bool left, std::function<QString(const IndicatorRow&)> text)
{
    // The text function is moved into the column, because the column calls it long after this
    // function has returned.
    IndicatorTable::Column column = IndicatorTable::shared(
        std::move(head), share, [text = std::move(text)](const IndicatorRow& r) { return core::GridCell(text(r)); },
        left ? Qt::AlignLeft : Qt::AlignCenter);
    column.wholeHeading = true; // a share narrower than its heading ("统计指…") widens to it
    return column;
}

// The listed indicators and flags, each cell coloured as its row's item.
IndicatorTable indicatorTable(const std::function<QColor(bool, bool)>& colour)
{
    // Copied into the lambdas by value, since the columns outlive these locals.
    const QString yes = ValueColumns::kUsed;
    const QString no = ValueColumns::kUnused;
    // currentName and nameTaken read the name from grid column 1, so it must keep its place. The
    // "行占位指标" column shows the opposite of activeLines: an item with activeLines set shows "no"
    // there. A group shows "-" for its combination.
    QVector<IndicatorTable::Column> columns = {
        listColumn(QStringLiteral("指标编号"), 0.08, true, [](const IndicatorRow& r) { return r.code; }),
        listColumn(QStringLiteral("统计指标/标志名称"), 0.2, true, [](const IndicatorRow& r) { return r.name; }),
        listColumn(QStringLiteral("助记码"), 0.08, true, [](const IndicatorRow& r) { return r.zjm; }),
        listColumn(QStringLiteral("统计编码"), 0.08, false, [](const IndicatorRow& r) { return r.tjbm; }),
        listColumn(QStringLiteral("计量单位"), 0.08, false, [](const IndicatorRow& r) { return r.unit; }),
        listColumn(QStringLiteral("统计指标/标志"), 0.08, false,
                   [yes, no](const IndicatorRow& r) { return r.values.tjzb ? yes : no; }),
        listColumn(QStringLiteral("行占位指标"), 0.08, false,
                   [yes, no](const IndicatorRow& r) { return r.activeLines ? no : yes; }),
        listColumn(
            QStringLiteral("指标组合"), 0.1, false,
            [](const IndicatorRow& r) { return r.detail ? ValueColumns::maskText(r.values.valuType) : QStringLiteral("-"); }),
    };
    // d is captured by value, so each column keeps its own index: heading 1 reads decimals 0,
    // heading 4 reads decimals 3.
    for (int d = 0; d < 4; ++d) {
        columns << listColumn(QStringLiteral("宾栏%1列小数位").arg(d + 1), 0.08, false,
                              [d](const IndicatorRow& r) { return numberText(r.values.decimals.at(d)); });
    }
    columns << listColumn(QStringLiteral("统计标志长度"), 0.08, false,
                          [](const IndicatorRow& r) { return numberText(r.values.flagLength); });
    // Done after the last column is added, so that the whole row takes one colour.
    for (IndicatorTable::Column& column : columns)
        column.look = [colour](const IndicatorRow& r) { return IndicatorTable::Look{colour(r.detail, r.stopped), {}}; };
    return IndicatorTable(columns);
}

} // namespace

FrmsldgzhibiaoGL::FrmsldgzhibiaoGL()
{
    setObjectName(QStringLiteral("FrmsldgzhibiaoGL"));
    // The table keeps a callback into this window, so it must not be used after the window is
    // gone.
    m_list = indicatorTable([this](bool detail, bool stopped) { return rowColour(detail, stopped); });
    QHBoxLayout* range = buildBrowse(QStringLiteral("指标显示范围:"), QStringLiteral("有效指标"), QStringLiteral("已停用指标"));
    connect(GridTree, &KeyedTree::keyboardMove, this, ui::guarded(this, &FrmsldgzhibiaoGL::GridTree_NodeClick));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* listSide = new QWidget(this);
    auto* listLayout = new QVBoxLayout(listSide);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addLayout(range);
    listLayout->addWidget(Grid, 1);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("split"));
    split->addWidget(GridTree);
    split->addWidget(listSide);
    split->addWidget(buildPanel());
    // Index 1 is the list, so it takes the extra width when the window grows, while the tree and
    // the panel hold theirs.
    split->setStretchFactor(1, 1);
    split->setSizes({ui::twips(4065), ui::twips(9000), ui::twips(5000)});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addWidget(split, 1);
    resize(ui::twips(16995), ui::twips(9285));
    setBrowseControls({GridTree, Grid});
    // This needs FGrid and the code box, so it must follow buildPanel.
    setEditFrame(FGrid, TxtPro[CodeBox]);
}

FrmsldgzhibiaoGL::~FrmsldgzhibiaoGL() = default;

int FrmsldgzhibiaoGL::BIN_to_DEC(const QString& text)
{
    return ValueColumns::BIN_to_DEC(text);
}

QString FrmsldgzhibiaoGL::DEC_to_BIN(int number, int width)
{
    return ValueColumns::DEC_to_BIN(number, width);
}

QWidget* FrmsldgzhibiaoGL::buildPanel()
{
    // The base part comes first, because the captions and boxes below are placed in FGrid and its
    // grid layout.
    QGridLayout* grid = CatalogueEditor::buildPanel();
    const char16_t* labels[] = {u"编  号:*", u"名  称:*", u"注记码:", u"统计编码:", u"计量单位:", u"报表说明:"};
    // These numbers go only into the captions' object names and have gaps, so they differ from the
    // box indexes: Lblpro(4) stands beside TxtPro(3).
    const int labelIndex[] = {0, 2, 3, 4, 6, 8};
    for (int i = 0; i < kBoxes; ++i) {
        Lblpro[i] = new QLabel(QString::fromUtf16(labels[i]), FGrid);
        Lblpro[i]->setObjectName(QStringLiteral("Lblpro(%1)").arg(labelIndex[i]));
        QWidget* box = nullptr;
        // The note takes several lines, so it is held in TxtNote and not in the TxtPro array,
        // although its object name follows the same pattern.
        if (i == NoteBox) {
            TxtNote = new QPlainTextEdit(FGrid);
            TxtNote->setMaximumHeight(ui::twips(900));
            box = TxtNote;
        } else {
            TxtPro[i] = new QLineEdit(FGrid);
            box = TxtPro[i];
        }
        box->setObjectName(QStringLiteral("TxtPro(%1)").arg(i));
        // Needed for eventFilter to see the key presses of the box.
        box->installEventFilter(this);
        Lblpro[i]->setBuddy(box); // a refused paste names the field by its caption
        grid->addWidget(Lblpro[i], i, 0);
        grid->addWidget(box, i, 1);
    }
    Values = new ValueColumnGrid(ValueColumns::Window::Indicators, FGrid);
    Values->setObjectName(QStringLiteral("Values"));
    grid->addWidget(Values, kBoxes, 0, 1, 2);
    grid->addWidget(buildStopBox(), kBoxes + 1, 0, 1, 2);
    addPanelButtons(grid, kBoxes + 2);
    FGrid->setMinimumWidth(ui::twips(5400));
    return FGrid;
}

void FrmsldgzhibiaoGL::Form_Load()
{
    // The store must exist before a load, a node click or a command, all of which use it
    // unchecked.
    m_store = std::make_unique<IndicatorStore>(core::SharedConnection());
    core::limitToColumns(core::SharedConnection(), QStringLiteral("sldgZHiBiao"),
                         {{TxtPro[CodeBox], "Code"},
                          {TxtPro[NameBox], "NAME"},
                          {TxtPro[MnemonicBox], "ZJM"},
                          {TxtPro[TjbmBox], "TJBM"},
                          {TxtPro[UnitBox], "Unit"}});
    buildListHeader();
    // Nothing is picked yet, so edit and delete stay off; applyState has to follow to carry the
    // flag to the controls.
    m_canChange = false;
    applyState();
}

void FrmsldgzhibiaoGL::LoadGrid()
{
    for (QLineEdit* box : TxtPro)
        box->clear();
    TxtNote->clear();
    QTreeWidgetItem* root = beginLoad(QStringLiteral("统计指标/标志信息"));
    // An item that is not a top one hangs under its preItem, which is dereferenced and so must be
    // set.
    for (const IndicatorRow& r : m_store->liveTree())
        addItemNode(r.key(), r.name.trimmed(), r.detail, r.code,
                    r.isTop() ? KeyedTree::kRootKey : IndicatorRow::keyOf(*r.preItem));
    endLoad(root);
}

void FrmsldgzhibiaoGL::buildListHeader()
{
    // The IDs are dropped along with the rows they belong to; a stale one would make a command act
    // on an item no longer listed.
    m_rowIds.clear();
    // The width is in twips. A grid of 9000 twips gives 8700, so the designed 12630 is used; one
    // of 15000 gives 14700. The shares add up to 1.18, so the columns are wider than that width.
    const int width = std::max(kDesignListTwips, ui::pixelsToTwips(Grid->width()) - 300);
    m_list.lay(*Grid, {600, Qt::AlignCenter, 3, width, kMinColumnTwips});
}

void FrmsldgzhibiaoGL::GridTree_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    Grid->setRedraw(false);
    // From here commands act on the clicked node, even though a list row is made current below.
    SelMode = kTree;
    buildListHeader();
    const bool root = KeyedTree::key(Node) == KeyedTree::kRootKey;
    // The root is only a heading, so it can take new items but cannot be edited or deleted itself.
    m_canChange = !root;
    // An empty code asks for the root's items. The flag tells the store which of the two display
    // ranges is on.
    const QVector<IndicatorRow> rows = m_store->listed(root ? QString() : KeyedTree::tag(Node), OptCateFW[1]->isChecked());
    // Row r of the list has its ID at r - 1, so the IDs must be added in the same order as the
    // rows.
    for (const IndicatorRow& r : rows)
        m_rowIds << r.id;
    m_list.append(*Grid, rows, false);
    if (!rows.isEmpty())
        Grid->setRow(static_cast<int>(rows.size()));
    Grid->setRedraw(true);
    applyState();
}

void FrmsldgzhibiaoGL::Grid_Click()
{
    // A click on the code or the name (held columns) picks that row too, so that the commands
    // never act on another row than the one the user pointed at.
    const int clicked = Grid->mouseRow();
    // A click on the heading or outside the rows leaves the current row as it was.
    if (clicked >= Grid->fixedRows() && clicked < Grid->rows() && clicked != Grid->row())
        Grid->setRow(clicked);
    // With a node selected but no current row the mode is still the list; currentId then yields -1
    // and the commands refuse with a message.
    const bool nothing = Grid->row() <= 0 && !GridTree->selectedNode();
    SelMode = nothing ? QString() : kList;
    m_canAdd = m_canChange = !nothing;
    applyState();
}

int FrmsldgzhibiaoGL::currentId() const
{
    // An index outside m_rowIds also gives -1, the value for no item.
    if (SelMode == kList)
        return Grid->row() >= 1 ? m_rowIds.value(Grid->row() - 1, -1) : -1;
    const QTreeWidgetItem* node = GridTree->selectedNode();
    // The key's first character is cut off, so one ending in 12 gives 12. The root gives 0, which
    // is why adding refuses only negative IDs while editing and deleting need one above 0.
    return node ? KeyedTree::key(node).mid(1).toInt() : -1;
}

QString FrmsldgzhibiaoGL::currentName() const
{
    if (SelMode == kList)
        return Grid->row() >= 1 ? Grid->textMatrix(Grid->row(), 1) : QString();
    const QTreeWidgetItem* node = GridTree->selectedNode();
    return node ? node->text(0) : QString();
}

void FrmsldgzhibiaoGL::setImportEnabled(bool on)
{
    if (QAction* a = button(kImport))
        a->setEnabled(on);
}

void FrmsldgzhibiaoGL::openPanel()
{
    FGrid->show();
    const QTreeWidgetItem* node = GridTree->selectedNode();
    // The title is that of the selected tree node, so editClicked selects the item's node before
    // it opens the panel.
    FGrid->setTitle(node ? node->text(0) : QStringLiteral("属性"));
    setImportEnabled(false);
}

void FrmsldgzhibiaoGL::addClicked()
{
    const int parent = currentId();
    if (parent < 0) {
        warn(IndicatorStore::kGone);
        return;
    }
    // The code is asked for before the editing starts, so a refusal leaves the window browsing as
    // it was.
    const IndicatorCode code = m_store->proposeCode(parent, currentName());
    if (!code.result) {
        warn(code.result.message);
        return;
    }
    // While adding, m_editId is the parent's ID (0 for the root); while editing it is the item's
    // own.
    m_editId = parent;
    m_refreshParent = false;
    enterEdit(Pending::Add);
    openPanel();
    TxtPro[CodeBox]->setText(code.value);
    // The loop starts after the code box, which keeps the proposed code, and ends before the note,
    // which is not in TxtPro.
    for (int i = NameBox; i < NoteBox; ++i)
        TxtPro[i]->clear();
    TxtNote->clear();
    TxtPro[NameBox]->setFocus();
}

void FrmsldgzhibiaoGL::showItem(const IndicatorRow& r)
{
    TxtPro[CodeBox]->setText(r.code);
    TxtPro[NameBox]->setText(r.name.trimmed());
    TxtPro[MnemonicBox]->setText(r.zjm);
    TxtPro[TjbmBox]->setText(r.tjbm);
    TxtPro[UnitBox]->setText(r.unit);
    TxtNote->setPlainText(r.beiZhu);
    Values->jlLB->setChecked(r.detail);
    DelFlag->setChecked(r.stopped);
    if (r.detail)
        Values->fill(r.values);
}

void FrmsldgzhibiaoGL::editClicked()
{
    const int id = currentId();
    // The item is read again from the store, so the panel does not start from a list row that has
    // gone stale. The root's 0 never gets that far.
    const std::optional<IndicatorRow> item = id > 0 ? m_store->find(id) : std::nullopt;
    if (!item) {
        warn(IndicatorStore::kGone);
        return;
    }
    // Besides the title, browseEntered depends on this selection to decide which node's list to
    // show afterwards.
    if (QTreeWidgetItem* node = GridTree->node(item->key()))
        GridTree->select(node);
    m_editId = item->id;
    // Kept unchanged while the user types, because the store's edit takes both the item as it was
    // read and the new one.
    m_loaded = *item;
    m_refreshParent = false;
    enterEdit(Pending::Edit);
    openPanel();
    showItem(*item);
    TxtPro[NameBox]->setFocus();
}

IndicatorRow FrmsldgzhibiaoGL::panelItem() const
{
    // The ID and the parent are not on the panel: saveClicked fills in the ID for an edit and
    // passes the parent's ID separately for an add.
    IndicatorRow r;
    r.code = TxtPro[CodeBox]->text().trimmed();
    r.name = TxtPro[NameBox]->text();
    r.zjm = TxtPro[MnemonicBox]->text();
    r.tjbm = TxtPro[TjbmBox]->text();
    r.unit = TxtPro[UnitBox]->text();
    r.beiZhu = TxtNote->toPlainText();
    r.detail = Values->carriesValues();
    // The panel offers no separate choice for this; it follows whether the item carries values.
    r.activeLines = r.detail;
    r.stopped = DelFlag->isChecked();
    r.values = Values->save();
    return r;
}

bool FrmsldgzhibiaoGL::nameTaken(const QString& name) const
{
    // Only what is on screen is compared: the listed rows in list mode, otherwise the nodes of the
    // whole tree. Outer spaces do not count, so " A " and "A" are the same name, but case does.
    const QString wanted = name.trimmed();
    if (SelMode == kList) {
        for (int r = 1; r < Grid->rows(); ++r)
            if (Grid->textMatrix(r, 1).trimmed() == wanted)
                return true;
        return false;
    }
    // The root's caption is not an item's name, so an item may share it.
    for (QTreeWidgetItemIterator it(GridTree); *it; ++it)
        if (KeyedTree::key(*it) != KeyedTree::kRootKey && (*it)->text(0).trimmed() == wanted)
            return true;
    return false;
}

// The panel's own refusals keep it open; the store's end the editing, as a save would.
bool FrmsldgzhibiaoGL::saveClicked(Pending mark)
{
    IndicatorRow item = panelItem();
    // This runs before anything is written, and false leaves the panel open with the typed text.
    if (const StoreResult entered = IndicatorStore::checkEntry(item.name, item.tjbm, item.detail, Values->columns()); !entered) {
        warn(entered.message);
        return false;
    }
    m_refreshParent = true;
    if (mark == Pending::Add) {
        if (nameTaken(item.name)) {
            warn(QStringLiteral("名称有重复！"));
            return false;
        }
        // An m_editId of 0 stands for the root, which has its own fixed key.
        const QString parentKey = m_editId == 0 ? KeyedTree::kRootKey : IndicatorRow::keyOf(m_editId);
        // In list mode the selected node may lie above the chosen parent, so the parent is
        // selected first for browseEntered to start from.
        if (SelMode == kList)
            if (QTreeWidgetItem* parentNode = GridTree->node(parentKey))
                GridTree->select(parentNode);
        const QTreeWidgetItem* parentNode = GridTree->node(parentKey);
        // The store also gets the parent's name; if the parent has no node in the tree, the name
        // comes from the current selection.
        const IndicatorAddResult added = m_store->add(m_editId, parentNode ? parentNode->text(0) : currentName(), item);
        if (!added.result) {
            warn(added.result.message);
            return true;
        }
        // The code returned by the store is the one to show, since it need not be the one proposed
        // when the panel was opened.
        TxtPro[CodeBox]->setText(added.value.code);
        if (parentNode)
            addItemNode(IndicatorRow::keyOf(added.value.id), item.name, item.detail, added.value.code, parentKey);
        return true;
    }
    // panelItem leaves the ID open, and both the store and the node lookup below need it.
    item.id = m_editId;
    const StoreResult r = m_store->edit(m_loaded, item);
    if (!r) {
        // The panel stays open with what was typed: the refusal may be read before cancelling.
        warn(r.message);
        return false;
    }
    // The node's key is built from the ID, which an edit keeps, so changing the text is enough.
    if (QTreeWidgetItem* node = GridTree->node(item.key()))
        node->setText(0, item.name);
    return true;
}

// After a save the list shows the parent of the selected node (the root for a top node), after a
// cancel the node itself.
void FrmsldgzhibiaoGL::browseEntered()
{
    FGrid->hide();
    setImportEnabled(true);
    m_canAdd = true;
    QTreeWidgetItem* node = GridTree->selectedNode();
    if (!node) {
        m_canChange = false;
        return;
    }
    // The root has no parent and stays selected as it is.
    if (m_refreshParent && node->parent())
        node = node->parent();
    // Cleared here so that a later cancel does not jump to the parent as well.
    m_refreshParent = false;
    // Going through the click handler also sets SelMode back to the tree and brings m_canChange
    // and the buttons up to date.
    GridTree_NodeClick(node);
}

void FrmsldgzhibiaoGL::deleteClicked()
{
    const int id = currentId();
    // Covers both no item (-1) and the root (0).
    if (id <= 0) {
        warn(IndicatorStore::kGoneForDelete);
        return;
    }
    QTreeWidgetItem* node = GridTree->node(IndicatorRow::keyOf(id));
    if (SelMode == kList && node)
        GridTree->select(node);
    const QString shown = node ? node->text(0) : currentName();
    // The store asks its questions through the callback, so it decides when a confirmation is
    // needed.
    const StoreResult r = m_store->remove(id, shown, [](const QString& q) { return confirm(q); });
    if (!r) {
        // A refusal without a message has nothing to tell the user, so it ends quietly.
        if (!r.message.isEmpty())
            warn(r.message);
        return;
    }
    // The deleted item's own row goes, found by its ID; the first row or none reloads the list.
    removeDeleted(IndicatorRow::keyOf(id), static_cast<int>(m_rowIds.indexOf(id)) + 1);
}

QVector<common::MasterListLine> FrmsldgzhibiaoGL::listLines() const
{
    return treeLines(true);
}

void FrmsldgzhibiaoGL::ExportListToExcel()
{
    printLines(listLines());
}

void FrmsldgzhibiaoGL::nameEnter()
{
    TxtPro[NameBox]->setText(TxtPro[NameBox]->text().trimmed());
    // The first Enter fills an empty mnemonic from the name and stays in the name box; the next
    // one finds it filled and moves on. A mnemonic already typed is never overwritten.
    if (TxtPro[MnemonicBox]->text().isEmpty() && !TxtPro[NameBox]->text().isEmpty()) {
        TxtPro[MnemonicBox]->setText(common::Mnemonic::fromDatabase(core::SharedConnection(), TxtPro[NameBox]->text()));
        return;
    }
    TxtPro[MnemonicBox]->setFocus();
}

bool FrmsldgzhibiaoGL::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return MasterDataEditor::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = common::PickerDialog::virtualKey(*keyEvent);
    // The note is not in this loop, so Enter there goes to the base class.
    for (int i = 0; i < NoteBox; ++i) {
        if (watched != TxtPro[i])
            continue;
        // In the code box these keys are swallowed: neither the box nor the base class sees them.
        if (i == CodeBox && key >= 37 && key <= 40)
            return true;
        // Any other key leaves the loop and takes the normal way through the base class.
        if (key != common::PickerDialog::kEnter)
            break;
        // nameEnter reads the database and can fail, and an exception must not escape from a Qt
        // event filter, hence the guard. The other boxes pass the focus on, the unit box to the
        // note.
        if (i == NameBox)
            ui::runGuarded(this, [this] { nameEnter(); });
        else if (i + 1 == NoteBox)
            TxtNote->setFocus();
        else
            TxtPro[i + 1]->setFocus();
        // Enter has been dealt with here, so it goes no further.
        return true;
    }
    return MasterDataEditor::eventFilter(watched, event);
}

} // namespace qm::statistics
