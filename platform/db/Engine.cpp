/*
 * Gives each engine its one written name and reads names back, accepting more spellings than it
 * writes.
 */
#include "platform/db/Engine.h"

#include "platform/db/DbError.h"

namespace qm::db {

QString engineName(Engine engine)
{
    return engine == Engine::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgresql");
}

Engine engineFromName(const QString& name)
{
    // Trimmed and lowered first, so " PG " is read as Postgresql.
    const QString n = name.trimmed().toLower();
    if (n == u"sqlite")
        return Engine::Sqlite;
    if (n == u"postgresql" || n == u"postgres" || n == u"pg")
        return Engine::Postgresql;
    throw DbError(DbError::kGenericFailure, QStringLiteral("未知的数据库引擎: ") + name);
}

} // namespace qm::db
