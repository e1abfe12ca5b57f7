/*
 * Describes the general ledger's dialog, which has no level or 含未记账凭证 parts, and reads its code
 * and months.
 */
#include "books/conditions/FrmZhongZhangCX.h"

#include <QLineEdit>

namespace qm::books {

namespace {

const BookConditionKind kGeneralLedgerConditions{"FrmZhongZhangCX", u"总账查询 <条件>",
                                                 BookConditionKind::PickedCode::FirstLevel};

} // namespace

FrmZhongZhangCX::FrmZhongZhangCX(QWidget* parent) : BookConditionDialog(kGeneralLedgerConditions, parent)
{
}

GeneralLedgerCondition FrmZhongZhangCX::condition() const
{
    // The values follow the member order of GeneralLedgerCondition; swapping the two months would
    // still compile.
    return {TxtZBCate[0]->text().trimmed(), monthOf(*startDate), monthOf(*EndDate)};
}

} // namespace qm::books
