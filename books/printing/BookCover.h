#pragma once

// The cover of printed books (sheet "账页封面"): A1 the company, A2 the books' title, A4 the
// months used, A5 who made them. The detail and the general-ledger books print it alike.

#include "platform/office/Worksheet.h"

namespace qm::books {

struct BookCover {
    static inline const QString kSheet = QStringLiteral("账页封面");

    QString company;
    QString title;        // "明 细 分 类 账"
    QString firstMonth;   // "2024-01"
    QString lastMonth;
    QString maker;

    void write(office::Worksheet& sheet) const;
};

} // namespace qm::books
