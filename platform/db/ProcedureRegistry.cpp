/*
 * Keeps a process-wide table of C++ functions under normalised names and runs them by name. add(),
 * contains() and call() share one hash, and key() gives procedures and parameters alike the same
 * spelling rule.
 */
#include "platform/db/ProcedureRegistry.h"

#include "platform/db/DbError.h"

#include <QHash>

namespace qm::db {

namespace {

QHash<QString, Procedure>& procedures()
{
    // Built on first use, so add() may run even from another file's static initialiser.
    static QHash<QString, Procedure> registry;
    return registry;
}

QString key(const QString& name)
{
    QString k = name.trimmed().toLower();
    // One leading "@" goes after the trimming: " @BianHao " becomes "bianhao".
    if (k.startsWith(u'@'))
        k.remove(0, 1);
    return k;
}

qsizetype find(const ProcParams& params, const QString& name)
{
    const QString k = key(name);
    for (qsizetype i = 0; i < params.size(); ++i)
        if (key(params.at(i).name) == k)
            return i;
    throw DbError(DbError::kGenericFailure, QStringLiteral("缺少参数 ") + name);
}

} // namespace

ProcParam& param(ProcParams& params, const QString& name)
{
    return params[find(params, name)];
}

const QVariant& paramValue(const ProcParams& params, const QString& name)
{
    return params.at(find(params, name)).value;
}

void ProcedureRegistry::add(const QString& name, const Procedure& procedure)
{
    // A second procedure under an equal key replaces the first.
    procedures().insert(key(name), procedure);
}

bool ProcedureRegistry::contains(const QString& name)
{
    return procedures().contains(key(name));
}

RowSet ProcedureRegistry::call(Connection& connection, const QString& name, ProcParams& params)
{
    const auto it = procedures().constFind(key(name));
    if (it == procedures().constEnd())
        throw DbError(2812, QStringLiteral("找不到存储过程 '%1'。").arg(name));
    // `params` goes by reference, so the caller sees what the procedure puts in it.
    return (*it)(connection, params);
}

} // namespace qm::db
