#pragma once

// A file that workstations share, such as a group's summary: its version as a workstation read
// it, and the lock file beside it under which one workstation at a time compares and writes, so
// that the one that writes last never silently replaces what another wrote since it read.

#include "common/lists/StoreResult.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

namespace qm::reports {

class SharedFile {
public:
    explicit SharedFile(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }
    // The file's content as it stands: a digest, empty when there is no file.
    QByteArray version() const;

    // Held until destroyed; a lock made empty holds nothing.
    class Lock {
    public:
        Lock();
        explicit Lock(std::unique_ptr<QLockFile> file);
        Lock(Lock&&) noexcept;
        Lock& operator=(Lock&&) noexcept;
        ~Lock();

    private:
        std::unique_ptr<QLockFile> m_file;
    };
    // Waits up to `wait` for another workstation's lock; then refused with busyText().
    common::StoreValue<Lock> lock(std::chrono::milliseconds wait = std::chrono::seconds(30)) const;
    QString busyText() const;

private:
    QString m_path;
};

} // namespace qm::reports
