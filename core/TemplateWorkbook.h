#pragma once

// One printout's own copy of a template of the program's data folder: opened read-only, written
// cell by cell, never saved. Ending it closes the workbook marked saved and ends this printout's
// use of the office, whether the printout finished or failed, so nothing is left open behind it.
// Every printout opens its template this way.

#include "platform/office/Application.h"
#include "platform/office/Workbook.h"

#include <QString>

#include <memory>
#include <optional>

namespace qm::core {

class TemplateWorkbook {
public:
    // data/<baseName>.xls (or another format the office reads).
    explicit TemplateWorkbook(const QString& baseName);
    // Sheet `sheetName` of the gathered workbook <baseName>: the site's whole workbook, or the
    // sheet's own file in data/<baseName>/.
    TemplateWorkbook(const QString& baseName, const QString& sheetName);
    // The same in an application the caller holds and ends itself.
    TemplateWorkbook(office::Application& application, const QString& baseName, const QString& sheetName);
    ~TemplateWorkbook();
    TemplateWorkbook(const TemplateWorkbook&) = delete;
    TemplateWorkbook& operator=(const TemplateWorkbook&) = delete;

    office::Application& application() { return *m_application; }
    office::Workbook& workbook() { return *m_workbook; }
    // OfficeError kSubscriptOutOfRange for a sheet the template lacks; a sheet's own file may
    // name its only sheet otherwise.
    office::Worksheet worksheet(const QString& name) const;
    void close();

private:
    void locateSheet(const QString& baseName, const QString& sheetName);
    void open(const QString& path);

    std::unique_ptr<office::Application> m_owned;
    office::Application* m_application = nullptr;
    std::optional<office::Workbook> m_workbook;
    bool m_sheetFile = false;
};

} // namespace qm::core
