#pragma once

// The shared account-set connection gConn (see SignInContext.h) is made only here.

#include <QString>

#include <memory>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::core {

// Throws away whatever gConn held and opens it on `connectionString` (command timeout 60 s);
// gUidPwd becomes the credential part of the string before the open is tried. A failure is shown
// to the user as a connection error and leaves gConn empty; the result says which happened.
bool OpenDataConnection(const QString& connectionString);

// The same for a connection that a window keeps for itself: `slot` is closed, then opened anew
// on `connectionString`; a failure is shown as a connection error and leaves `slot` empty.
bool OpenConnection(std::unique_ptr<db::Connection>& slot, const QString& connectionString);

// A modal message with the question icon and the single button OK, under the application title.
void ShowMessage(const QString& prompt);

// gConn for code that needs it; a DbError when no connection is open.
db::Connection& SharedConnection();

} // namespace qm::core
