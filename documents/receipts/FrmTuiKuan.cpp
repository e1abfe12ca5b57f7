/*
 * Registers refunds to business partners, lists them and deletes them through RefundStore. The
 * pickers fill the entry page, record() gathers it, and save() checks, prints and stores it before
 * the list is read again. m_partner and m_cashFlow hold the ids behind the displayed names, with 0
 * for none, and must change together with those boxes. m_listed keeps the rows as read, so a
 * delete can hand the store the refund the user actually saw.
 */
#include "documents/receipts/FrmTuiKuan.h"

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
#include "documents/receipts/ReceiptNotices.h"
#include "documents/receipts/ReceiptPicks.h"
#include "documents/receipts/RefundStore.h"
#include "documents/receipts/clsShouKuan.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextLimit.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

using RefundTable = common::RecordTable<common::StoredRow>;

// Built once on first use. Column 0 must stay the refund number: save() and removeCurrent()
// identify a row by its text there.
const RefundTable& refundTable()
{
    static const RefundTable table({
        RefundTable::laid(QStringLiteral("编号"), 1500, common::storedText(RefundStore::kListNumber), Qt::AlignLeft),
        RefundTable::laid(QStringLiteral("单位"), 1500, common::storedText(RefundStore::kListPartner), Qt::AlignLeft),
        RefundTable::laid(
            QStringLiteral("退款日期"), 1500,
            [](const common::StoredRow& row) {
                // A refund stored without a date gets an empty cell; a null value is never passed
                // on to the conversion.
                const QVariant stored = row.value(RefundStore::kListDate);
                const QDate day = stored.isNull() ? QDate() : db::RowSet::toDateTime(stored).date();
                return core::dateCell(day, day.isValid() ? core::dateText(day) : QString());
            },
            Qt::AlignLeft),
        RefundTable::laid(QStringLiteral("退款金额"), 2000,
                          [](const common::StoredRow& row) {
                              // The cell is built from the amount itself, not from finished text.
                              return core::numberCell(core::storedAmount(row.value(RefundStore::kListAmount)),
                                                      core::NumberForm::Plain);
                          }),
        RefundTable::laid(QStringLiteral("备注"), 2000, common::storedText(RefundStore::kListNote)),
    });
    return table;
}

QLineEdit* newRefundBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

core::UCCommand* newRefundPicker(QWidget* parent, const char* name)
{
    auto* button = new core::UCCommand(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Empty and unreadable text both come out as zero, so a caller that must tell them apart has to
// ask amountOf itself, as save() does. Halves are rounded to the even digit.
core::Money refundAmountOf(const QLineEdit* box)
{
    return common::AmountBox::amountOf(box->text(), core::HalfRounding::ToEven).value_or(core::Money());
}

// "#,###.00": a zero shows ".00", an amount below one yuan no leading 0.
QString refundableText(const core::Money& amount)
{
    // The sign is taken off first so that the leading 0 can be found, then put back: 0.50 becomes
    // .50, and -0.50 becomes -.50.
    QString text = amount.abs().text();
    if (text.startsWith(u'0'))
        text.remove(0, 1);
    return amount.sign() < 0 ? u'-' + text : text;
}

} // namespace

FrmTuiKuan::FrmTuiKuan() : EditBrowseWindow({"FrmTuiKuan", u"退款登记", "addnew delete edit | save cancel | | close", {}, false})
{
    // The toolbar comes from the base class and already exists here; the add button is merely
    // renamed for refunds.
    TB->button(QStringLiteral("addnew"))->setText(QStringLiteral("退款"));
    QWidget* entryPage = buildEntryPage();
    Grid = new ui::FlexGrid(St);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    // 关闭 stays enabled while a refund is typed: closing then asks before the typing is dropped.
    setPages(
        entryPage, Grid,
        EditBrowseFrame::Design{
            {QStringLiteral("addnew"), QStringLiteral("delete")}, {QStringLiteral("save"), QStringLiteral("cancel")}, {}, true},
        {860, 480});
}

// Destroying the object held by m_outside needs the complete clsShouKuan type, which this file
// includes.
FrmTuiKuan::~FrmTuiKuan() = default;

// Builds the entry page and wires its pickers. Partner and accounts cannot be typed: their boxes
// are read-only or disabled, so what they hold comes from a picker.
QWidget* FrmTuiKuan::buildEntryPage()
{
    auto* page = new QWidget(St);
    dtpSJRQ = ui::dateBox(page, QStringLiteral("dtpSJRQ"));
    auto* frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("FraSJ"));
    txtSDDW = newRefundBox(frame, "txtSDDW");
    txtSDDW->setReadOnly(true);
    ucmSDDW = newRefundPicker(frame, "ucmSDDW");
    txtSKKM = newRefundBox(frame, "txtSKKM");
    txtSKKM->setEnabled(false);
    ucmSKKM = newRefundPicker(frame, "ucmSKKM");
    txtKeTuiJE = newRefundBox(frame, "txtKeTuiJE");
    txtKeTuiJE->setReadOnly(true);
    txtKeTuiJE->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = txtKeTuiJE->font();
    bold.setBold(true);
    txtKeTuiJE->setFont(bold);
    txtRMB = newRefundBox(frame, "txtRMB");
    txtRMB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A letter is not dropped without a word: the box says what it holds is no amount.
    common::AmountBox::watch(*txtRMB);
    txtRMBDX = newRefundBox(frame, "txtRMBDX");
    txtRMBDX->setReadOnly(true);
    // textChanged fires for setText and clear as well as for typing, so the amount in capitals
    // follows every change. Text that is no amount is written out as zero.
    connect(txtRMB, &QLineEdit::textChanged, this,
            ui::guarded(this, [this] { txtRMBDX->setText(core::AmountInCapitals(refundAmountOf(txtRMB))); }));
    txtFKKM = newRefundBox(frame, "txtFKKM");
    txtFKKM->setEnabled(false);
    umcFKKM = newRefundPicker(frame, "umcFKKM");
    txtBZ = newRefundBox(frame, "txtBZ");
    ui::TextLimit::apply(*txtBZ, 50);
    ucmBZ = newRefundPicker(frame, "ucmBZ");
    // Never shown: it carries the name of the cash flow item from cashFlowStep() to record().
    Txjll = newRefundBox(frame, "Txjll");
    Txjll->setVisible(false);
    connect(ucmSDDW, &core::UCCommand::Click, this, ui::guarded(this, &FrmTuiKuan::ucmSDDW_Click));
    connect(ucmSKKM, &core::UCCommand::Click, this, ui::guarded(this, &FrmTuiKuan::ucmSKKM_Click));
    connect(umcFKKM, &core::UCCommand::Click, this, ui::guarded(this, &FrmTuiKuan::umcFKKM_Click));
    connect(ucmBZ, &core::UCCommand::Click, this, ui::guarded(this, &FrmTuiKuan::ucmBZ_Click));

    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("退款单位："), frame), 0, 0);
    grid->addWidget(txtSDDW, 0, 1);
    grid->addWidget(ucmSDDW, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("往来科目："), frame), 0, 3);
    grid->addWidget(txtSKKM, 0, 4);
    grid->addWidget(ucmSKKM, 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("可退金额："), frame), 1, 0);
    grid->addWidget(txtKeTuiJE, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("退款金额："), frame), 2, 0);
    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(txtRMB, 1);
    amountRow->addWidget(txtRMBDX, 2);
    grid->addLayout(amountRow, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("退款科目："), frame), 2, 3);
    grid->addWidget(txtFKKM, 2, 4);
    grid->addWidget(umcFKKM, 2, 5);
    grid->addWidget(new QLabel(QStringLiteral("备注"), frame), 3, 0);
    grid->addWidget(txtBZ, 3, 1, 1, 4);
    grid->addWidget(ucmBZ, 3, 5);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(4, 1);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("退款日期："), page));
    dateRow->addWidget(dtpSJRQ);
    dateRow->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(dateRow);
    layout->addWidget(frame);
    layout->addStretch();
    return page;
}

void FrmTuiKuan::Form_Load()
{
    loadFrame();
    LoadRefundList();
    dtpSJRQ->setDate(gWorkDate);
    // Supplies the amount showRefundable() takes off the balance. A failure to open is reported
    // after the list is loaded, and the window stays open.
    m_outside = std::make_unique<clsShouKuan>();
    if (const common::StoreResult opened = m_outside->opened(); !opened)
        refuse(opened);
}

// Replaces grid and m_listed together, since shownRefund() looks up in m_listed what the grid
// displays. An empty row set is valid and leaves one blank row.
void FrmTuiKuan::InitRefundGrid(const db::RowSet& refunds)
{
    m_listed = refunds;
    refundTable().lay(*Grid, {500, Qt::AlignCenter});
    refundTable().append(*Grid, common::storedRows(refunds), false);
    common::keepBlankRow(*Grid);
    Grid->setRow(1);
}

void FrmTuiKuan::LoadRefundList()
{
    InitRefundGrid(RefundStore(core::SharedConnection()).list());
}

void FrmTuiKuan::addNew()
{
    enter(EditBrowseFrame::Pending::Add);
    // txtRMB has to come before txtRMBDX: clearing the amount triggers the handler that writes the
    // capitals for zero, and the later clear removes them.
    for (QLineEdit* box : {txtSDDW, txtSKKM, txtRMB, txtRMBDX, txtBZ, txtFKKM, txtKeTuiJE, Txjll})
        box->clear();
    // The ids have no box of their own; left standing, they would attach the previous partner or
    // cash flow item to the new refund.
    m_partner = 0;
    m_cashFlow = 0;
}

// Returns its condition unchanged, so checks can be chained with ||: the first failure shows its
// message and the rest are not evaluated.
bool FrmTuiKuan::warnIf(bool failed, const QString& text)
{
    if (failed)
        ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    return failed;
}

void FrmTuiKuan::refuse(const common::StoreResult& refusal)
{
    ui::message(refusal.message, refusal.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

// The accounts are trimmed, the note goes out as typed. Both ids travel with the names shown for
// them.
RefundRecord FrmTuiKuan::record() const
{
    return {.date = dtpSJRQ->date(),
            .partner = m_partner,
            .partnerAccount = txtSKKM->text().trimmed(),
            .amount = refundAmountOf(txtRMB),
            .refundAccount = txtFKKM->text().trimmed(),
            .note = txtBZ->text(),
            .cashFlow = m_cashFlow,
            .partnerName = txtSDDW->text(),
            .cashFlowName = Txjll->text()};
}

// Nothing is stored until the user confirms the printout. Unreadable text is tested before the
// sign, because it counts as zero and would otherwise be reported as a missing amount. Zero and
// negative amounts are both refused.
void FrmTuiKuan::save()
{
    // Both accounts are required: a refund without its refund account could never be vouchered.
    if (warnIf(txtSDDW->text().isEmpty(), QStringLiteral("请输入退款单位！"))
        || warnIf(txtSKKM->text().trimmed().isEmpty(), QStringLiteral("请输入往来科目！"))
        || warnIf(txtFKKM->text().trimmed().isEmpty(), QStringLiteral("请输入退款科目！"))
        || warnIf(!txtRMB->text().trimmed().isEmpty() && !common::AmountBox::amountOf(txtRMB->text()),
                  common::AmountBox::refusal(txtRMB->text()))
        || warnIf(refundAmountOf(txtRMB).sign() <= 0, QStringLiteral("请输入退款金额！")))
        return;
    RefundStore store(core::SharedConnection());
    // A month whose numbers are used up refuses before the paper.
    if (const common::StoreValue<QString> next = store.nextNumber(gWorkDate); !next)
        return refuse(next.result);
    // The paper comes before the record: answering No, the default, stores nothing and leaves the
    // entry as typed for another try.
    ReceiptNotices::preview(RefundNotice{txtSDDW->text(), txtRMB->text(), txtBZ->text(), gUserName});
    if (ui::message(QStringLiteral("是否打印成功？"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    // The number that counts is the one returned here; the earlier nextNumber call serves as a
    // check and its value is not used.
    const common::StoreValue<QString> saved = store.registerRefund(record(), {gUserName, gWorkDate});
    if (!saved)
        return refuse(saved.result);
    const QString& number = saved.value;
    LoadRefundList();
    // Reloading put the selection on row 1, so the new refund is looked up by its number and
    // selected.
    for (int r = 1; r < Grid->rows(); ++r)
        if (Grid->textMatrix(r, 0) == number)
            Grid->setRow(r);
    browse();
}

// Searches by number because row positions drift: removeCurrent() takes a row out of the grid but
// not out of m_listed. With three refunds, deleting grid row 1 moves the second refund there,
// while its index in m_listed is still 1.
std::optional<ShownRefund> FrmTuiKuan::shownRefund(const QString& number) const
{
    for (int i = 0; i < m_listed.recordCount(); ++i)
        if (db::RowSet::toText(m_listed.valueAt(i, RefundStore::kListNumber)) == number)
            return RefundStore::shownAt(m_listed, i);
    return std::nullopt;
}

void FrmTuiKuan::removeCurrent()
{
    // Two rows with an empty number are the heading and the blank row of an empty list.
    if (warnIf(Grid->rows() == 2 && Grid->textMatrix(1, 0).isEmpty(), QStringLiteral("没有要删除的行！")))
        return;
    const QString number = Grid->textMatrix(Grid->row(), 0);
    RefundStore store(core::SharedConnection());
    // Asked of the stored state before the question, so the user is not asked to confirm a delete
    // that would be refused anyway.
    if (const common::StoreResult free = RefundStore::deletable(store.stateOf(number)); !free)
        return refuse(free);
    const std::optional<ShownRefund> shown = shownRefund(number);
    if (!shown)
        return refuse(common::StoreResult::refused(RefundStore::kGone));
    if (ui::message(QStringLiteral("是否删除当前退款？"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    // The delete compares the refund as listed and requires it without a voucher.
    if (const common::StoreResult removed = store.remove(*shown); !removed)
        return refuse(removed);
    // Two rows mean this was the last refund. Laying the grid out again with no rows restores the
    // blank row that the check at the top relies on, and empties m_listed.
    if (Grid->rows() == 2)
        InitRefundGrid(db::RowSet());
    else
        Grid->removeItem(Grid->row());
}

// Shows the partner's confirmed balance less the amount reported by m_outside. The result may be
// negative: 1000.00 less 1000.50 shows as -.50.
void FrmTuiKuan::showRefundable()
{
    core::Money refundable = RefundStore(core::SharedConnection()).confirmedBalance(m_partner);
    if (m_outside)
        refundable -= m_outside->GetAtIt_XianKuan(static_cast<qint16>(m_partner));
    txtKeTuiJE->setText(refundableText(refundable));
}

void FrmTuiKuan::ucmSDDW_Click()
{
    if (const auto partner = common::frmQI::pick(QStringLiteral("往来单位"))) {
        // The id is set first because showRefundable() works from it. The account is cleared since
        // it was picked for the previous partner; a cancelled pick changes nothing.
        m_partner = partner->id;
        txtSDDW->setText(partner->name);
        txtSKKM->clear();
        showRefundable();
    }
}

void FrmTuiKuan::ucmSKKM_Click()
{
    // The accounts offered depend on the partner, so without one the button does nothing.
    if (m_partner == 0)
        return;
    if (const auto account = common::frmQI::pick(QStringLiteral("收款科目"), m_partner))
        txtSKKM->setText(account->name.trimmed());
}

void FrmTuiKuan::umcFKKM_Click()
{
    if (const std::optional<QString> code = receipt_picks::account())
        txtFKKM->setText(*code);
    // Runs after a cancelled pick too, asking again for the account still in the box.
    cashFlowStep();
}

void FrmTuiKuan::cashFlowStep()
{
    // Reset before anything is asked, so an item chosen for an earlier account cannot stay. If the
    // account needs none, the question gets no answer or the pick is cancelled, the id remains 0
    // and the name empty.
    m_cashFlow = 0;
    Txjll->clear();
    if (!receipt_picks::asksCashFlow(txtFKKM->text()).value_or(false))
        return;
    if (const std::optional<CashFlowItem> item = receipt_picks::cashFlowItem()) {
        m_cashFlow = item->id;
        Txjll->setText(item->name);
    }
}

void FrmTuiKuan::ucmBZ_Click()
{
    // The picked summary replaces the whole note; cancelling keeps what was typed.
    if (const std::optional<QString> text = receipt_picks::summary())
        txtBZ->setText(*text);
}

} // namespace qm::documents
