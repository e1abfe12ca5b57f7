/*
 * Fills the balance and detail sheets of the "Report" template and previews or prints them.
 * printBalance() and printListed() pass a fill function to putDraftSheet(), which opens the
 * workbook, fills its sheet and closes it again; the fill functions themselves know only the
 * worksheet.
 */
#include "documents/drafts/DraftPrints.h"

#include "core/DateText.h"
#include "core/PrintDestination.h"
#include "core/TemplateWorkbook.h"
#include "core/WaitCursor.h"
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

#include <functional>

namespace qm::documents {

const QString DraftPrints::kBalanceSheet = QStringLiteral("汇票余额结存表");
const QString DraftPrints::kDetailSheet = QStringLiteral("收解明细表");

namespace {

using FillDraftSheet = std::function<void(office::Worksheet&)>;

// The fill functions passed in hold references to their caller's arguments, so they must run
// before this returns.
void putDraftSheet(const QString& sheetName, const FillDraftSheet& fill, bool preview, QWidget* parent)
{
    if (preview) {
        core::WaitCursor wait;
        // Declared before the workbook and therefore destroyed after it, as the workbook works
        // through this application.
        office::Application application;
        core::TemplateWorkbook book(application, QStringLiteral("Report"), sheetName);
        office::Worksheet sheet = book.worksheet(sheetName);
        fill(sheet);
        sheet.printPreview();
        book.close();
        return;
    }
    core::PrintDestination::print(sheetName + QStringLiteral(".pdf"), parent, [&](core::PrintDestination& destination) {
        office::Application application;
        core::TemplateWorkbook book(application, QStringLiteral("Report"), sheetName);
        office::Worksheet sheet = book.worksheet(sheetName);
        fill(sheet);
        // The sheet belongs to the open workbook, so it is handed over before the close.
        destination.put(sheet);
        book.close();
    });
}

} // namespace

void DraftPrints::fillBalance(office::Worksheet& sheet, const BalanceFigures& figures, const QDate& start, const QDate& end)
{
    // Sheet columns count from 1, the figures from 0. A missing figure is written as empty text,
    // not as 0.
    for (int c = 0; c < static_cast<int>(figures.size()); ++c)
        sheet.cells(kFirstDraftRow, c + 1).setValue(figures[c] ? figures[c]->plainText() : QString());
    sheet.range(QStringLiteral("D2"))
        .setValue(QStringLiteral("填报日期:") + core::chineseDateText(start) + QStringLiteral(" 至 ")
                  + core::chineseDateText(end));
}

int DraftPrints::fillListed(office::Worksheet& sheet, const QVector<DraftReportRow>& rows, const QStringList& listed)
{
    // Counts the rows written, not those looked at, so the sheet has no gaps. With serials 1 to 4
    // and "2" and "4" listed, they fill the first two draft rows and 2 is returned.
    int n = 0;
    for (const DraftReportRow& row : rows) {
        // Compared as text, so the listed serials must be written exactly as in the rows.
        if (!listed.contains(row.texts.value(DraftReportRow::Serial)))
            continue;
        const int sheetRow = kFirstDraftRow + n;
        for (int f = 0; f < DraftReportRow::Count; ++f) {
            const QString text = row.texts.value(f);
            // An empty field leaves the template's cell untouched.
            if (text.isEmpty())
                continue;
            // The amounts go in as numbers, so that the total formula adds them.
            if (f == DraftReportRow::Amount && row.amount)
                sheet.cells(sheetRow, f + 1).setValue(row.amount->toDouble());
            else if (f == DraftReportRow::Settled && row.settled)
                sheet.cells(sheetRow, f + 1).setValue(row.settled->toDouble());
            else
                sheet.cells(sheetRow, f + 1).setValue(text);
        }
        sheet.range(sheetRow, 1, sheetRow, DraftReportRow::Count).setBorders(office::LineStyle::Continuous);
        ++n;
    }
    // The sum ends one row below the last draft, which keeps the range valid when nothing was
    // listed. I5 is fixed text while the end follows kFirstDraftRow, so the two must be changed
    // together.
    sheet.range(QStringLiteral("B2")).setFormula(QStringLiteral("=\"总金额：\" & SUM(I5:I%1)").arg(kFirstDraftRow + n));
    return n;
}

void DraftPrints::printBalance(const BalanceFigures& figures, const QDate& start, const QDate& end, bool preview, QWidget* parent)
{
    putDraftSheet(
        kBalanceSheet, [&](office::Worksheet& sheet) { fillBalance(sheet, figures, start, end); }, preview, parent);
}

void DraftPrints::printListed(const QVector<DraftReportRow>& rows, const QStringList& listed, bool preview, QWidget* parent)
{
    putDraftSheet(
        kDetailSheet, [&](office::Worksheet& sheet) { fillListed(sheet, rows, listed); }, preview, parent);
}

} // namespace qm::documents
