#include "sumcraft/TreeJoins.h"

#include "platform/db/Engine.h"

namespace qm::sumcraft::TreeJoins {

namespace {

// The rows `alias` whose `column` is `value`. A server looks them up one by one only through a
// lateral subquery it may not flatten (OFFSET 0); SQLite takes a CROSS JOIN in the order written.
QString joined(db::Engine engine, const QString& table, const QString& alias, const QString& column, const QString& value)
{
    if (engine == db::Engine::Postgresql)
        return QStringLiteral("CROSS JOIN LATERAL (SELECT * FROM %1 WHERE %2 = %3 OFFSET 0) %4").arg(table, column, value, alias);
    return QStringLiteral("CROSS JOIN %1 %2 ON %2.%3 = %4").arg(table, alias, column, value);
}

} // namespace

QString children(db::Engine engine, const QString& table, const QString& from, const QString& alias)
{
    return joined(engine, table, alias, QStringLiteral("PreItem"), from + QStringLiteral(".ID"));
}

QString parent(db::Engine engine, const QString& table, const QString& from, const QString& alias)
{
    return joined(engine, table, alias, QStringLiteral("ID"), from + QStringLiteral(".PreItem"));
}

} // namespace qm::sumcraft::TreeJoins
