/*
 * Builds SQL conditions on a code column, each pairing its text with the values to bind, and hands
 * them to anyRow to test a table. The exact match is made here, the prefix forms by CodeCondition.
 */
#include "accounts/common/AccountScope.h"

#include "core/CodeCondition.h"

namespace qm::accounts {

SqlCondition AccountScope::account(const QString& column, const QString& code)
{
    // The code travels as a bound value, but the column name becomes part of the SQL text, so it
    // must come from the program.
    return {column + QStringLiteral(" = ?"), {code}};
}

SqlCondition AccountScope::subAccounts(const QString& column, const QString& code)
{
    return core::CodeCondition::below(column, code);
}

SqlCondition AccountScope::accountAndSubAccounts(const QString& column, const QString& code)
{
    return core::CodeCondition::codeAndBelow(column, code);
}

SqlCondition AccountScope::beginsWith(const QString& column, const QString& prefix)
{
    return core::CodeCondition::beginsWith(column, prefix);
}

bool AccountScope::anyRow(db::Connection& connection, const QString& table, const SqlCondition& condition)
{
    return core::anyRow(connection, table, condition);
}

} // namespace qm::accounts
