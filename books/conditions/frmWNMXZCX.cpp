/*
 * Sets up the previous-year dialog over the base's date pickers and reads its condition. The
 * account scope is captured when 确定 is clicked, while the dates and 含未记账凭证 are read from the
 * controls whenever condition is called.
 */
#include "books/conditions/frmWNMXZCX.h"

#include "core/NumberText.h"
#include "core/SignInContext.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>

namespace qm::books {

namespace {

const BookConditionKind kPreviousYearConditions{.name = "frmWNMXZCX",
                                                .caption = u"往年明细查询条件",
                                                .picked = BookConditionKind::PickedCode::Parent,
                                                .unposted = true,
                                                .period = BookConditionKind::Period::PreviousYearDates,
                                                .codeLabel = u"科目范围:"};

} // namespace

frmWNMXZCX::frmWNMXZCX(QWidget* parent) : BookConditionDialog(kPreviousYearConditions, parent)
{
    ZhangtaoName = new QLineEdit(this);
    ZhangtaoName->setObjectName(QStringLiteral("ZhangtaoName"));
    ZhangtaoName->setReadOnly(true);
    // Row 0 puts the set's name above the code row, which the base constructor has already added.
    form()->insertRow(0, QStringLiteral("帐    套:"), ZhangtaoName);
    chkJZ->setChecked(true);
}

void frmWNMXZCX::Form_Load()
{
    BookConditionDialog::Form_Load();
    // gYearTextWN and gZTWN must be set before loading; a year text of "2023" gives 2023-01-01 to
    // 2023-12-31.
    const int year = core::leadingWholeNumber(gYearTextWN);
    StartDate->setDate(QDate(year, 1, 1));
    DateEnd->setDate(QDate(year, 12, 31));
    ZhangtaoName->setText(gYearTextWN + u' ' + gZTWN);
}

void frmWNMXZCX::ZWCMD_Click(int Index)
{
    // OK hands back the scope of the code box as it stands then; Cancel keeps the last one.
    if (Index == 0)
        m_scope = {accounts::FinderCondition::WN, TxtZBCate[0]->text().trimmed(), 0, 0};
    BookConditionDialog::ZWCMD_Click(Index);
}

PreviousYearCondition frmWNMXZCX::condition() const
{
    PreviousYearCondition c;
    c.scope = m_scope;
    c.includeUnposted = chkJZ->isChecked();
    // Unticked, both dates stay empty, even though the disabled pickers still hold the year's
    // first and last day.
    if (ChkDate->isChecked()) {
        c.from = StartDate->date();
        c.to = DateEnd->date();
    }
    return c;
}

} // namespace qm::books
