#pragma once

// Receiving a unit's report file: the file a unit sent, named by its report prefix and the date
// text, is copied under the unit's registered name into a folder of the user's choice.

#include "common/lists/StoreResult.h"

#include <QString>

#include <chrono>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::reports {

// The name of the unit whose report prefix is `prefix` (the first by prefix); empty for none.
QString UnitNameByPrefix(db::Connection& connection, const QString& prefix);

// The received copy's name: the unit's name in place of the prefix that begins `fileName`.
QString receivedName(const QString& fileName, const QString& prefix, const QString& unitName);

// Copies `source` over `target` as a complete copy (WorkbookSave), under the target's lock
// (SharedFile), so that two workstations receiving the same file take turns. When both name the
// same file nothing is touched. Refused with the lock's busy text when another workstation holds
// the target longer than `wait`, or with the failure when the copy fails.
common::StoreResult receiveUnitFile(const QString& source, const QString& target,
                                    std::chrono::milliseconds wait = std::chrono::seconds(30));

} // namespace qm::reports
