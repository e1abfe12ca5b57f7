/*
 * Builds both wizard steps in one dialog and shows one at a time, with m_step saying which.
 * Form_Load sets the starting state and takes the date from the period-control row, so gConn must
 * be open by then. The check in step 1 stores its verdict as a property on the label LblZ1[3], and
 * WizardCMD_Click reads it back before it lets the user move on. JzCMD2_Click then hands date and
 * month to PeriodControl::openBooks; a refusal returns to the dialog, a success unloads it and
 * ends the program. JzMonth has to be set before the check runs.
 */
#include "closing/period/FrmJianZhangWizard.h"

#include "closing/period/OpeningChecks.h"
#include "closing/period/PeriodControl.h"
#include "core/DisableCloseButton.h"
#include "core/PeriodGuard.h"
#include "core/ProgramEnd.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/error/NumberedError.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qm::closing {

namespace {

const QColor kWizardPassedArea(192, 255, 192);
const QColor kWizardFailedArea(255, 192, 192);
const QColor kWizardEqual(0, 192, 0);
const QColor kWizardUnequal(192, 0, 0);

QLabel* wizardLabel(QWidget* parent, const QString& name, const QString& text = {})
{
    return ui::named(new QLabel(text, parent), name);
}

// Setting a style sheet replaces the previous one, so both colours are kept as properties and the
// whole sheet is rebuilt each time. Setting "fore" to kWizardEqual on a label without "back" gives
// "color: #00c000; background-color: transparent". A label without "fore" gets black text, the
// name of an invalid QColor.
void setColour(QLabel* label, const char* role, const QColor& colour)
{
    label->setProperty(role, colour);
    label->setStyleSheet(QStringLiteral("color: %1; background-color: %2")
                             .arg(label->property("fore").value<QColor>().name(),
                                  label->property("back").isValid() ? label->property("back").value<QColor>().name()
                                                                    : QStringLiteral("transparent")));
}

} // namespace

FrmJianZhangWizard::FrmJianZhangWizard()
{
    setObjectName(QStringLiteral("FrmJianZhangWizard"));
    setWindowTitle(QStringLiteral("建账向导"));
    auto* outer = new QVBoxLayout(this);

    Frame1 = new QGroupBox(QStringLiteral("第一步：余额表检查"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* checks = new QGridLayout(Frame1);
    const QString names[] = {QStringLiteral("资产"), QStringLiteral("负债"), QStringLiteral("所有者权益")};
    // The names go to columns 1, 3 and 5, which leaves columns 2 and 4 for the signs between the
    // amounts.
    for (int i = 0; i < 3; ++i)
        checks->addWidget(wizardLabel(Frame1, QStringLiteral("LblName1(%1)").arg(i), names[i]), 0, 1 + i * 2);
    checks->addWidget(wizardLabel(Frame1, QStringLiteral("lblXS(0)"), QStringLiteral("期末余额")), 1, 0);
    checks->addWidget(wizardLabel(Frame1, QStringLiteral("lblXS(1)"), QStringLiteral("年初余额")), 2, 0);
    // Indexes 0 to 2 are the closing amounts and 3 and 4 the signs. The year-opening row runs
    // backwards: 7 assets, 6 liabilities, 5 equity. showOutcome relies on this numbering.
    for (int i = 0; i < 8; ++i)
        LblZ1[i] = wizardLabel(Frame1, QStringLiteral("LblZ1(%1)").arg(i), QStringLiteral("0"));
    LblZ1[3]->setText(QStringLiteral("="));
    LblZ1[4]->setText(QStringLiteral("+"));
    checks->addWidget(LblZ1[0], 1, 1);
    checks->addWidget(LblZ1[3], 1, 2);
    checks->addWidget(LblZ1[1], 1, 3);
    checks->addWidget(LblZ1[4], 1, 4);
    checks->addWidget(LblZ1[2], 1, 5);
    checks->addWidget(LblZ1[7], 2, 1);
    checks->addWidget(LblZ1[6], 2, 3);
    checks->addWidget(LblZ1[5], 2, 5);
    lblmsg = wizardLabel(Frame1, QStringLiteral("lblmsg"), QStringLiteral("信息："));
    lblmsg->setWordWrap(true);
    checks->addWidget(lblmsg, 3, 0, 1, 6);
    CheckCMD1 = new QPushButton(QStringLiteral("开始检查"), Frame1);
    CheckCMD1->setObjectName(QStringLiteral("CheckCMD1"));
    // QDialog makes its push buttons auto-default, so Enter in a field would press one of them. It
    // is switched off on every button here, so that Enter cannot start a check or the opening.
    CheckCMD1->setAutoDefault(false);
    connect(CheckCMD1, &QPushButton::clicked, this, ui::guarded(this, [this] { CheckCMD1_Click(); }));
    checks->addWidget(CheckCMD1, 4, 5);
    outer->addWidget(Frame1, 1);

    Frame2 = new QGroupBox(QStringLiteral("第二步：正式建账"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* opening = new QGridLayout(Frame2);
    opening->addWidget(wizardLabel(Frame2, QStringLiteral("LblJzrq2"), QStringLiteral("建账日期：")), 0, 0);
    DtpJzrq = ui::dateBox(Frame2, QStringLiteral("DtpJzrq"));
    opening->addWidget(DtpJzrq, 0, 1);
    opening->addWidget(LblJzMonth2 = wizardLabel(Frame2, QStringLiteral("LblJzMonth2"), QStringLiteral("建账月份：")), 1, 0);
    TxtJzMonth2 = new QLineEdit(QStringLiteral("1"), Frame2);
    TxtJzMonth2->setObjectName(QStringLiteral("TxtJzMonth2"));
    opening->addWidget(TxtJzMonth2, 1, 1);
    JzmonthUpDown2 = new QSpinBox(Frame2);
    JzmonthUpDown2->setObjectName(QStringLiteral("JzmonthUpDown2"));
    JzmonthUpDown2->setRange(1, 12);
    JzmonthUpDown2->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // As wide as it is high, the spin box has room for little more than its arrows; the month is
    // shown in TxtJzMonth2.
    JzmonthUpDown2->setFixedWidth(JzmonthUpDown2->sizeHint().height());
    // The spin box starts at 1, its minimum, which matches the "1" already in the text field. The
    // text field is what openBooks receives.
    connect(JzmonthUpDown2, &QSpinBox::valueChanged, this, [this](int month) { TxtJzMonth2->setText(QString::number(month)); });
    opening->addWidget(JzmonthUpDown2, 1, 2);
    opening->addWidget(
        wizardLabel(Frame2, QStringLiteral("Lblmsg2"), QStringLiteral("提示：建账结束后,会计科目及对应的期初余额将不能改变。")),
        2, 0, 1, 3);
    JzCMD2 = new QPushButton(QStringLiteral("开始建账"), Frame2);
    JzCMD2->setObjectName(QStringLiteral("JzCMD2"));
    JzCMD2->setAutoDefault(false);
    connect(JzCMD2, &QPushButton::clicked, this, ui::guarded(this, [this] { JzCMD2_Click(); }));
    opening->addWidget(JzCMD2, 3, 2);
    outer->addWidget(Frame2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("FrameWizard"));
    buttons->addStretch();
    const QString commands[] = {QStringLiteral("取消(&C)"), QStringLiteral("<<上一步(&P)"), QStringLiteral("下一步(&N)>>"),
                                QStringLiteral("完成(&E)")};
    for (int i = 0; i < 4; ++i) {
        WizardCMD[i] = new QPushButton(commands[i], this);
        WizardCMD[i]->setObjectName(QStringLiteral("WizardCMD(%1)").arg(i));
        WizardCMD[i]->setAutoDefault(false);
        // i is captured by value, since the loop variable is gone by the time a button is clicked.
        connect(WizardCMD[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { WizardCMD_Click(i); }));
        buttons->addWidget(WizardCMD[i]);
    }
    outer->addLayout(buttons);
    resize(600, 420);
}

void FrmJianZhangWizard::Form_Load()
{
    core::DisableCloseButton(this);
    m_step = 1;
    Frame2->hide();
    // Next stays enabled, but a click does nothing until a check has passed, because
    // WizardCMD_Click also asks for the verdict.
    WizardCMD[1]->setEnabled(false);
    WizardCMD[3]->setEnabled(false);
    const core::PeriodRow row = core::PeriodGuard(*gConn).read();
    if (!row.exists) {
        DtpJzrq->setDate(gWorkDate);
        DtpJzrq->setEnabled(true);
    } else {
        // A month already in the row fixes the date: JianZhangM 4 gives 1 April of the work date's
        // year. A null counts as 1, and the clamp turns 0 into 1 and 15 into 12, so that QDate
        // gets a valid month.
        DtpJzrq->setDate(QDate(gWorkDate.year(), std::clamp(row.JianZhangM.value_or(1), 1, 12), 1));
        DtpJzrq->setEnabled(false);
    }
}

QString FrmJianZhangWizard::verdict() const
{
    // Empty until the first check, then "SUCC" or "Not Succ".
    return LblZ1[3]->property("Tag").toString();
}

void FrmJianZhangWizard::setVerdict(bool passed)
{
    LblZ1[3]->setProperty("Tag", passed ? QStringLiteral("SUCC") : QStringLiteral("Not Succ"));
    WizardCMD[1]->setEnabled(!passed);
    WizardCMD[2]->setEnabled(passed);
    WizardCMD[3]->setEnabled(passed);
}

void FrmJianZhangWizard::CheckCMD1_Click()
{
    // A failure on the way leaves the step failed.
    setVerdict(false);
    const core::WaitCursor wait;
    // If run() throws, showOutcome is skipped: the labels keep their earlier amounts, while the
    // verdict already reads "Not Succ".
    showOutcome(OpeningChecks(*gConn).run(JzMonth));
}

void FrmJianZhangWizard::showOutcome(const OpeningCheckOutcome& outcome)
{
    LblZ1[0]->setText(OpeningChecks::amountText(outcome.assets));
    LblZ1[1]->setText(OpeningChecks::amountText(outcome.liabilities));
    LblZ1[2]->setText(OpeningChecks::amountText(outcome.equity));
    // yearAssets answers for all three year amounts. The other two are dereferenced without a
    // test, so the check must set them together; without them the row keeps its earlier text.
    if (outcome.yearAssets) {
        LblZ1[7]->setText(OpeningChecks::amountText(*outcome.yearAssets));
        LblZ1[6]->setText(OpeningChecks::amountText(*outcome.yearLiabilities));
        LblZ1[5]->setText(OpeningChecks::amountText(*outcome.yearEquity));
    }
    // The sign shows only whether the amounts balance. Whether the user may go on is decided by
    // passed().
    LblZ1[3]->setText(outcome.equal ? QStringLiteral("=") : QStringLiteral("<>"));
    setColour(LblZ1[3], "fore", outcome.equal ? kWizardEqual : kWizardUnequal);
    if (outcome.passed()) {
        lblmsg->setText(QStringLiteral("信息：检查完成，没有发现错误！"));
        setColour(lblmsg, "back", kWizardPassedArea);
    } else {
        lblmsg->setText(outcome.findings);
        if (!outcome.findings.isEmpty())
            setColour(lblmsg, "back", kWizardFailedArea);
    }
    setVerdict(outcome.passed());
}

void FrmJianZhangWizard::WizardCMD_Click(int Index)
{
    switch (Index) {
    case 0: ui::unload(*this); break;
    case 1:
        // The step is tested as well as the button state, because this method is public and can be
        // called without a click. Going back keeps the verdict, so Next works again without a new
        // check.
        if (m_step == 2) {
            m_step = 1;
            Frame1->show();
            Frame2->hide();
            WizardCMD[1]->setEnabled(false);
            WizardCMD[2]->setEnabled(true);
            WizardCMD[3]->setEnabled(false);
        }
        break;
    case 2:
        if (m_step == 1 && verdict() == QStringLiteral("SUCC")) {
            m_step = 2;
            // The month is asked for only when there is no period-control row, the same case in
            // which Form_Load leaves the date editable. When hidden, the field still supplies its
            // text to openBooks.
            for (QWidget* w :
                 {static_cast<QWidget*>(TxtJzMonth2), static_cast<QWidget*>(LblJzMonth2), static_cast<QWidget*>(JzmonthUpDown2)})
                w->setVisible(JzMonth == 0);
            Frame1->hide();
            Frame2->show();
            WizardCMD[1]->setEnabled(true);
            WizardCMD[2]->setEnabled(false);
            WizardCMD[3]->setEnabled(true);
        }
        break;
    case 3:
        // The conditions run from left to right, so the question appears only if both buttons are
        // enabled. JzCMD2 is disabled while an opening runs, which keeps a second one from
        // starting here. The default answer is No.
        if (WizardCMD[3]->isEnabled() && JzCMD2->isEnabled()
            && ui::message(QStringLiteral("您确认要开始建账吗?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No)
                   == ui::Answer::Yes)
            JzCMD2_Click();
        break;
    default: break;
    }
}

void FrmJianZhangWizard::setOpeningButtons(bool enabled)
{
    WizardCMD[0]->setEnabled(enabled);
    WizardCMD[1]->setEnabled(enabled);
    JzCMD2->setEnabled(enabled);
}

void FrmJianZhangWizard::JzCMD2_Click()
{
    // Cancel, Previous and the start button are off during the opening, so the user cannot leave
    // or start it twice.
    setOpeningButtons(false);
    try {
        // The month goes over as the text in the field; nothing in this dialog converts it or
        // checks its range.
        const common::StoreResult opened = PeriodControl(*gConn).openBooks(DtpJzrq->date(), TxtJzMonth2->text());
        if (!opened) {
            setOpeningButtons(true);
            ui::message(opened.message, opened.icon);
            return;
        }
    } catch (const error::NumberedError& e) {
        // As with a refused result, the buttons come back before the message, so the user can
        // correct the entry or cancel once it is closed.
        setOpeningButtons(true);
        ui::message(QStringLiteral("%1:%2").arg(e.number()).arg(e.description()));
        return;
    }
    // The dialog goes first, then the message, and the program ends only after the user has
    // answered it. Nothing after the unload uses a member of the dialog.
    ui::unload(*this);
    ui::message(QStringLiteral("建账成功!将退出程序,请重入系统..."), ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok,
                QStringLiteral("提示"));
    core::endProgram();
}

// QDialog calls reject() for Escape and for the close event, so the empty body makes both do
// nothing. Cancel goes through ui::unload instead.
void FrmJianZhangWizard::reject()
{
    // The wizard closes through its own buttons only.
}

} // namespace qm::closing
