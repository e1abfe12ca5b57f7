#pragma once

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::shell {

// The user who signed in, as the central user table spells his code. A typed code matches
// whatever its letter case and trailing blanks; the rights, stamps and lists that follow compare
// codes exactly, so the sign-in keeps the stored code rather than the typed one.
class SignInUser {
public:
    // The stored code of the enabled user whose code matches `typed` and whose password is
    // `password`; `typed` itself when no such user is found.
    static QString storedCode(db::Connection& central, const QString& typed, const QString& password);
};

} // namespace qm::shell
