#pragma once

#include "core/ListSheetPrinter.h"

#include <QString>
#include <QVector>

namespace qm::office {
class Application;
} // namespace qm::office

namespace qm::common {

// The balance table (accounts with their opening, movement and closing) on the sheet "科目余额表": 25 lines a page in rows 6 to
// 30, the period in A2, the page line in A31.
class BalanceTablePrinter {
public:
    static const QString kSheet;
    static constexpr int kLinesPerPage = 25;

    // One account's line. The template's cells carry no number format, so the amounts come in the
    // words of the caller's grid; the name is indented two blanks a level below the first.
    struct Line {
        QString code;
        QString name;
        QString direction;
        QString opening;
        QString debit;
        QString credit;
        QString closingDirection;
        QString closing;
        int level = 1;
    };
    using Lines = QVector<Line>;

    explicit BalanceTablePrinter(office::Application& application) : m_application(application) {}

    static core::ListSheet listSheet(const QString& heading, const Lines& lines);
    static int pageCount(int lines);
    // "2024年 1月 - 3月 ", or "2024年 3月 " for one month.
    static QString periodHeading(const QString& yearText, int firstMonth, int lastMonth);

    // `pageDone` answers whether to go on with the next page.
    void fillPages(const QString& heading, const Lines& lines, const core::ListSheetPrinter::PageDone& pageDone);

private:
    office::Application& m_application;
};

} // namespace qm::common
