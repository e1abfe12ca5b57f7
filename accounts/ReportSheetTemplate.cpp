/*
 * Resolves a sheet name to its template by asking a new TemplateLocator on each call.
 */
#include "accounts/ReportSheetTemplate.h"

#include "platform/office/TemplateLocator.h"

namespace qm::accounts {

QString reportSheetTemplate(const QString& sheet)
{
    return office::TemplateLocator().findSheet(QStringLiteral("Report"), sheet);
}

} // namespace qm::accounts
