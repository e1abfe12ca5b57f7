#include "ShellFixture.h"

#include "platform/settings/UserSettings.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/ShellSettings.h"

#include <QCoreApplication>
#include <QEvent>

namespace qm::shell::test {

void clearSignInContext()
{
    gConn.reset();
    gConnWN.reset();
    gLink = nullptr;
    for (QString* s : {&gUidPwd, &gCentralConnStr, &gZTConnStr, &gUserCode, &gUserName, &gPassword, &gKJZG, &gZT,
                       &gYearText, &gCompanyName, &gCompanyShortName, &gDefXT, &gMenuKey, &gMenuCaption, &gWBConnStr,
                       &gWBObjString, &gXlaPath, &gAutoCerCaption, &gZTWN, &gCompanyNameWN,
                       &gYearTextWN, &gAppPath})
        *s = QString();
    gAutoCerKind = AutoVoucherKind::Routine;
    gQX.clear();
    gZJFF.clear();
    gSYZT.clear();
    gWorkDate = QDate();
    gVatRate = 0;
    gSJHMLen = 0;
    gSJQRsk = false;
    gHpDaoQiJG = 0;
}

CurrentSite::CurrentSite(const db::SiteSettings& site) : m_saved(db::SiteSettings::current())
{
    db::SiteSettings::setCurrent(site);
}

CurrentSite::~CurrentSite()
{
    db::SiteSettings::setCurrent(m_saved);
}

void grant(db::Connection& central, const QString& user, const QString& set, const QStringList& rights)
{
    for (const QString& r : rights)
        central.execute(QStringLiteral("INSERT INTO popedom (AccountID, ZT, QX) VALUES (?, ?, ?)"), {user, set, r});
}

void deleteUnloaded()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void clearShellSettings()
{
    for (const QString& section : {kMainSection, kSettingSection, QStringLiteral("甲公司"), QStringLiteral("乙公司")})
        settings::deleteSetting(kApplicationTitle, section);
    settings::deleteSetting(kProgramName, kOptionsSection);
}

void SignedInTest::SetUp()
{
    DbTest::SetUp();
    clearShellSettings();
    m_current = std::make_unique<CurrentSite>(site().settings());
    clearSignInContext();
    gConn = site().connect(accountName());
    gCentralConnStr = centralConnectionString();
    gZT = kSet;
    gUserCode = kUser;
    gUserName = QStringLiteral("王会计");
    gWorkDate = QDate(2024, 3, 20);
    gYearText = QStringLiteral("2024年");
    gCompanyName = QStringLiteral("甲有限公司");
}

void SignedInTest::TearDown()
{
    ui::WindowRegistry::instance().unloadAll();
    deleteUnloaded();
    clearSignInContext();
    clearShellSettings();
    m_current.reset();
    DbTest::TearDown();
}

QString SignedInTest::centralConnectionString()
{
    return site().connectionString(centralName());
}

void SignedInTest::signIn(const QStringList& rights)
{
    grant(central(), kUser, kSet, rights);
    QStringList codes = rights;
    codes.sort();
    codes << QString();
    gQX = codes;
}

} // namespace qm::shell::test
