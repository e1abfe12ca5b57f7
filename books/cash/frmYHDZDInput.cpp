/*
 * Runs the window in which an account's outstanding statement items are listed, added, corrected,
 * deleted and printed as a reconciliation statement. It is either in its list state or in its edit
 * state, and enterState switches pages and buttons together. Form_Load has to run before CateCode,
 * because building the header clears the grid that CateCode fills. Adding or editing fills the
 * boxes and sets m_mode; save then checks the amounts, writes through the store and updates the
 * one row concerned without reloading the list. m_code names the account for the store calls, and
 * m_read keeps the item as it was when its editing began.
 */
#include "books/cash/frmYHDZDInput.h"

#include "books/cash/CashBookStore.h"
#include "books/cash/ReconciliationGrids.h"
#include "books/cash/ReconciliationStatement.h"
#include "books/cash/ReconciliationStore.h"
#include "common/widgets/AmountBox.h"
#include "core/ColumnLimit.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/Money.h"
#include "core/SignInContext.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::books {

namespace {

// TB_ButtonClick and enterState look the buttons up by these keys, so a key changed here has to
// change there too.
const ui::ToolButton kEntryButtons[] = {
    {"Addnew", u"增加", nullptr, QStyle::SP_FileIcon},
    {"Delete", u"删除", nullptr, QStyle::SP_TrashIcon},
    {"Edit", u"编辑", nullptr, QStyle::SP_FileDialogDetailedView},
    ui::separator,
    {"Save", u"保存", nullptr, QStyle::SP_DialogSaveButton},
    {"Cancel", u"取消", nullptr, QStyle::SP_DialogCancelButton},
    ui::separator,
    {"Print", u"打印", nullptr, QStyle::SP_FileDialogContentsView},
    ui::separator,
    {"Close", u"关闭", nullptr, QStyle::SP_DialogCloseButton},
};

// The page numbers follow the order in which build adds the tabs.
constexpr int kEditPage = 0;
constexpr int kListPage = 1;

QLineEdit* statementEntryBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

frmYHDZDInput::frmYHDZDInput()
{
    setObjectName(QStringLiteral("frmYHDZDInput"));
    setWindowTitle(QStringLiteral("企业未达账录入"));
    build();
}

void frmYHDZDInput::build()
{
    auto* outer = new QVBoxLayout(this);
    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"), kEntryButtons, [this](const QString& key) { TB_ButtonClick(key); });
    // 取消 leaves the entry, dropping what was typed, whatever the date box holds.
    ui::DateBox::letThrough(*TB->button(QStringLiteral("Cancel")));
    auto* menu = new QMenu(this);
    QAction* statement = menu->addAction(QStringLiteral("余额调节表"));
    statement->setObjectName(QStringLiteral("priYETJB"));
    // The menu entry is not one of the toolbar's keys, so it gets its own connection and its own
    // guard.
    connect(statement, &QAction::triggered, this,
            [this] { ui::runGuarded(this, [this] { TB_ButtonMenuClick(QStringLiteral("priYETJB")); }); });
    QAction* print = TB->button(QStringLiteral("Print"));
    print->setMenu(menu);
    // Splits the button: its arrow opens the menu, while a click on the button itself sends the
    // key "Print", which TB_ButtonClick ignores.
    if (auto* button = qobject_cast<QToolButton*>(TB->widgetForAction(print)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    outer->addWidget(TB);

    auto* balanceRow = new QHBoxLayout;
    QC = statementEntryBox(this, QStringLiteral("QC"));
    balanceRow->addWidget(new QLabel(QStringLiteral("期初余额："), this));
    balanceRow->addWidget(QC);
    balanceRow->addStretch();
    outer->addLayout(balanceRow);

    ST = new QTabWidget(this);
    ST->setObjectName(QStringLiteral("ST"));
    ST->addTab(buildEditPage(), QStringLiteral("编辑"));
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    ST->addTab(Grid, QStringLiteral("列表"));
    outer->addWidget(ST, 1);
    resize(720, 460);
}

QWidget* frmYHDZDInput::buildEditPage()
{
    auto* page = new QWidget(this);
    auto* fields = new QFormLayout(page);
    dtpRQ = ui::dateBox(page, QStringLiteral("dtpRQ"));
    tYHPH = statementEntryBox(page, QStringLiteral("tYHPH"));
    mDebit = statementEntryBox(page, QStringLiteral("mDebit"));
    mCredit = statementEntryBox(page, QStringLiteral("mCredit"));
    for (QLineEdit* amount : {mDebit, mCredit})
        common::AmountBox::watch(*amount);
    fields->addRow(QStringLiteral("日期"), dtpRQ);
    fields->addRow(QStringLiteral("票号"), tYHPH);
    fields->addRow(QStringLiteral("借方"), mDebit);
    fields->addRow(QStringLiteral("贷方"), mCredit);
    return page;
}

void frmYHDZDInput::Form_Load()
{
    core::DisableCloseButton(this);
    core::limitToColumn(*tYHPH, *gConn, QStringLiteral("DBBankAccount"), QStringLiteral("YHPiaoHao"));
    // The window opens on its list, with saving and cancelling disabled.
    enterState(false);
    BuildInputGridHeader();
    dtpRQ->setDate(gWorkDate);
}

void frmYHDZDInput::BuildInputGridHeader()
{
    ReconciliationGrids::buildInputGrid(*Grid);
}

void frmYHDZDInput::CateCode(const QString& code)
{
    // Kept for later: saving, deleting and printing pass this code to the store, which looks for
    // items under it alone.
    m_code = code;
    // Rows are appended to the grid as it stands, so it must still be the empty one from
    // Form_Load. The cut at kInputColumns drops the sixth cell, the state, for which this grid has
    // no column.
    for (const StatementItem& item : ReconciliationStore(*gConn).statementItems(code, true))
        ReconciliationGrids::append(*Grid, ReconciliationGrids::bankCells(item).mid(0, ReconciliationGrids::kInputColumns));
    // Row 1 is the first item or, without items, the empty row, which itemRow tells apart.
    Grid->setRow(1);
    setWindowTitle(QStringLiteral("企业未达账录入 [%1]").arg(code));
}

// While an entry is open the list page is disabled, so the user cannot select another row there;
// save relies on this when it asks for the current row again.
void frmYHDZDInput::enterState(bool edit)
{
    m_editing = edit;
    ST->setTabEnabled(kEditPage, edit);
    ST->setTabEnabled(kListPage, !edit);
    ST->setCurrentIndex(edit ? kEditPage : kListPage);
    for (const char* key : {"Addnew", "Delete", "Edit", "Print", "Close"})
        TB->button(QString::fromLatin1(key))->setEnabled(!edit);
    for (const char* key : {"Save", "Cancel"})
        TB->button(QString::fromLatin1(key))->setEnabled(edit);
}

// Cancelling just returns to the list: the typed text stays in the boxes until the next add or
// edit overwrites it. Closing is also refused here while an entry is open, besides its button
// being disabled.
void frmYHDZDInput::TB_ButtonClick(const QString& key)
{
    if (key == u"Addnew")
        addNew();
    else if (key == u"Edit")
        editCurrent();
    else if (key == u"Save")
        save();
    else if (key == u"Cancel")
        enterState(false);
    else if (key == u"Delete")
        deleteCurrent();
    else if (key == u"Close" && !m_editing)
        ui::unload(*this);
    // 打印 itself does nothing: the statement is its menu's entry.
}

void frmYHDZDInput::TB_ButtonMenuClick(const QString& key)
{
    if (key == u"priYETJB")
        printStatement();
}

void frmYHDZDInput::addNew()
{
    tYHPH->clear();
    // Both sides start at 0 because save wants one of them to be zero, so the user fills in just
    // the other.
    mDebit->setText(QStringLiteral("0"));
    mCredit->setText(QStringLiteral("0"));
    // An earlier edit may have left the date box disabled.
    dtpRQ->setEnabled(true);
    enterState(true);
    m_mode = EntryMode::Add;
}

// The boxes show the item as the grid does, and the correction compares with that.
void frmYHDZDInput::editCurrent()
{
    const int row = ReconciliationGrids::itemRow(*Grid);
    if (row == 0) {
        ui::message(QStringLiteral("请选择您要编辑的记录!"), ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // Taken from the grid and not from the database, so a change made elsewhere since the list was
    // filled is found when the correction is saved.
    m_read = ReconciliationGrids::bankItem(*Grid, row);
    dtpRQ->setDate(m_read.date);
    tYHPH->setText(m_read.billNumber);
    // The amounts as plain numbers, from the values the row keeps rather than its grouped text.
    mDebit->setText(m_read.debit.plainText());
    mCredit->setText(m_read.credit.plainText());
    // A correction does not write the date, so it cannot be typed over.
    dtpRQ->setEnabled(false);
    enterState(true);
    m_mode = EntryMode::Edit;
}

// Shows the text and returns true in every case; the callers here use it for the message alone.
bool frmYHDZDInput::refused(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    return true;
}

// An empty box is 0; a text that is no amount is refused, not taken as 0.
std::optional<core::Money> frmYHDZDInput::typedAmount(QLineEdit& box)
{
    const QString text = box.text().trimmed();
    // Clearing a box thus has the same effect as typing 0.
    if (text.isEmpty())
        return core::Money();
    const std::optional<core::Money> amount = common::AmountBox::amountOf(text);
    if (!amount) {
        // After the message the box has the focus with its text selected, and the empty result
        // makes save stop with the entry still open.
        refused(common::AmountBox::refusal(text));
        box.setFocus();
        box.selectAll();
    }
    return amount;
}

void frmYHDZDInput::save()
{
    // The debit is settled before the credit is looked at, so two bad amounts bring one message at
    // a time.
    const std::optional<core::Money> debit = typedAmount(*mDebit);
    if (!debit)
        return;
    const std::optional<core::Money> credit = typedAmount(*mCredit);
    if (!credit)
        return;
    // Together with the next test this lets through exactly one side: 100 and 0 pass, 100 and 50
    // are refused, and so are 0 and 0.
    if (!debit->isZero() && !credit->isZero()) {
        refused(QStringLiteral("借方与贷方不能同时存在值!"));
        return;
    }
    if (debit->isZero() && credit->isZero()) {
        refused(QStringLiteral("借方与贷方不能同时为零!"));
        return;
    }
    ReconciliationStore store(*gConn);
    const QString bill = tYHPH->text().trimmed();
    const Figure d = debit->to<Figure::kPlaces>();
    const Figure c = credit->to<Figure::kPlaces>();
    if (m_mode == EntryMode::Add) {
        // The insert supplies the key as the item's first field, so the new row can be corrected
        // or deleted at once. The tick is left out and stays false.
        const StatementItem item{store.addStatementItem(m_code, dtpRQ->date(), bill, d, c), dtpRQ->date(), bill, d, c};
        ReconciliationGrids::append(*Grid, ReconciliationGrids::bankCells(item).mid(0, ReconciliationGrids::kInputColumns));
        // The new item is last in the grid whatever its date; the order by date comes with the
        // next loading.
        Grid->setRow(Grid->rows() - 1);
    } else {
        const int row = ReconciliationGrids::itemRow(*Grid);
        // Without an item in the current row the store is not asked, and the result is the same as
        // for a vanished item.
        const ReconciliationStore::ItemWrite written =
            row == 0 ? ReconciliationStore::ItemWrite::Gone : store.correctStatementItem(m_code, m_read, bill, d, c);
        if (written == ReconciliationStore::ItemWrite::Gone) {
            refused(QStringLiteral("你所编辑的记录已不存在!请退出重入"));
        } else if (written == ReconciliationStore::ItemWrite::Reconciled) {
            refused(QStringLiteral("该记录已对账，不能编辑！请先在银行对账中取消对账。"));
        } else if (written == ReconciliationStore::ItemWrite::Moved) {
            refused(db::StaleRecord::defaultMessage());
        } else {
            // Key and date are read from the row and the three corrected fields replaced. The row
            // then shows what was stored, so that the next correction of it compares equal.
            StatementItem item = ReconciliationGrids::bankItem(*Grid, row);
            item.billNumber = bill;
            item.debit = d;
            item.credit = c;
            core::setRowCells(*Grid, row, ReconciliationGrids::bankCells(item).mid(0, ReconciliationGrids::kInputColumns));
        }
    }
    // Reached after a refusal by the store as well: the window returns to the list, and the row
    // keeps its earlier contents. A failed amount check has returned before this and leaves the
    // entry open.
    enterState(false);
}

void frmYHDZDInput::deleteCurrent()
{
    const int row = ReconciliationGrids::itemRow(*Grid);
    if (row == 0) {
        ui::message(QStringLiteral("请选择您要删除的记录!"), ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // No is the preset answer, and anything but Yes leaves the item alone.
    if (ui::message(QStringLiteral("您真的要删除当前记录吗?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    // The item as its row shows it: one corrected meanwhile is not deleted unseen.
    const ReconciliationStore::ItemWrite written =
        ReconciliationStore(*gConn).deleteStatementItem(m_code, ReconciliationGrids::bankItem(*Grid, row));
    // A reconciled or changed item still exists, so its row stays in the grid.
    if (written == ReconciliationStore::ItemWrite::Reconciled) {
        refused(QStringLiteral("该记录已对账，不能删除！请先在银行对账中取消对账。"));
        return;
    }
    if (written == ReconciliationStore::ItemWrite::Moved) {
        refused(db::StaleRecord::defaultMessage());
        return;
    }
    // No return here: an item that is already gone gets its message and then loses its row, as a
    // deleted one does.
    if (written == ReconciliationStore::ItemWrite::Gone)
        refused(QStringLiteral("您所要删除的记录,已经不存在!"));
    ReconciliationGrids::removeRow(*Grid, row);
}

void frmYHDZDInput::printStatement()
{
    // Only an empty or non-numeric balance is refused: a balance of 0 is a balance.
    const std::optional<core::Money> balance = core::Money::parse(QC->text().trimmed().remove(u','));
    // Commas are taken out before parsing, so "1,234.50" is read as 1234.50.
    if (!balance) {
        ui::message(QStringLiteral("请输入期初余额"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    StatementSource source;
    source.code = m_code;
    source.name = CashBookStore(*gConn).nameOf(m_code);
    source.balance = balance->to<Figure::kPlaces>();
    // Read from the database at each printing, so vouchers entered while the window was open are
    // counted.
    source.bookBalance = ReconciliationStore(*gConn).bookBalance(m_code, gWorkDate);
    source.userName = gUserName;
    source.businessDate = gWorkDate;
    // Starts below the header and skips a row without a key, which is how the empty row of a grid
    // without items stays off the statement. The bank side is thus what the list shows, not a new
    // reading.
    for (int r = 1; r < Grid->rows(); ++r)
        if (ReconciliationGrids::key(*Grid, r, ReconciliationGrids::BankKey) != 0)
            source.bankItems << ReconciliationGrids::bankItem(*Grid, r);
    // Takes outstanding lines alone, since ticked ones have been matched and call for no
    // adjustment.
    source.bookLines = ReconciliationStore(*gConn).bookItems(m_code, true);
    ReconciliationStatement::preview(source);
}

void frmYHDZDInput::reject()
{
    // The window closes through 关闭 only.
}

} // namespace qm::books
