/*
 * Runs the window for the tree of reporting units: picking a node sets the toolbar and fills the
 * grid, and toolbar keys lead to dialogs, a DeptStore call and then a refresh. Form_Load must
 * follow construction, because the constructor builds the widgets but reads no units. Adding,
 * deleting and renaming rebuild the tree through LoadUnitTree, which invalidates earlier node
 * pointers, so the place to return to is carried as a position in m_nodes. Editing works on one
 * unit held in m_loaded while tree and grid are disabled, and a successful save patches the grid
 * rows without a reload.
 */
#include "reports/units/FrmDept.h"

#include "common/lists/RecordTable.h"
#include "common/widgets/KeyedTree.h"
#include "common/widgets/TreePictures.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/common/ReportFiles.h"
#include "reports/units/UnitTree.h"

#include <QAction>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace qm::reports {

namespace {

// Indexes into the list given to setPictures, which holds the root picture twice and then the
// group picture twice: 1 falls on a root picture and 3 on a group picture.
enum UnitPicture { UnitRootPicture = 1, UnitNodePicture = 3 };

using UnitTable = common::RecordTable<UnitRow>;

const UnitTable& unitTable()
{
    // Makes a cell reader from a member pointer. The pointer is captured by value because the
    // table keeps the reader after this call has ended.
    const auto text = [](QString UnitRow::*field) { return [field](const UnitRow& r) { return core::GridCell(r.*field); }; };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Built on the first call and shared from then on. The column order matters beyond this table:
    // saveUnit writes the prefix to column 1 and the code to column 4, counting from 0.
    static const UnitTable kTable({
        UnitTable::laid(QStringLiteral("报表单位规范名称"), 1500, text(&UnitRow::name), left),
        UnitTable::laid(QStringLiteral("报表前缀习惯对照"), 2000, text(&UnitRow::prefix), left),
        UnitTable::laid(QStringLiteral("日期格式"), 1200, text(&UnitRow::dateFormat), Qt::AlignHCenter | Qt::AlignVCenter),
        UnitTable::laid(QStringLiteral("所属上级"), 2000, text(&UnitRow::path), left),
        UnitTable::laid(QStringLiteral("单位代码"), 800, text(&UnitRow::code), left),
    });
    return kTable;
}

// Gives the order of the flags in UnitState::enabled, which differs from the order of the buttons
// on the toolbar. A new button needs its key here and a flag at the same index in every state.
constexpr std::array<const char*, 7> kUnitButtons{"Add", "Del", "Rename", "Edit", "Close", "Save", "Cancel"};
struct UnitState {
    const char* name;
    std::array<bool, 7> enabled;
};
// Branch differs from Leaf in Del and Rename, which deleteUnit and renameUnit refuse for a node
// with children. Edit leaves Save and Cancel enabled and nothing else, so the panel has to be
// finished before the window can be closed from the toolbar.
constexpr std::array<UnitState, 4> kUnitStates{{
    {"Root", {true, false, false, false, true, false, false}},
    {"Branch", {true, false, false, true, true, false, false}},
    {"Leaf", {true, true, true, true, true, false, false}},
    {"Edit", {false, false, false, false, false, true, true}},
}};

void warnUnit(const QString& text, QWidget* parent)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

// The caller picks the default answer: No where a unit or typed text would be lost, Yes for
// saving.
bool askUnit(const QString& question, ui::Answer defaultAnswer, QWidget* parent)
{
    return ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, defaultAnswer, {}, parent) == ui::Answer::Yes;
}

} // namespace

FrmDept::FrmDept()
{
    setObjectName(QStringLiteral("FrmDept"));
    setWindowTitle(QStringLiteral("报表单位管理"));
    setModal(true);
    resize(860, 520);

    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"Add", u"增加"},
                                    {"Del", u"删除"},
                                    {"Rename", u"改名"},
                                    {"Edit", u"编辑"},
                                    {"Save", u"保存"},
                                    {"Cancel", u"取消"},
                                    {"Close", u"关闭"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    CashrunTree = ui::named(new common::KeyedTree, QStringLiteral("CashrunTree"));
    CashrunTree->setHeaderHidden(true);
    CashrunTree->setPictures({common::TreePictures::root(), common::TreePictures::root(), common::TreePictures::group(),
                              common::TreePictures::group()});
    CashrunGrid = ui::named(new ui::FlexGrid, QStringLiteral("CashrunGrid"));

    Frame1[0] = ui::named(new QGroupBox, QStringLiteral("Frame1(0)"));
    auto* gridArea = new QGridLayout(Frame1[0]);
    gridArea->addWidget(CashrunGrid, 0, 0, 3, 3);
    Frame1[1] = ui::named(new QGroupBox, QStringLiteral("Frame1(1)"));
    // Frame1[1] must exist by now, since buildPanel lays its boxes out inside it. The grid spans
    // rows and columns 0 to 2, so cell 1,1 puts the panel over its centre.
    gridArea->addWidget(buildPanel(), 1, 1, Qt::AlignCenter); // over the middle of the grid
    Frame1[1]->hide();

    auto* split = new QSplitter;
    split->addWidget(CashrunTree);
    split->addWidget(Frame1[0]);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addWidget(split, 1);

    // Mouse and keyboard moves share one handler. Selecting a node from code does not emit
    // itemClicked, so LoadUnitTree calls the handler itself.
    connect(CashrunTree, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { CashrunTree_NodeClick(node); }));
    connect(CashrunTree, &common::KeyedTree::keyboardMove, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { CashrunTree_NodeClick(node); }));
    connect(CashrunGrid, &ui::FlexGrid::click, this, ui::guarded(this, &FrmDept::CashrunGrid_Click));
    connect(cmdSelectBook, &QPushButton::clicked, this, ui::guarded(this, &FrmDept::cmdSelectBook_Click));
    connect(TextBook, &QLineEdit::textChanged, this, [this] { setChangeMark(true); });
    connect(TextCode, &QLineEdit::textChanged, this, [this] { setChangeMark(true); });
}

FrmDept::~FrmDept() = default;

void FrmDept::reject()
{
}

QWidget* FrmDept::buildPanel()
{
    lbDeptName = ui::named(new QLabel(QStringLiteral("上级单位名")), QStringLiteral("lbDeptName"));
    TextBook = ui::named(new QLineEdit, QStringLiteral("TextBook"));
    cmdSelectBook = ui::named(new QPushButton(QStringLiteral("查看文件")), QStringLiteral("cmdSelectBook"));
    TextCode = ui::named(new QLineEdit, QStringLiteral("TextCode"));
    auto* form = new QGridLayout(Frame1[1]);
    form->addWidget(lbDeptName, 0, 0, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("报表前缀")), 1, 0);
    form->addWidget(TextBook, 1, 1);
    form->addWidget(cmdSelectBook, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("单位代码")), 2, 0);
    form->addWidget(TextCode, 2, 1);
    Frame1[1]->setAutoFillBackground(true);
    return Frame1[1];
}

// Creates the store on first use, so gConn is dereferenced then and not in the constructor. The
// store holds a reference to the connection, which must therefore outlive the store's use.
DeptStore& FrmDept::store()
{
    if (!m_store)
        m_store = std::make_unique<DeptStore>(*gConn);
    return *m_store;
}

void FrmDept::Form_Load()
{
    core::DisableCloseButton(this);
    setWindowTitle(QStringLiteral("报表单位管理"));
    CashrunGrid->setRows(1);
    // Position 1 is the root. LoadUnitTree takes its index by reference, hence the variable.
    int root = 1;
    LoadUnitTree(root);
}

// A property that was never set reads as an empty string, so a new window counts as unchanged.
QString FrmDept::changeMark() const
{
    return Frame1[1]->property("Tag").toString();
}

void FrmDept::setChangeMark(bool set)
{
    Frame1[1]->setProperty("Tag", set ? QStringLiteral("T") : QString());
}

// Turns the list index into a position counted from 1. A node that is not in the list gives -1 + 1
// = 0, which LoadUnitTree raises to 1, the root.
int FrmDept::positionOf(const QTreeWidgetItem* node) const
{
    return static_cast<int>(m_nodes.indexOf(node)) + 1;
}

// Rebuilds the tree from the store and selects the node at the given position, writing the
// position actually used back to the caller. Node pointers taken before the call must not be used
// after it.
void FrmDept::LoadUnitTree(int& index)
{
    CashrunGrid->setRows(1);
    CashrunTree->setUpdatesEnabled(false);
    CashrunTree->removeAll();
    m_root = CashrunTree->add(kUnitRoot, kUnitRoot, UnitRootPicture);
    // The root goes in before the units are read, so position 1 exists even when the read fails
    // and the list gains nothing.
    m_nodes = {m_root};
    ui::runGuarded(this, [this] { m_nodes += UnitTree::build(*CashrunTree, store().allUnits(), UnitNodePicture); });
    CashrunTree->expandAll();
    CashrunTree->setUpdatesEnabled(true);
    // With 6 nodes, 9 becomes 6 and 0 becomes 1. The list is never empty here, so the upper bound
    // is at least 1.
    index = std::clamp(index, 1, static_cast<int>(m_nodes.size()));
    QTreeWidgetItem* node = m_nodes.at(index - 1);
    CashrunTree->select(node);
    ui::runGuarded(this, [&] { CashrunTree_NodeClick(node); });
}

// Needs a node that is not null, as any node other than the root is dereferenced to count its
// children.
void FrmDept::stateOfNode(const QTreeWidgetItem* node)
{
    if (node == m_root)
        SetUnitToolbarState(QStringLiteral("Root"));
    else
        SetUnitToolbarState(node->childCount() > 0 ? QStringLiteral("Branch") : QStringLiteral("Leaf"));
}

void FrmDept::CashrunTree_NodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    stateOfNode(node);
    // The root has no row to refer to, so it is passed as no unit, which makes the store list
    // every unit.
    FillUnitGrid(node == m_root ? std::nullopt : std::optional<UnitRef>(UnitTree::unitOf(node)));
}

void FrmDept::FillUnitGrid(const std::optional<UnitRef>& unit)
{
    unitTable().lay(*CashrunGrid, {500, Qt::AlignCenter});
    // gridUnit finds units by row number, so this list and the appended rows must keep the same
    // order and change together.
    m_gridUnits = store().list(unit);
    unitTable().append(*CashrunGrid, m_gridUnits, false);
    // Row 0 is the heading, for which gridUnit returns null, so no unit counts as picked until a
    // row is clicked.
    CashrunGrid->setRow(0);
}

// Row 1 is index 0 of m_gridUnits. The pointer leads into that vector and is valid until
// FillUnitGrid replaces it.
UnitRow* FrmDept::gridUnit(int row)
{
    if (row < 1 || row >= CashrunGrid->rows())
        return nullptr;
    // The grid lists the units in their order below its heading row.
    return row - 1 < m_gridUnits.size() ? &m_gridUnits[row - 1] : nullptr;
}

void FrmDept::CashrunGrid_Click()
{
    const UnitRow* unit = gridUnit(CashrunGrid->row());
    if (!unit)
        return;
    // Moves the tree selection to the clicked unit without refilling the grid, so the list stays
    // in view while the next toolbar action applies to that unit.
    if (QTreeWidgetItem* node = UnitTree::nodeOf(*CashrunTree, unit->path, unit->name)) {
        CashrunTree->select(node);
        stateOfNode(node);
    }
}

// Looks the state up by name and applies its flags button by button. A name not in the table
// leaves the buttons as they are.
void FrmDept::SetUnitToolbarState(const QString& state)
{
    for (const UnitState& s : kUnitStates) {
        if (state != QLatin1String(s.name))
            continue;
        for (std::size_t i = 0; i < kUnitButtons.size(); ++i)
            if (QAction* button = ToolBar->button(QString::fromLatin1(kUnitButtons[i])))
                button->setEnabled(s.enabled[i]);
        return;
    }
}

// Database failures reach the toolbar's guard, which shows them.
void FrmDept::ToolBar_ButtonClick(const QString& key)
{
    if (key == u"Add")
        addUnit();
    else if (key == u"Del")
        deleteUnit();
    else if (key == u"Rename")
        renameUnit();
    else if (key == u"Edit")
        editUnit();
    else if (key == u"Save")
        saveUnit();
    else if (key == u"Cancel")
        cancelEdit();
    else if (key == u"Close")
        ui::unload(*this);
}

void FrmDept::addUnit()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (!node)
        return;
    // A cancelled box gives no value and is treated like a blank answer: nothing is added.
    const QString answer = ui::inputText(QStringLiteral("请输入新增的单位名称:\n\n[本级编码，单位名称]"), {}, {}, this)
                               .value_or(QString())
                               .trimmed();
    if (answer.isEmpty())
        return;
    const common::StoreResult result =
        store().addUnit(node == m_root ? std::nullopt : std::optional<UnitRef>(UnitTree::unitOf(node)), answer, gWorkDate);
    if (!result) {
        // The store refuses some additions without a text, and then no box appears.
        if (!result.message.isEmpty())
            warnUnit(result.message, this);
        return;
    }
    // Taken before the reload, which empties the tree and replaces m_nodes.
    int at = positionOf(node);
    LoadUnitTree(at);
}

void FrmDept::deleteUnit()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (!node || node == m_root)
        return;
    if (node->childCount() > 0) {
        warnUnit(QStringLiteral("此项目存在子名称，不能删除!"), this);
        return;
    }
    // The delete compares the unit as stored when the question was put.
    const std::optional<UnitRow> read = store().find(UnitTree::unitOf(node));
    if (!read) {
        warnUnit(QStringLiteral("报表在数据库中不存在，请检查核实。"), this);
        return;
    }
    if (!askUnit(QStringLiteral("您真的要删除 < ") + node->text(0) + QStringLiteral(" > 及其设置 吗？"), ui::Answer::No, this))
        return;
    // A unit's node always has a parent, because build hangs units under the root or under another
    // unit.
    QTreeWidgetItem* parent = node->parent();
    const int at = parent->indexOfChild(node);
    // Goes to the previous sibling, or to the parent when the first child is deleted. build adds a
    // parent before its children, so with the parent at 2 and the node at 5, the parent is still
    // at 2 after the reload.
    int next = positionOf(at > 0 ? parent->child(at - 1) : parent);
    const common::StoreResult result = store().deleteUnit(*read);
    if (!result) {
        warnUnit(result.message, this);
        return;
    }
    LoadUnitTree(next);
}

void FrmDept::renameUnit()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (!node || node == m_root)
        return;
    // Units below carry this unit's key, path plus name, as their own path, so a new name would
    // leave them pointing at a key that no longer exists.
    if (node->childCount() > 0) {
        warnUnit(QStringLiteral("此项目存在子名称，不能改名!"), this);
        return;
    }
    const QString name = ui::inputText(QStringLiteral("请输入新的单位名称"), {}, {}, this).value_or(QString()).trimmed();
    if (name.isEmpty())
        return;
    const common::StoreResult result = store().renameUnit(UnitTree::unitOf(node), name);
    if (!result) {
        warnUnit(result.message, this);
        return;
    }
    int at = positionOf(node);
    LoadUnitTree(at);
}

// Reads the unit afresh, fills the panel and locks the rest of the window. If the unit is gone,
// the window stays as it was.
void FrmDept::editUnit()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (!node || node == m_root)
        return;
    const UnitRef unit = UnitTree::unitOf(node);
    const std::optional<UnitRow> read = store().find(unit);
    if (!read) {
        warnUnit(QStringLiteral("单位在数据库中不存在，请检查核实。"), this);
        return;
    }
    // The boxes show the unit as it stands now, which is what the save compares.
    m_loaded = *read;
    lbDeptName->setText(node->parent()->text(0) + u'-' + unit.name);
    TextBook->setText(read->prefix);
    TextCode->setText(read->code);
    SetUnitToolbarState(QStringLiteral("Edit"));
    // With tree and grid disabled the selected node stays the unit being edited. saveUnit and
    // endEditing rely on this and use the selection without a null check.
    CashrunTree->setEnabled(false);
    CashrunGrid->setEnabled(false);
    Frame1[1]->show();
    TextBook->setFocus();
}

// Restores the toolbar state that fits the selected node and unlocks tree and grid. It touches
// neither the boxes nor the change mark, which the callers handle.
void FrmDept::endEditing()
{
    stateOfNode(CashrunTree->selectedNode());
    CashrunTree->setEnabled(true);
    CashrunGrid->setEnabled(true);
    Frame1[1]->hide();
}

void FrmDept::saveUnit()
{
    if (!askUnit(QStringLiteral("您要保存最新的更改吗？"), ui::Answer::Yes, this))
        return;
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    const UnitRef unit = UnitTree::unitOf(node);
    // Trimmed in the boxes themselves, so that the panel, the store and the grid get the same
    // text.
    TextCode->setText(TextCode->text().trimmed());
    TextBook->setText(TextBook->text().trimmed());
    // m_loaded is the unit as editUnit read it, which lets the store detect a change made since.
    // On a refusal the panel stays open with the typed texts.
    const common::StoreResult result = store().saveUnit(m_loaded, TextCode->text(), TextBook->text());
    if (!result) {
        warnUnit(result.message, this);
        return;
    }
    // Updates the shown row and its copy in m_gridUnits together. Rows keep their places even when
    // the code changed; the next fill orders them by the new code.
    for (int r = 1; r < CashrunGrid->rows(); ++r)
        if (UnitRow* row = gridUnit(r); row && row->path == unit.path && row->name == unit.name) {
            row->prefix = TextBook->text();
            row->code = TextCode->text();
            CashrunGrid->setTextMatrix(r, 1, row->prefix);
            CashrunGrid->setTextMatrix(r, 4, row->code);
        }
    endEditing();
    // Cleared after the trims above, because setText sets the mark again when it alters a box.
    setChangeMark(false);
}

void FrmDept::cancelEdit()
{
    // Without a mark the panel closes at once. Answering No keeps the panel, its texts and the
    // mark.
    if (!changeMark().isEmpty()) {
        if (!askUnit(QStringLiteral("您真的要取消吗？"), ui::Answer::No, this))
            return;
        setChangeMark(false);
    }
    endEditing();
}

void FrmDept::cmdSelectBook_Click()
{
    const QStringList files = chooseFile({}, {}, false, true, this);
    // Keeps the bare file name: "/data/a/x.xls" becomes "x.xls". A cancelled choice leaves the box
    // alone.
    if (!files.isEmpty())
        TextBook->setText(QFileInfo(files.constFirst()).fileName());
}

} // namespace qm::reports
