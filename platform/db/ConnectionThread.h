#pragma once

#include "platform/db/RowSet.h"

#include <QThread>

#include <exception>
#include <functional>
#include <future>
#include <memory>

namespace qm::db {

class Connection;

// A connection of its own in a thread of its own, for reads beside another connection's: a
// connection is used only in the thread that opened it. Opened in its thread like the connection
// given (its site, database, command timeout and work memory); closed there when this goes.
class ConnectionThread {
public:
    explicit ConnectionThread(const Connection& like);
    ~ConnectionThread();
    ConnectionThread(const ConnectionThread&) = delete;
    ConnectionThread& operator=(const ConnectionThread&) = delete;

    // Runs `work` on the connection in its thread, after the work handed over before; the future
    // gives what it returned or threw, or the failure to open the connection.
    std::future<RowSet> run(std::function<RowSet(Connection&)> work);

private:
    QThread m_thread;
    std::unique_ptr<QObject> m_context; // of m_thread: the work is queued to it
    std::unique_ptr<Connection> m_connection;
    std::exception_ptr m_openFailure;
};

} // namespace qm::db
