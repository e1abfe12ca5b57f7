/*
 * Reads the working month's open vouchers for the entry window and answers whether a user may edit
 * one. The maker rights depend on the maker's stamp, while editRefusal reads the voucher's present
 * state, so an edit needs both answers.
 */
#include "vouchers/entry/EntryStore.h"

#include "core/UserStamp.h"
#include "platform/db/Connection.h"
#include "vouchers/common/VoucherWriter.h"

namespace qm::vouchers {

db::RowSet EntryStore::list()
{
    // The date range is half-open: a voucher dated month.end() is left out.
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
    // A grant runs one way: AccountID may edit what EditID made, not the reverse.
    return m_connection
               .query(QStringLiteral("SELECT 1 FROM EditPZ WHERE AccountID = ? AND EditID = ? LIMIT 1"),
                      {userCode, core::stampCode(makerStamp)})
               .recordCount()
           > 0;
}

common::StoreResult EntryStore::editRefusal(int autoNum)
{
    const WriterMessages& m = WriterMessages::entry();
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT ShenHeFlag, JiZhangFlag FROM CerGather WHERE AutoNum = ?"), {autoNum});
    if (rs.eof())
        return common::StoreResult::refused(m.gone);
    // Posted is tested before audited, so a voucher with both flags is refused as posted. No lock
    // is held here; VoucherWriter::edit compares the voucher again when saving.
    if (rs.flag(QStringLiteral("JiZhangFlag")))
        return common::StoreResult::refused(m.posted);
    if (rs.flag(QStringLiteral("ShenHeFlag")))
        return common::StoreResult::refused(m.audited);
    return common::StoreResult::done();
}

} // namespace qm::vouchers
