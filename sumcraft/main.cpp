// sumcraft: the report-function server. One process serves the session's ClsFun objects on the
// D-Bus session bus; a client starts it when its name is not on the bus, and it ends an idle
// while after its last object is gone.

#include "sumcraft/ClsFunService.h"
#include "sumcraft/frmAbout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>

#include <cstring>

namespace {

int showAbout(int argc, char** argv)
{
    QApplication app(argc, argv);
    qm::sumcraft::frmAbout about;
    return about.exec() >= 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--about") == 0)
        return showAbout(argc, argv);

    // The server has no window: it needs no display.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sumcraft"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return 1;
    qm::sumcraft::ClsFunService service(bus);
    if (!service.start())
        return 0; // another Sumcraft serves this session
    QObject::connect(&service, &qm::sumcraft::ClsFunService::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return QCoreApplication::exec();
}
