#pragma once

// The sheets the jump dialog offers. Entry mode: the business month's sheets of the type in use
// that the user made or may edit for their maker (EditDJ), unaudited or audited by the user; by
// number. Audit mode: every numbered sheet of a detail type, unaudited or audited by the user; by
// type, date and number. Users are compared by the code of their stamps.

#include "common/entry/JumpEntry.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::statistics {

struct SheetJumpRequest {
    bool auditMode = false;
    QString typeCode; // entry mode
    QDate workDate;   // entry mode: its month
    QString userCode;
};

class SheetJumpList {
public:
    static QVector<common::JumpEntry> read(db::Connection& connection, const SheetJumpRequest& request);
};

} // namespace qm::statistics
