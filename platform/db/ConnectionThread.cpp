#include "platform/db/ConnectionThread.h"

#include "platform/db/Connection.h"

namespace qm::db {

ConnectionThread::ConnectionThread(const Connection& like) : m_context(std::make_unique<QObject>())
{
    m_context->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_context.get(),
        [this, site = like.site(), text = like.connectionString(), timeout = like.commandTimeout(), memory = like.workMemory()] {
            try {
                m_connection = Connection::open(text, site);
                if (timeout != Connection::kDefaultCommandTimeout)
                    m_connection->setCommandTimeout(timeout);
                if (memory > 0)
                    m_connection->setWorkMemory(memory);
            } catch (...) {
                m_connection.reset();
                m_openFailure = std::current_exception();
            }
        },
        Qt::QueuedConnection);
}

ConnectionThread::~ConnectionThread()
{
    QMetaObject::invokeMethod(
        m_context.get(), [this] { m_connection.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

std::future<RowSet> ConnectionThread::run(std::function<RowSet(Connection&)> work)
{
    auto task = std::make_shared<std::packaged_task<RowSet()>>([this, work = std::move(work)] {
        if (m_openFailure)
            std::rethrow_exception(m_openFailure);
        return work(*m_connection);
    });
    std::future<RowSet> result = task->get_future();
    QMetaObject::invokeMethod(
        m_context.get(), [task] { (*task)(); }, Qt::QueuedConnection);
    return result;
}

} // namespace qm::db
