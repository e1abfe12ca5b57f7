#include "sumcraft/client/SumcraftBus.h"

#include <QDBusMessage>

namespace qm::sumcraft::SumcraftBus {

namespace {
constexpr int kDefaultIdleMs = 60'000;
}

QString serviceName()
{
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
    const int ms = qEnvironmentVariableIntValue("QUILLMARK_SUMCRAFT_IDLE_MS", &ok);
    return ok && ms > 0 ? ms : kDefaultIdleMs;
}

QString errorMessage(const db::DbError& error)
{
    return error.wireText();
}

db::DbError toDbError(const QDBusMessage& reply)
{
    const QString text = reply.errorMessage();
    if (reply.errorName() == databaseErrorName()) {
        if (std::optional<db::DbError> error = db::DbError::fromWireText(text))
            return *error;
    }
    return db::DbError(db::DbError::kGenericFailure, text.isEmpty() ? reply.errorName() : text);
}

} // namespace qm::sumcraft::SumcraftBus
