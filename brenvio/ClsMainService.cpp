#include "brenvio/ClsMainService.h"

#include "brenvio/ClsMain.h"
#include "brenvio/FrmMain.h"
#include "core/BrenvioBus.h"
#include "platform/db/DbError.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>

#include <algorithm>
#include <utility>

namespace qm::brenvio {

ClsMainService::ClsMainService(FrmMain& window, QDBusConnection bus, QObject* parent)
    : QObject(parent), m_window(window), m_bus(std::move(bus)), m_watcher(new QDBusServiceWatcher(this))
{
    m_watcher->setConnection(m_bus);
    m_watcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, &ClsMainService::clientLeft);
    connect(&m_window, &FrmMain::loaded, this, &ClsMainService::answerPending);
    m_idle.setSingleShot(true);
    m_idle.setInterval(kIdleMs);
    connect(&m_idle, &QTimer::timeout, this, &ClsMainService::endWhenIdle);
}

bool ClsMainService::start()
{
    if (!m_bus.registerObject(core::BrenvioBus::objectPath(), this, QDBusConnection::ExportAllSlots))
        return false;
    if (!m_bus.registerService(core::BrenvioBus::serviceName())) {
        m_bus.unregisterObject(core::BrenvioBus::objectPath());
        return false;
    }
    m_idle.start();
    return true;
}

void ClsMainService::replyDatabaseError(const std::exception& e)
{
    const auto* dbError = dynamic_cast<const db::DbError*>(&e);
    sendErrorReply(
        core::BrenvioBus::databaseErrorName(),
        dbError ? core::BrenvioBus::errorMessage(*dbError)
                : core::BrenvioBus::errorMessage(db::DbError(db::DbError::kGenericFailure, QString::fromLocal8Bit(e.what()))));
}

QByteArray ClsMainService::GetUserTable(const QString& Temp)
{
    try {
        return core::BrenvioBus::packRowSet(ClsMain(m_window.values, m_window.FDataSource.get()).GetUserTable(Temp));
    } catch (const std::exception& e) {
        replyDatabaseError(e);
        return {};
    }
}

short ClsMainService::ChangeMM(const QString& UserID, const QString& OldMM, const QString& NewMM)
{
    return ClsMain(m_window.values, m_window.FDataSource.get()).ChangeMM(UserID, OldMM, NewMM);
}

bool ClsMainService::ZhangTao(QByteArray& rows)
{
    try {
        const auto sets = ClsMain(m_window.values, m_window.FDataSource.get()).ZhangTao();
        if (sets)
            rows = core::BrenvioBus::packRowSet(*sets);
        return sets.has_value();
    } catch (const std::exception& e) {
        replyDatabaseError(e);
        return false;
    }
}

QString ClsMainService::CheckUser(const QString& UserID, const QString& Name, const QString& password, const QString& ZhangTao,
                                  const QStringList& QX, const QString& KJZG, QString& NameOut, QStringList& QXOut,
                                  QString& KJZGOut)
{
    NameOut = Name;
    QXOut = QX;
    KJZGOut = KJZG;
    try {
        return ClsMain(m_window.values, m_window.FDataSource.get())
            .CheckUser(UserID, NameOut, password, ZhangTao, QXOut, KJZGOut);
    } catch (const std::exception& e) {
        replyDatabaseError(e);
        return {};
    }
}

uint ClsMainService::Attach()
{
    if (m_ending) {
        sendErrorReply(core::BrenvioBus::endingErrorName(), QStringLiteral("Brenvio is ending"));
        return 0;
    }
    m_idle.stop();
    setDelayedReply(true);
    m_pending << message();
    m_watcher->addWatchedService(message().service());
    if (m_window.isLoaded())
        answerPending();
    else
        m_window.Form_Load(); // answered when the load has ended
    return 0;
}

void ClsMainService::answerPending()
{
    const QList<QDBusMessage> waiting = std::exchange(m_pending, {});
    for (const QDBusMessage& call : waiting) {
        const uint cookie = ++m_lastCookie;
        m_clients.insert(cookie, call.service());
        m_window.CopyCount = static_cast<qint16>(m_clients.size());
        m_window.showMinimizedToTray();
        m_bus.send(call.createReply(cookie));
    }
    endWhenIdle();
}

void ClsMainService::Release(uint cookie)
{
    // Only the client that holds a cookie may give it back.
    if (m_clients.value(cookie) == message().service())
        m_clients.remove(cookie);
    m_window.CopyCount = static_cast<qint16>(m_clients.size());
    endWhenIdle();
}

void ClsMainService::clientLeft(const QString& client)
{
    m_watcher->removeWatchedService(client);
    m_pending.erase(
        std::remove_if(m_pending.begin(), m_pending.end(), [&](const QDBusMessage& call) { return call.service() == client; }),
        m_pending.end());
    for (auto it = m_clients.begin(); it != m_clients.end();)
        it = it.value() == client ? m_clients.erase(it) : std::next(it);
    m_window.CopyCount = static_cast<qint16>(m_clients.size());
    endWhenIdle();
}

// With no client left and none waiting, the window unloads and the process ends. A load still
// running finishes first.
void ClsMainService::endWhenIdle()
{
    if (m_ending || !m_clients.isEmpty() || !m_pending.isEmpty() || m_window.isLoading())
        return;
    m_ending = true;
    m_idle.stop();
    m_window.Form_Unload();
    m_bus.unregisterService(core::BrenvioBus::serviceName());
    emit lastClientGone();
}

} // namespace qm::brenvio
