#include "accounts/common/AccountScope.h"

#include "core/CodeCondition.h"
#include "platform/db/Connection.h"

namespace qm::accounts {

SqlCondition SqlCondition::operator&&(const SqlCondition& other) const
{
    if (sql.isEmpty())
        return other;
    if (other.sql.isEmpty())
        return *this;
    return {sql + QStringLiteral(" AND ") + other.sql, params + other.params};
}

SqlCondition AccountScope::account(const QString& column, const QString& code)
{
    return {column + QStringLiteral(" = ?"), {code}};
}

namespace {

SqlCondition fromCodeCondition(const core::CodeCondition& c)
{
    return {c.sql, c.params};
}

} // namespace

SqlCondition AccountScope::subAccounts(const QString& column, const QString& code)
{
    return fromCodeCondition(core::CodeCondition::below(column, code));
}

SqlCondition AccountScope::accountAndSubAccounts(const QString& column, const QString& code)
{
    return fromCodeCondition(core::CodeCondition::codeAndBelow(column, code));
}

SqlCondition AccountScope::beginsWith(const QString& column, const QString& prefix)
{
    return fromCodeCondition(core::CodeCondition::beginsWith(column, prefix));
}

bool AccountScope::anyRow(db::Connection& connection, const QString& table, const SqlCondition& condition)
{
    return connection.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(table, condition.sql), condition.params)
               .recordCount() > 0;
}

} // namespace qm::accounts
