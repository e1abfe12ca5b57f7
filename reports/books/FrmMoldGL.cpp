/*
 * Drives a dialog over a database register of workbook templates. LoadMoldTree rebuilds the tree
 * from the register's rows and then runs the node-click handler, so the grid and the Add button
 * follow the selection. Add at the root opens a second page for naming or picking a workbook; Add
 * on a book puts a new sheet into its file. New files and sheets are written in a callback given
 * to MoldStore, after its check of the register. Positions in m_nodes carry the selection across a
 * rebuild.
 */
#include "reports/books/FrmMoldGL.h"

#include "common/lists/RecordTable.h"
#include "common/widgets/KeyedTree.h"
#include "common/widgets/TreePictures.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/office/Application.h"
#include "platform/error/NumberedError.h"
#include "platform/office/OfficeError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "reports/common/Prompts.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/common/ReportPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace qm::reports {

namespace {

// Starts each node key. Book A.XLT in D:/T gets KD:/T/A.XLT, and its template S1 appends its name
// to that: KD:/T/A.XLTS1.
const QString kRoot = QStringLiteral("K");
const QString kRegisterFailed = QStringLiteral("报表模板册不存在或报表模板已存在，请检查核实。");

// The templates of the books, the folder column the widest.
const common::RecordTable<MoldRow>& moldTable()
{
    using Table = common::RecordTable<MoldRow>;
    static const Table table({
        Table::laid(QStringLiteral("模板册名称"), 1800, [](const MoldRow& r) { return core::GridCell(r.book); }),
        Table::laid(QStringLiteral("模板册路径直"), 4800, [](const MoldRow& r) { return core::GridCell(r.folder); }),
        Table::laid(QStringLiteral("模板名"), 1800, [](const MoldRow& r) { return core::GridCell(r.name); }),
    });
    return table;
}

QString bookPath(const QString& folder, const QString& book)
{
    return folder + u'/' + book;
}

} // namespace

FrmMoldGL::FrmMoldGL()
{
    setObjectName(QStringLiteral("frmMoldGL"));
    setWindowTitle(QStringLiteral("报表模板管理"));
    setModal(true);
    resize(820, 520);
    using P = QStyle::StandardPixmap;
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"Add", u"增加", nullptr, P::SP_FileDialogNewFolder},
                                    {"Del", u"删除", nullptr, P::SP_TrashIcon},
                                    {"SepCE"},
                                    {"Close", u"关闭", nullptr, P::SP_DialogCloseButton}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    moldTree = ui::named(new common::KeyedTree, QStringLiteral("moldTree"));
    moldTree->setHeaderHidden(true);
    moldTree->setPictures({common::TreePictures::root(), style()->standardIcon(QStyle::SP_FileIcon)});
    moldGrid = ui::named(new ui::FlexGrid, QStringLiteral("moldGrid"));
    moldTable().lay(*moldGrid);

    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    Dir1 = ui::named(new QTreeView, QStringLiteral("Dir1"));
    Dir1->setModel(m_folders);
    for (int c = 1; c < m_folders->columnCount(); ++c)
        Dir1->hideColumn(c);
    Dir1->setHeaderHidden(true);
    File1 = ui::named(new QListWidget, QStringLiteral("File1"));
    Text1 = ui::named(new QLineEdit, QStringLiteral("Text1"));
    Text2 = ui::named(new QLineEdit, QStringLiteral("Text2"));
    Command1_0 = ui::named(new QPushButton(QStringLiteral("确认")), QStringLiteral("Command1_0"));
    Command1_1 = ui::named(new QPushButton(QStringLiteral("取消")), QStringLiteral("Command1_1"));

    auto* gridPage = new QWidget;
    (new QVBoxLayout(gridPage))->addWidget(moldGrid);
    auto* bookPage = new QWidget;
    auto* form = new QFormLayout(bookPage);
    form->addRow(QStringLiteral("模板册文件路径："), Dir1);
    form->addRow(QStringLiteral("模板册文件："), File1);
    form->addRow(QStringLiteral("模板册文件名："), Text1);
    form->addRow(QStringLiteral("报表模板名："), Text2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1_0);
    buttons->addWidget(Command1_1);
    form->addRow(buttons);
    SSTab1 = ui::named(new QTabWidget, QStringLiteral("SSTab1"));
    SSTab1->addTab(gridPage, QStringLiteral("模板列表"));
    SSTab1->addTab(bookPage, QStringLiteral("新建模板册"));

    auto* split = new QSplitter;
    split->addWidget(moldTree);
    split->addWidget(SSTab1);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addWidget(split, 1);

    // itemClicked comes from the mouse alone, so moves by key need their own signal, and
    // LoadMoldTree calls the handler itself after selecting by code.
    connect(moldTree, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { moldTree_NodeClick(node); }));
    connect(moldTree, &common::KeyedTree::keyboardMove, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { moldTree_NodeClick(node); }));
    connect(Command1_0, &QPushButton::clicked, this, ui::guarded(this, [this] { Command1_Click(0); }));
    connect(Command1_1, &QPushButton::clicked, this, ui::guarded(this, [this] { Command1_Click(1); }));
    // setModel gives the view its selection model, so this connection has to come after it.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, ui::guarded(this, [this] { Dir1_Change(); }));
    connect(File1, &QListWidget::itemClicked, this, ui::guarded(this, [this] { File1_Click(); }));
    connect(Text1, &QLineEdit::textChanged, this, ui::guarded(this, [this] { Text1_Change(); }));
}

FrmMoldGL::~FrmMoldGL() = default;

// QDialog sends both Esc and a close request here, and doing nothing keeps the window open. The
// toolbar's Close unloads it instead.
void FrmMoldGL::reject()
{
}

MoldStore& FrmMoldGL::store()
{
    // Made on first use and then kept. gConn is dereferenced at that moment, so the connection has
    // to exist by then.
    if (!m_store)
        m_store = std::make_unique<MoldStore>(*gConn);
    return *m_store;
}

void FrmMoldGL::Form_Load()
{
    core::DisableCloseButton(this);
    LoadMoldTree(0);
    SSTab1->setCurrentIndex(0);
    SSTab1->setTabEnabled(1, false);
}

// Gives the position LoadMoldTree expects: the root is 1, the first book 2. A node not in m_nodes
// gives -1 + 1 = 0, which LoadMoldTree turns into the root.
int FrmMoldGL::nodeIndex(const QTreeWidgetItem* node) const
{
    return static_cast<int>(m_nodes.indexOf(node)) + 1;
}

// True means the change was turned down and the user has been told, so a caller only has to
// return.
bool FrmMoldGL::refused(const common::StoreResult& result)
{
    if (!result)
        ui::message(result.message, result.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    return !result;
}

void FrmMoldGL::FillMoldGrid(const QVector<MoldRow>& rows)
{
    m_shown = rows;
    // One row stays as the heading, so m_shown.at(i) sits in grid row i + 1; moldTree_NodeClick
    // relies on that to select a row.
    moldGrid->setRows(1);
    moldTable().append(*moldGrid, rows, false);
}

// Rebuilds the tree and selects the node at a position counted from 1; 0 selects the root. Item
// pointers taken before the call must not be used after it, so callers work out the position
// first.
void FrmMoldGL::LoadMoldTree(int index)
{
    FillMoldGrid({});
    moldTree->removeAll();
    m_nodes.clear();
    m_nodes << moldTree->add(kRoot, QStringLiteral("报表模板册及模板"), 1);
    QString previous;
    for (const MoldRow& row : store().all()) {
        const QString bookKey = kRoot + bookPath(row.folder, row.book);
        // all() sorts by folder and then book, so one book's rows are adjacent and comparing with
        // the previous key is enough. Rows (D:/T, A, S1), (D:/T, A, S2), (D:/T, B, S1) give two
        // books.
        if (bookKey != previous) {
            QTreeWidgetItem* book = moldTree->add(bookKey, row.book, 1, kRoot);
            common::KeyedTree::setTag(book, row.folder);
            m_nodes << book;
            previous = bookKey;
        }
        if (QTreeWidgetItem* node = moldTree->add(bookKey + row.name, row.name, 2, bookKey))
            m_nodes << node;
    }
    moldTree->expandAll();
    // The clamp covers a position past the end after a removal. If the only book loses its only
    // template, index 2 arrives but just the root is left, so 2 becomes 1.
    QTreeWidgetItem* node = m_nodes.at(std::clamp(index, 1, static_cast<int>(m_nodes.size())) - 1);
    moldTree->select(node);
    moldTree_NodeClick(node);
}

// The level decides what is shown: the root lists all rows, a book or template the rows under the
// book's name. Add is off on a template, since nothing goes below one.
void FrmMoldGL::moldTree_NodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    QAction* add = ToolBar->button(QStringLiteral("Add"));
    if (!node->parent()) {
        add->setEnabled(true);
        FillMoldGrid(store().all());
        return;
    }
    const bool isBook = node->parent()->parent() == nullptr;
    add->setEnabled(isBook);
    const QString book = isBook ? node->text(0) : node->parent()->text(0);
    FillMoldGrid(store().ofBookName(book));
    if (!isBook)
        for (int i = 0; i < m_shown.size(); ++i)
            if (m_shown.at(i).book == book && m_shown.at(i).name == node->text(0)) {
                moldGrid->setRow(i + 1);
                moldGrid->setRowSel(i + 1);
                break;
            }
}

// Add follows the selected level: a book under the root, a template under a book. A NumberedError
// from any branch ends in one general message.
void FrmMoldGL::ToolBar_ButtonClick(const QString& key)
{
    try {
        QTreeWidgetItem* node = moldTree->selectedNode();
        if (key == u"Add") {
            if (!node)
                return;
            if (!node->parent())
                addBook();
            else if (!node->parent()->parent())
                addTemplate(node);
        } else if (key == u"Del") {
            deleteTemplate();
        } else if (key == u"Close") {
            ui::unload(*this);
        }
    } catch (const error::NumberedError&) {
        ui::message(kRegisterFailed, ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    }
}

// The tree is disabled so that the selection can't change until Command1_Click ends the page. The
// new tab is enabled and made current before the old one is disabled, because QTabWidget moves off
// a current tab that gets disabled.
void FrmMoldGL::addBook()
{
    moldTree->setEnabled(false);
    SSTab1->setTabEnabled(1, true);
    SSTab1->setCurrentIndex(1);
    SSTab1->setTabEnabled(0, false);
    const QString root = ReportPaths::site().folder();
    QDir().mkpath(root);
    Dir1->setRootIndex(m_folders->setRootPath(root));
    Dir1->setCurrentIndex(m_folders->index(root));
    Text1->setText(QStringLiteral("*.xlt"));
    Text2->clear();
    // Called directly because currentChanged stays silent if the root folder was already current,
    // and if it did fire above, Text1 didn't yet hold the new pattern.
    Dir1_Change();
}

QString FrmMoldGL::folder() const
{
    const QModelIndex at = Dir1->currentIndex();
    return at.isValid() ? m_folders->filePath(at) : m_folders->rootPath();
}

void FrmMoldGL::Dir1_Change()
{
    File1->clear();
    // The name box doubles as the filter: *.xlt lists files with that ending, an empty box lists
    // all files. Typing alone doesn't refresh the list; a change of folder does.
    const QString pattern = Text1->text().trimmed();
    File1->addItems(QDir(folder()).entryList(QStringList{pattern.isEmpty() ? QStringLiteral("*") : pattern}, QDir::Files,
                                             QDir::Name | QDir::IgnoreCase));
}

void FrmMoldGL::File1_Click()
{
    if (QListWidgetItem* item = File1->currentItem()) {
        Text1->setText(item->text());
        Text2->clear();
    }
}

void FrmMoldGL::Text1_Change()
{
    // An existing book brings its own sheets.
    const QListWidgetItem* item = File1->currentItem();
    // This only steers the input. Whether the book exists is settled in Command1_Click by the file
    // on disk, not by this list.
    const bool existing = item && item->text() == Text1->text();
    if (existing)
        Text2->clear();
    Text2->setEnabled(!existing);
}

// A failed check or a refusal returns early, leaving the page open for a correction. Only cancel
// and a finished registration reach the end, where the list page and the tree come back.
void FrmMoldGL::Command1_Click(int index)
{
    if (index == 0) {
        const QString name = Text1->text().trimmed();
        if (name.isEmpty() || name.contains(u'*')) {
            warn(QStringLiteral("模板册名不正确！"), this);
            return;
        }
        const QString dir = folder();
        const ReportPaths paths = ReportPaths::site();
        const QString path = bookPath(dir, name);
        if (!paths.resolve(path)) {
            warn(paths.refusal(path), this);
            return;
        }
        QTreeWidgetItem* node = moldTree->selectedNode();
        if (node && node->parent() ? store().templateExists(name, Text2->text()) : store().bookExists(name, dir)) {
            warn(node && node->parent() ? QStringLiteral("模板名重复！") : QStringLiteral("模板册名重复！"), this);
            return;
        }
        try {
            office::Application office;
            // An existing workbook is registered with its own sheets and Text2 is ignored;
            // otherwise Text2 names the one sheet of a new workbook.
            if (QFileInfo(path).isFile()) {
                office::Workbook book = office.openWorkbook(path);
                const QStringList sheets = book.worksheetNames();
                if (refused(store().registerBook(name, dir, sheets)))
                    return;
            } else {
                const QString sheet = Text2->text().trimmed();
                if (sheet.isEmpty()) {
                    warn(QStringLiteral("报表模板名不正确！"), this);
                    return;
                }
                // A new book holds exactly one sheet, whatever the office starts a workbook with;
                // it is written only once the register has taken its name.
                if (refused(store().registerBook(name, dir, {sheet}, [&] {
                        office::Workbook book = office.addWorkbook();
                        office::Worksheet first = book.worksheet(1);
                        // Sheet 2 is removed until one is left, so a workbook starting with three
                        // loses it twice, and first stays valid for the renaming.
                        while (book.worksheetCount() > 1)
                            book.worksheet(2).remove();
                        first.setName(sheet);
                        book.saveAs(path);
                    })))
                    return;
            }
        } catch (const error::NumberedError&) {
            ui::message(kRegisterFailed, ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
            return;
        }
        LoadMoldTree(0);
    }
    SSTab1->setTabEnabled(0, true);
    SSTab1->setCurrentIndex(0);
    SSTab1->setTabEnabled(1, false);
    moldTree->setEnabled(true);
}

void FrmMoldGL::addTemplate(QTreeWidgetItem* book)
{
    const QString name = ui::inputText(QStringLiteral("请输入新增的报表模板名"), {}, {}, this).value_or(QString()).trimmed();
    if (name.isEmpty()) {
        SSTab1->setCurrentIndex(0);
        return;
    }
    const QString dir = common::KeyedTree::tag(book);
    // An early check that spares starting the office; the store repeats it under its lock, since
    // the register can change in between.
    if (store().templateExists(book->text(0), name)) {
        ui::message(QStringLiteral("报表模板已存在，请检查核实。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    const ReportPaths paths = ReportPaths::site();
    const QString stored = bookPath(dir, book->text(0));
    const std::optional<QString> local = paths.resolve(stored);
    if (!local) {
        warn(paths.refusal(stored), this);
        return;
    }
    // The sheet goes into the book only once the register's check under the lock has passed.
    office::Application office;
    if (refused(store().addTemplate(book->text(0), dir, name, [&] {
            office::Workbook workbook = office.openWorkbookForEditing(*local);
            workbook.addWorksheet(name, workbook.worksheet(1));
            workbook.save();
        })))
        return;
    // The position is taken before the reload replaces the node. The new template goes in after
    // its book, so the position still points at the book.
    LoadMoldTree(nodeIndex(book));
}

void FrmMoldGL::deleteTemplate()
{
    QTreeWidgetItem* node = moldTree->selectedNode();
    if (!node || !node->parent())
        return;
    // Books are drawn from template rows, so a book isn't deleted itself; it disappears when its
    // last template is removed.
    if (node->childCount() > 0) {
        warn(QStringLiteral("此项目存在子名称，不能删除!"), this);
        return;
    }
    if (ui::message(QStringLiteral("您真的要删除 < ") + node->text(0) + QStringLiteral(" > 及其设置 吗？"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    QTreeWidgetItem* book = node->parent();
    const int at = book->indexOfChild(node);
    // The selection moves to the template before the removed one, or to the book if it was the
    // first. Both stand earlier in m_nodes, so their positions survive the reload: with root 1,
    // book 2 and templates 3 and 4, deleting 4 selects 3. If the book disappears too, its position
    // falls to the next book or the last node left.
    const QTreeWidgetItem* next = at > 0 ? book->child(at - 1) : book;
    const int nextIndex = nodeIndex(next);
    if (refused(store().removeTemplate(book->text(0), common::KeyedTree::tag(book), node->text(0))))
        return;
    LoadMoldTree(nextIndex);
}

} // namespace qm::reports
