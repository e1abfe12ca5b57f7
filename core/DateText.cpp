#include "core/DateText.h"

namespace qm::core {

QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString monthText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM")) : QString();
}

QString chineseDateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1年%2月%3日").arg(date.toString(QStringLiteral("yyyy"))).arg(date.month()).arg(date.day());
}

QString chineseDayText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy年MM月dd日")) : QString();
}

} // namespace qm::core
