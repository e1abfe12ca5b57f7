#include "core/clsIniFile.h"

#include "platform/settings/IniFile.h"

#include <QStringEncoder>

namespace qm::core {

namespace {

constexpr qsizetype kValueBytes = 254;    // a 255-character buffer less its closing NUL
constexpr qsizetype kSectionChars = 2498; // a 2,500-character buffer less the two closing NULs

qsizetype codePageBytes(QStringView text)
{
    QStringEncoder encoder("GB18030");
    const QByteArray bytes = encoder.encode(text);
    return bytes.size();
}

// The longest run of whole characters from the start that fits `bytes` in the code page.
QString cutToBytes(const QString& value, qsizetype bytes)
{
    if (codePageBytes(value) <= bytes)
        return value;
    qsizetype end = 0;
    qsizetype used = 0;
    while (end < value.size()) {
        const qsizetype width = value.at(end).isHighSurrogate() && end + 1 < value.size() ? 2 : 1;
        const qsizetype size = codePageBytes(QStringView(value).mid(end, width));
        if (used + size > bytes)
            break;
        used += size;
        end += width;
    }
    return value.left(end);
}

} // namespace

const QString clsIniFile::kUnknownValue = QStringLiteral("unknown value");

void clsIniFile::DeleteSection(const QString& Section) const
{
    settings::IniFile(File).removeSection(Section);
}

short clsIniFile::SaveSetting(const QString& Section, const QString& Key, const QString& Value) const
{
    return settings::IniFile(File).setValue(Section, Key, Value) ? 1 : 0;
}

QString clsIniFile::GetSetting(const QString& Section, const QString& KeyName) const
{
    const QString value = settings::IniFile(File).value(Section, KeyName);
    return value.isEmpty() ? kUnknownValue : cutToBytes(value, kValueBytes);
}

short clsIniFile::GetSection(const QString& Section, QStringList& KeyArray) const
{
    KeyArray = QStringList{QString()};
    QString buffer;
    for (const QString& key : settings::IniFile(File).keys(Section))
        buffer += key + QChar(0);
    buffer.truncate(kSectionChars);
    for (const QString& key : buffer.split(QChar(0), Qt::SkipEmptyParts))
        KeyArray << key;
    return static_cast<short>(KeyArray.size() - 1);
}

} // namespace qm::core
