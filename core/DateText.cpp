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
    return QStringLiteral("%1%2日").arg(chineseMonthText(date)).arg(date.day());
}

QString chineseYearText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy年")) : QString();
}

QString chineseMonthText(const QDate& date)
{
    return date.isValid() ? QStringLiteral("%1%2月").arg(chineseYearText(date)).arg(date.month()) : QString();
}

QString chineseDayText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy年MM月dd日")) : QString();
}

} // namespace qm::core
