/*
 * Reads and changes the posting state of one month's vouchers, which is held twice: in CerGather,
 * selected by date, and in CerCheck, selected by the month's audit key together with the check
 * results. openingChecks judges the accounting period, rows and listing supply what the window
 * shows, and refusal tests a chosen range on those rows without touching the database. post and
 * unpost change both tables in one transaction, so the two copies of the flag move together.
 */
#include "vouchers/posting/PostingStore.h"

#include "core/PeriodGuard.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::vouchers {

namespace {

const QString kOutOfRule = QStringLiteral("当前凭证，不符合记账规则！");

} // namespace

// Collects every reason it can rather than stopping at the first, and returns early only where the
// later tests would have no value to work on.
PostingOpening PostingStore::openingChecks()
{
    PostingOpening o;
    auto refuse = [&o](const QString& line) {
        o.allowed = false;
        o.lines << line;
    };
    // Only vouchers that have detail rows count, so an empty one from an earlier month does not
    // hold up posting.
    const bool earlierUnposted =
        m_connection
            .query(QStringLiteral("SELECT 1 FROM CerGather g WHERE g.CerDate < ? AND g.JiZhangFlag = 0 "
                                  "AND EXISTS (SELECT 1 FROM CerDetail d WHERE d.AutoNum = g.AutoNum) LIMIT 1"),
                   {m_month.first()})
            .recordCount()
        > 0;
    if (earlierUnposted)
        refuse(QStringLiteral("上月有未记账凭证!"));

    const core::PeriodRow period = core::PeriodGuard(m_connection).read();
    if (!period.exists) {
        refuse(QStringLiteral("本帐套未正确建账!"));
        return o;
    }
    if (!period.JianZhang.isValid())
        refuse(QStringLiteral("本帐套未建账!"));
    // With no closed month yet, the working month must be JianZhangM itself: if that is 3, working
    // in month 4 is refused with a message naming month 3.
    if (!period.JieZhangM) {
        if (period.JianZhangM && *period.JianZhangM != m_month.month)
            refuse(QString::number(*period.JianZhangM) + QStringLiteral(" 月份未结账!"));
        return o;
    }
    // Posting passes only when the last closed month is the one just before. For month 6, a value
    // of 5 passes, 6 or more means already closed, and 4 or less means the previous month is still
    // open.
    if (*period.JieZhangM >= m_month.month)
        refuse(QStringLiteral("本月已结账,不能记账!"));
    else if (*period.JieZhangM < m_month.month - 1)
        refuse(QStringLiteral("上月未结账,本月不能记账!"));
    return o;
}

QVector<PostingRow> PostingStore::rows(bool onlyUnposted)
{
    QString sql =
        QStringLiteral("SELECT c.CerMonth, c.CerID, c.JiZhang, c.fenlusl, c.JianDaiph, c.Mingxi, c.JianDaizero, "
                       "(SELECT max(g.ShenHeFlag) FROM CerGather g WHERE g.CerID = c.CerID AND g.CerDate >= ? AND g.CerDate < ?) "
                       "AS Audited FROM CerCheck c WHERE c.CerMonth = ?");
    if (onlyUnposted)
        sql += QStringLiteral(" AND c.JiZhang = 0");
    // listing, refusal and runEnd all depend on this order when they look for gaps or neighbours.
    sql += QStringLiteral(" ORDER BY c.CerID");
    QVector<PostingRow> out;
    // The values follow the placeholders in the text: the two dates belong to the subquery, which
    // comes before the month condition.
    for (db::RowSet rs = m_connection.query(sql, {m_month.first(), m_month.end(), m_month.auditKey()}); !rs.eof();
         rs.moveNext()) {
        PostingRow r;
        r.CerMonth = rs.text(QStringLiteral("CerMonth"));
        r.CerID = rs.integer(QStringLiteral("CerID"));
        r.posted = rs.flag(QStringLiteral("JiZhang"));
        r.fenlusl = rs.flag(QStringLiteral("fenlusl"));
        r.jdph = rs.flag(QStringLiteral("JianDaiph"));
        r.mingxi = rs.flag(QStringLiteral("Mingxi"));
        r.jdzero = rs.flag(QStringLiteral("JianDaizero"));
        r.audited = rs.flag(QStringLiteral("Audited"));
        out.push_back(r);
    }
    return out;
}

// Numbering is expected to start at 1. Numbers 1, 2, 5 give 3 and 4 as missing; in 1, 2, 2, 3 the
// second 2 is below the expected 3 and is left out. Nothing is reported beyond the highest number
// present.
PostingListing PostingStore::listing()
{
    PostingListing l;
    int expected = 1;
    for (const PostingRow& r : rows(false)) {
        if (!l.firstUnposted && !r.posted)
            l.firstUnposted = r.CerID;
        // A number below the expected one can't be placed in the run; it is left out.
        if (r.CerID < expected)
            continue;
        while (r.CerID > expected)
            l.missing << expected++;
        l.rows << r;
        ++expected;
    }
    return l;
}

// Expects the rows in number order. For 5 to 8 with 5, 6 and 8 listed, 8 arrives while 7 is
// expected and the range is refused. Rows lacking at the end of the range go unnoticed here; post
// makes its own count.
common::StoreResult PostingStore::refusal(const QVector<PostingRow>& listed, int first, int last)
{
    int expected = first;
    for (const PostingRow& r : listed) {
        if (r.CerID < first || r.CerID > last)
            continue;
        if (r.CerID != expected)
            return common::StoreResult::refused(kOutOfRule);
        if (r.posted)
            return common::StoreResult::refused(QStringLiteral("当前凭证号不连续，不符合记账规则！"));
        if (!r.checksPassed() || !r.audited)
            return common::StoreResult::refused(QStringLiteral("第 ") + QString::number(r.CerID)
                                                + QStringLiteral(" 号凭证未通过审核规则!"));
        ++expected;
    }
    return common::StoreResult::done();
}

common::StoreResult PostingStore::post(int first, int last, const QString& stamp)
{
    // The lock is taken before counting, so that no other writer can change the vouchers between
    // the count and the updates.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const QVariantList range = {m_month.first(), m_month.end(), first, last};
    const int ready = m_connection
                          .scalar(QStringLiteral("SELECT count(*) FROM CerGather WHERE CerDate >= ? AND CerDate < ? "
                                                 "AND CerID >= ? AND CerID <= ? AND JiZhangFlag = 0 "
                                                 "AND ShenHeFlag = 1"),
                                  range)
                          .toInt();
    // The range 5 to 8 needs exactly 4 audited, unposted vouchers. Nothing has been written yet
    // when this refuses.
    if (ready != last - first + 1)
        return common::StoreResult::refused(kOutOfRule);
    // Repeats the conditions of the count, so the rows updated are the rows counted. The stamp
    // fills the first placeholder, ahead of the range.
    m_connection.execute(QStringLiteral("UPDATE CerGather SET JiZhangFlag = 1, JiZhang = ? WHERE CerDate >= ? "
                                        "AND CerDate < ? AND CerID >= ? AND CerID <= ? AND JiZhangFlag = 0 "
                                        "AND ShenHeFlag = 1"),
                         QVariantList{stamp} + range);
    m_connection.execute(QStringLiteral("UPDATE CerCheck SET JiZhang = 1 WHERE CerMonth = ? AND JiZhang = 0 "
                                        "AND CerID >= ? AND CerID <= ?"),
                         {m_month.auditKey(), first, last});
    tx.commit();
    return common::StoreResult::done();
}

// Both early returns come before the first write, so a voucher that is not found or is already in
// the ledger leaves the data unchanged.
PostingStore::Unposted PostingStore::unpost(int cerID)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT AutoNum, JiZZFlag FROM CerGather WHERE CerDate >= ? "
                                                            "AND CerDate < ? AND CerID = ?"),
                                             {m_month.first(), m_month.end(), cerID});
    if (rs.eof())
        return Unposted::NotFound;
    if (rs.flag(QStringLiteral("JiZZFlag")))
        return Unposted::InLedger;
    m_connection.execute(QStringLiteral("UPDATE CerGather SET JiZhangFlag = 0, JiZhang = '' WHERE AutoNum = ?"),
                         {rs.integer(QStringLiteral("AutoNum"))});
    const int checkRows = m_connection.execute(QStringLiteral("UPDATE CerCheck SET JiZhang = 0 WHERE CerMonth = ? "
                                                              "AND CerID = ?"),
                                               {m_month.auditKey(), cerID});
    tx.commit();
    // Without a CerCheck row the voucher has still been un-posted and committed; the result only
    // tells the caller that there was no check row to reset.
    return checkRows == 0 ? Unposted::NoAuditRow : Unposted::Done;
}

// Looks only at the rows after the given one, so the caller must pass a valid index of a posted
// row. With rows 0 to 2 posted and row 3 not, starting at 1 gives 2; a row with no posted
// neighbour after it gives itself.
int PostingStore::runEnd(const QVector<PostingRow>& listed, int row)
{
    int end = row;
    while (end + 1 < listed.size() && listed[end + 1].posted)
        ++end;
    return end;
}

} // namespace qm::vouchers
