#include "statistics/templates/FrmTaiZhangJCBMB.h"

#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "common/widgets/KeyedTree.h"
#include "common/widgets/PickerDialog.h"
#include "common/widgets/TreePictures.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/db/RowSet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/common/ValueColumns.h"
#include "statistics/templates/FrmTaiZHangJCBMBChild.h"
#include "statistics/templates/TemplateRowStore.h"

#include <QAction>
#include <QMdiArea> // WindowRegistry.h hands out a QPointer<QMdiArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace qm::statistics {

using common::KeyedTree;

namespace {

struct TemplateColumn {
    const char16_t* title;
    int width;    // twips; 0: a share of the grid's width
    double share; // of the grid's width, for a column without a width
    Qt::Alignment align;
};

// clang-format off
const TemplateColumn kTemplateColumns[FrmTaiZhangJCBMB::Columns] = {
    {u"编号", 800, 0, Qt::AlignCenter},          {u"报表名称", 1200, 0, Qt::AlignRight},   {u"指标行号", 800, 0, Qt::AlignCenter},
    {u"指标名称", 3000, 0, Qt::AlignLeft},       {u"统计编码", 800, 0, Qt::AlignCenter},   {u"计量单位", 1000, 0, Qt::AlignCenter},
    {u"指标/标志", 800, 0, Qt::AlignCenter},     {u"有效指标", 800, 0, Qt::AlignCenter},   {u"数值分布", 800, 0, Qt::AlignCenter},
    {u"宾栏1列小数位", 0, 0.1, Qt::AlignCenter}, {u"宾栏2列小数位", 0, 0.1, Qt::AlignCenter}, {u"宾栏3列小数位", 0, 0.1, Qt::AlignCenter},
    {u"宾栏4列小数位", 0, 0.1, Qt::AlignCenter}, {u"统计标志长度", 0, 0.1, Qt::AlignCenter}, {u"指标备注", 0, 0.22, Qt::AlignLeft},
};
// clang-format on
constexpr int kTemplateTjzbCol = 6;
constexpr int kTemplateActiveCol = 7;
// A shared column is never narrower than this.
constexpr int kLeastSharedTwips = 600;

QString templateCellText(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

QString rowNumberText(double n)
{
    return QString::number(n, 'g', 15);
}

using TemplateTable = common::RecordTable<common::StoredRow>;

// Column `c` of a listed row, whose fields come in the columns' order (the row number as raised).
core::GridCell templateCell(const common::StoredRow& row, int c)
{
    const QVariant value = row.value(c);
    switch (c) {
    case kTemplateTjzbCol:
    case kTemplateActiveCol: return {}; // a tick picture
    case FrmTaiZhangJCBMB::IdCol:
        return {templateCellText(db::RowSet::toText(value)), static_cast<int>(db::RowSet::toNumber(value))};
    case FrmTaiZhangJCBMB::RowNumberCol: return {rowNumberText(value.toDouble()), value.toDouble()};
    case FrmTaiZhangJCBMB::MaskCol:
        return db::RowSet::toNumber(row.value(kTemplateActiveCol)) != 0 ? ValueColumns::maskText(value.toInt())
                                                                        : QStringLiteral("-");
    default: return templateCellText(db::RowSet::toText(value));
    }
}

// A designed column shows its heading whole; a flag shows as a tick or a cross.
const TemplateTable& templateTable()
{
    static const TemplateTable table = [] {
        QVector<TemplateTable::Column> columns;
        for (int c = 0; c < FrmTaiZhangJCBMB::Columns; ++c) {
            const TemplateColumn& col = kTemplateColumns[c];
            const auto cell = [c](const common::StoredRow& row) { return templateCell(row, c); };
            TemplateTable::Column column = col.width > 0
                                               ? TemplateTable::laid(QString::fromUtf16(col.title), col.width, cell, col.align)
                                               : TemplateTable::shared(QString::fromUtf16(col.title), col.share, cell, col.align);
            column.wholeHeading = col.width > 0;
            if (c == kTemplateTjzbCol || c == kTemplateActiveCol) {
                column.look = [c](const common::StoredRow& row) {
                    return TemplateTable::Look{{},
                                               db::RowSet::toNumber(row.value(c)) != 0 ? common::TreePictures::trueMark()
                                                                                       : common::TreePictures::falseMark()};
                };
            }
            columns << column;
        }
        return TemplateTable(columns);
    }();
    return table;
}

} // namespace

FrmTaiZhangJCBMB::FrmTaiZhangJCBMB()
{
    setObjectName(QStringLiteral("FrmTaiZhangJCBMB"));
    setWindowTitle(QStringLiteral("基础表模板"));
    common::applyPickerLook(*this);
    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"),
                              {{"add", u"增加", u"增加统计指标"},
                               {"del", u"删除", u"删除统计指标"},
                               {"edit", u"编辑", u"编辑统计指标"},
                               ui::separator,
                               {"ref", u"刷新", u"刷新指标顺序"},
                               ui::separator,
                               {"close", u"关闭", u"关闭当前窗口"}},
                              [this](const QString& key) { TB_ButtonClick(key); });
    RowTree = new KeyedTree(this);
    RowTree->setObjectName(QStringLiteral("RowTree"));
    RowTree->setPictures({QIcon(common::TreePictures::trueMark()), QIcon(common::TreePictures::falseMark()), QIcon(),
                          common::TreePictures::detailAccount(), common::TreePictures::summaryAccount(),
                          common::TreePictures::root()});
    connect(RowTree, &QTreeWidget::itemClicked, this, ui::guarded(this, [this](QTreeWidgetItem* node) {
                RowTree_NodeClick(node);
                RowTree_Click();
            }));
    connect(RowTree, &KeyedTree::keyboardMove, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { RowTree_NodeClick(node); }));
    rowList = new ui::FlexGrid(this);
    rowList->setObjectName(QStringLiteral("rowList"));
    rowList->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(rowList, &ui::FlexGrid::click, this, ui::guarded(this, &FrmTaiZhangJCBMB::rowList_Click));
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("Divider"));
    split->addWidget(RowTree);
    split->addWidget(rowList);
    split->setStretchFactor(1, 1);
    split->setSizes({ui::twips(4065), ui::twips(12495)});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TB);
    layout->addWidget(split, 1);
    resize(ui::twips(16560), ui::twips(9255));
}

FrmTaiZhangJCBMB::~FrmTaiZhangJCBMB() = default;

QAction* FrmTaiZhangJCBMB::button(const QString& key) const
{
    return TB->button(key);
}

void FrmTaiZhangJCBMB::Form_Load()
{
    core::DisableCloseButton(this);
    m_store = std::make_unique<TemplateRowStore>(core::SharedConnection());
    for (const char* key : {"add", "del", "edit", "ref"})
        button(QString::fromLatin1(key))->setEnabled(false);
    loadTree();
}

void FrmTaiZhangJCBMB::loadTree()
{
    RowTree->removeAll();
    QTreeWidgetItem* root = RowTree->add(KeyedTree::kRootKey, gYearText + QStringLiteral("基础表类型"), RootPicture);
    for (const TemplateTypeNode& n : m_store->typeTree())
        RowTree->add(u'K' + n.code, n.text, n.detail ? TypePicture : GroupPicture,
                     n.parentCode.isEmpty() ? KeyedTree::kRootKey : u'K' + n.parentCode);
    RowTree->select(root);
    root->setExpanded(true);
    RowTree_NodeClick(root);
}

void FrmTaiZhangJCBMB::buildHeader()
{
    // The shares are of the grid's width as it is at each fill.
    templateTable().lay(*rowList, {600, Qt::AlignCenter, 4, ui::pixelsToTwips(rowList->width()) - 300, kLeastSharedTwips});
}

QString FrmTaiZhangJCBMB::selectedCode() const
{
    const QTreeWidgetItem* node = RowTree->selectedNode();
    return node ? KeyedTree::key(node).mid(1) : QString();
}

// The rows of the node; a type's row numbers are raised to their positions.
void FrmTaiZhangJCBMB::RowTree_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    rowList->setRedraw(false);
    buildHeader();
    const int picture = KeyedTree::picture(Node);
    const bool root = picture == RootPicture;
    const bool type = picture == TypePicture;
    QVector<common::StoredRow> rows = common::storedRows(m_store->list(root ? QString() : KeyedTree::key(Node).mid(1), !type));
    if (type) {
        QVector<double> stored;
        for (const common::StoredRow& row : rows)
            stored << row.value(RowNumberCol).toDouble();
        const QVector<double> raised = TemplateRowStore::raisedNumbers(stored);
        for (int r = 0; r < rows.size(); ++r)
            rows[r][RowNumberCol] = raised[r];
    }
    templateTable().append(*rowList, rows, false);
    common::keepBlankRow(*rowList);
    rowList->setRow(std::max(1, static_cast<int>(rows.size())));
    rowList->setRedraw(true);
}

void FrmTaiZhangJCBMB::RowTree_Click()
{
    const bool type = KeyedTree::picture(RowTree->selectedNode()) == TypePicture;
    button(QStringLiteral("add"))->setEnabled(type);
    button(QStringLiteral("ref"))->setEnabled(type);
    button(QStringLiteral("del"))->setEnabled(false);
    button(QStringLiteral("edit"))->setEnabled(false);
}

void FrmTaiZhangJCBMB::rowList_Click()
{
    const bool onRow = rowList->row() > 0;
    for (const char* key : {"add", "del", "edit"})
        button(QString::fromLatin1(key))->setEnabled(onRow);
}

void FrmTaiZhangJCBMB::TB_ButtonClick(const QString& key)
{
    if (key == u"add")
        addRow();
    else if (key == u"del")
        deleteRow();
    else if (key == u"edit")
        editRow();
    else if (key == u"ref")
        renumber();
    else if (key == u"close")
        ui::unload(*this);
}

void FrmTaiZhangJCBMB::refill()
{
    if (QTreeWidgetItem* node = RowTree->selectedNode()) {
        RowTree_NodeClick(node);
        node->setExpanded(true);
    }
}

void FrmTaiZhangJCBMB::addRow()
{
    const QTreeWidgetItem* node = RowTree->selectedNode();
    if (!node || KeyedTree::picture(node) != TypePicture || !m_store->typeExists(selectedCode())) {
        ui::message(QStringLiteral("未选一个报表!"), ui::Icon::Question);
        return;
    }
    if (runEditor(selectedCode(), QStringLiteral("Add")))
        refill();
}

// The row's type is found by its code, which two types of one display name cannot confuse.
void FrmTaiZhangJCBMB::editRow()
{
    const int id = rowList->cellAs<int>(rowList->row(), IdCol).value_or(0);
    const std::optional<TemplateRow> row = m_store->find(id);
    if (!row || !m_store->typeExists(row->typeCode)) {
        ui::message(row ? QStringLiteral("该报表已不存在！ 请刷新!") : TemplateRowStore::kRowGone, ui::Icon::Question);
        return;
    }
    if (runEditor(QString::number(id), QStringLiteral("Edit")))
        refill();
}

// The editor gets the node's text and the current row's number as values, not this window.
bool FrmTaiZhangJCBMB::runEditor(const QString& value, const QString& mode)
{
    ui::unload<FrmTaiZHangJCBMBChild>();
    FrmTaiZHangJCBMBChild& editor = ui::form<FrmTaiZHangJCBMBChild>();
    const QTreeWidgetItem* node = RowTree->selectedNode();
    editor.setListContext(node ? node->text(0) : QString(),
                          rowList->row() > 0 ? rowList->textMatrix(rowList->row(), RowNumberCol) : QString());
    editor.SetCateCode(value, mode);
    ui::showModal(editor);
    const bool saved = ui::form<FrmTaiZHangJCBMBChild>().SaveSucc;
    ui::unload<FrmTaiZHangJCBMBChild>();
    return saved;
}

void FrmTaiZhangJCBMB::deleteRow()
{
    const std::optional<int> id = rowList->cellAs<int>(rowList->row(), IdCol);
    if (!id)
        return;
    const StoreResult r = m_store->remove(*id, [](const QString& question) {
        return ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes;
    });
    if (!r) {
        if (!r.message.isEmpty())
            ui::message(r.message, r.icon);
        return;
    }
    if (rowList->rows() <= 2) {
        buildHeader();
        common::keepBlankRow(*rowList);
    } else {
        rowList->removeItem(rowList->row());
    }
}

// The rows of the selected type take the numbers the list shows.
void FrmTaiZhangJCBMB::renumber()
{
    QTreeWidgetItem* node = RowTree->selectedNode();
    if (!node)
        return;
    RowTree_NodeClick(node);
    if (KeyedTree::picture(node) == TypePicture) {
        if (const StoreResult r = m_store->renumber(selectedCode()); !r)
            ui::message(r.message, r.icon);
    }
    node->setExpanded(true);
}

} // namespace qm::statistics
