#include "accounts/partners/PartnerPrintouts.h"

#include "core/TemplateWorkbook.h"
#include "core/WaitCursor.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Range.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"

#include <QScopeGuard>

#include <algorithm>

namespace qm::accounts {

namespace {

constexpr int kBalanceFirstRow = 6;
constexpr int kBalanceColumns = 10;   // A to J

} // namespace

const QString BalanceTablePrinter::kSheet = QStringLiteral("科目余额表");

QString BalanceTablePrinter::periodHeading(const QString& yearText, int firstMonth, int lastMonth)
{
    QString text = yearText + QStringLiteral(" %1月 ").arg(firstMonth);
    if (firstMonth != lastMonth)
        text += QStringLiteral("- %1月 ").arg(lastMonth);
    return text;
}

core::ListSheet BalanceTablePrinter::listSheet(const QString& heading, const Lines& lines)
{
    core::ListSheet list{kSheet, kBalanceFirstRow, kLinesPerPage, kBalanceColumns, {}, {}, {}};
    for (const Line& l : lines) {
        const int level = std::max(l.level, 1);
        list.lines.append({l.code, QString((level - 1) * 2, u' ') + l.name, QString(), QStringLiteral("RMB"), l.direction,
                           l.opening, l.debit, l.credit, l.closingDirection, l.closing});
    }
    list.writeOnce = [heading](office::Worksheet& sheet) { sheet.range(QStringLiteral("A2")).setValue(heading); };
    list.writePage = core::pageLineIn(QStringLiteral("A31"));
    return list;
}

int BalanceTablePrinter::pageCount(int lines)
{
    return core::SheetPaginator(kLinesPerPage).pageCount(lines);
}

void BalanceTablePrinter::fillPages(const QString& heading, const Lines& lines,
                                    const core::ListSheetPrinter::PageDone& pageDone)
{
    core::ListSheetPrinter(m_application).fillPages(listSheet(heading, lines), pageDone);
}

const QString PartnerDetailPrinter::kSheet = QStringLiteral("往来单位明细表");

void PartnerDetailPrinter::fill(const QDate& date, const QString& company, const QString& accountSet,
                                const GridRows& lines, const std::function<void(office::Worksheet&)>& done)
{
    core::TemplateWorkbook book(m_application, QStringLiteral("Report"), kSheet);
    office::Worksheet sheet = book.worksheet(kSheet);
    sheet.range(QStringLiteral("A2")).setValue(date.toString(QStringLiteral("yyyy-MM-dd")));
    sheet.range(QStringLiteral("A3")).setValue(QStringLiteral("编制单位:") + company);
    sheet.range(QStringLiteral("A4")).setValue(QStringLiteral("账户名称:") + accountSet);
    for (int i = 0; i < lines.size(); ++i) {
        const int row = kFirstRow - 1 + i;
        const QStringList& cells = lines.at(i);
        for (int c = 0; c < cells.size(); ++c)
            sheet.cells(row, c + 1).setValue(cells.at(c));
        // The headings keep the template's look; the lines are boxed.
        if (i > 0)
            sheet.range(row, 1, row, static_cast<int>(cells.size())).setBorders(office::LineStyle::Continuous);
    }
    done(sheet);
    book.close();
}

} // namespace qm::accounts
