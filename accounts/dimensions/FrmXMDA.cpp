/*
 * Keeps projects in a grid on one tab and attaches accounts to them on the other, with a project
 * tree beside an account list. Form_Load fills both tabs and is run again when the store reports a
 * row as gone. A project edit passes from addClicked or editClicked through beginEdit to
 * saveClicked, which updates grid and tree by hand once the store accepts. The tree keys carry the
 * numbers: a project is K plus its number, an attachment is that key plus the account code, and
 * CMDkh_Click takes them apart again.
 */
#include "accounts/dimensions/FrmXMDA.h"

#include "common/lists/RecordTable.h"
#include "common/widgets/TreePictures.h"
#include "common/widgets/KeyedTree.h"
#include "accounts/dimensions/ProjectStore.h"
#include "core/ColumnLimit.h"
#include "core/SignInContext.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {

// Project 7 gives K7. CMDkh_Click gets the number back by dropping the first character, so the
// prefix must stay one letter long.
QString projectKey(int id)
{
    return QStringLiteral("K%1").arg(id);
}

using ProjectTable = common::RecordTable<ProjectStore::Project>;

// The projects as listed, each row's id kept beside the digits shown.
const ProjectTable& projectTable()
{
    // Built on the first call and shared from then on. The columns stand in the order of the TxtXM
    // boxes, which lets XMGrid_Click copy column i into box i.
    static const ProjectTable table({
        ProjectTable::laid(QStringLiteral(" 编码"), 900,
                           [](const ProjectStore::Project& p) { return core::GridCell(QString::number(p.id), p.id); }),
        ProjectTable::laid(QStringLiteral("项  目  名  称"), 3900,
                           [](const ProjectStore::Project& p) { return core::GridCell(p.name); }),
        ProjectTable::laid(QStringLiteral("助记符"), 1800, [](const ProjectStore::Project& p) { return core::GridCell(p.zjm); }),
    });
    return table;
}

// The code of an account-list entry: the text before its first blank.
QString entryCode(const QString& text)
{
    // The entry "1001 现金" gives 1001, and text without a blank comes back whole. Form_Load joins
    // code and name with one blank, and the two places must keep to the same form.
    return text.section(QLatin1Char(' '), 0, 0);
}

} // namespace

FrmXMDA::FrmXMDA()
{
    setObjectName(QStringLiteral("FrmXMDA"));
    setWindowTitle(QStringLiteral("项目核算"));
    buildToolBar();
    // Runs before the calls below, which hand on the grid, the frame and the boxes made here.
    buildTabs();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar);
    layout->addWidget(SSTab1);
    resize(720, 460);
    setBrowseControls({XMGrid});
    setEditFrame(Frame1, TxtXM[0]);
    m_store = std::make_unique<ProjectStore>(*gConn);
    core::limitToColumns(*gConn, QStringLiteral("XMHS_ID"), {{TxtXM[1], "Name"}, {TxtXM[2], "ZJM"}});
}

FrmXMDA::~FrmXMDA() = default;

void FrmXMDA::buildTabs()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* accounts = new QWidget;
    XMCate = new common::KeyedTree(accounts);
    XMCate->setObjectName(QStringLiteral("XMCate"));
    XMCate->setHeaderHidden(true);
    XMCate->setPictures({common::TreePictures::group(), common::TreePictures::detailAccount(), common::TreePictures::root()});
    connect(XMCate, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { XMCate_NodeClick(node); }));
    XMList = new QListWidget(accounts);
    XMList->setObjectName(QStringLiteral("XMList"));
    connect(XMList, &QListWidget::itemClicked, this, ui::guarded(this, [this] { XMList_Click(); }));
    auto* middle = new QVBoxLayout;
    // A button's index is what CMDkh_Click acts on: 0 brings the chosen account into the project
    // tree on the left, 1 takes it out again.
    const char* captions[] = {"<", ">", "<<", ">>"};
    middle->addStretch();
    for (int i = 0; i < 4; ++i) {
        CMDkh[i] = new QPushButton(QString::fromLatin1(captions[i]), accounts);
        CMDkh[i]->setObjectName(QStringLiteral("CMDkh%1").arg(i));
        connect(CMDkh[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { CMDkh_Click(i); }));
        middle->addWidget(CMDkh[i]);
    }
    middle->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral(" 项目表"), accounts));
    left->addWidget(XMCate);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral(" 科目表"), accounts));
    right->addWidget(XMList);
    auto* row = new QHBoxLayout(accounts);
    row->addLayout(left, 1);
    row->addLayout(middle);
    row->addLayout(right, 1);
    SSTab1->addTab(accounts, QStringLiteral("科目项目管理"));

    auto* projects = new QWidget;
    XMGrid = new ui::FlexGrid(projects);
    XMGrid->setObjectName(QStringLiteral("XMGrid"));
    projectTable().lay(*XMGrid);
    connect(XMGrid, &ui::FlexGrid::click, this, ui::guarded(this, [this] { XMGrid_Click(); }));
    // The current row can also change while the grid is disabled. The boxes are left alone then,
    // so that typed text is not overwritten by a row.
    connect(XMGrid, &ui::FlexGrid::rowColChange, this, ui::guarded(this, [this] {
                if (XMGrid->isEnabled())
                    XMGrid_Click();
            }));
    Frame1 = new QGroupBox(QStringLiteral("属性"), projects);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* form = new QFormLayout(Frame1);
    const char16_t* labels[] = {u"项目编码:", u"项目名称:", u"助记符:"};
    for (int i = 0; i < 3; ++i) {
        TxtXM[i] = new QLineEdit(Frame1);
        TxtXM[i]->setObjectName(QStringLiteral("TxtXM%1").arg(i));
        // Sends the key presses of the box through eventFilter, which turns Enter into a step to
        // the next box.
        TxtXM[i]->installEventFilter(this);
        form->addRow(QString::fromUtf16(labels[i]), TxtXM[i]);
    }
    // Letters typed into the mnemonic come out in upper case.
    connect(TxtXM[2], &QLineEdit::textEdited, this, ui::guarded(this, [this](const QString& text) {
                // setText moves the cursor to the end, so its place is kept and put back. With b
                // typed between A and C the cursor stands at 2; left at 3, the next letter would
                // land after C. textEdited is not raised by setText, so this does not call itself.
                const int at = TxtXM[2]->cursorPosition();
                TxtXM[2]->setText(text.toUpper());
                TxtXM[2]->setCursorPosition(at);
            }));
    auto* column = new QVBoxLayout(projects);
    column->addWidget(XMGrid, 1);
    column->addWidget(Frame1);
    SSTab1->addTab(projects, QStringLiteral("项目管理"));
    // Connected after both tabs are in place, because adding the first one already changes the
    // current tab and would run the handler on a half-built window.
    connect(SSTab1, &QTabWidget::currentChanged, this, ui::guarded(this, [this](int tab) { SSTab1_Click(tab); }));
}

// Throws away what both tabs show and reads it again, ending in browse state on the project tab.
// Other methods call it when a row they relied on has gone, so it must work at any time and not
// just at the start.
void FrmXMDA::Form_Load()
{
    // The rebuilt tree has no node picked for attaching or detaching, so these buttons start
    // disabled.
    setTabButtons(false, false);
    for (QLineEdit* box : TxtXM)
        box->clear();
    XMGrid->setRows(1);
    XMCate->removeAll();
    QTreeWidgetItem* root = XMCate->add(common::KeyedTree::kRootKey, gYearText + QStringLiteral("项目"), RootPicture);
    // One reading fills the grid and the tree, so both show the same projects. The nodes must
    // stand before the attachments are added below them.
    const QVector<ProjectStore::Project> projects = m_store->projects();
    projectTable().append(*XMGrid, projects, false);
    for (const ProjectStore::Project& p : projects) {
        XMCate->add(projectKey(p.id), p.name, ProjectPicture, common::KeyedTree::kRootKey);
    }
    XMList->clear();
    for (const ProjectStore::Account& a : m_store->projectAccounts())
        XMList->addItem(a.code + QLatin1Char(' ') + a.name);
    // An attachment whose project is gone has no node to hang under and is left out.
    for (const ProjectStore::Attachment& a : m_store->attachments())
        XMCate->add(projectKey(a.projectId) + a.code, a.name, AccountPicture, projectKey(a.projectId));
    root->setExpanded(true);
    // Changing the tab would run SSTab1_Click in the middle of the load. The blocker holds that
    // back, and enterBrowse sets the final state once at the end.
    const QSignalBlocker block(SSTab1);
    SSTab1->setCurrentIndex(1);
    SSTab1->setTabEnabled(0, true);
    enterBrowse();
}

bool FrmXMDA::canAdd() const
{
    return SSTab1->currentIndex() == 1;
}

// Row 0 is the header, so a project is current from row 1 on.
bool FrmXMDA::canChange() const
{
    return SSTab1->currentIndex() == 1 && XMGrid->row() >= 1;
}

// Coming to the project tab fills the boxes again from the current row, which also refreshes the
// buttons. On the account tab the buttons alone need it.
void FrmXMDA::SSTab1_Click(int)
{
    if (SSTab1->currentIndex() == 1)
        XMGrid_Click();
    else
        applyState();
}

// The boxes show the current project; the header row empties them.
void FrmXMDA::XMGrid_Click()
{
    const int r = XMGrid->row();
    for (int i = 0; i < 3; ++i)
        TxtXM[i]->setText(r >= 1 ? XMGrid->textMatrix(r, i) : QString());
    applyState();
}

// Undoes the tab lock of beginEdit and puts the current row back into the boxes, so text left over
// from an abandoned edit disappears.
void FrmXMDA::browseEntered()
{
    SSTab1->setTabEnabled(0, true);
    XMGrid_Click();
}

// The account tab is closed during an edit, so attachments cannot be changed while a project is
// being typed. Callers fill the boxes first, and the focus goes to the name because the number is
// given.
void FrmXMDA::beginEdit(Pending mark)
{
    SSTab1->setTabEnabled(0, false);
    enterEdit(mark);
    TxtXM[1]->setFocus();
}

void FrmXMDA::addClicked()
{
    TxtXM[0]->setText(QString::number(m_store->nextId()));
    TxtXM[1]->clear();
    TxtXM[2]->clear();
    beginEdit(Pending::Add);
}

void FrmXMDA::editClicked()
{
    if (XMGrid->row() < 1)
        return;
    // The grid may be older than the database, so the row is read again by its number. If it has
    // gone, the whole window is reloaded.
    const std::optional<ProjectStore::Project> read = m_store->project(projectIdAt(XMGrid->row()));
    if (!read) {
        warn(ProjectStore::kGone);
        Form_Load();
        return;
    }
    // The boxes show the project as it stands now, which is what the save compares.
    m_loaded = *read;
    TxtXM[0]->setText(QString::number(read->id));
    TxtXM[1]->setText(read->name);
    TxtXM[2]->setText(read->zjm);
    beginEdit(Pending::Edit);
}

// Takes the number stored with the cell, not the digits displayed. A cell without one, such as a
// header, gives 0.
int FrmXMDA::projectIdAt(int row) const
{
    return XMGrid->cellAs<int>(row, 0).value_or(0);
}

// The project as the user sees it, with outer blanks removed. Deleting and attaching hand it to
// the store, which can then tell whether the row was changed elsewhere.
ProjectStore::Project FrmXMDA::shownProject(int row) const
{
    return {projectIdAt(row), XMGrid->textMatrix(row, 1).trimmed(), XMGrid->textMatrix(row, 2).trimmed()};
}

// Searches by number from row 1, past the header, and gives -1 when the project is not listed.
// Callers test for a row of at least 1.
int FrmXMDA::projectRow(int id) const
{
    for (int r = 1; r < XMGrid->rows(); ++r)
        if (projectIdAt(r) == id)
            return r;
    return -1;
}

// Finds another listed project with exactly this name, upper and lower case being different. An
// edit passes its own number, so project 5 may keep its name; an add passes -1 to leave out no
// project. It knows just the rows loaded here, so the store can still refuse.
int FrmXMDA::duplicateRow(const QString& name, int exceptId) const
{
    for (int r = 1; r < XMGrid->rows(); ++r)
        if (XMGrid->textMatrix(r, 1) == name && projectIdAt(r) != exceptId)
            return r;
    return -1;
}

// Returning false keeps the edit open with the typed text; true ends it. The store is written
// first, and grid and tree follow after it has accepted, so a refusal leaves the lists as they
// were.
bool FrmXMDA::saveClicked(Pending mark)
{
    const QString name = TxtXM[1]->text();
    const QString zjm = TxtXM[2]->text();
    // A new project takes the number its box was given; an edited one keeps the one it was read with.
    const int id = mark == Pending::Add ? TxtXM[0]->text().toInt() : m_loaded.id;
    if (name.isEmpty()) {
        warn(QStringLiteral("项目名称,不能为空!!"));
        return false;
    }
    if (mark == Pending::Add) {
        if (duplicateRow(name, -1) >= 0) {
            ui::message(name + QStringLiteral("已存在！"));
            return false;
        }
        if (const common::StoreResult added = m_store->add(id, name, zjm); !added) {
            ui::message(added.message, added.icon);
            return false;
        }
        // The new project is added to both lists by hand, which spares a reload and leaves the
        // other rows in place.
        projectTable().append(*XMGrid, {{id, name, zjm}}, false);
        XMCate->add(projectKey(id), name, ProjectPicture, common::KeyedTree::kRootKey);
        return true;
    }
    if (duplicateRow(name, id) >= 0) {
        ui::message(name + QStringLiteral("名称重复！"));
        return false;
    }
    const common::StoreResult edited = m_store->edit(m_loaded, name, zjm);
    if (!edited) {
        ui::message(edited.message, edited.icon);
        // Most refusals can be corrected and leave the edit open. A project that has gone cannot
        // be saved any more, so the window is reloaded and the edit ends.
        if (edited.message != ProjectStore::kGone)
            return false;
        Form_Load();
        return true;
    }
    // The row is looked up by the number of the edited project and not taken from the grid's
    // current row.
    const int r = projectRow(id);
    if (r >= 1)
        projectTable().write(*XMGrid, r, {id, name, zjm});
    if (QTreeWidgetItem* node = XMCate->node(projectKey(id)))
        node->setText(0, name);
    return true;
}

void FrmXMDA::deleteClicked()
{
    const int r = XMGrid->row();
    if (r < 1)
        return;
    // The project as its row shows it is the one the question names and the delete compares.
    const ProjectStore::Project shown = shownProject(r);
    // The copy passed to the store is trimmed, while the name used in the question and the
    // messages is taken as the grid shows it.
    const int id = shown.id;
    const QString name = XMGrid->textMatrix(r, 1);
    QStringList refusals;
    // The first check comes before the question, so a project that is gone or in use is reported
    // without asking. It also fills refusals for the middle case.
    switch (m_store->checkDelete(id, name, refusals)) {
    case ProjectStore::DeleteCheck::Gone:
        warn(ProjectStore::kGone);
        Form_Load();
        break;
    case ProjectStore::DeleteCheck::Refused:
        for (const QString& refusal : refusals)
            warn(refusal);
        break;
    case ProjectStore::DeleteCheck::Free:
        if (!confirm(QStringLiteral("您真的要删除 ") + name + QStringLiteral(" 吗?")))
            break;
        // Locked, booked or deleted on another workstation since the question was asked.
        if (refusals = m_store->remove(shown); !refusals.isEmpty()) {
            for (const QString& refusal : refusals)
                warn(refusal);
            // A lock or a booking leaves the project where it is, so the list stays valid. Just a
            // project that has gone calls for a reload.
            if (refusals.contains(ProjectStore::kGone))
                Form_Load();
            break;
        }
        // Two rows mean the header and one project. The last project is dropped by cutting the
        // grid back to its header; otherwise the single row is removed.
        if (XMGrid->rows() == 2)
            XMGrid->setRows(1);
        else
            XMGrid->removeItem(r);
        XMCate->removeNode(projectKey(id));
        break;
    }
    // Reached from each case above, so the boxes and buttons fit whichever row is current now, or
    // are emptied on the header.
    XMGrid_Click();
}

// The left-pointing buttons share one flag and the right-pointing ones the other, so the buttons
// of a direction are switched together.
void FrmXMDA::setTabButtons(bool attach, bool detach)
{
    CMDkh[0]->setEnabled(attach);
    CMDkh[2]->setEnabled(attach);
    CMDkh[1]->setEnabled(detach);
    CMDkh[3]->setEnabled(detach);
}

// The depth of the node decides. The root allows nothing, a project allows attaching if an account
// is selected in the list, and an attachment below a project allows detaching.
void FrmXMDA::XMCate_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    const QTreeWidgetItem* parent = Node->parent();
    if (!parent)
        setTabButtons(false, false);
    else if (common::KeyedTree::key(parent) == common::KeyedTree::kRootKey)
        setTabButtons(XMList->currentItem() && XMList->currentItem()->isSelected(), false);
    else
        setTabButtons(false, true);
}

void FrmXMDA::XMList_Click()
{
    QListWidgetItem* entry = XMList->currentItem();
    if (!entry)
        return;
    // The list can be older than the account table, so the code is checked at the click and a
    // vanished account reloads the window.
    if (!m_store->accountExists(entryCode(entry->text()))) {
        warn(QStringLiteral("此科目已经不存在，将刷新数据！"));
        Form_Load();
        return;
    }
    // Attaching needs both a project and an account. If the project was picked first, its click
    // found no account, so it is judged again now.
    if (QTreeWidgetItem* node = XMCate->selectedNode())
        XMCate_NodeClick(node);
}

void FrmXMDA::CMDkh_Click(int Index)
{
    QTreeWidgetItem* node = XMCate->selectedNode();
    if (!node)
        return;
    if (Index == 0) {
        QListWidgetItem* entry = XMList->currentItem();
        // An account can be attached to a project node alone, which is one directly below the
        // root.
        if (!entry || !node->parent() || common::KeyedTree::key(node->parent()) != common::KeyedTree::kRootKey)
            return;
        const QString code = entryCode(entry->text());
        const QString key = common::KeyedTree::key(node);
        // The store compares the project as listed, so the key leads back to the grid: K7 gives 7,
        // and 7 gives its row.
        const int row = projectRow(key.mid(1).toInt());
        if (row < 1)
            return;
        if (const common::StoreResult attached = m_store->attach(shownProject(row), code, entry->text()); !attached) {
            ui::message(attached.message, attached.icon);
            // Both messages mean that the project on screen is out of date, so the window is
            // reloaded. After other refusals the display still holds.
            if (attached.message == ProjectStore::kGone || attached.message == db::StaleRecord::defaultMessage())
                Form_Load();
            return;
        }
        // A node of the pair may already stand there when another workstation attached it first.
        if (!XMCate->node(key + code))
            XMCate->add(key + code, entry->text(), AccountPicture, key);
    } else if (Index == 1) {
        QTreeWidgetItem* parent = node->parent();
        if (!parent || common::KeyedTree::key(parent) == common::KeyedTree::kRootKey)
            return;
        const QString parentKey = common::KeyedTree::key(parent);
        const int id = parentKey.mid(1).toInt();
        // The code is what follows the parent's key: under K7, the node K71001 gives 1001. The
        // length of the parent's key is needed, since the joined text does not show where the
        // number ends.
        const QString code = common::KeyedTree::key(node).mid(parentKey.size());
        if (const common::StoreResult free = m_store->checkDetach(id, code, node->text(0), parent->text(0)); !free) {
            ui::message(free.message, free.icon);
            return;
        }
        if (confirm(QStringLiteral("您真的要把 科目 [") + node->text(0) + QStringLiteral("] 从项目 [") + parent->text(0)
                    + QStringLiteral("]中移除吗?"))) {
            // The state may have changed while the question was open, so detach can refuse even
            // after checkDetach agreed.
            if (const common::StoreResult detached = m_store->detach(id, code, node->text(0), parent->text(0)); !detached) {
                ui::message(detached.message, detached.icon);
                if (detached.message == ProjectStore::kGone)
                    Form_Load();
                return;
            }
            XMCate->removeNode(common::KeyedTree::key(node));
        }
        // Also reached when the question is answered with no. Clicking a node sets the buttons
        // again.
        setTabButtons(false, false);
    }
}

// Enter walks from number to name to mnemonic and stays on the last. Leaving the name trims it and
// proposes a mnemonic, but just into an empty box, so one typed by the user is kept.
void FrmXMDA::TxtXM_Enter(int Index)
{
    if (Index == 1) {
        TxtXM[1]->setText(TxtXM[1]->text().trimmed());
        if (TxtXM[2]->text().isEmpty() && !TxtXM[1]->text().isEmpty())
            TxtXM[2]->setText(m_store->mnemonic(TxtXM[1]->text()));
    }
    if (Index < 2)
        TxtXM[Index + 1]->setFocus();
}

// Catches the main and the keypad Enter key in the three boxes. Returning true ends the event
// there, so the box itself does not handle it; everything else goes on to the base class.
bool FrmXMDA::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            for (int i = 0; i < 3; ++i)
                if (watched == TxtXM[i]) {
                    ui::runGuarded(this, [&] { TxtXM_Enter(i); });
                    return true;
                }
    }
    return common::MasterDataEditor::eventFilter(watched, event);
}

} // namespace qm::accounts
