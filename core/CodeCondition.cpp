#include "core/CodeCondition.h"

namespace qm::core {

CodeCondition CodeCondition::codeAndBelow(const QString& column, const QString& code)
{
    return {{QStringLiteral("(%1 = ? OR %1 LIKE ? ESCAPE '\\')").arg(column), {code, likeBelow(code)}}};
}

CodeCondition CodeCondition::below(const QString& column, const QString& code)
{
    return {{column + QStringLiteral(" LIKE ? ESCAPE '\\'"), {likeBelow(code)}}};
}

CodeCondition CodeCondition::beginsWith(const QString& column, const QString& prefix)
{
    return {{column + QStringLiteral(" LIKE ? ESCAPE '\\'"), {likePrefix(prefix)}}};
}

QString escapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

QString likeBelow(const QString& code)
{
    return escapeLike(code) + QStringLiteral("-%");
}

QString likePrefix(const QString& prefix)
{
    return escapeLike(prefix) + u'%';
}

} // namespace qm::core
