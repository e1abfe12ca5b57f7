// brenvio: the data-link component. One process per session serves ClsMain on the D-Bus session
// bus to every Quillmark; it is started by the first client and ends with the last.

#include "brenvio/BrenvioConfig.h"
#include "brenvio/ClsMainService.h"
#include "brenvio/FrmMain.h"
#include "platform/db/SiteSettings.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/ChineseLocale.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QDBusConnection>

using namespace qm;

int main(int argc, char** argv)
{
    ui::ChineseLocale::useChineseSystemDates();
    QApplication app(argc, argv);
    const ui::ChineseLocale chinese;
    QApplication::setApplicationName(QStringLiteral("brenvio"));
    QApplication::setQuitOnLastWindowClosed(false);
    ui::setApplicationTitle(brenvio::kApplicationTitle);
    // The server setting of the site whose Quillmark started this Brenvio.
    settings::useSiteScope(db::SiteSettings::userSettingsScope(db::SiteSettings::load()));

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return 1;
    brenvio::FrmMain window;
    brenvio::ClsMainService service(window, bus);
    if (!service.start())
        return 0; // another Brenvio serves this session
    QObject::connect(&service, &brenvio::ClsMainService::lastClientGone, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
