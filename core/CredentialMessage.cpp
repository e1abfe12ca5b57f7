#include "core/CredentialMessage.h"

#include "core/JiaMiMod.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <utility>
#include <stdexcept>

namespace qm::core {

namespace {

constexpr int kWidth = CredentialMessage::kFieldWidth;

QString field(const QString& text, int from, std::optional<int> length)
{
    if (length)
        return text.mid(from, *length);
    QString f = text.mid(from, kWidth);
    while (f.endsWith(u' '))
        f.chop(1);
    return f;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The decimal number at the start of a field as the original reader took it: blanks are skipped
// anywhere, a sign, digits, a fraction and an exponent (E or D); no number reads as 0.
double fieldNumber(const QString& text)
{
    QString number;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text.at(i)))
            ++i;
    };
    auto digits = [&] {
        for (skipBlanks(); i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128; skipBlanks())
            number += text.at(i++);
    };
    skipBlanks();
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        number += text.at(i++);
    digits();
    if (i < text.size() && text.at(i) == u'.') {
        number += text.at(i++);
        digits();
    }
    if (i < text.size() && (text.at(i).toUpper() == u'E' || text.at(i).toUpper() == u'D')) {
        QString exponent = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < text.size() && (text.at(j) == u'-' || text.at(j) == u'+'))
            exponent += text.at(j++);
        if (j < text.size() && text.at(j).isDigit()) {
            i = j;
            const QString mantissa = number;
            number.clear();
            digits();
            number = mantissa + exponent + number;
        }
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    return ok ? value : 0.0;
}

} // namespace

QByteArray CredentialMessage::build(const QString& key, const QString& user, const QString& password, int timeoutSeconds)
{
    const QString u = JiaMiMod::ScrambleText(key, user);
    const QString p = JiaMiMod::ScrambleText(key, password);
    if (u.size() > kWidth || p.size() > kWidth)
        throw std::invalid_argument("the database user and password may have at most 20 characters each");
    const QString text = u.leftJustified(kWidth, u' ') + p.leftJustified(kWidth, u' ') + QString::number(timeoutSeconds) + u'/'
                         + QString::number(u.size()) + u'/' + QString::number(p.size());
    return text.toLatin1();
}

namespace {

// The two scrambled lengths after the timeout, as the service writes them.
std::optional<std::pair<int, int>> scrambledLengths(const QString& tail)
{
    static const QRegularExpression lengths(QStringLiteral("^\\s*[-+]?\\d+/(\\d{1,2})/(\\d{1,2})\\s*$"));
    const auto m = lengths.match(tail);
    if (!m.hasMatch())
        return std::nullopt;
    const int lu = m.captured(1).toInt();
    const int lp = m.captured(2).toInt();
    if (lu > kWidth || lp > kWidth)
        return std::nullopt;
    return std::pair{lu, lp};
}

} // namespace

bool CredentialMessage::fromTheService(const QByteArray& message)
{
    const QString text = QString::fromLatin1(message);
    return text.size() > 2 * kWidth && scrambledLengths(text.mid(2 * kWidth)).has_value();
}

CredentialMessage CredentialMessage::parse(const QString& key, const QByteArray& message)
{
    const QString text = QString::fromLatin1(message);
    const QString tail = text.mid(2 * kWidth);

    std::optional<int> userLength;
    std::optional<int> passwordLength;
    if (const auto lengths = scrambledLengths(tail)) {
        userLength = lengths->first;
        passwordLength = lengths->second;
    }

    CredentialMessage result;
    result.user = JiaMiMod::UnscrambleText(key, field(text, 0, userLength));
    result.password = JiaMiMod::UnscrambleText(key, field(text, kWidth, passwordLength));
    const double timeout = std::nearbyint(fieldNumber(tail)); // halves to even
    if (timeout >= -32768.0 && timeout <= 32767.0)
        result.commandTimeout = static_cast<qint16>(timeout);
    return result;
}

} // namespace qm::core
