/*
 * Reads the nodes of three picker trees, with one query per call and no state kept besides the
 * connection. Table types and indicators go through the same steps: the detail codes are gathered
 * and sorted, then rows that lead to none of them are dropped, so no branch ends without a detail
 * node. Template rows skip that filter and come back as a flat list of detail nodes.
 */
#include "common/pickers/StatisticalPickerSource.h"

#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"

#include <algorithm>

namespace qm::common {

namespace {

QString trimmed(const db::RowSet& rs, int row, int col)
{
    return db::RowSet::toText(rs.valueAt(row, col)).trimmed();
}

// The sort is a precondition of the binary search in leadsToDetail. Codes are trimmed here as the
// callers trim theirs, so that padding cannot spoil the prefix test.
QStringList sortedDetailCodes(const db::RowSet& rs, int codeColumn, int detailColumn)
{
    QStringList codes;
    for (int i = 0; i < rs.recordCount(); ++i)
        if (db::RowSet::toNumber(rs.valueAt(i, detailColumn)) != 0)
            codes << trimmed(rs, i, codeColumn);
    codes.sort();
    return codes;
}

} // namespace

bool StatisticalPickerSource::leadsToDetail(const QStringList& detailCodes, const QString& code)
{
    // Texts that begin with `code` sort directly from `code` onwards, so looking at the first one
    // not less than it is enough. With details 01-02 and 02-01, code 01 lands on 01-02 and is
    // kept, while 03 lands on the end and is dropped.
    const auto at = std::lower_bound(detailCodes.begin(), detailCodes.end(), code);
    return at != detailCodes.end() && at->startsWith(code);
}

QVector<StatisticalPickerNode> StatisticalPickerSource::tableTypes()
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT Code, Name, Detail, jichuBS, BBBM FROM sldgJiChuBiaoLX ORDER BY CodeXH"));
    // The 0 and 2 are positions in the SELECT above, as are the valueAt indexes below; reordering
    // its columns means changing them too.
    const QStringList details = sortedDetailCodes(rs, 0, 2);
    QVector<StatisticalPickerNode> out;
    for (int i = 0; i < rs.recordCount(); ++i) {
        const QString code = trimmed(rs, i, 0);
        if (!leadsToDetail(details, code))
            continue;
        // The parent is the code up to its last dash: 01-02-03 hangs under K01-02. A code without
        // a dash, or with its only dash in front, goes under K0.
        const qsizetype dash = code.lastIndexOf(u'-');
        const QString bbbm = trimmed(rs, i, 4);
        const QString name = trimmed(rs, i, 1);
        out.push_back({u'K' + code, dash < 1 ? QStringLiteral("K0") : u'K' + code.left(dash),
                       bbbm.isEmpty() ? name : name + u'(' + bbbm + u')', QString::number(rs.valueAt(i, 3).toInt()),
                       db::RowSet::toNumber(rs.valueAt(i, 2)) != 0});
    }
    return out;
}

QVector<StatisticalPickerNode> StatisticalPickerSource::templateIndicators(const QString& typeCode)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral(
            "SELECT ID, ZB_code, ZBname FROM sldgjichubiaoMB WHERE ZBID > 0 AND code = ? ORDER BY ZB_code, Rowcounts, ID"),
        {typeCode});
    QVector<StatisticalPickerNode> out;
    for (int i = 0; i < rs.recordCount(); ++i)
        out.push_back({QStringLiteral("K%1").arg(rs.valueAt(i, 0).toLongLong()), QString(), db::RowSet::toText(rs.valueAt(i, 2)),
                       trimmed(rs, i, 1), true});
    return out;
}

QVector<StatisticalPickerNode> StatisticalPickerSource::indicators()
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT ID, Code, NAME, PreItem, Detail FROM sldgZHiBiao ORDER BY ID"));
    const QStringList details = sortedDetailCodes(rs, 1, 4);
    QVector<StatisticalPickerNode> out;
    for (int i = 0; i < rs.recordCount(); ++i) {
        const QString code = trimmed(rs, i, 1);
        if (!leadsToDetail(details, code))
            continue;
        // Here the parent comes from PreItem, an indicator's ID, and not from the code; zero, a
        // negative number or a null puts the node at the top.
        const int parent = rs.valueAt(i, 3).toInt();
        out.push_back({QStringLiteral("K%1").arg(rs.valueAt(i, 0).toLongLong()),
                       parent > 0 ? QStringLiteral("K%1").arg(parent) : QStringLiteral("K0"), trimmed(rs, i, 2), code,
                       db::RowSet::toNumber(rs.valueAt(i, 4)) != 0});
    }
    return out;
}

} // namespace qm::common
