#pragma once

#include <QString>
#include <QStringList>

namespace qm::office {

// Finds a print or report template by its base name ("Cer", "danju", "Report") in the program
// folder's data folder. A site may replace a shipped template by its own workbook of the same
// base name: Excel formats are preferred to the flat ODF the system ships.
class TemplateLocator {
public:
    TemplateLocator();  // <program folder>/data
    explicit TemplateLocator(QString folder);

    static QStringList extensions();  // in order of preference
    static QString programFolder();   // QUILLMARK_APPDIR, or the folder of the running program

    const QString& folder() const { return m_folder; }
    // The template's full path; OfficeError kFileNotFound when there is none.
    QString find(const QString& baseName) const;

private:
    QString m_folder;
};

} // namespace qm::office
