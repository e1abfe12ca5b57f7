#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace qm::net {

// Unpacks update packages with libarchive. The formats read are true archives only (RAR, RAR5,
// ZIP, 7-Zip, tar, CAB, LHA, optionally gzip-, bzip2- or xz-compressed); none that could make the
// reader fetch files from this machine or run a helper program.
class ArchiveUnpacker {
public:
    // True when the file opens as an archive of a format read here.
    static bool canRead(const QString& archive);

    // Unpacks like an archiver's "e -o+": every archived file goes into `folder` under its own
    // name without its stored folders, replacing a file of that name; of two files with one name
    // the later wins. Folders, links and devices are not unpacked, nor names that are no file
    // name ("..").
    //
    // The whole archive is read first, each file into a hidden file beside its target; only when
    // every entry has been read without fault do the files take their targets' places, each by
    // one rename. A damaged or incomplete archive therefore replaces nothing (NetError Archive).
    // Permissions come from the archive under the process's umask; a replaced file stays
    // executable. `keepGoing` is asked between blocks; false stops before anything is replaced
    // (NetError Cancelled). Returns the names written.
    static QStringList unpackFlat(const QString& archive, const QString& folder, const std::function<bool()>& keepGoing = {});
};

} // namespace qm::net
