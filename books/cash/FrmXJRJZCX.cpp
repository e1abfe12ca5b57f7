/*
 * Lets the user give the journal's period either by months or by dates and keeps the pair of boxes
 * not in use disabled. The radio buttons drive OptXJ_Click, Form_Load sets the defaults, and
 * condition() reads the inputs afresh on each call.
 */
#include "books/cash/FrmXJRJZCX.h"

#include "core/SignInContext.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>

namespace qm::books {

namespace {

BookConditionKind journalConditionsKind()
{
    BookConditionKind kind{"FrmXJRJZCX", u"现金日记账<条件>"};
    kind.account = false;
    kind.firstMonth = "MonthStart";
    kind.lastMonth = "MonthEnd";
    return kind;
}

} // namespace

FrmXJRJZCX::FrmXJRJZCX(QWidget* parent) : BookConditionDialog(journalConditionsKind(), parent)
{
    auto* options = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("按月查"), QStringLiteral("按日查")};
    for (int i = 0; i < 2; ++i) {
        OptXJ[i] = new QRadioButton(captions[i], this);
        OptXJ[i]->setObjectName(QStringLiteral("OptXJ(%1)").arg(i));
        // A change of choice toggles both buttons, one off and one on. Reacting to the one
        // switched on runs OptXJ_Click once per change.
        connect(OptXJ[i], &QRadioButton::toggled, this, ui::guarded(this, [this, i](bool on) {
                    if (on)
                        OptXJ_Click(i);
                }));
        options->addWidget(OptXJ[i]);
    }
    form()->insertRow(0, options);

    DateStart = ui::dateBox(this, QStringLiteral("DateStart"));
    DateEnd = ui::dateBox(this, QStringLiteral("DateEnd"));
    auto* dates = new QHBoxLayout;
    dates->addWidget(DateStart);
    dates->addWidget(DateEnd);
    form()->addRow(QStringLiteral("日期"), dates);

    CHKHaveNotCer = new QCheckBox(QStringLiteral("包含未记账凭证"), this);
    CHKHaveNotCer->setObjectName(QStringLiteral("CHKHaveNotCer"));
    form()->addRow(CHKHaveNotCer);
}

void FrmXJRJZCX::Form_Load()
{
    BookConditionDialog::Form_Load();
    for (QDateEdit* picker : {DateStart, DateEnd}) {
        // Setting the default day must not look like an input of the user, so the picker's signals
        // are held back for this pass of the loop.
        const QSignalBlocker quiet(picker);
        picker->setDate(gWorkDate);
        picker->setEnabled(false);
    }
    // On a new dialog this emits toggled and so runs OptXJ_Click(0), which enables the month
    // boxes. A button that is already checked emits nothing.
    OptXJ[0]->setChecked(true);
    CHKHaveNotCer->setChecked(true);
}

void FrmXJRJZCX::OptXJ_Click(int Index)
{
    const bool byDates = Index == 1;
    startDate->setEnabled(!byDates);
    EndDate->setEnabled(!byDates);
    DateStart->setEnabled(byDates);
    DateEnd->setEnabled(byDates);
}

JournalCondition FrmXJRJZCX::condition() const
{
    // Months and dates are both filled in whatever the choice; byDates tells the reader which pair
    // counts.
    JournalCondition c;
    c.byDates = OptXJ[1]->isChecked();
    c.firstMonth = monthOf(*startDate);
    c.lastMonth = monthOf(*EndDate);
    c.from = DateStart->date();
    c.to = DateEnd->date();
    c.includeUnposted = CHKHaveNotCer->isChecked();
    return c;
}

} // namespace qm::books
