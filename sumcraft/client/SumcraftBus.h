#pragma once

#include "platform/db/DbError.h"

#include <QString>

class QDBusMessage;

// What Sumcraft and its clients agree on over the D-Bus session bus: where ClsFun objects are
// made and served, and how a failure of an untrapped member comes back (its number and
// description).
namespace qm::sumcraft::SumcraftBus {

// "Sumcraft.ClsFun" unless QUILLMARK_SUMCRAFT_SERVICE names another (tests run several servers
// on one bus).
QString serviceName();
QString factoryPath();          // "/ClsFun": Create makes an object
QString factoryInterface();     // "Sumcraft.Factory"
QString objectPath(quint32 id); // "/ClsFun/<id>": one ClsFun object
QString objectInterface();      // "Sumcraft.ClsFun"
QString databaseErrorName();
QString endingErrorName(); // the process is ending: start a new one

// How long the server waits without objects before it ends; QUILLMARK_SUMCRAFT_IDLE_MS sets
// another time (tests).
int idleMs();

QString errorMessage(const db::DbError& error);
// A D-Bus error reply as the failure it carries, or a generic failure for any other.
db::DbError toDbError(const QDBusMessage& errorReply);

} // namespace qm::sumcraft::SumcraftBus
