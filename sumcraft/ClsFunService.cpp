/*
 * Creates, tracks and removes the per-client objects on the bus and ends the service once none is
 * left. Create enters an object in m_objects and stops the idle timer; a release or a client's
 * departure leads to remove, which restarts the timer when the table becomes empty. Once m_ending
 * is set it stays set.
 */
#include "sumcraft/ClsFunService.h"

#include "sumcraft/ClsFunObject.h"
#include "sumcraft/client/SumcraftBus.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusServiceWatcher>

#include <utility>

namespace qm::sumcraft {

ClsFunService::ClsFunService(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_watcher(new QDBusServiceWatcher(this))
{
    m_watcher->setConnection(m_bus);
    m_watcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, &ClsFunService::clientLeft);
    m_idle.setSingleShot(true);
    m_idle.setInterval(SumcraftBus::idleMs());
    connect(&m_idle, &QTimer::timeout, this, &ClsFunService::endWhenIdle);
}

bool ClsFunService::start()
{
    // The factory is registered before the name, so a client that sees the name finds the factory
    // behind it; if the name is refused, the factory is taken back.
    if (!m_bus.registerObject(SumcraftBus::factoryPath(), this, QDBusConnection::ExportAllSlots))
        return false;
    if (!m_bus.registerService(SumcraftBus::serviceName())) {
        m_bus.unregisterObject(SumcraftBus::factoryPath());
        return false;
    }
    // Runs from the start, so a server whose factory is never used ends too.
    m_idle.start();
    return true;
}

QDBusObjectPath ClsFunService::Create()
{
    if (m_ending) {
        sendErrorReply(SumcraftBus::endingErrorName(), QStringLiteral("Sumcraft is ending"));
        return {};
    }
    const QString client = message().service();
    const quint32 id = ++m_lastId;
    auto* object = new ClsFunObject(client, this);
    const QString path = SumcraftBus::objectPath(id);
    if (!m_bus.registerObject(path, object, QDBusConnection::ExportAdaptors)) {
        // Nothing else refers to the object yet, so it can be deleted directly.
        delete object;
        sendErrorReply(QDBusError::Failed, QStringLiteral("无法创建对象"));
        return {};
    }
    m_objects.insert(id, object);
    // Taken off the bus before Release answers, so that a client never reaches what it released;
    // remove() deletes the object later, outside the call it is answering.
    connect(object, &ClsFunObject::released, this, [this, id] { remove(id); });
    // The watch is per client, not per object: remove leaves it in place, and it ends in
    // clientLeft.
    m_watcher->addWatchedService(client);
    m_idle.stop();
    return QDBusObjectPath(path);
}

void ClsFunService::remove(quint32 id)
{
    // Taking the entry out first makes a second removal of the same id do nothing.
    ClsFunObject* object = m_objects.take(id);
    if (!object)
        return;
    m_bus.unregisterObject(SumcraftBus::objectPath(id));
    // A batch under way stops here rather than a part later, when the object goes.
    object->drop();
    object->deleteLater(); // its connection closes with it
    idleWhenEmpty();
}

void ClsFunService::clientLeft(const QString& client)
{
    m_watcher->removeWatchedService(client);
    // The ids are collected first because remove changes m_objects, which would invalidate the
    // iterator.
    QList<quint32> left;
    for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it)
        if (it.value()->owner() == client)
            left << it.key();
    for (const quint32 id : left)
        remove(id);
}

void ClsFunService::idleWhenEmpty()
{
    if (m_objects.isEmpty() && !m_ending)
        m_idle.start();
}

void ClsFunService::endWhenIdle()
{
    if (m_ending || !m_objects.isEmpty())
        return;
    // Set before the name is given up, so a Create still arriving gets the ending error, not an
    // object in a closing server.
    m_ending = true;
    m_bus.unregisterService(SumcraftBus::serviceName());
    emit ended();
}

} // namespace qm::sumcraft
