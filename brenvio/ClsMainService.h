#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

class QDBusServiceWatcher;

namespace qm::brenvio {

class FrmMain;

// ClsMain on the session bus. Each client object is a cookie handed out by Attach and given back
// by Release; a client that leaves the bus without releasing (it ended or died) gives back all
// of its cookies. The first Attach loads the tray window, and its reply waits until the load has
// ended; when the last cookie is gone the window unloads and lastClientGone() ends the process.
class ClsMainService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "Brenvio.ClsMain")
public:
    // A process that nobody attaches to within this time ends.
    static constexpr int kIdleMs = 60'000;

    ClsMainService(FrmMain& window, QDBusConnection bus, QObject* parent = nullptr);

    // Serves the object and takes the service name; false when another Brenvio holds it.
    bool start();

signals:
    void lastClientGone();

public slots:
    QByteArray GetUserTable(const QString& Temp);
    short ChangeMM(const QString& UserID, const QString& OldMM, const QString& NewMM);
    bool ZhangTao(QByteArray& rows);
    QString CheckUser(const QString& UserID, const QString& Name, const QString& password, const QString& ZhangTao,
                      const QStringList& QX, const QString& KJZG, QString& NameOut, QStringList& QXOut, QString& KJZGOut);
    uint Attach();
    void Release(uint cookie);

private:
    void answerPending();
    void clientLeft(const QString& client);
    void endWhenIdle();
    void replyDatabaseError(const std::exception& e);

    FrmMain& m_window;
    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher;
    QTimer m_idle;
    QList<QDBusMessage> m_pending;  // Attach calls waiting for the load
    QHash<uint, QString> m_clients; // cookie -> client's bus name
    uint m_lastCookie = 0;
    bool m_ending = false;
};

} // namespace qm::brenvio
