#pragma once

// The cover of printed books (sheet "账页封面"): A1 the company, A2 the books' title, A4 the
// months or the year they cover, A5 who made them. The detail and the general-ledger books print
// it alike.

#include "platform/office/Worksheet.h"

namespace qm::office {
class Application;
} // namespace qm::office

namespace qm::books {

class BookPageOutput;

struct BookCover {
    static inline const QString kSheet = QStringLiteral("账页封面");

    QString company;
    QString title; // "明 细 分 类 账"
    QString usage; // usedMonths() or usedYear()
    QString maker;

    // "使用月份范围:2024-01  至  2024-03"
    static QString usedMonths(const QString& firstMonth, const QString& lastMonth);
    // "使用年度:2024年"
    static QString usedYear(const QString& yearText);

    void write(office::Worksheet& sheet) const;
    // Written and put out before the run's first page, counted as none of its pages.
    void putOut(office::Application& application, BookPageOutput& output) const;
};

} // namespace qm::books
