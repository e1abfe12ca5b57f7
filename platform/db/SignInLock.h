#pragma once

#include "platform/db/SiteSettings.h"

#include <QString>

#include <memory>

namespace qm::db {

class Connection;

// Who works in an account set: every signed-in program holds the set's lock shared, and the
// year-end holds it alone, so that nobody signs in while a year is carried forward and the
// year-end never starts beside other users. The lock goes with the process.
// SQLite: flock on "<set file>.signin" in the data folder. PostgreSQL: a session advisory lock
// keyed by the set's database name, on a small connection of its own to the central database,
// so that the set itself can be left without connections while it is copied.
class SignInLock {
public:
    enum class Mode { Shared, Exclusive };

    ~SignInLock();
    SignInLock(const SignInLock&) = delete;
    SignInLock& operator=(const SignInLock&) = delete;

    // The lock of the set `setConnectionString` names, taken without waiting; none while another
    // holder's mode conflicts. `centralConnectionString` reaches the central database
    // (PostgreSQL only). Throws DbError when the lock cannot be asked for at all.
    static std::unique_ptr<SignInLock> tryTake(const QString& setConnectionString, const QString& centralConnectionString,
                                               Mode mode, const SiteSettings& site = SiteSettings::current());

    Mode mode() const { return m_mode; }

private:
    SignInLock(Mode mode, int file, std::unique_ptr<Connection> session);

    Mode m_mode;
    int m_file = -1;
    std::unique_ptr<Connection> m_session;
};

} // namespace qm::db
