#pragma once

// Whole calendar months of one year: a period of the books (months first to last) or a single
// month. Dates are read in half-open windows, CerDate >= first() AND CerDate < end(), so a time of
// day on the last day still counts.

#include <QDate>

namespace qm::core {

class MonthRange {
public:
    // Months outside 1 to 12 are taken as the nearest one; a last month before the first gives an
    // empty range (end() is first()).
    static MonthRange months(int year, int firstMonth, int lastMonth);
    static MonthRange month(int year, int month) { return months(year, month, month); }
    // The month a date falls in.
    static MonthRange monthOf(const QDate& date) { return month(date.year(), date.month()); }

    int year() const { return m_year; }
    int firstMonth() const { return m_first; }
    int lastMonth() const { return m_last; }
    bool isEmpty() const { return m_last < m_first; }

    QDate first() const { return QDate(m_year, m_first, 1); }
    // The last day of the last month (the day before first() when empty).
    QDate last() const { return end().addDays(-1); }
    // The day after the range.
    QDate end() const { return isEmpty() ? first() : QDate(m_year, m_last, 1).addMonths(1); }
    // January the first of the range's year.
    QDate yearStart() const { return QDate(m_year, 1, 1); }

private:
    MonthRange(int year, int first, int last) : m_year(year), m_first(first), m_last(last) {}

    int m_year;
    int m_first;
    int m_last;
};

} // namespace qm::core
