#include "core/clsCon.h"

#include "core/SignInContext.h"
#include "platform/office/TemplateLocator.h"

#include <QDir>

namespace qm::core {

clsCon::clsCon() : clsCon(systemIniPath())
{
}

clsCon::clsCon(const QString& iniFile)
{
    m_ini.File = iniFile;
}

QString clsCon::systemIniPath()
{
    return QDir(office::TemplateLocator::programFolder()).filePath(QStringLiteral("data/System.ini"));
}

QString clsCon::Conection(const QString&) const
{
    return gCentralConnStr;
}

QString clsCon::WBYWConection(const QString& g_sqlSTR) const
{
    return sectionConnection(QStringLiteral("WBYWDataLink"), g_sqlSTR);
}

QString clsCon::WBZTMYCWConection(const QString& g_sqlSTR) const
{
    return sectionConnection(QStringLiteral("WBZTMYCW"), g_sqlSTR);
}

QString clsCon::WBZTDVLCWConection(const QString& g_sqlSTR) const
{
    return sectionConnection(QStringLiteral("WBZTDVLCW"), g_sqlSTR);
}

QString clsCon::sectionConnection(const QString& section, const QString& credential) const
{
    return QStringLiteral("driver={sql server};database=") + m_ini.GetSetting(section, QStringLiteral("DBName"))
           + QStringLiteral(";uid=") + credential + QStringLiteral(";server=")
           + m_ini.GetSetting(section, QStringLiteral("DataSource"));
}

} // namespace qm::core
