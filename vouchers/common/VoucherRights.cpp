#include "vouchers/common/VoucherRights.h"

#include "core/CodeHelpers.h"
#include "platform/db/Connection.h"

namespace qm::vouchers {

bool VoucherRights::mayUse(const QString& cateCode)
{
    // A line without an account asks for the empty code, which a null text would send as NULL.
    const QString code = cateCode.isNull() ? QStringLiteral("") : cateCode;
    const QString parent = core::ParentCode(code);
    const QString tested = parent.isEmpty() ? code : parent;
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT 1 FROM CateQX WHERE LX = 0 AND AccountID = ? "
                                                            "AND ((iswl = 0 AND Cate = ?) OR (iswl = 1 AND Cate = ?)) LIMIT 1"),
                                             {m_userCode, code, tested});
    return rs.recordCount() > 0;
}

} // namespace qm::vouchers
