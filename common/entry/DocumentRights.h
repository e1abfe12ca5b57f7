#pragma once

// Whose documents a user may edit and audit, as conditions with bound values over a master
// table's alias. Stamps ("code[name]") are compared by their code, exactly: in SQL the stamp
// begins with the code and "[", which reads alike on both engines; a stamp without "[" is compared
// whole.

#include "core/SqlCondition.h"

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

class DocumentRights {
public:
    // The stamp in `column` is the user's with code `code`.
    static core::SqlCondition stampIs(const QString& column, const QString& code);
    // The maker is the user, or a maker whose documents the user may edit (EditDJ).
    static core::SqlCondition editable(const QString& alias, const QString& userCode);
    // The user may audit this maker's documents of this document's type: one audit right that
    // names both, as a pair.
    static core::SqlCondition auditable(const QString& alias, const QString& userCode);
    // Not audited, or audited by the user.
    static core::SqlCondition unauditedOrBy(const QString& alias, const QString& userCode);
    // A document audited by someone other than its maker, which neither may change any more. A
    // missing stamp never locks.
    static bool auditedByAnother(bool audited, const QString& auditor, const QString& maker);
    // The user may audit the documents of this type that the user made.
    static bool auditsOwnType(db::Connection& connection, const QString& userCode, const QString& billType);
};

} // namespace qm::common
