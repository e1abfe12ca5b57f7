#pragma once

#include <QStringList>

namespace qm::db {

// Splits a script into statements at ";" outside quotes, comments and $$-quoted bodies.
// Comments are dropped; empty statements are skipped.
QStringList splitSqlScript(const QString& script);

} // namespace qm::db
