#include "core/TemplateWorkbook.h"

#include "platform/office/OfficeError.h"
#include "platform/office/TemplateLocator.h"

namespace qm::core {

TemplateWorkbook::TemplateWorkbook(const QString& baseName)
    : m_owned(std::make_unique<office::Application>()), m_application(m_owned.get())
{
    open(office::TemplateLocator().find(baseName));
}

TemplateWorkbook::TemplateWorkbook(const QString& baseName, const QString& sheetName)
    : m_owned(std::make_unique<office::Application>()), m_application(m_owned.get())
{
    locateSheet(baseName, sheetName);
}

TemplateWorkbook::TemplateWorkbook(office::Application& application, const QString& baseName, const QString& sheetName)
    : m_application(&application)
{
    locateSheet(baseName, sheetName);
}

void TemplateWorkbook::locateSheet(const QString& baseName, const QString& sheetName)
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
    if (m_owned)
        m_owned->setVisible(false);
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
    m_application = nullptr;
    std::unique_ptr<office::Application> owned = std::move(m_owned);
    if (m_workbook && m_workbook->isOpen()) {
        m_workbook->setSaved(true);
        m_workbook->close();
    }
    m_workbook.reset();
    if (owned)
        owned->quit();
}

} // namespace qm::core
