#pragma once

// The names of a report run's earlier periods. A run names its sheets by the report and the date
// text ("利润表2008年2月") and saves its workbook under a name holding the date text; the same
// report a year and a month earlier is found in the workbooks that earlier runs saved, by
// putting the earlier period's text in place of the run's in the save name and the date text.
// Date texts are 2008年, 2008年2月 or 2008年2月3日: the first 5 characters are the year text, a
// text of fewer than 6 characters names a whole year.

#include <QString>

namespace qm::reports {

class PeriodNames {
public:
    PeriodNames(QString dateText, QString saveName);

    // The sheet of a report for a date text, and the file of a run.
    static QString sheetName(const QString& report, const QString& dateText);
    static QString fileName(const QString& folder, const QString& namePart, const QString& dateText);

    QString yearText() const;
    QString earlierYearText() const;
    QString earlierYearFile() const;
    QString earlierYearDateText() const;

    // A year text has no month: no earlier-month names.
    bool hasMonth() const;
    QString monthText() const;
    // January looks back to December of the year before, whose files carry that year throughout.
    QString earlierMonthText() const;
    QString earlierMonthFile() const;
    QString earlierMonthDateText() const;

private:
    QString earlierMonth(const QString& text) const;

    QString m_dateText;
    QString m_saveName;
    int m_year = 0;
    int m_month = 0;
};

} // namespace qm::reports
