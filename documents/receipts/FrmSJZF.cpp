/*
 * Voids one receipt in two steps: find it by number, then void the row that was shown. lookUp()
 * sets the number, the row and its read stamp together, and showFound() displays them.
 * cmdZF_Click() decides from that stored row, asks, and passes the same number and stamp to the
 * store. It then looks the number up again, so the window shows the stored state after a success
 * as well as after a refusal.
 */
#include "documents/receipts/FrmSJZF.h"

#include "core/AmountInCapitals.h"
#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "core/StoredAmount.h"
#include "documents/receipts/ReceiptListStore.h"
#include "documents/receipts/ReceiptStore.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextLimit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

// Positions of the fields in a row from ReceiptListStore::byNumber(). They must follow the order
// in which that query returns its columns, since values are read by index.
enum VoidedField {
    kVoidDate,
    kVoidPayer,
    kVoidPayerAccount,
    kVoidHasBills,
    kVoidBatch,
    kVoidAmount,
    kVoidTransfer,
    kVoidTransferAccount,
    kVoidXiFu,
    kVoidNote,
    kVoidUser,
    kVoidVoucher,
    kVoidVoid,
    kVoidPrinted
};

// Makes a box for display only. The parent owns it, and the name becomes its object name.
QLineEdit* newVoidBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

} // namespace

FrmSJZF::FrmSJZF()
{
    setObjectName(QStringLiteral("FrmSJZF"));
    setWindowTitle(QStringLiteral("收据作废"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QGroupBox(this);
    top->setObjectName(QStringLiteral("Frame1"));
    txtPJHM = new QLineEdit(top);
    txtPJHM->setObjectName(QStringLiteral("txtPJHM"));
    ui::TextLimit::apply(*txtPJHM, 20);
    // Lets eventFilter() see the keys of this box, which is how Enter gets its special meaning
    // here.
    txtPJHM->installEventFilter(this);
    dtpSJRQ = ui::dateBox(top, QStringLiteral("dtpSJRQ"));
    dtpSJRQ->setReadOnly(true);
    cmdFind = new QPushButton(QStringLiteral("查找(&F)"), top);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdZF = new QPushButton(QStringLiteral("作废(&Z)"), top);
    cmdZF->setObjectName(QStringLiteral("cmdZF"));
    connect(cmdFind, &QPushButton::clicked, this, ui::guarded(this, &FrmSJZF::cmdFind_Click));
    connect(cmdZF, &QPushButton::clicked, this, ui::guarded(this, &FrmSJZF::cmdZF_Click));
    auto* topLayout = new QGridLayout(top);
    topLayout->addWidget(new QLabel(QStringLiteral("收据号码:"), top), 0, 0);
    topLayout->addWidget(txtPJHM, 0, 1);
    topLayout->addWidget(cmdFind, 0, 2);
    topLayout->addWidget(new QLabel(QStringLiteral("收据日期:"), top), 1, 0);
    topLayout->addWidget(dtpSJRQ, 1, 1);
    topLayout->addWidget(cmdZF, 1, 2);

    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("FraSJ"));
    txtSDDW = newVoidBox(panel, "txtSDDW");
    txtSKKM = newVoidBox(panel, "txtSKKM");
    txtRMB = newVoidBox(panel, "txtRMB");
    txtRMB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtRMBDX = newVoidBox(panel, "txtRMBDX");
    txtZFDW = newVoidBox(panel, "txtZFDW");
    txtFKKM = newVoidBox(panel, "txtFKKM");
    txtXF = newVoidBox(panel, "txtXF");
    txtBZ = newVoidBox(panel, "txtBZ");
    TxtCN = newVoidBox(panel, "TxtCN");
    chChenDui = new QCheckBox(QStringLiteral("承兑汇票"), panel);
    chChenDui->setObjectName(QStringLiteral("chChenDui"));
    // Disabled because it only displays the stored flag; showFound() still sets it from code.
    chChenDui->setEnabled(false);
    txtChenduiBH = newVoidBox(panel, "txtChenduiBH");
    // The amount in capitals follows txtRMB through its change signal, so showFound() sets the
    // figure alone. Text that cannot be parsed counts as a default Money. The connection has to
    // exist before the first showFound(), whose "0" changes the empty box and so fills the
    // capitals too.
    connect(txtRMB, &QLineEdit::textChanged, this, ui::guarded(this, [this] {
                txtRMBDX->setText(core::AmountInCapitals(
                    core::Money::parse(txtRMB->text(), core::HalfRounding::ToEven).value_or(core::Money())));
            }));
    auto* grid = new QGridLayout(panel);
    int row = 0;
    // Adds one labelled line and moves on to the next. It captures the row counter by reference,
    // so the order of the calls below is the order on screen; a second widget goes into column 2.
    const auto line = [&](const QString& label, QWidget* box, QWidget* beside = nullptr) {
        grid->addWidget(new QLabel(label, panel), row, 0);
        grid->addWidget(box, row, 1);
        if (beside)
            grid->addWidget(beside, row, 2);
        ++row;
    };
    line(QStringLiteral("今收到"), txtSDDW);
    line(QStringLiteral("收款科目"), txtSKKM);
    line(QStringLiteral("人民币"), txtRMB, txtRMBDX);
    line(QStringLiteral("转付单位"), txtZFDW);
    line(QStringLiteral("转付科目"), txtFKKM);
    line(QStringLiteral("系付"), txtXF);
    line(QStringLiteral("备注"), txtBZ);
    line(QStringLiteral("出纳"), TxtCN);
    line(QString(), chChenDui, txtChenduiBH);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(panel);
}

// Clears the row, the stamp and the number together, so that none of them describes an earlier
// look-up. Until a receipt is found, 作废 then does nothing.
void FrmSJZF::Form_Load()
{
    m_found = db::RowSet();
    m_shown = {};
    m_number.clear();
    showFound();
}

bool FrmSJZF::eventFilter(QObject* watched, QEvent* event)
{
    // Enter completes the number and moves to 查找; the look-up waits for that button.
    if (watched == txtPJHM && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QString typed = txtPJHM->text().trimmed();
            // Typed digits are padded to the gSJHMLen setting, while an empty box stays empty
            // instead of turning into a padded number.
            txtPJHM->setText(typed.isEmpty() ? typed : ReceiptStore::padNumber(typed, gSJHMLen));
            cmdFind->setFocus();
            // The key is used up here; all other events go on to QDialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmSJZF::cmdFind_Click()
{
    // Only trims the text. The padding belongs to Enter, so a number typed and then looked up with
    // the mouse is searched as it stands.
    lookUp(txtPJHM->text().trimmed());
}

void FrmSJZF::lookUp(const QString& number)
{
    // Kept apart from the text box: voiding uses this number, so editing the box after a look-up
    // does not change which receipt is voided.
    m_number = number;
    // Every kind of row: a refund whose number is typed in full is found too.
    m_found = ReceiptListStore(core::SharedConnection()).byNumber(m_number);
    // Taken from the very rows that are displayed, so the stamp given to voidReceipt() stands for
    // what the user saw.
    m_shown = db::ReadStamp::ofAnswers({m_found});
    showFound();
}

// Shows the first row of m_found, or empty boxes and the amount "0" when there is none. The helper
// tests for a row before it reads a value.
void FrmSJZF::showFound()
{
    const bool shown = m_found.recordCount() > 0;
    const auto text = [&](int f) { return shown ? db::RowSet::toText(m_found.valueAt(0, f)) : QString(); };
    txtSDDW->setText(text(kVoidPayer));
    txtSKKM->setText(text(kVoidPayerAccount));
    txtRMB->setText(shown ? core::storedAmount(m_found.valueAt(0, kVoidAmount)).plainText() : QStringLiteral("0"));
    txtZFDW->setText(text(kVoidTransfer));
    txtFKKM->setText(text(kVoidTransferAccount));
    txtXF->setText(text(kVoidXiFu));
    txtBZ->setText(text(kVoidNote));
    TxtCN->setText(text(kVoidUser));
    chChenDui->setChecked(shown && static_cast<int>(db::RowSet::toNumber(m_found.valueAt(0, kVoidHasBills))) != 0);
    txtChenduiBH->setText(text(kVoidBatch));
    // Without a row there is no date to show, so the field keeps the one it had.
    if (shown)
        dtpSJRQ->setDate(db::RowSet::toDateTime(m_found.valueAt(0, kVoidDate)).date());
}

void FrmSJZF::refuse(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

// Does nothing without a found row or a payer. Otherwise it tests the stored row in turn for void,
// voucher and confirmation, and the first that applies gives the message: a void receipt that also
// has a voucher is reported as void.
void FrmSJZF::cmdZF_Click()
{
    if (txtSDDW->text().isEmpty() || m_found.recordCount() == 0)
        return;
    const auto flag = [&](int f) { return static_cast<int>(db::RowSet::toNumber(m_found.valueAt(0, f))) != 0; };
    const QString voucher = db::RowSet::toText(m_found.valueAt(0, kVoidVoucher));
    if (flag(kVoidVoid)) {
        refuse(QStringLiteral("此收据已经作废!"));
        return;
    }
    // The voucher number is put into the message, so the user can see which voucher holds the
    // receipt.
    if (!voucher.isEmpty()) {
        refuse(QStringLiteral("此收据已作凭证,凭证号为:") + voucher + QStringLiteral(" 不允许作废!"));
        return;
    }
    if (flag(kVoidPrinted)) {
        refuse(QStringLiteral("此收据已经过确认，不允许作废!"));
        return;
    }
    if (ui::message(QStringLiteral("您真的要作废此收据吗?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    const common::StoreResult voided = ReceiptStore(core::SharedConnection()).voidReceipt(m_number, m_shown);
    // Looked up again before any refusal is shown, which also renews m_found and the stamp for a
    // further attempt.
    lookUp(m_number);
    if (!voided)
        refuse(voided.message);
}

} // namespace qm::documents
