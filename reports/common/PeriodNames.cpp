/*
 * Takes the year and month numbers out of the date text once, in the constructor, and makes
 * earlier periods' names by replacing text. The year functions swap the year text alone; the month
 * functions go through earlierMonth, which also handles the step from January into the year
 * before.
 */
#include "reports/common/PeriodNames.h"

namespace qm::reports {

namespace {

const QString kYear = QStringLiteral("年");
const QString kMonth = QStringLiteral("月");

QString replaced(QString text, const QString& from, const QString& to)
{
    // QString::replace with an empty search text would insert `to` between all characters; an
    // empty date text gives such a search text.
    return from.isEmpty() ? text : text.replace(from, to);
}

} // namespace

PeriodNames::PeriodNames(QString dateText, QString saveName) : m_dateText(std::move(dateText)), m_saveName(std::move(saveName))
{
    m_year = m_dateText.left(4).toInt();
    if (hasMonth()) {
        // Two characters after 年 hold the month: "12" gives 12, while "2月" stops at the first
        // non-digit and gives 2.
        const QString digits = m_dateText.mid(5, 2);
        int n = 0;
        while (n < digits.size() && digits.at(n).isDigit())
            ++n;
        m_month = digits.left(n).toInt();
    }
}

QString PeriodNames::sheetName(const QString& report, const QString& dateText)
{
    return report + dateText;
}

QString PeriodNames::fileName(const QString& folder, const QString& namePart, const QString& dateText)
{
    return folder + namePart + dateText + QStringLiteral(".XLS");
}

QString PeriodNames::yearText() const
{
    return m_dateText.left(5);
}

QString PeriodNames::earlierYearText() const
{
    return QString::number(m_year - 1) + kYear;
}

QString PeriodNames::earlierYearFile() const
{
    return replaced(m_saveName, yearText(), earlierYearText());
}

QString PeriodNames::earlierYearDateText() const
{
    return replaced(m_dateText, yearText(), earlierYearText());
}

bool PeriodNames::hasMonth() const
{
    return m_dateText.size() >= 6;
}

QString PeriodNames::monthText() const
{
    return yearText() + QString::number(m_month) + kMonth;
}

QString PeriodNames::earlierMonthText() const
{
    // 2008年1月 becomes 2007年12月.
    if (m_month == 1)
        return earlierYearText() + QStringLiteral("12") + kMonth;
    return yearText() + QString::number(m_month - 1) + kMonth;
}

QString PeriodNames::earlierMonth(const QString& text) const
{
    // The month goes first: once the year was replaced, monthText() would no longer be found in
    // the text.
    const QString monthBefore = replaced(text, monthText(), earlierMonthText());
    // December's files are the year before's: its year stands wherever this year's does.
    return m_month == 1 ? replaced(monthBefore, yearText(), earlierYearText()) : monthBefore;
}

QString PeriodNames::earlierMonthFile() const
{
    return earlierMonth(m_saveName);
}

QString PeriodNames::earlierMonthDateText() const
{
    return earlierMonth(m_dateText);
}

} // namespace qm::reports
