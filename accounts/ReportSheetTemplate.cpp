#include "accounts/ReportSheetTemplate.h"

#include "platform/office/TemplateLocator.h"

#include <QDir>

namespace qm::accounts {

QString reportSheetTemplate(const QString& sheet)
{
    return QDir(office::TemplateLocator::programFolder()).filePath(QStringLiteral("data/Report/%1.fods").arg(sheet));
}

} // namespace qm::accounts
