/*
 * Moves template books between ReportMold rows and local files, with the ModiUser column as the
 * editing lock. Check-out, check-in and fetch first resolve the book to a local path, then read
 * its row through stored() and decide on the holder with isFree and isMine. ReadTemplateFile
 * carries bytes from the row to the disk and WriteTemplateFile from the disk to memory; both
 * report their chunks through progress(). Check-out and check-in do this inside a write-locked
 * transaction and commit last, so an early return keeps neither the lock nor the stored bytes they
 * changed.
 */
#include "reports/books/ReportMoldStore.h"

#include "core/SignInContext.h"
#include "core/UserStamp.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/office/DocumentLock.h"
#include "reports/common/ReportDefStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace qm::reports {

using common::StoreResult;

namespace {

// A transfer that could not finish; its text is the description the messages append.
struct TransferError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing holder becomes an empty name, so the messages can be built for a Null lock too.
QString holderName(const std::optional<QString>& holder)
{
    return core::stampName(holder.value_or(QString()).trimmed());
}

// With this icon, shown() in Prompts.cpp gives the message box its 提示 caption.
StoreResult info(const QString& text)
{
    return StoreResult::refused(text, ui::Icon::Information);
}

// The stored copy would pull the local file from under an office that holds it open (the user's
// own work there, or another program of his): what was saved there since would be lost.
StoreResult closedInOffices(const QString& path, const QString& book)
{
    if (office::DocumentLock(path).isHeld())
        return StoreResult::refused(QStringLiteral("模板册名<") + book
                                    + QStringLiteral(">正在 LibreOffice 中打开，请先在那里保存并关闭它，再重新操作。"));
    return StoreResult::done();
}

} // namespace

const QString ReportMoldStore::kLockLost = QStringLiteral("报表模板的编辑已被其他用户强行取消，不能保存，请重新编辑。");

QString lockStamp()
{
    return core::userStamp(gUserCode, gUserName);
}

bool isNoBook(const QString& book)
{
    // Blanks around the name do not count, so a text of blanks is no book either.
    return book.trimmed().isEmpty() || book.trimmed() == kNoBook;
}

ReportMoldStore::ReportMoldStore(db::Connection& connection, ReportPaths paths, QString user)
    : m_connection(connection), m_paths(std::move(paths)), m_user(std::move(user))
{
}

bool ReportMoldStore::isFree(const std::optional<QString>& holder)
{
    // Three stored forms are free: Null, the empty text a forced release writes and the single
    // blank a check-in writes.
    return !holder || holder->trimmed().isEmpty();
}

bool ReportMoldStore::isMine(const std::optional<QString>& holder) const
{
    // Only the code part of the two stamps is compared, so a changed display name does not cost a
    // user his lock. The isFree test comes first because the holder is dereferenced after it.
    return !isFree(holder) && core::stampCode(*holder) == core::stampCode(m_user);
}

void ReportMoldStore::progress(int value, int maximum) const
{
    // The callback is optional; without one the transfers run silently.
    if (m_progress)
        m_progress(value, maximum);
}

common::StoreValue<QString> ReportMoldStore::local(const QString& book) const
{
    if (const std::optional<QString> path = m_paths.resolve(book))
        return common::StoreValue<QString>::done(*path);
    return common::StoreValue<QString>::refused(m_paths.refusal(book));
}

std::optional<ReportMoldStore::Stored> ReportMoldStore::stored(const QString& book)
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT ModiUser, MoldExcelFile FROM ReportMold WHERE MoldBook = ?"), {book});
    if (rs.recordCount() == 0)
        return std::nullopt;
    Stored s;
    // Null stays apart from empty text here, because moveLock needs a different condition for
    // each.
    const QVariant holder = rs.valueAt(0, 0);
    if (!holder.isNull())
        s.holder = db::RowSet::toText(holder);
    const QVariant bytes = rs.valueAt(0, 1);
    // toByteArray makes an empty array of a Null, so the difference is kept in its own flag.
    s.bytesNull = bytes.isNull();
    s.bytes = bytes.toByteArray();
    return s;
}

// The lock changes hands only if ModiUser still holds the value the caller read; the count of
// updated rows tells whether it did. `from` must be the raw value from stored(), since a trimmed
// one would not match the column.
bool ReportMoldStore::moveLock(const QString& book, const std::optional<QString>& from, const QString& to)
{
    // In SQL a comparison with Null is never true, so a Null lock needs IS NULL.
    if (!from)
        return m_connection.execute(QStringLiteral("UPDATE ReportMold SET ModiUser = ? WHERE MoldBook = ? AND ModiUser IS NULL"),
                                    {to, book})
               > 0;
    return m_connection.execute(QStringLiteral("UPDATE ReportMold SET ModiUser = ? WHERE MoldBook = ? AND ModiUser = ?"),
                                {to, book, *from})
           > 0;
}

QByteArray ReportMoldStore::WriteTemplateFile(const QString& localPath)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        throw TransferError(file.errorString().toStdString());
    const qint64 size = file.size();
    // A file of 20000 bytes has 2 whole chunks (16384 bytes); the readAll after the loop takes the
    // other 3616.
    const int whole = static_cast<int>(size / kChunk);
    QByteArray bytes;
    bytes.reserve(size);
    if (whole > 0)
        progress(0, whole);
    for (int i = 1; i <= whole; ++i) {
        progress(i, whole);
        const QByteArray chunk = file.read(kChunk);
        if (chunk.size() != kChunk)
            throw TransferError(file.errorString().toStdString());
        bytes += chunk;
        // Lets the progress display repaint during a long transfer, while clicks and keys wait, so
        // the user cannot start a second operation in the middle of this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    bytes += file.readAll();
    progress(0, 0);
    // Catches a file that grew or shrank while it was read: the bytes must match the size taken at
    // the start.
    if (bytes.size() != size)
        throw TransferError(file.errorString().toStdString());
    return bytes;
}

void ReportMoldStore::ReadTemplateFile(const QString& localPath, const QByteArray& bytes)
{
    // A row without a stored copy leaves the local file alone instead of emptying it; a check-out
    // of such a row still takes the lock.
    if (bytes.isEmpty())
        return;
    // A local book that is the stored one already is left as it stands: it is not written, and
    // its time stays the time it last changed.
    if (QFile local(localPath); local.size() == bytes.size() && local.open(QIODevice::ReadOnly) && local.readAll() == bytes)
        return;
    // QSaveFile puts its temporary file in the target's folder, so the folder must exist before
    // the open.
    m_paths.makeFolders(localPath);
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly))
        throw TransferError(file.errorString().toStdString());
    const qsizetype whole = bytes.size() / kChunk;
    const qsizetype rest = bytes.size() % kChunk;
    if (whole > 0)
        progress(0, static_cast<int>(whole));
    qsizetype at = 0;
    // The odd bytes go first and the whole chunks follow. For 20000 bytes, 3616 are written from
    // offset 0, then 8192 each from 3616 and 11808.
    if (rest > 0) {
        file.write(bytes.constData(), rest);
        at = rest;
    }
    for (qsizetype i = 1; i <= whole; ++i, at += kChunk) {
        progress(static_cast<int>(i), static_cast<int>(whole));
        file.write(bytes.constData() + at, kChunk);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    progress(0, 0);
    // The single writes are not tested because QSaveFile remembers a write error and commit() then
    // fails. Until commit() succeeds the old local file stays in place.
    if (!file.commit())
        throw TransferError(file.errorString().toStdString());
}

StoreResult ReportMoldStore::CheckOutTemplateBook(const QString& book, const ForceRelease& forceRelease)
{
    // Without a book there is nothing to lock or copy, so the caller may go on.
    if (isNoBook(book))
        return StoreResult::done();
    const common::StoreValue<QString> path = local(book);
    if (!path)
        return path.result;
    std::optional<QString> other;
    {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        const std::optional<Stored> row = stored(book);
        // A book not stored yet has no lock to take; holdsLock and the check-in accept a missing
        // row in the same way.
        if (!row)
            return StoreResult::done();
        if (isFree(row->holder) || isMine(row->holder)) {
            if (StoreResult closed = closedInOffices(path.value, book); !closed)
                return closed;
            if (!moveLock(book, row->holder, m_user))
                return StoreResult::refused(QStringLiteral("报表模板正在被其他用户编辑，请稍后重试。"));
            // The copy is made before the commit, so a failed one returns with the lock not taken.
            try {
                ReadTemplateFile(path.value, row->bytes);
            } catch (const std::exception& e) {
                progress(0, 0);
                return info(QStringLiteral("读取附件失败，请检查后重新操作。Err:") + QString::fromStdString(e.what()));
            }
            tx.commit();
            return StoreResult::done();
        }
        // Carried out of the block so that the question can name the holder and the release can
        // match his exact stamp.
        other = row->holder;
    }
    // Asked outside the transaction: no writer waits on a question.
    if (forceRelease
        && forceRelease(QStringLiteral("报表模板正在被[") + holderName(other) + QStringLiteral("]编辑，强行取消？"))) {
        // A new transaction, as the first has ended. If the lock moved while the question stood
        // open, moveLock matches no row and the newer holder keeps it.
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        moveLock(book, other, QString());
        tx.commit();
    }
    return StoreResult::refused(QString());
}

// Reads without a write lock, so the answer can be out of date at once; CheckInTemplateBook tests
// the holder again under its own lock.
bool ReportMoldStore::holdsLock(const QString& book)
{
    const std::optional<Stored> row = stored(book);
    return !row || isMine(row->holder);
}

StoreResult ReportMoldStore::CheckInTemplateBook(bool store, const QString& oldBook, const QString& newBook,
                                                 const std::function<StoreResult()>& alongside)
{
    const QString missing = QStringLiteral("模板册名<") + newBook + QStringLiteral(">不存在，请检查重试。");
    if (isNoBook(newBook))
        return StoreResult::refused(missing);
    const common::StoreValue<QString> path = local(newBook);
    if (!path)
        return path.result;
    // The local file must exist even when nothing is to be stored.
    if (!QFileInfo(path.value).isFile())
        return StoreResult::refused(missing);
    try {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        // With `store` false this block is skipped and the check-in only gives the lock back.
        if (store) {
            const auto heldByAnother = [this](const std::optional<QString>& holder) {
                return StoreResult::refused(QStringLiteral("报表模板正在被[") + holderName(holder)
                                            + QStringLiteral("]编辑，不能保存。"));
            };
            // Another user who force-released the lock may have taken it and stored his work since.
            if (const std::optional<Stored> old = stored(oldBook); old && !isMine(old->holder))
                return isFree(old->holder) ? StoreResult::refused(kLockLost) : heldByAnother(old->holder);
            // A free lock is enough for the new book, unlike the old one, which must be held by
            // this user. This lets a book be saved under another name without a check-out of that
            // name.
            const std::optional<Stored> row = stored(newBook);
            if (row && !isFree(row->holder) && !isMine(row->holder))
                return heldByAnother(row->holder);
            if (alongside)
                if (StoreResult written = alongside(); !written)
                    return written;
            QByteArray bytes;
            try {
                // Only a failed file read gets the message below; a database error goes on to the
                // outer handler.
                bytes = WriteTemplateFile(path.value);
            } catch (const TransferError& e) {
                progress(0, 0);
                return info(QStringLiteral("保存附件失败，请检查后重新操作。Err:") + QString::fromStdString(e.what()));
            }
            // The row is made with its key alone, so that one UPDATE stores the bytes of new and
            // known books alike.
            if (!row)
                m_connection.execute(QStringLiteral("INSERT INTO ReportMold (MoldBook) VALUES (?)"), {newBook});
            // An empty file stores nothing: the stored copy stays as it was.
            if (!bytes.isEmpty())
                m_connection.execute(QStringLiteral("UPDATE ReportMold SET MoldExcelFile = ? WHERE MoldBook = ?"),
                                     {bytes, newBook});
        }
        // Only my own lock is freed; another's stays with its holder.
        if (const std::optional<Stored> old = stored(oldBook); old && isMine(old->holder))
            moveLock(oldBook, old->holder, QStringLiteral(" "));
        tx.commit();
        return StoreResult::done();
    } catch (const std::exception& e) {
        // An exception can leave the progress bar standing half way; this hides it.
        progress(0, 0);
        return info(QStringLiteral("报表模板路径有错，请选择正确模板路径！。Err:") + QString::fromStdString(e.what()));
    }
}

StoreResult ReportMoldStore::FetchTemplateBook(const QString& book)
{
    if (isNoBook(book))
        return StoreResult::refused(QString());
    const common::StoreValue<QString> path = local(book);
    if (!path)
        return path.result;
    // Takes no transaction, since nothing in the table is changed and the lock is not looked at.
    const std::optional<Stored> row = stored(book);
    // Here a missing row is a refusal, while a check-out goes on: a fetch without a stored copy
    // has nothing to give.
    if (!row)
        return StoreResult::refused(QString());
    if (StoreResult closed = closedInOffices(path.value, book); !closed)
        return closed;
    try {
        ReadTemplateFile(path.value, row->bytes);
    } catch (const std::exception& e) {
        progress(0, 0);
        return info(QStringLiteral("读取附件失败，请检查后重新操作。Err:") + QString::fromStdString(e.what()));
    }
    return StoreResult::done();
}

} // namespace qm::reports
