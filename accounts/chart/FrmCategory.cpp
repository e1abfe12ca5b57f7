#include "accounts/chart/FrmCategory.h"

#include "accounts/chart/ChartPrintSource.h"
#include "accounts/chart/ChartPrinter.h"
#include "accounts/chart/ChartStore.h"
#include "accounts/chart/FrmCateListSet.h"
#include "accounts/chart/FrmCategoryChild.h"
#include "common/widgets/TreePictures.h"
#include "common/widgets/KeyedTree.h"
#include "common/widgets/PickerDialog.h"
#include "core/CodeHelpers.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>   // WindowRegistry.h hands out a QPointer<QMdiArea>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {

const QColor kSummaryRow(255, 255, 192);

QString rightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

void warn(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation);
}

void report(const common::StoreResult& r)
{
    if (!r.ok && !r.message.isEmpty())
        ui::message(r.message, r.icon);
}

} // namespace

FrmCategory::FrmCategory()
{
    setObjectName(QStringLiteral("FrmCategory"));
    setWindowTitle(QStringLiteral("会计科目管理"));
    common::applyPickerLook(*this);
    buildToolbar();

    CateTree = new common::KeyedTree(this);
    CateTree->setObjectName(QStringLiteral("CateTree"));
    CateTree->setPictures({QIcon(common::TreePictures::trueMark()), QIcon(common::TreePictures::falseMark()),
                           common::TreePictures::summaryAccount(), common::TreePictures::detailAccount(),
                           common::TreePictures::accountClass(), common::TreePictures::root()});
    connect(CateTree, &QTreeWidget::itemClicked, this, ui::guarded(this, [this](QTreeWidgetItem* node) {
        CateTree_NodeClick(node);
        CateTree_Click();
    }));
    connect(CateTree, &common::KeyedTree::keyboardMove, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { CateTree_NodeClick(node); }));

    CateList = new ui::FlexGrid(this);
    CateList->setObjectName(QStringLiteral("CateList"));
    CateList->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(CateList, &ui::FlexGrid::click, this, ui::guarded(this, &FrmCategory::CateList_Click));

    // The divider between tree and list; the split is not kept.
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("Divider"));
    split->addWidget(CateTree);
    split->addWidget(CateList);
    split->setStretchFactor(1, 1);
    split->setSizes({ui::twips(3000), ui::twips(8000)});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TB);
    layout->addWidget(split, 1);
    resize(ui::twips(11500), ui::twips(7000));
}

FrmCategory::~FrmCategory() = default;

void FrmCategory::buildToolbar()
{
    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"),
                              {{"add", u"增加", u"增加科目"},
                               {"del", u"删除", u"删除科目"},
                               {"edit", u"编辑", u"编辑科目"}, ui::separator,
                               {"ref", u"刷新", u"刷新科目"}, ui::separator,
                               {"set", u"设置", u"设置科目显示内容"}, ui::separator,
                               {"copy", u"复制", u"复制次级全部科目"},
                               {"paste", u"粘贴", u"粘贴已复制的科目"}, ui::separator,
                               {"print", u"打印", u"打印当前所选择范围内的科目"}, ui::separator,
                               {"close", u"关闭", u"关闭当前窗口"}},
                              [this](const QString& key) { TB_ButtonClick(key); });
}

QAction* FrmCategory::button(const QString& key) const
{
    return TB->button(key);
}

void FrmCategory::setCopyPasteEnabled(bool enabled)
{
    button(QStringLiteral("copy"))->setEnabled(enabled);
    button(QStringLiteral("paste"))->setEnabled(enabled);
}

void FrmCategory::Form_Load()
{
    core::DisableCloseButton(this);
    m_store = std::make_unique<ChartStore>(core::SharedConnection());
    LoadCategoryTree();
    BuildListColumns();
    setCopyPasteEnabled(false);
    if (QTreeWidgetItem* root = CateTree->node(common::KeyedTree::kRootKey)) {
        selectNode(root);
        CateTree_NodeClick(root);
    }
}

void FrmCategory::selectNode(QTreeWidgetItem* node)
{
    const QSignalBlocker quiet(CateTree);
    CateTree->select(node);
}

void FrmCategory::LoadCategoryTree()
{
    CateTree->removeAll();
    CateTree->add(common::KeyedTree::kRootKey, gYearText + QStringLiteral("会计科目"), RootPicture);
    const QVector<AccountClass> classes = m_store->classes();
    for (const AccountClass& c : classes)
        CateTree->add(QStringLiteral("K%1").arg(c.id), c.name, ClassPicture, common::KeyedTree::kRootKey);
    for (const AccountClass& c : classes) {
        for (const ChartAccount& a : m_store->firstLevelAccounts(c.id)) {
            CateTree->add(u'K' + a.code, a.name, a.detail ? DetailPicture : SummaryPicture, QStringLiteral("K%1").arg(c.id));
            AddSubAccountNodes(a.code);
        }
    }
    CateTree->node(common::KeyedTree::kRootKey)->setExpanded(true);
}

// Sort keys put every parent before its children.
void FrmCategory::AddSubAccountNodes(const QString& code)
{
    for (const ChartAccount& a : m_store->lowerAccounts(code))
        CateTree->add(u'K' + a.code, a.name, a.detail ? DetailPicture : SummaryPicture, core::ParentNodeKey(a.code));
}

void FrmCategory::BuildListColumns()
{
    CateList->setRedraw(false);
    CateList->setFixedRows(0);
    CateList->setFixedCols(0);
    CateList->setRows(1);
    CateList->setCols(1);
    CateList->clear();
    CateList->setFixedRows(1);
    CateList->setRowHeight(0, ui::twips(800));
    m_columns.clear();
    m_fields.clear();
    const std::optional<QVector<ListColumn>> layout = AccountListLayout(core::SharedConnection()).load();
    if (!layout) {
        CateList->setRedraw(true);
        warn(AccountListLayout::kNoLayout);
        return;
    }
    m_columns = AccountListLayout::gridColumns(*layout);
    m_fields = AccountListLayout::fields(m_columns);
    CateList->setCols(static_cast<int>(m_columns.size()));
    for (int c = 0; c < m_columns.size(); ++c) {
        CateList->setTextMatrix(0, c, m_columns[c].title);
        CateList->setColWidth(c, ui::twips(m_columns[c].width));
        CateList->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        CateList->setFixedAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    CateList->setRedraw(true);
}

ChartSelection FrmCategory::selectionOf(const QTreeWidgetItem* node) const
{
    const QString key = common::KeyedTree::key(node);
    switch (common::KeyedTree::picture(node)) {
    case RootPicture: return ChartSelection::root();
    case ClassPicture: return ChartSelection::ofClass(key.mid(1).toInt());
    default: return ChartSelection::ofAccount(key.mid(1));
    }
}

void FrmCategory::CateTree_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    setCopyPasteEnabled(false);
    CateList->setRedraw(false);
    BuildListColumns();
    if (!m_fields.isEmpty()) {
        const db::RowSet rows = m_store->listAccounts(selectionOf(Node), m_fields);
        CateList->setRedraw(false);
        CateList->setRows(rows.recordCount() + 1);
        for (int r = 0; r < rows.recordCount(); ++r)
            showRow(r + 1, rows, r, 0);
        if (rows.recordCount() > 0)
            CateList->setRow(1);
    }
    CateList->setRedraw(true);
}

// One account in a row of the list: flags as pictures, text right-trimmed, a detail account on
// the window's colour and any other on light yellow.
void FrmCategory::showRow(int gridRow, const db::RowSet& rows, int record, int firstColumn)
{
    const int detailColumn = static_cast<int>(m_fields.indexOf(QStringLiteral("Detail")));
    const bool detail = detailColumn >= 0 && db::RowSet::toNumber(rows.valueAt(record, detailColumn)) != 0;
    const int columns = std::min(CateList->cols(), static_cast<int>(m_fields.size()));
    for (int c = firstColumn; c < columns; ++c) {
        const QVariant value = rows.valueAt(record, c);
        if (m_columns[c].yesNo) {
            CateList->setTextMatrix(gridRow, c, QString());
            CateList->setCellPicture(gridRow, c,
                                     db::RowSet::toNumber(value) != 0 ? common::TreePictures::trueMark() : common::TreePictures::falseMark());
            CateList->setCellAlignment(gridRow, c, Qt::AlignCenter);
        } else {
            CateList->setTextMatrix(gridRow, c, rightTrimmed(db::RowSet::toText(value)));
        }
        CateList->setCellBackColor(gridRow, c, detail ? palette().color(QPalette::Window) : kSummaryRow);
    }
}

bool FrmCategory::showAccountRow(int gridRow, const QString& code, int firstColumn)
{
    if (m_fields.isEmpty())
        return false;
    const db::RowSet row = m_store->listAccount(code, m_fields);
    if (row.recordCount() == 0)
        return false;
    if (firstColumn > 0)
        CateList->setTextMatrix(gridRow, 0, db::RowSet::toText(row.valueAt(0, 0)).trimmed());
    showRow(gridRow, row, 0, firstColumn);
    return true;
}

void FrmCategory::CateTree_Click()
{
    selectionSource(QStringLiteral("Tree"));
}

void FrmCategory::CateList_Click()
{
    selectionSource(QStringLiteral("List"));
}

void FrmCategory::selectionSource(const QString& where)
{
    const bool nothing = CateList->row() == 0 && !CateTree->selectedNode();
    EDWhere = nothing ? QString() : where;
    for (const char* key : {"add", "del", "edit"})
        button(QString::fromLatin1(key))->setEnabled(!nothing);
}

bool FrmCategory::hasSelection() const
{
    return !EDWhere.isEmpty() && (EDWhere != u"Tree" || CateTree->selectedNode());
}

void FrmCategory::TB_ButtonClick(const QString& key)
{
    if (key == u"add")
        addAccount();
    else if (key == u"del")
        deleteAccount();
    else if (key == u"edit")
        editAccount();
    else if (key == u"ref")
        refresh();
    else if (key == u"set")
        setUpList();
    else if (key == u"print")
        print();
    else if (key == u"close")
        ui::unload(*this);
}

FrmCategory::EditorResult FrmCategory::runEditor(const QString& code, const QString& mode)
{
    ui::unload<FrmCategoryChild>();
    FrmCategoryChild& editor = ui::form<FrmCategoryChild>();
    EditorResult result;
    editor.SetCateCode(code, mode);
    ui::showModal(editor);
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

// The parent of a new account: the selected account, or nothing for a first-level account
// under a class; nullopt when the selection takes no new account.
std::optional<QString> FrmCategory::parentForNewAccount()
{
    QString parentCode;
    if (EDWhere == u"List") {
        parentCode = CateList->textMatrix(CateList->row(), 0);
    } else {
        const QTreeWidgetItem* node = CateTree->selectedNode();
        switch (common::KeyedTree::picture(node)) {
        case RootPicture: warn(QStringLiteral("此 %1 下不能增加下级科目!").arg(node->text(0))); return std::nullopt;
        case DetailPicture:
            warn(QStringLiteral("此科目 [%1] 为明细科目，不能增加下级科目！").arg(node->text(0)));
            return std::nullopt;
        case ClassPicture: return QString();
        default: parentCode = common::KeyedTree::key(node).mid(1); break;
        }
    }
    if (const common::StoreResult r = m_store->checkParent(parentCode); !r) {
        report(r);
        return std::nullopt;
    }
    return parentCode;
}

void FrmCategory::addAccount()
{
    if (!hasSelection()) {
        warn(QStringLiteral("您未选择要增加到哪的科目!"));
        return;
    }
    const std::optional<QString> parentCode = parentForNewAccount();
    if (!parentCode)
        return;
    const EditorResult added = runEditor(*parentCode, QStringLiteral("Add"));
    if (added.saved)
        showNewAccount(added, EDWhere == u"List");
}

void FrmCategory::showNewAccount(const EditorResult& added, bool fromList)
{
    const QString parentKey = core::ParentNodeKey(added.code);
    QTreeWidgetItem* parent = CateTree->node(parentKey.isEmpty() ? QStringLiteral("K%1").arg(added.classId) : parentKey);
    if (parent)
        CateTree->add(u'K' + added.code, added.name, added.detail ? DetailPicture : SummaryPicture, common::KeyedTree::key(parent));
    if (m_fields.isEmpty())
        return;
    if (fromList) {
        // The new account goes right below the row it was added to, not to its place in the order.
        const int row = CateList->row() + 1;
        CateList->addItem(QString(), row);
        CateList->setRow(row);
        showAccountRow(row, added.code, 1);
        return;
    }
    if (parent)
        selectNode(parent);
    const int row = CateList->rows();
    CateList->setRows(row + 1);
    CateList->setFixedRows(1);
    showAccountRow(row, added.code, 1);
    CateList->setRow(row);
    if (parent)
        parent->setExpanded(true);
}

// The account the selection names: the code in column 0 of the list's current row, or the
// selected tree node; the root and the classes are no accounts ("此 ... 科目不能编辑!").
std::optional<QString> FrmCategory::selectedAccount(const QString& verb)
{
    if (EDWhere == u"List")
        return CateList->textMatrix(CateList->row(), 0);
    const QTreeWidgetItem* node = CateTree->selectedNode();
    const int picture = common::KeyedTree::picture(node);
    if (picture == RootPicture || picture == ClassPicture) {
        warn(QStringLiteral("此 %1 科目不能%2!").arg(node->text(0), verb));
        return std::nullopt;
    }
    return common::KeyedTree::key(node).mid(1);
}

void FrmCategory::editAccount()
{
    if (!hasSelection()) {
        warn(QStringLiteral("您未选择要编辑的科目!"));
        return;
    }
    const std::optional<QString> code = selectedAccount(QStringLiteral("编辑"));
    if (!code)
        return;
    if (const common::StoreResult r = m_store->checkExists(*code); !r) {
        report(r);
        return;
    }
    const EditorResult edited = runEditor(*code, QStringLiteral("Edit"));
    if (!edited.saved)
        return;
    if (QTreeWidgetItem* node = CateTree->node(u'K' + *code)) {
        node->setText(0, edited.name);
        CateTree->setPicture(node, edited.detail ? DetailPicture : SummaryPicture);
    }
    if (EDWhere == u"List")
        showAccountRow(CateList->row(), *code, 1);
}

void FrmCategory::deleteAccount()
{
    if (!hasSelection()) {
        warn(QStringLiteral("您未选择要删除的科目!"));
        return;
    }
    const std::optional<QString> code = selectedAccount(QStringLiteral("删除"));
    if (!code || !DeleteCategory(*code))
        return;
    CateTree->removeNode(u'K' + *code);
    if (EDWhere != u"List")
        return;
    if (CateList->rows() <= 2)
        BuildListColumns();   // the only account listed: the title row stays alone
    else
        CateList->removeItem(CateList->row());
}

bool FrmCategory::DeleteCategory(const QString& code)
{
    const common::StoreResult r = m_store->remove(code, [](const QString& question) {
        return ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes;
    });
    report(r);
    return r.ok;
}

void FrmCategory::refresh()
{
    const QString remembered = common::KeyedTree::key(CateTree->selectedNode());
    LoadCategoryTree();
    BuildListColumns();
    setCopyPasteEnabled(false);
    QTreeWidgetItem* root = CateTree->node(common::KeyedTree::kRootKey);
    selectNode(root);
    CateTree_NodeClick(root);
    if (QTreeWidgetItem* node = remembered.isEmpty() ? nullptr : CateTree->node(remembered)) {
        selectNode(node);
        CateTree_NodeClick(node);
        node->setExpanded(true);
    }
}

void FrmCategory::setUpList()
{
    ui::showModal(ui::form<FrmCateListSet>());
    ui::unload<FrmCateListSet>();
    BuildListColumns();
    if (QTreeWidgetItem* node = CateTree->selectedNode())
        CateTree_NodeClick(node);
}

void FrmCategory::print()
{
    const QTreeWidgetItem* node = CateTree->selectedNode();
    if (!node) {
        warn(QStringLiteral("请选择要打印科目范围!"));
        return;
    }
    const QString key = common::KeyedTree::key(node);
    switch (common::KeyedTree::picture(node)) {
    case RootPicture: PrintCategoryList(QStringLiteral("All"), QString()); break;
    case ClassPicture: PrintCategoryList(QStringLiteral("Class"), key.mid(1)); break;
    default: PrintCategoryList(QStringLiteral("Cate"), key.mid(1)); break;
    }
}

// mode "All", "Class" (argument: the class ID) or "Cate" (argument: the account whose branch is
// printed). Where no printer is installed the pages go into one PDF file of the user's choice.
void FrmCategory::PrintCategoryList(const QString& mode, const QString& argument)
{
    const ChartPrintSource::Scope scope = mode == u"Class" ? ChartPrintSource::Class
                                          : mode == u"Cate"  ? ChartPrintSource::Cate
                                                             : ChartPrintSource::All;
    const QVector<ChartPrintRow> rows = ChartPrintSource(core::SharedConnection()).rows(scope, argument);
    if (rows.isEmpty()) {
        warn(ChartPrintSource::kNoAccounts);
        return;
    }
    ChartPrinter::print(rows, gYearText, this);
}

} // namespace qm::accounts
