/*
 * Builds the SQL conditions that tell by user code whose documents may be edited or audited, and
 * adds two direct checks. Codes are bound as values, while aliases and column names go into the
 * statement's text, so those must be names written in the program.
 */
#include "common/entry/DocumentRights.h"

#include "core/UserStamp.h"
#include "platform/db/Connection.h"

namespace qm::common {

// The bracket ends the code: for "A1" the first three characters must be "A1[", so a stamp
// beginning "A10[" does not match.
core::SqlCondition DocumentRights::stampIs(const QString& column, const QString& code)
{
    // A stamp without "[" is a code as a whole, as core::stampCode reads it.
    return {QStringLiteral("(substr(%1, 1, ?) = ? OR %1 = ?)").arg(column),
            {static_cast<int>(code.size()) + 1, code + u'[', code}};
}

core::SqlCondition DocumentRights::editable(const QString& alias, const QString& userCode)
{
    const core::SqlCondition own = stampIs(alias + QStringLiteral(".LoginUser"), userCode);
    // The user's own condition comes first in the text, so its parameters must come before the
    // account code.
    return {QStringLiteral("(%1 OR EXISTS (SELECT 1 FROM EditDJ e WHERE e.AccountID = ? "
                           "AND substr(%2.LoginUser, 1, length(e.EditID) + 1) = e.EditID || '['))")
                .arg(own.sql, alias),
            own.params + QVariantList{userCode}};
}

core::SqlCondition DocumentRights::auditable(const QString& alias, const QString& userCode)
{
    // Type and maker are tested on the same row: rights for type X with maker A and type Y with
    // maker B do not open a type X document made by B.
    return {QStringLiteral("EXISTS (SELECT 1 FROM Fn_StringSplitToTableXML_PJlxQX r WHERE r.AccountID = ? "
                           "AND r.pjlx = %1.code AND substr(%1.LoginUser, 1, length(r.ID) + 1) = r.ID || '[')")
                .arg(alias),
            {userCode}};
}

core::SqlCondition DocumentRights::unauditedOrBy(const QString& alias, const QString& userCode)
{
    const core::SqlCondition by = stampIs(alias + QStringLiteral(".ShengHeRen"), userCode);
    // The outer parentheses hold the OR together when the condition is joined to others by AND.
    return {QStringLiteral("(%1.ShengHeRen IS NULL OR %2)").arg(alias, by.sql), by.params};
}

bool DocumentRights::auditedByAnother(bool audited, const QString& auditor, const QString& maker)
{
    // Codes are compared rather than whole stamps, so a different name in the brackets does not
    // make the auditor somebody else.
    return audited && !auditor.isEmpty() && !maker.isEmpty() && core::stampCode(auditor) != core::stampCode(maker);
}

bool DocumentRights::auditsOwnType(db::Connection& connection, const QString& userCode, const QString& billType)
{
    // The user code is bound twice, as the account holding the right and as the maker it names.
    return connection
               .scalar(QStringLiteral("SELECT count(*) FROM Fn_StringSplitToTableXML_PJlxQX WHERE AccountID = ? AND ID = ? "
                                      "AND pjlx = ?"),
                       {userCode, userCode, billType})
               .toInt()
           > 0;
}

} // namespace qm::common
