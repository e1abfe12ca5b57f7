#pragma once

#include <QString>
#include <QStringList>

namespace qm::office {

// Finds a print or report template by its base name ("Cer", "danju", "Report") in the program
// folder's data folder. A site may replace a shipped template by its own workbook of the same
// base name: Excel formats are preferred to the flat ODF the system ships.
class TemplateLocator {
public:
    TemplateLocator(); // <program folder>/data
    explicit TemplateLocator(QString folder);

    static QStringList extensions(); // in order of preference
    static QString programFolder();  // QUILLMARK_APPDIR, or the folder of the running program

    const QString& folder() const { return m_folder; }
    // The template's full path; OfficeError kFileNotFound when there is none.
    QString find(const QString& baseName) const;
    // The file that holds sheet `sheetName` of a workbook that gathers the sheets of many areas
    // ("Report"): a site's own whole workbook of the base name when there is one, otherwise the
    // sheet shipped as a file of its own in the folder of the base name ("Report/未审核凭证.fods").
    // OfficeError kFileNotFound when neither is there.
    QString findSheet(const QString& baseName, const QString& sheetName) const;

private:
    static QString match(const QString& folder, const QString& baseName);

    QString m_folder;
};

} // namespace qm::office
