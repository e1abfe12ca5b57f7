#include "reports/viewer/FolderList.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace qm::reports {

namespace {

constexpr int kPathRole = Qt::UserRole;

QString cleanFolder(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("Dir1"));
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(kPathRole).toString()); });
}

bool FolderList::within(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

void FolderList::setRoot(const QString& root)
{
    m_root = cleanFolder(root);
    if (m_path == m_root) {
        rebuild();
        return;
    }
    m_path = m_root;
    rebuild();
    emit change();
}

bool FolderList::setPath(const QString& path)
{
    const QString folder = cleanFolder(path);
    if (!QFileInfo(folder).isDir() || !within(folder, m_root))
        return false;
    const bool moved = folder != m_path;
    m_path = folder;
    rebuild();
    if (moved)
        emit change();
    return true;
}

void FolderList::rebuild()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The folders from the root down to the current one, each a step further in.
    QStringList chain{m_path};
    for (QString up = m_path; up != m_root && QFileInfo(up).path() != up;) {
        up = QFileInfo(up).path();
        chain.prepend(up);
    }
    int depth = 0;
    auto add = [this](const QIcon& icon, const QString& text, const QString& path, int indent) {
        auto* item = new QListWidgetItem(icon, QString(indent * 2, u' ') + text, this);
        item->setData(kPathRole, path);
        return item;
    };
    for (const QString& folder : chain) {
        QListWidgetItem* item = add(open, folder == m_root ? m_root : QFileInfo(folder).fileName(), folder, depth++);
        if (folder == m_path)
            setCurrentItem(item);
    }
    m_subfolders.clear();
    const QFileInfoList subs = QDir(m_path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subs) {
        m_subfolders << sub.absoluteFilePath();
        add(closed, sub.fileName(), sub.absoluteFilePath(), depth);
    }
}

} // namespace qm::reports
