#pragma once

// The statistical sheets a user may audit and the audit mark written on them: the audit list
// store of the settlement documents with the sheet header and its rows as its tables, so that
// single writes land only while the sheet is as the window read it and its row holds what the list
// read, and each batch pass is one transaction that skips sheets changed meanwhile.

#include "common/entry/AuditListStore.h"

#include <QString>
#include <QVector>

namespace qm::statistics {

class SheetAuditStore : public common::AuditListStore {
public:
    explicit SheetAuditStore(db::Connection& connection) : AuditListStore(connection, table()) {}

    static common::AuditTable table();
    // Numbered sheets of the detail type `typeCode`, of every period, not audited or audited by
    // the user `userCode`; over the header "m" joined to its type "t".
    static core::SqlCondition listCondition(const QString& typeCode, const QString& userCode);

    // By type code, date and number.
    QVector<common::AuditRow> list(const QString& typeCode, const QString& userCode)
    {
        return read(listCondition(typeCode, userCode));
    }
};

} // namespace qm::statistics
