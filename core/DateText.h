#pragma once

#include <QDate>
#include <QString>

namespace qm::core {

// The date texts of the windows and printouts. An invalid (empty) date gives the empty text.
QString dateText(const QDate& date);        // "yyyy-mm-dd": 2024-03-05
QString monthText(const QDate& date);       // "yyyy-mm": 2024-03, the month pickers' form
QString chineseDateText(const QDate& date); // "yyyy年m月d日": 2024年3月5日
// The periods that name report sheets and files, beside the day text above.
QString chineseYearText(const QDate& date);  // "yyyy年": 2024年
QString chineseMonthText(const QDate& date); // "yyyy年m月": 2024年3月
QString chineseDayText(const QDate& date);   // "yyyy年mm月dd日": 2024年03月05日, the messages' form

} // namespace qm::core
