#include "platform/db/SignInLock.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qm::db {

namespace {

// The first key of the two-key advisory locks, apart from every other lock of the system.
constexpr int kSignInLockSpace = 0x514d5349;

int lockedFile(const QString& path, SignInLock::Mode mode)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw DbError(DbError::kGenericFailure,
                      QStringLiteral("无法打开登录锁文件 %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    if (::flock(fd, (mode == SignInLock::Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
        return fd;
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        return -1;
    throw DbError(DbError::kGenericFailure,
                  QStringLiteral("无法锁定登录锁文件 %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

} // namespace

SignInLock::SignInLock(Mode mode, int file, std::unique_ptr<Connection> session)
    : m_mode(mode), m_file(file), m_session(std::move(session))
{
}

SignInLock::~SignInLock()
{
    if (m_file >= 0)
        ::close(m_file);
    // The session's advisory lock ends with the session, but the server ends a closed session a
    // moment later: released here, the lock is free for whoever asks next.
    if (m_session) {
        try {
            m_session->scalar(QStringLiteral("SELECT pg_advisory_unlock_all()"));
        } catch (const DbError&) {
            // a lost session holds no lock
        }
    }
}

std::unique_ptr<SignInLock> SignInLock::tryTake(const QString& setConnectionString, const QString& centralConnectionString,
                                                Mode mode, const SiteSettings& site)
{
    const QString database = ConnectionString::parse(setConnectionString).database;
    if (site.engine == Engine::Sqlite) {
        const int fd = lockedFile(sqliteFilePath(site, database) + QStringLiteral(".signin"), mode);
        return fd < 0 ? nullptr : std::unique_ptr<SignInLock>(new SignInLock(mode, fd, nullptr));
    }
    auto session = Connection::open(centralConnectionString, site);
    const QString take = mode == Mode::Shared
                             ? QStringLiteral("SELECT pg_try_advisory_lock_shared(%1, hashtext(?))").arg(kSignInLockSpace)
                             : QStringLiteral("SELECT pg_try_advisory_lock(%1, hashtext(?))").arg(kSignInLockSpace);
    if (!session->scalar(take, {database}).toBool())
        return nullptr;
    return std::unique_ptr<SignInLock>(new SignInLock(mode, -1, std::move(session)));
}

} // namespace qm::db
