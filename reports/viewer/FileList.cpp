#include "reports/viewer/FileList.h"

#include <QDir>

namespace qm::reports {

namespace {

bool sameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Whole-name matching with "*" and "?"; a star that fails is retried one character further on.
bool wildcardMatch(const QString& name, const QString& pattern)
{
    qsizetype n = 0, p = 0;
    qsizetype star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern.at(p) == u'?' || (pattern.at(p) != u'*' && sameLetter(pattern.at(p), name.at(n))))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern.at(p) == u'*') {
            star = p++;
            resume = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern.at(p) == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

FileList::FileList(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("File1"));
}

void FileList::setPath(const QString& path)
{
    if (path == m_path)
        return;
    m_path = path;
    emit pathChange();
}

void FileList::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    emit patternChange();
}

QStringList FileList::files() const
{
    if (m_path.isEmpty())
        return {};
    QStringList names;
    for (const QString& name : QDir(m_path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (matches(name, m_pattern))
            names << name;
    return names;
}

bool FileList::matches(const QString& name, const QString& pattern)
{
    if (wildcardMatch(name, pattern))
        return true;
    return pattern.endsWith(QStringLiteral(".*")) && !name.contains(u'.') && wildcardMatch(name, pattern.chopped(2));
}

} // namespace qm::reports
