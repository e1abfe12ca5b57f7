#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace qm::settings {

// The lines of an INI file with what the private-profile rules make of them. IniFile's engine.
class IniDocument {
public:
    enum class Encoding { Utf8, Utf8Bom, Utf16Le, Gbk };

    static IniDocument parse(const QByteArray& bytes);
    QByteArray serialize() const;

    struct Entry {
        QString key;
        QString value;
    };

    QStringList sections() const;
    // Index of the first header line of the section, or -1.
    qsizetype findSection(const QString& section) const;
    // End (exclusive) of the section that starts at the header line `header`.
    qsizetype sectionEnd(qsizetype header) const;
    std::optional<Entry> entry(qsizetype line) const;
    // Line of the first key of that name in the section starting at `header`, or -1.
    qsizetype findKey(qsizetype header, const QString& key) const;

    void setValue(const QString& section, const QString& key, const QString& value);
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);

private:
    static std::optional<QString> headerName(const QString& line);

    QStringList m_lines;
    Encoding m_encoding = Encoding::Utf8;
    QString m_lineEnd = QStringLiteral("\n");
    bool m_endsWithLineEnd = true;
};

} // namespace qm::settings
