/*
 * Builds one SQL query from a LineSearchCondition and copies its rows into FoundLine values. Each
 * line of CerDetail is joined to its voucher in CerGather by AutoNum, so a voucher with three
 * matching lines gives three results.
 */
#include "vouchers/query/LineSearchStore.h"

#include "platform/db/Connection.h"
#include "vouchers/common/VoucherMonth.h"
#include "vouchers/query/VoucherQueryStore.h"

namespace qm::vouchers {

QVector<FoundLine> LineSearchStore::find(const LineSearchCondition& c)
{
    // The month is a window of days, so the same month of another year never answers.
    const VoucherMonth month{c.year, c.month};
    QString sql = QStringLiteral("SELECT g.CerDate, g.CerID, d.Summary, d.Debit_fs, d.Credit_fs, g.ZhiDan, g.ShenHeFlag, "
                                 "g.ShenHe, g.JiZhangFlag, g.JiZhang FROM CerDetail d JOIN CerGather g ON d.AutoNum = g.AutoNum "
                                 "WHERE g.CerDate >= ? AND g.CerDate < ?");
    // Placeholders are positional: each condition added below must append its text and its values
    // together and in the same order. The upper bound is exclusive, so month.end() has to be the
    // day after the month's last.
    QVariantList params{month.first(), month.end()};
    if (c.numbers) {
        sql += QStringLiteral(" AND g.CerID >= ? AND g.CerID <= ?");
        params << c.numbers->first << c.numbers->second;
    }
    // Only the stored stamp is trimmed, so c.maker must arrive trimmed, as makers() delivers it.
    if (!c.maker.isEmpty()) {
        sql += QStringLiteral(" AND trim(g.ZhiDan) = ?");
        params << c.maker;
    }
    if (!c.summary.isEmpty()) {
        sql += QStringLiteral(" AND d.Summary LIKE ?");
        params << QStringLiteral("%") + c.summary + QStringLiteral("%");
    }
    // A debit and a credit range given together must both hold for the same line. A row with a
    // NULL amount fails the comparison and drops out.
    if (c.debit) {
        sql += QStringLiteral(" AND d.Debit_fs >= ? AND d.Debit_fs <= ?");
        params << c.debit->first << c.debit->second;
    }
    if (c.credit) {
        sql += QStringLiteral(" AND d.Credit_fs >= ? AND d.Credit_fs <= ?");
        params << c.credit->first << c.credit->second;
    }
    // RowsCount orders the lines within one voucher.
    sql += QStringLiteral(" ORDER BY g.CerDate, g.CerID, d.RowsCount");

    QVector<FoundLine> lines;
    for (db::RowSet rs = m_connection.query(sql, params); !rs.eof(); rs.moveNext()) {
        FoundLine l;
        l.cerDate = rs.date(QStringLiteral("CerDate"));
        l.cerID = rs.integer(QStringLiteral("CerID"));
        l.summary = rs.text(QStringLiteral("Summary")).trimmed();
        l.debit = rs.number(QStringLiteral("Debit_fs"));
        l.credit = rs.number(QStringLiteral("Credit_fs"));
        l.maker = rs.text(QStringLiteral("ZhiDan")).trimmed();
        // Without the flag the auditor stays empty, even if the stamp column holds a name.
        if (rs.flag(QStringLiteral("ShenHeFlag")))
            l.auditor = rs.text(QStringLiteral("ShenHe")).trimmed();
        if (rs.flag(QStringLiteral("JiZhangFlag")))
            l.poster = rs.text(QStringLiteral("JiZhang")).trimmed();
        lines.push_back(l);
    }
    return lines;
}

// Shares the voucher browser's query, so both dialogs offer the same trimmed stamps.
QStringList LineSearchStore::makers()
{
    return VoucherQueryStore(m_connection).makers();
}

} // namespace qm::vouchers
