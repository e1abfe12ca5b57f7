#include "core/CodeHelpers.h"

namespace qm::core {

namespace {

const QChar kCodeSeparator = u'-';
const QChar kPathSeparator = u'\\';

// Position of the last separator, or -1 when there is none or it is the first character
// (a leading separator names no parent).
qsizetype lastInnerSeparator(const QString& text, QChar separator)
{
    const qsizetype at = text.lastIndexOf(separator);
    return at > 0 ? at : -1;
}

} // namespace

QString ParentNodeKey(const QString& code)
{
    const qsizetype at = lastInnerSeparator(code, kCodeSeparator);
    return at < 0 ? QString() : u'K' + code.left(at);
}

QString ParentCode(const QString& code)
{
    const qsizetype at = lastInnerSeparator(code, kCodeSeparator);
    return at < 0 ? QString() : code.left(at);
}

QString PathParent(const QString& path)
{
    const qsizetype at = lastInnerSeparator(path, kPathSeparator);
    return at < 0 ? path : path.left(at);
}

QString PathLeaf(const QString& path)
{
    const qsizetype at = lastInnerSeparator(path, kPathSeparator);
    return at < 0 ? path : path.mid(at + 1);
}

QString PathAfterSecondLevel(const QString& path)
{
    const qsizetype first = path.indexOf(kPathSeparator);
    const qsizetype second = first < 0 ? -1 : path.indexOf(kPathSeparator, first + 1);
    return second < 0 ? QString() : path.mid(second + 1);
}

int PathLevelCount(const QString& path)
{
    return static_cast<int>(path.count(kPathSeparator)) + 1;
}

int CodeLevelCount(const QString& code)
{
    return static_cast<int>(code.count(kCodeSeparator)) + 1;
}

QString CommaField(const QString& text, int n)
{
    if (n <= 0)
        return {};
    qsizetype start = 0;
    for (int field = 1;; ++field) {
        const qsizetype comma = text.indexOf(u',', start);
        if (comma < 0)
            return n == 1 && field == 1 ? text : QString();
        if (field == n)
            return text.mid(start, comma - start);
        start = comma + 1;
    }
}

QString RemoveText(const QString& text, const QString& find)
{
    if (find.isEmpty())
        return text;
    return QString(text).remove(find, Qt::CaseSensitive);
}

int BIN_to_DEC(const QString& text)
{
    // Unsigned arithmetic: a text beyond 32 bits wraps instead of overflowing.
    quint32 value = 0;
    for (const QChar c : text) {
        const int digit = c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
        value = value * 2u + static_cast<quint32>(digit);
    }
    return static_cast<int>(value);
}

QString DEC_to_BIN(int number, int width)
{
    QString digits = number > 0 ? QString::number(number, 2) : QString();
    digits.prepend(QStringLiteral("0000"));
    if (width <= 0)
        return {};
    return digits.right(width);
}

} // namespace qm::core
