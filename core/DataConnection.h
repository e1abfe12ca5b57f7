#pragma once

// The shared account-set connection gConn (see SignInContext.h) is made only here.

#include <QString>

namespace qm::db {
class Connection;
}

namespace qm::core {

// Throws away whatever gConn held and opens it on `connectionString` (command timeout 60 s);
// gUidPwd becomes the credential part of the string before the open is tried. A failure is shown
// to the user as a connection error and leaves gConn empty; the result says which happened.
bool OpenDataConnection(const QString& connectionString);

// A modal message with the question icon and the single button OK, under the application title.
void ShowMessage(const QString& prompt);

// gConn for code that needs it; a DbError when no connection is open.
db::Connection& SharedConnection();

} // namespace qm::core
