/*
 * Builds the year-end window and drives one YearEnd run from it. Form_Load decides whether the
 * start button is offered; OKButton_Click trades the program's shared sign-in lock for an
 * exclusive one, runs the carry-forward on gConn and shows its steps through showStep. A refusal
 * or an exception takes the shared lock again and does not end the program, while success and an
 * unconfirmed commit both end it. txtND carries the book year from Form_Load to the run, so
 * Form_Load has to come before the window is used.
 */
#include "closing/yearend/frmYearEnd.h"

#include "closing/yearend/YearEnd.h"
#include "core/DisableCloseButton.h"
#include "core/PeriodGuard.h"
#include "core/ProgramEnd.h"
#include "core/SignInContext.h"
#include "core/SignInHold.h"
#include "core/WaitCursor.h"
#include "platform/db/DbError.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::closing {

const QString frmYearEnd::kOthersSignedIn = QStringLiteral("还有其他操作员在使用本帐套,请所有操作员退出系统后再进行年度结转!");

namespace {

QLabel* yearEndLabel(QWidget* parent, const QString& name, const QString& text)
{
    return ui::named(new QLabel(text, parent), name);
}

} // namespace

frmYearEnd::frmYearEnd()
{
    setObjectName(QStringLiteral("frmYearEnd"));
    setWindowTitle(QStringLiteral("年终结转"));
    auto* outer = new QVBoxLayout(this);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(yearEndLabel(this, QStringLiteral("Label1"), QStringLiteral("年度：")));
    // The text is a start value: Form_Load puts the book year here and OKButton_Click reads it
    // back as the year to close. The field is disabled so that the year cannot be typed.
    txtND = new QLineEdit(QStringLiteral("2005"), this);
    txtND->setObjectName(QStringLiteral("txtND"));
    txtND->setEnabled(false);
    txtND->setFocusPolicy(Qt::NoFocus);
    yearRow->addWidget(txtND);
    yearRow->addStretch();
    outer->addLayout(yearRow);
    Label2 = yearEndLabel(this, QStringLiteral("Label2"),
                          QStringLiteral("注意：本操作结果为不可逆，请慎重！如要进行结转，则请操作本系统的所有操作员退出系统！"
                                         "且本操作只可在数据服务器上执行"));
    Label2->setWordWrap(true);
    outer->addWidget(Label2);

    fraStates = new QFrame(this);
    fraStates->setObjectName(QStringLiteral("fraStates"));
    auto* states = new QGridLayout(fraStates);
    states->addWidget(yearEndLabel(fraStates, QStringLiteral("Label3"), QStringLiteral("请稍等系统正在进行结转...")), 0, 0, 1, 2);
    states->addWidget(lblStates = yearEndLabel(fraStates, QStringLiteral("lblStates"), QStringLiteral("状态")), 1, 0);
    states->addWidget(lblCount = yearEndLabel(fraStates, QStringLiteral("lblCount"), QStringLiteral("1")), 1, 1);
    fraStates->hide();
    outer->addWidget(fraStates);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKButton = new QPushButton(QStringLiteral("结转(&J)"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new QPushButton(QStringLiteral("关闭(&C)"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Without auto-default, Enter pressed elsewhere in the dialog triggers neither button, so it
    // cannot start the run by accident.
    for (QPushButton* b : {OKButton, CancelButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(OKButton, &QPushButton::clicked, this, ui::guarded(this, [this] { OKButton_Click(); }));
    connect(CancelButton, &QPushButton::clicked, this, ui::guarded(this, [this] { CancelButton_Click(); }));
    outer->addLayout(buttons);
    resize(460, 220);
}

// The period row sets the button first; the business date can then only take it away. An opened
// row with JieZhangM 12 and a work date in December leaves it enabled, while JieZhangM 11 or a
// work date in January disables it. A missing row disables it without a message.
void frmYearEnd::Form_Load()
{
    core::DisableCloseButton(this);
    const core::PeriodRow row = core::PeriodGuard(*gConn).read();
    if (!row.exists) {
        OKButton->setEnabled(false);
    } else if (!row.opened()) {
        ui::message(QStringLiteral("未建账,不能进行年度结转!"), ui::Icon::Exclamation);
        txtND->clear();
        OKButton->setEnabled(false);
    } else {
        txtND->setText(QString::number(row.JianZhang.year()));
        OKButton->setEnabled(row.JieZhangM == 12);
    }
    if (gWorkDate.month() != 12)
        OKButton->setEnabled(false);
}

// An empty text keeps the status already shown and changes the count alone.
void frmYearEnd::showStep(const QString& text, int left)
{
    if (!text.isEmpty())
        lblStates->setText(text);
    lblCount->setText(QString::number(left));
    // The run blocks the event loop, so the labels would not repaint without this call. Leaving
    // user input out keeps a click from reaching the window in the middle of a run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmYearEnd::holdSharedAgain()
{
    gSignInLock = db::SignInLock::tryTake(gZTConnStr, gCentralConnStr, db::SignInLock::Mode::Shared);
}

void frmYearEnd::OKButton_Click()
{
    if (ui::message(QStringLiteral("你真的要进行年度结转吗?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No,
                    QStringLiteral("提示!"))
        != ui::Answer::Yes)
        return;
    // Alone in the set or not at all: the program's own shared hold is let go first.
    gSignInLock.reset();
    auto alone = db::SignInLock::tryTake(gZTConnStr, gCentralConnStr, db::SignInLock::Mode::Exclusive);
    if (!alone) {
        holdSharedAgain();
        ui::message(kOthersSignedIn, ui::Icon::Exclamation);
        return;
    }
    // Disabled only once the exclusive lock is held, so a refusal because of other operators
    // leaves the button ready for another try.
    OKButton->setEnabled(false);
    fraStates->show();
    const int bookYear = txtND->text().toInt();
    YearEndSetup setup{gZT, gUserCode, gZTConnStr, gCentralConnStr};
    YearEndOutcome outcome;
    try {
        core::WaitCursor wait;
        // The count falls from 4 to 1 as the steps begin, and the 0 is set after success. Copy
        // passes an empty text, so the status set by Carry stays up during it.
        outcome = YearEnd(*gConn, setup).run(bookYear, [this](YearEnd::Step step) {
            switch (step) {
            case YearEnd::Step::Carry: showStep(QStringLiteral("正在创建往年帐套数据库...."), 4); break;
            case YearEnd::Step::Copy: showStep({}, 3); break;
            case YearEnd::Step::Clearing: showStep(QStringLiteral("正在结转往年帐套数据库...."), 2); break;
            case YearEnd::Step::Registration: showStep(QStringLiteral("正在创建帐套信息...."), 1); break;
            case YearEnd::Step::Commit:
            case YearEnd::Step::Committed: break;
            }
        });
    } catch (...) {
        // Whatever stopped the run, the program holds its set again as every signed-in one does.
        alone.reset();
        // Comes after the release above, because a shared hold cannot be had beside an exclusive
        // one, not even the program's own. The exception then goes on to the guard around the
        // click.
        holdSharedAgain();
        throw;
    }
    if (outcome.unconfirmed != YearEndOutcome::Unconfirmed::No) {
        // The set may already be in the new year: nobody works on in the closed one.
        fraStates->hide();
        // The exclusive lock is still held while this message is open, and the shared one is not
        // taken back, because the program ends next.
        ui::message(outcome.result.message, outcome.result.icon);
        core::endProgram();
        return;
    }
    if (!outcome.result) {
        // The locks are exchanged before the message, which waits for the user, so that others are
        // not shut out while it is open.
        alone.reset();
        holdSharedAgain();
        ui::message(outcome.result.message, outcome.result.icon);
        return;
    }
    showStep({}, 0);
    fraStates->hide();
    ui::message(QStringLiteral("结转完毕!请重新进入调节相关信息后进行期初建账 . . .  "), ui::Icon::Information);
    core::endProgram();
}

void frmYearEnd::CancelButton_Click()
{
    ui::unload(*this);
}

// QDialog calls this for Escape; as the base class is not called, the key leaves the window open.
void frmYearEnd::reject()
{
    // Closes through 关闭 only.
}

} // namespace qm::closing
