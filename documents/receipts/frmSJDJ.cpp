/*
 * Runs the receipt window: a page for one receipt, the list, and a tab for its acceptance bills.
 * The list rows in m_rows give the current number; editCurrent() reads that receipt anew into
 * m_loaded and the boxes, and save() hands m_loaded and record() to ReceiptStore. A new receipt
 * goes through saveNew(), which takes a number, previews the paper, asks whether it printed and
 * only then registers. The boxes show names, while the IDs behind them live in m_payer, m_transfer
 * and m_cashFlow, so both must change together. After a successful save the list is reloaded, the
 * number selected again and browse() called.
 */
#include "documents/receipts/frmSJDJ.h"

#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "common/pickers/frmQI.h"
#include "common/widgets/AmountBox.h"
#include "core/AmountInCapitals.h"
#include "core/DataConnection.h"
#include "core/DateText.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/StoredAmount.h"
#include "core/UCCommand.h"
#include "documents/acceptance/AcceptanceBillEditor.h"
#include "documents/receipts/FrmShouJvSelect.h"
#include "documents/receipts/ReceiptListStore.h"
#include "documents/receipts/ReceiptPicks.h"
#include "documents/receipts/ReceiptPrintout.h"
#include "documents/receipts/ReceiptStore.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextLimit.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace qm::documents {

namespace {

// Column positions in the rows of ReceiptListStore::entryList(). The rows are read by index, so
// the order here has to follow the columns of that list; a column added in the middle shifts all
// that come after it.
enum ReceiptListField {
    kListNumber,
    kListDate,
    kListPayerName,
    kListPayerAccount,
    kListHasBills,
    kListBatch,
    kListAmount,
    kListTransferName,
    kListTransferAccount,
    kListXiFu,
    kListNote,
    kListUser,
    kListLoginDate,
    kListPrinted,
    kListPayer,
    kListTransfer,
    kListCashFlow,
    kListNoVoucher
};

core::GridCell receiptListDate(const common::StoredRow& row, int field)
{
    const QDate day = db::RowSet::toDateTime(row.value(field)).date();
    return core::dateCell(day, core::dateText(day));
}

// The receipts as the list shows them. Every heading and the system's values (dates, amount,
// accounts, the cashier) show whole; the remark keeps its designed width.
const common::RecordTable<common::StoredRow>& receiptList()
{
    using Table = common::RecordTable<common::StoredRow>;
    const auto whole = [](const char16_t* heading, int widthTwips, std::function<core::GridCell(const common::StoredRow&)> cell) {
        Table::Column column = Table::laid(QString::fromUtf16(heading), widthTwips, std::move(cell));
        column.fitted = true;
        column.wholeHeading = true;
        return column;
    };
    // The field is captured by value: the cells built from it live on in the static table after
    // this call has returned.
    const auto date = [](int field) { return [field](const common::StoredRow& row) { return receiptListDate(row, field); }; };
    static const Table table({
        whole(u"票据号码", 1020, common::storedText(kListNumber)),
        whole(u"日期", 1095, date(kListDate)),
        whole(u"交款单位", 1680, common::storedText(kListPayerName)),
        whole(u"收款科目", 825, common::storedText(kListPayerAccount)),
        whole(u"承兑", 360,
              [](const common::StoredRow& row) {
                  // The flag is compared as text, so only "1" shows 是; an empty value or another
                  // number shows 否.
                  return core::GridCell(db::RowSet::toText(row.value(kListHasBills)) == u"1" ? QStringLiteral("是")
                                                                                             : QStringLiteral("否"));
              }),
        whole(u"金额", 1845,
              [](const common::StoredRow& row) {
                  const core::Money amount = core::storedAmount(row.value(kListAmount));
                  // The amount itself goes into the cell beside its text with the ￥ sign, so the
                  // value need not be read back from the text.
                  return core::GridCell(QStringLiteral("￥") + amount.text(), QVariant::fromValue(amount));
              }),
        whole(u"转付单位", 1710, common::storedText(kListTransferName)),
        whole(u"转付科目", 840, common::storedText(kListTransferAccount)),
        whole(u"系付", 1410, common::storedText(kListXiFu)),
        Table::laid(QStringLiteral("备注"), 1275, common::storedText(kListNote)),
        whole(u"出纳", 810, common::storedText(kListUser)),
        whole(u"登记日期", 1185, date(kListLoginDate)),
    });
    return table;
}

// clang-format off
core::UCCommand* newReceiptPicker(QWidget* parent, const char* name)
{
    auto* button = new core::UCCommand(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLineEdit* newReceiptBox(QWidget* parent, const char* name, bool typed)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Read-only rather than disabled, so that a picked box can still take the focus; the Enter
    // key's path through the page sets it on txtSDDW and txtZFDW.
    box->setReadOnly(!typed);
    return box;
}

} // namespace

frmSJDJ::frmSJDJ()
    : EditBrowseWindow({"frmSJDJ", u"收据登记", "addnew delete edit | save cancel | print query | close"})
{
    QWidget* receiptPage = buildReceiptPage();
    djSJ = new ui::FlexGrid(St);
    djSJ->setObjectName(QStringLiteral("djSJ"));
    djSJ->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    setPages(receiptPage, djSJ, {{}, {}, {2}, false}, {1000, 600});
    // Added after the receipt page and the list, which makes it tab 2, the index used by
    // chChenDui_Click() and editCurrent().
    Bills = new AcceptanceBillEditor(St);
    St->addTab(Bills, QStringLiteral("承兑"));
    connect(Bills, &AcceptanceBillEditor::linesChanged, this, ui::guarded(this, [this] {
                // Only bills being entered drive the amount. A stored batch is also shown in this
                // editor, and its receipt keeps the amount it was stored with.
                if (chChenDui->isChecked() && !m_storedBatch)
                    txtRMB->setText(Bills->total().plainText());
            }));
}

// A line of the receipt with a picker beside its box: the box (typed or only picked), the picker
// and its handler, in the order of the page.
struct ReceiptPickedLine {
    const char16_t* label;
    // Box, picker and handler are pointers to members, so the tables below can be constants that
    // name no window; buildPickedLine() applies them to the instance it builds.
    QLineEdit* frmSJDJ::*box;
    const char* boxName;
    bool typed;
    core::UCCommand* frmSJDJ::*picker;
    const char* pickerName;
    void (frmSJDJ::*click)();
};
// clang-format on

namespace {

// These lines stand above the amount and kTransferLines below it, which is why there are two
// tables. The order within each is the order on the page.
const ReceiptPickedLine kPayerLines[] = {
    {u"今收到", &frmSJDJ::txtSDDW, "txtSDDW", false, &frmSJDJ::ucmSDDW, "ucmSDDW", &frmSJDJ::ucmSDDW_Click},
    {u"收款科目", &frmSJDJ::txtSKKM, "txtSKKM", false, &frmSJDJ::ucmSKKM, "ucmSKKM", &frmSJDJ::ucmSKKM_Click},
};
const ReceiptPickedLine kTransferLines[] = {
    {u"转付单位", &frmSJDJ::txtZFDW, "txtZFDW", false, &frmSJDJ::ucmZFDW, "ucmZFDW", &frmSJDJ::ucmZFDW_Click},
    {u"转付科目", &frmSJDJ::txtFKKM, "txtFKKM", false, &frmSJDJ::umcFKKM, "umcFKKM", &frmSJDJ::umcFKKM_Click},
    {u"系付", &frmSJDJ::txtXF, "txtXF", true, &frmSJDJ::ucmXF, "ucmXF", &frmSJDJ::ucmXF_Click},
    {u"备注", &frmSJDJ::txtBZ, "txtBZ", true, &frmSJDJ::ucmBZ, "ucmBZ", &frmSJDJ::ucmBZ_Click},
};

QLabel* receiptTitle(QWidget* page)
{
    auto* title = new QLabel(QStringLiteral("收    据"), page);
    title->setAlignment(Qt::AlignCenter);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    title->setFont(big);
    return title;
}

} // namespace

QWidget* frmSJDJ::buildReceiptPage()
{
    auto* page = new QWidget(St);
    auto* grid = new QGridLayout;
    int row = 0;
    // Lays one line of the grid and steps on to the next: label in column 0, box in column 1,
    // picker, if there is one, in column 2. The amount and the ticks are layouts, not widgets, so
    // they are added by hand and advance row themselves.
    const auto line = [&](const QString& label, QWidget* box, QWidget* button = nullptr) {
        grid->addWidget(new QLabel(label, page), row, 0);
        grid->addWidget(box, row, 1);
        if (button)
            grid->addWidget(button, row, 2);
        ++row;
    };
    // Creates txtPJHM and dtpSJRQ, so it has to run before the two lines that lay them out.
    buildNumberAndDate(page);
    line(QStringLiteral("收据号码:"), txtPJHM);
    line(QStringLiteral("收据日期:"), dtpSJRQ);
    for (const ReceiptPickedLine& l : kPayerLines) {
        QLineEdit* box = buildPickedLine(page, l);
        line(QString::fromUtf16(l.label), box, this->*l.picker);
    }
    grid->addWidget(new QLabel(QStringLiteral("人民币"), page), row, 0);
    grid->addLayout(buildAmount(page), row++, 1);
    for (const ReceiptPickedLine& l : kTransferLines) {
        QLineEdit* box = buildPickedLine(page, l);
        line(QString::fromUtf16(l.label), box, this->*l.picker);
    }
    ui::TextLimit::apply(*txtXF, 50);
    ui::TextLimit::apply(*txtBZ, 50);
    // These are the fields whose Enter key leads on to the next one, see enterKey(). They must
    // exist by now; txtRMB gets its filter in buildAmount().
    for (QWidget* field : std::initializer_list<QWidget*>{dtpSJRQ, txtSDDW, txtZFDW, txtXF, txtBZ})
        field->installEventFilter(this);
    grid->addLayout(buildTicks(page), row++, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(receiptTitle(page));
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

void frmSJDJ::buildNumberAndDate(QWidget* page)
{
    txtPJHM = newReceiptBox(page, "txtPJHM", false);
    // The number is not typed: it comes from the book chosen in saveNew() or from the stored
    // receipt.
    txtPJHM->setEnabled(false);
    txtPJHM->setAlignment(Qt::AlignCenter);
    dtpSJRQ = ui::dateBox(page, QStringLiteral("dtpSJRQ"));
}

// Stores the new box and picker in the members the line names. Only after this call can the page
// lay them out or a handler use them.
QLineEdit* frmSJDJ::buildPickedLine(QWidget* page, const ReceiptPickedLine& line)
{
    QLineEdit* box = newReceiptBox(page, line.boxName, line.typed);
    this->*line.box = box;
    core::UCCommand* picker = newReceiptPicker(page, line.pickerName);
    this->*line.picker = picker;
    connect(picker, &core::UCCommand::Click, this, ui::guarded(this, line.click));
    return box;
}

QHBoxLayout* frmSJDJ::buildAmount(QWidget* page)
{
    txtRMB = newReceiptBox(page, "txtRMB", true);
    txtRMB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A plain number, a minus sign allowed: a grouping comma is never typed, so that the number
    // read is the one typed. Every digit typed stays; an amount beyond what an amount holds is
    // refused with a word when the box is left, not cut to the digits that fit.
    txtRMB->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*(\\.[0-9]*)?")), txtRMB));
    // textChanged also fires when code sets the text, so the words follow the total of the bills
    // and a loaded amount as well as typing. The handler writes to txtRMBDX, which therefore must
    // exist before txtRMB gets its first text.
    connect(txtRMB, &QLineEdit::textChanged, this, ui::guarded(this, &frmSJDJ::amountChanged));
    txtRMB->installEventFilter(this);
    common::AmountBox::watch(*txtRMB);
    txtRMBDX = newReceiptBox(page, "txtRMBDX", false);
    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(txtRMB, 1);
    amountRow->addWidget(txtRMBDX, 2);
    return amountRow;
}

QHBoxLayout* frmSJDJ::buildTicks(QWidget* page)
{
    CKPZ = new QCheckBox(QStringLiteral("不做凭证"), page);
    CKPZ->setObjectName(QStringLiteral("CKPZ"));
    chChenDui = new QCheckBox(QStringLiteral("承兑汇票"), page);
    chChenDui->setObjectName(QStringLiteral("chChenDui"));
    // toggled follows setChecked() too, but only when the state really changes. addNew() and
    // editCurrent() therefore set the read-only state of the amount themselves and don't count on
    // this handler.
    connect(chChenDui, &QCheckBox::toggled, this, ui::guarded(this, &frmSJDJ::chChenDui_Click));
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(CKPZ);
    ticks->addWidget(chChenDui);
    ticks->addStretch();
    return ticks;
}

void frmSJDJ::Form_Load()
{
    loadFrame();
    LoadReceiptList();
    Bills->ResetBillGrid();
}

QString frmSJDJ::mode() const
{
    switch (m_mode) {
    case EditBrowseFrame::Pending::Add: return QStringLiteral("ADD");
    case EditBrowseFrame::Pending::Edit: return QStringLiteral("EDIT");
    case EditBrowseFrame::Pending::None: break;
    }
    return {};
}

// Reads the list anew and lays out the grid from it, so that record r of m_rows stands in grid row
// r + 1 under the heading. The first row becomes current; callers that want another select its
// number afterwards.
void frmSJDJ::LoadReceiptList()
{
    m_rows = ReceiptListStore(core::SharedConnection()).entryList();
    djSJ->setRedraw(false);
    receiptList().lay(*djSJ);
    receiptList().append(*djSJ, common::storedRows(m_rows), false);
    // Keeps a row under the heading when there are no receipts, so that row 1 exists for the next
    // call. currentRow() does not take that row for a record.
    common::keepBlankRow(*djSJ);
    djSJ->setRow(1);
    djSJ->setRedraw(true);
}

// Turns the grid's row into an index of m_rows, or -1 when no record is there. With 3 receipts,
// grid row 2 gives 1 and the heading gives -1; on an empty list the blank row 1 gives 0, which is
// not below the count of 0, so -1 again.
int frmSJDJ::currentRow() const
{
    const int r = djSJ->row() - 1;
    return r >= 0 && r < m_rows.recordCount() ? r : -1;
}

// A number that is not listed leaves the current row as it was: row 1 after LoadReceiptList(),
// none after query() has set row 0.
void frmSJDJ::selectNumber(const QString& number)
{
    for (int r = 0; r < m_rows.recordCount(); ++r)
        if (db::RowSet::toText(m_rows.valueAt(r, kListNumber)) == number)
            djSJ->setRow(r + 1);
}

// Hands the condition back, so that checks can be chained with || and the first failure both tells
// the user and stops the rest.
bool frmSJDJ::warnIf(bool failed, const QString& text)
{
    if (failed)
        ui::message(text, ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    return failed;
}

void frmSJDJ::refuse(const common::StoreResult& refusal)
{
    ui::message(refusal.message, refusal.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

// The amount as the box's text is read, its leading number; none when it lies beyond what an
// amount holds.
std::optional<core::Money> frmSJDJ::amount() const
{
    try {
        // The checks, the words and record() read the box through this method, so the amount
        // checked is the amount stored.
        return core::Money::fromText(txtRMB->text(), core::HalfRounding::ToEven);
    } catch (const core::MoneyError&) {
        return std::nullopt;
    }
}

void frmSJDJ::amountChanged()
{
    const std::optional<core::Money> read = amount();
    // An amount out of range empties the words, so that those of an earlier amount never stand
    // beside it.
    txtRMBDX->setText(read ? core::AmountInCapitals(*read) : QString());
}

// True means refused and told. After false, amount() is known to hold a value, and callers
// dereference it without asking again.
bool frmSJDJ::refusedAmount()
{
    if (amount())
        return false;
    ui::message(common::AmountBox::refusal(txtRMB->text()), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    txtRMB->setFocus();
    txtRMB->selectAll();
    return true;
}

bool frmSJDJ::eventFilter(QObject* watched, QEvent* event)
{
    // A zero amount makes room for the typed one; one refused for its size keeps its digits.
    if (watched == txtRMB && event->type() == QEvent::FocusIn && !txtRMB->isReadOnly())
        if (const std::optional<core::Money> read = amount(); read && read->isZero())
            txtRMB->clear();
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Repeats of a held key are passed over, so holding Enter counts as one press.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            // A release counts only in the field that had the press. When Enter closes a picker,
            // its release may arrive in the field that has just got the focus; without this check
            // that field would open its own picker at once. The exchange forgets the press, so it
            // serves one release only.
            if (event->type() == QEvent::KeyPress)
                m_enterPressedOn = watched;
            else if (std::exchange(m_enterPressedOn, nullptr) != watched)
                return true;
            bool handled = false;
            ui::guarded(this, [&] { handled = enterKey(watched, event->type()); })();
            if (handled)
                return true;
        }
    }
    return EditBrowseWindow::eventFilter(watched, event);
}

// Leads from date to payer, amount, transfer partner, 系付 and 备注, opening the pickers on the way.
// True keeps the event from the field itself; false lets it pass on.
bool frmSJDJ::enterKey(QObject* field, QEvent::Type type)
{
    // 备注 answers the pressed key, the other fields the released one.
    if (field == txtBZ) {
        // The question about saving is put for a new receipt only. While one is edited, Enter in
        // 备注 is swallowed and does nothing.
        if (type == QEvent::KeyPress && m_mode == EditBrowseFrame::Pending::Add)
            noteEntered();
        return type == QEvent::KeyPress;
    }
    if (type != QEvent::KeyRelease)
        return false;
    if (field == dtpSJRQ) {
        ucmSDDW_Click();
        txtSDDW->setFocus();
    } else if (field == txtSDDW) {
        // The account's picker opens only when a payer has been chosen; the focus goes on to the
        // amount either way.
        ucmSKKM_Click();
        txtRMB->setFocus();
    } else if (field == txtRMB) {
        // A refused amount has already taken the focus back, so the event ends here. This check
        // also has to come before amount() is dereferenced below.
        if (refusedAmount())
            return true;
        // A zero amount stops the path here: no picker opens and the focus stays in the box.
        if (amount()->isZero())
            return false;
        ucmZFDW_Click();
        txtZFDW->setFocus();
    } else if (field == txtZFDW) {
        // One Enter runs several steps: the transfer account, the cash flow item if that account
        // asks for one, then the summary for 系付.
        umcFKKM_Click();
        ucmXF_Click();
        txtXF->setFocus();
    } else if (field == txtXF) {
        txtBZ->setFocus();
    } else {
        return false;
    }
    return true;
}

void frmSJDJ::noteEntered()
{
    // save() returns nothing. Whether it went through shows in the state of the print button,
    // which is why that is checked before the second question.
    if (ui::message(QStringLiteral("是否要保存当前收据?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
        == ui::Answer::Yes)
        save();
    // Acknowledging acts on the list's current row: asked only once the save is through, so an
    // unsaved receipt never confirms the row listed before it.
    if (!TB->button(QStringLiteral("print"))->isEnabled())
        return;
    if (ui::message(QStringLiteral("是否要打印当前收据?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
        == ui::Answer::Yes)
        print();
}

void frmSJDJ::chChenDui_Click()
{
    const bool ticked = chChenDui->isChecked();
    // Bills can be entered only for a new receipt. For a stored batch editCurrent() opens the tab
    // itself, after this handler has run.
    St->setTabEnabled(2, ticked && m_mode == EditBrowseFrame::Pending::Add);
    // While ticked, the amount is the total of the bills and can't be typed: two bills of 10000
    // and 5000 put 15000 in the box. Taking the tick off frees the box but leaves the number
    // standing.
    txtRMB->setReadOnly(ticked);
    if (ticked && !m_storedBatch)
        txtRMB->setText(Bills->total().plainText());
}

void frmSJDJ::addNew()
{
    m_mode = EditBrowseFrame::Pending::Add;
    enter(m_mode);
    // Cleared before the tick, the amount and the bills are touched, because their handlers ask it
    // whether the amount may follow the bills.
    m_storedBatch = false;
    for (QLineEdit* box : {txtPJHM, txtSDDW, txtSKKM, txtZFDW, txtFKKM, txtXF, txtBZ})
        box->clear();
    // The IDs are not visible on the page. One left over from the receipt shown before would be
    // stored with the new one, although its box is empty.
    m_payer = m_transfer = m_cashFlow = m_book = 0;
    m_cashFlowName.clear();
    chChenDui->setEnabled(true);
    chChenDui->setChecked(false);
    CKPZ->setChecked(false);
    // Set outright, since an already empty tick does not run chChenDui_Click().
    txtRMB->setReadOnly(false);
    txtRMB->setText(QStringLiteral("0"));
    dtpSJRQ->setDate(gWorkDate);
    Bills->setDates(gWorkDate);
    // Comes after the tick is off, so that a change of the bill lines can't replace the 0 just set
    // as amount.
    Bills->ResetBillGrid();
}

void frmSJDJ::editCurrent()
{
    const int r = currentRow();
    if (r < 0) {
        ui::message(QStringLiteral("请选择你要编辑的记录!"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok,
                    QStringLiteral("提示"), this);
        return;
    }
    // The printed mark is taken from the listed row, and any number but 0 bars the edit. print()
    // is the step that acknowledges a receipt.
    if (static_cast<int>(db::RowSet::toNumber(m_rows.valueAt(r, kListPrinted))) != 0) {
        ui::message(QStringLiteral("当前收据已打印确认,不允许编辑!"), ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok,
                    QStringLiteral("提示"), this);
        return;
    }
    const auto text = [&](int f) { return db::RowSet::toText(m_rows.valueAt(r, f)); };
    const auto id = [&](int f) { return static_cast<int>(db::RowSet::toNumber(m_rows.valueAt(r, f))); };
    // The boxes show the receipt as stored now, which is what the save compares; the list may be older.
    const std::optional<ReceiptRecord> read = ReceiptStore(core::SharedConnection()).read(text(kListNumber));
    if (!read) {
        ui::message(QStringLiteral("此号码 [") + text(kListNumber) + QStringLiteral("] 已经不存在!"), ui::Icon::Exclamation,
                    ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("提示"), this);
        return;
    }
    // Kept unchanged during the edit: save() passes it to the store as the state the changes
    // started from.
    m_loaded = *read;
    txtPJHM->setText(read->number);
    dtpSJRQ->setDate(read->date);
    // The record holds the partners as IDs only, so both names come from the listed row, while the
    // IDs come from the receipt just read.
    txtSDDW->setText(text(kListPayerName));
    m_payer = read->payer;
    txtSKKM->setText(read->payerAccount);
    m_transfer = read->transferPartner;
    // ID 0 stands for no transfer partner, and the box is then left empty whatever the list holds.
    txtZFDW->setText(m_transfer == 0 ? QString() : text(kListTransferName));
    txtFKKM->setText(read->transferAccount);
    m_cashFlow = read->cashFlow;
    // The stored item is kept by its ID alone; a name is there only once cashFlowStep() has picked
    // an item in this edit.
    m_cashFlowName.clear();
    txtXF->setText(read->xiFu);
    txtBZ->setText(read->note);
    CKPZ->setChecked(read->noVoucher);
    // A stored batch is shown as it stands; the edit never touches it, its tick or its amount.
    const QString batch = text(kListBatch);
    // Both the flag and a batch number are needed. A receipt flagged without a batch number is
    // edited like one without bills, its amount open to typing. Set before showBills(), so that
    // the bills shown don't overwrite the amount.
    m_storedBatch = id(kListHasBills) != 0 && !batch.isEmpty();
    const AcceptanceBills stored =
        m_storedBatch ? ReceiptListStore(core::SharedConnection()).batchBills(batch) : AcceptanceBills();
    Bills->showBills(stored, true);
    m_mode = EditBrowseFrame::Pending::Edit;
    enter(m_mode);
    chChenDui->setChecked(m_storedBatch);
    chChenDui->setEnabled(false); // bills come to a stored receipt through 承兑入库 only
    txtRMB->setReadOnly(m_storedBatch);
    // Set after the tick and the bills, so the stored amount is what finally stands in the box.
    txtRMB->setText(read->amount.plainText());
    // Has to follow the tick: chChenDui_Click() closes tab 2 in every mode but Add, and the stored
    // bills are to be seen here.
    St->setTabEnabled(2, m_storedBatch);
}

ReceiptRecord frmSJDJ::record() const
{
    ReceiptRecord r;
    r.number = txtPJHM->text();
    r.date = dtpSJRQ->date();
    r.payer = m_payer;
    r.payerAccount = txtSKKM->text();
    // The fallback to 0 does not come into play from save(), which has turned away an unreadable
    // amount before it asks for the record.
    r.amount = amount().value_or(core::Money());
    r.transferPartner = m_transfer;
    r.transferAccount = txtFKKM->text();
    r.xiFu = txtXF->text();
    r.note = txtBZ->text();
    r.cashFlow = m_cashFlow;
    r.noVoucher = CKPZ->isChecked();
    return r;
}

ReceiptShownNames frmSJDJ::shownNames() const
{
    return {txtSDDW->text(), txtZFDW->text(), m_cashFlowName};
}

void frmSJDJ::save()
{
    // The checks run in this order and stop at the first that fails, so one message shows at a
    // time. refusedAmount() must stay ahead of the zero check, which dereferences amount(). A
    // transfer account is required even without a transfer partner; umcFKKM_Click() offers one for
    // that case too.
    if (warnIf(txtSDDW->text().isEmpty(), QStringLiteral("收款单位不能为空!"))
        || warnIf(txtSKKM->text().isEmpty(), QStringLiteral("收款科目不能为空!")) || refusedAmount()
        || warnIf(amount()->isZero(), QStringLiteral("金额不能等于零!"))
        || warnIf(txtXF->text().isEmpty(), QStringLiteral("系付不能为空!"))
        || warnIf(txtFKKM->text().isEmpty(), QStringLiteral("转付科目不允许为空!"))
        || warnIf(m_mode == EditBrowseFrame::Pending::Add && chChenDui->isChecked() && !Bills->hasLines(),
                  QStringLiteral("请输入承兑信息!")))
        return;
    if (m_mode == EditBrowseFrame::Pending::Add) {
        saveNew();
        return;
    }
    // A refusal returns before the list is reloaded or browse() is called, so the boxes keep what
    // was typed.
    if (const common::StoreResult saved =
            ReceiptStore(core::SharedConnection()).edit(m_loaded, record(), {gUserName, gWorkDate}, shownNames());
        !saved)
        return refuse(saved);
    const QString number = txtPJHM->text();
    LoadReceiptList();
    selectNumber(number);
    browse();
}

void frmSJDJ::saveNew()
{
    FrmShouJvSelect& books = ui::form<FrmShouJvSelect>();
    ui::showModal(books);
    // Read before the form is unloaded, as books refers to it. A choice given up leaves number and
    // book as they were: empty on the first try, so the check below stops, or those of an earlier
    // try that didn't get through.
    if (books.Succ) {
        txtPJHM->setText(books.NextHM);
        m_book = books.ID;
    }
    ui::unload<FrmShouJvSelect>();
    if (warnIf(txtPJHM->text().isEmpty(), QStringLiteral("票据号码不能为空!")))
        return;
    ReceiptStore store(core::SharedConnection());
    // No paper with a number that is taken already, or that the book no longer offers.
    if (const common::StoreResult free = store.requireFree(txtPJHM->text(), m_book); !free)
        return refuse(free);
    // Bills typed before the tick was taken off are left out of both the paper and the
    // registration.
    const AcceptanceBills bills = chChenDui->isChecked() ? Bills->bills() : AcceptanceBills();
    ReceiptPrintout::preview({txtPJHM->text(), txtSDDW->text(), txtRMB->text(), txtXF->text(), txtBZ->text(),
                              core::dateText(dtpSJRQ->date()), txtRMBDX->text(), gUserName},
                             bills);
    // Nothing has been stored up to here. Any answer but yes leaves the receipt unregistered,
    // still in the boxes, and it can be saved again.
    if (ui::message(QStringLiteral("是否打印成功？"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No,
                    QStringLiteral("询问"), this)
        != ui::Answer::Yes)
        return;
    if (const common::StoreValue<QString> saved =
            store.registerReceipt(record(), m_book, gSJHMLen, bills, {gUserName, gWorkDate}, shownNames());
        !saved)
        return refuse(saved.result);
    const QString number = txtPJHM->text();
    LoadReceiptList();
    selectNumber(number);
    browse();
}

void frmSJDJ::removeCurrent()
{
    const int r = currentRow();
    if (r < 0) {
        ui::message(QStringLiteral("请选择你要删除的记录!"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok,
                    QStringLiteral("提示"), this);
        return;
    }
    const QString number = db::RowSet::toText(m_rows.valueAt(r, kListNumber));
    ReceiptStore store(core::SharedConnection());
    // The delete compares the receipt as stored when the question was put, not the older list row.
    const std::optional<ReceiptRecord> read = store.read(number);
    if (!read) {
        // Reloads the list as well, since it still shows a receipt that is gone.
        refuse(common::StoreResult::refused(ReceiptStore::kGone));
        return LoadReceiptList();
    }
    const QString question = QStringLiteral("你真的要删除 < ") + number + QStringLiteral(" > 号收票吗?");
    if (ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, QStringLiteral("询问"), this)
        != ui::Answer::Yes)
        return;
    if (const common::StoreResult removed = store.remove(*read); !removed)
        return refuse(removed);
    ui::message(QStringLiteral("删除成功!"), ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    LoadReceiptList();
}

// Builds the record from the listed row alone, without asking the store. The values are given by
// position, so their order must be that of ReceiptRecord's members; the IDs are all int, and two
// of them swapped would still compile.
ReceiptRecord frmSJDJ::listedRecord(int r) const
{
    const auto text = [&](int f) { return db::RowSet::toText(m_rows.valueAt(r, f)); };
    const auto id = [&](int f) { return static_cast<int>(db::RowSet::toNumber(m_rows.valueAt(r, f))); };
    return {text(kListNumber),
            db::RowSet::toDateTime(m_rows.valueAt(r, kListDate)).date(),
            id(kListPayer),
            text(kListPayerAccount),
            core::storedAmount(m_rows.valueAt(r, kListAmount)),
            id(kListTransfer),
            text(kListTransferAccount),
            text(kListXiFu),
            text(kListNote),
            id(kListCashFlow),
            id(kListNoVoucher) != 0};
}

void frmSJDJ::print()
{
    const int r = currentRow();
    if (r < 0) {
        ui::message(QStringLiteral("无当前记录!"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // Taken from the list, not read anew, so that the store is given the receipt the user has in
    // view.
    const ReceiptRecord shown = listedRecord(r);
    // Refers to the local copy, so the number remains valid after LoadReceiptList() has replaced
    // m_rows.
    const QString& number = shown.number;
    if (ui::message(QStringLiteral("是否打印成功?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    if (const common::StoreResult acknowledged = ReceiptStore(core::SharedConnection()).acknowledge(shown); !acknowledged) {
        // A refused acknowledgement reloads the list too, so the user sees the receipt as it is
        // stored now along with the message.
        LoadReceiptList();
        selectNumber(number);
        return refuse(acknowledged);
    }
    LoadReceiptList();
    selectNumber(number);
}

void frmSJDJ::query()
{
    // Cancelling and typing nothing but blanks both end as an empty text, and the current row is
    // then left alone.
    const QString typed = ui::inputText(QStringLiteral("请输入你要查找的票据号码:"), {}, {}, this).value_or(QString()).trimmed();
    if (typed.isEmpty())
        return;
    // Brought to the length of the receipt numbers first, because selectNumber() compares whole
    // texts and a shortened number would match nothing.
    const QString number = ReceiptStore::padNumber(typed, gSJHMLen);
    djSJ->setRow(0); // no current row unless the number is listed
    selectNumber(number);
}

void frmSJDJ::ucmSDDW_Click()
{
    if (const auto partner = common::frmQI::pick(QStringLiteral("往来单位"))) {
        txtSDDW->setText(partner->name);
        m_payer = partner->id;
        // The account was chosen among those of the former payer. Giving up the choice changes
        // nothing here, unlike in ucmZFDW_Click().
        txtSKKM->clear();
    }
}

void frmSJDJ::ucmSKKM_Click()
{
    // The accounts offered are those of the payer, so without one there is nothing to choose from.
    if (m_payer == 0)
        return;
    if (const auto account = common::frmQI::pick(QStringLiteral("收款科目"), m_payer))
        txtSKKM->setText(account->name);
}

void frmSJDJ::ucmZFDW_Click()
{
    const auto partner = common::frmQI::pick(QStringLiteral("往来单位"));
    // Giving up the choice empties the partner and sets its ID to 0. That is how a receipt without
    // a transfer partner is entered; umcFKKM_Click() then offers accounts without one.
    txtZFDW->setText(partner ? partner->name : QString());
    m_transfer = partner ? partner->id : 0;
    txtFKKM->clear();
}

void frmSJDJ::umcFKKM_Click()
{
    if (m_transfer != 0) {
        if (const auto account = common::frmQI::pick(QStringLiteral("付款科目"), m_transfer))
            txtFKKM->setText(account->name);
    } else if (const std::optional<QString> code = receipt_picks::account()) {
        txtFKKM->setText(*code);
    }
    // Runs even when the account's picker was given up, and so goes by the account that stands in
    // the box.
    cashFlowStep();
}

void frmSJDJ::ucmXF_Click()
{
    pickSummary(txtXF);
}

void frmSJDJ::ucmBZ_Click()
{
    pickSummary(txtBZ);
}

void frmSJDJ::pickSummary(QLineEdit* box)
{
    // Giving up the choice keeps the text already in the box.
    if (const std::optional<QString> text = receipt_picks::summary())
        box->setText(*text);
}

void frmSJDJ::cashFlowStep()
{
    // Three answers are possible: no value when the chart lacks the account, false when it takes
    // no cash flow item, true when one is to be chosen.
    const std::optional<bool> asks = receipt_picks::asksCashFlow(txtFKKM->text());
    // A transfer account the chart does not hold keeps the item chosen before.
    if (!asks && m_transfer != 0)
        return;
    // Cleared before the picker opens, so that giving up leaves no item instead of the one chosen
    // for another account. An account that asks for none, or one not in the chart without a
    // transfer partner, ends here with 0 as well.
    m_cashFlow = 0;
    m_cashFlowName.clear();
    if (!asks.value_or(false))
        return;
    if (const std::optional<CashFlowItem> item = receipt_picks::cashFlowItem()) {
        m_cashFlow = item->id;
        m_cashFlowName = item->name;
    }
}

} // namespace qm::documents
