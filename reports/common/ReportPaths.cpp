/*
 * Turns stored book paths into local files and refuses those outside the report folder. The path
 * and the folder both go through matchCase and then realPlace before they are compared, so a
 * difference in letter case or an existing symlink on either side doesn't distort the check. The
 * caller gets the matchCase spelling back, not the place its symlinks lead to.
 */
#include "reports/common/ReportPaths.h"

#include "core/SiteOptions.h"

#include <QDir>
#include <QFileInfo>

namespace qm::reports {

namespace {

// The path with each existing component spelt as on disk; components past the first missing
// one stay as given.
QString matchCase(const QString& cleaned)
{
    const QStringList parts = cleaned.split(u'/', Qt::SkipEmptyParts);
    QString path = QStringLiteral("/");
    // Below a missing component nothing can exist, so the rest is appended without listing
    // folders.
    bool onDisk = true;
    for (const QString& part : parts) {
        QString name = part;
        if (onDisk) {
            const QDir dir(path);
            // The exact spelling wins; the folder is listed only when that fails.
            if (!QFileInfo::exists(dir.filePath(part))) {
                const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                const auto hit = std::find_if(entries.begin(), entries.end(),
                                              [&](const QString& e) { return e.compare(part, Qt::CaseInsensitive) == 0; });
                if (hit != entries.end())
                    name = *hit;
                else
                    onDisk = false;
            }
        }
        path = QDir(path).filePath(name);
    }
    return path;
}

// The real place of a path: its deepest existing ancestor with its symlinks followed, then the
// components that don't exist yet.
QString realPlace(const QString& path)
{
    QString existing = path;
    QStringList rest;
    // With only /r/a on disk, /r/a/new/b.xls leaves `existing` at /r/a and `rest` as new, b.xls;
    // prepending keeps their order.
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        rest.prepend(QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    QString real = QFileInfo(existing).canonicalFilePath();
    if (real.isEmpty())
        real = existing;
    for (const QString& part : rest)
        real = QDir(real).filePath(part);
    return QDir::cleanPath(real);
}

} // namespace

ReportPaths::ReportPaths(QString folder) : m_folder(QDir::cleanPath(folder))
{
}

ReportPaths ReportPaths::site()
{
    return ReportPaths(core::SiteOptions::load().reportFolder);
}

std::optional<QString> ReportPaths::resolve(const QString& stored) const
{
    QString path = stored.trimmed();
    path.replace(u'\\', u'/');
    if (path.isEmpty())
        return std::nullopt;
    if (QDir::isRelativePath(path))
        path = m_folder + u'/' + path;
    const QString local = matchCase(QDir::cleanPath(path));
    const QString root = realPlace(matchCase(m_folder));
    const QString real = realPlace(local);
    // The added slash keeps out siblings: for the root /r/books, /r/books2/a.xls doesn't match.
    // The folder itself is refused too.
    if (!real.startsWith(root + u'/'))
        return std::nullopt;
    return local;
}

QString ReportPaths::located(const QString& stored)
{
    QString path = stored.trimmed();
    path.replace(u'\\', u'/');
    // A relative path skips matchCase, which builds from "/" and would make it absolute.
    return path.isEmpty() || QDir::isRelativePath(path) ? path : matchCase(QDir::cleanPath(path));
}

bool ReportPaths::makeFolders(const QString& local) const
{
    return QDir().mkpath(QFileInfo(local).path());
}

QString ReportPaths::refusal(const QString& stored) const
{
    return QStringLiteral("模板册路径<") + stored + QStringLiteral(">不在报表目录<") + QDir::toNativeSeparators(m_folder)
           + QStringLiteral(">下，请重新选择。");
}

} // namespace qm::reports
