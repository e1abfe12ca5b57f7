/*
 * Describes the partner table, its titles and grid columns, for FrmSurplusDetail, and adds no
 * behaviour of its own.
 */
#include "accounts/opening/FrmSurplusWldw.h"

namespace qm::accounts {

namespace {

// The printout takes the columns by position: the year opening from 4, debits from 5, credits from
// 6 and the closing balance from 7. A column inserted before these would shift the amounts on the
// sheet.
const SurplusDetailKind kPartners = {SurplusDetailStore::Kind::Partner,
                                     u"往来单位核算余额表",
                                     u"往来单位列表",
                                     u"往来单位余额表",
                                     u" 往来单位",
                                     2,
                                     {{u"科目代码", 1000},
                                      {u"科目名称", 4500},
                                      {u"方向", 300},
                                      {u"币种/计量", 600},
                                      {u"年初余额", 1500},
                                      {u"借方累计", 1500},
                                      {u"贷方累计", 1500},
                                      {u"期末余额", 1500}},
                                     false};

} // namespace

FrmSurplusWldw::FrmSurplusWldw() : FrmSurplusDetail(kPartners)
{
    setObjectName(QStringLiteral("FrmSurplusWldw"));
}

} // namespace qm::accounts
