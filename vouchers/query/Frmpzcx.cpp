/*
 * Builds the voucher condition dialog and turns its settings into a VoucherSelection. Form_Load
 * fills the lists and starts in month mode; the two mode handlers then switch which inputs are
 * enabled. Command1_Click checks the input, records the outcome in CXSelect and hides the dialog.
 * The caller reads CXSelect first and then selection(), which works from the controls as they
 * stand, so it can be called again after the dialog is hidden.
 */
#include "vouchers/query/Frmpzcx.h"

#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"
#include "vouchers/common/ControlArray.h"
#include "vouchers/common/MonthItems.h"
#include "vouchers/common/VoucherNumberBox.h"
#include "vouchers/common/VoucherMessages.h"
#include "vouchers/query/VoucherQueryStore.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qm::vouchers {

Frmpzcx::Frmpzcx(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frmpzcx"));
    setWindowTitle(QStringLiteral("凭证查询<条件>"));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* posting = new QHBoxLayout(Frame1);
    // Index 0 is posted and index 1 unposted; selection() reads the posted flag from OptPz[0]
    // alone.
    for (int i = 0; i < 2; ++i) {
        OptPz[i] = new QRadioButton(i == 0 ? QStringLiteral("已记帐凭证") : QStringLiteral("未记帐凭证"), Frame1);
        OptPz[i]->setObjectName(QStringLiteral("OptPz(%1)").arg(i));
        posting->addWidget(OptPz[i]);
    }
    OptPz[0]->setChecked(true);

    OptMonth = new QRadioButton(QStringLiteral("月份"), this);
    OptMonth->setObjectName(QStringLiteral("OptMonth"));
    OptDate = new QRadioButton(QStringLiteral("日期"), this);
    OptDate->setObjectName(QStringLiteral("OptDate"));
    // The group makes month and date exclude each other. The posted pair has Frame1 as its parent,
    // so it stays an independent choice.
    auto* modes = new QButtonGroup(this);
    modes->addButton(OptMonth);
    modes->addButton(OptDate);
    connect(OptMonth, &QRadioButton::clicked, this, ui::guarded(this, &Frmpzcx::OptMonth_Click));
    connect(OptDate, &QRadioButton::clicked, this, ui::guarded(this, &Frmpzcx::OptDate_Click));

    CbMonth = new QComboBox(this);
    CbMonth->setObjectName(QStringLiteral("CbMonth"));
    TxtPzS = new QLineEdit(this);
    TxtPzS->setObjectName(QStringLiteral("TxtPzS"));
    TxtPzE = new QLineEdit(this);
    TxtPzE->setObjectName(QStringLiteral("TxtPzE"));
    DtpSDate = ui::dateBox(this, QStringLiteral("DtpSDate"));
    DtpEDate = ui::dateBox(this, QStringLiteral("DtpEDate"));
    CbZDY = new QComboBox(this);
    CbZDY->setObjectName(QStringLiteral("CbZDY"));
    CbSHR = new QComboBox(this);
    CbSHR->setObjectName(QStringLiteral("CbSHR"));
    Command1 = buttonArray<QPushButton, 2>(this, "Command1", {QStringLiteral("确认(&E)"), QStringLiteral("取消(&C)")},
                                           [this](int i) { Command1_Click(i); });
    Command1[0]->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Frame1, 0, 0, 1, 4);
    layout->addWidget(OptMonth, 1, 0);
    layout->addWidget(CbMonth, 1, 1, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("凭证号"), this), 2, 0);
    layout->addWidget(TxtPzS, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("-"), this), 2, 2);
    layout->addWidget(TxtPzE, 2, 3);
    layout->addWidget(OptDate, 3, 0);
    layout->addWidget(DtpSDate, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("-"), this), 3, 2);
    layout->addWidget(DtpEDate, 3, 3);
    layout->addWidget(new QLabel(QStringLiteral("制单人"), this), 4, 0);
    layout->addWidget(CbZDY, 4, 1, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("审核人"), this), 5, 0);
    layout->addWidget(CbSHR, 5, 1, 1, 3);
    layout->addWidget(Command1[0], 6, 1);
    layout->addWidget(Command1[1], 6, 3);
}

// The combo boxes are appended to and not cleared first, so a second run on the same dialog would
// list the entries twice.
void Frmpzcx::Form_Load()
{
    core::DisableCloseButton(this);
    OptMonth->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to bring the enabled
    // state in line with the checked mode.
    OptMonth_Click();
    TxtPzS->clear();
    TxtPzE->clear();
    for (QDateEdit* d : {DtpSDate, DtpEDate}) {
        const QSignalBlocker quiet(d);
        d->setDate(gWorkDate);
    }
    CbMonth->addItems(monthItems(gWorkDate.year()));
    // Relies on monthItems listing the months from January on: a work date in March selects index
    // 2.
    CbMonth->setCurrentIndex(gWorkDate.month() - 1);
    // The blank first entry means no restriction. selection() depends on it by testing for an
    // index above 0, and it is there even when reading the stamps below fails.
    CbZDY->addItem(QString());
    CbSHR->addItem(QString());
    try {
        VoucherQueryStore store(*gConn);
        CbZDY->addItems(store.makers());
        CbSHR->addItems(store.auditors());
    } catch (const std::exception& e) {
        unexpected(e, this);
    }
}

// Entering month mode empties both number boxes, so a range typed earlier does not carry over.
void Frmpzcx::OptMonth_Click()
{
    CbMonth->setEnabled(true);
    for (QLineEdit* box : {TxtPzS, TxtPzE}) {
        box->clear();
        box->setEnabled(true);
    }
    DtpSDate->setEnabled(false);
    DtpEDate->setEnabled(false);
}

// The number boxes are only disabled here and may still hold text; selection() ignores them in
// date mode.
void Frmpzcx::OptDate_Click()
{
    CbMonth->setEnabled(false);
    TxtPzS->setEnabled(false);
    TxtPzE->setEnabled(false);
    DtpSDate->setEnabled(true);
    DtpEDate->setEnabled(true);
}

void Frmpzcx::Command1_Click(int Index)
{
    if (Index == 1) {
        CXSelect = false;
        hide();
        return;
    }
    // A first number alone means a single voucher: "12" with an empty last box becomes 12 to 12.
    // The text is written into the box, so it is still there at the next showing.
    if (TxtPzE->text().isEmpty())
        TxtPzE->setText(TxtPzS->text());
    // A range needs a first number; one beyond what CerID holds is refused, not held at the end.
    if (OptMonth->isChecked() && !TxtPzS->text().isEmpty() && !voucherNumbersOfBoxes(*TxtPzS, *TxtPzE))
        return;
    // Equal dates pass and choose a single day. A refusal leaves the dialog open for correction.
    if (OptDate->isChecked() && DtpEDate->date() < DtpSDate->date()) {
        exclaim(QStringLiteral("结止日期小于起始日期!"), this);
        return;
    }
    CXSelect = true;
    hide();
}

VoucherSelection Frmpzcx::selection() const
{
    VoucherSelection s;
    if (OptMonth->isChecked()) {
        const VoucherMonth month = monthOfItem(CbMonth->currentText());
        // A single month is a run that starts and ends with itself, giving its first to its last
        // day.
        s = VoucherSelection::months(month, month);
        const int first = core::leadingWholeNumber(TxtPzS->text());
        const int last = core::leadingWholeNumber(TxtPzE->text());
        // The range applies only when both numbers read above zero; otherwise the whole month is
        // chosen.
        if (first > 0 && last > 0)
            s.numbers = std::pair{first, last};
    } else {
        s.from = DtpSDate->date();
        s.to = DtpEDate->date();
    }
    if (CbZDY->currentIndex() > 0)
        s.maker = CbZDY->currentText();
    if (CbSHR->currentIndex() > 0)
        s.auditor = CbSHR->currentText();
    s.posted = OptPz[0]->isChecked();
    return s;
}

// Going through the cancel handler clears CXSelect, so a confirmation from an earlier showing
// cannot be taken for this one.
void Frmpzcx::reject()
{
    // Esc is the cancel button; the window system's Close is taken away.
    Command1_Click(1);
}

} // namespace qm::vouchers
