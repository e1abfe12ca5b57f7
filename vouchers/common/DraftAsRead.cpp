/*
 * Holds the one column list for reading a HuiPiao row; the text ends at WHERE, so a condition must
 * follow.
 */
#include "vouchers/common/DraftAsRead.h"

namespace qm::vouchers {

QString DraftAsRead::select()
{
    return QStringLiteral("SELECT XH, ChengDuiDW, BeiShuR, ShouDaoRQ, ChuPiaoRQ, DaoQiRQ, ChuPiaoYH, ShouLiYH, ShouLiRQ, "
                          "HuiDianRQ, cState, ChengBanR, ChengBanRQ, TianXianJE, ZuanZhangDW FROM HuiPiao WHERE ");
}

} // namespace qm::vouchers
