/*
 * Drives the month-end closing through three steps, with showStep as the one place that switches
 * pages and sets the buttons for a step. Form_Load reads the period-control row and writes the
 * month to close into lblJZMonth; from then on that label is the store that the checks, the close
 * and the unposting read through shownMonth. The checks leave their result in the Tag property of
 * LblZ1[3], and step 3 opens only while it reads SUCC. Form_Load has to run before the window is
 * used, because until then the label holds just its initial 01.
 */
#include "closing/period/FrmMonthEnd.h"

#include "closing/period/MonthEndChecks.h"
#include "closing/period/MonthUnposting.h"
#include "closing/period/PeriodControl.h"
#include "core/DisableCloseButton.h"
#include "core/PeriodGuard.h"
#include "core/ProgramEnd.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/error/NumberedError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::closing {

namespace {

const QColor kMonthEndPassed(0, 192, 0);
const QColor kMonthEndFailed(192, 0, 0);

QLabel* monthEndLabel(QWidget* parent, const QString& name, const QString& text = {})
{
    return ui::named(new QLabel(text, parent), name);
}

// The text is more than display: RunClosingChecks reads the label back and passes the equation
// only when it is exactly "=". The colour goes into the style sheet as a hex name, so (0, 192, 0)
// becomes "color: #00c000".
void paintRelation(QLabel* label, const QString& text, const QColor& colour)
{
    label->setText(text);
    label->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
}

} // namespace

FrmMonthEnd::FrmMonthEnd()
{
    setObjectName(QStringLiteral("FrmMonthEnd"));
    setWindowTitle(QStringLiteral("月结"));
    auto* outer = new QHBoxLayout(this);

    auto* state = new QGroupBox(this);
    state->setObjectName(QStringLiteral("FrameState"));
    auto* stateColumn = new QVBoxLayout(state);
    const QString steps[] = {QStringLiteral("第一步          确定结账月份"), QStringLiteral("第二步          结账报表"),
                             QStringLiteral("第三步          完成结账")};
    for (int i = 0; i < 3; ++i)
        stateColumn->addWidget(LblCount[i] = monthEndLabel(state, QStringLiteral("LblCount(%1)").arg(i), steps[i]));
    stateColumn->addStretch();
    outer->addWidget(state);

    auto* right = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        Frame[i] = new QFrame(this);
        Frame[i]->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        right->addWidget(Frame[i], 1);
    }
    auto* first = new QVBoxLayout(Frame[0]);
    JzGrid = new ui::FlexGrid(Frame[0]);
    JzGrid->setObjectName(QStringLiteral("JzGrid"));
    first->addWidget(JzGrid, 1);
    auto* monthRow = new QHBoxLayout;
    monthRow->addWidget(monthEndLabel(Frame[0], QStringLiteral("Label1"), QStringLiteral("当前结帐月份")));
    lblJZMonth = monthEndLabel(Frame[0], QStringLiteral("lblJZMonth"), QStringLiteral("01"));
    // QLabel has no double-click signal, so the window watches the label's events and eventFilter
    // picks the double-click out.
    lblJZMonth->installEventFilter(this);
    monthRow->addWidget(lblJZMonth);
    monthRow->addStretch();
    first->addLayout(monthRow);

    auto* second = new QGridLayout(Frame[1]);
    second->addWidget(monthEndLabel(Frame[1], QStringLiteral("LblEqu1"), QStringLiteral("资产=负债+所有者权益")), 0, 0, 1, 5);
    const QString names[] = {QStringLiteral("资产"), QStringLiteral("负债"), QStringLiteral("所有者权益")};
    for (int i = 0; i < 3; ++i) {
        second->addWidget(monthEndLabel(Frame[1], QStringLiteral("LblName1(%1)").arg(i), names[i]), 1, i * 2);
        second->addWidget(LblZ1[i] = monthEndLabel(Frame[1], QStringLiteral("LblZ1(%1)").arg(i)), 2, i * 2);
    }
    // The grid reads as the equation itself: amounts 0 to 2 stand in columns 0, 2 and 4, the
    // relation sign in column 1 and the plus in column 3. Index 3 is therefore the sign, not a
    // fourth amount, and it also carries the verdict.
    second->addWidget(LblZ1[3] = monthEndLabel(Frame[1], QStringLiteral("LblZ1(3)")), 1, 1);
    second->addWidget(LblZ1[4] = monthEndLabel(Frame[1], QStringLiteral("LblZ1(4)"), QStringLiteral("+")), 1, 3);
    lblmsg = monthEndLabel(Frame[1], QStringLiteral("lblmsg"), QStringLiteral("信息："));
    lblmsg->setWordWrap(true);
    second->addWidget(lblmsg, 3, 0, 1, 5);
    second->setRowStretch(4, 1);

    auto* third = new QVBoxLayout(Frame[2]);
    third->addWidget(monthEndLabel(Frame[2], QStringLiteral("Lbl3"), QStringLiteral("    月结的一切工作都就绪吗?")));
    third->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("FrameWizard"));
    cmdUnpost = new QPushButton(QStringLiteral("反记账"), this);
    cmdUnpost->setObjectName(QStringLiteral("cmd_反记账"));
    cmdUnpost->setVisible(false);
    connect(cmdUnpost, &QPushButton::clicked, this, ui::guarded(this, [this] { cmdUnpost_Click(); }));
    buttons->addWidget(cmdUnpost);
    buttons->addStretch();
    const QString commands[] = {QStringLiteral("取消(&C)"), QStringLiteral("<<上一步(&P)"), QStringLiteral("下一步(&N)>>"),
                                QStringLiteral("完成(&E)")};
    for (int i = 0; i < 4; ++i) {
        WizardCMD[i] = new QPushButton(commands[i], this);
        WizardCMD[i]->setObjectName(QStringLiteral("WizardCMD(%1)").arg(i));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press a wizard button by accident.
        WizardCMD[i]->setAutoDefault(false);
        connect(WizardCMD[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { WizardCMD_Click(i); }));
        buttons->addWidget(WizardCMD[i]);
    }
    right->addLayout(buttons);
    outer->addLayout(right, 1);
    resize(640, 420);
}

// Must end with showStep(1), which sets the page and buttons; the two buttons disabled first stay
// so if reading the period row throws.
void FrmMonthEnd::Form_Load()
{
    core::DisableCloseButton(this);
    WizardCMD[1]->setEnabled(false);
    WizardCMD[3]->setEnabled(false);
    // One heading row plus twelve months, so a row's index is its month number and the loops below
    // use it directly.
    JzGrid->setRows(13);
    JzGrid->setCols(2);
    JzGrid->setFixedCols(0);
    JzGrid->setTextMatrix(0, 0, QStringLiteral("月份"));
    JzGrid->setTextMatrix(0, 1, QStringLiteral("状态"));
    JzGrid->setCellAlignment(0, 0, Qt::AlignCenter);
    JzGrid->setCellAlignment(0, 1, Qt::AlignCenter);
    JzGrid->setColAlignment(1, Qt::AlignCenter);
    for (int r = 1; r <= 12; ++r)
        JzGrid->setTextMatrix(r, 0, QStringLiteral("%1 月份").arg(r));

    const core::PeriodRow row = core::PeriodGuard(*gConn).read();
    // The opening month becomes a row index and a fixed-row count, so it is forced into 1 to 12: a
    // missing value or 0 gives 1, and 15 gives 12.
    const int openingMonth = std::clamp(row.JianZhangM.value_or(1), 1, 12);
    const int toClose = row.monthToClose().value_or(openingMonth);
    // The heading and the months before the opening month become fixed rows. With books opened in
    // March, rows 0 to 2 are fixed and the states start at row 3; if May is to be closed, 3 and 4
    // show 已结账 and 5 to 12 show 未结账.
    JzGrid->setFixedRows(openingMonth);
    lblJZMonth->setText(QStringLiteral("%1").arg(toClose, 2, 10, QLatin1Char('0')));
    for (int r = openingMonth; r <= 12; ++r)
        JzGrid->setTextMatrix(r, 1, r >= toClose ? QStringLiteral("未结账") : QStringLiteral("已结账"));
    showStep(1);
}

// Steps count from 1 and the arrays from 0, so step 2 shows Frame[1]. 下一步 is enabled here for step
// 2 whatever the checks said; RunClosingChecks has to run afterwards to correct it.
void FrmMonthEnd::showStep(int step)
{
    m_step = step;
    for (int i = 0; i < 3; ++i) {
        Frame[i]->setVisible(i == step - 1);
        LblCount[i]->setStyleSheet(i == step - 1 ? QStringLiteral("font-weight: bold") : QString());
    }
    WizardCMD[1]->setEnabled(step > 1);
    WizardCMD[2]->setEnabled(step < 3);
    WizardCMD[3]->setEnabled(step == 3);
}

QString FrmMonthEnd::verdict() const
{
    return LblZ1[3]->property("Tag").toString();
}

// Turns the label's "05" back into 5. Changing the label's format to anything toInt cannot read
// would make this 0 and break every use of the month.
int FrmMonthEnd::shownMonth() const
{
    return lblJZMonth->text().toInt();
}

void FrmMonthEnd::WizardCMD_Click(int Index)
{
    switch (Index) {
    case 0: ui::unload(*this); break;
    case 1:
        if (m_step > 1)
            showStep(m_step - 1);
        break;
    case 2:
        if (m_step == 1) {
            // The equation check takes its month from the work date and the movement check from
            // the label, so both must agree before step 2 opens.
            if (gWorkDate.month() != shownMonth()) {
                ui::message(QStringLiteral("当前工作月份与结账月份不符!"), ui::Icon::Exclamation);
                return;
            }
            // The page is switched first because showStep enables 下一步; in the reverse order it
            // would undo the disabling done by a failed check.
            showStep(2);
            RunClosingChecks();
        } else if (m_step == 2 && verdict() == QStringLiteral("SUCC")) {
            showStep(3);
        }
        break;
    case 3:
        if (m_step == 3
            && ui::message(QStringLiteral("您确认要结账吗?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No)
                   != ui::Answer::No)
            CloseMonth();
        break;
    default: break;
    }
}

void FrmMonthEnd::RunClosingChecks()
{
    const core::WaitCursor wait;
    MonthEndChecks checks(*gConn);
    const EquationTotals totals = checks.equation(gWorkDate.month());
    // Having no totals counts as a balanced equation: zeros and "=" are shown, and only the
    // movement check can then fail the month.
    if (!totals.property || !totals.liabilities || !totals.rights) {
        for (int i = 0; i < 3; ++i)
            LblZ1[i]->setText(QStringLiteral("0"));
        paintRelation(LblZ1[3], QStringLiteral("="), kMonthEndPassed);
    } else {
        LblZ1[0]->setText(totals.property->text());
        LblZ1[1]->setText(totals.liabilities->text());
        LblZ1[2]->setText(totals.rights->text());
        if (totals.isEqu)
            paintRelation(LblZ1[3], QStringLiteral("="), kMonthEndPassed);
        else
            paintRelation(LblZ1[3], QStringLiteral("<>"), kMonthEndFailed);
    }
    lblmsg->setText(MonthEndChecks::movementMessage(checks.unbalancedMovements(gWorkDate.year(), shownMonth())));
    // Has to be worked out before the success text goes into lblmsg, since an empty message is the
    // sign that no cost or profit-and-loss movement was found.
    const bool passed = LblZ1[3]->text() == QStringLiteral("=") && lblmsg->text().isEmpty();
    if (passed)
        lblmsg->setText(QStringLiteral("信息：检查完成，没有发现错误！"));
    LblZ1[3]->setProperty("Tag", passed ? QStringLiteral("SUCC") : QStringLiteral("Not Succ"));
    WizardCMD[2]->setEnabled(passed);
}

// The period row is read afresh instead of relying on what Form_Load saw. A refusal leaves the
// window open with the same month shown; only a completed close unloads it.
void FrmMonthEnd::CloseMonth()
{
    const core::PeriodRow row = core::PeriodGuard(*gConn).read();
    if (!row.exists) {
        ui::message(QStringLiteral("建账参数错误!"), ui::Icon::Exclamation);
        return;
    }
    const int month = shownMonth();
    // No month closed yet, and the month shown is not the book-opening month: the close ends
    // here, without a word, and the window stays where it is.
    if (!row.JieZhangM && row.JianZhangM != month)
        return;
    // The row is compared once more inside the write: another workstation may close or reopen a
    // month between this read and it.
    const bool follows = !row.JieZhangM || *row.JieZhangM == month - 1;
    const common::StoreResult closed =
        follows ? PeriodControl(*gConn).closeMonth(month) : common::StoreResult::refused(PeriodControl::kWrongMonth);
    if (!closed) {
        ui::message(closed.message, closed.icon);
        return;
    }
    ui::message(QStringLiteral("成功完成 %1 月份的结账工作!").arg(month), ui::Icon::Question);
    ui::unload(*this);
}

void FrmMonthEnd::lblJZMonth_DblClick()
{
    // isVisibleTo tells whether the button itself is hidden, regardless of whether the window is
    // on screen, so each double-click flips it.
    cmdUnpost->setVisible(!cmdUnpost->isVisibleTo(this));
}

void FrmMonthEnd::cmdUnpost_Click()
{
    if (ui::message(QStringLiteral("您真的要把 %1 月份进行反记账吗?").arg(lblJZMonth->text()), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::No, QStringLiteral("询问"))
        == ui::Answer::No)
        return;
    common::StoreResult unposted;
    // A numbered error becomes a refused result, so a failure and a refusal end in the same
    // message and neither reaches endProgram.
    try {
        unposted = MonthUnposting(*gConn).run({gWorkDate.year(), shownMonth()});
    } catch (const error::NumberedError& e) {
        unposted = common::StoreResult::refused(e.description());
    }
    if (!unposted) {
        ui::message(QStringLiteral("反记账失败! <%1>").arg(unposted.message), unposted.icon);
        return;
    }
    ui::message(QStringLiteral("反记账成功! 将退出程序!  请重新登录系统......"), ui::Icon::Question);
    // The program ends because the posting and the last closed month have just changed under the
    // running session; the user has to sign in again.
    core::endProgram();
}

bool FrmMonthEnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblJZMonth && event->type() == QEvent::MouseButtonDblClick) {
        lblJZMonth_DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog sends Escape here, so the empty body keeps that key from closing the wizard halfway.
void FrmMonthEnd::reject()
{
    // The window closes through 取消 only.
}

} // namespace qm::closing
