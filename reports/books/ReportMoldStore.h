#pragma once

// The template books stored in the account set (ReportMold), keyed by the book's full path, and
// their local copies. Check-out writes the stored book over the local file and takes the
// book's editing lock for the user; check-in stores the local file back and frees the lock;
// fetch copies the stored book without the lock. The lock holds the user stamp, so two users of
// one display name never pass for each other. Every change runs in one transaction: a failure
// leaves the stored copy and the lock as they were, and a local copy is replaced only once it
// is whole.

#include "common/lists/StoreResult.h"
#include "reports/common/ReportPaths.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::reports {

class ReportMoldStore {
public:
    static constexpr int kChunk = 8192;

    // `user` is the signed-in user's stamp (core::userStamp).
    ReportMoldStore(db::Connection& connection, ReportPaths paths, QString user);

    // Sees every transfer: the chunk done of the whole chunks; a maximum of 0 hides the bar.
    using Progress = std::function<void(int value, int maximum)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // Asked when another user holds the lock: true releases it (the check-out still fails).
    using ForceRelease = std::function<bool(const QString& question)>;

    // True = the caller may go on; a refusal carries its message (empty: already answered).
    common::StoreResult CheckOutTemplateBook(const QString& book, const ForceRelease& forceRelease);
    // Storing needs the lock of the old book still held by this user (taken at check-out and not
    // force-released meanwhile) and the new book not held by another. `alongside` (the report's
    // definition) is written first in the same write-locked transaction: its refusal, or a refused
    // check-in, leaves everything as it was.
    common::StoreResult CheckInTemplateBook(bool store, const QString& oldBook, const QString& newBook,
                                            const std::function<common::StoreResult()>& alongside = {});
    // The user may still store the book: it has no stored row, or its lock is his.
    bool holdsLock(const QString& book);
    static const QString kLockLost; // the lock was force-released since the check-out
    // Done when a stored row was found and copied to the local file. Refused with a warning, the
    // local file untouched, while an office holds it open (as a check-out is) or when it lies
    // outside the report folder; with information when the copy failed, the local file as it was;
    // silently without a stored row.
    common::StoreResult FetchTemplateBook(const QString& book);

    // The file's bytes, read in chunks; kept out of the stored value on failure.
    QByteArray WriteTemplateFile(const QString& localPath);
    // Writes the bytes over the local file in chunks; the file is replaced only when complete, and
    // not at all when it holds those bytes already.
    void ReadTemplateFile(const QString& localPath, const QByteArray& bytes);

    // The stored lock (null without a row or for a Null column) and copy, for the window's tests.
    struct Stored {
        std::optional<QString> holder;
        QByteArray bytes;
        bool bytesNull = true;
    };
    std::optional<Stored> stored(const QString& book);

    const ReportPaths& paths() const { return m_paths; }
    // True when the lock value is free: blank after trimming.
    static bool isFree(const std::optional<QString>& holder);
    bool isMine(const std::optional<QString>& holder) const;

private:
    // The local file of a book; refused for a path outside the report folder.
    common::StoreValue<QString> local(const QString& book) const;
    // Sets the lock from the value read to `to`; false when it moved meanwhile.
    bool moveLock(const QString& book, const std::optional<QString>& from, const QString& to);
    void progress(int value, int maximum) const;

    db::Connection& m_connection;
    ReportPaths m_paths;
    QString m_user;
    Progress m_progress;
};

// The user's stamp as the lock holds it: the signed-in user's.
QString lockStamp();
// "填表" and "编辑模板" name the placeholder and the empty path alike: no book.
bool isNoBook(const QString& book);

} // namespace qm::reports
