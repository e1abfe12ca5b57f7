/*
 * Fills a combo box with mount folders and answers which of them holds a path and whether one can
 * be entered. The list is filled before the signal is connected and refilled with signals blocked,
 * so change() reports a later choice, not the filling.
 */
#include "reports/viewer/DriveList.h"

#include "reports/viewer/FolderList.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace qm::reports {

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("Drive1"));
    // Mount points can be long: the list stays as narrow as the folder list below it.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    setDrives(mountedVolumes());
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit change(); });
}

QStringList DriveList::mountedVolumes()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        // Files mounted singly (a container's host names, say) are no volumes to browse.
        if (QFileInfo(volume.rootPath()).isDir() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        if ((a == u"/") != (b == u"/"))
            return a == u"/";
        return a < b;
    });
    // Guarantees at least one entry, even when the system reports no volumes.
    if (!roots.contains(QStringLiteral("/")))
        roots.prepend(QStringLiteral("/"));
    return roots;
}

void DriveList::setDrives(const QStringList& roots)
{
    // Clearing and adding items move the current index, which would otherwise raise change()
    // midway.
    const QSignalBlocker quiet(this);
    clear();
    addItems(roots);
    setCurrentIndex(roots.isEmpty() ? -1 : 0);
}

bool DriveList::setDrive(const QString& root)
{
    const int index = findText(root);
    if (index < 0)
        return false;
    // Choosing the current volume again raises no change(), as the index stays the same.
    setCurrentIndex(index);
    return true;
}

QString DriveList::volumeOf(const QString& path) const
{
    // If "/" and "/mnt/usb" both hold the path, the longer one wins, 8 characters against 1. No
    // match gives an empty string.
    QString best;
    for (int i = 0; i < count(); ++i)
        if (FolderList::within(path, itemText(i)) && itemText(i).size() > best.size())
            best = itemText(i);
    return best;
}

std::optional<int> DriveList::problem(const QString& root)
{
    // Reading lists the folder and execute permission enters it, so both are required. errno has
    // to be read before another system call can overwrite it.
    if (::access(QFile::encodeName(root).constData(), R_OK | X_OK) == 0)
        return std::nullopt;
    return errno;
}

QString DriveList::failureText(const QString& drive, int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
    case EIO:
    case ENOMEDIUM:
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN: return QStringLiteral("驱动器") + drive + QStringLiteral("未准备好\"");
    // A refused permission (EACCES) also ends here and is shown by its number.
    default: return QStringLiteral("发现未知错误，错误号=") + QString::number(error);
    }
}

} // namespace qm::reports
