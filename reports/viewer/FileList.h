#pragma once

// The view page's hidden file list: the files of one folder whose names match a pattern, in name
// order, letter case ignored. The pattern knows two wildcards, "*" for any run of characters and
// "?" for any one; every other character stands for itself ("[" and "#" in a report's name
// included), and letter case is ignored.

#include <QObject>
#include <QString>
#include <QStringList>

namespace qm::reports {

class FileList : public QObject {
    Q_OBJECT
public:
    explicit FileList(QObject* parent = nullptr);

    QString path() const { return m_path; }
    // A new folder raises pathChange; the same folder again raises nothing.
    void setPath(const QString& path);
    QString pattern() const { return m_pattern; }
    // Every setting raises patternChange, so that the list is read afresh.
    void setPattern(const QString& pattern);

    // The names of the folder's files that match the pattern, read now.
    QStringList files() const;

    // A pattern ending in ".*" also takes a name without an extension, so that "*.*" stands for
    // every file as it always has, dots in the name or not.
    static bool matches(const QString& name, const QString& pattern);

signals:
    void pathChange();
    void patternChange();

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};

} // namespace qm::reports
