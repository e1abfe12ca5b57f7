/*
 * Reads archives with libarchive and puts their regular files into one folder, in two phases.
 * unpackFlat walks the entries, takes a flat name for each and copies its data into a temporary
 * file held by Staging. Only after the archive's proper end does Staging::commit rename these
 * files onto their targets. Any fault before that leaves as a NetError, and the destructors then
 * remove the temporary files and close the reader.
 */
#include "platform/net/ArchiveUnpacker.h"

#include "platform/net/NetError.h"
#include "platform/net/Utf8Names.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace qm::net {

namespace {

// Lets the smart pointer release the reader on every way out, including a throw from archiveFault.
struct ReaderFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
using ArchiveReader = std::unique_ptr<archive, ReaderFree>;

[[noreturn]] void archiveFault(const QString& what)
{
    throw NetError(NetError::Kind::Archive, what);
}

[[noreturn]] void archiveFault(archive* a)
{
    const char* text = archive_error_string(a);
    archiveFault(text ? QString::fromLocal8Bit(text) : QStringLiteral("the archive can't be read"));
}

ArchiveReader openReader(const QString& path)
{
    ArchiveReader a(archive_read_new());
    // Formats and filters must be registered before the file is opened, as libarchive recognises
    // only those the reader has been given.
    for (auto support : {archive_read_support_format_rar, archive_read_support_format_rar5, archive_read_support_format_zip,
                         archive_read_support_format_7zip, archive_read_support_format_tar, archive_read_support_format_cab,
                         archive_read_support_format_lha, archive_read_support_filter_gzip, archive_read_support_filter_bzip2,
                         archive_read_support_filter_xz})
        support(a.get());
    if (archive_read_open_filename(a.get(), QFile::encodeName(path).constData(), 64 * 1024) != ARCHIVE_OK)
        archiveFault(a.get());
    return a;
}

bool headerRead(int status)
{
    // A warning still delivers a usable entry. Other results, the end of the archive among them,
    // stop the reading loop.
    return status == ARCHIVE_OK || status == ARCHIVE_WARN;
}

// The name an entry is unpacked under, or empty when it is not unpacked. Both separators count,
// as archives made on Windows use the backslash. A file whose name can't be read fails the whole
// unpacking rather than going missing from it.
QString flatName(archive_entry* entry)
{
    // A hard link can be reported with the type of a regular file, so it is tested separately.
    if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry))
        return {};
    const char* utf8 = archive_entry_pathname_utf8(entry);
    if (!utf8)
        archiveFault(QStringLiteral("a file name in the archive can't be read"));
    QString path = QString::fromUtf8(utf8);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "docs\readme.txt" gives "readme.txt"; a path that ends in a separator gives an empty name
    // and is skipped.
    const QString name = path.section(QLatin1Char('/'), -1);
    return name == QLatin1String(".") || name == QLatin1String("..") ? QString() : name;
}

mode_t processUmask()
{
    // The mask can only be read by setting another, so it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Files read from the archive wait beside their targets until the whole archive has been read.
class Staging {
public:
    explicit Staging(QString folder) : m_folder(std::move(folder)) {}

    // Opens a temporary file for the name and returns it for writing. The reference holds until
    // the same name is added again or the Staging object ends.
    QFile& add(const QString& name, mode_t archivedMode)
    {
        const QString target = targetPath(name);
        const QFileInfo existing(target);
        // A rename can't put a file in a folder's place, so this is found out before anything is
        // replaced. A link to a folder passes, since the rename replaces the link itself.
        if (existing.isDir() && !existing.isSymLink())
            archiveFault(QStringLiteral("a folder stands where the file %1 goes").arg(name));

        // The temporary file lies in the target's folder because a rename works only within one
        // file system.
        auto file = std::make_unique<QTemporaryFile>(m_folder + QStringLiteral("/.setup-XXXXXX"));
        if (!file->open())
            throw NetError(NetError::Kind::File, file->errorString());
        // Archived mode 0644 over an existing 0755 file under umask 022: 0644 | 0111 gives 0755,
        // and the mask leaves 0755. An archive without permission bits counts as 0644. The owner
        // can read the file in any case.
        mode_t mode = (archivedMode & 0777) ? (archivedMode & 0777) : 0644;
        struct stat old {};
        if (::stat(QFile::encodeName(target).constData(), &old) == 0)
            mode |= old.st_mode & 0111;
        ::fchmod(file->handle(), (mode & ~m_umask) | 0400);

        // Replacing the map entry destroys the earlier temporary file, which removes it from the
        // disk. The name is already in m_order then and must not be added twice, or commit would
        // rename the same file a second time.
        auto [it, fresh] = m_files.insert_or_assign(name, std::move(file)); // the later one wins
        if (fresh)
            m_order.push_back(name);
        return *it->second;
    }

    QStringList commit()
    {
        // Every file is brought to disk before the first rename, so a full disk shows up here,
        // while all targets are still untouched.
        for (const QString& name : m_order) {
            QTemporaryFile& file = *m_files.at(name);
            if (!file.flush() || ::fdatasync(file.handle()) != 0)
                throw NetError(NetError::Kind::File, file.errorString());
        }
        QStringList written;
        for (const QString& name : m_order) {
            QTemporaryFile& file = *m_files.at(name);
            file.close();
            if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(targetPath(name)).constData()) != 0)
                throw NetError(NetError::Kind::File, QStringLiteral("%1 can't be replaced").arg(targetPath(name)));
            // The file now stands under its target name, so the destructor must no longer remove
            // it.
            file.setAutoRemove(false);
            written << name;
        }
        return written;
    }

private:
    QString targetPath(const QString& name) const { return m_folder + QLatin1Char('/') + name; }

    QString m_folder;
    mode_t m_umask = processUmask();
    std::map<QString, std::unique_ptr<QTemporaryFile>> m_files;
    // Names in the order of their first appearance in the archive, which the sorted map doesn't
    // keep; commit returns them in this order.
    std::vector<QString> m_order;
};

void copyData(archive* a, archive_entry* entry, QFile& out, const std::function<bool()>& keepGoing)
{
    std::vector<char> buffer(64 * 1024);
    qint64 total = 0;
    for (;;) {
        const la_ssize_t n = archive_read_data(a, buffer.data(), buffer.size());
        if (n < 0)
            archiveFault(a);
        if (n == 0)
            break;
        if (out.write(buffer.data(), n) != n)
            throw NetError(NetError::Kind::File, out.errorString());
        total += n;
        if (keepGoing && !keepGoing())
            throw NetError(NetError::Kind::Cancelled, QStringLiteral("cancelled"));
    }
    // Some archives record no size, and then the end of the data is accepted. Otherwise an entry
    // declared as 1000 bytes that yields 600 fails the unpacking.
    if (archive_entry_size_is_set(entry) && archive_entry_size(entry) != total)
        archiveFault(
            QStringLiteral("%1 is incomplete in the archive").arg(QString::fromUtf8(archive_entry_pathname_utf8(entry))));
}

} // namespace

// Reads no further than the first entry's header, so damage further on isn't noticed here. An
// archive without entries counts as readable.
bool ArchiveUnpacker::canRead(const QString& archive)
{
    const Utf8Names names;
    try {
        ArchiveReader a = openReader(archive);
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(a.get(), &entry);
        return headerRead(status) || status == ARCHIVE_EOF;
    } catch (const NetError&) {
        return false;
    }
}

QStringList ArchiveUnpacker::unpackFlat(const QString& archive, const QString& folder, const std::function<bool()>& keepGoing)
{
    const Utf8Names names;
    Staging staging(folder);
    ArchiveReader a = openReader(archive);
    archive_entry* entry = nullptr;
    int status;
    while (headerRead(status = archive_read_next_header(a.get(), &entry))) {
        const QString name = flatName(entry);
        // The data of a skipped entry needs no reading: libarchive passes over it when the next
        // header is asked for.
        if (!name.isEmpty())
            copyData(a.get(), entry, staging.add(name, archive_entry_perm(entry)), keepGoing);
    }
    // The loop also stops on a read fault; only the regular end may lead to commit.
    if (status != ARCHIVE_EOF)
        archiveFault(a.get());
    return staging.commit();
}

} // namespace qm::net
