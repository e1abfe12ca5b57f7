/*
 * Maintains the goods catalogue with a tree of groups and goods, a grid of the selected node's
 * entries and an edit panel. Choosing a node lists its entries, and EDWhere keeps whether the tree
 * or the grid was used last; currentId and currentName follow it to find what add, edit and delete
 * act on. Adding and editing set m_editId and open the panel, saveClicked writes the panel's
 * contents and updates the tree, and browseEntered hides the panel and lists the selected node
 * again. Form_Load has to run first because it creates m_store, which the listing and the edit
 * steps use.
 */
#include "documents/goods/FrmjxcPingZhong.h"

#include "common/widgets/TreePictures.h"
#include "common/pickers/GoodsTree.h"
#include "common/widgets/KeyedTree.h"
#include "common/masters/MasterListPrinter.h"
#include "common/text/Mnemonic.h"
#include "common/widgets/PickerDialog.h"
#include "core/ColumnLimit.h"
#include "core/DataConnection.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "documents/goods/GoodsCatalogueStore.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NumberKeys.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::documents {

using common::KeyedTree;

namespace {

// These are the indexes of TxtPro and Lblpro. The labels in buildFrame, the texts in showItem and
// the ranges that run up to SellBox depend on this order, so a new box in the middle has to be
// added in those places too.
enum GoodsBox { CodeBox, BarBox, NameBox, MnemonicBox, SizeBox, ModelBox, UnitBox, PackBox, BuyBox, SellBox, ClassBox, NoteBox };

// Boxes a group of goods leaves empty and disabled.
bool goodsOnly(int box)
{
    // That makes boxes 1, 3 to 6, 8 and 9. PackBox is not among them: it stays enabled for a
    // group, and jlLB_Click clears it on its own.
    return box == BarBox || (box >= MnemonicBox && box <= UnitBox) || box == BuyBox || box == SellBox;
}

using GoodsTable = common::RecordTable<common::StoredRow>;

// A listed good's ID, Detail and delflag come before the fields its columns show.
enum ListedField { IdField, DetailField, StoppedField, FirstShownField };

// A column for each column of the list layout, each cell coloured as its row's good or group;
// without a layout one blank-headed column shows the codes.
GoodsTable goodsTable(const QVector<common::ListColumn>& layout, const std::function<QColor(bool, bool)>& colour)
{
    const auto look = [colour](const common::StoredRow& row) {
        return GoodsTable::Look{
            colour(db::RowSet::toNumber(row.value(DetailField)) != 0, db::RowSet::toNumber(row.value(StoppedField)) != 0), {}};
    };
    QVector<GoodsTable::Column> columns;
    if (layout.isEmpty())
        columns << GoodsTable::laid(QString(), -1, common::storedText(FirstShownField));
    for (int c = 0; c < layout.size(); ++c) {
        // The three leading fields are not shown, so layout column 0 reads field 3 and column 2
        // reads field 5.
        const int field = FirstShownField + c;
        const auto number = [field](const common::StoredRow& row) {
            const QVariant v = row.value(field);
            // A null quantity shows as a blank cell, not as a number.
            return core::GridCell(v.isNull() ? QString() : core::plainNumberText(db::RowSet::toNumber(v)));
        };
        std::function<core::GridCell(const common::StoredRow&)> cell = common::storedText(field);
        // Only the packing quantity is written as a plain number; the other fields show their
        // stored text.
        if (layout[c].field.compare(QStringLiteral("bzsl"), Qt::CaseInsensitive) == 0)
            cell = number;
        columns << GoodsTable::laid(layout[c].title, layout[c].width, cell, Qt::AlignLeft);
    }
    for (GoodsTable::Column& column : columns)
        column.look = look;
    return GoodsTable(columns);
}

} // namespace

FrmjxcPingZhong::FrmjxcPingZhong()
{
    setObjectName(QStringLiteral("FrmjxcPingZhong"));
    common::applyPickerLook(*this);
    QHBoxLayout* range = buildBrowse(QStringLiteral("品种显示范围:"), QStringLiteral("有效品种"), QStringLiteral("已停用品种"));
    button(QStringLiteral("import"))->setVisible(false);

    auto* right = new QWidget(this);
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* listSide = new QVBoxLayout;
    listSide->addLayout(range);
    listSide->addWidget(Grid, 1);
    rightLayout->addLayout(listSide, 1);
    rightLayout->addWidget(buildFrame());
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(GridTree);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addWidget(split, 1);
    // Tall enough for the panel too: it is hidden while the list is browsed, so the layout would
    // size the window without it.
    FGrid->show();
    const int panelHeight = minimumSizeHint().height();
    FGrid->hide();
    resize(ui::twips(14000), std::max(ui::twips(8400), panelHeight));
    setBrowseControls({GridTree, Grid, CateFwCMD, OptCateFW[0], OptCateFW[1]});
    setEditFrame(FGrid, TxtPro[CodeBox]);
}

FrmjxcPingZhong::~FrmjxcPingZhong() = default;

QWidget* FrmjxcPingZhong::buildFrame()
{
    QGridLayout* grid = buildPanel();
    const char16_t* labels[] = {u"编  号:*",  u"条  码:",   u"名  称:*",  u"注记码:",   u"规  格:",        u"型  号:",
                                u"计量单位:", u"包装数量:", u"采购单价:", u"销售单价:", u"票据类型选择：", u"说明："};
    for (int i = 0; i < kBoxes; ++i) {
        Lblpro[i] = new QLabel(QString::fromUtf16(labels[i]), FGrid);
        Lblpro[i]->setObjectName(QStringLiteral("Lblpro(%1)").arg(i));
        TxtPro[i] = new QLineEdit(FGrid);
        TxtPro[i]->setObjectName(QStringLiteral("TxtPro(%1)").arg(i));
        TxtPro[i]->installEventFilter(this);
        Lblpro[i]->setBuddy(TxtPro[i]);
        grid->addWidget(Lblpro[i], i, 0);
        grid->addWidget(TxtPro[i], i, 1);
    }
    // The text is written by piaojulx_name_Click from the selected classes, so typing here would
    // put it out of step with the list.
    TxtPro[ClassBox]->setReadOnly(true);
    jlLB = new QCheckBox(QStringLiteral("明细品名"), FGrid);
    jlLB->setObjectName(QStringLiteral("jlLB"));
    // toggled also fires when code changes the box, but only if its state really changes; showItem
    // therefore calls the handler itself as well.
    connect(jlLB, &QCheckBox::toggled, this, ui::guarded(this, &FrmjxcPingZhong::jlLB_Click));
    Check_KC = new QCheckBox(QStringLiteral("库存控制"), FGrid);
    Check_KC->setObjectName(QStringLiteral("Check_KC"));
    buildStopBox();
    piaojulx_name = new QListWidget(FGrid);
    piaojulx_name->setObjectName(QStringLiteral("piaojulx_name"));
    piaojulx_name->setSelectionMode(QAbstractItemView::MultiSelection);
    // A few classes at a time, never squeezed to a sliver by the boxes above.
    piaojulx_name->setFixedHeight(ui::twips(1200));
    connect(piaojulx_name, &QListWidget::itemSelectionChanged, this, ui::guarded(this, &FrmjxcPingZhong::piaojulx_name_Click));
    allselect = new QCheckBox(QStringLiteral("全选/未选"), FGrid);
    allselect->setObjectName(QStringLiteral("allselect"));
    // clicked fires for the user only, not for setChecked, which is why openFrame calls the
    // handler itself.
    connect(allselect, &QCheckBox::clicked, this, ui::guarded(this, &FrmjxcPingZhong::allselect_Click));
    const int row = kBoxes;
    grid->addWidget(jlLB, row, 0);
    grid->addWidget(Check_KC, row, 1);
    grid->addWidget(DelFlag, row + 1, 0);
    grid->addWidget(allselect, row + 1, 1);
    grid->addWidget(piaojulx_name, row + 2, 0, 1, 2);
    addPanelButtons(grid, row + 3);
    return FGrid;
}

void FrmjxcPingZhong::Form_Load()
{
    m_store = std::make_unique<GoodsCatalogueStore>(core::SharedConnection());
    core::limitToColumns(core::SharedConnection(), QStringLiteral("jxcPingZhong"),
                         {{TxtPro[BarBox], "TXCode"},
                          {TxtPro[NameBox], "Name"},
                          {TxtPro[MnemonicBox], "ZJM"},
                          {TxtPro[SizeBox], "GuiGe"},
                          {TxtPro[ModelBox], "XingHao"},
                          {TxtPro[UnitBox], "Unit"},
                          {TxtPro[NoteBox], "BeiZhu"}});
    Table = QStringLiteral("jxcPingZhong");
    TableName = QStringLiteral("进销存品种管理");
    InitListHead();
    // Nothing is chosen yet, so changing stays off until a node or a row is picked.
    m_canChange = false;
    applyState();
}

// Fills the tree, not the grid; the grid is filled when a node is chosen.
void FrmjxcPingZhong::LoadGrid()
{
    // Stops at SellBox, so the bill classes and the note keep their text.
    for (int i = 0; i <= SellBox; ++i)
        TxtPro[i]->clear();
    QTreeWidgetItem* root = beginLoad(QStringLiteral("进销存项目 / 品种信息"));
    for (const common::GoodsNode& g :
         common::GoodsTree::read(core::SharedConnection(), common::GoodsTree::Stopped::HiddenBelowTop))
        addItemNode(g.key(), g.name, g.detail, g.code, g.parentKey());
    endLoad(root);
}

void FrmjxcPingZhong::InitListHead()
{
    // The IDs belong to the rows of the grid being laid anew, so they go together with it.
    m_rowIds.clear();
    QVector<common::ListColumn> columns;
    // The fallback matches the single column that goodsTable makes for an empty layout. With a
    // layout, m_fields and the columns come from the same list, since cells are read by position.
    m_fields = {QStringLiteral("code")};
    const std::optional<QVector<common::ListColumn>> layout =
        common::ListLayout(core::SharedConnection(), GoodsCatalogueStore::listSource()).load();
    if (layout) {
        columns = common::ListLayout::gridColumns(*layout);
        m_fields = common::ListLayout::fields(columns);
    }
    m_list = goodsTable(columns, [this](bool detail, bool stopped) { return rowColour(detail, stopped); });
    m_list.lay(*Grid, {400, Qt::AlignCenter});
    // The warning comes after the grid is laid. GridTree_NodeClick runs this method for each
    // listing, so it is repeated as long as no layout can be loaded.
    if (!layout)
        warn(common::ListLayout::kNoLayout);
}

void FrmjxcPingZhong::GridTree_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    Grid->setRedraw(false);
    // From here on the node, not a grid row, is what add, edit and delete act on, until the grid
    // is clicked.
    EDWhere = QStringLiteral("Tree");
    InitListHead();
    const bool root = KeyedTree::key(Node) == KeyedTree::kRootKey;
    m_canAdd = true;
    // The root is no catalogue entry: children can be added under it, but it can't be changed.
    m_canChange = !root;
    // The root sends an empty code in place of a tag. The fields go in the order of m_fields,
    // behind the three that goodsTable doesn't show.
    const QVector<common::StoredRow> rows =
        common::storedRows(m_store->list(root ? QString() : KeyedTree::tag(Node), OptCateFW[1]->isChecked(), m_fields));
    // Filled in row order, so grid row r has the ID m_rowIds[r - 1]; currentId depends on it.
    for (const common::StoredRow& row : rows)
        m_rowIds << row.value(IdField).toInt();
    m_list.append(*Grid, rows, false);
    // The last entry becomes the current row.
    if (!rows.isEmpty())
        Grid->setRow(static_cast<int>(rows.size()));
    Grid->setRedraw(true);
    applyState();
}

void FrmjxcPingZhong::Grid_Click()
{
    // A click counts as nothing only if no row is current and no node is selected. Otherwise the
    // grid takes over as the source, and changing is allowed again even under the root.
    const bool nothing = Grid->row() <= 0 && !GridTree->selectedNode();
    EDWhere = nothing ? QString() : QStringLiteral("List");
    m_canAdd = m_canChange = !nothing;
    applyState();
}

int FrmjxcPingZhong::currentId() const
{
    // Row 1 is m_rowIds[0]; a row outside the list gives 0.
    if (EDWhere == u"List")
        return m_rowIds.value(Grid->row() - 1, 0);
    // The key "K57" gives 57. A remainder that is no number gives 0, which addClicked takes as the
    // root and deleteClicked as nothing to delete.
    return KeyedTree::key(GridTree->selectedNode()).mid(1).toInt();
}

QString FrmjxcPingZhong::currentName() const
{
    if (EDWhere == u"List")
        return Grid->textMatrix(Grid->row(), 1);
    const QTreeWidgetItem* node = GridTree->selectedNode();
    return node ? node->text(0) : QString();
}

// Switches the panel between a good and a group. It overwrites the packing quantity and the
// selected classes, so callers that show stored values have to fill those in afterwards.
void FrmjxcPingZhong::jlLB_Click()
{
    const bool good = jlLB->isChecked();
    for (int i = 0; i < kBoxes; ++i) {
        if (!goodsOnly(i))
            continue;
        if (!good)
            TxtPro[i]->clear();
        TxtPro[i]->setEnabled(good);
    }
    // goodsOnly leaves this box out, so the loop above has not cleared it.
    if (!good)
        TxtPro[PackBox]->clear();
    Check_KC->setEnabled(good);
    if (!good)
        Check_KC->setChecked(false);
    if (good)
        TxtPro[PackBox]->setText(QStringLiteral("1"));
    // A good selects again the classes its text names; a group passes an empty text instead.
    LoadBillClassList(good ? TxtPro[ClassBox]->text() : QString());
    // Must follow LoadBillClassList, which always enables the list.
    piaojulx_name->setEnabled(good);
    allselect->setEnabled(good);
}

void FrmjxcPingZhong::LoadBillClassList(const QString& text)
{
    piaojulx_name->setEnabled(true);
    {
        // Without the blocker, clearing and selecting would each run piaojulx_name_Click and write
        // half-finished selections into the class box.
        const QSignalBlocker quiet(piaojulx_name);
        piaojulx_name->clear();
        piaojulx_name->addItems(m_store->documentClassNames());
        // Classes count from 1 and list items from 0: class 3 selects item 2. With five names in
        // the list a class 7 is passed over.
        for (const int c : GoodsCatalogueStore::danjuClasses(text))
            if (c <= piaojulx_name->count())
                piaojulx_name->item(c - 1)->setSelected(true);
    }
    // Stands in for the blocked signals. The class box is rewritten from what is really selected,
    // so a class without a list entry drops out of the text.
    piaojulx_name_Click();
}

void FrmjxcPingZhong::piaojulx_name_Click()
{
    // Items 0 and 2 selected give the classes 1 and 3.
    QVector<int> classes;
    for (int i = 0; i < piaojulx_name->count(); ++i)
        if (piaojulx_name->item(i)->isSelected())
            classes << i + 1;
    TxtPro[ClassBox]->setText(GoodsCatalogueStore::danjuText(classes));
}

// Changing the selection signals piaojulx_name_Click, which brings the class box up to date.
void FrmjxcPingZhong::allselect_Click()
{
    if (allselect->isChecked())
        piaojulx_name->selectAll();
    else
        piaojulx_name->clearSelection();
}

void FrmjxcPingZhong::openFrame(const QString& caption)
{
    // A tick left from the last use is taken back together with its selection. This has to happen
    // before the callers fill the panel, or it would wipe the classes they show.
    if (allselect->isChecked()) {
        allselect->setChecked(false);
        allselect_Click();
    }
    FGrid->show();
    FGrid->setTitle(caption + QStringLiteral("-子类/品种"));
}

void FrmjxcPingZhong::addClicked()
{
    const int parent = currentId();
    const QString shown = currentName();
    // Asked before anything changes, so a refusal leaves the window browsing.
    const GoodsCode code = m_store->proposeCode(parent, shown);
    if (!code.result) {
        warn(code.result.message);
        return;
    }
    // During an add m_editId is the parent's ID, with 0 for the root; during an edit it is the
    // entry's own ID. saveClicked reads it according to the mark.
    m_editId = parent;
    m_shownParent = shown;
    enterEdit(Pending::Add);
    // The parent may have no node in the tree, for example when it was picked from the grid; the
    // caption then uses the name shown there.
    const QTreeWidgetItem* node =
        parent == 0 ? GridTree->node(KeyedTree::kRootKey) : GridTree->node(QStringLiteral("K%1").arg(parent));
    openFrame(node ? node->text(0) : shown);
    TxtPro[CodeBox]->setText(code.value);
    // The class box is left out, so a new entry starts with the classes still in the panel, which
    // the next call selects in the list.
    for (int i = BarBox; i < kBoxes; ++i)
        if (i != ClassBox)
            TxtPro[i]->clear();
    LoadBillClassList(TxtPro[ClassBox]->text());
    // LoadBillClassList has just enabled the list, so a group has to disable it again.
    piaojulx_name->setEnabled(jlLB->isChecked());
    if (jlLB->isChecked()) {
        TxtPro[PackBox]->setText(QStringLiteral("1"));
        TxtPro[BarBox]->setFocus();
    } else {
        TxtPro[NameBox]->setFocus();
    }
}

void FrmjxcPingZhong::showItem(const GoodsItem& g)
{
    jlLB->setChecked(g.detail);
    // The signal is silent if the box already had this state, so the handler is run here in any
    // case. It comes before the texts because it clears boxes and sets the packing quantity to 1.
    jlLB_Click();
    // In the order of GoodsBox from CodeBox to SellBox, since the loop below uses the same index
    // for both.
    const QString texts[] = {g.code,
                             g.txcode,
                             g.name,
                             g.zjm,
                             g.guige,
                             g.xinghao,
                             g.unit,
                             core::plainNumberText(g.bzsl.toDouble()),
                             core::plainNumberText(g.cgPrice.toDouble()),
                             core::plainNumberText(g.xsPrice.toDouble())};
    for (int i = 0; i <= SellBox; ++i)
        TxtPro[i]->setText(texts[i]);
    TxtPro[ClassBox]->setText(g.danjulx);
    Check_KC->setChecked(g.kc);
    LoadBillClassList(g.danjulx);
    TxtPro[NoteBox]->setText(g.beizhu);
    DelFlag->setChecked(g.stopped);
}

void FrmjxcPingZhong::editClicked()
{
    // Read from the store again, not from the grid, so an entry deleted in the meantime is noticed
    // before the panel opens.
    const std::optional<GoodsItem> item = m_store->find(currentId());
    if (!item) {
        warn(GoodsCatalogueStore::kGone);
        return;
    }
    m_editId = item->id;
    // The state as read is kept, and saveClicked passes it to the store along with the changed
    // entry.
    m_loaded = *item;
    enterEdit(Pending::Edit);
    openFrame(item->name);
    showItem(*item);
    const bool good = jlLB->isChecked();
    (good ? TxtPro[BarBox] : TxtPro[NameBox])->setFocus();
    // showItem has selected the stored classes and enabled the list; for a group both are undone,
    // and clearing the selection updates the class box too.
    if (!good)
        piaojulx_name->clearSelection();
    piaojulx_name->setEnabled(good);
    allselect->setEnabled(good);
}

GoodsItem FrmjxcPingZhong::frameItem() const
{
    GoodsItem g;
    // Only the code is trimmed; the other texts are taken as typed. The numbers are converted here
    // without a check, so saveClicked tests the boxes' text itself before it stores the item.
    g.code = TxtPro[CodeBox]->text().trimmed();
    g.txcode = TxtPro[BarBox]->text();
    g.name = TxtPro[NameBox]->text();
    g.zjm = TxtPro[MnemonicBox]->text();
    g.guige = TxtPro[SizeBox]->text();
    g.xinghao = TxtPro[ModelBox]->text();
    g.unit = TxtPro[UnitBox]->text();
    g.bzsl = core::Quantity::fromText(TxtPro[PackBox]->text());
    g.cgPrice = core::UnitPrice::fromText(TxtPro[BuyBox]->text());
    g.xsPrice = core::UnitPrice::fromText(TxtPro[SellBox]->text());
    g.danjulx = TxtPro[ClassBox]->text();
    g.beizhu = TxtPro[NoteBox]->text();
    g.detail = jlLB->isChecked();
    g.kc = Check_KC->isChecked();
    g.stopped = DelFlag->isChecked();
    return g;
}

// Refusals of the name keep the frame open; others return to browsing.
bool FrmjxcPingZhong::saveClicked(Pending mark)
{
    // The return value says whether the panel may close, not whether something was stored: false
    // keeps it open for correction.
    GoodsItem item = frameItem();
    if (item.name.trimmed().isEmpty()) {
        warn(QStringLiteral("名称不能为空！"));
        return false;
    }
    // A pasted text that is no number would be stored as its leading digits or 0.
    for (int box : {PackBox, BuyBox, SellBox}) {
        const QString typed = TxtPro[box]->text().trimmed();
        // A blank box passes.
        if (!typed.isEmpty() && !core::UnitPrice::parse(typed)) {
            QString field = Lblpro[box]->text();
            // The label's colon is dropped so that its name fits into the message.
            field.remove(u':');
            warn(field + QStringLiteral("不是有效数值：") + typed);
            TxtPro[box]->setFocus();
            TxtPro[box]->selectAll();
            return false;
        }
    }
    if (mark == Pending::Add) {
        const QString parentKey = m_editId == 0 ? KeyedTree::kRootKey : QStringLiteral("K%1").arg(m_editId);
        const GoodsAddResult added = m_store->add(m_editId, m_shownParent, item);
        if (!added.result) {
            warn(added.result.message);
            // Only a duplicate can be put right in the panel, so it alone keeps the panel open;
            // after another refusal the window goes back to browsing with nothing added.
            return added.result.message != GoodsCatalogueStore::kDuplicate;
        }
        // The store decides the final code, which may differ from the one proposed when the panel
        // was opened.
        TxtPro[CodeBox]->setText(added.value.code);
        // Without the parent's node there is nowhere to hang the new one, so the tree stays as it
        // is.
        if (GridTree->node(parentKey))
            addItemNode(QStringLiteral("K%1").arg(added.value.id), item.name, item.detail, added.value.code, parentKey);
        return true;
    }
    item.id = m_editId;
    const StoreResult r = m_store->edit(m_loaded, item);
    if (!r) {
        warn(r.message);
        // A duplicate and a stale record keep the panel open with the typed values. The cases are
        // told apart by the message text, so these constants must stay the very texts the store
        // returns.
        return r.message != GoodsCatalogueStore::kDuplicate && r.message != db::StaleRecord::defaultMessage();
    }
    // Only the tree's text is changed here; the grid shows the new values when browseEntered lists
    // the node again.
    if (QTreeWidgetItem* node = GridTree->node(QStringLiteral("K%1").arg(item.id)))
        node->setText(0, item.name);
    return true;
}

void FrmjxcPingZhong::browseEntered()
{
    FGrid->hide();
    // Listing again also sets EDWhere back to the tree, so a row chosen before the edit is no
    // longer the target.
    if (QTreeWidgetItem* node = GridTree->selectedNode())
        GridTree_NodeClick(node);
    else
        m_canChange = false;
}

void FrmjxcPingZhong::deleteClicked()
{
    const int id = currentId();
    // 0 is no entry's ID here: it comes from the root or from a row outside the list.
    if (id == 0)
        return;
    // The store puts its questions through the callback, so the deletion can still be called off
    // inside this call.
    const StoreResult r = m_store->remove(id, currentName(), [](const QString& q) { return confirm(q); });
    if (!r) {
        // A refusal without a text ends silently.
        if (!r.message.isEmpty())
            warn(r.message);
        return;
    }
    // The row is passed only if the entry was chosen in the grid; 0 means it came from the tree.
    removeDeleted(QStringLiteral("K%1").arg(id), EDWhere == u"List" ? Grid->row() : 0);
}

QVector<common::MasterListLine> FrmjxcPingZhong::catalogueLines() const
{
    return treeLines(false);
}

void FrmjxcPingZhong::PrintCatalogue()
{
    printLines(catalogueLines());
}

void FrmjxcPingZhong::nameKey(int key)
{
    // Any other key in the name drops the mnemonic, so that it is made again from the new name.
    // The first Enter after typing fills it and stays in the box; a second Enter finds it filled
    // and moves on, to the size for a good and to the packing quantity for a group.
    if (key != common::PickerDialog::kEnter) {
        TxtPro[MnemonicBox]->clear();
        return;
    }
    TxtPro[NameBox]->setText(TxtPro[NameBox]->text().trimmed());
    if (TxtPro[MnemonicBox]->text().isEmpty() && !TxtPro[NameBox]->text().isEmpty()) {
        TxtPro[MnemonicBox]->setText(common::Mnemonic::fromDatabase(core::SharedConnection(), TxtPro[NameBox]->text()));
        return;
    }
    (jlLB->isChecked() ? TxtPro[SizeBox] : TxtPro[PackBox])->setFocus();
}

bool FrmjxcPingZhong::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return MasterDataEditor::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = common::PickerDialog::virtualKey(*keyEvent);
    for (int i = 0; i < kBoxes; ++i) {
        if (watched != TxtPro[i])
            continue;
        if (i == CodeBox && key >= 37 && key <= 40)
            return true;
        if (i == NameBox) {
            ui::runGuarded(this, [this, key] { nameKey(key); });
            // Only Enter is consumed; other keys still have to reach the box to be typed.
            return key == common::PickerDialog::kEnter;
        }
        // Numbers only: digits, point, minus and Backspace.
        if ((i == PackBox || i == BuyBox || i == SellBox) && !ui::numberBoxTakes(*keyEvent)) {
            ui::sayNumbersOnly(*TxtPro[i], Lblpro[i]->text());
            return true;
        }
        // Goes to the next enabled box. For a group, Enter in PackBox (7) skips the disabled 8 and
        // 9 and lands in ClassBox (10). In NoteBox, the last one, Enter is left to the base class.
        if (key == common::PickerDialog::kEnter && i < NoteBox) {
            for (int next = i + 1; next < kBoxes; ++next) {
                if (TxtPro[next]->isEnabled()) {
                    TxtPro[next]->setFocus();
                    break;
                }
            }
            return true;
        }
    }
    return MasterDataEditor::eventFilter(watched, event);
}

} // namespace qm::documents
