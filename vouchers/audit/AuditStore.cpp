/*
 * Lists the unposted vouchers for an audit, runs the four check procedures and writes the outcome
 * to CerGather and CerCheck. The checks run outside the writing transactions, so the caller's read
 * stamp is what ties their results to the voucher being marked. Each public write takes the lock,
 * compares the stamp, claims the header with a conditional UPDATE, changes CerCheck, renews the
 * stamp and commits, in that order. A return before the commit is a refusal, whose reason
 * refusalOf reads from the header row.
 */
#include "vouchers/audit/AuditStore.h"

#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/query/VoucherQueryStore.h"

namespace qm::vouchers {

namespace {

// The condition's own part of the list's WHERE clause, with its values.
QString conditionSql(const AuditCondition& c, QVariantList& params)
{
    // Each piece begins with AND because list() already has a WHERE clause. Values are bound by
    // position, so they must be appended in the order of their question marks.
    QString sql;
    if (c.mode == AuditCondition::Mode::Month) {
        const VoucherMonth month{c.year, c.month};
        sql += QStringLiteral(" AND CerDate >= ? AND CerDate < ?");
        params << month.first() << month.end();
        if (c.numbers) {
            sql += QStringLiteral(" AND CerID >= ? AND CerID <= ?");
            // Both ends are included: 5 and 8 list the numbers 5 to 8, equal numbers list one, and
            // a first above the last matches nothing.
            params << c.numbers->first << c.numbers->second;
        }
    } else {
        sql += QStringLiteral(" AND CerDate >= ? AND CerDate < ?");
        // The bound is the day after `to`, compared with <, so a CerDate with a time on the last
        // day still counts: 3 to 5 March becomes >= 3 March and < 6 March.
        params << c.from << c.to.addDays(1);
    }
    if (!c.maker.isEmpty()) {
        // Only the column is trimmed, so the maker passed in must already be free of outer blanks,
        // as the names from makers() are.
        sql += QStringLiteral(" AND trim(ZhiDan) = ?");
        params << c.maker;
    }
    switch (c.state) {
    case AuditCondition::State::Any: break;
    case AuditCondition::State::Unaudited: sql += QStringLiteral(" AND ShenHeFlag = 0"); break;
    case AuditCondition::State::Audited: sql += QStringLiteral(" AND ShenHeFlag = 1"); break;
    case AuditCondition::State::ByAuditor:
        // Unlike an empty maker, an empty auditor does not lift the restriction; the comparison is
        // added all the same.
        sql += QStringLiteral(" AND ShenHeFlag = 1 AND trim(ShenHe) = ?");
        params << c.auditor;
        break;
    }
    return sql;
}

bool answerOf(db::Connection& connection, const char* procedure, const VoucherMonth& month, int cerID)
{
    // The last entry is marked as output: the call puts the procedure's answer into `params`, from
    // where it is read afterwards. Any nonzero answer is a pass; a null one converts to 0 and
    // counts as failed.
    db::ProcParams params = {{QStringLiteral("CerYear"), month.year},
                             {QStringLiteral("CerMonth"), month.month},
                             {QStringLiteral("CerID"), cerID},
                             {QStringLiteral("Answer"), {}, true}};
    connection.call(QString::fromLatin1(procedure), params);
    return db::paramValue(params, QStringLiteral("Answer")).toInt() != 0;
}

} // namespace

db::RowSet AuditStore::list(const AuditCondition& condition)
{
    QVariantList params;
    QString sql = QStringLiteral("SELECT AutoNum, CerID AS \"凭证号\", CerDate AS \"凭证日期\", Enclosure AS \"附件\", "
                                 "JiZhangFlag AS \"记账\", JiZhang AS \"记账员\", ShenHeFlag AS \"审核\", "
                                 "ShenHe AS \"审核员\", ZhiDan AS \"制单员\" FROM CerGather "
                                 "WHERE JiZhangFlag = 0 AND CerID > 0");
    sql += conditionSql(condition, params);
    // A date range can bring the same number from several months, and the date then settles their
    // order.
    sql += QStringLiteral(" ORDER BY CerID, CerDate");
    return m_connection.query(sql, params);
}

QStringList AuditStore::makers()
{
    return VoucherQueryStore(m_connection).makers();
}

QStringList AuditStore::auditors()
{
    return VoucherQueryStore(m_connection).auditors();
}

AuditResults AuditStore::runProcedures(const VoucherMonth& month, int cerID, AuditResults results)
{
    // The four run regardless of each other's answers, so that the window can name each check that
    // failed, not just the first.
    results.fenlusl = answerOf(m_connection, "ShengHeflsl", month, cerID);
    results.mingxi = answerOf(m_connection, "ShengHemx", month, cerID);
    results.jdph = answerOf(m_connection, "ShengHejdph", month, cerID);
    results.jdzero = answerOf(m_connection, "ShengHejdzero", month, cerID);
    return results;
}

void AuditStore::writeResults(const VoucherMonth& month, int cerID, const AuditResults& r)
{
    // One list serves both statements, so the INSERT names its columns in the order of the
    // UPDATE's SET and WHERE; change them together. JianDaiph holds two answers joined: jdph true
    // with jdzero false is stored as false. JianDaizero takes the sheet's result.
    const QVariantList values = {r.fenlusl, r.mingxi, r.jdph && r.jdzero, r.sheet, month.auditKey(), cerID};
    const int updated = m_connection.execute(QStringLiteral("UPDATE CerCheck SET fenlusl = ?, Mingxi = ?, JianDaiph = ?, "
                                                            "JianDaizero = ? WHERE CerMonth = ? AND CerID = ?"),
                                             values);
    // No row updated means the voucher has no CerCheck row yet. The callers hold the write lock,
    // so none can appear between the two statements.
    if (updated == 0)
        m_connection.execute(QStringLiteral("INSERT INTO CerCheck (fenlusl, Mingxi, JianDaiph, JianDaizero, CerMonth, "
                                            "CerID, JiZhang) VALUES (?, ?, ?, ?, ?, ?, 0)"),
                             values);
}

AuditRefusal AuditStore::refusalOf(int autoNum, bool auditing)
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT JiZhangFlag, ShenHeFlag FROM CerGather WHERE AutoNum = ?"), {autoNum});
    if (rs.eof())
        return AuditRefusal::Gone;
    // The order of the tests decides which reason is told: a voucher both posted and audited is
    // reported as Posted.
    if (rs.flag(QStringLiteral("JiZhangFlag")))
        return AuditRefusal::Posted;
    // When results are recorded or an audit is cancelled, an audit mark is no obstacle in itself,
    // so the answer there is Moved.
    if (auditing && rs.flag(QStringLiteral("ShenHeFlag")))
        return AuditRefusal::Audited;
    return AuditRefusal::Moved;
}

std::optional<AuditRefusal> AuditStore::asRead(int autoNum, const db::ReadStamp& read, bool auditing)
{
    // The checks and the auditor judged the voucher the window read: one changed since is not
    // marked, nor its mark taken away unseen.
    try {
        // Only a stale voucher becomes a refusal; other database errors pass through to the
        // caller.
        read.require(m_connection, VoucherAsRead::queries(m_connection, autoNum), db::StaleRecord::defaultMessage());
    } catch (const db::StaleRecord&) {
        return refusalOf(autoNum, auditing);
    }
    return std::nullopt;
}

std::optional<AuditRefusal> AuditStore::recordResults(int autoNum, db::ReadStamp& read, const VoucherMonth& month, int cerID,
                                                      const AuditResults& results)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The comparison is made after the lock is taken; made before, it could be outdated by the
    // time of the write.
    if (const std::optional<AuditRefusal> moved = asRead(autoNum, read, false))
        return moved;
    // Touching the header holds the voucher until the results are in: nobody deletes or posts it
    // in between, and a voucher gone meanwhile leaves no results behind.
    if (m_connection.execute(QStringLiteral("UPDATE CerGather SET ShenHeFlag = ShenHeFlag WHERE AutoNum = ? "
                                            "AND JiZhangFlag = 0"),
                             {autoNum})
        == 0)
        return refusalOf(autoNum, false);
    writeResults(month, cerID, results);
    // Taken inside the transaction, so the new stamp holds this write and nobody else's. With the
    // old one, the window's next write to this voucher would be refused for its own change.
    read = VoucherAsRead::of(m_connection, autoNum);
    tx.commit();
    return std::nullopt;
}

std::optional<AuditRefusal> AuditStore::audit(int autoNum, db::ReadStamp& read, const VoucherMonth& month, int cerID,
                                              const AuditResults& results, const QString& stamp)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (const std::optional<AuditRefusal> moved = asRead(autoNum, read, true))
        return moved;
    // The test for ShenHeFlag = 0 keeps a second audit from replacing the first auditor's name: it
    // changes no row and ends as a refusal.
    if (m_connection.execute(QStringLiteral("UPDATE CerGather SET ShenHeFlag = 1, ShenHe = ? WHERE AutoNum = ? "
                                            "AND JiZhangFlag = 0 AND ShenHeFlag = 0"),
                             {stamp, autoNum})
        == 0)
        return refusalOf(autoNum, true);
    writeResults(month, cerID, results);
    read = VoucherAsRead::of(m_connection, autoNum);
    tx.commit();
    return std::nullopt;
}

std::optional<AuditRefusal> AuditStore::cancelAudit(int autoNum, db::ReadStamp& read, const VoucherMonth& month, int cerID)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (const std::optional<AuditRefusal> moved = asRead(autoNum, read, false))
        return moved;
    // ShenHeFlag is not tested, so an unaudited voucher that is otherwise as read also succeeds
    // and loses its CerCheck row.
    if (m_connection.execute(QStringLiteral("UPDATE CerGather SET ShenHeFlag = 0, ShenHe = NULL WHERE AutoNum = ? "
                                            "AND JiZhangFlag = 0"),
                             {autoNum})
        == 0)
        return refusalOf(autoNum, false);
    // CerCheck is found by month key and number, not by AutoNum, so `month` must come from this
    // voucher's own date.
    m_connection.execute(QStringLiteral("DELETE FROM CerCheck WHERE CerMonth = ? AND CerID = ?"), {month.auditKey(), cerID});
    read = VoucherAsRead::of(m_connection, autoNum);
    tx.commit();
    return std::nullopt;
}

QString auditRefusalText(AuditRefusal refusal, bool cancelling)
{
    // `cancelling` changes only the words for Posted. The cases cover the whole enum without a
    // default, which lets a compiler point out a value added later.
    switch (refusal) {
    case AuditRefusal::Gone: return QStringLiteral("凭证找不到!");
    case AuditRefusal::Posted:
        return cancelling ? QStringLiteral("该凭证已记账，不能取消审核！") : QStringLiteral("该凭证已记账，不能审核！");
    case AuditRefusal::Audited: return QStringLiteral("当前凭证已经审核！");
    case AuditRefusal::Moved: return db::StaleRecord::defaultMessage();
    }
    return {};
}

} // namespace qm::vouchers
