/*
 * Asks for the day of the funds report and whether unposted vouchers count. Form_Load sets the
 * defaults and mayConfirm checks the day, while condition() returns the inputs as they stand,
 * without that check.
 */
#include "books/cash/FrmZJRBCx.h"

#include "core/SignInContext.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QSignalBlocker>

namespace qm::books {

namespace {

BookConditionKind dailyReportConditionsKind()
{
    BookConditionKind kind{"FrmZJRBCx", u"资金日报查询条件"};
    // The report covers a single day and lists its accounts itself, so neither an account nor
    // months are asked for.
    kind.account = false;
    kind.firstMonth = nullptr;
    kind.lastMonth = nullptr;
    kind.buttons = "CMDCX";
    kind.enterConfirms = false;
    return kind;
}

} // namespace

FrmZJRBCx::FrmZJRBCx(QWidget* parent) : BookConditionDialog(dailyReportConditionsKind(), parent)
{
    RBDate = ui::dateBox(this, QStringLiteral("RBDate"));
    form()->addRow(QStringLiteral("日期："), RBDate);
    CHKHaveNotCer = new QCheckBox(QStringLiteral("包含未记账凭证"), this);
    CHKHaveNotCer->setObjectName(QStringLiteral("CHKHaveNotCer"));
    form()->addRow(CHKHaveNotCer);
}

void FrmZJRBCx::Form_Load()
{
    BookConditionDialog::Form_Load();
    const QSignalBlocker quiet(RBDate);
    RBDate->setDate(gWorkDate);
    CHKHaveNotCer->setChecked(true);
}

bool FrmZJRBCx::mayConfirm()
{
    // Only the year is compared. With a work date in 2024, 2024-12-31 passes even if it lies
    // ahead, while 2023-12-31 brings the message and is refused.
    if (RBDate->date().year() == gWorkDate.year())
        return true;
    ui::message(QStringLiteral("查询日期错误!"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    return false;
}

DailyReportCondition FrmZJRBCx::condition() const
{
    return {RBDate->date(), CHKHaveNotCer->isChecked()};
}

} // namespace qm::books
