#include "core/BrenvioLink.h"

#include "core/BrenvioBus.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace qm::core {

namespace {

constexpr int kCallTimeoutMs = 60'000;
// The first client waits while Brenvio fetches the credentials (up to 20 s) and opens the
// central database.
constexpr int kAttachTimeoutMs = 120'000;
constexpr int kStartTimeoutMs = 15'000;
constexpr int kReleaseTimeoutMs = 5'000;
constexpr int kPollMs = 20;

QDBusConnection bus()
{
    return QDBusConnection::sessionBus();
}

bool registered()
{
    const QDBusConnectionInterface* iface = bus().interface();
    return iface && iface->isServiceRegistered(BrenvioBus::serviceName()).value();
}

// Waits until the service name is (or is no longer) on the bus.
bool waitFor(bool present, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (registered() != present) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

[[noreturn]] void unreachable(const QString& why)
{
    throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("无法连接数据链接组件 Brenvio：") + why);
}

void ensureRunning()
{
    if (!bus().isConnected())
        unreachable(bus().lastError().message());
    if (registered())
        return;
    // Two clients may start it at once; the second program finds the name taken and ends.
    if (!QProcess::startDetached(BrenvioLink::programPath(), {}))
        unreachable(BrenvioLink::programPath());
    if (!waitFor(true, kStartTimeoutMs))
        unreachable(QStringLiteral("程序未响应"));
}

} // namespace

QString BrenvioLink::programPath()
{
    QString folder = qEnvironmentVariable("QUILLMARK_APPDIR");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return QDir(folder).filePath(QStringLiteral("brenvio"));
}

BrenvioLink::BrenvioLink()
{
    attach();
}

void BrenvioLink::attach()
{
    for (int attempt = 0;; ++attempt) {
        ensureRunning();
        QDBusMessage msg = QDBusMessage::createMethodCall(BrenvioBus::serviceName(), BrenvioBus::objectPath(),
                                                          BrenvioBus::interfaceName(), QStringLiteral("Attach"));
        const QDBusMessage reply = bus().call(msg, QDBus::Block, kAttachTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            m_cookie = reply.arguments().constFirst().toUInt();
            return;
        }
        // The process was ending as we came: wait for it to go and start a new one.
        const bool ending = reply.errorName() == BrenvioBus::endingErrorName()
            || reply.errorName() == QDBusError::errorString(QDBusError::ServiceUnknown);
        if (!ending || attempt > 0)
            throw BrenvioBus::toDbError(reply);
        waitFor(false, kStartTimeoutMs);
    }
}

BrenvioLink::~BrenvioLink()
{
    QDBusMessage msg = QDBusMessage::createMethodCall(BrenvioBus::serviceName(), BrenvioBus::objectPath(),
                                                      BrenvioBus::interfaceName(), QStringLiteral("Release"));
    msg << m_cookie;
    bus().call(msg, QDBus::Block, kReleaseTimeoutMs);
}

QDBusMessage BrenvioLink::call(const QString& method, const QVariantList& args, int timeoutMs)
{
    QDBusMessage msg = QDBusMessage::createMethodCall(BrenvioBus::serviceName(), BrenvioBus::objectPath(),
                                                      BrenvioBus::interfaceName(), method);
    msg.setArguments(args);
    const QDBusMessage reply = bus().call(msg, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw BrenvioBus::toDbError(reply);
    return reply;
}

db::RowSet BrenvioLink::GetUserTable(const QString& Temp)
{
    const QDBusMessage reply = call(QStringLiteral("GetUserTable"), {Temp}, kCallTimeoutMs);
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
    if (!reply.arguments().value(0).toBool())
        return std::nullopt;
    return BrenvioBus::unpackRowSet(reply.arguments().value(1).toByteArray());
}

QString BrenvioLink::CheckUser(const QString& UserID, QString& Name, const QString& password, const QString& ZhangTao,
                               QStringList& QX, QString& KJZG)
{
    const QDBusMessage reply =
        call(QStringLiteral("CheckUser"), {UserID, Name, password, ZhangTao, QX, KJZG}, kCallTimeoutMs);
    const QVariantList out = reply.arguments();
    if (out.size() != 4)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("数据链接返回的结果不完整"));
    Name = out.at(1).toString();
    QX = out.at(2).toStringList();
    KJZG = out.at(3).toString();
    return out.at(0).toString();
}

} // namespace qm::core
