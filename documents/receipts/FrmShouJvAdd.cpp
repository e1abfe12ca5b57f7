/*
 * Runs the window that issues receipt books, deletes them and takes them back, all through
 * ReceiptBookStore. Toolbar keys arrive in TB_ButtonClick, which switches the tabs and calls the
 * step for that key; Grid lists the books and HSGrid the numbers of the selected one. m_pending
 * tells a save what was begun, and m_returnList tells which of the two book lists Grid shows. A
 * return runs in a fixed order: list the returnable books, open one book's numbers, confirm, go
 * back. Each list must be laid out afresh before it is filled, because filling with no lines
 * leaves the grid untouched.
 */
#include "documents/receipts/FrmShouJvAdd.h"

#include "core/DataConnection.h"
#include "core/DateText.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "documents/receipts/ReceiptBookStore.h"
#include "documents/receipts/ReceiptNumbersSheet.h"
#include "platform/db/Connection.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

// One grid column: its heading and its width in twips (1/1440 inch). The heading is a plain
// char16_t pointer, so the tables below can be constexpr; it becomes a QString when the grid is
// laid out.
struct BookGridColumn {
    const char16_t* header;
    int width;
};
// The order must match the cells LoadBooks builds: the id in column 0, five stored texts in 1 to
// 5, the issue date in 6. selectedBook() and shownBook() read columns 0, 1 and 2 back by index.
constexpr BookGridColumn kBookColumns[] = {{u"编号", 500}, {u"起始号码", 1000}, {u"截止号码", 1000}, {u"将用号码", 1000},
                                           {u"年度", 700}, {u"下发人", 1000},   {u"下发日期", 1000}};
// Column 0 must stay the receipt number: an empty cell there is how Command1_Click and
// printNumbers recognise a line without data. Columns 3 and 4, amount and date, are named by index
// in LoadBookNumbers and HSGridRef.
constexpr BookGridColumn kNumberColumns[] = {{u"收据号码", 1000},  {u"付款单位", 3000},   {u"付款科目", 2000},
                                             {u"收款金额", 2000},  {u"收款日期", 1000},   {u"是否作废", 1000},
                                             {u"系付/备注", 2000}, {u"承兑入库单", 1300}, {u"单位转付", 3000},
                                             {u"转付科目", 2000},  {u"制单", 2000}};

// N is deduced from the column table, so adding an entry there adds a grid column without a count
// to maintain here.
template <std::size_t N>
void layOutBookGrid(ui::FlexGrid& grid, const BookGridColumn (&columns)[N])
{
    grid.clear();
    grid.setCols(static_cast<int>(N));
    // One heading row and one blank line. The blank line stays when there is nothing to list, so
    // code that reads row 1 finds an empty cell there.
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setRowHeight(0, ui::twips(500));
    for (int c = 0; c < static_cast<int>(N); ++c) {
        grid.setTextMatrix(0, c, QString::fromUtf16(columns[c].header));
        grid.setColWidth(c, ui::twips(columns[c].width));
        grid.setFixedAlignment(c, Qt::AlignCenter);
    }
}

// The lines, the columns of the dates and amounts the system wrote widened to show them whole.
void fillBookGrid(ui::FlexGrid& grid, const QVector<core::GridCells>& lines, std::initializer_list<int> written)
{
    // An empty result keeps whatever the grid holds, which after a fresh layout is the blank line.
    if (lines.isEmpty())
        return;
    // Row 0 is the heading, so line r lands in row r + 1: three lines need four rows and fill rows
    // 1 to 3. Cells beyond the last column are dropped.
    grid.setRows(1 + static_cast<int>(lines.size()));
    for (int r = 0; r < lines.size(); ++r)
        for (int c = 0; c < lines.at(r).size() && c < grid.cols(); ++c)
            core::setGridCell(grid, r + 1, c, lines.at(r).at(c));
    // Widening has to follow the filling, since it fits the columns to the contents they now hold.
    ui::widenToFit(grid, written);
    grid.setRow(1);
}

void warnBooks(const QString& text, QWidget* parent)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

} // namespace

FrmShouJvAdd::FrmShouJvAdd()
{
    setObjectName(QStringLiteral("FrmShouJvAdd"));
    setWindowTitle(QStringLiteral("收据信息管理"));
    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"),
                              {{"addnew", u"增加", nullptr, QStyle::SP_FileDialogNewFolder},
                               {"delete", u"删除", nullptr, QStyle::SP_TrashIcon},
                               {"prin", u"打印", nullptr, QStyle::SP_FileDialogDetailedView},
                               ui::separator,
                               {"save", u"保存", nullptr, QStyle::SP_DialogSaveButton},
                               {"cancel", u"取消", nullptr, QStyle::SP_DialogCancelButton},
                               ui::separator,
                               {"huisou", u"回收", nullptr, QStyle::SP_BrowserReload},
                               ui::separator,
                               {"close", u"关闭", nullptr, QStyle::SP_DialogCloseButton}},
                              [this](const QString& key) { TB_ButtonClick(key); });
    St = new QTabWidget(this);
    St->setObjectName(QStringLiteral("St"));

    auto* edit = new QWidget(St);
    tbKaiShiHM = new QLineEdit(edit);
    tbKaiShiHM->setObjectName(QStringLiteral("tbKaiShiHM"));
    tbJieZhiHM = new QLineEdit(edit);
    tbJieZhiHM->setObjectName(QStringLiteral("tbJieZhiHM"));
    // Both bounds are digit strings that ReceiptBookStore::plan turns into books.
    for (QLineEdit* box : {tbKaiShiHM, tbJieZhiHM})
        ui::acceptDigitsOnly(*box);
    auto* form = new QFormLayout(edit);
    form->addRow(QStringLiteral("起始号码："), tbKaiShiHM);
    form->addRow(QStringLiteral("截止号码："), tbJieZhiHM);

    Grid = new ui::FlexGrid(St);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);

    auto* detail = new QWidget(St);
    HSGrid = new ui::FlexGrid(detail);
    HSGrid->setObjectName(QStringLiteral("HSGrid"));
    confirmReturn = new QPushButton(QStringLiteral("确认回收"), detail);
    backToBooks = new QPushButton(QStringLiteral("取消返回"), detail);
    // The two buttons share one handler and differ by index: 0 confirms the return, 1 goes back to
    // the book list.
    connect(confirmReturn, &QPushButton::clicked, this, ui::guarded(this, [this] { Command1_Click(0); }));
    connect(backToBooks, &QPushButton::clicked, this, ui::guarded(this, [this] { Command1_Click(1); }));
    auto* detailButtons = new QHBoxLayout;
    detailButtons->addStretch();
    detailButtons->addWidget(confirmReturn);
    detailButtons->addWidget(backToBooks);
    auto* detailLayout = new QVBoxLayout(detail);
    detailLayout->addWidget(HSGrid, 1);
    detailLayout->addLayout(detailButtons);

    // Tab positions are used as plain numbers elsewhere: 0 is the entry page, 1 the book list, 2
    // the receipt numbers. startReturn, Command1_Click and the hssj branch break if the order
    // changes.
    St->addTab(edit, QStringLiteral("编辑"));
    St->addTab(Grid, QStringLiteral("浏览"));
    // The return button appears under both of its names, huisou and hssj, because setReturnKey
    // renames it while the window is open.
    m_state = std::make_unique<EditBrowseFrame>(
        *this, *St, *TB,
        EditBrowseFrame::Design{{QStringLiteral("addnew"), QStringLiteral("delete"), QStringLiteral("prin"),
                                 QStringLiteral("close"), QStringLiteral("huisou"), QStringLiteral("hssj")},
                                {QStringLiteral("save"), QStringLiteral("cancel")},
                                {2},
                                false});
    St->addTab(detail, QStringLiteral("收据明细"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(TB);
    layout->addWidget(St, 1);
    resize(1000, 560);
}

void FrmShouJvAdd::Form_Load()
{
    core::DisableCloseButton(this);
    // The floor of 1 keeps the boxes usable when the configured length is zero or less, as a
    // QLineEdit with a maximum length of 0 accepts no text.
    tbKaiShiHM->setMaxLength(std::max(1, gSJHMLen));
    tbJieZhiHM->setMaxLength(std::max(1, gSJHMLen));
    // Printing needs a list of receipt numbers, so the button stays hidden until the hssj step
    // opens one.
    TB->button(QStringLiteral("prin"))->setVisible(false);
    SetBrowseMode(true);
    GridRef();
    LoadBooks(false);
    HSGridRef();
}

// Wipes the book list down to its blank line; callers follow it with LoadBooks.
void FrmShouJvAdd::GridRef()
{
    layOutBookGrid(*Grid, kBookColumns);
    for (int c = 0; c <= 3; ++c)
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
}

// Wipes the receipt numbers as well as setting up the columns, which is why it also serves to
// empty the list after a return.
void FrmShouJvAdd::HSGridRef()
{
    layOutBookGrid(*HSGrid, kNumberColumns);
    for (int c = 0; c <= 2; ++c)
        HSGrid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    HSGrid->setColAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
}

// One button serves two steps, and its object name is the key it is looked up by. With returning
// true the button huisou becomes hssj, otherwise the reverse.
void FrmShouJvAdd::setReturnKey(bool returning)
{
    QAction* button = TB->button(returning ? QStringLiteral("huisou") : QStringLiteral("hssj"));
    // The button already carries the wanted name, as when 取消 ends an entry and no return was
    // begun; there is nothing to swap.
    if (!button)
        return;
    button->setObjectName(returning ? QStringLiteral("hssj") : QStringLiteral("huisou"));
    button->setText(returning ? QStringLiteral("回收收据") : QStringLiteral("回收"));
}

void FrmShouJvAdd::SetBrowseMode(bool browse)
{
    if (browse)
        m_state->browse();
    else
        m_state->enter(EditBrowseFrame::Pending::Add);
}

// Expects Grid freshly laid out by GridRef. The flag kept here travels with the selected book in
// shownBook(), so the store learns which list the row came from.
void FrmShouJvAdd::LoadBooks(bool returnList)
{
    const db::RowSet rs = ReceiptBookStore(core::SharedConnection()).books(returnList);
    m_returnList = returnList;
    QVector<core::GridCells> lines;
    for (int r = 0; r < rs.recordCount(); ++r) {
        // The book's id is kept beside its digits: choosing a book reads it back.
        core::GridCells line = {core::idCell(static_cast<int>(db::RowSet::toNumber(rs.valueAt(r, 0))))};
        for (int c = 1; c < 6; ++c)
            line << core::GridCell(db::RowSet::toText(rs.valueAt(r, c)));
        const QDate issued = db::RowSet::toDateTime(rs.valueAt(r, 6)).date();
        line << core::dateCell(issued, core::dateText(issued));
        lines << line;
    }
    // Column 6, the issue date, is the one widened to its contents.
    fillBookGrid(*Grid, lines, {6});
}

// Gives the id of the selected book, or 0 when the row is the blank line; callers treat 0 as no
// selection. A current row of 0 is the heading, so it is raised to 1.
int FrmShouJvAdd::selectedBook() const
{
    return Grid->cellAs<int>(std::max(1, Grid->row()), 0).value_or(0);
}

// Carries the id together with the first and last number as displayed, so the store can tell a
// book that was replaced after the list was read.
ShownBook FrmShouJvAdd::shownBook() const
{
    const int r = std::max(1, Grid->row());
    return {selectedBook(), {Grid->textMatrix(r, 1), Grid->textMatrix(r, 2)}, m_returnList};
}

// Expects HSGrid freshly laid out: when no book is selected it warns and returns, leaving the
// blank line.
void FrmShouJvAdd::LoadBookNumbers()
{
    if (selectedBook() == 0) {
        warnBooks(QStringLiteral("您未选择收据!"), this);
        return;
    }
    // Created after the check, so the warning box does not appear under a wait cursor; the
    // object's lifetime covers both the query and the filling.
    core::WaitCursor wait;
    fillBookGrid(*HSGrid, ReceiptBookStore(core::SharedConnection()).numberCells(selectedBook(), gSJHMLen), {3, 4});
}

void FrmShouJvAdd::TB_ButtonClick(const QString& key)
{
    if (key == u"addnew") {
        SetBrowseMode(false);
        // issueBooks stores books only under this value; any other value makes a save simply
        // return to browsing.
        m_pending = QStringLiteral("Save");
        tbKaiShiHM->clear();
        tbJieZhiHM->clear();
    } else if (key == u"delete") {
        deleteBook();
    } else if (key == u"prin") {
        printNumbers();
    } else if (key == u"save") {
        issueBooks();
    } else if (key == u"cancel") {
        // Ends an entry as well as a return. Reloading with false also resets m_returnList, so a
        // later delete describes its book as one from the ordinary list.
        setReturnKey(false); // 取消 gives 回收 back its first meaning
        SetBrowseMode(true);
        GridRef();
        LoadBooks(false);
    } else if (key == u"huisou") {
        startReturn();
    } else if (key == u"hssj") {
        // The old numbers are wiped before loading, so a missing selection cannot leave another
        // book's receipts on display. 取消 and the return button then stay disabled until 取消返回
        // enables them again.
        St->setTabEnabled(2, true);
        St->setCurrentIndex(2);
        HSGridRef();
        LoadBookNumbers();
        TB->button(QStringLiteral("cancel"))->setEnabled(false);
        TB->button(QStringLiteral("hssj"))->setEnabled(false);
        TB->button(QStringLiteral("prin"))->setVisible(true);
    } else if (key == u"close") {
        ui::unload(*this);
    }
}

// Plans the range first and stores it last; a refusal or a No leaves the boxes as typed and the
// window in its entry state.
void FrmShouJvAdd::issueBooks()
{
    const common::StoreValue<QVector<ReceiptBookRange>> planned =
        ReceiptBookStore::plan(tbKaiShiHM->text(), tbJieZhiHM->text(), gSJHMLen);
    // An empty box is refused whatever the pending command; a range that makes no whole book only
    // when books are to be issued.
    const bool boxEmpty = tbKaiShiHM->text().isEmpty() || tbJieZhiHM->text().isEmpty();
    if (!planned && (boxEmpty || m_pending == u"Save"))
        return warnBooks(planned.result.message, this);
    // Must come before planned.value is read: with both boxes filled but the plan refused, a
    // command other than Save gets this far without a usable value.
    if (m_pending != u"Save") {
        SetBrowseMode(true);
        return;
    }
    const QVector<ReceiptBookRange>& books = planned.value;
    // One or two books are issued without a question; from three on the user confirms the count,
    // with No as the default.
    if (books.size() > 2) {
        const QString question = QStringLiteral("您确定要增加 %1 本票吗?").arg(books.size());
        if (ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this) != ui::Answer::Yes)
            return;
    }
    if (const common::StoreResult issued = ReceiptBookStore(core::SharedConnection()).issue(books, gUserName, gWorkDate); !issued)
        return warnBooks(issued.message, this);
    GridRef();
    LoadBooks(false);
    SetBrowseMode(true);
}

void FrmShouJvAdd::deleteBook()
{
    if (selectedBook() == 0) {
        warnBooks(QStringLiteral("没有要删除的行！"), this);
        return;
    }
    const int r = std::max(1, Grid->row());
    const QString question =
        QStringLiteral("是否删除") + Grid->textMatrix(r, 1) + u'-' + Grid->textMatrix(r, 2) + QStringLiteral("号？");
    // No is the default answer, so a stray Enter deletes nothing.
    if (ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this) != ui::Answer::Yes)
        return;
    // A book in use stays, and nothing more is said; one gone or replaced meanwhile is shown as stored.
    const common::StoreResult removed = ReceiptBookStore(core::SharedConnection()).remove(shownBook());
    // An empty message marks the silent refusal; the list is left as it is, selection included.
    if (!removed && removed.message.isEmpty())
        return;
    // Relisting comes before the warning, so the list behind the message already shows the stored
    // state.
    GridRef();
    LoadBooks(false);
    if (!removed)
        warnBooks(removed.message, this);
}

// Opens the return by listing the used-up books. Adding and deleting are disabled meanwhile, and
// 取消 is enabled as the way back to the ordinary list.
void FrmShouJvAdd::startReturn()
{
    St->setTabEnabled(1, true);
    St->setTabEnabled(2, false);
    St->setCurrentIndex(1);
    GridRef();
    LoadBooks(true);
    m_pending = QStringLiteral("huisou");
    TB->button(QStringLiteral("addnew"))->setEnabled(false);
    TB->button(QStringLiteral("delete"))->setEnabled(false);
    TB->button(QStringLiteral("cancel"))->setEnabled(true);
    setReturnKey(true);
}

void FrmShouJvAdd::Command1_Click(int index)
{
    // After HSGridRef without any filling, row 1 is the blank line, so its empty number means
    // there is nothing to return.
    const bool noLines = HSGrid->textMatrix(1, 0).isEmpty();
    if (index == 0) {
        if (noLines) {
            warnBooks(QStringLiteral("无收据明细"), this);
            return;
        }
        if (ui::message(QStringLiteral("确认回收收据?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
            != ui::Answer::Yes)
            return;
        // The book is taken from the selected row of Grid, not from the numbers in HSGrid.
        const common::StoreResult returned =
            ReceiptBookStore(core::SharedConnection()).markReturned(shownBook(), gUserName, gWorkDate);
        // The numbers are wiped whether or not the store accepted the return, so a second 确认回收
        // ends at the check for lines above.
        HSGridRef();
        if (!returned)
            warnBooks(returned.message, this);
        return;
    }
    // Reverses what the hssj step disabled and showed. The list is read again with true, so the
    // return goes on with the books that are still open to it.
    TB->button(QStringLiteral("hssj"))->setEnabled(true);
    TB->button(QStringLiteral("cancel"))->setEnabled(true);
    St->setTabEnabled(2, false);
    St->setTabEnabled(1, true);
    St->setCurrentIndex(1);
    GridRef();
    LoadBooks(true);
    TB->button(QStringLiteral("prin"))->setVisible(false);
}

void FrmShouJvAdd::printNumbers()
{
    // The amounts and dates go out as the values their cells keep.
    QVector<QVariantList> lines;
    // Starts below the heading and skips lines without a receipt number, so the blank line of an
    // empty list leads to the message instead of an empty sheet.
    for (int r = 1; r < HSGrid->rows(); ++r) {
        if (HSGrid->textMatrix(r, 0).isEmpty())
            continue;
        QVariantList line;
        for (const QVariant& content : HSGrid->rowContents(r))
            line << core::sheetValue(content);
        lines << line;
    }
    if (lines.isEmpty()) {
        ui::message(QStringLiteral("无打印数据"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    core::WaitCursor wait;
    ReceiptNumbersSheet::preview(lines, gWorkDate, gCompanyName, gZT);
}

} // namespace qm::documents
