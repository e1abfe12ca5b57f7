/*
 * Builds the filtered bill list and stores corrections to single bills, with user input bound as
 * parameters rather than put into the SQL text. A correction starts from what fields() returned;
 * correct() calls fields() again inside its own transaction and compares the two before it
 * updates.
 */
#include "documents/acceptance/AcceptanceQuery.h"

#include "core/CodeCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

namespace qm::documents {

namespace {

// An invalid QTime beside a valid date makes QDateTime use midnight, so day bounds and stored days
// have no time of day.
QVariant acceptanceQueryDay(const QDate& date)
{
    return QDateTime(date, QTime());
}

// Appends the condition and its two values together, since placeholders are matched by position.
// BETWEEN includes both bounds; an unset range adds nothing.
void addAcceptanceRange(QString& sql, QVariantList& params, const QString& column, const std::optional<DateRange>& range)
{
    if (!range)
        return;
    sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(column);
    params << acceptanceQueryDay(range->from) << acceptanceQueryDay(range->to);
}

} // namespace

db::RowSet AcceptanceQuery::find(const AcceptanceFilter& filter)
{
    QString sql =
        QStringLiteral("SELECT c.ChenDuiCBH, r.Name AS RuKuDW, z.Name AS ChuKuDW, c.ChuPiaoRQ, c.DaoQiRQ, c.PiaoHao, c.ChuPiaoR, "
                       "c.FuKuanYH, c.JinE, c.BeiZhu, m.LoginDate, c.ZFUser, c.ZFDate, m.YongHu, c.ZFDW "
                       "FROM ChenDuiMain m INNER JOIN ChenDuiChild c ON c.ChenDuiBH = m.ChenDuiBH "
                       "LEFT JOIN IDWldw z ON z.ID = c.ZFDW LEFT JOIN IDWldw r ON r.ID = m.YongHu "
                       "WHERE r.Name LIKE ? ESCAPE '\\'");
    QVariantList params{core::likePrefix(filter.receivedFrom)};
    // Bills without a release partner have a null z.Name from the LEFT JOIN, and LIKE never
    // matches null, so an empty filter must add no condition to keep them listed.
    if (!filter.releasedTo.isEmpty()) {
        sql += QStringLiteral(" AND z.Name LIKE ? ESCAPE '\\'");
        params << core::likePrefix(filter.releasedTo);
    }
    addAcceptanceRange(sql, params, QStringLiteral("c.ChuPiaoRQ"), filter.issued);
    addAcceptanceRange(sql, params, QStringLiteral("c.DaoQiRQ"), filter.due);
    addAcceptanceRange(sql, params, QStringLiteral("m.LoginDate"), filter.takenIn);
    addAcceptanceRange(sql, params, QStringLiteral("c.ZFDate"), filter.released);
    // One placeholder per chosen state: the set {0, 2} gives "c.IsCK IN (?,?)" with 0 and 2 bound.
    // An empty set would give an invalid "IN ()", so it is skipped, as is a full set of four.
    if (!filter.states.empty() && filter.states.size() < 4) {
        QStringList marks;
        for (const int state : filter.states) {
            marks << QStringLiteral("?");
            params << state;
        }
        sql += QStringLiteral(" AND c.IsCK IN (%1)").arg(marks.join(u','));
    }
    sql += QStringLiteral(" ORDER BY c.ChenDuiCBH");
    return m_connection.query(sql, params);
}

std::optional<BillCorrection> AcceptanceQuery::fields(const QString& bill)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ChenDuiCBH, ChuPiaoRQ, DaoQiRQ, PiaoHao, ChuPiaoR, FuKuanYH, "
                                                            "BeiZhu FROM ChenDuiChild WHERE ChenDuiCBH = ?"),
                                             {bill});
    if (rs.eof())
        return std::nullopt;
    const auto text = [&rs](int column) { return db::RowSet::toText(rs.valueAt(0, column)); };
    // Positional: the SELECT's column order must match the member order of BillCorrection. Only
    // the date part of the two date columns is kept, so the comparison in correct() ignores a time
    // of day.
    return BillCorrection{text(0),
                          db::RowSet::toDateTime(rs.valueAt(0, 1)).date(),
                          db::RowSet::toDateTime(rs.valueAt(0, 2)).date(),
                          text(3),
                          text(4),
                          text(5),
                          text(6)};
}

common::StoreResult AcceptanceQuery::correct(const BillCorrection& read, const BillCorrection& correction)
{
    // The write lock is taken before the fields are read again, so no other writer can get in
    // between the comparison and the UPDATE.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // All six fields are written back: another workstation's correction since the read would be undone.
    if (fields(read.bill) != read)
        return common::StoreResult::refused(db::StaleRecord::defaultMessage());
    // The row is found by read.bill; the number in correction.bill is not used, so a correction
    // cannot move to another bill.
    m_connection.execute(QStringLiteral("UPDATE ChenDuiChild SET ChuPiaoRQ = ?, DaoQiRQ = ?, PiaoHao = ?, ChuPiaoR = ?, "
                                        "FuKuanYH = ?, BeiZhu = ? WHERE ChenDuiCBH = ?"),
                         {acceptanceQueryDay(correction.issued), acceptanceQueryDay(correction.due), correction.piaoHao,
                          correction.chuPiaoR, correction.fuKuanYH, correction.note, read.bill});
    tx.commit();
    return common::StoreResult::done();
}

} // namespace qm::documents
