#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace qm::settings {

// One INI file with the rules of the Windows private-profile functions, which the system's INI
// files were written for: "[section]" header lines, "key=value" lines, ";" comment lines; section
// and key names compare without regard to case, names and values are read without the blanks
// around them and a value without one pair of enclosing quotes; the first section of a name and
// the first key of a name count. Every call reads the file afresh and every change is written at
// once, keeping the other lines, the text encoding and the line ends as they were.
//
// Text encodings on read: UTF-8 (with or without byte-order mark), UTF-16 with its byte-order mark,
// and otherwise GBK, the code page in which the system's installations wrote their files. A new
// file is written in UTF-8.
class IniFile {
public:
    explicit IniFile(QString path = {});

    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }

    // The key's value; `defaultValue` when the file, the section or the key is missing. A key that
    // is present with an empty value reads as the empty text.
    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    bool contains(const QString& section, const QString& key) const;
    // The key names of the section in file order; empty when the file or the section is missing.
    QStringList keys(const QString& section) const;
    // The whole section: its keys with their values, in file order.
    QList<std::pair<QString, QString>> entries(const QString& section) const;
    QStringList sections() const;

    // Writes key=value into the section, creating the file, the section or the key as needed.
    // False when the file can't be written, or when a name or the value holds a line break (or a
    // name a sign that would change the file's structure), which is refused rather than written.
    bool setValue(const QString& section, const QString& key, const QString& value);
    // Removes the key; true when the file is as asked afterwards.
    bool removeKey(const QString& section, const QString& key);
    // Removes every section of that name with all its keys.
    bool removeSection(const QString& section);

private:
    QString m_path;
};

} // namespace qm::settings
