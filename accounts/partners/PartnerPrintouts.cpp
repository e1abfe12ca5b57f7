/*
 * Copies one partner balance list into the report template, lets the caller's callback use the
 * filled sheet, and closes the workbook once the callback returns.
 */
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

namespace qm::accounts {

const QString PartnerDetailPrinter::kSheet = QStringLiteral("往来单位明细表");

void PartnerDetailPrinter::fill(const QDate& date, const QString& company, const QString& accountSet, const GridRows& lines,
                                const std::function<void(office::Worksheet&)>& done)
{
    core::TemplateWorkbook book(m_application, QStringLiteral("Report"), kSheet);
    office::Worksheet sheet = book.worksheet(kSheet);
    sheet.range(QStringLiteral("A2")).setValue(date.toString(QStringLiteral("yyyy-MM-dd")));
    sheet.range(QStringLiteral("A3")).setValue(QStringLiteral("编制单位:") + company);
    sheet.range(QStringLiteral("A4")).setValue(QStringLiteral("账户名称:") + accountSet);
    for (int i = 0; i < lines.size(); ++i) {
        // With kFirstRow at 7, index 0 puts the headings in row 6 and index 1 puts the first
        // balance line in row 7.
        const int row = kFirstRow - 1 + i;
        const QStringList& cells = lines.at(i);
        for (int c = 0; c < cells.size(); ++c)
            sheet.cells(row, c + 1).setValue(cells.at(c));
        // The headings keep the template's look; the lines are boxed.
        if (i > 0)
            sheet.range(row, 1, row, static_cast<int>(cells.size())).setBorders(office::LineStyle::Continuous);
    }
    // The callback has to finish with the sheet before it returns, because the workbook is closed
    // right afterwards; it must not keep the reference.
    done(sheet);
    book.close();
}

} // namespace qm::accounts
