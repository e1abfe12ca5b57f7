#include "sumcraft/HeldReads.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "sumcraft/AuxFilter.h"
#include "sumcraft/FunErrors.h"

#include <QSet>

#include <algorithm>

#include <optional>

namespace qm::sumcraft {

namespace {

QString statementKey(const QString& sql, const QVariantList& params)
{
    QString key = sql;
    for (const QVariant& p : params)
        key += QChar(0x1f) + QString::number(p.typeId()) + u':' + (p.isNull() ? QStringLiteral("\x01") : p.toString());
    return key;
}

std::optional<qint64> itemId(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    if (!ok || value.isNull())
        return std::nullopt;
    return id;
}

QString selectList(const QVector<HeldReads::SumColumn>& sums)
{
    QStringList list;
    for (const HeldReads::SumColumn& s : sums)
        list << s.sql + QStringLiteral(" AS ") + s.name;
    return list.join(QStringLiteral(", "));
}

} // namespace

void HeldReads::release()
{
    m_held = false;
    m_rows.clear();
}

db::RowSet HeldReads::query(const QString& sql, const QVariantList& params)
{
    if (!m_held)
        return m_connection.query(sql, params);
    const QString key = statementKey(sql, params);
    auto it = m_rows.find(key);
    if (it == m_rows.end())
        it = m_rows.insert(key, m_connection.query(sql, params));
    db::RowSet rows = *it;
    rows.moveFirst();
    return rows;
}

db::RowSet HeldReads::sums(const QVector<SumColumn>& sums, const QString& tables, const core::SqlCondition& where,
                           const AuxFilter* filter, const QString& lines)
{
    const QString select = QStringLiteral("SELECT ") + selectList(sums) + QStringLiteral(" FROM ") + tables;
    if (!filter)
        return query(select + QStringLiteral(" WHERE ") + where.sql, where.params);
    if (filter->isEmpty())
        throw FunErrors::emptyCondition();
    // Items that are not whole numbers are left to the database to compare.
    bool grouped = m_held;
    for (const AuxFilter::Term& t : filter->terms())
        for (const QVariant& id : t.ids)
            grouped = grouped && itemId(id).has_value();
    if (grouped)
        return groupedSums(sums, tables, where, *filter, lines);
    const core::SqlCondition narrowed = where && filter->voucherCondition(m_connection, lines);
    return query(select + QStringLiteral(" WHERE ") + narrowed.sql, narrowed.params);
}

db::RowSet HeldReads::groupedSums(const QVector<SumColumn>& sums, const QString& tables, const core::SqlCondition& where,
                                  const AuxFilter& filter, const QString& lines)
{
    const auto column = [&](const AuxFilter::Term& t) {
        return lines + u'.' + db::quoteIdentifier(m_connection.engine(), t.column);
    };
    QStringList columns;
    for (const AuxFilter::Term& t : filter.terms())
        columns << column(t);
    columns.removeDuplicates();
    const QString groupBy = columns.join(QStringLiteral(", "));
    const db::RowSet groups = query(QStringLiteral("SELECT ") + groupBy + QStringLiteral(", ") + selectList(sums)
                                        + QStringLiteral(" FROM ") + tables + QStringLiteral(" WHERE ") + where.sql
                                        + QStringLiteral(" GROUP BY ") + groupBy,
                                    where.params);

    struct Passing {
        qsizetype at;
        QSet<qint64> ids;
    };
    QVector<Passing> passing;
    for (const AuxFilter::Term& t : filter.terms()) {
        Passing p{columns.indexOf(column(t)), {}};
        for (const QVariant& id : t.ids)
            p.ids.insert(*itemId(id));
        passing << p;
    }
    QVector<std::optional<qint64>> totals(sums.size());
    for (int r = 0; r < groups.recordCount(); ++r) {
        const QVector<QVariant>& row = groups.row(r);
        const bool passes = std::all_of(passing.cbegin(), passing.cend(), [&](const Passing& p) {
            const std::optional<qint64> item = itemId(row.at(p.at));
            return item && p.ids.contains(*item);
        });
        if (!passes)
            continue;
        for (qsizetype s = 0; s < sums.size(); ++s) {
            const QVariant v = row.at(columns.size() + s);
            if (!v.isNull())
                totals[s] = totals.at(s).value_or(0) + db::RowSet::toWholeNumber(v);
        }
    }
    QStringList names;
    QVector<QVariant> values;
    for (qsizetype s = 0; s < sums.size(); ++s) {
        names << sums.at(s).name;
        values << (totals.at(s) ? QVariant(*totals.at(s)) : QVariant());
    }
    return db::RowSet(names, {values});
}

} // namespace qm::sumcraft
