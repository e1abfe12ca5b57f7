/*
 * Describes the detail ledger's dialog to the base and turns its controls into a LedgerCondition.
 */
#include "books/conditions/FrmMingXiCX.h"

#include <QCheckBox>
#include <QLineEdit>

namespace qm::books {

namespace {

const BookConditionKind kDetailLedgerConditions{"FrmMingXiCX", u"明细账查询 <条件>", BookConditionKind::PickedCode::Whole, true,
                                                true};

} // namespace

FrmMingXiCX::FrmMingXiCX(QWidget* parent) : BookConditionDialog(kDetailLedgerConditions, parent)
{
}

LedgerCondition FrmMingXiCX::condition() const
{
    LedgerCondition c;
    c.includeUnposted = chkJZ->isChecked();
    c.code = TxtZBCate[0]->text().trimmed();
    c.firstMonth = monthOf(*startDate);
    c.lastMonth = monthOf(*EndDate);
    // A first level of 0 asks for detail accounts of every level; levelOf cannot return it from
    // typed text, since it holds "0" to 1.
    c.firstLevel = chMXKM->isChecked() ? 0 : levelOf(*tJC, 1);
    c.lastLevel = levelOf(*tJC1, 10);
    return c;
}

} // namespace qm::books
