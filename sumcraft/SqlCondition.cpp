/*
 * Builds WHERE fragments whose question marks and bound values stay in step: operator&= appends
 * text and values together and writes no AND beside an empty side.
 */
#include "sumcraft/SqlCondition.h"

#include "core/CodeCondition.h"

namespace qm::sumcraft {

SqlCondition& SqlCondition::operator&=(const SqlCondition& other)
{
    if (other.isEmpty())
        return *this;
    // No parentheses are added, and AND binds tighter than OR, so a fragment containing OR has to
    // bring its own.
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
    // Two values give `column IN (?,?)`, with the values bound in list order.
    return {column + QStringLiteral(" IN (") + marks.join(u',') + u')', values};
}

SqlCondition SqlCondition::accountAndBelow(const QString& column, const QString& code)
{
    const core::CodeCondition c = core::CodeCondition::codeAndBelow(column, code);
    return {c.sql, c.params};
}

SqlCondition SqlCondition::below(const QString& column, const QString& code)
{
    const core::CodeCondition c = core::CodeCondition::below(column, code);
    return {c.sql, c.params};
}

SqlCondition SqlCondition::always()
{
    return {QStringLiteral("1=1"), {}};
}

SqlCondition SqlCondition::never()
{
    return {QStringLiteral("1=0"), {}};
}

} // namespace qm::sumcraft
