#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace qm::net::testing {

struct PackageEntry {
    enum class Kind { File, Folder, Symlink };
    QString name;
    QByteArray data; // a file's content, or a link's target
    Kind kind = Kind::File;
    int mode = 0644;
};

enum class PackageFormat { Zip, StoredZip, SevenZip, TarGz }; // StoredZip: files uncompressed

// An update package written by libarchive in one of the formats it writes.
QByteArray buildPackage(const QList<PackageEntry>& entries, PackageFormat format = PackageFormat::Zip);

} // namespace qm::net::testing
