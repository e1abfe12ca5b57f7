// A Quillmark stand-in for the tests of Brenvio's process: it becomes one client, reports the
// process that serves it, and stays until it is ended.

#include "core/BrenvioBus.h"
#include "core/BrenvioLink.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    try {
        qm::core::BrenvioLink link;
        const uint pid = QDBusConnection::sessionBus().interface()->servicePid(qm::core::BrenvioBus::serviceName()).value();
        out << "attached " << pid << Qt::endl;
        return QCoreApplication::exec();
    } catch (const qm::db::DbError& e) {
        out << "failed " << e.description() << Qt::endl;
        return 1;
    }
}
