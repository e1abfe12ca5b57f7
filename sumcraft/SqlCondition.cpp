#include "sumcraft/SqlCondition.h"

namespace qm::sumcraft {

SqlCondition& SqlCondition::operator&=(const SqlCondition& other)
{
    if (other.isEmpty())
        return *this;
    text = isEmpty() ? other.text : text + QStringLiteral(" AND ") + other.text;
    params += other.params;
    return *this;
}

SqlCondition SqlCondition::inList(const QString& column, const QVariantList& values)
{
    QStringList marks;
    marks.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    return {column + QStringLiteral(" IN (") + marks.join(u',') + u')', values};
}

SqlCondition SqlCondition::accountAndBelow(const QString& column, const QString& code)
{
    return {QStringLiteral("(%1 = ? OR %1 LIKE ? ESCAPE '\\')").arg(column), {code, escapeLike(code) + QStringLiteral("-%")}};
}

SqlCondition SqlCondition::below(const QString& column, const QString& code)
{
    return {QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(column), {escapeLike(code) + QStringLiteral("-%")}};
}

SqlCondition SqlCondition::always()
{
    return {QStringLiteral("1=1"), {}};
}

SqlCondition SqlCondition::never()
{
    return {QStringLiteral("1=0"), {}};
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

} // namespace qm::sumcraft
