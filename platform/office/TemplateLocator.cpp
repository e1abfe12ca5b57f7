#include "platform/office/TemplateLocator.h"

#include "platform/office/OfficeError.h"

#include <QCoreApplication>
#include <QDir>

namespace qm::office {

TemplateLocator::TemplateLocator() : TemplateLocator(QDir(programFolder()).filePath(QStringLiteral("data"))) {}

TemplateLocator::TemplateLocator(QString folder) : m_folder(std::move(folder)) {}

QStringList TemplateLocator::extensions()
{
    return {QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("ods"), QStringLiteral("fods")};
}

QString TemplateLocator::programFolder()
{
    const QString overridden = qEnvironmentVariable("QUILLMARK_APPDIR");
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString TemplateLocator::find(const QString& baseName) const
{
    // Names are matched without regard to case, as the sites' Windows folders always did.
    const QDir dir(m_folder);
    const QStringList files = dir.entryList(QDir::Files);
    for (const QString& extension : extensions()) {
        const QString wanted = baseName + QLatin1Char('.') + extension;
        for (const QString& file : files)
            if (file.compare(wanted, Qt::CaseInsensitive) == 0)
                return dir.filePath(file);
    }
    throw OfficeError(OfficeError::kFileNotFound,
                      QStringLiteral("找不到模板文件 %1（%2）")
                          .arg(baseName, QDir::toNativeSeparators(dir.filePath(baseName + QStringLiteral(".xls")))));
}

} // namespace qm::office
