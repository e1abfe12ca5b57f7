/*
 * Runs a window that shows a coded table as a tree, lists the rows of the selected node beside it,
 * and changes codes through a modal editor. Form_Load opens the store, builds the tree and lists
 * the root; after that a tree click goes through selectionOf and listRows into showRow. EDWhere
 * remembers whether the user last clicked the tree or the list, and add, edit and delete take
 * their code from that side. m_columns and m_fields describe the same grid columns index by index,
 * and an empty m_fields means there is no list to fill. After a change the tree and list are
 * patched in place; refresh and setUpList read again.
 */
#include "common/masters/CodeTreeWindow.h"

#include "common/masters/CodedEditor.h"
#include "common/widgets/KeyedTree.h"
#include "common/widgets/PickerDialog.h"
#include "common/widgets/TreePictures.h"
#include "core/CodeHelpers.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/db/RowSet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea> // WindowRegistry.h hands out a QPointer<QMdiArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace qm::common {

namespace {

// A row that is no leaf stands on light yellow.
const QColor kBranchRow(255, 255, 192);

// Only trailing blanks go, so an indented value keeps its indent: "  1001  " becomes "  1001".
QString trimmedAtTheEnd(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// Code and class keys both carry one leading letter, so key.mid(1) gives back the code or the
// class id. What kind of node a key belongs to is told by the node's picture, not by the key.
QString nodeKey(const QString& code)
{
    return u'K' + code;
}

QString classKey(int classId)
{
    return QStringLiteral("K%1").arg(classId);
}

// A refusal's message, where it has one; whether the store went ahead.
bool resultShown(const StoreResult& r)
{
    // A refusal without a message passes silently, yet still returns false, so callers stop either
    // way.
    if (!r.ok && !r.message.isEmpty())
        ui::message(r.message, r.icon);
    return r.ok;
}

} // namespace

// Only builds the widgets; data waits for Form_Load, because the virtual hooks of a kind cannot be
// reached from a base constructor. The kind is kept by reference and must outlive the window.
CodeTreeWindow::CodeTreeWindow(const CodeTreeKind& kind) : m_kind(kind)
{
    setObjectName(kind.objectName);
    setWindowTitle(kind.caption);
    applyPickerLook(*this);
    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"), std::span<const ui::ToolButton>(kind.buttons),
                              [this](const QString& key) { TB_ButtonClick(key); });

    m_tree = new KeyedTree(this);
    m_tree->setObjectName(kind.treeName);
    // The order must match the Picture enum, which counts from 1: the third picture is
    // BranchPicture, the sixth RootPicture. Since selectionOf, parentForNew and selectedCode read
    // a node's level from its picture, a changed order here or there shows wrong icons.
    m_tree->setPictures({QIcon(TreePictures::trueMark()), QIcon(TreePictures::falseMark()), TreePictures::summaryAccount(),
                         TreePictures::detailAccount(), TreePictures::accountClass(), TreePictures::root()});
    // A click lists the node first and then records the tree as the place of selection, so
    // selectionSource already sees the new list. Moving by keyboard only relists and leaves
    // EDWhere as it was.
    connect(m_tree, &QTreeWidget::itemClicked, this, ui::guarded(this, [this](QTreeWidgetItem* node) {
                treeNodeClick(node);
                treeClick();
            }));
    connect(m_tree, &KeyedTree::keyboardMove, this, ui::guarded(this, [this](QTreeWidgetItem* node) { treeNodeClick(node); }));

    m_list = new ui::FlexGrid(this);
    m_list->setObjectName(kind.listName);
    m_list->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(m_list, &ui::FlexGrid::click, this, ui::guarded(this, &CodeTreeWindow::listClick));

    // The divider between tree and list; the split is not kept.
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("Divider"));
    split->addWidget(m_tree);
    split->addWidget(m_list);
    split->setStretchFactor(1, 1);
    split->setSizes({ui::twips(kind.treeWidth), ui::twips(kind.listWidth)});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TB);
    layout->addWidget(split, 1);
    resize(ui::twips(kind.width), ui::twips(kind.height));
}

CodeTreeWindow::~CodeTreeWindow() = default;

QAction* CodeTreeWindow::button(const QString& key) const
{
    return TB->button(key);
}

void CodeTreeWindow::setCopyPasteEnabled(bool enabled)
{
    // A kind may leave these two buttons out of its toolbar, hence the null check.
    for (const char* key : {"copy", "paste"})
        if (QAction* b = button(QString::fromLatin1(key)))
            b->setEnabled(enabled);
}

void CodeTreeWindow::warn(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation);
}

void CodeTreeWindow::Form_Load()
{
    core::DisableCloseButton(this);
    // The store must exist before openData and loadTree, since codes() dereferences it and the
    // default reads go through it.
    m_codes = std::make_unique<CodeTreeStore>(core::SharedConnection(), m_kind.table);
    openData();
    loadTree();
    loadListColumns();
    setCopyPasteEnabled(false);
    // The root is selected and listed, but EDWhere is not set here. Until the user clicks the tree
    // or the list, hasSelection is false and add, edit and delete only answer with their warnings.
    if (QTreeWidgetItem* root = m_tree->node(KeyedTree::kRootKey)) {
        selectNode(root);
        treeNodeClick(root);
    }
}

void CodeTreeWindow::selectNode(QTreeWidgetItem* node)
{
    // The tree's signals are held back while the node is selected, so selecting never relists by
    // itself. A caller that wants the rows calls treeNodeClick afterwards.
    const QSignalBlocker quiet(m_tree);
    m_tree->select(node);
}

// Deletes every node first, so QTreeWidgetItem pointers held from before are dead afterwards;
// carry keys across this call instead, as refresh does.
void CodeTreeWindow::loadTree()
{
    m_tree->removeAll();
    m_tree->add(KeyedTree::kRootKey, gYearText + m_kind.rootCaption, RootPicture);
    const QVector<CodeTreeClass> all = classes();
    // Without a class table the first level hangs directly from the root, and class id 0 stands
    // for no class. With one, each first-level code hangs from its class node, which therefore has
    // to be added before it.
    if (m_kind.table.classTable.isEmpty()) {
        for (const CodeTreeNode& n : firstLevel(0)) {
            m_tree->add(nodeKey(n.code), n.name, n.detail ? LeafPicture : BranchPicture, KeyedTree::kRootKey);
            addBelow(n.code);
        }
    }
    for (const CodeTreeClass& c : all)
        m_tree->add(classKey(c.id), c.name, ClassPicture, KeyedTree::kRootKey);
    for (const CodeTreeClass& c : all) {
        for (const CodeTreeNode& n : firstLevel(c.id)) {
            m_tree->add(nodeKey(n.code), n.name, n.detail ? LeafPicture : BranchPicture, classKey(c.id));
            addBelow(n.code);
        }
    }
    m_tree->node(KeyedTree::kRootKey)->setExpanded(true);
}

// Sort keys put every parent before its children.
void CodeTreeWindow::addBelow(const QString& code)
{
    // One read brings the whole subtree, so there is no recursion. The parent is found by key
    // alone: ParentNodeKey has to give the same key that nodeKey built for the parent, and that
    // node must already be in the tree.
    for (const CodeTreeNode& n : below(code))
        m_tree->add(nodeKey(n.code), n.name, n.detail ? LeafPicture : BranchPicture, core::ParentNodeKey(n.code));
}

// Empties the grid down to its title row and reads the layout afresh. It runs before every
// listing, so callers must fill the rows again afterwards.
void CodeTreeWindow::loadListColumns()
{
    m_list->setRedraw(false);
    // The fixed row and column are given up before the grid shrinks to a single cell; the title
    // row becomes fixed again once the grid is cleared.
    m_list->setFixedRows(0);
    m_list->setFixedCols(0);
    m_list->setRows(1);
    m_list->setCols(1);
    m_list->clear();
    m_list->setFixedRows(1);
    m_list->setRowHeight(0, ui::twips(m_kind.titleRowHeight));
    m_columns.clear();
    m_fields.clear();
    const std::optional<QVector<ListColumn>> layout = ListLayout(core::SharedConnection(), m_kind.layout).load();
    // Without a layout both m_columns and m_fields stay empty, which is what treeNodeClick,
    // showCodeRow and showNew test before they touch the list. Drawing is switched on again before
    // the message, so the grid is not left frozen behind it.
    if (!layout) {
        m_list->setRedraw(true);
        warn(ListLayout::kNoLayout);
        return;
    }
    // From here on, grid column c, m_columns[c] and m_fields[c] belong together. Column 0 has to
    // be the code, because parentForNew and selectedCode read it from there.
    m_columns = ListLayout::gridColumns(*layout);
    m_fields = ListLayout::fields(m_columns);
    m_list->setCols(static_cast<int>(m_columns.size()));
    for (int c = 0; c < m_columns.size(); ++c) {
        m_list->setTextMatrix(0, c, m_columns[c].title);
        m_list->setColWidth(c, ui::twips(m_columns[c].width));
        m_list->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        m_list->setFixedAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_list->setRedraw(true);
}

// The picture decides the level and the key supplies the value: a class node "K3" gives class id
// 3, a code node "K1001" gives code "1001". Branches and leaves both fall under the default.
CodeTreeSelection CodeTreeWindow::selectionOf(const QTreeWidgetItem* node) const
{
    const QString key = KeyedTree::key(node);
    switch (KeyedTree::picture(node)) {
    case RootPicture: return {};
    case ClassPicture: return {CodeTreeSelection::Class, key.mid(1).toInt(), {}};
    default: return {CodeTreeSelection::Code, 0, key.mid(1)};
    }
}

void CodeTreeWindow::treeNodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    // Each listing starts with copy and paste off; a kind that allows them for this node can turn
    // them on in afterListing, which runs last.
    setCopyPasteEnabled(false);
    m_list->setRedraw(false);
    loadListColumns();
    if (!m_fields.isEmpty()) {
        const db::RowSet rows = listRows(selectionOf(node), m_fields);
        // loadListColumns ends with drawing switched on, so it is switched off once more while the
        // rows are filled.
        m_list->setRedraw(false);
        // Row 0 is the title, so record r stands in row r + 1: 12 records need 13 rows, with the
        // first in row 1. With no records only the title is left and no row is made current here.
        m_list->setRows(rows.recordCount() + 1);
        for (int r = 0; r < rows.recordCount(); ++r)
            showRow(r + 1, rows, r, 0);
        if (rows.recordCount() > 0)
            m_list->setRow(1);
    }
    m_list->setRedraw(true);
    afterListing(node);
}

// One code in a row of the list: flags as pictures, text right-trimmed, a leaf on the window's
// colour and any other row on light yellow.
void CodeTreeWindow::showRow(int gridRow, const db::RowSet& rows, int record, int firstColumn)
{
    // The leaf flag is looked up among the listed fields. A layout without a Detail column
    // therefore shows every row as a branch, on light yellow.
    const int detailColumn = static_cast<int>(m_fields.indexOf(QStringLiteral("Detail")));
    const bool detail = detailColumn >= 0 && db::RowSet::toNumber(rows.valueAt(record, detailColumn)) != 0;
    const int columns = std::min(m_list->cols(), static_cast<int>(m_fields.size()));
    for (int c = firstColumn; c < columns; ++c) {
        const QVariant value = rows.valueAt(record, c);
        if (m_columns[c].yesNo) {
            // The cell's text is emptied so that the picture alone shows the flag.
            m_list->setTextMatrix(gridRow, c, QString());
            m_list->setCellPicture(gridRow, c,
                                   db::RowSet::toNumber(value) != 0 ? TreePictures::trueMark() : TreePictures::falseMark());
            m_list->setCellAlignment(gridRow, c, Qt::AlignCenter);
        } else {
            m_list->setTextMatrix(gridRow, c, listText(m_fields[c], value));
        }
        m_list->setCellBackColor(gridRow, c, detail ? palette().color(QPalette::Window) : kBranchRow);
    }
}

// Reads one code again and writes it into an existing row. It returns false and leaves the row
// untouched when there are no columns or the read finds no such code, for instance because it has
// been deleted meanwhile.
bool CodeTreeWindow::showCodeRow(int gridRow, const QString& code, int firstColumn)
{
    if (m_fields.isEmpty())
        return false;
    const db::RowSet row = listRow(code, m_fields);
    if (row.recordCount() == 0)
        return false;
    // When the caller starts at a later column, column 0 gets only its text, trimmed at both ends
    // because it is read back as a code. Its colour and alignment are not set here.
    if (firstColumn > 0)
        m_list->setTextMatrix(gridRow, 0, db::RowSet::toText(row.valueAt(0, 0)).trimmed());
    showRow(gridRow, row, 0, firstColumn);
    return true;
}

void CodeTreeWindow::treeClick()
{
    selectionSource(QStringLiteral("Tree"));
    afterTreeClick(m_tree->selectedNode());
}

void CodeTreeWindow::listClick()
{
    selectionSource(QStringLiteral("List"));
}

void CodeTreeWindow::afterTreeClick(const QTreeWidgetItem*)
{
}

void CodeTreeWindow::afterListing(const QTreeWidgetItem*)
{
}

QString CodeTreeWindow::listText(const QString&, const QVariant& value) const
{
    return trimmedAtTheEnd(db::RowSet::toText(value));
}

void CodeTreeWindow::openData()
{
}

QVector<CodeTreeClass> CodeTreeWindow::classes()
{
    return codes().classes();
}

QVector<CodeTreeNode> CodeTreeWindow::firstLevel(int classId)
{
    return codes().firstLevel(classId);
}

QVector<CodeTreeNode> CodeTreeWindow::below(const QString& code)
{
    return codes().below(code);
}

db::RowSet CodeTreeWindow::listRows(const CodeTreeSelection& selection, const QStringList& fields)
{
    return codes().list(selection, fields);
}

db::RowSet CodeTreeWindow::listRow(const QString& code, const QStringList& fields)
{
    return codes().listOne(code, fields);
}

StoreResult CodeTreeWindow::removeCode(const QString& code, const std::function<bool(const QString&)>& ask)
{
    // A kind without a delete refuses with an empty message, so nothing is shown and the tree
    // stays as it is.
    return m_kind.remove ? m_kind.remove(code, ask) : StoreResult::refused({}, ui::Icon::None);
}

bool CodeTreeWindow::takesChildren(const QString& parentCode, bool fromList)
{
    // A kind without this check accepts every parent that parentForNew lets through.
    if (!m_kind.checkParent)
        return true;
    return resultShown(m_kind.checkParent(parentCode, fromList));
}

bool CodeTreeWindow::stillThere(const QString& code)
{
    if (codes().find(code))
        return true;
    ui::message(m_kind.gone, ui::Icon::Question);
    return false;
}

CodedEditor& CodeTreeWindow::openEditor(const QString&, const QString&)
{
    return m_kind.editor();
}

void CodeTreeWindow::runListLayout()
{
    if (m_kind.listLayout)
        m_kind.listLayout();
}

bool CodeTreeWindow::editFromTree(const QTreeWidgetItem*)
{
    return false;
}

QString CodeTreeWindow::fallbackKey(const QString&) const
{
    return {};
}

void CodeTreeWindow::otherKey(const QString&)
{
}

void CodeTreeWindow::selectionSource(const QString& where)
{
    // The buttons go off only when the list has no current row and the tree no selected node; one
    // of the two is enough to keep them on. Every kind's toolbar must hold add, del and edit, as
    // they are used without a null check.
    const bool nothing = m_list->row() <= 0 && !m_tree->selectedNode();
    EDWhere = nothing ? QString() : where;
    for (const char* key : {"add", "del", "edit"})
        button(QString::fromLatin1(key))->setEnabled(!nothing);
}

bool CodeTreeWindow::hasSelection() const
{
    // EDWhere can outlast the node it was set for, so "Tree" counts only while a node is still
    // selected.
    return !EDWhere.isEmpty() && (EDWhere != u"Tree" || m_tree->selectedNode());
}

void CodeTreeWindow::TB_ButtonClick(const QString& key)
{
    if (key == u"add")
        addCode();
    else if (key == u"del")
        deleteCode();
    else if (key == u"edit")
        editCode();
    else if (key == u"ref")
        refresh();
    else if (key == u"set")
        setUpList();
    else if (key == u"close")
        ui::unload(*this);
    else
        otherKey(key);
}

// The parent of a new code: the selected code, or nothing for a first level under a class;
// nullopt when the selection takes no new code.
std::optional<QString> CodeTreeWindow::parentForNew()
{
    // An empty code and nullopt differ: empty means a new first level and goes on to the editor,
    // nullopt ends the add after the user has been told why.
    QString parentCode;
    const bool fromList = EDWhere == u"List";
    if (fromList) {
        // A list row is not tested for being a leaf here; that is left to takesChildren, which
        // learns through fromList that the parent came from the list.
        parentCode = m_list->textMatrix(m_list->row(), 0);
    } else {
        const QTreeWidgetItem* node = m_tree->selectedNode();
        switch (KeyedTree::picture(node)) {
        case RootPicture:
            // Without classes the root takes the first level.
            if (m_kind.table.classTable.isEmpty())
                break;
            warn(m_kind.noChildUnderRoot.arg(node->text(0)));
            return std::nullopt;
        case LeafPicture: warn(m_kind.noChildUnderLeaf.arg(node->text(0))); return std::nullopt;
        case ClassPicture: break;
        default: parentCode = KeyedTree::key(node).mid(1); break;
        }
    }
    if (!takesChildren(parentCode, fromList))
        return std::nullopt;
    return parentCode;
}

void CodeTreeWindow::addCode()
{
    if (!hasSelection()) {
        warn(m_kind.nothingToAdd);
        return;
    }
    const std::optional<QString> parentCode = parentForNew();
    if (!parentCode)
        return;
    const EditorResult added = runEditor(*parentCode, QStringLiteral("Add"));
    if (added.saved)
        showNew(added, EDWhere == u"List");
}

CodeTreeWindow::EditorResult CodeTreeWindow::runEditor(const QString& code, const QString& mode)
{
    // The editor is prepared before it is shown, and its boxes are read before ui::unload. The
    // code comes from the box and not from the argument, because in Add mode the argument is the
    // parent and the editor writes the saved code back into the box.
    CodedEditor& editor = openEditor(code, mode);
    editor.SetCateCode(code, mode);
    ui::showModal(editor);
    EditorResult result;
    if (editor.SaveSucc) {
        result.saved = true;
        result.code = editor.txtCate[0]->text().trimmed();
        result.name = editor.txtCate[1]->text().trimmed();
        result.detail = editor.Detail->isChecked();
        result.classId = editor.FLCombo->currentData().toInt();
    }
    ui::unload(editor);
    return result;
}

// Puts the new code into the tree and the list without reading either again. The tree node is
// added even when the list has no columns to show it.
void CodeTreeWindow::showNew(const EditorResult& added, bool fromList)
{
    const QString parentKey = core::ParentNodeKey(added.code);
    const QString topKey = m_kind.table.classTable.isEmpty() ? KeyedTree::kRootKey : classKey(added.classId);
    // An empty parent key means a first-level code, which goes under its class or, without
    // classes, under the root. If the parent is not in the tree, no node is added, but the list
    // still gets its row.
    QTreeWidgetItem* parent = m_tree->node(parentKey.isEmpty() ? topKey : parentKey);
    if (parent)
        m_tree->add(nodeKey(added.code), added.name, added.detail ? LeafPicture : BranchPicture, KeyedTree::key(parent));
    if (m_fields.isEmpty())
        return;
    if (fromList) {
        // The new code goes right below the row it was added to, not to its place in the order.
        const int row = m_list->row() + 1;
        // With row 3 current, the new code is inserted as row 4 and becomes the current row, so a
        // further add takes it as the parent.
        m_list->addItem(QString(), row);
        m_list->setRow(row);
        showCodeRow(row, added.code, 1);
        return;
    }
    // A first level under a root without classes becomes the selected node itself; any other new
    // code leaves its parent selected.
    QTreeWidgetItem* selected = parent;
    if (parentKey.isEmpty() && m_kind.table.classTable.isEmpty())
        selected = m_tree->node(nodeKey(added.code));
    if (selected)
        selectNode(selected);
    // The list is extended, not read again: with 5 rows, the title included, the new code goes
    // into row 5 and the grid grows to 6. The count has to be taken before setRows.
    const int row = m_list->rows();
    m_list->setRows(row + 1);
    m_list->setFixedRows(1);
    showCodeRow(row, added.code, 1);
    m_list->setRow(row);
    if (selected)
        selected->setExpanded(true);
}

// The code the selection names: the code in column 0 of the list's current row, or the selected
// tree node; the root and the classes are no codes.
std::optional<QString> CodeTreeWindow::selectedCode(const QString& verb)
{
    if (EDWhere == u"List")
        return m_list->textMatrix(m_list->row(), 0);
    const QTreeWidgetItem* node = m_tree->selectedNode();
    const int picture = KeyedTree::picture(node);
    if (picture == RootPicture || picture == ClassPicture) {
        warn(m_kind.notACode.arg(node->text(0), verb));
        return std::nullopt;
    }
    return KeyedTree::key(node).mid(1);
}

void CodeTreeWindow::editCode()
{
    if (!hasSelection()) {
        warn(m_kind.nothingToEdit);
        return;
    }
    // The kind gets the first word on a tree node, so it can handle a root or class itself before
    // selectedCode would turn it away.
    if (EDWhere != u"List" && editFromTree(m_tree->selectedNode()))
        return;
    const std::optional<QString> code = selectedCode(QStringLiteral("编辑"));
    if (!code || !stillThere(*code))
        return;
    const EditorResult edited = runEditor(*code, QStringLiteral("Edit"));
    if (!edited.saved)
        return;
    // The node is found under the code that was picked and keeps its key; only its name and
    // picture follow the edit. A code without a node in the tree is simply passed over.
    if (QTreeWidgetItem* node = m_tree->node(nodeKey(*code))) {
        node->setText(0, edited.name);
        m_tree->setPicture(node, edited.detail ? LeafPicture : BranchPicture);
    }
    if (EDWhere == u"List")
        showCodeRow(m_list->row(), *code, 1);
}

void CodeTreeWindow::deleteCode()
{
    if (!hasSelection()) {
        warn(m_kind.nothingToDelete);
        return;
    }
    const std::optional<QString> code = selectedCode(QStringLiteral("删除"));
    if (!code || !removeAfterAsking(*code))
        return;
    // The node goes only after removeCode has reported success, so a refusal or a "no" leaves tree
    // and list as they were.
    m_tree->removeNode(nodeKey(*code));
    if (EDWhere != u"List")
        return;
    if (m_list->rows() <= 2)
        loadListColumns(); // the only code listed: the title row stays alone
    else
        m_list->removeItem(m_list->row());
}

bool CodeTreeWindow::removeAfterAsking(const QString& code)
{
    // The question is put from within the delete, after the kind's own checks. Only Yes lets it go
    // on; any other answer counts as no.
    return resultShown(removeCode(code, [](const QString& question) {
        return ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes;
    }));
}

// The remembered node, or where the kind says to look when another workstation has deleted it
// meanwhile; the root otherwise.
void CodeTreeWindow::refresh()
{
    // The key is kept as text because loadTree deletes the node it came from.
    QString remembered = KeyedTree::key(m_tree->selectedNode());
    loadTree();
    loadListColumns();
    setCopyPasteEnabled(false);
    QTreeWidgetItem* root = m_tree->node(KeyedTree::kRootKey);
    // The root is listed first, so tree and list already agree if the remembered node cannot be
    // found again.
    selectNode(root);
    treeNodeClick(root);
    QTreeWidgetItem* node = nullptr;
    // Each miss asks the kind for another key. If it answers "K1001" for a vanished "K100102",
    // that node is tried next. An override has to reach an existing key or an empty one in the
    // end, or this loop does not stop; the base gives up at once.
    while (!remembered.isEmpty() && !(node = m_tree->node(remembered)))
        remembered = fallbackKey(remembered);
    if (node && node != root) {
        selectNode(node);
        treeNodeClick(node);
        node->setExpanded(true);
    }
}

void CodeTreeWindow::setUpList()
{
    runListLayout();
    // Needed for the case of no selected node, where the new columns would otherwise not appear;
    // with one, treeNodeClick loads them again and fills the rows.
    loadListColumns();
    if (QTreeWidgetItem* node = m_tree->selectedNode())
        treeNodeClick(node);
}

} // namespace qm::common
