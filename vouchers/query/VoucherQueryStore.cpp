/*
 * Reads voucher headings from CerGather, either by a selection or by number within a month, and
 * supplies the stamps for the condition lists. Both heading queries share one column list, so
 * their rows can be read the same way. The grouping by maker runs on an already loaded list and
 * does not touch the database.
 */
#include "vouchers/query/VoucherQueryStore.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "vouchers/common/VoucherCursor.h"

#include <algorithm>

namespace qm::vouchers {

namespace {

// Readers find the columns by these aliases. The trailing space lets a WHERE clause be appended
// directly.
const QString kColumns = QStringLiteral(
    "SELECT AutoNum, CerID AS \"凭证号\", CerDate AS \"凭证日期\", Enclosure AS \"附件\", JiZhangFlag AS \"记账\", "
    "JiZhang AS \"记账员\", ShenHeFlag AS \"审核\", ShenHe AS \"审核员\", ZhiDan AS \"制单员\" FROM CerGather ");

} // namespace

db::RowSet VoucherQueryStore::select(const VoucherSelection& s)
{
    QString sql = kColumns + QStringLiteral("WHERE CerDate >= ? AND CerDate < ? AND JiZhangFlag = ? AND CerID > 0");
    // The day after s.to is the exclusive bound: a selection to 31 March asks for dates before 1
    // April, which keeps vouchers stamped with a time on the last day.
    QVariantList params{s.from, s.to.addDays(1), s.posted ? 1 : 0};
    if (s.numbers) {
        sql += QStringLiteral(" AND CerID >= ? AND CerID <= ?");
        params << s.numbers->first << s.numbers->second;
    }
    if (!s.maker.isEmpty()) {
        sql += QStringLiteral(" AND trim(ZhiDan) = ?");
        params << s.maker;
    }
    if (!s.auditor.isEmpty()) {
        sql += QStringLiteral(" AND trim(ShenHe) = ?");
        params << s.auditor;
    }
    sql += QStringLiteral(" ORDER BY CerDate, CerID");
    return m_connection.query(sql, params);
}

// Unlike select(), this sets no lower limit on CerID, so a voucher with a negative number can be
// found too.
db::RowSet VoucherQueryStore::voucherOfMonth(const QDate& date, int cerID)
{
    const VoucherMonth month = VoucherMonth::of(date);
    return m_connection.query(kColumns + QStringLiteral("WHERE CerDate >= ? AND CerDate < ? AND CerID = ? ORDER BY AutoNum"),
                              {month.first(), month.end(), cerID});
}

// An identifier cannot be bound as a parameter, so the quoted column name goes into the SQL text,
// where arg() fills both places marked %1. Sorting is by the trimmed stamp.
QStringList VoucherQueryStore::distinctStamps(const QString& column)
{
    // `column` is one of this class's own two.
    QStringList stamps;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT DISTINCT trim(%1) AS Stamp FROM CerGather "
                                                           "WHERE %1 IS NOT NULL ORDER BY 1")
                                                .arg(db::quoteIdentifier(m_connection.engine(), column)));
         !rs.eof(); rs.moveNext())
        stamps << rs.text(QStringLiteral("Stamp"));
    return stamps;
}

QStringList VoucherQueryStore::makers()
{
    return distinctStamps(QStringLiteral("ZhiDan"));
}

QStringList VoucherQueryStore::auditors()
{
    return distinctStamps(QStringLiteral("ShenHe"));
}

// Makers appear in the order of their first unaudited voucher. Unaudited vouchers 3 of A, 4 of B
// and 7 of A give A with count 2 and numbers "3 ,7", then B with count 1 and "4".
QVector<UnauditedMaker> VoucherQueryStore::unauditedMakers(const VoucherCursor& list)
{
    QVector<UnauditedMaker> out;
    for (const ListedVoucher& v : list.rows()) {
        if (v.audited)
            continue;
        // Trimming first puts stamps that differ only in outer blanks into one group.
        const QString maker = v.maker.trimmed();
        auto it = std::find_if(out.begin(), out.end(), [&](const UnauditedMaker& m) { return m.maker == maker; });
        if (it == out.end()) {
            out.push_back({maker, 1, QString::number(v.cerID)});
        } else {
            ++it->count;
            it->numbers += QStringLiteral(" ,") + QString::number(v.cerID);
        }
    }
    return out;
}

} // namespace qm::vouchers
