/*
 * Client side of the Brenvio link, in which each object is one registered client. The constructor
 * attaches and keeps the cookie it is given, the public methods send blocking calls through
 * call(), and the destructor hands the cookie back. Error replies are turned into db::DbError on
 * the way.
 */
#include "core/BrenvioLink.h"

#include "core/BrenvioBus.h"
#include "platform/bus/BusProgram.h"
#include "platform/db/DbError.h"

#include <QDBusConnection>

namespace qm::core {

namespace {

constexpr int kCallTimeoutMs = 60'000;
// The first client waits while Brenvio fetches the credentials (up to 20 s) and opens the
// central database.
constexpr int kAttachTimeoutMs = 120'000;
// Kept short because the destructor blocks for this long at worst.
constexpr int kReleaseTimeoutMs = 5'000;

QDBusConnection sessionBus()
{
    return QDBusConnection::sessionBus();
}

// Made for each use: tests name another service through the environment.
bus::BusProgram brenvio()
{
    return bus::BusProgram({BrenvioBus::serviceName(), QStringLiteral("brenvio"),
                            QStringLiteral("无法连接数据链接组件 Brenvio："), BrenvioBus::endingErrorName(), 1});
}

} // namespace

QString BrenvioLink::programPath()
{
    return bus::BusProgram::programPath(QStringLiteral("brenvio"));
}

BrenvioLink::BrenvioLink()
{
    attach();
}

void BrenvioLink::attach()
{
    const QDBusMessage reply =
        brenvio().attach(QDBusMessage::createMethodCall(BrenvioBus::serviceName(), BrenvioBus::objectPath(),
                                                        BrenvioBus::interfaceName(), QStringLiteral("Attach")),
                         kAttachTimeoutMs);
    // A reply without a cookie counts as a failure as well. Throwing here ends the constructor, so
    // the destructor does not run and no Release is sent for a client that never got a cookie.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        throw BrenvioBus::toDbError(reply);
    m_cookie = reply.arguments().constFirst().toUInt();
}

BrenvioLink::~BrenvioLink()
{
    QDBusMessage msg = QDBusMessage::createMethodCall(BrenvioBus::serviceName(), BrenvioBus::objectPath(),
                                                      BrenvioBus::interfaceName(), QStringLiteral("Release"));
    msg << m_cookie;
    // The reply is ignored on purpose: a destructor must not throw, and a failed call comes back
    // as an error message rather than an exception.
    sessionBus().call(msg, QDBus::Block, kReleaseTimeoutMs);
}

// Blocks the calling thread until the reply or the timeout. Unlike attach, it goes straight to the
// bus and not through BusProgram. It checks only the reply's type, so the number of arguments is
// left to the caller.
QDBusMessage BrenvioLink::call(const QString& method, const QVariantList& args, int timeoutMs)
{
    QDBusMessage msg =
        QDBusMessage::createMethodCall(BrenvioBus::serviceName(), BrenvioBus::objectPath(), BrenvioBus::interfaceName(), method);
    msg.setArguments(args);
    const QDBusMessage reply = sessionBus().call(msg, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw BrenvioBus::toDbError(reply);
    return reply;
}

db::RowSet BrenvioLink::GetUserTable(const QString& Temp)
{
    const QDBusMessage reply = call(QStringLiteral("GetUserTable"), {Temp}, kCallTimeoutMs);
    // A missing argument becomes an empty array, which unpackRowSet rejects with a DbError.
    return BrenvioBus::unpackRowSet(reply.arguments().value(0).toByteArray());
}

qint16 BrenvioLink::ChangeMM(const QString& UserID, const QString& OldMM, const QString& NewMM)
{
    const QDBusMessage reply = call(QStringLiteral("ChangeMM"), {UserID, OldMM, NewMM}, kCallTimeoutMs);
    return static_cast<qint16>(reply.arguments().value(0).toInt());
}

std::optional<db::RowSet> BrenvioLink::ZhangTao()
{
    const QDBusMessage reply = call(QStringLiteral("ZhangTao"), {}, kCallTimeoutMs);
    // The first value tells whether a row set follows, which keeps "no central link" apart from an
    // empty list.
    if (!reply.arguments().value(0).toBool())
        return std::nullopt;
    return BrenvioBus::unpackRowSet(reply.arguments().value(1).toByteArray());
}

QString BrenvioLink::CheckUser(const QString& UserID, QString& Name, const QString& password, const QString& ZhangTao,
                               QStringList& QX, QString& KJZG)
{
    const QDBusMessage reply = call(QStringLiteral("CheckUser"), {UserID, Name, password, ZhangTao, QX, KJZG}, kCallTimeoutMs);
    const QVariantList out = reply.arguments();
    // The reply carries the result first, then the new Name, QX and KJZG. Counting them before the
    // first assignment leaves the caller's variables untouched when this throws.
    if (out.size() != 4)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("数据链接返回的结果不完整"));
    Name = out.at(1).toString();
    QX = out.at(2).toStringList();
    KJZG = out.at(3).toString();
    return out.at(0).toString();
}

} // namespace qm::core
