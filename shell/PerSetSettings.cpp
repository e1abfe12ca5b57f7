#include "shell/PerSetSettings.h"

#include "core/JiaMiMod.h"
#include "core/SignInContext.h"
#include "core/SiteOptions.h"
#include "shell/ShellSettings.h"

#include <cmath>

namespace qm::shell {

QString OutsideSource::connectionString(const QString& setCredential) const
{
    if (access)
        return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + pathOrServer
               + QStringLiteral(";Persist Security Info=False");
    const QString credential = user.isEmpty() && password.isEmpty() ? setCredential : user + QStringLiteral(";pwd=") + password;
    return QStringLiteral("driver={sql server};database=") + database + QStringLiteral(";uid=") + credential
           + QStringLiteral(";server=") + pathOrServer;
}

OutsideSource PerSetSettings::outsideSource(const QString& set)
{
    OutsideSource s;
    s.access = appSetting(set, QStringLiteral("DataType"), QStringLiteral("0")) == u"0";
    s.pathOrServer = appSetting(set, QStringLiteral("DataPath/Server"));
    s.user = appSetting(set, QStringLiteral("DataUser"), QStringLiteral("0"));
    s.password =
        core::JiaMiMod::UnscrambleText(core::SiteOptions::load().scramblerKey, appSetting(set, QStringLiteral("DataPassword")));
    s.database = appSetting(set, QStringLiteral("DataTable"));
    return s;
}

void PerSetSettings::load(const QString& set)
{
    gWBObjString = appSetting(set, QStringLiteral("WBObjString"), kDefaultComponent);
    gWBConnStr = outsideSource(set).connectionString(gUidPwd);
    gHpDaoQiJG = wholeNumber(appSetting(set, QStringLiteral("hp_DaoQiJG")), 0);
    gSJHMLen = wholeNumber(appSetting(set, QStringLiteral("def_SJHM_Len")), 7);
    gSJQRsk = truthValue(appSetting(set, QStringLiteral("def_SJQR_sk")), true);
}

bool PerSetSettings::truthValue(const QString& text, bool defaultValue)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok ? n != 0 : defaultValue;
}

int PerSetSettings::wholeNumber(const QString& text, int defaultValue)
{
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok || !inWholeNumberRange(n))
        return defaultValue;
    return static_cast<int>(std::lround(n));
}

bool PerSetSettings::inWholeNumberRange(double value)
{
    return std::isfinite(value) && std::abs(value) <= kLargestWholeNumber;
}

} // namespace qm::shell
