#include "platform/net/testing/PackageBuilder.h"

#include "platform/net/Utf8Names.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <stdexcept>

namespace qm::net::testing {

namespace {

la_ssize_t append(archive*, void* client, const void* buffer, size_t length)
{
    static_cast<QByteArray*>(client)->append(static_cast<const char*>(buffer), static_cast<qsizetype>(length));
    return static_cast<la_ssize_t>(length);
}

void check(archive* a, int status)
{
    if (status < ARCHIVE_WARN)
        throw std::runtime_error(archive_error_string(a));
}

} // namespace

QByteArray buildPackage(const QList<PackageEntry>& entries, PackageFormat format)
{
    const Utf8Names names;
    QByteArray out;
    std::unique_ptr<archive, int (*)(archive*)> a(archive_write_new(), archive_write_free);
    switch (format) {
    case PackageFormat::Zip: check(a.get(), archive_write_set_format_zip(a.get())); break;
    case PackageFormat::StoredZip:
        check(a.get(), archive_write_set_format_zip(a.get()));
        check(a.get(), archive_write_set_options(a.get(), "zip:compression=store"));
        break;
    case PackageFormat::SevenZip: check(a.get(), archive_write_set_format_7zip(a.get())); break;
    case PackageFormat::TarGz:
        check(a.get(), archive_write_set_format_pax_restricted(a.get()));
        check(a.get(), archive_write_add_filter_gzip(a.get()));
        check(a.get(), archive_write_set_options(a.get(), "gzip:!timestamp")); // the same bytes every time
        break;
    }
    check(a.get(), archive_write_set_bytes_in_last_block(a.get(), 1));
    check(a.get(), archive_write_open(a.get(), &out, nullptr, append, nullptr));

    for (const PackageEntry& e : entries) {
        std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname_utf8(entry.get(), e.name.toUtf8().constData());
        archive_entry_set_mtime(entry.get(), 1700000000, 0);
        switch (e.kind) {
        case PackageEntry::Kind::File:
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_size(entry.get(), e.data.size());
            break;
        case PackageEntry::Kind::Folder: archive_entry_set_filetype(entry.get(), AE_IFDIR); break;
        case PackageEntry::Kind::Symlink:
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_set_symlink(entry.get(), e.data.constData());
            break;
        }
        archive_entry_set_perm(entry.get(), static_cast<mode_t>(e.mode));
        check(a.get(), archive_write_header(a.get(), entry.get()));
        if (e.kind == PackageEntry::Kind::File && !e.data.isEmpty()
            && archive_write_data(a.get(), e.data.constData(), static_cast<size_t>(e.data.size())) < 0)
            throw std::runtime_error(archive_error_string(a.get()));
    }
    check(a.get(), archive_write_close(a.get()));
    return out;
}

} // namespace qm::net::testing
