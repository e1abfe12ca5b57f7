#pragma once

// The sign-ins the central database logs (UserLogList), as the service window lists them.

#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::brenvio {

class SignInLog {
public:
    explicit SignInLog(db::Connection& connection) : m_connection(connection) {}

    // By LoginTime, one line each: ComputerName, IP, LoginUser, LoginTime ("yyyy-MM-dd hh:mm:ss",
    // empty for Null), SelAccount, DoModules.
    QVector<QStringList> entries();

private:
    db::Connection& m_connection;
};

} // namespace qm::brenvio
