/*
 * Gives a shared file's content digest and a lock file beside it. A writer takes the lock,
 * compares version() with the one it read earlier, and writes before the lock goes; nothing here
 * enforces that order.
 */
#include "reports/common/SharedFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>

namespace qm::reports {

namespace {

// Longer than any save of a book takes: a lock older than this was left by a workstation that
// stopped while writing.
constexpr int kStaleAfterMs = 10 * 60 * 1000;

} // namespace

QByteArray SharedFile::version() const
{
    QFile file(m_path);
    // An existing file without content still has a digest, so it differs from an absent one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// These members are defined here because destroying the unique_ptr needs the full QLockFile type,
// which the header only declares.
SharedFile::Lock::Lock() = default;
SharedFile::Lock::Lock(std::unique_ptr<QLockFile> file) : m_file(std::move(file))
{
}
SharedFile::Lock::Lock(Lock&&) noexcept = default;
SharedFile::Lock& SharedFile::Lock::operator=(Lock&&) noexcept = default;
SharedFile::Lock::~Lock() = default;

common::StoreValue<SharedFile::Lock> SharedFile::lock(std::chrono::milliseconds wait) const
{
    auto file = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    file->setStaleLockTime(kStaleAfterMs);
    if (!file->tryLock(static_cast<int>(wait.count())))
        return common::StoreValue<Lock>::refused(busyText());
    return common::StoreValue<Lock>::done(Lock(std::move(file)));
}

QString SharedFile::busyText() const
{
    return QStringLiteral("文件<") + QDir::toNativeSeparators(m_path) + QStringLiteral(">正在被其他用户写入，请稍后重试。");
}

} // namespace qm::reports
