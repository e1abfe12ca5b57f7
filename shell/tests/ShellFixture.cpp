#include "ShellFixture.h"
#include "platform/testing/LockedWrites.h"

#include "accounts/AccountProcedures.h"
#include "platform/settings/UserSettings.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/ShellSettings.h"
#include "shell/StartUp.h"
#include "tools/qmsite/SiteBuilder.h"
#include "vouchers/audit/VoucherProcedures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QWidget>

namespace qm::shell::test {

void clearSignInContext()
{
    // As the program lets go at its end: a hold on the set left here was let go only by the exit
    // handlers, after the database layer had gone.
    ReleaseProgramHolds();
    for (QString* s :
         {&gUidPwd,    &gCentralConnStr, &gZTConnStr,   &gUserCode,         &gUserName, &gPassword,      &gKJZG,
          &gZT,        &gYearText,       &gCompanyName, &gCompanyShortName, &gDefXT,    &gMenuKey,       &gMenuCaption,
          &gWBConnStr, &gWBObjString,    &gXlaPath,     &gAutoCerCaption,   &gZTWN,     &gCompanyNameWN, &gYearTextWN,
          &gAppPath})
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

void grant(db::Connection& central, const QString& user, const QString& set, const QStringList& rights)
{
    for (const QString& r : rights)
        qm::testing::locked(central).execute(QStringLiteral("INSERT INTO popedom (AccountID, ZT, QX) VALUES (?, ?, ?)"),
                                             {user, set, r});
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
    qm::testing::unloadEveryWindow();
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

void DemoMainWindowTest::setUpDemo(bool secondSet)
{
    accounts::registerAccountProcedures();
    vouchers::registerVoucherProcedures();
    clearShellSettings();
    clearSignInContext();
    m_site = std::make_unique<qm::testing::TestSite>(GetParam());
    m_current = std::make_unique<CurrentSite>(m_site->settings());
    const QString central = m_site->uniqueName(QStringLiteral("central"));
    const QString demoSet = QString::fromLatin1(tools::SiteBuilder::kDemoSetDatabase);
    tools::SiteBuilder builder(m_site->settings(), m_site->serverConnectionString(), central);
    m_site->track(central);
    m_site->track(demoSet);
    m_site->track(QString::fromLatin1(tools::SiteBuilder::kDemoOperationsDatabase));
    builder.createDemo(QStringLiteral("s3cret-Pw"));
    if (secondSet) {
        builder.registerSet(QStringLiteral("乙账套"), demoSet, {});
        builder.grant(QString::fromLatin1(tools::SiteBuilder::kDemoUser), QStringLiteral("乙账套"), {});
    }

    gCentralConnStr = m_site->connectionString(central);
    gConn = m_site->connect(demoSet);
    gZTConnStr = m_site->connectionString(demoSet);
    gZT = QString::fromUtf8(tools::SiteBuilder::kDemoSetName);
    gUserCode = QString::fromLatin1(tools::SiteBuilder::kDemoUser);
    gUserName = QStringLiteral("演示用户");
    gWorkDate = QDate::currentDate();
    gYearText = QString::number(gWorkDate.year()) + QStringLiteral("年");
    auto c = m_site->connect(central);
    for (db::RowSet rs =
             c->query(QStringLiteral("SELECT QX FROM popedom WHERE AccountID = ? AND ZT = ? ORDER BY QX"), {gUserCode, gZT});
         !rs.eof(); rs.moveNext())
        gQX << rs.text(QStringLiteral("QX"));
    gQX << QString();
    m_main = std::make_unique<MDIMain>();
    m_main->MDIForm_Load();
    m_main->show();
}

void DemoMainWindowTest::TearDown()
{
    ui::WindowRegistry::instance().unloadAll();
    deleteUnloaded();
    m_main.reset();
    clearSignInContext();
    clearShellSettings();
    m_current.reset();
    m_site.reset();
}

bool isNamed(const QWidget& w, const QString& name)
{
    return w.objectName() == name || QString::fromLatin1(w.metaObject()->className()).endsWith(QStringLiteral("::") + name);
}

QWidget* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets())
        if (isNamed(*w, name) && w->isVisible() && (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())))
            return w;
    return nullptr;
}

QString plainCaption(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\(&[^)]*\\)")));
    text.remove(u'&');
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

QObject* enabledCommand(QWidget& window, const QString& caption)
{
    for (QAction* a : window.findChildren<QAction*>())
        if (a->isVisible() && a->isEnabled() && plainCaption(a->text()) == caption)
            return a;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && plainCaption(b->text()) == caption)
            return b;
    return nullptr;
}

bool pressCommand(QWidget& window, const QString& caption)
{
    QObject* command = enabledCommand(window, caption);
    if (auto* action = qobject_cast<QAction*>(command))
        action->trigger();
    else if (auto* button = qobject_cast<QAbstractButton*>(command))
        button->click();
    return command != nullptr;
}

} // namespace qm::shell::test
