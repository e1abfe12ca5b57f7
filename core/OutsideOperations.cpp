#include "core/OutsideOperations.h"

#include "core/SignInContext.h"
#include "core/clsCon.h"
#include "core/clsIniFile.h"
#include "platform/db/Connection.h"

namespace qm::core {

namespace {
constexpr int kCommandTimeout = 20;
} // namespace

QString outsideOperationsConnectionString()
{
    QString text = clsCon().WBYWConection(gUidPwd);
    // data/System.ini naming no server for it: the database stands on the account set's own
    // server, where the demo site makes it, whichever host and port a site's server has.
    const QString serverKey = QStringLiteral(";server=");
    const qsizetype setServer = gZTConnStr.indexOf(serverKey);
    if (text.endsWith(serverKey + clsIniFile::kUnknownValue) && setServer >= 0)
        text = text.chopped(clsIniFile::kUnknownValue.size()) + gZTConnStr.mid(setServer + serverKey.size());
    return text;
}

std::unique_ptr<db::Connection> openOutsideOperations(const QString& connectionString)
{
    auto connection = db::Connection::open(connectionString);
    connection->setCommandTimeout(kCommandTimeout);
    return connection;
}

} // namespace qm::core
