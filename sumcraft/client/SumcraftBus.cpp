/*
 * Holds the D-Bus names, the idle time and the error conversions that server and client must
 * share; the two environment variables are read afresh on each call.
 */
#include "sumcraft/client/SumcraftBus.h"

#include "platform/bus/BusError.h"

#include <QDBusMessage>

namespace qm::sumcraft::SumcraftBus {

namespace {
constexpr int kDefaultIdleMs = 60'000;
} // namespace

QString serviceName()
{
    // A variable set to an empty text counts as unset.
    const QString named = qEnvironmentVariable("QUILLMARK_SUMCRAFT_SERVICE");
    return named.isEmpty() ? QStringLiteral("Sumcraft.ClsFun") : named;
}

QString factoryPath()
{
    return QStringLiteral("/ClsFun");
}

QString factoryInterface()
{
    return QStringLiteral("Sumcraft.Factory");
}

QString objectPath(quint32 id)
{
    return factoryPath() + u'/' + QString::number(id);
}

QString objectInterface()
{
    return QStringLiteral("Sumcraft.ClsFun");
}

QString databaseErrorName()
{
    return QStringLiteral("Sumcraft.Error.Database");
}

QString endingErrorName()
{
    return QStringLiteral("Sumcraft.Error.Ending");
}

int idleMs()
{
    bool ok = false;
    // Unset, non-numeric, zero and negative values all give 60,000 ms: "500" gives 500, while "0"
    // parses but fails the test.
    const int ms = qEnvironmentVariableIntValue("QUILLMARK_SUMCRAFT_IDLE_MS", &ok);
    return ok && ms > 0 ? ms : kDefaultIdleMs;
}

QString errorMessage(const db::DbError& error)
{
    return bus::errorMessage(error);
}

db::DbError toDbError(const QDBusMessage& reply)
{
    return bus::toDbError(reply, databaseErrorName());
}

} // namespace qm::sumcraft::SumcraftBus
