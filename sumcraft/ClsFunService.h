#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QHash>
#include <QObject>
#include <QTimer>

class QDBusServiceWatcher;

namespace qm::sumcraft {

class ClsFunObject;

// The server's factory on the session bus. Create makes a new, independent ClsFun object at a
// path of its own for the calling client; the object ends when its client releases it or leaves
// the bus. With no object left the process waits an idle while, then gives up its name and
// ended() asks it to quit; a Create that comes while it ends is told to start a new server.
class ClsFunService : public QObject, protected QDBusContext {
    Q_OBJECT
    // The interface name of SumcraftBus::factoryInterface().
    Q_CLASSINFO("D-Bus Interface", "Sumcraft.Factory")
public:
    explicit ClsFunService(QDBusConnection bus, QObject* parent = nullptr);

    // Serves the factory and takes the service name; false when another server holds it.
    bool start();
    int objectCount() const { return static_cast<int>(m_objects.size()); }

signals:
    void ended();

public slots:
    QDBusObjectPath Create();

private:
    void remove(quint32 id);
    void clientLeft(const QString& client);
    void idleWhenEmpty();
    void endWhenIdle();

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher;
    QTimer m_idle;
    QHash<quint32, ClsFunObject*> m_objects;
    quint32 m_lastId = 0;
    bool m_ending = false;
};

} // namespace qm::sumcraft
