/*
 * Shows asset cards in a grid and starts the actions on the current one. Both the tree and the
 * finder end in LoadAssetList, which queries the store and hands the rows to showRows; that fills
 * the grid and keeps the same rows in m_shown by number. The toolbar passes a key to
 * ToolBar_ButtonClick, and the handlers that work on a card test the current grid row before they
 * ask the database. Adding, editing and changing a card end with FenleiTree_Click, which loads the
 * tree's choice again, while deleting takes the single row out of the grid.
 */
#include "assets/register/FrmGDZCbzdj.h"

#include "assets/common/AssetCondition.h"
#include "assets/common/AssetRecordLists.h"
#include "assets/register/AssetListGrid.h"
#include "assets/register/AssetListPrint.h"
#include "assets/register/CardWindows.h"
#include "assets/register/FrmGDZCbzdjAdd.h"
#include "assets/register/FrmGDZCbzdjMx.h"
#include "assets/register/FrmGDZCbzdjSub.h"
#include "assets/register/FrmGDZCbzdjbd.h"
#include "assets/register/FrmGDZCfind.h"
#include "common/export/GridExport.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qm::assets {

namespace {

// The first text of an entry is the key that the toolbar hands to ToolBar_ButtonClick, so a key
// renamed here must be renamed there too.
const ui::ToolButton kListButtons[] = {
    {"add", u"增加", nullptr, QStyle::SP_FileIcon},
    {"sub", u"减少", nullptr, QStyle::SP_TrashIcon},
    {"bd", u"变动", nullptr, QStyle::SP_BrowserReload},
    {"pl", u"批量", nullptr, QStyle::SP_FileDialogListView},
    {"del", u"删除", nullptr, QStyle::SP_DialogDiscardButton},
    {"edit", u"修改", nullptr, QStyle::SP_FileDialogContentsView},
    {"mingxi", u"明细", nullptr, QStyle::SP_FileDialogDetailedView},
    {"find", u"查找", u"本查找的结果包括所有记录（包括已减少的资产）", QStyle::SP_FileDialogStart},
    {"print", u"打印", nullptr, QStyle::SP_DialogSaveButton},
    {"dc", u"导出", nullptr, QStyle::SP_DriveFDIcon},
    {"close", u"关闭", nullptr, QStyle::SP_DialogCloseButton},
};

} // namespace

FrmGDZCbzdj::FrmGDZCbzdj()
{
    setObjectName(QStringLiteral("FrmGDZCbzdj"));
    setWindowTitle(QStringLiteral("固定资产变动资料"));
    setFont(QFont(QStringLiteral("新宋体"), 9));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(188, 204, 255));
    setPalette(palette);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"), kListButtons,
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    outer->addWidget(ToolBar);
    auto* body = new QHBoxLayout;
    FenleiTree = new QTreeWidget(this);
    FenleiTree->setObjectName(QStringLiteral("FenleiTree"));
    FenleiTree->setHeaderHidden(true);
    FenleiTree->setFixedWidth(145);
    connect(FenleiTree, &QTreeWidget::itemClicked, this, ui::guarded(this, &FrmGDZCbzdj::FenleiTree_Click));
    body->addWidget(FenleiTree);
    MSGrid = new ui::FlexGrid(this);
    MSGrid->setObjectName(QStringLiteral("MSGrid"));
    connect(MSGrid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &FrmGDZCbzdj::MSGrid_DblClick));
    body->addWidget(MSGrid, 1);
    outer->addLayout(body, 1);
    // A child of the grid and outside the layout, so the bar floats over the rows at a fixed
    // place; it stays hidden until showRows needs it.
    ProgressBar1 = new QProgressBar(MSGrid);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(36, 208, 496, 19);
    ProgressBar1->hide();
    resize(1055, 570);
}

// No cards are queried here: the list waits for a choice in the tree or the finder.
void FrmGDZCbzdj::Form_Load()
{
    LoadFilterTree();
    AssetListGrid::reset(*MSGrid);
}

void FrmGDZCbzdj::LoadFilterTree()
{
    ClassificationTree::build(*FenleiTree, TreeCodes::read(*gConn), TreeVariant::Register);
}

void FrmGDZCbzdj::FenleiTree_Click()
{
    // Also called without a click, to refresh the list after a card was added, edited or changed.
    // A node that is neither All nor a value starts no query, and the list stays as it is.
    const TreeChoice choice = ClassificationTree::selected(*FenleiTree);
    if (choice.kind == TreeChoice::All || choice.kind == TreeChoice::Value)
        LoadAssetList(AssetListStore::treeFilter(choice));
}

void FrmGDZCbzdj::listFound(const AssetCondition& condition)
{
    // An empty condition is not a request for the whole register: the list stays as it is.
    if (!condition.isEmpty())
        LoadAssetList(condition.sql());
}

void FrmGDZCbzdj::LoadAssetList(const core::SqlCondition& filter)
{
    core::WaitCursor wait;
    AssetListGrid::reset(*MSGrid);
    showRows(AssetListStore(*gConn).load(filter));
}

void FrmGDZCbzdj::showRows(const QVector<AssetListRow>& rows)
{
    // The old rows go first, so that remove() cannot find a card the list no longer shows.
    m_shown.clear();
    for (const AssetListRow& row : rows)
        m_shown.insert(row.number, row);
    // The bar appears only when the count exceeds kQuietLoad; a count equal to it loads without
    // one. The callback is passed in both cases, so it tests the same flag.
    const bool long_ = rows.size() > AssetRecordLists::kQuietLoad;
    if (long_) {
        ProgressBar1->setRange(0, static_cast<int>(rows.size()));
        ProgressBar1->setValue(0);
        ProgressBar1->show();
    }
    AssetListGrid::fill(*MSGrid, rows, [this, long_](int done) {
        if (long_)
            ProgressBar1->setValue(done);
    });
    ProgressBar1->hide();
}

void FrmGDZCbzdj::MSGrid_DblClick()
{
    // Rows 0 to 2 never start a sort.
    if (MSGrid->row() <= 2)
        return;
    // All rows for a single row selected, the totals row like any other; else the selected rows.
    const int from = std::min(MSGrid->row(), MSGrid->rowSel());
    const int to = std::max(MSGrid->row(), MSGrid->rowSel());
    // The two ends were put in order because a selection dragged upwards has the smaller number in
    // rowSel: row 9 with rowSel 5 sorts rows 5 to 9.
    if (from == to)
        MSGrid->sortAscending(MSGrid->col());
    else
        MSGrid->sortAscending(MSGrid->col(), from, to);
}

QString FrmGDZCbzdj::currentNumber() const
{
    const int row = MSGrid->row();
    // Without a valid row the number is empty, and the refusals then show it as []. Whether the
    // row is a card at all is for cardRow() to say.
    return row >= 0 && row < MSGrid->rows() ? MSGrid->textMatrix(row, AssetListGrid::Number) : QString();
}

bool FrmGDZCbzdj::cardRow() const
{
    return AssetListGrid::isCardRow(*MSGrid, MSGrid->row());
}

void FrmGDZCbzdj::say(const QString& text)
{
    ui::message(text, ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

void FrmGDZCbzdj::ToolBar_ButtonClick(const QString& key)
{
    if (key == u"add")
        add();
    else if (key == u"sub")
        dispose();
    else if (key == u"bd")
        change();
    else if (key == u"del")
        remove();
    else if (key == u"edit")
        edit();
    else if (key == u"mingxi")
        detail();
    else if (key == u"find")
        find();
    else if (key == u"print")
        print();
    else if (key == u"dc")
        exportList();
    else if (key == u"close")
        ui::unload(*this);
}

void FrmGDZCbzdj::add()
{
    FrmGDZCbzdjAdd& editor = ui::form<FrmGDZCbzdjAdd>();
    editor.openForAdd();
    ui::showModal(editor);
    FenleiTree_Click(); // the cards just added
}

void FrmGDZCbzdj::edit()
{
    if (!cardRow()) {
        say(u'[' + currentNumber() + QStringLiteral("] 号记录不可修改: 未选择记录或已做凭证。"));
        return;
    }
    FrmGDZCbzdjAdd& editor = ui::form<FrmGDZCbzdjAdd>();
    editor.openForEdit(currentNumber());
    ui::showModal(editor);
    FenleiTree_Click();
}

// A card chosen that only lacks its increase voucher is told what to do first: nothing else in
// the list says why a new card can be neither changed nor disposed of.
QString FrmGDZCbzdj::voucherHint() const
{
    // dispose() and change() append this where either the row test or the voucher test failed, so
    // a card row that gets here must be one without a voucher.
    if (!cardRow())
        return {};
    return QStringLiteral("\n\n此卡片还没有固定资产增加凭证：请先在“固定资产凭证”窗口为它生成增加凭证。");
}

void FrmGDZCbzdj::dispose()
{
    const QString number = currentNumber();
    // The two grid tests come first and cost no query; only a card row with a voucher is looked up
    // in the store.
    if (!cardRow() || !AssetListGrid::hasVoucher(*MSGrid, MSGrid->row()))
        say(u'[' + number + QStringLiteral("] 号记录不可减少: 未选择有效的已记帐记录。") + voucherHint());
    else if (!AssetListStore(*gConn).notDisposed(number))
        say(u'[' + number + QStringLiteral("] 号记录不可减少: 记录已做过减少操作。"));
    else
        showCardWindow<FrmGDZCbzdjSub>(number);
}

void FrmGDZCbzdj::change()
{
    const QString number = currentNumber();
    if (!cardRow() || !AssetListGrid::hasVoucher(*MSGrid, MSGrid->row())) {
        say(u'[' + number + QStringLiteral("] 号记录不可变动: 未选择记录或固定资产增加凭证。") + voucherHint());
    } else if (!AssetListStore(*gConn).notDisposed(number)) {
        say(u'[' + number + QStringLiteral("] 号记录不可变动: 记录已做过减少操作。"));
    } else {
        showCardWindow<FrmGDZCbzdjbd>(number);
        // Runs whether or not the window changed anything, as showCardWindow returns no result.
        FenleiTree_Click();
    }
}

void FrmGDZCbzdj::remove()
{
    const QString number = currentNumber();
    const auto shown = m_shown.constFind(number);
    // Three things must hold: a card row, no voucher yet, and a remembered row for its number. The
    // last test also guards the use of the iterator below.
    if (!cardRow() || AssetListGrid::hasVoucher(*MSGrid, MSGrid->row()) || shown == m_shown.cend()) {
        say(AssetListStore::voucherRefusal(number));
        return;
    }
    // No is the default answer, so a careless Enter deletes nothing.
    if (ui::message(QStringLiteral("您真的要删除编号 [") + number + QStringLiteral("] 的固定资产记录吗？"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    // The whole remembered row goes to the store, not just its number, so that the card can be
    // compared with what the clerk saw.
    if (const common::StoreResult removed = AssetListStore(*gConn).remove(*shown); !removed) {
        ui::message(removed.message, removed.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // The list is not read again: the other rows and the totals stay as they were.
    m_shown.remove(number);
    // Reached only after the store agreed, so a refused or failed delete leaves the row in view.
    MSGrid->removeItem(MSGrid->row());
}

void FrmGDZCbzdj::detail()
{
    // No voucher is asked for here: the details open for any card row.
    if (!cardRow()) {
        say(QStringLiteral("请选择一条有效记录。"));
        return;
    }
    showCardWindow<FrmGDZCbzdjMx>(currentNumber());
}

void FrmGDZCbzdj::find()
{
    FrmGDZCfind& finder = ui::form<FrmGDZCfind>();
    // The finder may still exist from an earlier search; without this reset, closing it unanswered
    // would run the old condition again.
    finder.tiaojian.reset();
    ui::showModal(finder);
    // Copied out before the window may be unloaded below.
    const std::optional<AssetCondition> condition = finder.tiaojian;
    // Closed by its close box, the finder starts afresh next time.
    if (finder.closedByBox())
        ui::unload<FrmGDZCfind>();
    if (condition)
        listFound(*condition);
}

void FrmGDZCbzdj::print()
{
    PrintAssetList(*MSGrid, this);
}

void FrmGDZCbzdj::exportList()
{
    if (MSGrid->rows() < 2) {
        ui::message(QStringLiteral("请选择要导出的记录"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    say(common::ExportGridToWorkbook(*MSGrid, QStringLiteral("固定资产明细表.xls"), AssetListGrid::ColumnCount - 1)
            ? QStringLiteral("导出成功")
            : QStringLiteral("导出失败"));
}

} // namespace qm::assets
