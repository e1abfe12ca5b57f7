#include "core/SqlCondition.h"

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/SqlDialect.h"

#include <QStringList>

#include <algorithm>

namespace qm::core {

SqlCondition SqlCondition::operator&&(const SqlCondition& other) const
{
    SqlCondition both = *this;
    both &= other;
    return both;
}

SqlCondition& SqlCondition::operator&=(const SqlCondition& other)
{
    if (other.isEmpty())
        return *this;
    sql = isEmpty() ? other.sql : sql + QStringLiteral(" AND ") + other.sql;
    params += other.params;
    return *this;
}

SqlCondition SqlCondition::inList(const QString& column, const QVariantList& values)
{
    QStringList marks;
    marks.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    return {column + QStringLiteral(" IN (") + marks.join(u',') + u')', values};
}

QVector<SqlCondition> SqlCondition::inLists(const QString& column, const QVariantList& values, qsizetype each)
{
    QVector<SqlCondition> parts;
    for (qsizetype from = 0; from < values.size(); from += each)
        parts << inList(column, values.mid(from, each));
    return parts;
}

SqlCondition SqlCondition::inValues(db::Engine engine, const QString& column, const QVariantList& values)
{
    if (values.size() <= kValuesAStatement)
        return inList(column, values);
    const auto [sql, params] = db::jsonValues(engine, values);
    return {column + QStringLiteral(" IN (") + sql + u')', params};
}

SqlCondition SqlCondition::always()
{
    return {QStringLiteral("1=1"), {}};
}

SqlCondition SqlCondition::never()
{
    return {QStringLiteral("1=0"), {}};
}

bool anyRow(db::Connection& connection, const QString& table, const SqlCondition& condition)
{
    return connection.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(table, condition.sql), condition.params)
               .recordCount()
           > 0;
}

} // namespace qm::core
