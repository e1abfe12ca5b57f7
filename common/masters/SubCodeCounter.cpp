#include "common/masters/SubCodeCounter.h"

#include "core/CodeCondition.h"
#include "core/CodeHelpers.h"
#include "platform/db/Connection.h"

#include <algorithm>

namespace qm::common {

QString SubCodeCounter::childCode(const QString& parent, int number)
{
    return parent + u'-' + QString::number(number);
}

QString SubCodeCounter::childSortKey(const QString& parentSortKey, int number)
{
    return parentSortKey.trimmed() + QStringLiteral("%1").arg(number, kSortKeyDigits, 10, QChar(u'0'));
}

std::optional<int> SubCodeCounter::nextNumber(const QString& parent)
{
    const QVariant v =
        m_connection.scalar(QStringLiteral("SELECT NextXH FROM %1 WHERE Code = ?").arg(m_tables.counter), {parent});
    if (v.isNull())
        return std::nullopt;
    return v.toInt();
}

int SubCodeCounter::countDirectSubCodes(const QString& parent, const QString& parentSortKey)
{
    return m_connection
        .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Code LIKE ? ESCAPE '\\' "
                               "AND length(rtrim(CodeXH)) = ?")
                    .arg(m_tables.coded),
                {core::likeBelow(parent), static_cast<int>(parentSortKey.trimmed().size()) + kSortKeyDigits})
        .toInt();
}

bool SubCodeCounter::codeExists(const QString& code)
{
    return m_connection.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Code = ?").arg(m_tables.coded), {code}).toInt() > 0;
}

int SubCodeCounter::propose(const QString& parent, const QString& parentSortKey)
{
    if (const auto next = nextNumber(parent))
        return *next;
    return countDirectSubCodes(parent, parentSortKey) + 1;
}

std::optional<int> SubCodeCounter::take(const QString& parent, const QString& parentSortKey)
{
    const std::optional<int> stored = nextNumber(parent);
    int number = stored ? *stored : countDirectSubCodes(parent, parentSortKey) + 1;
    number = std::max(number, 1);
    while (number <= kMaxNumber && codeExists(childCode(parent, number)))
        ++number;
    if (number > kMaxNumber)
        return std::nullopt;
    if (stored)
        m_connection.execute(QStringLiteral("UPDATE %1 SET NextXH = ? WHERE Code = ?").arg(m_tables.counter),
                             {number + 1, parent});
    else
        m_connection.execute(QStringLiteral("INSERT INTO %1 (Code, NextXH) VALUES (?, ?)").arg(m_tables.counter),
                             {parent, number + 1});
    return number;
}

void SubCodeCounter::afterDelete(const QString& deletedCode)
{
    const QString parent = core::ParentCode(deletedCode);
    if (parent.isEmpty())
        return;
    const int remaining = m_connection
                              .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Code LIKE ? ESCAPE '\\'").arg(m_tables.coded),
                                      {core::likeBelow(parent)})
                              .toInt();
    if (remaining == 0) {
        m_connection.execute(QStringLiteral("DELETE FROM %1 WHERE Code = ?").arg(m_tables.counter), {parent});
        return;
    }
    const std::optional<int> next = nextNumber(parent);
    if (next && deletedCode == childCode(parent, *next - 1))
        m_connection.execute(QStringLiteral("UPDATE %1 SET NextXH = ? WHERE Code = ?").arg(m_tables.counter),
                             {*next - 1, parent});
}

} // namespace qm::common
