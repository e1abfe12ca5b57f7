#pragma once

// Receiving a unit's report file: the file a unit sent, named by its report prefix and the date
// text, is copied under the unit's registered name into a folder of the user's choice.

#include <QString>

namespace qm::db {
class Connection;
}

namespace qm::reports {

// The name of the unit whose report prefix is `prefix` (the first by prefix); empty for none.
QString UnitNameByPrefix(db::Connection& connection, const QString& prefix);

// The received copy's name: the unit's name in place of the prefix that begins `fileName`.
QString receivedName(const QString& fileName, const QString& prefix, const QString& unitName);

// Copies `source` over `target`: a complete copy is written beside the target first and renamed
// over it, so that a failed copy leaves the old target. When both name the same file nothing is
// touched. False with `error` set when the copy failed.
bool receiveUnitFile(const QString& source, const QString& target, QString* error);

} // namespace qm::reports
