/*
 * Copies one draft's row from the register into a voucher line's HP fields. takeNumber empties
 * those fields, stores the typed number and hands over to fillDetails, which can also be called
 * directly on a line that already has its HPHM.
 */
#include "vouchers/sheet/DraftRegister.h"

#include "platform/db/Connection.h"
#include "vouchers/common/DraftAsRead.h"

namespace qm::vouchers {

bool DraftRegister::fillDetails(FLRecord& line)
{
    const QString reference = line.HPHM.trimmed();
    if (reference.isEmpty())
        return false;
    db::RowSet rs = m_connection.query(DraftAsRead::select() + QStringLiteral("HuiPiaoHM = ?"), {reference});
    // The serial is tried only when no draft bears the text as its number. "0012" unknown as a
    // number is then looked up as serial 12, while "A12" leaves the result empty and fails the
    // count below.
    if (rs.recordCount() == 0) {
        bool whole = false;
        const int serial = reference.toInt(&whole);
        if (whole)
            rs = m_connection.query(DraftAsRead::select() + QStringLiteral("XH = ?"), {serial});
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
    line.HPStamp = db::ReadStamp::ofAnswers({rs});
    // The sheet shows the register's details; they are changed in the register's own windows.
    line.HPOnlyRead = true;
    return true;
}

bool DraftRegister::takeNumber(FLRecord& line, const QString& typed)
{
    // Clearing first matters when the lookup fails: the details of the draft named before would
    // otherwise stay beside the new number.
    clear(line);
    line.HPHM = typed.trimmed();
    return fillDetails(line);
}

void DraftRegister::clear(FLRecord& line)
{
    // Blank values come from a default record, so they follow FLRecord's own defaults.
    const FLRecord fresh;
    line.HPHM = fresh.HPHM;
    line.HPOnlyRead = fresh.HPOnlyRead;
    line.HPXH = fresh.HPXH;
    line.HP_CDDW = fresh.HP_CDDW;
    line.HP_BSR = fresh.HP_BSR;
    line.HP_SDRQ = fresh.HP_SDRQ;
    line.HP_CPRQ = fresh.HP_CPRQ;
    line.HP_DQRQ = fresh.HP_DQRQ;
    line.HP_CPYH = fresh.HP_CPYH;
    line.HP_SLYH = fresh.HP_SLYH;
    line.HP_SLRQ = fresh.HP_SLRQ;
    line.HP_HDRQ = fresh.HP_HDRQ;
    line.HPStamp = fresh.HPStamp;
}

} // namespace qm::vouchers
