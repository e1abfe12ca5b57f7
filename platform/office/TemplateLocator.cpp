/*
 * Turns a template's base name into the path of an existing file, or throws kFileNotFound. Both
 * lookups go through one case-blind search of a folder, which tries the extensions in their order
 * of preference. The folder is fixed at construction, but its files are listed anew on each call,
 * so a template added later is found.
 */
#include "platform/office/TemplateLocator.h"

#include "platform/office/OfficeError.h"

#include <QCoreApplication>
#include <QDir>

namespace qm::office {

TemplateLocator::TemplateLocator() : TemplateLocator(QDir(programFolder()).filePath(QStringLiteral("data")))
{
}

TemplateLocator::TemplateLocator(QString folder) : m_folder(std::move(folder))
{
}

QStringList TemplateLocator::extensions()
{
    return {QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("ods"), QStringLiteral("fods")};
}

QString TemplateLocator::programFolder()
{
    QString overridden = qEnvironmentVariable("QUILLMARK_APPDIR");
    if (!overridden.isEmpty())
        return overridden;
    // applicationDirPath needs an application object; before one exists the current folder stands
    // in.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString TemplateLocator::match(const QString& folder, const QString& baseName)
{
    // Names are matched without regard to case, as the sites' Windows folders always did.
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files);
    // Extensions form the outer loop, so preference beats listing order: for "cer", CER.XLS wins
    // over cer.fods, and the path returned keeps the spelling on disk. A missing folder lists no
    // files and gives an empty result.
    for (const QString& extension : extensions()) {
        const QString wanted = baseName + QLatin1Char('.') + extension;
        for (const QString& file : files)
            if (file.compare(wanted, Qt::CaseInsensitive) == 0)
                return dir.filePath(file);
    }
    return {};
}

QString TemplateLocator::find(const QString& baseName) const
{
    QString path = match(m_folder, baseName);
    if (path.isEmpty())
        throw OfficeError(
            OfficeError::kFileNotFound,
            QStringLiteral("找不到模板文件 %1（%2）")
                .arg(baseName, QDir::toNativeSeparators(QDir(m_folder).filePath(baseName + QStringLiteral(".xls")))));
    return path;
}

QString TemplateLocator::findSheet(const QString& baseName, const QString& sheetName) const
{
    // A whole workbook wins without a look at whether it has the sheet.
    QString whole = match(m_folder, baseName);
    if (!whole.isEmpty())
        return whole;
    // A sheet name is a file name here; one that could reach outside the folder names no sheet.
    const bool plainName = !sheetName.isEmpty() && !sheetName.contains(u'/') && !sheetName.contains(u'\\')
                           && sheetName != QStringLiteral(".") && sheetName != QStringLiteral("..");
    QString sheetFile = plainName ? match(QDir(m_folder).filePath(baseName), sheetName) : QString();
    if (sheetFile.isEmpty())
        throw OfficeError(
            OfficeError::kFileNotFound,
            QStringLiteral("找不到模板文件 %1 的工作表 %2（%3）")
                .arg(baseName, sheetName, QDir::toNativeSeparators(QDir(m_folder).filePath(baseName + QStringLiteral(".xls")))));
    return sheetFile;
}

} // namespace qm::office
