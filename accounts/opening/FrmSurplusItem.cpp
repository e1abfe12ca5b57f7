/*
 * Supplies the fixed description of the project table, its titles and grid columns, and hands it
 * to FrmSurplusDetail, which brings all the behaviour of the window.
 */
#include "accounts/opening/FrmSurplusItem.h"

namespace qm::accounts {

namespace {

// Columns 0 to 3 are texts and 4 to 7 amounts. OpeningBalancePrintSource::detailRows copies them
// by position into A to H, so a column moved here also moves on paper.
const SurplusDetailKind kProjectDetail = {SurplusDetailStore::Kind::Project,
                                          u"项目核算余额表",
                                          u"项目表",
                                          u"项目余额表",
                                          u" 项目",
                                          1,
                                          {{u"代码", 500},
                                           {u"名称", 3000},
                                           {u"方向", 300},
                                           {u"币种/计量", 800},
                                           {u"年初余额", 1500},
                                           {u"借方累计", 1500},
                                           {u"贷方累计", 1500},
                                           {u"期末余额", 1500}},
                                          true};

} // namespace

FrmSurplusItem::FrmSurplusItem() : FrmSurplusDetail(kProjectDetail)
{
    setObjectName(QStringLiteral("FrmSurplusItem"));
}

} // namespace qm::accounts
