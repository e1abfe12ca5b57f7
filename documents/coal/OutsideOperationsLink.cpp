/*
 * Builds the connection string from the sign-in, opens a new connection per call, which the caller
 * owns, and sets its command timeout to 20.
 */
#include "documents/coal/OutsideOperationsLink.h"

#include "core/SignInContext.h"
#include "core/clsCon.h"
#include "platform/db/Connection.h"

namespace qm::documents {

namespace {
constexpr int kCommandTimeout = 20;
} // namespace

std::unique_ptr<db::Connection> openOutsideOperations()
{
    auto connection = db::Connection::open(core::clsCon().WBYWConection(gUidPwd));
    connection->setCommandTimeout(kCommandTimeout);
    return connection;
}

} // namespace qm::documents
