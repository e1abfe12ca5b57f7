#pragma once

// One INI file as the program's classes read it: a missing or empty value answers "unknown value",
// a missing section an empty key list; nothing here ever fails.

#include <QString>
#include <QStringList>

namespace qm::core {

class clsIniFile {
public:
    static const QString kUnknownValue; // "unknown value"

    QString File; // the INI file's full path

    // Removes the section with all its keys.
    void DeleteSection(const QString& Section) const;
    // Writes Key=Value into Section, creating the file, the section or the key; non-zero when
    // the value was written.
    short SaveSetting(const QString& Section, const QString& Key, const QString& Value) const;
    // The key's value, "unknown value" when the file, the section or the key is missing or the
    // value is empty. Values are cut to 254 bytes in the installation's code page, as the buffer
    // the class has always read them into.
    QString GetSetting(const QString& Section, const QString& KeyName) const;
    // The number of key names of the section; KeyArray gets an empty element 0 and the names at
    // 1 to n, in file order. The list is cut where a 2,500-character buffer ends.
    short GetSection(const QString& Section, QStringList& KeyArray) const;
};

} // namespace qm::core
