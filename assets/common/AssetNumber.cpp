#include "assets/common/AssetNumber.h"

#include "platform/db/Connection.h"

namespace qm::assets {

QString AssetNumber::normalise(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && trimmed.at(end).isDigit() && trimmed.at(end).unicode() < 128)
        ++end;
    QString digits = trimmed.left(end);
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    return digits.rightJustified(kDigits, u'0');
}

QString AssetNumber::format(qint64 number)
{
    return QString::number(number).rightJustified(kDigits, u'0');
}

QString AssetNumber::next()
{
    // Stored numbers are padded to 8 digits and longer ones are unpadded, so the longest text,
    // then the greatest text, is the greatest number.
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT BianHao FROM GDZCDJB ORDER BY length(BianHao) DESC, BianHao DESC LIMIT 1"));
    if (rs.eof())
        return format(1);
    return format(normalise(rs.text(QStringLiteral("BianHao"))).toLongLong() + 1);
}

} // namespace qm::assets
