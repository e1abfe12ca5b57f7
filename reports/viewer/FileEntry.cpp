/*
 * Builds the lines of a file list from a folder and name or a full path, reading size and last
 * change from the disk once, at creation. Later changes on the disk need a new entry.
 */
#include "reports/viewer/FileEntry.h"

#include <QDir>
#include <QFileInfo>

namespace qm::reports {

namespace {

std::optional<QDateTime> lastChange(const QFileInfo& info)
{
    const QDateTime changed = info.lastModified();
    if (!info.exists() || !changed.isValid())
        return std::nullopt;
    return changed;
}

} // namespace

FileEntry FileEntry::up()
{
    return {Kind::Up, QStringLiteral(".."), std::nullopt, std::nullopt};
}

FileEntry FileEntry::file(const QString& folder, const QString& name)
{
    const QFileInfo info(QDir(folder).filePath(name));
    // The whole ending counts, so "a.XLS" is a workbook while "a.xlsx" is another file.
    const Kind kind = name.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive) ? Kind::Excel : Kind::Other;
    std::optional<qint64> size;
    // QFileInfo gives size 0 for a missing file; the check keeps that apart from an empty one.
    if (info.exists())
        size = info.size();
    return {kind, name, size, lastChange(info)};
}

FileEntry FileEntry::subfolder(const QString& path)
{
    const QFileInfo info(path);
    // The path must not end in a slash: "/data/a" gives "a", but "/data/a/" gives an empty name.
    return {Kind::Folder, info.fileName(), std::nullopt, lastChange(info)};
}

QString FileEntry::typeText() const
{
    switch (kind) {
    case Kind::Excel: return QStringLiteral("EXCEL文件");
    case Kind::Other: return QStringLiteral("其它文件");
    case Kind::Folder: return QStringLiteral("文件夹");
    case Kind::Up: break;
    }
    return {};
}

QString FileEntry::pictureKey() const
{
    switch (kind) {
    case Kind::Up: return QStringLiteral("up");
    case Kind::Excel: return QStringLiteral("excel");
    case Kind::Other: return QStringLiteral("other");
    case Kind::Folder: return QStringLiteral("dir");
    }
    return {};
}

} // namespace qm::reports
