#include "accounts/common/AccountScope.h"

#include "accounts/common/AccountCode.h"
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

SqlCondition AccountScope::subAccounts(const QString& column, const QString& code)
{
    return {column + QStringLiteral(" LIKE ? ESCAPE '\\'"), {AccountCode::subAccountPattern(code)}};
}

SqlCondition AccountScope::accountAndSubAccounts(const QString& column, const QString& code)
{
    return {QStringLiteral("(%1 = ? OR %1 LIKE ? ESCAPE '\\')").arg(column), {code, AccountCode::subAccountPattern(code)}};
}

SqlCondition AccountScope::beginsWith(const QString& column, const QString& prefix)
{
    return {column + QStringLiteral(" LIKE ? ESCAPE '\\'"), {AccountCode::prefixPattern(prefix)}};
}

bool AccountScope::anyRow(db::Connection& connection, const QString& table, const SqlCondition& condition)
{
    return connection.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(table, condition.sql), condition.params)
               .recordCount() > 0;
}

} // namespace qm::accounts
