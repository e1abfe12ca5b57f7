#pragma once

// One line of the view page's file list: the parent folder (".."), a workbook, another file or a
// subfolder, with the size and last change read from the disk; what cannot be read stays empty.

#include <QDateTime>
#include <QString>

#include <optional>

namespace qm::reports {

struct FileEntry {
    enum class Kind { Up, Excel, Other, Folder };

    Kind kind = Kind::Other;
    QString name;
    std::optional<qint64> size;
    std::optional<QDateTime> modified;

    // The ".." line, which has neither size nor date.
    static FileEntry up();
    // A file of the folder; names ending in ".xls", letters in any case, are workbooks.
    static FileEntry file(const QString& folder, const QString& name);
    // A subfolder, by its full path: its own name and its last change.
    static FileEntry subfolder(const QString& path);

    // "EXCEL文件", "其它文件", "文件夹", or empty for "..".
    QString typeText() const;
    // The key of its picture: "up", "excel", "other" or "dir".
    QString pictureKey() const;
};

} // namespace qm::reports
