/*
 * Takes the connection string from clsCon and opens the connection, setting the command timeout
 * before handing it over, so the caller's first statement is already limited.
 */
#include "core/OutsideOperations.h"

#include "core/SignInContext.h"
#include "core/clsCon.h"
#include "platform/db/Connection.h"

namespace qm::core {

namespace {
constexpr int kCommandTimeout = 20;
} // namespace

QString outsideOperationsConnectionString()
{
    return clsCon().WBYWConection(gUidPwd);
}

std::unique_ptr<db::Connection> openOutsideOperations(const QString& connectionString)
{
    auto connection = db::Connection::open(connectionString);
    connection->setCommandTimeout(kCommandTimeout);
    return connection;
}

} // namespace qm::core
