/*
 * Finds a report template, lends its sheet to a fill function and closes the workbook again.
 */
#include "accounts/common/ReportSheetTemplate.h"

#include "platform/office/Application.h"
#include "platform/office/TemplateLocator.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"

#include <QScopeGuard>

namespace qm::accounts {

QString reportSheetTemplate(const QString& sheet)
{
    return office::TemplateLocator().findSheet(QStringLiteral("Report"), sheet);
}

void fillReportSheet(office::Application& application, const QString& sheet,
                     const std::function<void(office::Worksheet&)>& fill)
{
    office::Workbook book = application.openWorkbook(reportSheetTemplate(sheet));
    const auto closeBook = qScopeGuard([&book] {
        // Marked as saved before closing, so that the filled cells do not count as changes to be
        // kept.
        book.setSaved(true);
        book.close();
    });
    // Declared after the guard, so the sheet object is destroyed before the workbook closes.
    office::Worksheet page = book.worksheet(sheet);
    fill(page);
}

QString reportPageLine(int pages, int page)
{
    // The total fills %1 and the current page %2: (3, 2) reads "共 3 页  第 2 页".
    return QStringLiteral("本表   共 %1 页  第 %2 页").arg(pages).arg(page);
}

} // namespace qm::accounts
