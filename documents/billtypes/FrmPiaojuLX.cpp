#include "documents/billtypes/FrmPiaojuLX.h"

#include "common/widgets/TreePictures.h"
#include "common/widgets/KeyedTree.h"
#include "common/widgets/PickerDialog.h"
#include "core/CodeHelpers.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "documents/billtypes/BillTypeColumns.h"
#include "documents/billtypes/BillTypeStore.h"
#include "documents/billtypes/FrmMRpiaoju.h"
#include "documents/billtypes/FrmPiaojuLXChild.h"
#include "documents/billtypes/FrmpiaojurowListSet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>   // WindowRegistry.h hands out a QPointer<QMdiArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace qm::documents {

using common::TreePictures;
using common::KeyedTree;

namespace {

const QColor kBranchTypeRow(255, 255, 192);

QString trimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

void warnUser(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation);
}

} // namespace

FrmPiaojuLX::FrmPiaojuLX()
{
    setObjectName(QStringLiteral("FrmPiaojuLX"));
    setWindowTitle(QStringLiteral("应收(付)票据类型管理"));
    common::applyPickerLook(*this);
    buildToolbar();

    RowTree = new KeyedTree(this);
    RowTree->setObjectName(QStringLiteral("RowTree"));
    RowTree->setPictures({QIcon(common::TreePictures::trueMark()), QIcon(common::TreePictures::falseMark()),
                          common::TreePictures::summaryAccount(), common::TreePictures::detailAccount(),
                          common::TreePictures::accountClass(), common::TreePictures::root()});
    connect(RowTree, &QTreeWidget::itemClicked, this, ui::guarded(this, [this](QTreeWidgetItem* node) {
        RowTree_NodeClick(node);
        RowTree_Click();
    }));
    connect(RowTree, &KeyedTree::keyboardMove, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { RowTree_NodeClick(node); }));

    rowList = new ui::FlexGrid(this);
    rowList->setObjectName(QStringLiteral("rowList"));
    rowList->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(rowList, &ui::FlexGrid::click, this, ui::guarded(this, &FrmPiaojuLX::rowList_Click));

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("Divider"));
    split->addWidget(RowTree);
    split->addWidget(rowList);
    split->setStretchFactor(1, 1);
    split->setSizes({ui::twips(4065), ui::twips(12555)});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TB);
    layout->addWidget(split, 1);
    resize(ui::twips(16665), ui::twips(9015));
}

FrmPiaojuLX::~FrmPiaojuLX() = default;

void FrmPiaojuLX::buildToolbar()
{
    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"),
                              {{"add", u"增加", u"增加票据类别"},
                               {"del", u"删除", u"删除票据类别"},
                               {"edit", u"编辑", u"编辑票据类别"}, ui::separator,
                               {"ref", u"刷新", u"刷新票据类别"}, ui::separator,
                               {"set", u"设置", u"设置票据类别显示内容"}, ui::separator,
                               {"copy", u"复制", u"复制次级全部票据类别"},
                               {"paste", u"粘贴", u"粘贴已复制的票据类别"}, ui::separator,
                               {"close", u"关闭", u"关闭当前窗口"}},
                              [this](const QString& key) { TB_ButtonClick(key); });
}

QAction* FrmPiaojuLX::button(const QString& key) const
{
    return TB->button(key);
}

void FrmPiaojuLX::setCopyPasteEnabled(bool enabled)
{
    button(QStringLiteral("copy"))->setEnabled(enabled);
    button(QStringLiteral("paste"))->setEnabled(enabled);
}

void FrmPiaojuLX::Form_Load()
{
    core::DisableCloseButton(this);
    m_store = std::make_unique<BillTypeStore>(core::SharedConnection());
    LoadTypeTree();
    LoadListColumns();
    setCopyPasteEnabled(false);
    if (QTreeWidgetItem* root = RowTree->node(KeyedTree::kRootKey)) {
        selectNode(root);
        RowTree_NodeClick(root);
    }
}

void FrmPiaojuLX::selectNode(QTreeWidgetItem* node)
{
    const QSignalBlocker quiet(RowTree);
    RowTree->select(node);
}

void FrmPiaojuLX::LoadTypeTree()
{
    RowTree->removeAll();
    RowTree->add(KeyedTree::kRootKey, gYearText + QStringLiteral("应收(付)票据类型"), RootPicture);
    const QVector<QPair<int, QString>> classes = m_store->classes();
    for (const auto& [id, name] : classes) {
        const QString classKey = QStringLiteral("K%1").arg(id);
        RowTree->add(classKey, name, ClassPicture, KeyedTree::kRootKey);
        for (const BillTypeNodeRow& t : m_store->firstLevelTypes(id)) {
            RowTree->add(u'K' + t.code, t.name, t.detail ? LeafPicture : BranchPicture, classKey);
            AddSubTypeNodes(t.code);
        }
    }
    RowTree->node(KeyedTree::kRootKey)->setExpanded(true);
}

// Sort keys put every parent before its children.
void FrmPiaojuLX::AddSubTypeNodes(const QString& code)
{
    for (const BillTypeNodeRow& t : m_store->lowerTypes(code))
        RowTree->add(u'K' + t.code, t.name, t.detail ? LeafPicture : BranchPicture, core::ParentNodeKey(t.code));
}

void FrmPiaojuLX::LoadListColumns()
{
    rowList->setRedraw(false);
    rowList->setFixedRows(0);
    rowList->setFixedCols(0);
    rowList->setRows(1);
    rowList->setCols(1);
    rowList->clear();
    rowList->setFixedRows(1);
    rowList->setRowHeight(0, ui::twips(400));
    m_columns.clear();
    m_fields.clear();
    const std::optional<QVector<common::ListColumn>> layout =
        common::ListLayout(core::SharedConnection(), BillTypeColumns::listSource()).load();
    if (!layout) {
        rowList->setRedraw(true);
        warnUser(common::ListLayout::kNoLayout);
        return;
    }
    m_columns = common::ListLayout::gridColumns(*layout);
    m_fields = common::ListLayout::fields(m_columns);
    rowList->setCols(static_cast<int>(m_columns.size()));
    for (int c = 0; c < m_columns.size(); ++c) {
        rowList->setTextMatrix(0, c, m_columns[c].title);
        rowList->setColWidth(c, ui::twips(m_columns[c].width));
        rowList->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        rowList->setFixedAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    rowList->setRedraw(true);
}

BillTypeSelection FrmPiaojuLX::selectionOf(const QTreeWidgetItem* node) const
{
    const QString key = KeyedTree::key(node);
    switch (KeyedTree::picture(node)) {
    case RootPicture: return {};
    case ClassPicture: return {BillTypeSelection::Class, key.mid(1).toInt(), {}};
    default: return {BillTypeSelection::Type, 0, key.mid(1)};
    }
}

void FrmPiaojuLX::RowTree_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    setCopyPasteEnabled(false);
    rowList->setRedraw(false);
    LoadListColumns();
    if (!m_fields.isEmpty()) {
        const db::RowSet rows = m_store->list(selectionOf(Node), m_fields);
        rowList->setRedraw(false);
        rowList->setRows(rows.recordCount() + 1);
        for (int r = 0; r < rows.recordCount(); ++r)
            showRow(r + 1, rows, r, 0);
        if (rows.recordCount() > 0)
            rowList->setRow(1);
    }
    rowList->setRedraw(true);
}

// One type in a row of the list: flags as pictures, text right-trimmed, a leaf type on the
// window's colour and any other on light yellow.
void FrmPiaojuLX::showRow(int gridRow, const db::RowSet& rows, int record, int firstColumn)
{
    const int detailColumn = static_cast<int>(m_fields.indexOf(QStringLiteral("Detail")));
    const bool detail = detailColumn >= 0 && db::RowSet::toNumber(rows.valueAt(record, detailColumn)) != 0;
    const int columns = std::min(rowList->cols(), static_cast<int>(m_fields.size()));
    for (int c = firstColumn; c < columns; ++c) {
        const QVariant value = rows.valueAt(record, c);
        if (m_columns[c].yesNo) {
            rowList->setTextMatrix(gridRow, c, QString());
            rowList->setCellPicture(gridRow, c,
                                    db::RowSet::toNumber(value) != 0 ? common::TreePictures::trueMark() : common::TreePictures::falseMark());
            rowList->setCellAlignment(gridRow, c, Qt::AlignCenter);
        } else {
            rowList->setTextMatrix(gridRow, c, trimmedRight(db::RowSet::toText(value)));
        }
        rowList->setCellBackColor(gridRow, c, detail ? palette().color(QPalette::Window) : kBranchTypeRow);
    }
}

bool FrmPiaojuLX::showTypeRow(int gridRow, const QString& code, int firstColumn)
{
    if (m_fields.isEmpty())
        return false;
    const db::RowSet row = m_store->listOne(code, m_fields);
    if (row.recordCount() == 0)
        return false;
    if (firstColumn > 0)
        rowList->setTextMatrix(gridRow, 0, db::RowSet::toText(row.valueAt(0, 0)).trimmed());
    showRow(gridRow, row, 0, firstColumn);
    return true;
}

void FrmPiaojuLX::RowTree_Click()
{
    selectionSource(QStringLiteral("Tree"));
    const QTreeWidgetItem* node = RowTree->selectedNode();
    const int picture = KeyedTree::picture(node);
    if (picture == RootPicture) {
        EDWhere.clear();
        for (const char* key : {"add", "del", "edit"})
            button(QString::fromLatin1(key))->setEnabled(false);
    } else if (picture == ClassPicture) {
        button(QStringLiteral("del"))->setEnabled(false);
    }
}

void FrmPiaojuLX::rowList_Click()
{
    selectionSource(QStringLiteral("List"));
}

void FrmPiaojuLX::selectionSource(const QString& where)
{
    const bool nothing = rowList->row() <= 0 && !RowTree->selectedNode();
    EDWhere = nothing ? QString() : where;
    for (const char* key : {"add", "del", "edit"})
        button(QString::fromLatin1(key))->setEnabled(!nothing);
}

bool FrmPiaojuLX::hasSelection() const
{
    return !EDWhere.isEmpty() && (EDWhere != u"Tree" || RowTree->selectedNode());
}

void FrmPiaojuLX::TB_ButtonClick(const QString& key)
{
    if (key == u"add")
        addType();
    else if (key == u"del")
        deleteType();
    else if (key == u"edit")
        editType();
    else if (key == u"ref")
        refresh();
    else if (key == u"set")
        setUpList();
    else if (key == u"close")
        ui::unload(*this);
}

FrmPiaojuLX::EditorResult FrmPiaojuLX::runEditor(const QString& code, const QString& mode, bool lockDetail)
{
    ui::unload<FrmPiaojuLXChild>();
    FrmPiaojuLXChild& editor = ui::form<FrmPiaojuLXChild>();
    if (lockDetail) {
        editor.Detail->setChecked(false);
        editor.Detail->setEnabled(false);
        editor.CNumber->setChecked(false);
    }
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

void FrmPiaojuLX::addType()
{
    if (!hasSelection()) {
        warnUser(QStringLiteral("您未选择要增加的上级类别!"));
        return;
    }
    QString parentCode;
    const bool fromList = EDWhere == u"List";
    if (fromList) {
        parentCode = rowList->textMatrix(rowList->row(), 0);
    } else {
        const QTreeWidgetItem* node = RowTree->selectedNode();
        switch (KeyedTree::picture(node)) {
        case RootPicture: warnUser(QStringLiteral("此 %1 下不能增加下级类别单据!").arg(node->text(0))); return;
        case LeafPicture: warnUser(QStringLiteral("此科目 [%1] 为明细类别，不能增加下级类别！").arg(node->text(0))); return;
        case ClassPicture: break;
        default: parentCode = KeyedTree::key(node).mid(1); break;
        }
    }
    if (!parentCode.isEmpty()) {
        const std::optional<BillTypeNodeRow> parent = m_store->find(parentCode);
        if (!parent) {
            ui::message(fromList ? BillTypeStore::kGone : QStringLiteral("该类别已经不存在！ 请刷新类别表!"), ui::Icon::Question);
            return;
        }
        if (parent->detail) {
            warnUser(QStringLiteral("此类别 [%1] 为明细类别，不能增加下级类别!").arg(parent->name));
            return;
        }
    }
    const EditorResult added = runEditor(parentCode, QStringLiteral("Add"), false);
    if (added.saved)
        showNewType(added, fromList);
}

void FrmPiaojuLX::showNewType(const EditorResult& added, bool fromList)
{
    const QString parentKey = core::ParentNodeKey(added.code);
    QTreeWidgetItem* parent = RowTree->node(parentKey.isEmpty() ? QStringLiteral("K%1").arg(added.classId) : parentKey);
    if (parent)
        RowTree->add(u'K' + added.code, added.name, added.detail ? LeafPicture : BranchPicture, KeyedTree::key(parent));
    if (m_fields.isEmpty())
        return;
    if (fromList) {
        // The new type goes right below the row it was added to.
        const int row = rowList->row() + 1;
        rowList->addItem(QString(), row);
        rowList->setRow(row);
        showTypeRow(row, added.code, 1);
        return;
    }
    if (parent)
        selectNode(parent);
    const int row = rowList->rows();
    rowList->setRows(row + 1);
    rowList->setFixedRows(1);
    showTypeRow(row, added.code, 1);
    rowList->setRow(row);
    if (parent)
        parent->setExpanded(true);
}

void FrmPiaojuLX::editType()
{
    if (!hasSelection()) {
        warnUser(QStringLiteral("您未选择要编辑的票据类型!"));
        return;
    }
    QString code;
    if (EDWhere == u"List") {
        code = rowList->textMatrix(rowList->row(), 0);
    } else {
        const QTreeWidgetItem* node = RowTree->selectedNode();
        TreeSelect = KeyedTree::key(node).mid(1);
        switch (KeyedTree::picture(node)) {
        case RootPicture: warnUser(QStringLiteral("此 %1 类别不能编辑!").arg(node->text(0))); return;
        case ClassPicture:
            if (TreeSelect.size() == 1) {
                ui::showModal(ui::form<FrmMRpiaoju>());
                ui::unload<FrmMRpiaoju>();
            }
            return;
        default: code = TreeSelect; break;
        }
    }
    const bool lockDetail = m_store->hasSubTypes(code);
    if (!m_store->find(code)) {
        ui::message(BillTypeStore::kGone, ui::Icon::Question);
        return;
    }
    const EditorResult edited = runEditor(code, QStringLiteral("Edit"), lockDetail);
    if (!edited.saved)
        return;
    if (QTreeWidgetItem* node = RowTree->node(u'K' + code)) {
        node->setText(0, edited.name);
        RowTree->setPicture(node, edited.detail ? LeafPicture : BranchPicture);
    }
    if (EDWhere == u"List")
        showTypeRow(rowList->row(), code, 1);
}

void FrmPiaojuLX::deleteType()
{
    if (!hasSelection()) {
        warnUser(QStringLiteral("您未选择要删除的类别!"));
        return;
    }
    QString code;
    if (EDWhere == u"List") {
        code = rowList->textMatrix(rowList->row(), 0);
    } else {
        const QTreeWidgetItem* node = RowTree->selectedNode();
        const int picture = KeyedTree::picture(node);
        if (picture == RootPicture || picture == ClassPicture) {
            warnUser(QStringLiteral("此 %1 类别不能删除!").arg(node->text(0)));
            return;
        }
        code = KeyedTree::key(node).mid(1);
    }
    if (!DeleteBillType(code))
        return;
    RowTree->removeNode(u'K' + code);
    if (EDWhere != u"List")
        return;
    if (rowList->rows() <= 2)
        LoadListColumns();   // the only type listed: the title row stays alone
    else
        rowList->removeItem(rowList->row());
}

bool FrmPiaojuLX::DeleteBillType(const QString& code)
{
    const StoreResult r = m_store->remove(code, [](const QString& question) {
        return ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes;
    });
    if (!r.ok && !r.message.isEmpty())
        ui::message(r.message, r.icon);
    return r.ok;
}

// The remembered node, or its nearest ancestor still there (another workstation may have deleted
// it meanwhile), or the root.
void FrmPiaojuLX::refresh()
{
    QString remembered = KeyedTree::key(RowTree->selectedNode());
    LoadTypeTree();
    LoadListColumns();
    setCopyPasteEnabled(false);
    QTreeWidgetItem* root = RowTree->node(KeyedTree::kRootKey);
    selectNode(root);
    RowTree_NodeClick(root);
    QTreeWidgetItem* node = nullptr;
    while (!remembered.isEmpty() && !(node = RowTree->node(remembered))) {
        const QString code = remembered.mid(1);
        const QString parent = core::ParentNodeKey(code);
        // A first-level type hangs from its class, "K" and the code's first digit.
        remembered = !parent.isEmpty() ? parent : code.size() > 1 ? QStringLiteral("K") + code.left(1) : QString();
    }
    if (node && node != root) {
        selectNode(node);
        RowTree_NodeClick(node);
        node->setExpanded(true);
    }
}

void FrmPiaojuLX::setUpList()
{
    ui::showModal(ui::form<FrmpiaojurowListSet>());
    ui::unload<FrmpiaojurowListSet>();
    LoadListColumns();
    if (QTreeWidgetItem* node = RowTree->selectedNode())
        RowTree_NodeClick(node);
}

} // namespace qm::documents
