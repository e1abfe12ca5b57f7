#include "vouchers/entry/EntryStore.h"

#include "core/UserStamp.h"
#include "platform/db/Connection.h"

namespace qm::vouchers {

db::RowSet EntryStore::list()
{
    return m_connection.query(QStringLiteral("SELECT AutoNum, CerID AS \"凭证号\", CerDate AS \"凭证日期\", "
                                             "ShenHeFlag AS \"审核\", ShenHe AS \"审核人\", ZhiDan AS \"制单员\" "
                                             "FROM CerGather WHERE JiZhangFlag = 0 AND CerID > 0 AND CerDate >= ? "
                                             "AND CerDate < ? ORDER BY CerID"),
                              {m_month.first(), m_month.end()});
}

bool EntryStore::isOwn(const QString& userCode, const QString& makerStamp)
{
    return core::stampCode(makerStamp) == userCode.trimmed();
}

bool EntryStore::mayEdit(const QString& userCode, const QString& makerStamp)
{
    if (isOwn(userCode, makerStamp))
        return true;
    return m_connection.query(QStringLiteral("SELECT 1 FROM EditPZ WHERE AccountID = ? AND EditID = ? LIMIT 1"),
                              {userCode, core::stampCode(makerStamp)})
               .recordCount()
           > 0;
}

} // namespace qm::vouchers
