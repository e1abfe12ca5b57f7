#include "core/TemplateWorkbook.h"

#include "platform/office/OfficeError.h"
#include "platform/office/TemplateLocator.h"

namespace qm::core {

TemplateWorkbook::TemplateWorkbook(const QString& baseName)
{
    open(office::TemplateLocator().find(baseName));
}

TemplateWorkbook::TemplateWorkbook(const QString& baseName, const QString& sheetName)
{
    const office::TemplateLocator locator;
    const QString path = locator.findSheet(baseName, sheetName);
    m_sheetFile = path.startsWith(locator.folder() + u'/' + baseName + u'/', Qt::CaseInsensitive);
    open(path);
}

TemplateWorkbook::~TemplateWorkbook()
{
    try {
        close();
    } catch (const office::OfficeError&) {
        // an office that has gone has closed the workbook with it
    }
}

void TemplateWorkbook::open(const QString& path)
{
    m_application = std::make_unique<office::Application>();
    m_application->setVisible(false);
    m_workbook = m_application->openWorkbook(path);
}

office::Worksheet TemplateWorkbook::worksheet(const QString& name) const
{
    try {
        return m_workbook->worksheet(name);
    } catch (const office::OfficeError& e) {
        if (e.number() != office::OfficeError::kSubscriptOutOfRange || !m_sheetFile || m_workbook->worksheetCount() != 1)
            throw;
        return m_workbook->worksheet(1);
    }
}

void TemplateWorkbook::close()
{
    if (!m_application)
        return;
    std::unique_ptr<office::Application> application = std::move(m_application);
    if (m_workbook && m_workbook->isOpen()) {
        m_workbook->setSaved(true);
        m_workbook->close();
    }
    m_workbook.reset();
    application->quit();
}

} // namespace qm::core
