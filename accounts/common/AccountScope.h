#pragma once

#include "core/SqlCondition.h"

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

using core::SqlCondition;

// Conditions on a column that holds account codes. Codes compare exactly; the LIKE patterns
// escape the wildcards, so a code is never read as a pattern.
class AccountScope {
public:
    static SqlCondition account(const QString& column, const QString& code);
    static SqlCondition subAccounts(const QString& column, const QString& code);
    static SqlCondition accountAndSubAccounts(const QString& column, const QString& code);
    static SqlCondition beginsWith(const QString& column, const QString& prefix);

    // Whether `table` (a name written in the program, never outside text) has a row that meets
    // the condition; asks for one row at most.
    static bool anyRow(db::Connection& connection, const QString& table, const SqlCondition& condition);
};

} // namespace qm::accounts
