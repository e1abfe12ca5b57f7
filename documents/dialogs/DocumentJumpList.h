#pragma once

// The documents the jump dialog offers: in entry mode the current month's documents of the
// template that the user may edit, unsettled and not audited by another; in audit mode every
// numbered, unsettled document of a leaf type that the user may audit, not audited by another.

#include "common/entry/JumpEntry.h"
#include "core/DocumentPrintSource.h"
#include "core/SqlCondition.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

using common::JumpEntry;

struct JumpRequest {
    core::DocumentSide side = core::DocumentSide::Sales;
    bool auditMode = false;
    QString billType; // the template in use (entry mode)
    QDate workDate;   // its month (entry mode)
    QString userCode;
};

class DocumentJumpList {
public:
    // The condition of entry mode over the master table "m" joined to its type "t".
    static core::SqlCondition entryCondition(const JumpRequest& request);
    // By type code, then number.
    static QVector<JumpEntry> read(db::Connection& connection, const JumpRequest& request);
    // The stored document `autoNum` still meets the entry condition of `request`: read again
    // before an edit starts and inside the writes of the entry, since another workstation may
    // have settled, audited or made it over, or taken the user's edit right (EditDJ) away.
    static bool entryLists(db::Connection& connection, const JumpRequest& request, int autoNum);
};

} // namespace qm::documents
