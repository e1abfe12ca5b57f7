/*
 * Turns dimension items into fixed-width codes for restriction lists, and turns stored lists back
 * into item IDs.
 */
#include "closing/rights/ItemCodes.h"

#include <QStringList>

#include <algorithm>

namespace qm::closing {

// 999 gives width 3 and 12345 gives 5. A negative ID counts as 0, so its sign adds no digit.
ItemCodes::ItemCodes(int largestId) : m_width(std::max<int>(3, static_cast<int>(QString::number(std::max(largestId, 0)).size())))
{
}

QString ItemCodes::half(std::optional<int> id) const
{
    return QStringLiteral("%1").arg(id.value_or(0), m_width, 10, QLatin1Char('0'));
}

QString ItemCodes::code(const DimensionItem& item, bool project) const
{
    if (project || item.hasChildren || !item.parent)
        return half(item.id) + half(std::nullopt);
    // With width 3, item 12 under parent 5 gives 005012, while group 5 itself gives 005000.
    return half(item.parent) + half(item.id);
}

QString ItemCodes::entry(const DimensionItem& item, bool project) const
{
    const bool member = project || (!item.hasChildren && item.parent);
    return code(item, project) + QLatin1Char('\t') + (member ? QStringLiteral("  ") : QString()) + item.name;
}

std::optional<int> ItemCodes::itemOf(const QString& code)
{
    const QString c = code.trimmed();
    if (c.isEmpty() || c.size() % 2 != 0)
        return std::nullopt;
    // isDigit also accepts digits of other scripts, so the second test keeps to 0 to 9.
    for (const QChar ch : c)
        if (!ch.isDigit() || ch.unicode() > '9')
            return std::nullopt;
    const qsizetype w = c.size() / 2;
    const int first = c.left(w).toInt();
    const int second = c.mid(w).toInt();
    return second != 0 ? second : first;
}

QVector<int> ItemCodes::itemsOf(const QString& list)
{
    // split returns at least one part even for empty text, so removeLast has something to remove.
    QStringList parts = list.split(QLatin1Char(','));
    parts.removeLast();
    QVector<int> items;
    for (const QString& p : parts)
        if (const auto id = itemOf(p))
            items << *id;
    return items;
}

QVariant ItemCodes::keptItems(const QString& list)
{
    return QVariant::fromValue(itemsOf(list));
}

} // namespace qm::closing
