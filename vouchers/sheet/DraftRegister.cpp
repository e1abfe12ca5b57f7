#include "vouchers/sheet/DraftRegister.h"

#include "platform/db/Connection.h"

namespace qm::vouchers {

namespace {

const QString kSelect = QStringLiteral("SELECT XH, ChengDuiDW, BeiShuR, ShouDaoRQ, ChuPiaoRQ, DaoQiRQ, ChuPiaoYH, "
                                       "ShouLiYH, ShouLiRQ, HuiDianRQ FROM HuiPiao WHERE ");

} // namespace

bool DraftRegister::fillDetails(FLRecord& line)
{
    const QString reference = line.HPHM.trimmed();
    if (reference.isEmpty())
        return false;
    db::RowSet rs = m_connection.query(kSelect + QStringLiteral("HuiPiaoHM = ?"), {reference});
    if (rs.recordCount() == 0) {
        bool whole = false;
        const int serial = reference.toInt(&whole);
        if (whole)
            rs = m_connection.query(kSelect + QStringLiteral("XH = ?"), {serial});
    }
    // Two drafts may carry one number; the line can't tell which of them it meant.
    if (rs.recordCount() != 1)
        return false;
    line.HPXH = rs.text(QStringLiteral("XH"));
    line.HP_CDDW = rs.text(QStringLiteral("ChengDuiDW"));
    line.HP_BSR = rs.text(QStringLiteral("BeiShuR"));
    line.HP_SDRQ = rs.date(QStringLiteral("ShouDaoRQ"));
    line.HP_CPRQ = rs.date(QStringLiteral("ChuPiaoRQ"));
    line.HP_DQRQ = rs.date(QStringLiteral("DaoQiRQ"));
    line.HP_CPYH = rs.text(QStringLiteral("ChuPiaoYH"));
    line.HP_SLYH = rs.text(QStringLiteral("ShouLiYH"));
    line.HP_SLRQ = rs.date(QStringLiteral("ShouLiRQ"));
    line.HP_HDRQ = rs.date(QStringLiteral("HuiDianRQ"));
    // The sheet shows the register's details; they are changed in the register's own windows.
    line.HPOnlyRead = true;
    return true;
}

} // namespace qm::vouchers
