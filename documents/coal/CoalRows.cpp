/*
 * Gives the coal classes common refusals for failed writes and translates between a variety's name
 * and the ID text a line stores. A writer calls unchanged() inside its transaction, before its
 * UPDATE or DELETE, and passes on the refusal it gets. Overflow and a missing current row are
 * returned as DbError objects for the caller to throw.
 */
#include "documents/coal/CoalRows.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RowSet.h"
#include "platform/ui/Messages.h"

namespace qm::documents::coal {

namespace {
constexpr int kChangedMeanwhile = -2147217864;
constexpr int kNoCurrentRow = db::DbError::kNoCurrentRecord;
constexpr int kUnknownVariety = 5;
} // namespace

common::StoreResult changedMeanwhile()
{
    return common::StoreResult::refused(
        ui::errorText(kChangedMeanwhile, QStringLiteral("找不到要更新的行。一些值可能已在最后一次读取后已更改。")),
        ui::Icon::Critical);
}

db::DbError overflow()
{
    return db::DbError(6, QStringLiteral("溢出"));
}

db::DbError noCurrentRow()
{
    return db::DbError(kNoCurrentRow,
                       QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前的记录已被删除，所要求的操作要求一个当前的记录。"));
}

// Compares position by position, so the statement must list its columns in the cursor's order.
// Null is tested apart from the text, which makes Null and an empty text count as a change. A
// result of no row or of several rows is refused as well.
common::StoreResult unchanged(db::Connection& connection, const QString& sql, const QVariantList& params,
                              const QVector<QVariant>& seen)
{
    const db::RowSet now = connection.query(sql, params);
    if (now.recordCount() != 1)
        return changedMeanwhile();
    const QVector<QVariant>& row = now.row(0);
    for (int i = 0; i < row.size() && i < seen.size(); ++i)
        if (row[i].isNull() != seen[i].isNull() || db::RowSet::toText(row[i]) != db::RowSet::toText(seen[i]))
            return changedMeanwhile();
    return common::StoreResult::done();
}

QString varietyJoin(const QString& varietyAlias, const QString& lineAlias)
{
    // With aliases g and c this yields CAST(g.ID AS VARCHAR(20)) = c.PingZhong. A line storing
    // "012" does not join to item 12, although varietyName() would read it as 12.
    return QStringLiteral("CAST(%1.ID AS VARCHAR(20)) = %2.PingZhong").arg(varietyAlias, lineAlias);
}

QString varietyName(db::Connection& connection, const QString& lineValue)
{
    bool numeric = false;
    // Text that is empty, not a number or beyond the int range ends here without a query.
    const int id = lineValue.trimmed().toInt(&numeric);
    if (!numeric)
        return {};
    return db::RowSet::toText(connection.scalar(QStringLiteral("SELECT NAME FROM GRHS_ID WHERE ID = ?"), {id}));
}

QString varietyValue(db::Connection& connection, const QString& name)
{
    // min() always returns one row, Null when the name is unknown. If items 4 and 9 share a name,
    // "4" is stored.
    const QVariant id = connection.scalar(QStringLiteral("SELECT min(ID) FROM GRHS_ID WHERE NAME = ?"), {name});
    if (id.isNull())
        throw db::DbError(kUnknownVariety, QStringLiteral("品种<") + name + QStringLiteral(">不在品种列表中"));
    return QString::number(db::RowSet::toWholeNumber(id));
}

} // namespace qm::documents::coal
