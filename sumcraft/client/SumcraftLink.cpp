#include "sumcraft/client/SumcraftLink.h"

#include "platform/db/DbError.h"
#include "sumcraft/client/SumcraftBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace qm::sumcraft {

namespace {

// A report function may run several statements of up to 30 s each.
constexpr int kSumcraftCallTimeoutMs = 300'000;
constexpr int kSumcraftStartTimeoutMs = 15'000;
constexpr int kSumcraftReleaseTimeoutMs = 5'000;
constexpr int kSumcraftPollMs = 20;

QDBusConnection sumcraftBus()
{
    return QDBusConnection::sessionBus();
}

bool sumcraftRegistered()
{
    const QDBusConnectionInterface* iface = sumcraftBus().interface();
    return iface && iface->isServiceRegistered(SumcraftBus::serviceName()).value();
}

// Waits until the service name is (or is no longer) on the bus.
bool waitForSumcraft(bool present, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (sumcraftRegistered() != present) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(kSumcraftPollMs);
    }
    return true;
}

[[noreturn]] void sumcraftUnreachable(const QString& why)
{
    throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("无法连接报表函数组件 Sumcraft：") + why);
}

void ensureSumcraftRunning()
{
    if (!sumcraftBus().isConnected())
        sumcraftUnreachable(sumcraftBus().lastError().message());
    if (sumcraftRegistered())
        return;
    // Two clients may start it at once; the second program finds the name taken and ends.
    if (!QProcess::startDetached(SumcraftLink::programPath(), {}))
        sumcraftUnreachable(SumcraftLink::programPath());
    if (!waitForSumcraft(true, kSumcraftStartTimeoutMs))
        sumcraftUnreachable(QStringLiteral("程序未响应"));
}

QVariant int16(qint16 value)
{
    return QVariant::fromValue<qint16>(value);
}

} // namespace

QString SumcraftLink::programPath()
{
    QString folder = qEnvironmentVariable("QUILLMARK_APPDIR");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return QDir(folder).filePath(QStringLiteral("sumcraft"));
}

SumcraftLink::SumcraftLink()
{
    for (int attempt = 0;; ++attempt) {
        ensureSumcraftRunning();
        const QDBusMessage msg = QDBusMessage::createMethodCall(SumcraftBus::serviceName(), SumcraftBus::factoryPath(),
                                                                SumcraftBus::factoryInterface(), QStringLiteral("Create"));
        const QDBusMessage reply = sumcraftBus().call(msg, QDBus::Block, kSumcraftStartTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            m_path = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
            return;
        }
        // The process was ending as we came: wait for it to go and start a new one.
        const bool ending = reply.errorName() == SumcraftBus::endingErrorName()
            || reply.errorName() == QDBusError::errorString(QDBusError::ServiceUnknown);
        if (!ending || attempt > 1)
            throw SumcraftBus::toDbError(reply);
        waitForSumcraft(false, kSumcraftStartTimeoutMs);
    }
}

SumcraftLink::~SumcraftLink()
{
    const QDBusMessage msg = QDBusMessage::createMethodCall(SumcraftBus::serviceName(), m_path,
                                                            SumcraftBus::objectInterface(), QStringLiteral("Release"));
    sumcraftBus().call(msg, QDBus::Block, kSumcraftReleaseTimeoutMs);
}

QDBusMessage SumcraftLink::call(const QString& member, const QVariantList& args)
{
    QDBusMessage msg = QDBusMessage::createMethodCall(SumcraftBus::serviceName(), m_path,
                                                      SumcraftBus::objectInterface(), member);
    msg.setArguments(args);
    const QDBusMessage reply = sumcraftBus().call(msg, QDBus::Block, kSumcraftCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw SumcraftBus::toDbError(reply);
    return reply;
}

QString SumcraftLink::text(const QString& member, const QVariantList& args)
{
    return call(member, args).arguments().value(0).toString();
}

double SumcraftLink::number(const QString& member, const QVariantList& args)
{
    return call(member, args).arguments().value(0).toDouble();
}

void SumcraftLink::OpenCon(const QString& ConString)
{
    call(QStringLiteral("OpenCon"), {ConString});
}

QString SumcraftLink::CateName(const QString& CateCode)
{
    return text(QStringLiteral("CateName"), {CateCode});
}

QString SumcraftLink::PZName(const QString& CateCode)
{
    return text(QStringLiteral("PZName"), {CateCode});
}

QString SumcraftLink::Unit(const QString& CateCode)
{
    return text(QStringLiteral("Unit"), {CateCode});
}

QString SumcraftLink::PZGg(const QString& CateCode)
{
    return text(QStringLiteral("PZGg"), {CateCode});
}

QString SumcraftLink::PZXh(const QString& CateCode)
{
    return text(QStringLiteral("PZXh"), {CateCode});
}

QString SumcraftLink::tzZBName(const QString& CateCode)
{
    return text(QStringLiteral("tzZBName"), {CateCode});
}

QString SumcraftLink::tzZBTJBm(const QString& CateCode)
{
    return text(QStringLiteral("tzZBTJBm"), {CateCode});
}

QString SumcraftLink::tzUnit(const QString& CateCode)
{
    return text(QStringLiteral("tzUnit"), {CateCode});
}

QString SumcraftLink::tzBBTJBZz(qint16 Year, const QString& BaobiaoCode, const QString& TJBZ)
{
    return text(QStringLiteral("tzBBTJBZz"), {int16(Year), BaobiaoCode, TJBZ});
}

QString SumcraftLink::jxcPiaojuLXName(const QString& CateCode)
{
    return text(QStringLiteral("jxcPiaojuLXName"), {CateCode});
}

QString SumcraftLink::sldgBaobiaoLXName(const QString& CateCode)
{
    return text(QStringLiteral("sldgBaobiaoLXName"), {CateCode});
}

qint16 SumcraftLink::JianZhangMonth()
{
    return static_cast<qint16>(call(QStringLiteral("JianZhangMonth"), {}).arguments().value(0).toInt());
}

QString SumcraftLink::DW()
{
    return text(QStringLiteral("DW"), {});
}

double SumcraftLink::JF(qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw)
{
    return number(QStringLiteral("JF"), {int16(Month), CateCode, RMB, FZHSName, FZHSValue, PzFw});
}

double SumcraftLink::GF(qint16 Year, qint16 Month, const QString& CateCode, const QString& RMB, const QString& PZ,
                        const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    return number(QStringLiteral("GF"), {int16(Year), int16(Month), CateCode, RMB, PZ, FZHSName, FZHSValue, PzFw});
}

double SumcraftLink::DF(qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw)
{
    return number(QStringLiteral("DF"), {int16(Month), CateCode, RMB, FZHSName, FZHSValue, PzFw});
}

double SumcraftLink::XF(qint16 Year, qint16 Month, const QString& CateCode, const QString& RMB, const QString& PZ,
                        const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    return number(QStringLiteral("XF"), {int16(Year), int16(Month), CateCode, RMB, PZ, FZHSName, FZHSValue, PzFw});
}

double SumcraftLink::GDB(qint16 Year, qint16 Month, const QString& CateCode, const QString& SZLX,
                         const QString& tjZBMC, const QString& FZBZName, const QString& FZBZValue, bool ZBFw)
{
    return number(QStringLiteral("GDB"), {int16(Year), int16(Month), CateCode, SZLX, tjZBMC, FZBZName, FZBZValue, ZBFw});
}

double SumcraftLink::ZYB(qint16 Year, qint16 Month, const QString& CateCode, const QString& SZLX,
                         const QString& tjZBMC, const QString& FZBZName, const QString& FZBZValue, bool ZBFw)
{
    return number(QStringLiteral("ZYB"), {int16(Year), int16(Month), CateCode, SZLX, tjZBMC, FZBZName, FZBZValue, ZBFw});
}

double SumcraftLink::MJ(qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw)
{
    return number(QStringLiteral("MJ"), {int16(Month), CateCode, RMB, FZHSName, FZHSValue, PzFw});
}

double SumcraftLink::MD(qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw)
{
    return number(QStringLiteral("MD"), {int16(Month), CateCode, RMB, FZHSName, FZHSValue, PzFw});
}

QString SumcraftLink::LastError()
{
    return text(QStringLiteral("LastError"), {});
}

} // namespace qm::sumcraft
