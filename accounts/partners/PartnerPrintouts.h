#pragma once

// The printouts of the partner balance windows; their grids export through the common grid export.
// Each printout fills its template sheet of the report workbook opened read-only, hands each
// filled page on (to the preview, the printer, or a test) and never saves it.

#include "common/export/GridExport.h"
#include "core/ListSheetPrinter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace qm::office {
class Application;
class Worksheet;
}
namespace qm::ui {
class FlexGrid;
}

namespace qm::accounts {

using common::GridRows;
using common::gridRows;
using common::valueRows;
using common::writeRowsToWorkbook;
using common::ExportGridToWorkbook;

// The balance table of one partner on the sheet "科目余额表": 25 lines a page in rows 6 to 30,
// the period in A2, the page line in A31.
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

// The partner balances of a control account on the sheet "往来单位明细表": the date in A2, the
// company in A3, the account set in A4, the headings of the printed columns in row 6 and one line
// a row from row 7, each cell lined. Lines hold the printed cells, the headings first.
class PartnerDetailPrinter {
public:
    static const QString kSheet;
    static constexpr int kFirstRow = 7;

    explicit PartnerDetailPrinter(office::Application& application) : m_application(application) {}

    void fill(const QDate& date, const QString& company, const QString& accountSet, const GridRows& lines,
              const std::function<void(office::Worksheet&)>& done);

private:
    office::Application& m_application;
};

} // namespace qm::accounts
