/*
 * Reads the standard summaries afresh on each call, ordered by IDSum, which fixes the row order
 * callers see; an empty table gives an empty vector.
 */
#include "vouchers/SummaryList.h"

#include "platform/db/Connection.h"

namespace qm::vouchers {

QVector<QStringList> SummaryList::rows()
{
    QVector<QStringList> out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT IDSum, ZJM, Summary FROM IDSummary ORDER BY IDSum"));
         !rs.eof(); rs.moveNext())
        out.push_back({rs.text(QStringLiteral("IDSum")), rs.text(QStringLiteral("ZJM")).trimmed().toUpper(),
                       rs.text(QStringLiteral("Summary")).trimmed()});
    return out;
}

} // namespace qm::vouchers
